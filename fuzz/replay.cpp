// Replays inputs through one fuzz target, for CI and for reproducing a report:
//
//   <target>_replay [--seeds DIR] [PATH...]
//
// --seeds writes the target's seeds into DIR (where the fuzzer starts from)
// and fails when the target refuses one of them; each PATH, a file or a
// folder of files, is then fed to the target. A fault shows as a sanitizer
// report or a crash; the exit status is 0 otherwise.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

int write_seeds(const fs::path& dir) {
    fs::create_directories(dir);
    int refused = 0;
    for (const FuzzSeed& seed : fuzz_seeds()) {
        fuzz_put_at(dir / seed.name, seed.bytes);
        if (!fuzz_read(seed.bytes.data(), seed.bytes.size())) {
            std::fprintf(stderr, "seed %s is refused by its reader\n", seed.name.c_str());
            ++refused;
        }
    }
    return refused;
}

void replay(const fs::path& path) {
    std::vector<fs::path> files;
    if (fs::is_directory(path)) {
        for (const auto& e : fs::directory_iterator(path))
            if (e.is_regular_file())
                files.push_back(e.path());
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(path);
    }
    for (const fs::path& f : files) {
        const std::vector<uint8_t> bytes = fuzz_get(f.string());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    int i = 1;
    if (i + 1 < argc && std::strcmp(argv[i], "--seeds") == 0) {
        const fs::path dir = argv[i + 1];
        i += 2;
        if (write_seeds(dir) != 0)
            return 1;
        replay(dir);
    }
    for (; i < argc; ++i) {
        if (!fs::exists(argv[i])) {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            return 1;
        }
        replay(argv[i]);
    }
    return 0;
}

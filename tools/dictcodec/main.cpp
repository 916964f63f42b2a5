// dictcodec: compiles the readable source of the dictionary codes into the
// code text that the Japanese-to-English server hands to the editors.
//
//   dictcodec SOURCE OUT
#include <cstdio>
#include <string>

#include "dictools/diccode/dic_codes.h"
#include "tools/dictimport/dictimport.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dictcodec SOURCE OUT\n");
        return 2;
    }
    std::string source, text, error;
    if (!imp_read_file(argv[1], source)) {
        std::fprintf(stderr, "dictcodec: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!dcode_compile_source(source, text, error)) {
        std::fprintf(stderr, "dictcodec: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "wb");
    const bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (!out || std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "dictcodec: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

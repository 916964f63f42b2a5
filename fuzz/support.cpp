/*
 * Keeps one temporary folder per process and moves bytes between memory, files and multi-part
 * inputs. fuzz_put names a file in the folder and leaves the writing to fuzz_put_at; fuzz_get
 * reads a file back whole. fuzz_join packs several byte strings into one input that fuzz_split
 * cuts apart again, so the two must keep the same size prefix and part order.
 */
#include "fuzz/support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/bytes.h"

namespace {

struct Folder {
    std::string path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz.XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a writable string, which afterwards
        // holds the real folder name.
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string& fuzz_dir() {
    static const Folder folder;
    return folder.path;
}

std::string fuzz_put(const std::string& name, FuzzBytes bytes) {
    const std::string path = fuzz_dir() + "/" + name;
    fuzz_put_at(path, bytes);
    return path;
}

void fuzz_put_at(const std::string& path, FuzzBytes bytes) {
    // A new file rather than a truncated one: truncating a file whose pages
    // are not yet written makes some file systems write them first.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> fuzz_get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<FuzzBytes> fuzz_split(FuzzBytes input, size_t count) {
    std::vector<FuzzBytes> parts;
    for (size_t i = 0; i + 1 < count; ++i) {
        size_t size = 0;
        if (input.size() >= 2) {
            size = le_get16(input.data());
            input = input.subspan(2);
        } else {
            input = {};
        }
        // With count 2, the bytes 05 00 41 42 announce 5 but leave 2: the first part is 41 42 and
        // the last is empty.
        size = std::min(size, input.size());
        parts.push_back(input.first(size));
        input = input.subspan(size);
    }
    // The last part has no size and takes whatever remains.
    parts.push_back(input);
    return parts;
}

std::vector<uint8_t> fuzz_join(const std::vector<std::vector<uint8_t>>& parts) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i + 1 < parts.size())
            le_append16(out, uint32_t(parts[i].size()));
        out.insert(out.end(), parts[i].begin(), parts[i].end());
    }
    return out;
}

std::string fuzz_text(FuzzBytes bytes) {
    std::string s(bytes.begin(), bytes.end());
    // Without a NUL, find gives npos and substr keeps the whole string.
    return s.substr(0, s.find('\0'));
}

// Engine control's settings from a client: the mode string and the
// dictionary list, then a sentence translated under them. The list's paths
// all name files in this process's folder, whatever their bytes.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/engine_started.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

// The folder's files start with this stem in the program's form, so that a
// name can neither leave the folder nor stand for a folder of its own.
const std::string& stem() {
    static const std::string path = [] {
        std::string p;
        if (path_from_native(fuzz_dir() + "/d", p) != 0)
            std::abort();
        return p;
    }();
    return path;
}

// The list: for each entry its kind (a signed byte), the length of its name
// and the name; separators in a name are dropped and the path is cut to the
// entry's room (no NUL when it fills it).
std::vector<EngDictEntry> entries_of(FuzzBytes list) {
    std::vector<EngDictEntry> entries;
    size_t at = 0;
    while (at + 2 <= list.size()) {
        EngDictEntry e{};
        e.kind = int8_t(list[at]);
        const size_t length = std::min<size_t>(list[at + 1], list.size() - at - 2);
        std::string path = stem();
        for (size_t i = 0; i < length; ++i)
            if (const char c = char(list[at + 2 + i]); c != '/' && c != '\\' && c != ':')
                path += c;
        std::memcpy(e.path, path.data(), std::min(path.size(), sizeof e.path));
        entries.push_back(e);
        at += 2 + length;
    }
    return entries;
}

void clear_folder() {
    std::error_code ignored;
    for (const auto& f : std::filesystem::directory_iterator(fuzz_dir(), ignored))
        std::filesystem::remove_all(f.path(), ignored);
}

}  // namespace

// Input: the mode string, the dictionary list.
bool fuzz_read(const uint8_t* data, size_t size) {
    fuzz_start_engine();
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 2);
    const std::vector<EngDictEntry> entries = entries_of(parts[1]);
    bool accepted = eng_set_mode(fuzz_text(parts[0]).c_str()) == 0;
    accepted = eng_set_dict_list(int(entries.size()), entries.data()) == 0 && accepted;
    char out[2 * UNIT_AFFIX_SIZE + RESULT_OUTPUT_SIZE];
    eng_translate_simple(ENG_KIND_SENTENCE, "He said \"open the door\" to me.", int(sizeof out),
                         out, nullptr, nullptr);
    fuzz_read_sentence();
    // Back to the start-up settings, without the files of this input.
    const EngDictEntry system{};
    eng_set_dict_list(1, &system);
    eng_set_mode("K");
    clear_folder();
    return accepted;
}

std::vector<FuzzSeed> fuzz_seeds() {
    auto entry = [](int8_t kind, const std::string& name) {
        std::vector<uint8_t> e{uint8_t(kind), uint8_t(name.size())};
        e.insert(e.end(), name.begin(), name.end());
        return e;
    };
    auto seed = [](const std::string& mode, const std::vector<std::vector<uint8_t>>& list) {
        std::vector<uint8_t> bytes;
        for (const auto& e : list)
            bytes.insert(bytes.end(), e.begin(), e.end());
        return fuzz_join({{mode.begin(), mode.end()}, bytes});
    };
    return {
        {"system", seed("K", {entry(0, "")})},
        {"user_first", seed("CKD", {entry(1, "mine.udc"), entry(0, ""), entry(4, "learned.ldc")})},
        {"all_letters", seed("COIDKWPNS", {entry(0, ""), entry(1, "mine"), entry(4, "learned")})},
    };
}

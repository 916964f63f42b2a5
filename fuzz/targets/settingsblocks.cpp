// The settings blocks of a translation file: the translation options and the
// dictionary list, as opening a file takes them into the settings store.
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

// What a taken block leaves must make well-formed strings for the server:
// the mode string's five fields, dictionary entries without a tab inside.
void check_store(CSettings& store) {
    const std::string mode = store.BuildModeString();
    size_t colons = 0;
    for (char c : mode)
        colons += c == ':';
    if (colons != 3)
        __builtin_trap();
    int writable = 0;
    for (const DictListEntry& e : store.dictList) {
        writable += e.kind == DK_USER_WRITABLE;
        if (e.path.find('\t') != std::string::npos || e.path.size() > size_t(kMaxDictPath))
            __builtin_trap();
    }
    if (writable > 1 || store.dictList.empty() || store.dictList.back().kind != DK_END)
        __builtin_trap();
}

}  // namespace

// Input: the options block, then the dictionary block.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 2);
    CSettings store;
    store.programFolder = "/opt/p/";
    const bool mode = store.SetModeBlock(int(parts[0].size()), parts[0].data());
    const bool dicts = store.SetDictBlock(int(parts[1].size()), parts[1].data());
    check_store(store);
    // A block taken is written back the same.
    if (mode && store.GetModeBlock() != std::vector<uint8_t>(parts[0].begin(), parts[0].end()))
        return false;
    return mode && dicts;
}

// The blocks of the defaults and of a list of several dictionaries.
std::vector<FuzzSeed> fuzz_seeds() {
    CSettings store;
    store.programFolder = "/opt/p/";
    store.LoadMode();
    store.LoadDict();
    std::vector<FuzzSeed> seeds;
    seeds.push_back({"defaults", fuzz_join({store.GetModeBlock(), store.GetDictBlock()})});
    store.mode.sSyugo = "Tom";
    store.mode.yakuSyugo = 3;
    store.dictList = {{"/opt/p/dic/terms", DK_TECHNICAL},
                      {"/opt/p/dic\\user", DK_USER_WRITABLE},
                      {"/opt/p/DIC/old", DK_OLD_USER},
                      {"基本語辞書", DK_BASIC},
                      {"", DK_END}};
    seeds.push_back({"several", fuzz_join({store.GetModeBlock(), store.GetDictBlock()})});
    return seeds;
}

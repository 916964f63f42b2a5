// The settings blocks of a translation file: the translation options and the
// dictionary list, as opening a file takes them into the settings store.
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "fuzz/settings_check.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

// Input: the options block, then the dictionary block.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 2);
    CSettings store;
    store.programFolder = "/opt/p/";
    const bool mode = store.SetModeBlock(int(parts[0].size()), parts[0].data());
    const bool dicts = store.SetDictBlock(int(parts[1].size()), parts[1].data());
    fuzz_check_settings_store(store);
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

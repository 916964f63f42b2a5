// The settings store's groups as it reads them from the registry (another
// program, or a person with a registry editor, may have written anything
// there): translation options, the dictionary list, the example and the
// spelling settings.
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "fuzz/settings_check.h"
#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/mfc/app.h"
#include "platform/reg/registry.h"

namespace {

// The values the groups read: section and name.
struct Value {
    const char* section;
    const char* name;
};
constexpr Value kValues[] = {
    {"MODE", "NotShort"},  {"MODE", "YakuSyugo"},     {"MODE", "sSyugo"},
    {"MODE", "iSyugo"},    {"MODE", "YakuSiteiru"},   {"MODE", "YakuMokuteki"},
    {"MODE", "sMokuteki"}, {"MODE", "iMokuteki"},     {"MODE", "UseLearn"},
    {"DICT", "LearnDic"},  {"SYSTEM", "LEARDICNAME"}, {"DICT", "KIND0"},
    {"DICT", "PATH0"},     {"DICT", "KIND1"},         {"DICT", "PATH1"},
    {"DICT", "KIND2"},     {"DICT", "PATH2"},         {"DICT", "KIND6"},
    {"DICT", "PATH6"},     {"CORPUS", "USER"},        {"CORPUS", "PAGENUM"},
    {"SPELL", "SPELL"},    {"SPELL", "LEVEL"},
};
constexpr size_t kCount = sizeof kValues / sizeof kValues[0];

HKEY section_key(const char* section) {
    HKEY key = nullptr;
    const std::string path = std::string("Software\\Zenk\\CompaVerbant/je\\") + section;
    RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                   KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return key;
}

CWinApp& app() {
    static CWinApp* a = [] {
        setenv("SUITE_DESKTOP", (fuzz_dir() + "/desktop").c_str(), 1);
        unsetenv("SUITE_PROFILE");
        mkdir((fuzz_dir() + "/P").c_str(), 0700);
        mkdir((fuzz_dir() + "/P/bin").c_str(), 0700);
        auto* made = new CWinApp("jedesk");
        made->SetRegistryKey("Zenk");
        made->m_pszProfileName = "CompaVerbant/je";
        return made;
    }();
    return *a;
}

}  // namespace

// Input: per value of kValues, its type byte (0 none, 1 a string, 2 a
// number, else that type) and then its bytes.
bool fuzz_read(const uint8_t* data, size_t size) {
    CWinApp& a = app();
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, kCount);
    for (size_t i = 0; i < kCount; ++i) {
        HKEY key = section_key(kValues[i].section);
        RegDeleteValue(key, kValues[i].name);
        const FuzzBytes p = parts[i];
        if (!p.empty() && p[0] != 0) {
            const DWORD type = p[0] == 1 ? REG_SZ : p[0] == 2 ? REG_DWORD : p[0];
            RegSetValueEx(key, kValues[i].name, 0, type, p.data() + 1, DWORD(p.size() - 1));
        }
        RegCloseKey(key);
    }
    CSettings store;
    if (!store.Init(&a, (fuzz_dir() + "/P/bin/jedesk").c_str()))
        __builtin_trap();
    store.LoadMode();
    store.LoadDict();
    store.LoadCorpus();
    store.LoadSpell();
    fuzz_check_settings_store(store);
    return true;
}

// The values as the store itself writes them.
std::vector<FuzzSeed> fuzz_seeds() {
    const auto text = [](const std::string& s) {
        const std::string bytes = '\1' + s + '\0';
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    };
    const auto number = [](uint32_t n) {
        return std::vector<uint8_t>{2, uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16),
                                    uint8_t(n >> 24)};
    };
    std::vector<std::vector<uint8_t>> values(kCount);
    values[1] = number(3);
    values[2] = text("Tom");
    values[11] = number(DK_USER_WRITABLE);
    values[12] = text(fuzz_dir() + "/P/dic/user");
    values[13] = number(DK_BASIC);
    values[14] = text("基本語辞書");
    values[15] = number(DK_END);
    values[19] = text(fuzz_dir() + "/P/dic/user");
    values[20] = number(40);
    return {{"written", fuzz_join(values)}, {"empty", {}}};
}

// What the settings store holds after taking outside values (a translation
// file's blocks, the registry) must make well-formed strings for the server:
// the mode string's four fields, dictionary entries whose paths hold no tab
// and fit, at most one writable user dictionary, at most the list's room, an
// end entry, and a learning-file name without a tab. Traps otherwise.
#pragma once

#include <string>

#include "app/settings/settings.h"

inline void fuzz_check_settings_store(CSettings& store) {
    size_t colons = 0;
    for (char c : store.BuildModeString())
        colons += c == ':';
    if (colons != 3)
        __builtin_trap();
    int writable = 0;
    for (const DictListEntry& e : store.dictList) {
        writable += e.kind == DK_USER_WRITABLE;
        if (e.path.find('\t') != std::string::npos || e.path.size() > size_t(kMaxDictPath))
            __builtin_trap();
    }
    if (store.learnDic.find('\t') != std::string::npos || writable > 1 || store.dictList.empty() ||
        store.dictList.back().kind != DK_END || store.dictList.size() > size_t(kMaxDicts) + 1)
        __builtin_trap();
}

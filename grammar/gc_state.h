// The client's process-wide state and what its parts share.
#pragma once

#include <memory>
#include <string>

#include "gcheck/gcheck.h"
#include "platform/win/types.h"

struct GcClientState {
    const GcLibrary* lib = nullptr;
    std::string product;
    HWND owner = nullptr;
    int dialogId = 0;
    // The database record.
    std::string code, dataPath, profilePath, description;
    std::unique_ptr<GcInitBlock> init;
    std::unique_ptr<GcRuleFile> ruleFile;
    std::string initProfileCopy, ruleFilePathCopy;  // what the init block points at
    std::unique_ptr<GcUser> user;
    GcRuleDesc* descriptions = nullptr;
    int32_t descriptionCount = 0;
    GcPersonalDict pdict;
    std::unique_ptr<char[]> pdictBuffer, pdictWord;
    bool pdictOpen = false;
    bool wordAdded = false;
    bool started = false;
    bool lastingChanged = false;
    bool databaseLoaded = false;
    HWND checkParent = nullptr;  // the view of the latest check
};

GcClientState& gc_state();
const GcLibrary& gc_lib();

// A stop box of the client: `caption` true gives the product's caption.
void gc_message(HWND owner, const std::string& text, bool caption = true);
std::string gc_format(const char* format, int value);
std::string gc_format(const char* format, const std::string& value);

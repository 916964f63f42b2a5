// What the editor library needs to know of the program it runs in: which of
// the two editors it is (jedesk, Japanese to English, or ejdesk, English to
// Japanese) and the program folder. Everything that differs between the two
// editors in the shared code is read from the one ProgramVariant object.
#pragma once

#include <string>

struct ProgramVariant {
    const char* programName;             // "jedesk" or "ejdesk"
    const char* workFilePrefix;          // names the per-document work files
    unsigned char translationFileMinor;  // the minor format number of the translation files it
                                         // writes and reads
    bool englishSource;  // the import translates English lines and keeps Japanese ones verbatim
    // Where the two editors' text import and export differ:
    bool declaresShiftJis;         // the HTML reader makes a meta tag's charset declare Shift_JIS
                                   // (otherwise it renames the attribute "xcharsetx")
    bool companyMarkRule;          // the separator: "(株)" at a line start opens no list
    bool readsOldTranslationText;  // the pane reads the old text-form translation file
};

inline constexpr ProgramVariant kJedeskVariant{"jedesk", "#JE", 2, false, false, true, true};
inline constexpr ProgramVariant kEjdeskVariant{"ejdesk", "#EJ", 1, true, true, false, false};

// The variant of this process; jedesk until the program sets another.
const ProgramVariant& program_variant();
void set_program_variant(const ProgramVariant& variant);

// The program folder as the settings store found it (empty until set). The
// work files live in its folder "work".
const std::string& editor_program_folder();
void editor_set_program_folder(const std::string& folder);

// Find and replace strings in the editing window: searches forward and
// backward with and without case, one replacement and Replace All through
// the find dialog, over sentences that come with the input.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "fuzz/zedit_window.h"
#include "platform/win/find_replace.h"

// Input: one byte of settings (bit 0 match case, bit 1 forward, bit 2 under
// a redraw lock, bits 3-4 the action: find next, replace, replace all through
// the dialog, or FindNext called with the flags, bit 5 its replace flag), then three parts
// (fuzz_split): the find string, the replacement and the document, one sentence a line.
bool fuzz_read(const uint8_t* data, size_t size) {
    if (size < 1)
        return false;
    const uint8_t settings = data[0];
    const std::vector<FuzzBytes> parts = fuzz_split(FuzzBytes{data, size}.subspan(1), 3);
    const std::string find = fuzz_text(parts[0]), replace = fuzz_text(parts[1]);
    const std::string document = fuzz_text(parts[2]);
    FuzzEditor edit(false);
    uint32_t count = 0;
    for (size_t start = 0; start <= document.size() && count < 64;) {
        size_t end = document.find('\n', start);
        if (end == std::string::npos)
            end = document.size();
        const std::string line = document.substr(start, std::min<size_t>(end - start, 1023));
        edit.InsertSentence(count, line.c_str(), "");
        ++count;
        start = end + 1;
    }
    const bool forward = (settings & 2) != 0;
    if (forward)
        edit.SetCaretPos(1, 1, 0);
    else
        edit.SetCaretPos(count, edit.Model()->GetLength(count, 0) + 1, 0);
    HWND dialog = edit.ShowFindDialog(0);
    FindReplaceSetText(dialog, find.c_str(), replace.c_str());
    FindReplaceSetOptions(dialog,
                          (forward ? FR_DOWN : 0) | ((settings & 1) != 0 ? FR_MATCHCASE : 0));
    if ((settings & 4) != 0)
        edit.LockRedraw();
    static const DWORD kButtons[] = {FR_FINDNEXT, FR_REPLACE, FR_REPLACEALL};
    const int action = (settings >> 3) & 3;
    int found = 0;
    if (action == 3) {
        const int flags = ((settings & 1) != 0 ? 4 : 0) | (settings & 2) | ((settings >> 5) & 1);
        found = edit.FindNext(flags, find.c_str(), replace.c_str());
    } else {
        FindReplacePress(dialog, kButtons[action]);
        if (action == 1)
            FindReplacePress(dialog, FR_REPLACE);  // the match found is replaced
        found = edit.GetSelection(nullptr) != SELECT_NONE || action == 2 ? 1 : 0;
    }
    if ((settings & 4) != 0)
        edit.UnlockRedraw();
    edit.CloseFindDialog();
    edit.ReadBack();
    return found > 0;
}

// A word found forward and backward, with and without case; a replacement
// that holds its pattern, under a redraw lock; double-byte text replaced.
std::vector<FuzzSeed> fuzz_seeds() {
    struct Seed {
        const char* name;
        uint8_t settings;
        std::string find, replace, document;
    };
    const Seed seeds[] = {
        {"find-forward", 2, "pen", "", "This is a pen.\nThat is a Pen."},
        {"find-backward-case", 1, "Pen", "", "This is a pen.\nThat is a Pen."},
        {"replace-one", 2 | 8, "is", "was", "This is a pen."},
        {"replace-all-locked", 2 | 4 | 16, "a", "aa", "a banana\nand a cat"},
        {"replace-all-kanji", 2 | 16, "ペン", "鉛筆", "これはペンです。\nペンとペン。"},
        {"find-next-flags", 2 | 24, "book", "", "a book\nbooks"},
    };
    std::vector<FuzzSeed> out;
    for (const Seed& s : seeds) {
        std::vector<uint8_t> bytes = fuzz_join({{s.find.begin(), s.find.end()},
                                                {s.replace.begin(), s.replace.end()},
                                                {s.document.begin(), s.document.end()}});
        bytes.insert(bytes.begin(), s.settings);
        out.push_back({s.name, bytes});
    }
    return out;
}

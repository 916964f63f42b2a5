// Text that reaches the editing window from outside while it runs: the
// clipboard pasted (into the sentence at the caret, or imported as lines,
// parallel text or text by its private value) or pasted whole, and text
// typed or sent by the input method as character messages; then the
// sentences read back and the change undone.
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "fuzz/zedit_window.h"
#include "platform/win/clipboard.h"
#include "platform/win/input.h"

namespace {

enum Way { kPaste, kPasteAll, kPasteAllReplacing, kTyped };

}  // namespace

// Input: one byte of settings (bits 0-1 the way in, bit 2 forced import,
// bit 3 line breaks made tabs, bits 4-5 the private clipboard value, 3 for
// none, bit 6 the caret on the translation side, bit 7 a selection over the
// caret's sentence), one byte for the caret's position, the text.
bool fuzz_read(const uint8_t* data, size_t size) {
    if (size < 2)
        return false;
    const uint8_t settings = data[0];
    const int position = data[1] % 24;
    const FuzzBytes bytes = FuzzBytes{data, size}.subspan(2);
    FuzzEditor edit(false);
    edit.InsertSentence(0, "This is a pen.", "これはペンです。");
    edit.InsertSentence(1, "", "");
    const int side = (settings >> 6) & 1;
    edit.SetFocus();
    edit.SetCaretPos(1, position, side);
    if ((settings & 128) != 0)
        edit.SetSelection(1, 1, side, 1, position, side, 2);
    const int way = settings & 3;
    int result = 0;
    if (way == kTyped) {
        for (uint8_t byte : bytes)
            DeliverChar(byte);
    } else {
        const std::string text = fuzz_text(bytes);
        const int value = (settings >> 4) & 3;
        OpenClipboard(edit.m_hWnd);
        EmptyClipboard();
        SetClipboardData(CF_TEXT, text.c_str(), text.size() + 1);
        if (value != 3) {
            const unsigned char word[2] = {static_cast<unsigned char>(value), 0};
            SetClipboardData(edit.ClipboardFormat(), word, sizeof word);
        }
        CloseClipboard();
        const int force = (settings >> 2) & 1, tabs = (settings >> 3) & 1;
        result = way == kPaste ? edit.Paste(force, tabs)
                               : edit.PasteAll(way == kPasteAllReplacing, tabs);
    }
    edit.ReadBack();
    edit.Undo();
    return result >= 0;
}

// Pastes of a word, of lines of each side and of both, a long line that
// becomes a sentence of its own, and typed Shift-JIS with half-width kana.
std::vector<FuzzSeed> fuzz_seeds() {
    struct Seed {
        const char* name;
        uint8_t settings, position;
        std::string text;
    };
    const Seed seeds[] = {
        {"word", kPaste | 0x30, 5, "red "},
        {"source-lines", kPaste | 0x00, 3, "line one\r\nline two\r\n"},
        {"translation-lines", kPaste | 0x10 | 0x40, 1, "訳文一\r\n訳文二\r\n"},
        {"both-sides", kPaste | 0x20, 1, "source\r\n訳文\r\n"},
        {"forced-tabs", kPaste | 0x30 | 4 | 8, 2, "a\rb\nc"},
        {"long-line", kPaste | 0x30, 1, std::string(1100, 'x')},
        {"over-selection", kPaste | 0x30 | 0x80, 8, "big"},
        {"all-appended", kPasteAll | 0x30, 1, "Appended one.\r\nAppended two.\r\n"},
        {"all-replacing", kPasteAllReplacing | 0x30, 1, "Replacing text.\r\n"},
        {"typed", kTyped, 4, "abc ｶﾞｷﾞ 漢字\t"},
        {"typed-translation", kTyped | 0x40, 3, "ﾊﾟﾝ"},
    };
    std::vector<FuzzSeed> out;
    for (const Seed& s : seeds) {
        std::vector<uint8_t> bytes = {s.settings, s.position};
        bytes.insert(bytes.end(), s.text.begin(), s.text.end());
        out.push_back({s.name, bytes});
    }
    return out;
}

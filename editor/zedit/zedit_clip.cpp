// ZEdit: copy, cut and paste through CF_TEXT and the private format that
// tells which sides whole sentences came from.
#include <algorithm>
#include <cstring>
#include <string>

#include "editor/zedit/zedit.h"
#include "editor/zedit/zedit_strings.h"
#include "platform/mfc/notice.h"
#include "platform/win/clipboard.h"
#include "platform/win/input.h"

namespace {

// Paste inserts into the caret's sentence while the new text and the bytes already on that side
// add up to less than this. With 1000 bytes there, 24 more make 1024 and go in; 25 make 1025 and
// are imported as separate sentences.
constexpr int kSentenceLimit = 1025;

// Private values: whole sentences of the source, the translation, or both.
constexpr int kClipSource = 0;
constexpr int kClipTranslation = 1;
constexpr int kClipBoth = 2;

}  // namespace

// Returns 1 after copying, 0 when nothing can be copied and -1 when the clipboard refuses. Cut
// deletes the selection on a positive result alone, so the signs matter.
int ZEdit::Copy() {
    if (!layout_ || !model_)
        return 0;
    LayoutSelection selection;
    uint16_t kind = layout_->GetSelection(&selection);
    uint16_t plain = kind & ~SELECT_HIGHLIGHT;
    if (kind == SELECT_NONE || plain == SELECT_NUMBERS)
        return 0;
    WaitCursor(1);
    std::string text;
    int value = -1;
    // Without bit 0x10 the selection is a stretch of text, and value stays -1 so that no private
    // format is written. With the bit, whole sentences are copied line by line.
    if ((plain & 0x10) == 0) {
        uint32_t sentence;
        int position, side;
        layout_->GetCaret(&sentence, &position, &side);
        int from = (kind & SELECT_HIGHLIGHT) != 0 ? side : selection.anchor.side;
        text = GetSelectedText(from);
    } else {
        uint32_t count = model_->GetCount();
        // A selection made upwards has its anchor below its end: anchor 7 and end 3 still give
        // sentences 3 to 7.
        uint32_t first = std::clamp<uint32_t>(
            std::min(selection.anchor.sentence, selection.end.sentence), 1, count);
        uint32_t last = std::clamp<uint32_t>(
            std::max(selection.anchor.sentence, selection.end.sentence), 1, count);
        bool sides[2] = {(plain & SELECT_SOURCE) != 0, (plain & SELECT_TRANSLATION) != 0};
        // The expected size starts at 1 for the closing null and grows by 2 for the CR LF of each
        // line. A difference from the real size is reported, but the copy goes on.
        size_t size = 1;
        for (uint32_t k = first; k <= last; ++k)
            for (int s = 0; s < 2; ++s)
                if (sides[s])
                    size += static_cast<size_t>(model_->GetByteLength(k, 0, s)) + 2;
        char line[SB_WORK_MAX + 1];
        for (uint32_t k = first; k <= last; ++k) {
            for (int s = 0; s < 2; ++s) {
                if (!sides[s])
                    continue;
                GetSentenceText(k, line, sizeof line, s, 0);
                text += line;
                text += "\r\n";
            }
        }
        value = sides[0] && sides[1] ? kClipBoth : sides[1] ? kClipTranslation : kClipSource;
        if (text.size() + 1 != size)
            Notify(notice_, Notice::Info, IDS_COPY_CHECKSUM, static_cast<long>(text.size() + 1),
                   static_cast<long>(size));
    }
    bool ok = OpenClipboard(m_hWnd) != FALSE;
    if (ok) {
        // The clipboard must be emptied before data is set, and the length takes in the null that
        // CF_TEXT requires at its end.
        ok = EmptyClipboard() && SetClipboardData(CF_TEXT, text.c_str(), text.size() + 1);
        if (ok && value >= 0 && clipFormat_ != 0) {
            // The value goes out low byte first; Paste joins the two bytes again and ignores a
            // shorter block.
            const unsigned char word[2] = {static_cast<unsigned char>(value), 0};
            ok = SetClipboardData(clipFormat_, word, sizeof word) != FALSE;
        }
        CloseClipboard();
    }
    WaitCursor(0);
    if (!ok) {
        Notify(notice_, Notice::Warning, IDS_COPY_ERROR);
        MessageBeep(0);
        Notify(notice_, Notice::Status, IDS_COPY_FAILED);
        return -1;
    }
    Notify(notice_, Notice::Status, IDS_COPY_DONE);
    return 1;
}

int ZEdit::Cut() {
    if (!model_)
        return -1;
    model_->ClearEditState(0);
    int result = Copy();
    if (result > 0)
        DeleteSelection(0);
    return result;
}

// Reads the clipboard completely and closes it, then takes one of two ways: an import that adds
// sentences after the caret's, or an insertion into the caret's sentence. An import returns the
// number of sentences added.
int ZEdit::Paste(int forceImport, int breaksToTabs) {
    if (!layout_ || !model_)
        return -1;
    model_->ClearEditState(0);
    uint16_t kind = layout_->GetSelection(nullptr);
    if ((kind & ~SELECT_HIGHLIGHT) == SELECT_NUMBERS)
        return -1;
    std::string text;
    std::string flag;
    int value = -1;
    if (!OpenClipboard(m_hWnd)) {
        MessageBeep(0);
        Notify(notice_, Notice::Status, IDS_PASTE_FAILED);
        return -1;
    }
    bool got = GetClipboardData(CF_TEXT, &text) != FALSE;
    // The private value is read only from a block that holds it whole.
    if (clipFormat_ != 0 && GetClipboardData(clipFormat_, &flag) && flag.size() >= 2)
        value = static_cast<unsigned char>(flag[0]) | (static_cast<unsigned char>(flag[1]) << 8);
    CloseClipboard();
    if (!got) {
        MessageBeep(0);
        Notify(notice_, Notice::Status, IDS_PASTE_FAILED);
        return -1;
    }
    // The block may be longer than its text, so everything from the first null on is dropped.
    text.resize(std::strlen(text.c_str()));
    // Tested before the breaks turn into tabs, so a text of several lines is still imported when
    // breaksToTabs is set. There "a\r\nb" becomes "a", two tabs and "b".
    bool lineBreak = text.find_first_of("\r\n") != std::string::npos;
    if (breaksToTabs != 0)
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, '\t');
    int length = static_cast<int>(text.size());
    int characters = 0;
    if (length < kSentenceLimit) {
        SentenceBuffer counted(SB_WORK_MAX, 0);
        counted.SetString(text.c_str());
        characters = counted.GetLength();
    }
    if (model_->GetCount() == 0)
        InsertSentence(0, nullptr, nullptr);
    uint32_t sentence;
    int position, side;
    layout_->GetCaret(&sentence, &position, &side);
    int sideBytes = model_->GetByteLength(sentence, 0, side);
    if (lineBreak || length + sideBytes >= kSentenceLimit ||
        characters + sideBytes >= kSentenceLimit || forceImport == 1) {
        layout_->ClearSelection();
        // Copy wrote each source line followed by its translation, the alternating order that mode
        // 2 reads without looking for a header.
        if (value == kClipBoth)
            return ImportParallelText(length, text.c_str(), sentence, 2);
        // Lines from one side go to the side where the caret stands, whichever side they were
        // copied from.
        if (value == kClipSource || value == kClipTranslation)
            return ImportLines(length, text.c_str(), sentence, side);
        return ImportText(length, text.c_str(), sentence, breaksToTabs);
    }
    // The deletion can move the caret, so its place is read again before the insertion uses it.
    if ((kind & SELECT_HIGHLIGHT) == 0 && kind != SELECT_NONE) {
        DeleteSelection(0);
        layout_->GetCaret(&sentence, &position, &side);
    }
    SentenceBuffer buffer(SB_WORK_MAX, model_->bufferFlags);
    buffer.SetString(text.c_str());
    int result = model_->InsertBuffer(sentence, position - 1, buffer, side, 1);
    if (result < 0) {
        MessageBeep(0);
        Notify(notice_, Notice::Status, IDS_PASTE_FAILED);
        return result;
    }
    // Positions count from 1 and the end is exclusive: 3 cells pasted at position 5 are recorded
    // as 5 to 8.
    uint16_t s = static_cast<uint16_t>(side);
    model_->RecordPaste(SelectionRecord{static_cast<uint16_t>(side + 1), 0, sentence,
                                        static_cast<uint16_t>(position), s, sentence,
                                        static_cast<uint16_t>(position + buffer.GetLength()), s});
    SetModified(sentence);
    RefreshSentence(sentence, position - 1 + buffer.GetLength(), side);
    Notify(notice_, Notice::Status, IDS_PASTE_DONE);
    return result;
}

// Stricter than Paste, which does not refuse a highlight or whole sentences. The format is queried
// without opening the clipboard.
bool ZEdit::CanPaste() const {
    uint16_t kind = GetSelection(nullptr);
    if ((kind & SELECT_HIGHLIGHT) != 0 || (kind & 0x10) != 0 || kind == SELECT_NUMBERS)
        return false;
    return IsClipboardFormatAvailable(CF_TEXT) != FALSE;
}

int ZEdit::PasteAll(int replace, int breaksToTabs) {
    if (!model_)
        return -1;
    std::string text;
    bool got = false;
    if (OpenClipboard(m_hWnd)) {
        got = GetClipboardData(CF_TEXT, &text) != FALSE;
        CloseClipboard();
    }
    text.resize(got ? std::strlen(text.c_str()) : 0);
    // Checked before ResetContent, so an empty clipboard does not cost the document. A length of 0
    // would also make the forced import take the text for a path.
    if (text.empty() || text == "\r\n")
        return -1;
    int result;
    if (replace == 1) {
        ResetContent(0);
        layout_->SetCaret(1, 1, 0);
        result = Paste(1, breaksToTabs);
    } else {
        uint32_t last = model_->GetCount();
        layout_->ResetState();
        layout_->SetCaret(last, 1, 0);
        result = Paste(1, breaksToTabs);
        if (result > 0)
            ScrollToSentence(last + 1);
    }
    // The upper end is at least 2, because Windows hides a scroll bar whose two ends are equal.
    SetScrollRange(SB_VERT, 1, static_cast<int>(std::max<uint32_t>(model_->GetCount(), 2)), TRUE);
    SetModified(0);
    return result;
}

int ZEdit::CopyAllTranslations() {
    if (!model_ || model_->GetCount() == 0)
        return 0;
    SelectAll(1);
    int result = Copy();
    ClearSelection();
    return result;
}

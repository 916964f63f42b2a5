// CMorvView: ejdesk's unknown-word search. From the caret on, the English
// source text is handed to the server's SearchUnreg sentence by sentence;
// a word the dictionaries do not know is selected and shown in the
// unknown-word dialog, which registers it, replaces it or goes on.
#include <string>

#include "app/docview/common.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/docview/unknown_word_dlg.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/trnsrv/transrv.h"
#include "editor/sjis/sjis.h"
#include "editor/variant/program_variant.h"
#include "platform/win/message_box.h"

namespace unknown_search {

// The longest source sentence a replacement may leave, in characters.
constexpr int kMaxSentenceChars = 1024;

// Where the search of the caret's sentence starts: the first character at
// or after the caret that begins a word (a double-byte character, or a
// single-byte one that is no break character, once a break was seen).
// 0 when the rest of the sentence holds none.
int search_start(const SentenceBuffer& text, int caret) {
    const uint16_t* cells = nullptr;
    text.GetArray(0, &cells);
    const int length = text.GetLength();
    if (caret < 1)
        caret = 1;
    bool breakSeen = caret == 1 || (caret - 1 <= length && IsBreakChar(cells[caret - 1]));
    for (int p = caret; p <= length; ++p) {
        const uint16_t cell = cells[p];
        const bool doubleByte = sjis_cell_width(cell) == 2;
        if (breakSeen && (doubleByte || !IsBreakChar(cell)))
            return p;
        if (!doubleByte && IsBreakChar(cell))
            breakSeen = true;
    }
    return 0;
}

}  // namespace unknown_search

UnknownWordHit CMorvView::SearchUnknownFrom(uint32_t sentence, int start) {
    UnknownWordHit hit;
    TextModel* model = pane_->Model();
    SentenceBuffer text(SB_WORK_MAX, model->bufferFlags);
    if (model->GetSentence(sentence, text, 0) < 0)
        return hit;
    // Bytes before the start character.
    const int startByte = start > 1 ? text.GetByteOffset(start - 1) : 0;
    const std::string all = text.GetString();
    if (startByte < 0 || startByte >= int(all.size()))
        return hit;
    const std::string rest = all.substr(size_t(startByte));
    long offset = 0, length = long(rest.size());
    // The server answers 0 when it found a word, 1 when none, or a failure.
    const long status = server_->SearchUnreg(rest.c_str(), &offset, &length);
    hit.status = status == 0 ? 1 : status == 1 ? 0 : status;
    if (hit.status != 1)
        return hit;
    hit.sentence = sentence;
    // The server's span is taken only inside the text it was given.
    if (offset < 0 || length < 1 || offset + length > long(rest.size()))
        return hit;
    // CharFromByteOffset(n) is the character that holds the n-th byte.
    hit.first = text.CharFromByteOffset(startByte + int(offset) + 1);
    hit.last = text.CharFromByteOffset(startByte + int(offset + length));
    return hit;
}

void CMorvView::OnSourceWordTool() {
    if (program_variant().englishSource)
        OnUnknownWordSearch();
}

void CMorvView::OnUnknownWordSearch() {
    if (!pane_ || server_ == nullptr)
        return;
    uint32_t sentence;
    int caret, side;
    pane_->GetCaretPos(&sentence, &caret, &side);
    if (side != 0 || (pane_->GetSelectionFlags() & 0x10) != 0 || runMode != RUN_IDLE)
        return;
    pane_->WaitCursor(1);
    UnknownWordHit hit;
    TextModel* model = pane_->Model();
    SentenceBuffer text(SB_WORK_MAX, model->bufferFlags);
    if (model->GetSentence(sentence, text, 0) >= 0)
        if (const int start = unknown_search::search_start(text, caret); start != 0)
            hit = SearchUnknownFrom(sentence, start);
    const uint32_t count = pane_->GetSentenceCount();
    for (uint32_t s = sentence + 1; hit.status == 0 && s <= count; ++s)
        if (model->GetLength(s, 0) > 0)
            hit = SearchUnknownFrom(s, 1);
    pane_->WaitCursor(0);
    if (hit.status == 0) {
        pane_->ClearSelection();
        pane_->SetCaretPos(count, model->GetLength(count, 0) + 1, 0);
        MessageBeep(kBeep);
        ShowInfoMessage(IDS_UNKNOWN_SEARCH_END);
        return;
    }
    if (hit.status < 0) {
        pane_->ClearSelection();
        short severity = SEVERITY_WARNING;
        if (const UINT id = GetStatusMessageId(int(hit.status), &severity); id != 0)
            ShowMessageBySeverity(id, severity);
        else
            ShowWarningMessage(IDS_UNKNOWN_SEARCH_FAILED, hit.status);
        return;
    }
    ActOnUnknownWord(hit);
}

void CMorvView::ActOnUnknownWord(const UnknownWordHit& hit) {
    const uint32_t s = hit.sentence;
    if (hit.first < 1 || hit.last < hit.first) {
        pane_->ClearSelection();
        pane_->SetCaretPos(s, 1, 0);
        MessageBeep(kBeep);
        ShowWarningMessage(IDS_UNKNOWN_SEARCH_BAD, long(s));
        return;
    }
    pane_->SetSelection(s, hit.first, 0, s, hit.last, 0, 2);
    CUnknownWordDlg dialog(this);
    dialog.word = pane_->GetSelectedText(0);
    if (dialog.DoModal() != IDOK)
        return;
    switch (dialog.action) {
        case UNKNOWN_REGISTER:
            words.posIndex = 0;
            SendMessage(WM_COMMAND, ID_DICT_REGISTER, 0);
            pane_->SetSelection(s, hit.first, 0, s, hit.last, 0, 1);
            break;
        case UNKNOWN_REPLACE:
            ReplaceUnknownWord(hit, dialog.word);
            break;
        default:
            break;
    }
    PostMessage(WM_COMMAND, ID_SOURCE_WORD_TOOL, 0);
}

void CMorvView::ReplaceUnknownWord(const UnknownWordHit& hit, const std::string& word) {
    const uint32_t s = hit.sentence;
    TextModel* model = pane_->Model();
    SentenceBuffer replacement(SB_WORK_MAX, model->bufferFlags);
    replacement.SetString(word.c_str());
    const int count = hit.last - hit.first + 1;
    const int after = model->GetLength(s, 0) - count + replacement.GetLength();
    if (after > unknown_search::kMaxSentenceChars ||
        pane_->ReplaceText(s, hit.first, count, replacement, 0) < 0) {
        pane_->SetSelection(s, hit.first, 0, s, hit.last, 0, 1);
        MessageBeep(kBeep);
        if (after > unknown_search::kMaxSentenceChars)
            ShowWarningMessage(IDS_UNKNOWN_REPLACE_TOO_LONG);
        return;
    }
    if (replacement.GetLength() > 0)
        pane_->SetSelection(s, hit.first, 0, s, hit.first + replacement.GetLength() - 1, 0, 1);
    else
        pane_->SetCaretPos(s, hit.first, 0);
}

// ZEdit: find and replace through the modeless find dialog.
#include <algorithm>
#include <cstring>

#include "editor/zedit/zedit.h"
#include "editor/zedit/zedit_strings.h"
#include "platform/mfc/notice.h"
#include "platform/win/input.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

// These are bits to be combined: a replacement forward that respects case is 1 + 2 + 4 = 7.
constexpr int kFindReplace = 1;
constexpr int kFindForward = 2;
constexpr int kFindCase = 4;

// Whether the cells of `pattern` stand at `at` in `text` (single-byte
// letters compared without case unless `matchCase`).
bool matches_at(const uint16_t* text, int length, int at, const uint16_t* pattern, int count,
                bool matchCase) {
    // Cells count from 1 in both arrays. In a text of 10 cells a pattern of 3 can start at 8 at
    // the latest, since 8 + 3 - 1 = 10.
    if (at < 1 || at + count - 1 > length)
        return false;
    for (int i = 0; i < count; ++i) {
        uint16_t t = text[at + i];
        uint16_t p = pattern[1 + i];
        if (!matchCase) {
            t = cell_to_upper(t);
            p = cell_to_upper(p);
        }
        if (t != p)
            return false;
    }
    return true;
}

}  // namespace

// Opens the find or the replace dialog, after destroying one that is still open. The dialog is
// modeless and works on findReplace_ and the two text buffers after this method has returned, so
// these must stay members and not become locals.
HWND ZEdit::ShowFindDialog(int findOnly) {
    if (findDialog_ != nullptr) {
        if (IsWindow(findDialog_))
            ::DestroyWindow(findDialog_);
        findDialog_ = nullptr;
    }
    // The dialog reports to its owner through this registered message, so the number must be known
    // before the dialog opens.
    if (findMessage_ == 0)
        findMessage_ = RegisterWindowMessage(FINDMSGSTRING);
    // A stretch selected on one side becomes the text to find, cut to the size of findText_. Any
    // other selection is cleared and the last text stays.
    uint16_t kind = GetSelection(nullptr) & ~SELECT_HIGHLIGHT;
    if (kind == SELECT_SOURCE || kind == SELECT_TRANSLATION) {
        LayoutSelection selection;
        GetSelection(&selection);
        std::string selected = GetSelectedText(selection.anchor.side);
        SentenceBuffer cut(SB_WORK_MAX, 0);
        cut.SetString(selected.c_str());
        cut.GetStringInto(findText_, sizeof findText_);
    } else if (layout_) {
        ClearSelection();
    }
    findReplace_ = FINDREPLACE{};
    findReplace_.hwndOwner = m_hWnd;
    // The whole-word box is hidden because the search has no such test. Direction and case start
    // as in the last successful search.
    findReplace_.Flags = FR_HIDEWHOLEWORD | ((findFlags_ & kFindForward) != 0 ? FR_DOWN : 0) |
                         ((findFlags_ & kFindCase) != 0 ? FR_MATCHCASE : 0);
    findReplace_.lpstrFindWhat = findText_;
    findReplace_.wFindWhatLen = sizeof findText_;
    findReplace_.lpstrReplaceWith = replaceText_;
    findReplace_.wReplaceWithLen = sizeof replaceText_;
    replaceDialog_ = findOnly == 0;
    findDialog_ = replaceDialog_ ? ::ReplaceText(&findReplace_) : ::FindText(&findReplace_);
    return findDialog_;
}

void ZEdit::CloseFindDialog() {
    if (findDialog_ != nullptr && IsWindow(findDialog_))
        FindReplacePress(findDialog_, FR_DIALOGTERM);
    findDialog_ = nullptr;
}

void ZEdit::OnFindMessage(FINDREPLACE* fr) {
    // Tested before the buttons, since the dialog is going away and its handle must not be used
    // again.
    if ((fr->Flags & FR_DIALOGTERM) != 0) {
        findDialog_ = nullptr;
        return;
    }
    int flags = ((fr->Flags & FR_MATCHCASE) != 0 ? kFindCase : 0) |
                ((fr->Flags & FR_DOWN) != 0 ? kFindForward : 0);
    int result = 0;
    if ((fr->Flags & FR_FINDNEXT) != 0) {
        result = FindNext(flags, findText_, replaceText_);
    } else if ((fr->Flags & FR_REPLACE) != 0) {
        // The replace dialog offers no direction, so replacing runs forward and takes just the
        // case setting from the dialog.
        flags = kFindReplace | kFindForward | (flags & kFindCase);
        result = ReplaceOne(flags);
    } else if ((fr->Flags & FR_REPLACEALL) != 0) {
        flags = kFindReplace | kFindForward | (flags & kFindCase);
        result = ReplaceAll(flags);
    }
    // Settings are remembered after a success alone; 0 and negative results both give a beep.
    if (result > 0)
        findFlags_ = flags;
    else
        MessageBeep(0);
}

// Returns the cell, counted from 1, where the pattern starts in the caret's sentence and side, or
// 0. FindNext therefore moves the caret to each sentence before asking here.
int ZEdit::FindInSentence(const char* pattern, int flags) {
    if (!layout_ || !model_ || pattern == nullptr || pattern[0] == 0)
        return 0;
    uint32_t sentence;
    int position, side;
    layout_->GetCaret(&sentence, &position, &side);
    SentenceBuffer text(SB_WORK_MAX, 0), wanted(SB_WORK_MAX, 0);
    model_->GetSentence(sentence, text, side);
    wanted.SetString(pattern);
    const uint16_t *cells = nullptr, *pat = nullptr;
    text.GetArray(0, &cells);
    wanted.GetArray(0, &pat);
    int length = text.GetLength();
    int count = wanted.GetLength();
    bool matchCase = (flags & kFindCase) != 0;
    if ((flags & kFindForward) != 0) {
        for (int at = std::max(position, 1); at + count - 1 <= length; ++at)
            if (matches_at(cells, length, at, pat, count, matchCase))
                return at;
        return 0;
    }
    // A match backwards must end before the caret: with the caret at 6 and a pattern of 3 cells
    // the search begins at 3, which covers 3 to 5.
    for (int at = std::min(position - count, length - count + 1); at >= 1; --at)
        if (matches_at(cells, length, at, pat, count, matchCase))
            return at;
    return 0;
}

// Returns 1 for a match now selected, 0 when none is left, 2 after a replacement and a negative
// value on failure. The search keeps to the caret's side and stops at the end of the document in
// its direction, without wrapping round.
int ZEdit::FindNext(int flags, const char* find, const char* replace) {
    if (!layout_ || !model_)
        return -1;
    // The value 0xFFFF stands for the flags of the last successful search.
    if (flags == 0xFFFF)
        flags = findFlags_;
    if (find == nullptr)
        find = findText_;
    if (replace == nullptr)
        replace = replaceText_;
    if (find[0] == 0)
        return -1;
    // With the replace bit nothing is searched: the present selection is replaced. Its success
    // value 0 becomes 2, because 0 would mean that nothing was found.
    if ((flags & kFindReplace) != 0) {
        int result = ReplaceSelection(find, replace, flags);
        return result < 0 ? result : 2;
    }
    SentenceBuffer wanted(SB_WORK_MAX, 0);
    wanted.SetString(find);
    int count = wanted.GetLength();
    bool forward = (flags & kFindForward) != 0;
    uint32_t sentence;
    int position, side;
    layout_->GetCaret(&sentence, &position, &side);
    uint32_t total = model_->GetCount();
    while (sentence >= 1 && sentence <= total) {
        int at = FindInSentence(find, flags);
        if (at > 0) {
            uint16_t s = static_cast<uint16_t>(side);
            layout_->ResetState();
            layout_->SetSelection(SelectionEnd{sentence, static_cast<uint16_t>(at), s},
                                  SelectionEnd{sentence, static_cast<uint16_t>(at + count), s}, 0);
            // SetCaret is given twice the cell position. A match of 3 cells at 5 puts the caret at
            // 16 forward and at 10 backward, so the next search starts beyond this match in either
            // direction.
            layout_->SetCaret(sentence, forward ? 2 * (at + count) : 2 * at, side);
            EnsureCaretVisible();
            Repaint(1);
            return 1;
        }
        if (forward) {
            if (sentence == total)
                break;
            layout_->SetCaret(++sentence, 2, side);
        } else {
            if (sentence == 1)
                break;
            --sentence;
            layout_->SetCaret(sentence, 2 * model_->GetLength(sentence, side) + 1, side);
        }
    }
    ShowCaret(1);
    layout_->ClearSelection();
    Repaint(1);
    Notify(notice_, Notice::Status, IDS_SEARCH_END);
    return 0;
}

bool ZEdit::SelectionEquals(const char* pattern, int flags) {
    LayoutSelection selection;
    uint16_t kind = GetSelection(&selection) & ~SELECT_HIGHLIGHT;
    if (kind != SELECT_SOURCE && kind != SELECT_TRANSLATION)
        return false;
    SentenceBuffer selected(SB_WORK_MAX, 0), wanted(SB_WORK_MAX, 0);
    // A selection made backwards has its anchor behind its end: anchor 8 and end 5 give first 5
    // and count 3.
    int first = std::min(selection.anchor.pos, selection.end.pos);
    int count = std::abs(selection.anchor.pos - selection.end.pos);
    model_->CopyRange(selection.anchor.sentence, first, count, selected, selection.anchor.side);
    wanted.SetString(pattern);
    // The lengths must agree first, since matches_at just tests the beginning: "find" would
    // otherwise equal a selected "finder".
    if (selected.GetLength() != wanted.GetLength())
        return false;
    const uint16_t *a = nullptr, *b = nullptr;
    selected.GetArray(0, &a);
    wanted.GetArray(0, &b);
    return matches_at(a, selected.GetLength(), 1, b, wanted.GetLength(), (flags & kFindCase) != 0);
}

// Returns 0 after replacing. Negative values say why not: -1 for no stretch of text on one side,
// -2 for a selection that is not the pattern, -3 and -4 for ends on different sides or in
// different sentences, or the error of a failed step.
int ZEdit::ReplaceSelection(const char* pattern, const char* replacement, int flags) {
    LayoutSelection selection;
    uint16_t kind = GetSelection(&selection) & ~SELECT_HIGHLIGHT;
    if (kind != SELECT_SOURCE && kind != SELECT_TRANSLATION)
        return -1;
    if (!SelectionEquals(pattern, flags))
        return -2;
    if (selection.anchor.side != selection.end.side)
        return -3;
    if (selection.anchor.sentence != selection.end.sentence)
        return -4;
    uint32_t sentence = selection.anchor.sentence;
    int side = selection.anchor.side;
    int first = std::min(selection.anchor.pos, selection.end.pos);
    int count = std::abs(selection.anchor.pos - selection.end.pos);
    SentenceBuffer inserted(SB_WORK_MAX, model_->bufferFlags);
    inserted.SetString(replacement);
    // Tested before anything is deleted, so a replacement that does not fit leaves the sentence as
    // it was.
    if (int r = CheckReplaceFits(sentence, first, count, inserted, side); r < 0)
        return r;
    layout_->ResetState();
    // Positions count from 1, while the insertion takes the number of cells before it: after cells
    // 5 to 7 are deleted, the new text goes in behind cell 4.
    int result = model_->DeleteRange(sentence, first, count, side);
    if (result >= 0)
        result = model_->InsertBuffer(sentence, first - 1, inserted, side, 0);
    if (result < 0) {
        MessageBeep(0);
        return result;
    }
    SetModified(sentence);
    // The caret goes behind the replacement, also under a redraw lock, so a
    // search forward never finds the inserted text again.
    PlaceCaretAfter(sentence, first - 1 + inserted.GetLength(), side);
    RefreshSentence(sentence, first - 1 + inserted.GetLength(), side);
    return 0;
}

// Replaces the selection if it is a match, then selects the next one. With no match selected it
// just finds, so the person sees a match before it is replaced. The result is that of the search.
int ZEdit::ReplaceOne(int flags) {
    if (SelectionEquals(findText_, flags)) {
        int replaced = FindNext(flags | kFindReplace | kFindForward, findText_, replaceText_);
        if (replaced < 0)
            return replaced;
    }
    return FindNext((flags & ~kFindReplace) | kFindForward, findText_, replaceText_);
}

int ZEdit::ReplaceAll(int flags) {
    SentenceBuffer replacement(SB_WORK_MAX, 0);
    replacement.SetString(replaceText_);
    // Where the text replaced so far ends: each match replaced must start at
    // or after it, else the search has come back into its own replacements.
    uint32_t doneSentence = 0;
    int donePosition = 0;
    int first = 0;
    for (int round = 0;; ++round) {
        LayoutSelection match;
        // Looks at the match before ReplaceOne changes it. If "a" at 5 becomes "aa", the replaced
        // text ends at 7, and a later match in the same sentence that starts at 6 ends the loop.
        if (SelectionEquals(findText_, flags) && GetSelection(&match) != SELECT_NONE) {
            uint32_t sentence = match.anchor.sentence;
            int start = std::min(match.anchor.pos, match.end.pos);
            if (sentence < doneSentence || (sentence == doneSentence && start < donePosition))
                break;
            doneSentence = sentence;
            donePosition = start + replacement.GetLength();
        }
        int result = ReplaceOne(flags);
        // The loop usually ends with a round that finds nothing more, so the result of the first
        // round is kept to tell the caller whether there was a match at all.
        if (round == 0)
            first = result;
        if (result <= 0)
            break;
    }
    return first;
}

// ZEdit: the operations through which the owner reads and changes sentences,
// characters, attributes and phrase marks; the redraw lock and the caret.
#include <algorithm>
#include <cstring>
#include <vector>

#include "editor/phrase/phrase_table.h"
#include "editor/workfile/workfile.h"
#include "editor/zedit/zedit.h"
#include "editor/zedit/zedit_strings.h"
#include "platform/mfc/notice.h"
#include "platform/status.h"
#include "platform/win/input.h"

namespace {

// Bits 10 and 11 of a character attribute; HasPhrase takes either one as the sign of a phrase.
constexpr uint16_t kPhraseBits = 0x0C00;

}  // namespace

uint16_t ZEdit::GetSentenceInfo(uint32_t sentence) const {
    return model_ ? model_->GetInfo(sentence) : 0;
}

int ZEdit::SetSentenceInfoBits(uint32_t sentence, uint16_t bits) {
    return model_ ? model_->SetInfoBits(sentence, bits) : -1;
}

// Inserts behind sentence `after`, so the new one is number after + 1, and 0 puts it in front. A
// null source counts as empty text. Returns the model's result, or -1 without a model.
int ZEdit::InsertSentence(uint32_t after, const char* source, const char* translation) {
    if (!model_)
        return -1;
    SentenceBuffer first(SB_WORK_MAX, model_->bufferFlags);
    first.SetString(source != nullptr ? source : "");
    int result;
    // In paired style both sides are inserted even when no translation is given; the second is
    // then empty.
    if (translation != nullptr || (style_ & TM_STYLE_PAIRED) != 0) {
        SentenceBuffer second(SB_WORK_MAX, model_->bufferFlags);
        second.SetString(translation != nullptr ? translation : "");
        result = model_->InsertPair(after, first, second, nullptr, 0, 0);
    } else {
        result = model_->InsertSentence(after, first, 0, nullptr, 0, 0, 0);
    }
    if (result < 0)
        return result;
    SetModified(after + 1);
    // The caret goes to the front of the new sentence. SetCaretPos also refills the rows and
    // repaints unless redraw is locked, so no separate refresh is needed.
    SetCaretPos(after + 1, 1, 0);
    return result;
}

int ZEdit::DeleteSentence(uint32_t sentence) {
    if (!model_)
        return -1;
    int result = model_->DeleteSentence(sentence);
    if (result < 0)
        return result;
    SetModified(sentence);
    // The count is read after the deletion. Removing 2 of 5 leaves the caret on the new sentence
    // 2; removing 5 of 5 leaves a count of 4 and the caret goes to 4.
    uint32_t count = model_->GetCount();
    if (count > 0)
        SetCaretPos(std::min(sentence, count), 1, 0);
    else
        Repaint(1);
    return result;
}

// The character goes in behind position `at`, with 0 for the front. It then stands at at + 1,
// which is the position passed on so that the caret lands after it. A refusal beeps and leaves the
// caret and the modified state alone.
int ZEdit::InsertChar(uint32_t sentence, int at, const CharInfo& record, int side) {
    if (!model_)
        return -1;
    int result = model_->InsertChar(sentence, at, record, side);
    if (result < 0) {
        MessageBeep(0);
        return result;
    }
    SetModified(sentence);
    RefreshSentence(sentence, at + 1, side);
    return result;
}

int ZEdit::ReplaceChar(uint32_t sentence, int position, const CharInfo& record, int side) {
    if (!model_)
        return -1;
    // The model takes the side before the position here, the reverse of this method's own order.
    // Both are int, so the compiler would not notice a swap.
    int result = model_->SetCharInfo(sentence, side, position, record);
    if (result >= 0) {
        SetModified(sentence);
        RefreshSentence(sentence, position, side);
    }
    return result;
}

int ZEdit::DeleteChar(uint32_t sentence, int position, int side) {
    if (!model_)
        return -1;
    // Deleting in an empty side removes the whole sentence. The side is not passed on, so what the
    // other side holds plays no part.
    if (model_->GetLength(sentence, side) == 0)
        return DeleteSentence(sentence);
    int result = model_->DeleteChar(sentence, position, side);
    if (result >= 0) {
        SetModified(sentence);
        // The caret is placed behind the character before the deleted one, that is, in the gap it
        // left. Deleting character 1 passes 0, the front of the text.
        RefreshSentence(sentence, position - 1, side);
    }
    return result;
}

int ZEdit::DeleteChars(uint32_t sentence, int position, int count, int side) {
    if (!model_)
        return -1;
    int result = model_->DeleteRange(sentence, position, count, side);
    if (result >= 0) {
        SetModified(sentence);
        RefreshSentence(sentence, position - 1, side);
    }
    return result;
}

int ZEdit::SetSentenceText(uint32_t sentence, const char* text, int side) {
    if (!model_)
        return -1;
    // Sized to the text (at most SB_WORK_MAX characters, as always): no
    // arrays of the largest capacity are made and filled for every sentence.
    if (text == nullptr)
        text = "";
    // The minimum is taken before the cast. A length of 70000 cast straight to 16 bits would wrap
    // to 4464. The byte count is enough as a capacity, since a character takes at least one byte.
    SentenceBuffer buffer(static_cast<uint16_t>(std::min<size_t>(std::strlen(text), SB_WORK_MAX)),
                          model_->bufferFlags);
    buffer.SetString(text);
    int result = model_->SetSentenceText(sentence, buffer, side, 1);
    if (result >= 0) {
        SetModified(sentence);
        // The length is that of the converted buffer in characters, not of the text in bytes, so
        // the caret ends up behind the last character.
        RefreshSentence(sentence, buffer.GetLength(), side);
    }
    return result;
}

int ZEdit::ClearSentenceSide(uint32_t sentence, int side) {
    if (!model_)
        return -1;
    int result = model_->ClearSentence(sentence, side);
    if (result >= 0) {
        SetModified(sentence);
        RefreshSentence(sentence, 0, side);
    }
    return result;
}

// Puts in a prepared buffer without the side effects of SetSentenceText: it does not call
// SetModified and does not place the caret. Under a redraw lock the layout is left for
// UnlockRedraw to rebuild.
int ZEdit::SetSentenceSideEx(uint32_t sentence, const SentenceBuffer& buffer, int side) {
    if (!model_)
        return -1;
    // The phrases-changed bit is taken out and the other information bits are written back as
    // read.
    if (const uint16_t info = model_->GetInfo(sentence); (info & SI_PHRASES_CHANGED) != 0)
        model_->SetInfoBits(sentence, info & ~SI_PHRASES_CHANGED);
    const int result = model_->SetSentenceText(sentence, buffer, side, 0);
    if (result >= 0 && layout_ && redrawLock_ == 0) {
        layout_->RefillFrom(sentence);
        Repaint(1);
    }
    return result;
}

int ZEdit::InsertText(uint32_t sentence, int at, const SentenceBuffer& buffer, int side) {
    if (!model_)
        return -1;
    // The caller's buffer is const, and its marks may have to change, so the work is done on a
    // copy.
    SentenceBuffer copy(0, 0);
    copy.Assign(buffer);
    // With `at` 0 there is no character in front to take marks from, so the buffer's own are kept;
    // the same holds for a position past the end.
    if (at != 0 && at <= model_->GetLength(sentence, side)) {
        // Inserted characters take the marks of the character at `at`.
        copy.SetFlags(SB_FLAGS);
        copy.SetAttrRange(1, copy.GetLength(), model_->GetAttr(sentence, at, side));
        copy.SetUserRange(1, copy.GetLength(), model_->GetUser(sentence, at, side));
    }
    int result = model_->InsertBuffer(sentence, at, copy, side, 0);
    if (result < 0) {
        MessageBeep(0);
        return result;
    }
    SetModified(sentence);
    // Passing `at`, not the end of the insertion, leaves the caret in front of the new text.
    RefreshSentence(sentence, at, side);
    return result;
}

void ZEdit::SayNoRoom(uint32_t sentence) {
    Notify(notice_, Notice::Warning, IDS_CHAR_LIMIT, static_cast<long>(sentence));
}

// Tests and reports but changes nothing. It uses model_ without a test, so the caller must have
// made one, as ReplaceText does.
int ZEdit::CheckReplaceFits(uint32_t sentence, int position, int count,
                            const SentenceBuffer& buffer, int side) {
    int result = model_->CheckReplace(sentence, position, count, buffer, side);
    if (result < 0) {
        MessageBeep(0);
        SayNoRoom(sentence);
    }
    return result;
}

int ZEdit::ReplaceText(uint32_t sentence, int position, int count, const SentenceBuffer& buffer,
                       int side) {
    if (!model_)
        return -1;
    // The fit is tested before anything is deleted; otherwise a text too long for the sentence
    // would be refused only after the old characters were gone.
    if (int r = CheckReplaceFits(sentence, position, count, buffer, side); r < 0)
        return r;
    int result = model_->DeleteRange(sentence, position, count, side);
    if (result < 0)
        return result;
    // Insertion counts from the character before, hence position - 1. Replacing 2 characters at 4
    // removes 4 and 5 and inserts behind 3. The new text so takes the marks of character 3, not of
    // those it replaces. SetModified and the refresh happen in InsertText.
    return InsertText(sentence, position - 1, buffer, side);
}

int ZEdit::GetSentenceText(uint32_t sentence, char* out, int size, int side, int withTags) {
    if (out == nullptr || size < 1)
        return -1;
    // The output is made an empty string before anything can fail, so after an error from here on
    // the caller still holds a terminated string.
    out[0] = 0;
    if (!model_)
        return -1;
    // Reading grows the buffer to the sentence.
    SentenceBuffer text(SB_READ_START, SB_FLAGS);
    if (int r = model_->GetSentence(sentence, text, side); r < 0)
        return r;
    // Tags are restored in the local copy, so the sentence in the model keeps its tagless form.
    if (withTags == 1 && phrases_) {
        if (int r = phrases_->RestoreTags(sentence, text, side); r < 0)
            return r;
    }
    return text.GetStringInto(out, size);
}

int ZEdit::GetByteOffset(uint32_t sentence, int position, int side) const {
    if (!model_)
        return -1;
    // The bytes before the character: all of them less those from it on.
    int total = model_->GetByteLength(sentence, 0, side);
    // A position before the text gives offset 0 and one past it gives the full length. For
    // characters of 2, 1 and 2 bytes, position 3 gives 5 - 2 = 3.
    if (position < 1 || position > model_->GetLength(sentence, side))
        return position < 1 ? 0 : total;
    return total - model_->GetByteLength(sentence, position, side);
}

// The selection bit is a matter of display, so it is masked out here and in SetCharAttr; callers
// neither see it nor store it.
uint16_t ZEdit::GetCharAttr(uint32_t sentence, int position, int side) const {
    return model_ ? model_->GetAttr(sentence, position, side) & ~DISPLAY_SELECTED : 0;
}

int ZEdit::SetCharAttr(uint32_t sentence, int position, uint16_t attribute, int side) {
    if (!model_)
        return -1;
    int result = model_->SetAttr(sentence, position, attribute & ~DISPLAY_SELECTED, side);
    // The refresh also moves the caret behind this character and may scroll to it. A caller that
    // marks many characters can hold the redraw lock, under which RefreshSentence does nothing.
    if (result >= 0)
        RefreshSentence(sentence, position, side);
    return result;
}

uint16_t ZEdit::GetCharAttrFlags(uint32_t sentence, int position, int side) const {
    return GetCharAttr(sentence, position, side) & 0xFF00;
}

// Replaces the high byte and keeps the low one. Flags 0x0400 over an attribute of 0x0C00 give
// 0x0400, and low bits given in the flags are ignored.
int ZEdit::SetCharAttrFlags(uint32_t sentence, int position, uint16_t flags, int side) {
    uint16_t low = GetCharAttr(sentence, position, side) & 0x00FF;
    return SetCharAttr(sentence, position, static_cast<uint16_t>((flags & 0xFF00) | low), side);
}

uint16_t ZEdit::GetCharUser(uint32_t sentence, int position, int side) const {
    return model_ ? model_->GetUser(sentence, position, side) : 0;
}

int ZEdit::SetCharUser(uint32_t sentence, int position, uint16_t user, int side) {
    if (!model_)
        return -1;
    int result = model_->SetUser(sentence, position, user, side);
    if (result >= 0)
        RefreshSentence(sentence, position, side);
    return result;
}

int ZEdit::SetPhraseKind(uint32_t sentence, int position, int level, int side, uint16_t kind) {
    if (!model_)
        return -1;
    // Kind, side and level stand in a different order in the model's call than in this method's
    // parameters; the integer types would let a mix-up through.
    int result = model_->SetPhraseKind(sentence, position, kind, side, level);
    if (result >= 0)
        RefreshSentence(sentence, position, side);
    return result;
}

uint16_t ZEdit::GetPhraseNumber(uint32_t sentence, int position, int level, int side) const {
    return model_ ? model_->GetPhraseNumber(sentence, position, side, level) : 0;
}

int ZEdit::ClearSentenceAttrs(uint32_t sentence, int side) {
    if (!model_)
        return -1;
    // The marks have to be looked at before they are reset, since afterwards nothing shows whether
    // there were any. An unmarked sentence is spared the refresh, which would also send the caret
    // to its front.
    int length = model_->GetLength(sentence, side);
    bool marked = false;
    for (int p = 1; p <= length && !marked; ++p)
        marked = model_->GetAttr(sentence, p, side) != ATTR_PLAIN ||
                 model_->GetUser(sentence, p, side) != USER_PLAIN;
    model_->Commit();  // the marks are reset in the store
    int result = model_->ResetMarks(sentence, side);
    if (result >= 0 && marked)
        RefreshSentence(sentence, 0, side);
    return result;
}

bool ZEdit::HasPhrase(uint32_t sentence, int side) const {
    if (!model_)
        return false;
    int length = model_->GetLength(sentence, side);
    for (int p = 1; p <= length; ++p)
        if ((model_->GetAttr(sentence, p, side) & kPhraseBits) != 0)
            return true;
    return false;
}

// Writes the sentence's information and phrase block to its work record. With neither information
// nor spans given, the block stays empty and the phrase table is not touched.
int ZEdit::UpdateWorkRecord(uint32_t sentence, int infoLength, const void* info,
                            const unsigned char* translationSpans) {
    if (!model_ || !phrases_)
        return -1;
    std::vector<unsigned char> block;
    if (infoLength > 0 || translationSpans != nullptr) {
        // Collect comes first, before the block is built from the phrase table. ST_ED_PHRASES_LOST
        // is negative but not fatal in either step: the record is still written with what the
        // block holds.
        if (int r = phrases_->Collect(sentence); r < 0 && r != ST_ED_PHRASES_LOST)
            return r;
        int r = translationSpans != nullptr
                    ? phrases_->StoreTranslationSpans(sentence, translationSpans, block)
                    : phrases_->Pack(sentence, block);
        if (r < 0 && r != ST_ED_PHRASES_LOST)
            return r;
    }
    // A negative length is passed on as 0.
    return model_->UpdateWorkRecord(sentence, info, std::max(infoLength, 0), block.data(),
                                    static_cast<int32_t>(block.size()));
}

int ZEdit::ReadWorkRecord(uint32_t sentence, int16_t* gapOut, int* infoLengthOut, void* info,
                          int infoCapacity, unsigned char* sourceSpans,
                          unsigned char* translationSpans) {
    if (!model_ || !phrases_)
        return -1;
    // Lengths come back in 16 bits, at most 65535, so a block of 65536 bytes has room for any
    // length that can be reported.
    std::vector<unsigned char> block(0x10000);
    uint16_t lengthA = 0, lengthB = 0;
    int result = model_->ReadWorkRecord(sentence, gapOut, info, infoCapacity, &lengthA,
                                        block.data(), static_cast<int32_t>(block.size()), &lengthB);
    if (result < 0)
        return result;
    if (infoLengthOut != nullptr)
        *infoLengthOut = lengthA;
    // Phrases are loaded only when both span buffers are given. With either missing the call still
    // succeeds, having delivered the gap and the information alone.
    if (sourceSpans == nullptr || translationSpans == nullptr)
        return 0;
    return phrases_->LoadWorkBlock(sentence, lengthB, block.data(), sourceSpans, translationSpans);
}

void ZEdit::CommitCurrent() {
    if (model_)
        model_->Commit();
}

// Empties the editor for new content. The drag and its timer are stopped first so that no later
// step works with sentence numbers from the old content, then the model, work file, phrases and
// layout are reset in turn.
void ZEdit::ResetContent(int noEmptySentence) {
    if (!model_ || !layout_)
        return;
    click_ = Click{};
    if (dragTimer_ != 0)
        KillTimer(dragTimer_);
    dragTimer_ = 0;
    dragMode_ = ZDRAG_NONE;
    model_->Reset();
    marker_ = 0;
    htmlOrigin_ = 0;
    if (workFile_ != nullptr && server_ != nullptr) {
        // From this close until SetWorkFile below, the model may still hold the old file, so no
        // model call belongs in between. Without a server there is no document number to reopen
        // with, and the current file is kept.
        wrk_close(workFile_);
        workFile_ = wrk_open(server_->DocumentNumber(), 1);
    }
    model_->SetWorkFile(workFile_);
    phrases_->Reset();
    layout_->ResetState();
    layout_->ClearLineTable();
    layout_->ClearRows();
    if (noEmptySentence == 1) {
        Repaint(1);
        return;
    }
    // Repaint puts the one empty sentence in and fills the rows from it.
    Repaint(1);
}

// Marks the document changed. The marker is dropped when its own sentence changed, or when 0 is
// given, which stands for no particular sentence.
void ZEdit::SetModified(uint32_t sentence) {
    if (!model_)
        return;
    model_->modified = 1;
    if (sentence == 0 || sentence == marker_)
        marker_ = 0;
}

void ZEdit::ClearModified() {
    if (model_)
        model_->ClearModified();
}

void ZEdit::WaitCursor(int on) {
    if (on != 0)
        BeginWaitCursor();
    else
        EndWaitCursor();
}

// Locks nest, and only the last unlock rebuilds the view; a surplus call at 0 is ignored, so the
// count cannot go negative.
void ZEdit::UnlockRedraw() {
    if (redrawLock_ == 0 || --redrawLock_ > 0 || !layout_)
        return;
    // Edits made under the lock skipped their refresh, so the line table may be out of date and is
    // cleared before the rows are filled.
    layout_->ClearLineTable();
    // Sentences may have been deleted meanwhile: a first row at 40 with 30 left becomes 30. A
    // result of 0, from an empty model or unfilled rows, starts again at sentence 1.
    uint32_t top = std::min(layout_->RowSentence(1), model_->GetCount());
    if (top != 0)
        layout_->FillRows(top, layout_->RowLine(1));
    else
        layout_->FillRows(1, 1);
    Repaint(1);
}

// Puts the caret at the left edge of a character, so position 3 becomes half 6, while 0 becomes
// half 1. Under a redraw lock the caret is still set, but nothing is laid out or drawn.
void ZEdit::SetCaretPos(uint32_t sentence, int position, int side) {
    if (!layout_)
        return;
    layout_->ResetState();
    layout_->SetCaret(sentence, position == 0 ? 1 : 2 * position, side);
    if (redrawLock_ == 0) {
        // The first row's sentence is 0 when no rows are filled, so it is raised to 1, the first
        // valid number.
        layout_->RefillFrom(std::max<uint32_t>(layout_->RowSentence(1), 1));
        EnsureCaretVisible();
        Repaint(1);
    }
}

void ZEdit::GetCaretPos(uint32_t* sentenceOut, int* positionOut, int* sideOut) const {
    if (!layout_) {
        *sentenceOut = 0;
        *positionOut = -1;
        *sideOut = -1;
        return;
    }
    layout_->GetCaret(sentenceOut, positionOut, sideOut);
}

// Sets the caret behind a character without drawing. In a text of 5, position 2 gives half 6, the
// left edge of character 3. Position 5 would give 12, so the minimum holds it at 11, the right
// edge of the last. An empty text gives 1.
void ZEdit::PlaceCaretAfter(uint32_t sentence, int position, int side) {
    if (!layout_ || sentence == 0 || sentence > model_->GetCount())
        return;
    int length = model_->GetLength(sentence, side);
    position = std::clamp(position, 0, length);
    layout_->SetCaret(sentence, std::min(2 * position + 2, 2 * length + 1), side);
}

// The common ending of the edits above: place the caret, refill the rows from the changed
// sentence, bring the caret into view, repaint. Under a redraw lock it does nothing at all, so the
// caret does not follow the edit either.
void ZEdit::RefreshSentence(uint32_t sentence, int position, int side) {
    if (redrawLock_ > 0 || !layout_ || sentence == 0 || sentence > model_->GetCount())
        return;
    PlaceCaretAfter(sentence, position, side);
    layout_->RefillFrom(sentence);
    EnsureCaretVisible();
    // The row is looked up after EnsureCaretVisible, which may have scrolled. Rows above the
    // sentence are unchanged and need no painting; if it is on no row, everything is painted.
    int from = 1;
    for (int row = 1; row <= layout_->Rows(); ++row) {
        if (layout_->RowSentence(row) == sentence) {
            from = row;
            break;
        }
    }
    Repaint(from);
}

void ZEdit::RefreshAndPlaceCaret(uint32_t sentence, int position, int selectLength, int side) {
    if (!layout_ || model_->GetCount() == 0)
        return;
    // An out-of-range sentence is moved to the nearest one. The test for an empty model above is
    // needed first, as std::clamp must not get an upper bound below 1.
    sentence = std::clamp<uint32_t>(sentence, 1, model_->GetCount());
    int length = model_->GetLength(sentence, side);
    position = std::clamp(position, 1, length + 1);
    layout_->ResetState();
    layout_->SetCaret(sentence, 2 * position, side);
    if (selectLength > 0) {
        uint16_t s = static_cast<uint16_t>(side);
        // The end is exclusive and stops one past the last character. Position 4 with 3 to select
        // in a text of 5 gives min(7, 6) = 6, so characters 4 and 5 are selected.
        int end = std::min(position + selectLength, length + 1);
        layout_->SetSelection(SelectionEnd{sentence, static_cast<uint16_t>(position), s},
                              SelectionEnd{sentence, static_cast<uint16_t>(end), s}, 0);
    }
    // Unlike in RefreshSentence, the caret and selection are already set at this point, so they
    // survive the lock and appear when UnlockRedraw repaints.
    if (redrawLock_ > 0)
        return;
    layout_->RefillFrom(std::max<uint32_t>(layout_->RowSentence(1), 1));
    EnsureCaretVisible();
    Repaint(1);
}

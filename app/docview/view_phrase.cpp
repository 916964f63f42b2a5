// CMorvView: the phrase commands (designate, do not translate, release, the
// phrase kinds) and the translation lock. Phrases are marks on the source
// characters in two nesting levels (see editor/phrase/phrase_table.h); a
// phrase that does not start the sentence has a single-byte blank of the
// enclosing level in front of it. A refused command beeps, says why on the
// status bar and changes nothing.
#include "app/docview/common.h"
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "editor/sentbuf/sentence_buffer.h"
#include "editor/sjis/sjis.h"
#include "editor/variant/program_variant.h"
#include "platform/win/input.h"

namespace {

constexpr uint16_t kBlankCell = ' ' << 8;
constexpr uint16_t kPhraseBits = 0xFF00;

// The phrase kind of each kind command.
struct PhraseKindCommand {
    UINT id;
    int kind;
};
constexpr PhraseKindCommand kPhraseKinds[] = {
    {ID_PHRASE_KIND_AUTO, 0}, {ID_PHRASE_KIND_NONE, 1},   {ID_PHRASE_KIND_NOUN, 2},
    {ID_PHRASE_KIND_VERB, 3}, {ID_PHRASE_KIND_ADVERB, 4}, {ID_PHRASE_KIND_ADJECTIVE, 5},
    {ID_PHRASE_KIND_6, 6},    {ID_PHRASE_KIND_7, 7},
};

// The source side of one sentence, as the phrase commands read and change it.
class SourceSide {
public:
    SourceSide(CMorvEdit& pane, uint32_t sentence)
        : pane_(pane), sentence_(sentence), length_(pane.Model()->GetLength(sentence, 0)) {}
    int Length() const { return length_; }
    uint16_t Attr(int p) const {
        return p >= 1 && p <= length_ ? pane_.GetCharAttr(sentence_, p, 0) : ATTR_PLAIN;
    }
    uint16_t User(int p) const { return pane_.GetCharUser(sentence_, p, 0); }
    bool InLevel1(int p) const { return (Attr(p) & PH_LEVEL1) != 0; }
    bool IsBlank(int p) const {
        CharInfo info;
        return pane_.Model()->GetCharInfo(sentence_, p, &info, 0) >= 0 && info.cell == kBlankCell;
    }
    void Set(int p, uint16_t attribute, uint16_t user) {
        pane_.SetCharAttr(sentence_, p, attribute, 0);
        pane_.SetCharUser(sentence_, p, user, 0);
    }
    // A blank before position `at`, marked as the character there is.
    bool InsertBlankBefore(int at) {
        const CharInfo blank{SB_FLAGS, kBlankCell, Attr(at), User(at)};
        if (pane_.InsertChar(sentence_, at - 1, blank, 0) < 0)
            return false;
        ++length_;
        return true;
    }
    void Delete(int p) {
        if (pane_.DeleteChar(sentence_, p, 0) >= 0)
            --length_;
    }
    // The extent of the phrase of `level` around `p`: for level 2 the
    // characters with the same level bits, for level 1 those in a phrase.
    void Extent(int p, int level, int* first, int* last) const {
        const uint16_t levels = Attr(p) & PH_LEVELS;
        auto same = [&](int q) {
            return level == 2 ? (Attr(q) & PH_LEVELS) == levels : InLevel1(q);
        };
        *first = *last = p;
        while (*first > 1 && same(*first - 1))
            --*first;
        while (*last < length_ && same(*last + 1))
            ++*last;
    }

private:
    CMorvEdit& pane_;
    uint32_t sentence_;
    int length_;
};

// ejdesk's English source has blanks between its words already: no blank
// is put in front of a phrase, and none is taken away with it.
bool blanks_separate_words() {
    return program_variant().englishSource;
}

// Widens first..last to whole words: over the characters on either side
// that are no break characters.
void widen_to_words(CMorvEdit& pane, uint32_t sentence, int length, int* first, int* last) {
    auto in_word = [&](int p) {
        CharInfo info;
        return p >= 1 && p <= length && pane.Model()->GetCharInfo(sentence, p, &info, 0) >= 0 &&
               !IsBreakChar(info.cell);
    };
    if (*first < 1 || *last > length || *first > *last)
        return;
    while (in_word(*first) && in_word(*first - 1))
        --*first;
    while (in_word(*last) && in_word(*last + 1))
        ++*last;
}

// The level of the phrase a character decides: 2, 1, or 0 for none.
int level_of(uint16_t attribute) {
    return (attribute & PH_LEVEL2) != 0 ? 2 : (attribute & PH_LEVEL1) != 0 ? 1 : 0;
}

// Locks redrawing for a change of the phrase at `position`: its level (see
// level_of) and the character's attribute word.
int lock_at_phrase(CMorvEdit& pane, const SourceSide& text, int position, uint16_t* attribute) {
    pane.LockRedraw();
    *attribute = text.Attr(position);
    return level_of(*attribute);
}

uint16_t tag_mark(int level) {
    return level == 2 ? PH_TAG_L2 : PH_TAG_L1;
}

// The caret on the source side: its sentence and character (clamped to the
// side), false when the caret is elsewhere or the side is empty.
bool source_caret(CMorvEdit& pane, uint32_t* sentence, int* position) {
    int side;
    pane.GetCaretPos(sentence, position, &side);
    if (side != 0 || *sentence < 1 || *sentence > pane.GetSentenceCount())
        return false;
    const int length = pane.Model()->GetLength(*sentence, 0);
    *position = std::clamp(*position, 1, std::max(length, 1));
    return length > 0;
}

}  // namespace

bool CMorvView::RefusePhrase(UINT id, bool locked) {
    MessageBeep(kBeep);
    ShowStatusMessage(id);
    if (locked)
        pane_->UnlockRedraw();
    return false;
}

void CMorvView::PhraseChanged(uint32_t sentence, int caret) {
    CMorvEdit* pane = pane_.get();
    pane->CommitCurrent();
    const uint16_t state = pane->GetSentenceInfo(sentence) & SI_STATE_BITS;
    pane->SetSentenceInfoBits(sentence, state | SI_CHANGED | SI_PHRASES_CHANGED);
    pane->ClearSentenceAttrs(sentence, 1);
    pane->SetModified(sentence);
    if (CMorvDoc* document = GetDocument())
        document->SetModifiedFlag(TRUE);
    pane->ClearSelection();
    pane->SetCaretPos(sentence, caret, 0);
    pane->UnlockRedraw();
}

bool CMorvView::DesignatePhrase() {
    CMorvEdit* pane = pane_.get();
    if (pane == nullptr)
        return false;
    LayoutSelection selection;
    pane->GetSelection(&selection);
    if (pane->GetSelectionKind() != 3 || selection.anchor.side == 1 || selection.end.side == 1)
        return RefusePhrase(IDS_DESIGNATE_FAILED, false);
    const uint32_t sentence = selection.anchor.sentence;
    SourceSide text(*pane, sentence);
    if (text.Length() <= 0)
        return RefusePhrase(IDS_DESIGNATE_FAILED, false);
    // The selection's ends are character boundaries.
    int first = std::max(1, static_cast<int>(std::min(selection.anchor.pos, selection.end.pos)));
    int last = std::min(text.Length(),
                        static_cast<int>(std::max(selection.anchor.pos, selection.end.pos)) - 1);
    const bool english = blanks_separate_words();
    if (english) {
        // Whole words, unless Shift asks for the characters as selected.
        if ((GetKeyState(VK_SHIFT) & 0x8000) == 0)
            widen_to_words(*pane, sentence, text.Length(), &first, &last);
        if (first > last)
            return RefusePhrase(IDS_PHRASE_NOT_HERE, false);
    } else {
        first = std::min(first, last);
    }
    pane->LockRedraw();
    int kind1 = 0, level1 = 0;
    for (int p = first; p <= last; ++p) {
        const uint16_t attribute = text.Attr(p);
        if ((attribute & PH_LEVEL2) != 0)
            return RefusePhrase(IDS_LEVEL2_INSIDE, true);
        kind1 += (attribute & (PH_KIND1_L1 | PH_KIND1_L2)) != 0;
        level1 += (attribute & PH_LEVEL1) != 0;
    }
    const int count = last - first + 1;
    if (kind1 == count)
        return RefusePhrase(IDS_KIND1_INSIDE, true);
    const bool inner = level1 == count;
    if (level1 > 0 && !inner &&
        ((text.InLevel1(first) && text.InLevel1(first - 1)) ||
         (text.InLevel1(last) && text.InLevel1(last + 1))))
        return RefusePhrase(IDS_CUTS_LEVEL1, true);
    if (inner && !text.InLevel1(first - 1) && !text.InLevel1(last + 1))
        return RefusePhrase(IDS_ALL_LEVEL2, true);
    pane->CommitCurrent();
    if (first > 1 && !english) {
        if (!text.InsertBlankBefore(first))
            return RefusePhrase(IDS_NO_ROOM, true);
        ++first;
        last = std::min(last + 1, text.Length());
    }
    for (int p = first; p <= last; ++p) {
        uint16_t attribute = text.Attr(p), user = text.User(p);
        if ((attribute & PH_LEVEL1) == 0) {
            attribute |= PH_LEVEL1;
            user = 0;
        } else if (inner) {
            attribute |= PH_LEVEL2;
            user &= 0x00FF;
        } else {
            // The phrase there becomes the inner one of the new phrase.
            const uint16_t moved = ((attribute & PH_KIND1_L1) != 0 ? PH_KIND1_L2 : 0) |
                                   ((attribute & PH_TAG_L1) != 0 ? PH_TAG_L2 : 0);
            attribute = (attribute & ~(PH_KIND1_L1 | PH_TAG_L1)) | PH_LEVEL2 | moved;
            user = static_cast<uint16_t>(user << 8);
        }
        text.Set(p, attribute, user);
    }
    PhraseChanged(sentence, first);
    return true;
}

void CMorvView::OnPhraseDesignate() {
    DesignatePhrase();
}

void CMorvView::OnNoTranslate() {
    if (DesignatePhrase())
        SetPhraseKind(1);
}

void CMorvView::OnPhraseRelease() {
    CMorvEdit* pane = pane_.get();
    uint32_t sentence;
    int position;
    if (pane == nullptr || pane->GetSelectionKind() != 0 ||
        !source_caret(*pane, &sentence, &position))
        return;
    SourceSide text(*pane, sentence);
    uint16_t at;
    const int level = lock_at_phrase(*pane, text, position, &at);
    if (level == 0)
        return static_cast<void>(RefusePhrase(IDS_NO_PHRASE, true));
    if ((at & tag_mark(level)) != 0 && AskYesNo(IDS_RELEASE_TAG_ASK) != 1)
        return static_cast<void>(RefusePhrase(IDS_RELEASE_STOPPED, true));
    int first, last;
    text.Extent(position, level, &first, &last);
    bool inner = true;
    for (int p = first; p <= last; ++p)
        inner = inner && (text.Attr(p) & PH_LEVEL2) != 0;
    pane->CommitCurrent();
    if (first > 1 && !blanks_separate_words() && text.IsBlank(first - 1)) {
        const uint16_t blank = text.Attr(first - 1);
        const bool enclosing = inner ? (blank & PH_LEVELS) == PH_LEVEL1 : (blank & PH_LEVEL1) == 0;
        if (enclosing) {
            text.Delete(first - 1);
            --first;
            --last;
        }
    }
    for (int p = first; p <= last; ++p) {
        uint16_t attribute = text.Attr(p), user = text.User(p);
        if ((attribute & PH_LEVEL2) == 0) {
            attribute = ATTR_PLAIN;
            user = 0;
        } else if (inner) {
            attribute &= ~(PH_LEVEL2 | PH_TAG_L2 | PH_KIND1_L2);
            user &= 0x00FF;
        } else {
            // The inner phrase becomes a level-1 phrase.
            const uint16_t moved = ((attribute & PH_KIND1_L2) != 0 ? PH_KIND1_L1 : 0) |
                                   ((attribute & PH_TAG_L2) != 0 ? PH_TAG_L1 : 0);
            attribute =
                (attribute & ~(PH_LEVEL2 | PH_TAG_L1 | PH_KIND1_L1 | PH_TAG_L2 | PH_KIND1_L2)) |
                moved;
            user = static_cast<uint16_t>(user >> 8);
        }
        text.Set(p, attribute, user);
    }
    PhraseChanged(sentence, first);
}

void CMorvView::SetPhraseKind(int kind) {
    CMorvEdit* pane = pane_.get();
    if (pane == nullptr)
        return;
    uint32_t sentence;
    int position;
    if (pane->GetSelectionKind() != 0 || !source_caret(*pane, &sentence, &position))
        return static_cast<void>(RefusePhrase(IDS_KIND_FAILED, false));
    SourceSide text(*pane, sentence);
    uint16_t at;
    const int level = lock_at_phrase(*pane, text, position, &at);
    if (level == 0)
        return static_cast<void>(RefusePhrase(IDS_NO_PHRASE, true));
    const uint16_t user = text.User(position);
    const int tag = level == 2 ? (user >> 11) & 0x1F : (user >> 3) & 0x1F;
    if ((at & tag_mark(level)) != 0 && pane->PhraseTagIsPlaceholder(sentence, tag))
        return static_cast<void>(RefusePhrase(IDS_TAG_KIND_FIXED, true));
    int first, last;
    text.Extent(position, level, &first, &last);
    for (int p = first; kind == 1 && p <= last; ++p)
        if ((text.Attr(p) & kPhraseBits) != (at & kPhraseBits))
            return static_cast<void>(RefusePhrase(IDS_KIND1_TOP_ONLY, true));
    pane->CommitCurrent();
    const uint16_t member = level == 2 ? PH_LEVEL2 : PH_LEVEL1;
    const uint16_t mark = level == 2 ? PH_KIND1_L2 : PH_KIND1_L1;
    const int shift = level == 2 ? 8 : 0;
    for (int p = first; p <= last; ++p) {
        uint16_t attribute = text.Attr(p);
        if ((attribute & member) == 0)
            continue;
        attribute = kind == 1 ? attribute | mark : attribute & ~mark;
        const uint16_t kindBits =
            static_cast<uint16_t>((text.User(p) & ~(7 << shift)) | ((kind & 7) << shift));
        text.Set(p, attribute, kindBits);
    }
    PhraseChanged(sentence, position);
}

void CMorvView::OnPhraseKind(UINT id) {
    for (const PhraseKindCommand& c : kPhraseKinds)
        if (c.id == id)
            SetPhraseKind(c.kind);
}

void CMorvView::SetTranslationLocks(bool lock) {
    CMorvEdit* pane = pane_.get();
    if (pane == nullptr)
        return;
    uint32_t first, last;
    const uint16_t selection = pane->GetSelectedSentences(&first, &last);
    if (selection == SELECT_NONE || (selection & SELECT_HIGHLIGHT) != 0) {
        int position, side;
        pane->GetCaretPos(&first, &position, &side);
        last = first;
    }
    for (uint32_t k = first; k <= last && k <= pane->GetSentenceCount(); ++k) {
        const uint16_t state = pane->GetSentenceInfo(k) & SI_STATE_BITS;
        pane->SetSentenceInfoBits(k, lock ? state | SI_LOCK : state & ~SI_LOCK);
    }
    // The lock is kept in the translation file.
    pane->SetModified(0);
    pane->Repaint(1);
}

void CMorvView::OnTranslateLock() {
    SetTranslationLocks(true);
}

void CMorvView::OnTranslateUnlock() {
    SetTranslationLocks(false);
}

void CMorvView::OnUpdatePhraseDesignate(CCmdUI* ui) {
    ui->Enable(pane_ && runMode == RUN_IDLE && pane_->GetSelectionKind() == 3);
}

void CMorvView::OnUpdatePhraseRelease(CCmdUI* ui) {
    uint32_t sentence;
    int position;
    ui->Enable(pane_ && runMode == RUN_IDLE && pane_->GetSelectionKind() == 0 &&
               source_caret(*pane_, &sentence, &position) &&
               (pane_->GetCharAttr(sentence, position, 0) & PH_LEVEL1) != 0);
}

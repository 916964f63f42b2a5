// Collecting phrases from the marks of a sentence, writing them back, and
// the span blocks of a translation request.
#include "editor/phrase/phrase_table.h"

#include <algorithm>
#include <utility>

#include "editor/textmodel/text_model.h"
#include "platform/bytes.h"
#include "platform/status.h"

namespace {

// The low byte of the user word describes level 1 and the high byte level 2, each with the kind in
// bits 0 to 2 and the number in bits 3 to 7. Kind 2 with number 5 is 0x2A, or 0x2A00 for level 2.
uint16_t level1_number(uint16_t user) {
    return (user >> 3) & 0x1F;
}
uint16_t level2_number(uint16_t user) {
    return (user >> 11) & 0x1F;
}

// Positions count from 1. Zero is what MatchTranslation leaves for a phrase it did not find, and
// kNoPosition means none was set.
bool valid_span(uint16_t first, uint16_t last) {
    return first >= 1 && last >= 1 && first != kNoPosition && last != kNoPosition;
}

// Bytes of characters 1 to n.
int bytes_through(const SentenceBuffer& text, int n) {
    return n < 1 ? 0 : text.GetByteOffset(n);
}

// Marks character `pos` as a member of a phrase: of level 2 when it is
// already in a level-1 phrase, else of level 1. `userNumber` goes into the
// user word; `tagged` sets the level's tag bit.
void mark(SentenceBuffer& text, int pos, uint16_t kind, uint16_t userNumber, bool tagged) {
    uint16_t attr = text.GetAttr(pos);
    uint16_t user = text.GetUser(pos);
    const uint16_t code = static_cast<uint16_t>((userNumber & 0x1F) * 8 + (kind & 0x07));
    // Level 2 replaces only the high byte and keeps the level-1 code. There is no third level:
    // another phrase on the same character overwrites the level-2 code.
    if (attr & PH_LEVEL1) {
        attr |= PH_LEVEL2 | (kind == 1 ? PH_KIND1_L2 : 0) | (tagged ? PH_TAG_L2 : 0);
        user = static_cast<uint16_t>((user & 0x00FF) | code << 8);
    } else {
        attr |= PH_LEVEL1 | (kind == 1 ? PH_KIND1_L1 : 0) | (tagged ? PH_TAG_L1 : 0);
        user = code;
    }
    text.SetAttr(pos, attr);
    text.SetUser(pos, user);
}

}  // namespace

uint16_t PhraseServerCode(uint16_t kind, bool isTag) {
    switch (kind) {
        case 0:
            return isTag ? 15 : 0;
        case 1:
            return 12;
        case 2:
            return 8;
        case 3:
            return 9;
        case 4:
            return 11;
        case 5:
            return 10;
        default:
            return 0;
    }
}

// The tag flag makes no difference here, unlike in PhraseServerCode. The mask keeps the index
// inside the eight entries.
uint16_t EjPhraseServerCode(uint16_t kind, bool) {
    static constexpr uint16_t kEjPhraseCodes[8] = {5, 4, 6, 11, 9, 7, 8, 10};
    return kEjPhraseCodes[kind & 7];
}

PhraseTable::PhraseTable(TextModel& model) : textModel(model) {}

// The pool goes together with `tagItem`, which is a number within it.
void PhraseTable::Reset() {
    sentence = 0;
    count = 0;
    tagItem = 0;
    tagPool.reset();
}

TagTextPool& PhraseTable::Pool() {
    if (!tagPool)
        tagPool = std::make_unique<TagTextPool>();
    return *tagPool;
}

// Without a pool nothing is created and `size` is left untouched, so callers should set it
// beforehand.
const unsigned char* PhraseTable::GetTagItem(int number, int* size) const {
    return tagPool ? tagPool->Get(number, size) : nullptr;
}

uint16_t PhraseTable::SentenceTagItem(uint32_t k) const {
    const SentenceInfo* info = textModel.infoTable ? textModel.infoTable->Get(k) : nullptr;
    return info ? info->tagItem : 0;
}

// Rebuilds the table from the source marks, discarding earlier entries and translation positions.
// If characters 2 to 7 are level 1 and 4 to 5 also level 2, the entries are 2 to 7 and 4 to 5, in
// order of their starts.
int PhraseTable::Collect(uint32_t k) {
    sentence = k;
    count = 0;
    tagItem = SentenceTagItem(k);
    if (ReadSide(k, 0) < 0)
        return -1;
    const SentenceBuffer& text = reading_;
    const int length = text.GetLength();
    int open1 = -1, open2 = -1;
    bool overflow = false;
    uint16_t prev = 0;
    auto append = [&](uint16_t kind, uint16_t number, int pos) {
        if (count == kMaxPhrases) {
            overflow = true;
            return -1;
        }
        entries[count] = PhraseEntry{kind, number, uint16_t(pos), 0, kNoPosition, kNoPosition};
        return int(count++);
    };
    for (int pos = 1; pos <= length; ++pos) {
        const uint16_t bits = text.GetAttr(pos) & PH_LEVELS;
        const uint16_t user = text.GetUser(pos);
        // A level-1 phrase ends only at an unmarked character, since a nested level-2 phrase does
        // not interrupt it.
        if (open1 >= 0 && bits == 0)
            entries[std::exchange(open1, -1)].sourceLast = uint16_t(pos - 1);
        if (open2 >= 0 && !(bits & PH_LEVEL2))
            entries[std::exchange(open2, -1)].sourceLast = uint16_t(pos - 1);
        // Phrases beyond the 31st are not kept, but the walk goes on so that
        // the kept ones get their ends.
        if (prev == 0 && (bits & PH_LEVEL1))
            open1 = append(user & 0x07, level1_number(user), pos);
        if ((bits & PH_LEVEL2) && !(prev & PH_LEVEL2))
            open2 = append((user >> 8) & 0x07, level2_number(user), pos);
        prev = bits;
    }
    // A phrase reaching the last character meets no unmarked one, so it is closed here.
    if (open1 >= 0)
        entries[open1].sourceLast = uint16_t(length);
    if (open2 >= 0)
        entries[open2].sourceLast = uint16_t(length);
    // Losing phrases is not a failure: the table holds the kept ones, which is why the callers
    // compare with -1.
    return overflow ? ST_ED_PHRASES_LOST : count;
}

// Both sides share the buffer `reading_`, so each call replaces the text read before. It is
// cleared on failure so that no old text remains.
int PhraseTable::ReadSide(uint32_t k, int side) {
    reading_.SetFlags(SB_FLAGS);
    const int r = textModel.GetSentence(k, reading_, side);
    if (r < 0)
        reading_.Clear();
    return r;
}

int PhraseTable::MatchTranslation(uint32_t k) {
    if (k != sentence)
        return -1;
    if (ReadSide(k, 1) < 0)
        return -1;
    const SentenceBuffer& text = reading_;
    const int length = text.GetLength();
    for (int i = 1; i <= count; ++i) {
        PhraseEntry& e = entries[i - 1];
        e.translationFirst = e.translationLast = 0;
        auto holds = [&](int pos) {
            const uint16_t user = text.GetUser(pos);
            // Translation marks carry the phrase's place in the table, counted from 1, as
            // ApplyPhrases writes them, not the entry's own `number`.
            return level1_number(user) == i || level2_number(user) == i;
        };
        int pos = 1;
        while (pos <= length && !holds(pos))
            ++pos;
        if (pos > length)
            continue;
        e.translationFirst = uint16_t(pos);
        // Only the first unbroken run counts: with the number on characters 3, 4 and 9, the span
        // is 3 to 4.
        while (pos <= length && holds(pos))
            ++pos;
        e.translationLast = uint16_t(pos - 1);
    }
    return 0;
}

// Writes the table back as marks on both texts. The table must hold sentence `k`.
int PhraseTable::ApplyPhrases(uint32_t k) {
    if (k != sentence)
        return -1;
    if (int r = textModel.Commit(); r < 0)
        return r;
    SentenceInfo* info = textModel.infoTable ? textModel.infoTable->Get(k) : nullptr;
    if (!info)
        return -1;
    // Collect reads the item number back from here the next time the sentence is visited.
    info->tagItem = tagItem;
    for (int side = 0; side <= 1; ++side) {
        TextStore* store =
            side == 0 ? textModel.sourceStore.get() : textModel.translationStore.get();
        SentenceBuffer text(SB_READ_START, SB_FLAGS);
        if (!store || store->Load(k, text) < 0)
            return -1;
        text.SetFlags(SB_FLAGS);
        // mark() takes an existing level-1 bit as an enclosing phrase, so old marks would push the
        // new ones to level 2.
        text.ResetMarks();
        const int length = text.GetLength();
        for (int i = 0; i < count; ++i) {
            const PhraseEntry& e = entries[i];
            const uint16_t first = side == 0 ? e.sourceFirst : e.translationFirst;
            const uint16_t last = side == 0 ? e.sourceLast : e.translationLast;
            if (!valid_span(first, last))
                continue;
            const uint16_t number = side == 0 ? e.number : uint16_t(i + 1);
            // The end is cut to the text's length, since positions may come from a loaded block
            // that does not fit this text.
            for (int pos = first; pos <= std::min<int>(last, length); ++pos)
                mark(text, pos, e.kind, number, e.number > 0);
        }
        if (store->Replace(k, text) < 0)
            return -1;
    }
    return 0;
}

// Writes the count, then six bytes per phrase: server code, first byte and last byte, so the block
// needs 2 + 6 * count bytes. Offsets start at 0 and the last is inclusive: characters 2 to 3 of
// double-byte text give 2 and 5.
void PhraseTable::BuildSpans(const SentenceBuffer& text, bool translation,
                             unsigned char* spanBlock) const {
    le_put16(spanBlock, uint16_t(count));
    for (int i = 0; i < count; ++i) {
        const PhraseEntry& e = entries[i];
        const uint16_t first = translation ? e.translationFirst : e.sourceFirst;
        const uint16_t last = translation ? e.translationLast : e.sourceLast;
        unsigned char* p = spanBlock + 2 + 6 * i;
        le_put16(p, serverCode(e.kind, e.number >= 1 && tagItem != 0));
        const bool valid = valid_span(first, last);
        le_put16(p + 2, valid ? uint16_t(bytes_through(text, first - 1)) : kNoPosition);
        le_put16(p + 4, valid ? uint16_t(bytes_through(text, last) - 1) : kNoPosition);
    }
}

int PhraseTable::GetSpans(uint32_t k, unsigned char* spanBlock) {
    const int r = Collect(k);
    if (r == -1)
        return -1;
    ReadSide(k, 0);
    BuildSpans(reading_, false, spanBlock);
    return r == ST_ED_PHRASES_LOST ? r : 0;
}

// Takes the answer to a span block of the same sentence. A different count means that it does not
// belong to the phrases now in the table.
int PhraseTable::SetTranslationSpans(uint32_t k, const unsigned char* spanBlock) {
    if (k != sentence || le_get16(spanBlock) != count)
        return -1;
    if (ReadSide(k, 1) < 0)
        return -1;
    const SentenceBuffer& text = reading_;
    for (int i = 0; i < count; ++i) {
        // Read as signed, so values from 0x8000 up turn negative and count as no position.
        const int16_t first = static_cast<int16_t>(le_get16(spanBlock + 2 + 6 * i + 2));
        const int16_t last = static_cast<int16_t>(le_get16(spanBlock + 2 + 6 * i + 4));
        PhraseEntry& e = entries[i];
        if (first < 0 || last < 0 || first > last) {
            e.translationFirst = e.translationLast = kNoPosition;
            continue;
        }
        // The block counts bytes from 0 and the lookup from 1, so bytes 2 to 5 are asked for as 3
        // and 6.
        e.translationFirst = uint16_t(text.CharFromByteOffset(first + 1));
        e.translationLast = uint16_t(text.CharFromByteOffset(last + 1));
    }
    return 0;
}

int PhraseTable::StoreTranslationSpans(uint32_t k, const unsigned char* spanBlock,
                                       std::vector<unsigned char>& phraseBlock) {
    phraseBlock.clear();
    if (int r = SetTranslationSpans(k, spanBlock); r < 0)
        return r;
    if (int r = ApplyPhrases(k); r < 0)
        return r;
    return PackBlock(k, phraseBlock);
}

// Collects the sentence anew, so the table's earlier entries and translation positions are
// replaced. Zero can mean a failed read, an `n` out of range or a phrase whose number is 0.
int PhraseTable::GetPhraseNumberAt(uint32_t k, int n) {
    if (Collect(k) == -1 || n < 1 || n > count)
        return 0;
    return entries[n - 1].number;
}

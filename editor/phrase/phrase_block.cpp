// The phrase block of work records and translation files: packing the
// table with its tag item, and loading a block that comes from a file.
#include <cstring>

#include "editor/phrase/phrase_table.h"
#include "editor/textmodel/text_model.h"
#include "platform/bytes.h"
#include "platform/status.h"

// Works only for the sentence the table now holds. The block is a header, six 16-bit words per
// phrase, then the raw tag item; with neither phrases nor item it stays empty and the result is
// still 0.
int PhraseTable::PackBlock(uint32_t k, std::vector<unsigned char>& phraseBlock) const {
    phraseBlock.clear();
    if (k != sentence)
        return -1;
    int itemSize = 0;
    const unsigned char* item = GetTagItem(tagItem, &itemSize);
    if (count == 0 && !item)
        return 0;
    const int entryBytes = kPhraseEntryBytes * count;
    phraseBlock.resize(kPhraseBlockHeader + entryBytes + (item ? itemSize : 0));
    unsigned char* p = phraseBlock.data();
    le_put16(p, uint16_t(phraseBlock.size()));
    le_put16(p + 2, uint16_t(count));
    // The number belongs to this table's pool. LoadBlock uses it only as a sign that an item
    // follows.
    le_put16(p + 4, item ? tagItem : 0);
    for (int i = 0; i < count; ++i) {
        const PhraseEntry& e = entries[i];
        const uint16_t words[6] = {e.kind,       e.number,           e.sourceFirst,
                                   e.sourceLast, e.translationFirst, e.translationLast};
        for (int w = 0; w < 6; ++w)
            le_put16(p + kPhraseBlockHeader + kPhraseEntryBytes * i + 2 * w, words[w]);
    }
    if (item)
        std::memcpy(p + kPhraseBlockHeader + entryBytes, item, itemSize);
    return 0;
}

// The order matters: Collect fills the entries and clears their translation positions,
// MatchTranslation fills those in, and PackBlock writes the result. When phrases were lost, the
// kept ones are still packed and the caller is told.
int PhraseTable::Pack(uint32_t k, std::vector<unsigned char>& phraseBlock) {
    phraseBlock.clear();
    const int collected = Collect(k);
    if (collected == -1)
        return -1;
    if (int r = MatchTranslation(k); r < 0)
        return r;
    if (int r = PackBlock(k, phraseBlock); r < 0)
        return r;
    return collected == ST_ED_PHRASES_LOST ? collected : 0;
}

// The table is emptied first and `count` is set last, so a rejected block leaves no phrases
// behind. A null or too short block counts as having none.
int PhraseTable::LoadBlock(uint32_t k, int size, const unsigned char* phraseBlock) {
    sentence = k;
    count = 0;
    tagItem = 0;
    if (!phraseBlock || size < kPhraseBlockHeader)
        return 0;
    const int n = le_get16(phraseBlock + 2);
    // The limit on `n` protects the fixed entry array filled below.
    if (le_get16(phraseBlock) != size || n > kMaxPhrases)
        return -1;
    if (n < 1)
        return 0;
    const int entriesEnd = kPhraseBlockHeader + kPhraseEntryBytes * n;
    const uint16_t item = le_get16(phraseBlock + 4);
    // The block comes from a file: its tag item must be whole and well formed.
    if (size < entriesEnd ||
        (item == 0 ? size != entriesEnd
                   : !tag_item_valid(phraseBlock + entriesEnd, size - entriesEnd)))
        return -1;
    for (int i = 0; i < n; ++i) {
        const unsigned char* p = phraseBlock + kPhraseBlockHeader + kPhraseEntryBytes * i;
        entries[i] = PhraseEntry{le_get16(p),     le_get16(p + 2), le_get16(p + 4),
                                 le_get16(p + 6), le_get16(p + 8), le_get16(p + 10)};
    }
    if (item != 0) {
        // The item gets a new number in this pool, whatever number the block carried.
        const int number = Pool().Add(phraseBlock + entriesEnd, size - entriesEnd);
        if (number < 0)
            return number;
        tagItem = uint16_t(number);
    }
    count = int16_t(n);
    return n;
}

// Unlike LoadBlock, success returns 0, not the phrase count, and the marks in both stored texts
// are rewritten.
int PhraseTable::Load(uint32_t k, int size, const unsigned char* phraseBlock) {
    if (int r = LoadBlock(k, size, phraseBlock); r < 0)
        return r;
    return ApplyPhrases(k);
}

int PhraseTable::LoadWorkBlock(uint32_t k, int size, const unsigned char* phraseBlock,
                               unsigned char* sourceSpans, unsigned char* translationSpans) {
    const int r = LoadBlock(k, size, phraseBlock);
    if (r < 0)
        return r;
    // The stored marks are left alone here. The texts are needed only to turn character positions
    // into byte offsets.
    for (int side = 0; side <= 1; ++side) {
        SentenceBuffer text(SB_READ_START, SB_FLAGS);
        textModel.GetSentence(k, text, side);
        BuildSpans(text, side == 1, side == 0 ? sourceSpans : translationSpans);
    }
    return r;
}

int PhraseTable::PackTags(uint32_t k, std::vector<unsigned char>& phraseBlock) {
    phraseBlock.clear();
    if (count == 0 || tagItem == 0)
        return 0;
    // ApplyPhrases and PackBlock refuse any sentence but the current one, so the phrases in the
    // table are first assigned to `k`.
    sentence = k;
    if (int r = ApplyPhrases(k); r < 0)
        return r;
    return PackBlock(k, phraseBlock);
}

// Lifted HTML tags: lifting them out of an imported sentence into the
// table and the pool, restoring them for export, merging the items of two
// joined sentences, and showing one tag's text.
#include <algorithm>

#include "editor/phrase/phrase_table.h"
#include "editor/phrase/tag_text.h"
#include "editor/sjis/sjis.h"
#include "editor/textmodel/text_model.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr size_t kShownTagBytes = 128;

// `s` cut to at most n bytes at a character boundary.
std::string cut_at_char(std::string_view s, size_t n) {
    // Steps by whole characters, so a double-byte character that would straddle the limit is left
    // out: with n = 128 and a two-byte character at offset 127, the cut falls at 127.
    size_t i = 0;
    while (i < s.size()) {
        const size_t w = text_char_bytes(s, i);
        if (i + w > n)
            break;
        i += w;
    }
    return std::string(s.substr(0, i));
}

void set_text(SentenceBuffer& buffer, const std::string& text) {
    // The byte count is never below the character count, so it serves as the capacity to ask for
    // without counting characters first.
    const int chars = std::min<int>(static_cast<int>(text.size()), SB_MAX_CHARS);
    if (buffer.GetCapacity() < chars)
        buffer.SetCapacity(chars);
    buffer.SetString(text.c_str());
}

std::string text_of(const SentenceBuffer& buffer) {
    // Room for two bytes per character and the NUL; the string is then cut to the length actually
    // written.
    std::string s(2 * buffer.GetLength() + 1, '\0');
    s.resize(buffer.GetStringInto(s.data(), static_cast<int>(s.size())));
    return s;
}

}  // namespace

// Returns the pool number of the new tag item, 0 when the text has no tags, or a negative value.
// The table counts as empty until the item is in the pool, so a failure leaves count and tagItem
// at 0 even if entries were already filled.
int PhraseTable::LiftTags(const char* text, SentenceBuffer& buffer) {
    count = 0;
    tagItem = 0;
    TagBlock block;
    std::string out;
    if (int r = tags_lift(text, out, block); r < 0)
        return r;
    buffer.SetFlags(SB_FLAGS);
    set_text(buffer, out);
    if (block.count == 0)
        return 0;
    std::vector<std::string> texts;
    for (int i = 0; i < block.count; ++i) {
        const std::string_view t = tagblock_text(block, i);
        const uint16_t number = uint16_t(i + 1);
        const uint16_t kind = t[0] == kTagMarkPlaceholder ? 1 : 0;
        // Block offsets are 0-based bytes, while CharFromByteOffset is given them from 1. The
        // translation range starts out equal to the source range.
        const uint16_t first = uint16_t(buffer.CharFromByteOffset(block.entries[i].first + 1));
        const uint16_t last = uint16_t(buffer.CharFromByteOffset(block.entries[i].last + 1));
        entries[i] = PhraseEntry{kind, number, first, last, first, last};
        // Number in bits 3-7 and kind in bits 0-2: tag 3 with kind 1 gives 3 * 8 + 1 = 25. The
        // highest, tag 31, gives 249, so the code fits one byte and can move up whole for level 2.
        const uint16_t code = uint16_t(number * 8 + kind);
        for (int pos = first; pos <= last; ++pos) {
            const uint16_t attr = buffer.GetAttr(pos);
            if (attr & PH_LEVEL2) {  // a third level cannot be marked
                buffer.ResetMarks();
                return -1;
            }
            // The lifter sorts enclosing tags first, so a character already marked at level 1
            // belongs to the outer tag and this one becomes level 2. Its code goes to the high
            // byte: 25 is stored as 0x1900, with the outer tag's low byte kept.
            if (attr & PH_LEVEL1) {
                buffer.SetAttr(pos, attr | (kind ? 0xA800 : 0x8800));
                buffer.SetUser(pos, uint16_t((buffer.GetUser(pos) & 0x00FF) | code << 8));
            } else {
                buffer.SetAttr(pos, attr | (kind ? 0x5400 : 0x4400));
                buffer.SetUser(pos, code);
            }
        }
        texts.emplace_back(t);
    }
    const std::vector<unsigned char> item = tag_item_build(texts);
    const int number = Pool().Add(item.data(), static_cast<int>(item.size()));
    if (number < 0)
        return number;
    count = int16_t(block.count);
    tagItem = uint16_t(number);
    return number;
}

// Fills `buffer` with side 0 (source) or 1 (translation) of sentence k, tags put back. Collect
// must come first because MatchTranslation and the loop work on its entries; a sentence without a
// tag item returns 0 with its text as read.
int PhraseTable::RestoreTags(uint32_t k, SentenceBuffer& buffer, int side) {
    if (Collect(k) == -1)
        return -1;
    if (side == 1 && MatchTranslation(k) < 0)
        return -1;
    if (textModel.GetSentence(k, buffer, side) < 0)
        return -1;
    int itemSize = 0;
    const unsigned char* item = GetTagItem(tagItem, &itemSize);
    if (!item)
        return 0;
    const std::vector<std::string_view> texts = tag_item_texts(item);
    TagBlock block;
    tagblock_clear(block);
    for (int i = 0; i < count; ++i) {
        const PhraseEntry& e = entries[i];
        const uint16_t first = side == 0 ? e.sourceFirst : e.translationFirst;
        const uint16_t last = side == 0 ? e.sourceLast : e.translationLast;
        // Skips phrases the user marked (number 0), numbers the item has no text for, and phrases
        // without a run on this side, whose positions are 0 or 0xFFFF.
        if (e.number < 1 || e.number > texts.size() || first < 1 || last < first ||
            last == kNoPosition)
            continue;
        // The offset of a position is taken as the end of that character, so a phrase begins where
        // the character before it ends. With two-byte characters, positions 2 to 3 become bytes 2
        // to 5.
        const int firstByte = first > 1 ? buffer.GetByteOffset(first - 1) : 0;
        const int lastByte = buffer.GetByteOffset(last) - 1;
        if (int r = tagblock_add(block, firstByte, lastByte, texts[e.number - 1], false); r < 0)
            return r;
    }
    std::string restored;
    tags_restore(text_of(buffer), restored, block);
    set_text(buffer, restored);
    return 0;
}

// Returns the number of the item that serves the joined sentence, 0 when neither has one, or a
// negative value. An item that stands alone is reused as it is; otherwise a new one is added and
// both old items stay in the pool. bufferB is renumbered only after the Add has succeeded.
int PhraseTable::MergeTagItems(int itemA, int itemB, SentenceBuffer& bufferB) {
    int sizeA = 0, sizeB = 0;
    const unsigned char* a = GetTagItem(itemA, &sizeA);
    const unsigned char* b = GetTagItem(itemB, &sizeB);
    if (!a)
        return b ? itemB : 0;
    if (!b)
        return itemA;
    const std::vector<std::string_view> textsA = tag_item_texts(a);
    const std::vector<std::string_view> textsB = tag_item_texts(b);
    if (textsA.size() + textsB.size() > size_t(kMaxTagTexts))
        return -1;
    std::vector<std::string> texts(textsA.begin(), textsA.end());
    texts.insert(texts.end(), textsB.begin(), textsB.end());
    const std::vector<unsigned char> item = tag_item_build(texts);
    const int number = Pool().Add(item.data(), static_cast<int>(item.size()));
    if (number < 0)
        return number;
    // B's tag numbers follow A's texts now.
    const uint16_t m = uint16_t(textsA.size());
    for (int pos = 1; pos <= bufferB.GetLength(); ++pos) {
        uint16_t user = bufferB.GetUser(pos);
        // Number 0 marks a phrase of the user and must stay 0. With two texts in A, B's tag 3
        // becomes 5.
        const uint16_t n1 = (user >> 3) & 0x1F;
        if (n1)
            user = uint16_t((user & ~0x00F8) | ((n1 + m) & 0x1F) << 3);
        // Above 2047 means that bits 11-15, the level-2 number, are not 0.
        if (user > 2047)
            user = uint16_t((user & 0x07FF) | (((user >> 11) + m) & 0x1F) << 11);
        bufferB.SetUser(pos, user);
    }
    return number;
}

int PhraseTable::GetTagText(uint32_t k, int n, std::string& startTag, std::string& endTag) {
    startTag.clear();
    endTag.clear();
    int itemSize = 0;
    const unsigned char* item = GetTagItem(SentenceTagItem(k), &itemSize);
    if (!item)
        return 0;
    const std::vector<std::string_view> texts = tag_item_texts(item);
    // n counts from 1 and is clamped: below 1 gives the first text, beyond the end the last.
    const std::string_view t = texts[n < 1 ? 0 : std::min<size_t>(n, texts.size()) - 1];
    if (t.empty())
        return 0;
    const std::string_view rest = t.substr(1);
    const size_t tab = rest.find('\t');
    // Without a TAB the whole rest is the start tag. Only the start tag is shortened; the end tag
    // is given in full.
    startTag = cut_at_char(rest.substr(0, tab), kShownTagBytes);
    if (tab != std::string_view::npos)
        endTag = rest.substr(tab + 1);
    return t[0] == kTagMarkPlaceholder ? 1 : 0;
}

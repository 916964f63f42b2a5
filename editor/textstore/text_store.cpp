/*
 * Stores each sentence as an item with the same number in up to three parallel gap arrays: text,
 * attribute words and user words. Word 0 of a text item is a header whose bits tell whether the
 * sentence has attribute and user words; without them the parallel item is a single zero word,
 * which keeps the numbering in step. Insertion and replacement share one routine that copies from
 * a SentenceBuffer, and loading goes the other way. Setting a single word first switches the
 * sentence's word item on if needed, and reading one that is off gives the plain value.
 */
#include "editor/textstore/text_store.h"

#include "editor/sjis/sjis.h"

namespace {
constexpr uint32_t kBoundsStep = 100;
// Counted in 16-bit words, so the text grows by 32768 bytes at a time.
constexpr uint32_t kWordStep = 16384;
const uint16_t kEmptyItem = 0;
}  // namespace

TextStore::TextStore(uint16_t flags, uint16_t storeId)
    : flags_(flags & SB_FLAGS),
      storeId_(storeId),
      text_(std::make_unique<GapArray>("fText", kBoundsStep, kWordStep)) {
    if (flags_ & SB_ATTR)
        attrs_ = std::make_unique<GapArray>("fAtrb", kBoundsStep, kWordStep);
    if (flags_ & SB_USER)
        users_ = std::make_unique<GapArray>("fUser", kBoundsStep, kWordStep);
}

// Returns null when the store was created without that array. Any kind other than exactly SB_ATTR
// or SB_USER, including both together, selects the text.
GapArray* TextStore::ArrayOf(uint16_t kind) const {
    if (kind == SB_ATTR)
        return attrs_.get();
    if (kind == SB_USER)
        return users_.get();
    return text_.get();
}

// Returns the length of the text item in words, header included. For an insertion k is the
// sentence to insert after, from 0 to the count; for a replacement it must be an existing
// sentence.
int TextStore::Put(uint32_t k, const SentenceBuffer& buffer, bool replace) {
    if (!text_->IsUsable())
        return -1;
    const uint32_t count = GetCount();
    if (replace ? (k == 0 || k > count) : k > count)
        return -1;
    const uint16_t* words[3] = {};
    int lengths[3] = {buffer.GetArray(0, &words[0]), 1, 1};
    if (lengths[0] < 1)
        return -1;
    GapArray* arrays[3] = {text_.get(), attrs_.get(), users_.get()};
    const uint16_t kinds[3] = {0, SB_ATTR, SB_USER};
    for (int i = 1; i < 3; ++i) {
        lengths[i] = buffer.GetArray(kinds[i], &words[i]);
        // A buffer without these words still needs an item here, or later sentences would have
        // different numbers in the three arrays.
        if (lengths[i] < 0) {
            words[i] = &kEmptyItem;
            lengths[i] = 1;
        }
    }
    // Room in every array first, so that the arrays stay in step.
    for (int i = 0; i < 3; ++i) {
        if (!arrays[i])
            continue;
        if (int status = arrays[i]->EnsureRoom(lengths[i]); status < 0)
            return status;
    }
    for (int i = 0; i < 3; ++i) {
        if (!arrays[i])
            continue;
        const int status = replace ? arrays[i]->ReplaceItem(k, words[i], lengths[i])
                                   : arrays[i]->InsertItem(k, words[i], lengths[i]);
        if (status < 0)
            return status;
    }
    return lengths[0];
}

int TextStore::Insert(uint32_t k, const SentenceBuffer& buffer) {
    return Put(k, buffer, false);
}
int TextStore::Replace(uint32_t k, const SentenceBuffer& buffer) {
    return Put(k, buffer, true);
}

int TextStore::Delete(uint32_t k) {
    if (k == 0 || k > GetCount())
        return -1;
    for (GapArray* a : {text_.get(), attrs_.get(), users_.get()})
        if (a)
            a->DeleteItem(k);
    return 0;
}

int TextStore::Load(uint32_t k, SentenceBuffer& buffer) const {
    uint16_t* text;
    const uint16_t n = text_->GetItem(k, &text);
    if (n == 0xFFFF)
        return -1;
    const uint16_t* attrs = nullptr;
    const uint16_t* users = nullptr;
    // The word arrays are passed only when they hold a word per cell.
    if (attrs_ && (text[0] & SB_ATTR) && attrs_->GetItemLength(k) == n)
        attrs = attrs_->GetItemPointer(k);
    if (users_ && (text[0] & SB_USER) && users_->GetItemLength(k) == n)
        users = users_->GetItemPointer(k);
    return buffer.SetFromArrays(text, attrs, users, n);
}

void TextStore::Clear() {
    for (GapArray* a : {text_.get(), attrs_.get(), users_.get()})
        if (a)
            a->Clear();
}

uint32_t TextStore::GetCount() const {
    return text_->GetCount();
}
uint32_t TextStore::GetAllocatedBytes() const {
    return text_->GetAllocatedBytes();
}
uint32_t TextStore::GetFreeBytes() const {
    return text_->GetFreeBytes();
}

uint16_t TextStore::GetHeader(uint32_t k) const {
    const uint16_t word = text_->GetFirstWord(k);
    // 0xFFFF from GetFirstWord can be a real header or a missing item; the item length decides,
    // and a missing sentence reads as 0.
    return word == 0xFFFF && text_->GetItemLength(k) == 0xFFFF ? 0 : word;
}

int TextStore::GetLength(uint32_t k) const {
    const uint16_t n = text_->GetItemLength(k);
    // The header is not a character: an item of 6 words has length 5.
    return n == 0xFFFF || n == 0 ? -1 : n - 1;
}

// Counts the bytes from pos to the end of the sentence. Position 0 is the header and is treated as
// 1; a missing sentence or a negative position gives 0, not an error.
int TextStore::GetByteLength(uint32_t k, int pos) const {
    uint16_t* text;
    const uint16_t n = text_->GetItem(k, &text);
    if (n == 0xFFFF)
        return 0;
    if (pos == 0)
        pos = 1;
    int bytes = 0;
    for (int p = pos; p >= 1 && p < n; ++p)
        bytes += sjis_cell_width(text[p]);
    return bytes;
}

int TextStore::IsDoubleByte(uint32_t k, int pos) const {
    uint16_t* text;
    const uint16_t n = text_->GetItem(k, &text);
    if (n == 0xFFFF || pos < 0 || pos >= n)
        return -1;
    // A single-byte character sits in the high byte with the low byte zero, as the line feed
    // 0x0A00 does, so a nonzero low byte means two bytes.
    return (text[pos] & 0xFF) != 0;
}

int TextStore::GetItem(uint32_t k, uint16_t kind, const uint16_t** words) const {
    GapArray* a = ArrayOf(kind & SB_FLAGS);
    if (!a)
        return -1;
    uint16_t* item;
    const uint16_t n = a->GetItem(k, &item);
    if (n == 0xFFFF)
        return -1;
    *words = item;
    return n;
}

// Switches the attribute and user words of a sentence on or off to match the flags. Only a bit
// that changes is acted on, so a store without an array fails only when asked to switch it on.
int TextStore::SetSentenceFlags(uint32_t k, uint16_t flags) {
    const uint16_t textLength = text_->GetItemLength(k);
    if (textLength == 0xFFFF)
        return -1;
    const struct {
        GapArray* array;
        uint16_t bit;
        uint16_t plain;
    } sides[] = {{attrs_.get(), SB_ATTR, ATTR_PLAIN}, {users_.get(), SB_USER, USER_PLAIN}};
    for (const auto& s : sides) {
        // Read again for each array because the previous pass may have changed it.
        const uint16_t header = text_->GetFirstWord(k);
        const bool want = flags & s.bit;
        if (want == bool(header & s.bit))
            continue;
        if (!s.array)
            return -1;
        // Switching on a text item of 6 words makes an item of the header and five plain words,
        // one word per cell. Switching off shrinks it to one zero word, and the old words are
        // lost.
        const int status = want ? s.array->ReplaceFilled(k, header, s.plain, textLength)
                                : s.array->ReplaceFilled(k, 0, 0, 1);
        if (status < 0)
            return status;
        // The bit changes only after the array has been resized, so on failure the header still
        // describes the item it has.
        text_->SetFirstWord(k, static_cast<uint16_t>(want ? header | s.bit : header & ~s.bit));
    }
    return 0;
}

uint16_t TextStore::GetWord(uint32_t k, int pos, uint16_t kind, uint16_t plain) const {
    GapArray* a = ArrayOf(kind);
    if (!a || !(GetHeader(k) & kind))
        return plain;
    uint16_t* words;
    const uint16_t n = a->GetItem(k, &words);
    if (n == 0xFFFF || pos < 0 || pos >= n)
        return plain;
    return words[pos];
}

int TextStore::SetWord(uint32_t k, int pos, uint16_t kind, uint16_t word) {
    GapArray* a = ArrayOf(kind);
    if (!a)
        return -1;
    const uint16_t header = GetHeader(k);
    // The existing header bits are passed along with the new one, so the other array is left as it
    // is.
    if (!(header & kind) && SetSentenceFlags(k, header | kind) < 0)
        return -1;
    uint16_t* words;
    // The item is looked up only now, because switching the words on may have moved them in
    // memory.
    const uint16_t n = a->GetItem(k, &words);
    if (n == 0xFFFF || pos < 0 || pos >= n)
        return -1;
    words[pos] = word;
    return n;
}

uint16_t TextStore::GetAttr(uint32_t k, int pos) const {
    return GetWord(k, pos, SB_ATTR, ATTR_PLAIN);
}
int TextStore::SetAttr(uint32_t k, int pos, uint16_t word) {
    return SetWord(k, pos, SB_ATTR, word);
}
uint16_t TextStore::GetUser(uint32_t k, int pos) const {
    return GetWord(k, pos, SB_USER, USER_PLAIN);
}
int TextStore::SetUser(uint32_t k, int pos, uint16_t word) {
    return SetWord(k, pos, SB_USER, word);
}

// Stops at the first position that cannot be set and still returns 0, so a range past the end is
// cut short. In an item of 6 words, position 4 with count 5 sets 4 and 5.
int TextStore::SetAttrRange(uint32_t k, int pos, int count, uint16_t word) {
    for (int i = 0; i < count; ++i)
        if (SetAttr(k, pos + i, word) < 0)
            break;
    return 0;
}

int TextStore::SetUserRange(uint32_t k, int pos, int count, uint16_t word) {
    for (int i = 0; i < count; ++i)
        if (SetUser(k, pos + i, word) < 0)
            break;
    return 0;
}

int TextStore::GetCharInfo(uint32_t k, int pos, CharInfo* info) const {
    uint16_t* text;
    const uint16_t n = text_->GetItem(k, &text);
    if (n == 0xFFFF || pos < 0 || pos > n)
        return -1;
    if (pos == n) {  // one past the last character reads as a line feed
        *info = CharInfo{static_cast<uint16_t>(text[0] & SB_FLAGS), 0x0A00, 0, 0};
        // The result is -1 although info has been filled in, so a caller can use the line feed and
        // still know that the text has ended.
        return -1;
    }
    info->flags = text[0] & SB_FLAGS;
    info->cell = text[pos];
    // Gives 0 when the sentence has no such words, unlike GetAttr and GetUser, which give the
    // plain value. The lengths must match before pos is used as an index, since an item that is
    // switched off has one word.
    auto word = [&](GapArray* a, uint16_t bit) -> uint16_t {
        uint16_t* words;
        if (!a || !(text[0] & bit) || a->GetItem(k, &words) != n)
            return 0;
        return words[pos];
    };
    info->attribute = word(attrs_.get(), SB_ATTR);
    info->user = word(users_.get(), SB_USER);
    return n;
}

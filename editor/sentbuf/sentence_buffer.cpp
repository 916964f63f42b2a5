// Character cells with their attribute and user words: conversion to and
// from Shift-JIS strings, edits, and the plain-scan search of the editor.
#include "editor/sentbuf/sentence_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "editor/sjis/sjis.h"
#include "platform/text/convert.h"

// Keeps a line of text as 16-bit cells numbered from 1, with word 0 packing the length and the
// flags that tell which of two parallel arrays, attributes and user words, exist. Strings enter
// through this conversion and leave through GetStringInto. Edits first make room with SetCapacity,
// then create missing arrays with SetFlags, then move all the arrays alike and set the new length
// last, so that one position means the same character in each array. Searching compares cells and
// never changes the buffer.
uint16_t sjis_to_cells(const char* string, uint16_t* cells, uint16_t capacity) {
    if (!string)
        return 0xFFFF;
    const auto* s = reinterpret_cast<const unsigned char*>(string);
    uint16_t count = 0;
    size_t i = 0;
    while (s[i] && count < capacity) {
        // A single byte goes in the high half with a zero low half: 'A' becomes 0x4100, while the
        // pair 0x82 0xA0 becomes 0x82A0. A nonzero low half is what marks a double-byte character
        // later.
        uint16_t cell = static_cast<uint16_t>(s[i] << 8);
        // The trail byte is taken only when there is one: a lead byte just
        // before the NUL stands alone and the walk never passes the NUL.
        if (text_is_lead(s[i]) && s[i + 1]) {
            cell |= s[i + 1];
            i += 2;
        } else {
            i += 1;
        }
        cells[++count] = cell;
    }
    // The header is overwritten with the bare count, so flags stored there are lost unless the
    // caller puts them back. The array needs room for capacity + 1 words.
    cells[0] = count;
    return count;
}

uint16_t cell_to_upper(uint16_t cell) {
    const unsigned hi = cell >> 8;
    // Only single-byte letters are folded, such as 0x6100 to 0x4100; a double-byte cell has a
    // nonzero low half and passes through unchanged.
    if ((cell & 0xFF) == 0 && hi >= 'a' && hi <= 'z')
        return static_cast<uint16_t>((hi - 0x20) << 8);
    return cell;
}

SentenceBuffer::SentenceBuffer(uint16_t capacity, uint16_t flags) {
    Init(capacity, flags);
}

SentenceBuffer SentenceBuffer::FromString(const char* string) {
    const size_t n = string ? std::strlen(string) : 0;
    // The byte count is an upper bound for the number of cells, since a double-byte character uses
    // two bytes but one cell. A null string gives an empty buffer of capacity 0.
    SentenceBuffer b(static_cast<uint16_t>(std::min<size_t>(n, SB_MAX_CHARS)), 0);
    b.SetString(string);
    return b;
}

int SentenceBuffer::Init(uint16_t capacity, uint16_t flags) {
    capacity = std::min(capacity, SB_MAX_CHARS);
    try {
        text_.assign(capacity + 1, 0);
        capacity_ = capacity;
        // Two bytes for each cell, plus room for the closing NUL: capacity 10 gives 22 bytes,
        // unless SB_WORK_MAX is lower.
        workSize_ = static_cast<uint16_t>(std::min(2 * (capacity + 1), int(SB_WORK_MAX)));
        work_ = {};  // made by the first GetString
        return SetFlags(flags);
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

void SentenceBuffer::Free() {
    // An empty text_ is the mark of a buffer without storage; most edits test for it and return -1
    // until Init runs again.
    text_ = {};
    attributes_ = {};
    userWords_ = {};
    work_ = {};
    capacity_ = 0;
    workSize_ = 0;
}

int SentenceBuffer::Assign(const SentenceBuffer& other) {
    if (&other == this)
        return 1;
    // The arrays are kept and sized to the other's capacity; only the
    // characters are copied. What lies past the length is never read, so a
    // buffer that reads sentence after sentence allocates and fills nothing
    // but the text.
    const uint16_t flags = other.GetFlags();
    try {
        text_.resize(other.capacity_ + 1);
        text_[0] = 0;
        capacity_ = other.capacity_;
        workSize_ = static_cast<uint16_t>(std::min(2 * (capacity_ + 1), int(SB_WORK_MAX)));
        // An array the source lacks is dropped and one already here is resized. One that is needed
        // but absent is left to CopyContent, whose SetFlags creates it at the new capacity.
        if ((flags & SB_ATTR) == 0)
            attributes_ = {};
        else if (!attributes_.empty())
            attributes_.resize(capacity_ + 1, ATTR_PLAIN);
        if ((flags & SB_USER) == 0)
            userWords_ = {};
        else if (!userWords_.empty())
            userWords_.resize(capacity_ + 1, USER_PLAIN);
    } catch (const std::bad_alloc&) {
        // The arrays may differ in size after a failed allocation, so the buffer is emptied rather
        // than left half resized.
        Free();
        return -1;
    }
    // The header was zeroed above, so the bits of the arrays that were kept are restored before
    // SetFlags relies on them.
    if (!attributes_.empty())
        text_[0] |= SB_ATTR;
    if (!userWords_.empty())
        text_[0] |= SB_USER;
    return CopyContent(other) < 0 ? -1 : 1;
}

// Returns the new capacity, 0 when it is already n, or -1. The request is first lowered to
// SB_MAX_CHARS, so a caller asking for more must check how much it really got.
int SentenceBuffer::SetCapacity(int n) {
    n = std::min(n, int(SB_MAX_CHARS));
    if (n == capacity_)
        return 0;
    if (n <= 0 || text_.empty())
        return -1;
    try {
        text_.resize(n + 1, 0);
        if (!attributes_.empty())
            attributes_.resize(n + 1, ATTR_PLAIN);
        if (!userWords_.empty())
            userWords_.resize(n + 1, USER_PLAIN);
        const int work = std::min(2 * (n + 1), int(SB_WORK_MAX));
        if (work > workSize_)
            workSize_ = static_cast<uint16_t>(work);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // Changed only after all arrays have been resized, so a failed growth leaves the old capacity,
    // which they still cover. Shrinking below the length cuts the text.
    capacity_ = static_cast<uint16_t>(n);
    if (GetLength() > n)
        SetLength(static_cast<uint16_t>(n));
    return n;
}

namespace {

// Plain attribute words for the largest buffer. A new attribute array is
// copied from it: the editor makes buffers for every row it paints, and a
// copy is several times faster than filling word by word.
const std::vector<uint16_t>& plain_attribute_row() {
    static const std::vector<uint16_t> row(SB_MAX_CHARS + 1, ATTR_PLAIN);
    return row;
}

}  // namespace

// The argument is the complete set wanted, not an addition: a missing bit drops that array with
// its words. Callers that only want to add one pass GetFlags() combined with the new bit.
int SentenceBuffer::SetFlags(uint16_t flags) {
    if (text_.empty())
        return -1;
    try {
        if ((flags & SB_ATTR) && attributes_.empty()) {
            const std::vector<uint16_t>& plain = plain_attribute_row();
            attributes_.assign(plain.begin(), plain.begin() + capacity_ + 1);
            // Word 0 is a header belonging to the whole line, not to a character, so it does not
            // take the plain value.
            attributes_[0] = 0;
            // The bit follows the allocation, so the header does not announce an array that could
            // not be made.
            text_[0] |= SB_ATTR;
        } else if (!(flags & SB_ATTR) && !attributes_.empty()) {
            attributes_ = {};
            text_[0] &= ~SB_ATTR;
        }
        if ((flags & SB_USER) && userWords_.empty()) {
            userWords_.assign(capacity_ + 1, USER_PLAIN);
            text_[0] |= SB_USER;
        } else if (!(flags & SB_USER) && !userWords_.empty()) {
            userWords_ = {};
            text_[0] &= ~SB_USER;
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}

int SentenceBuffer::SetString(const char* string) {
    if (!string || text_.empty())
        return -1;
    // The flags are saved because the conversion overwrites word 0. Text beyond the capacity is
    // cut without an error: "ABCD" in a buffer of capacity 3 returns 3.
    const uint16_t flags = GetFlags();
    const uint16_t n = sjis_to_cells(string, text_.data(), capacity_);
    text_[0] = static_cast<uint16_t>(flags | n);
    if (!attributes_.empty())
        std::fill(attributes_.begin() + 1, attributes_.end(), ATTR_PLAIN);
    if (!userWords_.empty())
        std::fill(userWords_.begin() + 1, userWords_.end(), USER_PLAIN);
    return n;
}

int SentenceBuffer::AssignString(const char* string) {
    if (!string)
        return -1;
    const uint16_t flags = GetFlags();
    // SetFlags neither resizes an existing array nor sets its bit again, so the old arrays must go
    // before Init sizes everything anew. The flags are read first because they live in the text
    // being freed.
    Free();
    if (Init(static_cast<uint16_t>(std::min<size_t>(std::strlen(string), SB_MAX_CHARS)), flags) < 0)
        return -1;
    return SetString(string);
}

// The result points into work_, so the next call overwrites it and Init or Free invalidates it.
// Failure gives an empty string, not null.
const char* SentenceBuffer::GetString() {
    if (workSize_ == 0)
        return "";
    try {
        if (work_.size() < workSize_)
            work_.resize(workSize_);
    } catch (const std::bad_alloc&) {
        return "";
    }
    GetStringInto(work_.data(), workSize_);
    return work_.data();
}

int SentenceBuffer::GetStringInto(char* buffer, int size) const {
    if (!buffer || size < 1)
        return 0;
    int n = 0;
    const int len = GetLength();
    for (int p = 1; p <= len; ++p) {
        const uint16_t cell = text_[p];
        const int bytes = sjis_cell_width(cell);
        // The extra 1 reserves the NUL. With size 4, 'A' and one double-byte character fit exactly
        // (1 + 2 + 1); with size 3 only 'A' is written and 1 is returned.
        if (n + bytes + 1 > size)
            break;  // cut at a character boundary
        buffer[n++] = static_cast<char>(cell >> 8);
        if (bytes == 2)
            buffer[n++] = static_cast<char>(cell & 0xFF);
    }
    buffer[n] = 0;
    return n;
}

bool SentenceBuffer::IsDoubleByte(int pos) const {
    return pos >= 1 && pos <= GetLength() && (text_[pos] & 0xFF) != 0;
}

// Counts the bytes from pos to the end. For widths 1, 2, 1, position 2 gives 3; position 0 is read
// as 1, and a position outside the text gives 0.
int SentenceBuffer::GetByteLength(int pos) const {
    const int len = GetLength();
    if (pos == 0)
        pos = 1;
    if (len == 0 || pos < 1 || pos > len)
        return 0;
    int n = 0;
    for (int p = pos; p <= len; ++p)
        n += sjis_cell_width(text_[p]);
    return n;
}

// The character at pos is included, so the result is the number of its last byte counted from 1:
// widths 1, 2, 1 give 1, 3 and 4.
int SentenceBuffer::GetByteOffset(int pos) const {
    const int len = GetLength();
    if (len == 0)
        return 0;
    pos = std::min(std::max(pos, 1), len);
    int n = 0;
    for (int p = 1; p <= pos; ++p)
        n += sjis_cell_width(text_[p]);
    return n;
}

// The inverse of GetByteOffset, with bytes counted from 1: for widths 1, 2, 1, bytes 2 and 3 both
// give position 2, and byte 5 gives 4, one past the end.
int SentenceBuffer::CharFromByteOffset(int n) const {
    const int len = GetLength();
    if (n <= 0 || len == 0)
        return 0;
    int bytes = 0;
    for (int p = 1; p <= len; ++p) {
        bytes += sjis_cell_width(text_[p]);
        if (bytes >= n)
            return p;
    }
    return len + 1;
}

bool SentenceBuffer::IsDoubleByteAtOffset(int n) const {
    const int len = GetLength();
    if (n <= 0 || len == 0)
        return false;
    // Here n counts the bytes in front of the character, hence n + 1. For widths 1, 2, 1, n = 1
    // asks about position 2; an n beyond the text asks about the last character.
    return IsDoubleByte(std::min(CharFromByteOffset(n + 1), len));
}

// Any kind other than the two flags selects the text. The count includes header word 0, and the
// pointer is borrowed, so edits that resize the array can invalidate it.
int SentenceBuffer::GetArray(uint16_t kind, const uint16_t** words) const {
    const std::vector<uint16_t>& a = kind == SB_USER   ? userWords_
                                     : kind == SB_ATTR ? attributes_
                                                       : text_;
    if (a.empty())
        return -1;
    *words = a.data();
    return GetLength() + 1;
}

int SentenceBuffer::GetCharInfo(int pos, CharInfo* info) const {
    // Position 0 is allowed and yields the header words. An absent array reads as 0, so
    // info->flags must be consulted to tell that from a stored 0.
    if (text_.empty() || pos < 0 || pos > GetLength())
        return -1;
    info->flags = GetFlags();
    info->cell = text_[pos];
    info->attribute = attributes_.empty() ? 0 : attributes_[pos];
    info->user = userWords_.empty() ? 0 : userWords_[pos];
    return 0;
}

int SentenceBuffer::SetCharInfo(int pos, const CharInfo& info) {
    const int len = GetLength();
    if (len == 0)
        return -1;  // there is no character to write
    // Must come before the writes below, which index arrays that may not exist until now. Existing
    // flags are kept, and a word is stored only if info flags it.
    if (SetFlags(GetFlags() | (info.flags & SB_FLAGS)) < 0)
        return -1;
    pos = std::min(std::max(pos, 1), len);
    text_[pos] = info.cell;
    if (info.flags & SB_ATTR)
        attributes_[pos] = info.attribute;
    if (info.flags & SB_USER)
        userWords_[pos] = info.user;
    return 0;
}

bool SentenceBuffer::IsPlain(int pos) const {
    // Only a buffer with both arrays can tell a plain character.
    if (attributes_.empty() || userWords_.empty())
        return false;
    return attributes_[pos] == ATTR_PLAIN && userWords_[pos] == USER_PLAIN;
}

// The character goes behind pos, so 0 puts it in front of the text: inserting X at 1 in "ABC"
// gives "AXBC". Returns the new length, or -1 when the text is full.
int SentenceBuffer::InsertChar(int pos, const CharInfo& info) {
    if (text_.empty())
        return -1;
    const int len = GetLength();
    pos = std::min(std::max(pos, 0), len);
    if (pos >= SB_MAX_CHARS || len >= SB_MAX_CHARS)
        return -1;
    if (capacity_ < len + 1 && SetCapacity(len + 1) < 0)
        return -1;
    if ((info.flags & SB_FLAGS) != GetFlags() && SetFlags(GetFlags() | (info.flags & SB_FLAGS)) < 0)
        return -1;

    // Inside a marked run the new character joins it: it inherits the words
    // of the character before it unless the one behind it is plain.
    const bool inherit = pos > 0 && pos < len && !IsPlain(pos + 1);
    std::copy_backward(text_.begin() + pos + 1, text_.begin() + len + 1, text_.begin() + len + 2);
    text_[pos + 1] = info.cell;
    if (!attributes_.empty()) {
        std::copy_backward(attributes_.begin() + pos + 1, attributes_.begin() + len + 1,
                           attributes_.begin() + len + 2);
        attributes_[pos + 1] = (info.flags & SB_ATTR) ? info.attribute
                               : inherit              ? attributes_[pos]
                                                      : ATTR_PLAIN;
    }
    if (!userWords_.empty()) {
        std::copy_backward(userWords_.begin() + pos + 1, userWords_.begin() + len + 1,
                           userWords_.begin() + len + 2);
        userWords_[pos + 1] = (info.flags & SB_USER) ? info.user
                              : inherit              ? userWords_[pos]
                                                     : USER_PLAIN;
    }
    SetLength(static_cast<uint16_t>(len + 1));
    return len + 1;
}

uint16_t SentenceBuffer::GetAttr(int pos) const {
    // Answering plain for position 0 lets Insert ask for the character before the insertion point
    // even at the start of the text.
    if (attributes_.empty() || pos < 1 || pos > GetLength())
        return ATTR_PLAIN;
    return attributes_[pos];
}

int SentenceBuffer::SetAttr(int pos, uint16_t word) {
    // The range is checked first, so a wrong position does not create an attribute array.
    if (pos < 1 || pos > GetLength())
        return -1;
    if (SetFlags(GetFlags() | SB_ATTR) < 0)
        return -1;
    attributes_[pos] = word;
    return 0;
}

int SentenceBuffer::SetAttrRange(int pos, int count, uint16_t word) {
    if (!ClipRun(pos, count))
        return 0;
    for (int p = pos; p < pos + count; ++p)
        if (SetAttr(p, word) < 0)
            break;
    return 0;
}

int SentenceBuffer::SetAttrFlags(int pos, uint16_t word) {
    // The high byte is replaced and the low byte kept: 0x1234 with word 0x56FF becomes 0x5634.
    return SetAttr(pos, static_cast<uint16_t>((GetAttr(pos) & 0x00FF) | (word & 0xFF00)));
}

uint16_t SentenceBuffer::GetUser(int pos) const {
    if (userWords_.empty() || pos < 1 || pos > GetLength())
        return USER_PLAIN;
    return userWords_[pos];
}

int SentenceBuffer::SetUser(int pos, uint16_t word) {
    if (pos < 1 || pos > GetLength())
        return -1;
    if (SetFlags(GetFlags() | SB_USER) < 0)
        return -1;
    userWords_[pos] = word;
    return 0;
}

int SentenceBuffer::SetUserRange(int pos, int count, uint16_t word) {
    if (!ClipRun(pos, count))
        return 0;
    for (int p = pos; p < pos + count; ++p)
        if (SetUser(p, word) < 0)
            break;
    return 0;
}

int SentenceBuffer::SetAttrHeader(uint16_t word) {
    if (SetFlags(GetFlags() | SB_ATTR) < 0)
        return -1;
    // No length is checked, so an empty line can carry a header. CopyContent takes headers along,
    // while Insert and CopyRange leave the target's alone.
    attributes_[0] = word;
    return 0;
}

int SentenceBuffer::SetUserHeader(uint16_t word) {
    if (SetFlags(GetFlags() | SB_USER) < 0)
        return -1;
    userWords_[0] = word;
    return 0;
}

int SentenceBuffer::RepairPhraseStarts() {
    constexpr uint16_t kLevel1 = 0x0400, kLevel2 = 0x0800, kLevels = kLevel1 | kLevel2;
    constexpr uint16_t kStrayStart = 0x2000;
    const int length = GetLength();
    if (length < 1 || attributes_.empty() || userWords_.empty())
        return 0;
    int changed = 0;
    auto pass = [&](int first, int step) {
        uint16_t neighbour = ATTR_PLAIN;
        for (int p = first; p >= 1 && p <= length; p += step) {
            const uint16_t attribute = attributes_[p];
            // A character is stray when it has a level and its neighbour has none, or when it has
            // level 2 beside level 1 alone. So 0x0800 after 0x0400 is stray, but 0x0400 after
            // 0x0800 is not.
            const bool stray = ((attribute & kLevels) != 0 && (neighbour & kLevels) == 0) ||
                               ((neighbour & kLevels) == kLevel1 && (attribute & kLevel2) != 0);
            if (stray && userWords_[p] == kStrayStart) {
                attributes_[p] = neighbour;
                userWords_[p] = USER_PLAIN;
                ++changed;
            }
            // The repaired value is carried on, so a row of marked strays is cleared one after
            // another in a single pass.
            neighbour = attributes_[p];
        }
    };
    pass(1, 1);
    // The second pass compares each character with the one behind it, which finds strays that the
    // forward pass accepted because of the character before.
    pass(length, -1);
    return changed;
}

// Counts words, not characters: a position with both words marked adds 2. Headers and the arrays
// themselves stay.
int SentenceBuffer::ResetMarks() {
    int changed = 0;
    const int len = GetLength();
    for (int p = 1; p <= len; ++p) {
        if (!attributes_.empty() && attributes_[p] != ATTR_PLAIN) {
            attributes_[p] = ATTR_PLAIN;
            ++changed;
        }
        if (!userWords_.empty() && userWords_[p] != USER_PLAIN) {
            userWords_[p] = USER_PLAIN;
            ++changed;
        }
    }
    return changed;
}

int SentenceBuffer::Clear() {
    if (text_.empty())
        return -1;
    SetLength(0);
    return 0;
}

int SentenceBuffer::CopyContent(const SentenceBuffer& other) {
    if (&other == this)
        return 0;
    // Makes both buffers carry the same arrays, so the tests below on this buffer's arrays also
    // hold for the other's. Unlike Assign, this keeps the capacity.
    if (text_.empty() || SetFlags(other.GetFlags()) < 0)
        return -1;
    // The length is what fits: a smaller target keeps the first characters.
    const int n = std::min<int>(capacity_, other.GetLength());
    std::copy_n(other.text_.begin() + 1, n, text_.begin() + 1);
    if (!attributes_.empty())
        std::copy_n(other.attributes_.begin(), n + 1, attributes_.begin());
    if (!userWords_.empty())
        std::copy_n(other.userWords_.begin(), n + 1, userWords_.begin());
    SetLength(static_cast<uint16_t>(n));
    return 0;
}

int SentenceBuffer::SetFromArrays(const uint16_t* text, const uint16_t* attrs,
                                  const uint16_t* users, int count) {
    if (!text || count < 1 || text_.empty())
        return -1;
    if (count + 1 > capacity_ && SetCapacity(count + 1) < 0)
        return -1;
    // The source header's length is trusted only as far as the words given.
    const int n = std::min({int(text[0] & SB_LENGTH_MASK), count - 1, int(capacity_)});
    std::copy_n(text + 1, n, text_.begin() + 1);
    if (!attributes_.empty()) {
        // Source words are used only if the pointer is given and the source header has the flag;
        // otherwise the characters become plain. The flags of this buffer do not change.
        if (attrs && (text[0] & SB_ATTR))
            std::copy_n(attrs + 1, n, attributes_.begin() + 1);
        else
            std::fill_n(attributes_.begin() + 1, n, ATTR_PLAIN);
    }
    if (!userWords_.empty()) {
        if (users && (text[0] & SB_USER))
            std::copy_n(users + 1, n, userWords_.begin() + 1);
        else
            std::fill_n(userWords_.begin() + 1, n, USER_PLAIN);
    }
    SetLength(static_cast<uint16_t>(n));
    return n;
}

int SentenceBuffer::Insert(int pos, const SentenceBuffer& other) {
    // Inserting a buffer into itself goes through a copy, because the shift below would move the
    // cells still to be read.
    if (&other == this) {
        SentenceBuffer copy(0, 0);
        if (copy.Assign(other) < 0)
            return -1;
        return Insert(pos, copy);
    }
    if (text_.empty())
        return -1;
    const int len = GetLength();
    pos = std::min(std::max(pos, 0), len);
    const int newLen = std::min(len + other.GetLength(), int(SB_MAX_CHARS));
    if (newLen > capacity_ && SetCapacity(newLen) < 0)
        return -1;
    if (other.GetFlags() != GetFlags() && SetFlags(GetFlags() | other.GetFlags()) < 0)
        return -1;
    // The inserted text is cut, never the existing one: if the limit were 10, a length of 8 and 5
    // new characters would give a take of 2.
    const int take = newLen - len;  // characters that find room
    const uint16_t inheritedAttr = GetAttr(pos);
    auto shift = [&](std::vector<uint16_t>& a) {
        std::copy_backward(a.begin() + pos + 1, a.begin() + len + 1, a.begin() + len + 1 + take);
    };
    shift(text_);
    std::copy_n(other.text_.begin() + 1, take, text_.begin() + pos + 1);
    if (!attributes_.empty()) {
        shift(attributes_);
        if (!other.attributes_.empty())
            std::copy_n(other.attributes_.begin() + 1, take, attributes_.begin() + pos + 1);
        else
            std::fill_n(attributes_.begin() + pos + 1, take, inheritedAttr);
    }
    if (!userWords_.empty()) {
        shift(userWords_);
        if (!other.userWords_.empty())
            std::copy_n(other.userWords_.begin() + 1, take, userWords_.begin() + pos + 1);
        else
            std::fill_n(userWords_.begin() + pos + 1, take, USER_PLAIN);
    }
    SetLength(static_cast<uint16_t>(newLen));
    return 0;
}

int SentenceBuffer::CopyRange(int pos, int count, SentenceBuffer& target) const {
    if (target.text_.empty())
        return -1;
    if (target.SetFlags(target.GetFlags() | GetFlags()) < 0)
        return -1;
    int n = 0;
    if (ClipRun(pos, count)) {
        // The target is not grown, so a longer run is cut to its capacity. An empty source or a
        // count of 0 leaves the target empty.
        n = std::min<int>(count, target.capacity_);
        std::copy_n(text_.begin() + pos, n, target.text_.begin() + 1);
        if (!target.attributes_.empty()) {
            // Reading through GetAttr supplies plain words when the target has an attribute array
            // and this buffer has none.
            for (int i = 0; i < n; ++i)
                target.attributes_[1 + i] = GetAttr(pos + i);
        }
        if (!target.userWords_.empty()) {
            for (int i = 0; i < n; ++i)
                target.userWords_[1 + i] = GetUser(pos + i);
        }
    }
    target.SetLength(static_cast<uint16_t>(n));
    return n;
}

int SentenceBuffer::Delete(int pos, int count) {
    if (!ClipRun(pos, count) || count == 0)
        return 0;
    const int len = GetLength();
    auto remove = [&](std::vector<uint16_t>& a) {
        // Moves the tail and its words down together: deleting 2 at position 2 of 5 moves
        // positions 4 and 5 to 2 and 3.
        if (!a.empty())
            std::copy(a.begin() + pos + count, a.begin() + len + 1, a.begin() + pos);
    };
    remove(text_);
    remove(attributes_);
    remove(userWords_);
    SetLength(static_cast<uint16_t>(len - count));
    return count;
}

bool SentenceBuffer::ClipRun(int& pos, int& count) const {
    const int len = GetLength();
    if (len == 0)
        return false;
    // With length 5, position 4 and count 9 give count 2. A negative count becomes 0 and still
    // returns true; false means only that the text is empty.
    pos = std::min(std::max(pos, 1), len);
    count = std::max(0, std::min(count, len - pos + 1));
    return true;
}

// Returns -3 for an empty pattern, -1 for no match and 0 when the pattern matches the whole text.
// Otherwise it gives the place to continue from: behind the match going forward, its start going
// backward.
int SentenceBuffer::Search(const SentenceBuffer& pattern, int pos, int flags) const {
    const int plen = pattern.GetLength();
    const int len = GetLength();
    if (plen == 0)
        return -3;
    auto matches_at = [&](int start) {
        for (int i = 0; i < plen; ++i) {
            uint16_t t = text_[start + i];
            uint16_t p = pattern.text_[1 + i];
            if ((t & 0xFF) == 0 && !(flags & SB_SEARCH_CASE)) {
                t = cell_to_upper(t);
                p = cell_to_upper(p);
            }
            if (t != p)
                return false;
        }
        return true;
    };
    if (flags & SB_SEARCH_FORWARD) {
        // A pattern longer than the text makes the upper limit less than 1, so nothing is compared
        // and the result is -1.
        for (int s = std::max(pos, 1); s <= len - plen + 1; ++s)
            if (matches_at(s))
                return plen == len ? 0 : s + plen;
    } else {
        // A backward match must end before pos: with pos 8 and a pattern of 3, the first start
        // tried is 5, covering 5 to 7.
        for (int s = std::min(pos - plen, len - plen + 1); s >= 1; --s)
            if (matches_at(s))
                return plen == len ? 0 : s;
    }
    return -1;
}

int SentenceBuffer::Find(const SentenceBuffer& pattern, int pos, int flags) const {
    const int len = GetLength();
    if (len == 0)
        return 0;
    // One past the end is a valid position, so a backward search from there can still match the
    // last characters.
    pos = std::min(std::max(pos, 1), len + 1);
    const int r = Search(pattern, pos, flags);
    if (r != 0)
        return r;
    // Turns the whole-text result 0 into a real position, the end or the start by direction; 0
    // from Find then means an empty buffer.
    return (flags & SB_SEARCH_FORWARD) ? len + 1 : 1;
}

// SentenceBuffer: one side of one sentence as 16-bit character cells, with an
// optional attribute word and user word per character. Positions count from 1;
// word 0 of the text array is the header (length in bits 0-13, 0x8000 when
// the buffer has attribute words, 0x4000 when it has user words).
#pragma once

#include <cstdint>
#include <vector>

constexpr uint16_t SB_ATTR = 0x8000;  // the buffer has attribute words
constexpr uint16_t SB_USER = 0x4000;  // the buffer has user words
constexpr uint16_t SB_FLAGS = SB_ATTR | SB_USER;
constexpr uint16_t SB_LENGTH_MASK = 0x3FFF;
constexpr uint16_t SB_MAX_CHARS = 16383;
constexpr uint16_t SB_WORK_MAX = 2047;  // the string form holds at most 2046 bytes
// A starting capacity for a buffer that a stored sentence is read into:
// reading grows it to the sentence (SetFromArrays).
constexpr uint16_t SB_READ_START = 64;
constexpr uint16_t ATTR_PLAIN = 210;  // attribute word of unmarked text
constexpr uint16_t USER_PLAIN = 0;

// Search flags.
constexpr int SB_SEARCH_FORWARD = 0x02;
constexpr int SB_SEARCH_CASE = 0x04;

// One character as it is read and written: `flags` says which of `attribute`
// (0x8000) and `user` (0x4000) are meaningful.
struct CharInfo {
    uint16_t flags = 0;
    uint16_t cell = 0;
    uint16_t attribute = 0;
    uint16_t user = 0;
};

// Converts a NUL-terminated Shift-JIS string into cells from cells[1] on, at
// most `capacity` characters, and the count into cells[0]. A lead byte takes
// the byte behind it as trail byte; a lead byte just before the NUL stands
// alone. Returns the count, or 0xFFFF for a null string.
uint16_t sjis_to_cells(const char* string, uint16_t* cells, uint16_t capacity);

// a-z as a single-byte cell becomes A-Z; every other cell is unchanged.
uint16_t cell_to_upper(uint16_t cell);

class SentenceBuffer {
public:
    explicit SentenceBuffer(uint16_t capacity = 2047, uint16_t flags = SB_FLAGS);
    SentenceBuffer(const SentenceBuffer&) = delete;
    SentenceBuffer& operator=(const SentenceBuffer&) = delete;
    SentenceBuffer(SentenceBuffer&&) = default;
    SentenceBuffer& operator=(SentenceBuffer&&) = default;
    ~SentenceBuffer() = default;

    static SentenceBuffer FromString(const char* string);

    int Init(uint16_t capacity, uint16_t flags);  // the constructor's body: 0 or -1
    void Free();
    int Assign(const SentenceBuffer& other);
    int SetCapacity(int n);
    int SetFlags(uint16_t flags);

    int SetString(const char* string);
    int AssignString(const char* string);
    const char* GetString();
    int GetStringInto(char* buffer, int size) const;

    uint16_t GetCapacity() const { return capacity_; }
    uint16_t GetFlags() const { return text_.empty() ? 0 : text_[0] & SB_FLAGS; }
    uint16_t GetLength() const { return text_.empty() ? 0 : text_[0] & SB_LENGTH_MASK; }
    bool IsDoubleByte(int pos) const;
    int GetByteLength(int pos) const;
    int GetByteOffset(int pos) const;
    int CharFromByteOffset(int n) const;
    bool IsDoubleByteAtOffset(int n) const;
    int GetArray(uint16_t kind, const uint16_t** words) const;

    int GetCharInfo(int pos, CharInfo* info) const;
    int SetCharInfo(int pos, const CharInfo& info);
    int InsertChar(int pos, const CharInfo& info);
    int DeleteChar(int pos) { return Delete(pos, 1); }

    uint16_t GetAttr(int pos) const;
    int SetAttr(int pos, uint16_t word);
    int SetAttrRange(int pos, int count, uint16_t word);
    uint16_t GetAttrFlags(int pos) const { return GetAttr(pos) & 0xFF00; }
    int SetAttrFlags(int pos, uint16_t word);
    uint16_t GetUser(int pos) const;
    int SetUser(int pos, uint16_t word);
    int SetUserRange(int pos, int count, uint16_t word);
    int SetAttrHeader(uint16_t word);
    int SetUserHeader(uint16_t word);
    int ResetMarks();
    // Mends stray phrase starts, in a pass forwards and one backwards: a
    // character marked with a phrase (0x400 or 0x800) whose neighbour has
    // none, or with level 2 (0x800) beside a level-1-only neighbour, takes
    // the neighbour's attribute and user word 0 when its user word is
    // 0x2000. The number of characters changed.
    int RepairPhraseStarts();

    int Clear();
    int CopyContent(const SentenceBuffer& other);
    int SetFromArrays(const uint16_t* text, const uint16_t* attrs, const uint16_t* users,
                      int count);
    int Insert(int pos, const SentenceBuffer& other);
    int Append(const SentenceBuffer& other) { return Insert(GetLength(), other); }
    int CopyRange(int pos, int count, SentenceBuffer& target) const;
    int Delete(int pos, int count);

    int Search(const SentenceBuffer& pattern, int pos, int flags) const;
    int Find(const SentenceBuffer& pattern, int pos, int flags) const;

private:
    void SetLength(uint16_t n) { text_[0] = static_cast<uint16_t>((text_[0] & SB_FLAGS) | n); }
    // Clips a run like Delete: position 0 counts as 1, past the end as the
    // end; the count stops at the last character. False for an empty buffer.
    bool ClipRun(int& pos, int& count) const;
    bool IsPlain(int pos) const;

    uint16_t capacity_ = 0;
    std::vector<uint16_t> text_;        // capacity + 1 words, word 0 the header
    std::vector<uint16_t> attributes_;  // capacity + 1 words when SB_ATTR, else empty
    std::vector<uint16_t> userWords_;   // capacity + 1 words when SB_USER, else empty
    uint16_t workSize_ = 0;
    std::vector<char> work_;  // receives the string form (workSize_ bytes once used)
};

// One entry of the Japanese-to-English user dictionary: a headword with up
// to seven heads (one per part of speech and class), their syntax patterns
// and each pattern's English translations. The entry is one fixed block of
// pools linked by 16-bit slot numbers, so that it travels to and from the
// server as one image; users see it as lines of entry text (head `*`,
// pattern `+`, translation `=`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"

// A pool of fixed records; slot 0 holds the free-list head.
struct DicPool {
    int base, size, count;
    int at(int slot) const { return base + slot * size; }
};

namespace dentry {
constexpr std::size_t kImageSize = 32824;  // 32,820 bytes of layout and 4 zero bytes
constexpr int kHeadword = 0, kHeadCount = 2, kLastPattern = 4, kLastTranslation = 6;
constexpr int kHeads = 8, kHeadSize = 28, kMaxHeads = 7;
constexpr DicPool kPatterns{204, 30, 100}, kPatElems{3204, 24, 300}, kTranslations{10404, 6, 300},
    kTrnElems{12204, 20, 500}, kFeatures{22204, 16, 100}, kCells{23804, 4, 1000};
// String pool block: a gap buffer of text with numbered string slots.
constexpr int kStrings = 27804, kStrCapacity = kStrings + 4, kGapStart = kStrings + 6,
              kGapSize = kStrings + 8, kStrSlotCount = kStrings + 12, kStrSlots = kStrings + 14,
              kStrText = kStrings + 1016;
constexpr int kTextSize = 4000, kSlotCount = 501;

// Head record fields. Heads and patterns share the block of extras (a FEAT
// list, then UNIT strings or MPOS/FNEG, PERSON or TENSE, SEX, NOUN_TYPE).
constexpr int kHWord = 0, kHText2 = 2, kHText3 = 4, kHPos = 6, kHClass = 8, kHPatterns = 10,
              kHExtras = 14;
constexpr int kXFeat = 0, kXUnit1 = 4, kXUnit2 = 6, kXPerson = 8, kXSex = 10, kXNounType = 12;
constexpr int kXMpos = kXUnit1, kXFneg = kXUnit2, kXTense = kXPerson;
// Pattern record fields.
constexpr int kPPos = 2, kPRinfo = 4, kPElems = 8, kPTranslations = 12, kPExtras = 16;
// Pattern element fields.
constexpr int kECase = 2, kEComplement = 4, kEParticle = 6, kERinfo = 8, kESemKind = 12,
              kEParen = 13, kESem = 14;
constexpr int kSemNone = 0, kSemCodes = 1, kSemText = 2;
// Translation record fields.
constexpr int kTElems = 2;
// Translation element fields.
constexpr int kWWord = 2, kWCase = 4, kWEpos = 6, kWFeature = 8, kWGinfo = 10, kWAt = 14,
              kWHat = 15, kWAn = 16, kWCode = 18;
}  // namespace dentry

struct DicEntry {
    unsigned char bytes[dentry::kImageSize];

    int word(int at) const { return static_cast<int16_t>(le_get16(bytes + at)); }
    void setWord(int at, int v) { le_put16(bytes + at, static_cast<uint32_t>(v)); }
    // The text of a string id; empty for 0 or an id that names no string.
    std::string_view text(int id) const;
};

// Life of a workspace.
DicEntry* dentry_new();
void dentry_init(DicEntry* e);
void dentry_free(DicEntry* e);

// Copies an image (from a file or the server) into the workspace after
// checking every slot, list and string it links: ST_OK, or ST_FILE_FORMAT
// with the workspace unchanged.
int dentry_load_image(DicEntry* e, const void* image, std::size_t size);

// Parses one line of entry text: 0 failure (or no token), 1 head line,
// 2 syntax pattern, 3 translation, 4 a head of another headword. `headPos`
// is the part of speech of the head that a `+` line belongs to. A failed
// line gives back everything it took.
int dentry_parse_line(DicEntry* e, std::string_view line, int headPos);

// Each returns the new item's index or position, or -1 with the error set.
int dentry_commit_head(DicEntry* e);
int dentry_add_head_inferred(DicEntry* e, int pos);
int dentry_add_pattern(DicEntry* e, int head, int after);
int dentry_add_translation(DicEntry* e, int head, int pattern, int after);

void dentry_delete_pattern(DicEntry* e, int head, int pattern);
void dentry_delete_translation(DicEntry* e, int head, int pattern, int translation);

// Sets the headword of an entry without heads (false when it does not fit).
bool dentry_set_headword(DicEntry* e, std::string_view headword);

// One line of entry text into `out`: 1, or 0 when the item does not exist.
// Every line written parses back to the same item.
int dentry_format_head(const DicEntry* e, int head, std::string& out);
int dentry_format_pattern(const DicEntry* e, int head, int pattern, std::string& out);
int dentry_format_translation(const DicEntry* e, int head, int pattern, int translation,
                              std::string& out);

// Reading the entry by positions (0 when absent).
int dentry_head_at(const DicEntry* e, int head);  // byte offset of the head record
int dentry_pattern_slot(const DicEntry* e, int head, int pattern);
int dentry_translation_slot(const DicEntry* e, int head, int pattern, int translation);
std::string_view dentry_headword(const DicEntry* e);

// The last error (0 to 18) and its text (null for 0 and unknown codes).
int dentry_last_error();
const char* dentry_error_text();

// Compiling one entry text into a sense record, its case slots, list entries
// and pool strings: the head of the entry, its lists, and variant linking.
#include "dict/entry/codes.h"
#include "dict/entry/compiler.h"

#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "platform/status.h"
#include "platform/text/convert.h"

#include <new>

namespace entry_detail {

const char kFormatError[] = "書式に誤りがあります (以降を無視します)";

// Parses a comma-separated list of feature names and quoted strings into
// list entries; returns the number of entries added (-1 when the list array
// is full).
int Compiler::parse_list(char* text) {
    // Works in place: commas and closing quotes in text are overwritten with NUL, so the caller's
    // buffer is used up. Empty items are skipped without a report. The -1 also covers a string
    // that the pool cannot take; full_ is then set as well.
    int added = 0;
    char* item = text;
    while (true) {
        char* comma = const_cast<char*>(ent_find_char(item, ','));
        if (comma != nullptr)
            *comma = '\0';
        if (item[0] == '"') {
            char* inner = item + 1;
            char* close = const_cast<char*>(ent_find_char(inner, '"'));
            // The closing quote must end the item. Otherwise the warning is given and everything
            // behind the opening quote is still stored: "ab"c becomes ab"c.
            if (close == nullptr || close[1] != '\0')
                ent_report_plain(1, "文字列意味素性が \"\" で囲まれていません");
            else
                *close = '\0';
            if (inner[0] != '\0') {
                if (add_string(inner) < 0)
                    return -1;
                ++added;
            }
        } else if (item[0] != '\0') {
            int code = cname_code(item);
            // A list entry is a positive 16-bit value; anything else cannot be stored.
            if (code <= 0 || code > INT16_MAX) {
                ent_report_plain(1, "対応する意味素性が存在しません");
            } else {
                if (!push_list(static_cast<int16_t>(code)))
                    return -1;
                ++added;
            }
        }
        if (comma == nullptr)
            return added;
        item = comma + 1;
    }
}

// Adds a quoted string's entry, repeating the entry of an equal string
// already in the list array.
int Compiler::add_string(const char* s) {
    // The search covers the lists of all senses compiled so far into these areas, not just this
    // one. Sharing one offset saves pool room and lets same_entries compare strings by their
    // entries alone.
    for (int i = 0; i < areas_->listCount; ++i) {
        int entry = areas_->list[i];
        // A string at pool offset 12 has the entry -12, so pool - entry is its address. The test
        // against poolUsed keeps the read inside the filled part of the pool.
        if (entry < 0 && -entry < areas_->poolUsed && std::strcmp(areas_->pool - entry, s) == 0)
            return push_list(static_cast<int16_t>(entry)) ? 0 : -1;
    }
    // Offset 0 (the headword's place) cannot be negated into a string entry.
    if (areas_->poolUsed == 0) {
        full_ = true;
        return -1;
    }
    // The limit is INT16_MAX because the negated offset has to fit a signed 16-bit entry.
    int at = pool_add(s, INT16_MAX);
    if (at < 0)
        return -1;
    return push_list(static_cast<int16_t>(-at)) ? 0 : -1;
}

// Reads the flags from field_, while p is where the same field starts in the source text. field_
// keeps its escapes, so an offset in it is also the offset from p for a report. The second flag
// word goes back through word2, since run merges it into the restriction word, which is parsed
// later.
void Compiler::parse_flags(const char* p, SenseRecord& s, uint32_t& word2) {
    bool reported = false;
    bool haveField = false;
    for (const char* c = field_.c_str(); *c != '\0'; c += text_char_bytes(c)) {
        bool valid = false;
        if (text_char_bytes(c) == 1) {
            // The loop does not stop at a match, so a letter with several rows sets the bits of
            // them all.
            for (const DictFlagRow& row : REC_DICT_FLAGS) {
                if (row.letter == *c) {
                    s.flags |= row.word1;
                    word2 |= row.word2;
                    valid = true;
                }
            }
            // Only the first lower-case letter names a field: 'p' is at index 2 of
            // REC_FIELD_LETTERS and gives field 3. A letter missing there still sets
            // REC_FLAG_FIELD and leaves the number 0. A later lower-case letter is valid only if
            // the flag table has it.
            if (*c >= 'a' && *c <= 'z' && !haveField) {
                haveField = true;
                s.flags |= REC_FLAG_FIELD;
                const char* at = std::strchr(REC_FIELD_LETTERS, *c);
                if (at != nullptr)
                    s.field = static_cast<uint8_t>(at - REC_FIELD_LETTERS + 1);
                valid = true;
            }
        }
        if (!valid && !reported) {
            ent_report(2, p + (c - field_.c_str()), "この辞書フラグは無効です");
            reported = true;
        }
    }
}

uint32_t Compiler::parse_restriction(const char* p) {
    uint32_t bits = 0;
    bool reported = false;
    for (const char* c = field_.c_str(); *c != '\0'; c += text_char_bytes(c)) {
        uint32_t bit = 0;
        if (text_char_bytes(c) == 1) {
            switch (*c) {
                case 'x':
                    bit = ENT_RESTRICT_X;
                    break;
                case '?':
                    bit = ENT_RESTRICT_QUERY;
                    break;
                case '!':
                    bit = ENT_RESTRICT_BANG;
                    break;
                case '%':
                    bit = ENT_RESTRICT_PERCENT;
                    break;
                case '$':
                    bit = ENT_RESTRICT_DOLLAR;
                    break;
                default:
                    break;
            }
        }
        // One report per field is enough; the loop goes on so that the valid flags behind a bad
        // one still count.
        if (bit == 0 && !reported) {
            ent_report(2, p + (c - field_.c_str()), "この限定フラグは無効です");
            reported = true;
        }
        bits |= bit;
    }
    return bits;
}

// Parses the head strictly from left to right, each read_field leaving its text in field_ until
// the next call. It may return with strings and list entries already added; ent_compile_sense
// takes those back. s must come in zeroed, because skipped parts keep their initial values.
int Compiler::run(const char* text, SenseRecord& s) {
    const char* p = text;

    // Weight: one of the prefix characters of the part-of-speech table.
    if (*p != '\0' && !text_is_lead(*p) && pos_prefix_index(static_cast<unsigned char>(*p)) >= 0) {
        s.weight = static_cast<uint8_t>(*p);
    } else {
        ent_report(1, p, "ウエイトコードが不正です");
        s.weight = ' ';
    }
    // The weight character is stepped over even when it is invalid, but never the final NUL.
    if (*p != '\0')
        p += text_char_bytes(p);

    // Part of speech.
    const char* next = read_field(p, ':');
    if (next == nullptr) {
        ent_report(2, p, kFormatError);
        return ENT_BAD_HEAD;
    }
    size_t nameLength = std::strlen(field_.c_str());
    // Zero-filled, so a short name is padded with NULs. A name of 5 bytes or more is not copied,
    // and the length test below replaces it with "nous".
    char name[sizeof s.pos] = {};
    if (nameLength < sizeof name)
        std::memcpy(name, field_.c_str(), nameLength);
    if (nameLength == 0 || nameLength >= sizeof name || pos_code(name) == 0) {
        ent_report(1, p, "SWCコードが不正です");
        std::memcpy(name, "nous", 5);
    }
    std::memcpy(s.pos, name, sizeof s.pos);
    p = next;

    // Dictionary flags.
    if ((next = read_field(p, ':')) == nullptr) {
        ent_report(2, p, kFormatError);
        return ENT_BAD_HEAD;
    }
    uint32_t word2 = 0;
    parse_flags(p, s, word2);
    p = next;

    // Restriction flags.
    if ((next = read_field(p, ':')) == nullptr) {
        ent_report(2, p, kFormatError);
        return ENT_BAD_HEAD;
    }
    s.restriction = parse_restriction(p) | word2;
    p = next;

    // Semantic features.
    if ((next = read_field(p, ':')) == nullptr) {
        ent_report(2, p, kFormatError);
        return ENT_BAD_HEAD;
    }
    // Taken before parsing, since the new features are appended from here on.
    int firstFeature = areas_->listCount;
    int features = parse_list(field_.data());
    if (features < 0)
        return ST_CAPACITY;
    // Index and count are stored in one byte each. A sense without features passes even when the
    // list is already longer than 255, because its index is then stored as 0.
    if (features > 0 && (firstFeature > kByteMax || features > kByteMax))
        return ST_CAPACITY;
    s.firstFeature = static_cast<uint8_t>(features > 0 ? firstFeature : 0);
    s.featureCount = static_cast<uint8_t>(features);
    p = next;

    // Conjugation type.
    if (*p == '{') {
        // With the letter left out, conj stays 0, the same type a blank gives.
        ent_report_plain(1, "活用型コ－ドが指定されていません");
    } else if (*p != '\0') {
        int type = text_is_lead(*p) ? -1 : rec_conj_type_of_letter(static_cast<unsigned char>(*p));
        if (type >= 0) {
            s.conj = static_cast<uint8_t>(type);
            ++p;
        } else {
            // p stays on the unknown letter, so the test for '{' below then fails on it.
            ent_report(2, p, "指定された活用型コ－ドは無効です");
        }
    }

    // Equivalent, ending with the conjugation type's ending.
    p = skip_blanks(p);
    if (*p != '{') {
        ent_report(2, p, "訳語の指定がありません");
        return ENT_BAD_HEAD;
    }
    if ((next = read_field(p + 1, '}')) == nullptr) {
        ent_report(2, p, "訳語が { } で囲まれていません");
        return ENT_BAD_HEAD;
    }
    // plain_ is as large as the whole text with its NUL, so the unescaped field always fits.
    ent_unescape(field_.c_str(), plain_.data());
    const char* ending = REC_CONJ_TYPES[s.conj].ending;
    size_t endingLength = std::strlen(ending);
    size_t length = std::strlen(plain_.c_str());
    // Only the stem is stored: with a 2-byte ending, a 6-byte word keeps its first 4 bytes. An
    // empty ending always matches and cuts nothing. On a mismatch the whole word is kept.
    if (length >= endingLength &&
        std::memcmp(plain_.c_str() + length - endingLength, ending, endingLength) == 0)
        plain_[length - endingLength] = '\0';
    else
        ent_report(2, p, "訳語の語尾と活用型が一致しません");
    // The limit of 0xFFFE makes the offset fit 16 bits and leaves out CASE_NO_OKURIGANA.
    int stem = pool_add(plain_.c_str(), CASE_NO_OKURIGANA - 1);
    if (stem < 0)
        return ST_CAPACITY;
    s.equivalent = static_cast<uint16_t>(stem);

    parse_frames(skip_blanks(next), s);
    // parse_frames returns nothing, so running out of room in it is seen only through full_.
    return full_ ? ST_CAPACITY : ST_OK;
}

// True when count list entries from a and from b are equal.
bool Compiler::same_entries(int a, int b, int count) const {
    // Both runs must lie within the filled part of the list, or they count as different.
    if (a + count > areas_->listCount || b + count > areas_->listCount)
        return false;
    return std::memcmp(areas_->list + a, areas_->list + b, count * sizeof(int16_t)) == 0;
}

// Restriction word, field number, features and case frames (label,
// category, word and feature bytes and entries) of two senses are equal.
bool Compiler::same_content(const SenseRecord& a, const SenseRecord& b) const {
    // The equivalent and the conjugation type are not compared, so two senses with different
    // translations can be twins.
    if (a.restriction != b.restriction || a.field != b.field || a.featureCount != b.featureCount ||
        a.caseCount != b.caseCount)
        return false;
    if (!same_entries(a.firstFeature, b.firstFeature, a.featureCount))
        return false;
    if (a.firstCase + a.caseCount > areas_->caseCount ||
        b.firstCase + b.caseCount > areas_->caseCount)
        return false;
    for (int i = 0; i < a.caseCount; ++i) {
        const CaseSlot& x = areas_->cases[a.firstCase + i];
        const CaseSlot& y = areas_->cases[b.firstCase + i];
        if (x.label != y.label || x.category != y.category || x.word != y.word ||
            x.feature != y.feature)
            return false;
        // The low four bits of word and feature are counts, and the features follow the words in
        // the list. Both bytes were found equal above, so x's counts serve for y too: 2 words and
        // 3 features compare 5 entries.
        if (!same_entries(x.firstList, y.firstList, (x.word & 15) + (x.feature & 15)))
            return false;
    }
    return true;
}

// Links the sense into its variant group among the senses before it.
void Compiler::link_variant(SenseRecord& s, int index) {
    // s is passed separately because it is not in the senses array yet; at(j) is asked only for
    // earlier senses.
    ent_link_variant(
        s, index, [this](int j) -> const SenseRecord& { return areas_->senses[j]; },
        [this](const SenseRecord& a, const SenseRecord& b) { return same_content(a, b); });
}

}  // namespace entry_detail

using entry_detail::Compiler;
using entry_detail::kByteMax;

int ent_compile_sense(const char* text, EntryAreas* areas, int index) {
    // The index must also fit one byte, as group and twin store it. Senses are to be compiled in
    // index order, since linking reads the ones before.
    if (index < 0 || index >= areas->senseCapacity || index > kByteMax)
        return ST_BAD_ARG;
    // Saved so that a failure can be undone by resetting the counts; bytes written behind them no
    // longer belong to the areas.
    const int cases = areas->caseCount;
    const int list = areas->listCount;
    const int pool = areas->poolUsed;
    int status;
    SenseRecord s{};
    try {
        Compiler compiler(text, areas);
        status = compiler.run(text, s);
        // Linking comes after run because same_entries and same_content check against the counts,
        // which must already include this sense's entries and cases.
        if (status == ST_OK)
            compiler.link_variant(s, index);
    } catch (const std::bad_alloc&) {
        status = ST_NO_MEMORY;
    }
    if (status != ST_OK) {
        areas->caseCount = cases;
        areas->listCount = list;
        areas->poolUsed = pool;
        return status;
    }
    // The record is built in a local and stored only on success, so a failure leaves the old
    // senses[index] untouched.
    areas->senses[index] = s;
    return ST_OK;
}

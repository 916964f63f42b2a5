// Compiling one entry text into a sense record, its case slots, list entries
// and pool strings.
#include "server/entry/codes.h"
#include "server/entry/entry.h"

#include "engine/pos/cname.h"
#include "engine/pos/pos.h"
#include "platform/status.h"
#include "server/util/sjis.h"

#include <cstring>
#include <string>

namespace {

// Reported when a colon-terminated field has no closing colon. The caller then gives up the sense
// with ENT_BAD_HEAD, since the fields behind it cannot be located.
const char kFormatError[] = "書式に誤りがあります (以降を無視します)";

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

const char* skip_blanks(const char* p)
{
    while (is_blank(*p))
        ++p;
    return p;
}

bool is_lead(char c)
{
    return sjis_is_lead(static_cast<unsigned char>(c));
}

// Bytes of the character at p (a double-byte character is taken whole).
int char_length(const char* p)
{
    // A lead byte right before the terminating NUL counts as one byte, so loops that advance by
    // this length cannot step over the end of the text.
    return is_lead(*p) && p[1] != '\0' ? 2 : 1;
}

bool is_ascii_alnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The fourth letter of a part-of-speech name as variant linking compares it.
char form_letter(char c)
{
    // The letters n, l and s compare as equal: names that agree in their first three letters and
    // end in n and s fall into one group.
    return c == 'n' || c == 'l' ? 's' : c;
}

// One byte holds the first index of a run in the list and case arrays, and
// the counts of a sense.
constexpr int kByteMax = 255;

// How a case frame ended. Failed means a reported syntax error: the frames stop there but the
// sense is still stored. Full means an area or a byte-sized index ran out, and the whole sense is
// refused.
enum class Frame { Done, Failed, Full };

// Compiles one entry text. It appends straight to the shared list, case and pool areas and does
// not undo this when it fails, so ent_compile_sense saves the counts beforehand and restores them.
class Compiler {
public:
    // Both buffers are as long as the whole text with its NUL, so a field cut from that text fits
    // without a further length check.
    Compiler(const char* text, EntryAreas* areas)
        : areas_(areas), field_(std::strlen(text) + 1, '\0'), plain_(field_.size(), '\0')
    {
    }

    int run(const char* text, SenseRecord& s);
    void link_variant(SenseRecord& s, int index);

private:
    EntryAreas* areas_;
    std::string field_;  // one field of the text, escapes kept
    std::string plain_;  // a field with its escapes dropped
    // Stays set once raised. parse_frames returns nothing, so run learns from this flag that a
    // frame ran out of room.
    bool full_ = false;  // an area ran out of room

    const char* read_field(const char* p, char delimiter)
    {
        return ent_read_field(p, delimiter, field_.data(), field_.size());
    }

    bool push_list(int16_t entry)
    {
        if (areas_->listCount >= areas_->listCapacity) {
            full_ = true;
            return false;
        }
        areas_->list[areas_->listCount++] = entry;
        return true;
    }

    // Appends a string to the pool: its offset, or -1 when it does not fit
    // or its offset would not fit limit.
    int pool_add(const char* s, int limit)
    {
        // The length includes the NUL. With 10 bytes used of 16, a string of five characters still
        // fits and one of six does not.
        int length = static_cast<int>(std::strlen(s)) + 1;
        int at = areas_->poolUsed;
        if (at > limit || length > areas_->poolCapacity - at) {
            full_ = true;
            return -1;
        }
        std::memcpy(areas_->pool + at, s, length);
        areas_->poolUsed += length;
        return at;
    }

    int parse_list(char* text);
    int add_string(const char* s);
    void parse_flags(const char* p, SenseRecord& s, uint32_t& word2);
    uint32_t parse_restriction(const char* p);
    void parse_frames(const char* p, SenseRecord& s);
    Frame parse_frame(const char*& p);
    bool same_content(const SenseRecord& a, const SenseRecord& b) const;
    bool same_entries(int a, int b, int count) const;
};

// Parses a comma-separated list of feature names and quoted strings into
// list entries; returns the number of entries added (-1 when the list array
// is full).
int Compiler::parse_list(char* text)
{
    // Works in place: commas and closing quotes in the text are overwritten with NULs. Empty items
    // are passed over silently, and a name without a usable code is reported and not counted, so
    // the result can be smaller than the number of items written.
    int added = 0;
    char* item = text;
    while (true) {
        char* comma = const_cast<char*>(ent_find_char(item, ','));
        if (comma != nullptr)
            *comma = '\0';
        if (item[0] == '"') {
            char* inner = item + 1;
            char* close = const_cast<char*>(ent_find_char(inner, '"'));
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
int Compiler::add_string(const char* s)
{
    // A string is stored in the list as its negated pool offset, so entry -12 means the text at
    // offset 12. Reusing the number of an equal string saves pool space and lets same_entries
    // compare strings by their entries alone.
    for (int i = 0; i < areas_->listCount; ++i) {
        int entry = areas_->list[i];
        if (entry < 0 && -entry < areas_->poolUsed && std::strcmp(areas_->pool - entry, s) == 0)
            return push_list(static_cast<int16_t>(entry)) ? 0 : -1;
    }
    // Offset 0 (the headword's place) cannot be negated into a string entry.
    if (areas_->poolUsed == 0) {
        full_ = true;
        return -1;
    }
    // The limit keeps the negated offset within a 16-bit list entry.
    int at = pool_add(s, INT16_MAX);
    if (at < 0)
        return -1;
    return push_list(static_cast<int16_t>(-at)) ? 0 : -1;
}

// Turns the field's letters into bits: the first word of a table row goes into the record's flags,
// the second is handed back so that run can merge it into the restriction. Unknown characters are
// skipped, and only the first one is reported.
void Compiler::parse_flags(const char* p, SenseRecord& s, uint32_t& word2)
{
    bool reported = false;
    bool haveField = false;
    for (const char* c = field_.c_str(); *c != '\0'; c += char_length(c)) {
        bool valid = false;
        if (char_length(c) == 1) {
            for (const DictFlagRow& row : REC_DICT_FLAGS) {
                if (row.letter == *c) {
                    s.flags |= row.word1;
                    word2 |= row.word2;
                    valid = true;
                }
            }
            // One lower-case letter may name the field, numbered from 1 so that 0 can mean none. A
            // second one is valid only if the flag table holds it as well.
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
            // The field keeps its escapes, so an offset in the buffer is the same offset in the
            // entry text, and the report can point at the exact character.
            ent_report(2, p + (c - field_.c_str()), "この辞書フラグは無効です");
            reported = true;
        }
    }
}

// Collects the restriction bits of the field in read_field's buffer; p serves only to place the
// report. An unknown character adds no bit and does not spoil the others.
uint32_t Compiler::parse_restriction(const char* p)
{
    uint32_t bits = 0;
    bool reported = false;
    for (const char* c = field_.c_str(); *c != '\0'; c += char_length(c)) {
        uint32_t bit = 0;
        if (char_length(c) == 1) {
            switch (*c) {
            case 'x': bit = ENT_RESTRICT_X; break;
            case '?': bit = ENT_RESTRICT_QUERY; break;
            case '!': bit = ENT_RESTRICT_BANG; break;
            case '%': bit = ENT_RESTRICT_PERCENT; break;
            case '$': bit = ENT_RESTRICT_DOLLAR; break;
            default: break;
            }
        }
        if (bit == 0 && !reported) {
            ent_report(2, p + (c - field_.c_str()), "この限定フラグは無効です");
            reported = true;
        }
        bits |= bit;
    }
    return bits;
}

// Reads the text strictly from left to right: a weight character, four fields ended by colons
// (part of speech, dictionary flags, restriction, features), a conjugation letter, the equivalent
// in braces and then the case frames. A missing colon or equivalent gives ENT_BAD_HEAD; most wrong
// values are only reported and replaced by a default.
int Compiler::run(const char* text, SenseRecord& s)
{
    const char* p = text;

    // Weight: one of the prefix characters of the part-of-speech table.
    if (*p != '\0' && !is_lead(*p) && pos_prefix_index(static_cast<unsigned char>(*p)) >= 0) {
        s.weight = static_cast<uint8_t>(*p);
    } else {
        ent_report(1, p, "ウエイトコードが不正です");
        s.weight = ' ';
    }
    // The weight character is consumed even when it is wrong, otherwise it would be taken as the
    // first letter of the part of speech.
    if (*p != '\0')
        p += char_length(p);

    // Part of speech.
    const char* next = read_field(p, ':');
    if (next == nullptr) {
        ent_report(2, p, kFormatError);
        return ENT_BAD_HEAD;
    }
    size_t nameLength = std::strlen(field_.c_str());
    char name[sizeof s.pos] = {};
    if (nameLength < sizeof name)
        std::memcpy(name, field_.c_str(), nameLength);
    // An empty, overlong or unknown name does not end the compilation; it is reported and the
    // sense goes on as "nous".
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
    // The second word of the dictionary flags lands in the same field as the restriction bits, so
    // same_content compares both together.
    s.restriction = parse_restriction(p) | word2;
    p = next;

    // Semantic features.
    if ((next = read_field(p, ':')) == nullptr) {
        ent_report(2, p, kFormatError);
        return ENT_BAD_HEAD;
    }
    int firstFeature = areas_->listCount;
    int features = parse_list(field_.data());
    if (features < 0)
        return ST_CAPACITY;
    // First index and count are kept in one byte each. A first index of 256 is refused if there
    // are features to store, but is harmless without any, as 0 is stored then.
    if (features > 0 && (firstFeature > kByteMax || features > kByteMax))
        return ST_CAPACITY;
    s.firstFeature = static_cast<uint8_t>(features > 0 ? firstFeature : 0);
    s.featureCount = static_cast<uint8_t>(features);
    p = next;

    // Conjugation type.
    if (*p == '{') {
        // Without a letter the type stays 0, and the ending of that table row is used below.
        ent_report_plain(1, "活用型コ－ドが指定されていません");
    } else if (*p != '\0') {
        int type = is_lead(*p) ? -1 : rec_conj_type_of_letter(static_cast<unsigned char>(*p));
        if (type >= 0) {
            s.conj = static_cast<uint8_t>(type);
            ++p;
        } else {
            // The bad character is not stepped over, so unless it is a blank, the check for the
            // opening brace fails next and the sense is refused.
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
    ent_unescape(field_.c_str(), plain_.data());
    const char* ending = REC_CONJ_TYPES[s.conj].ending;
    size_t endingLength = std::strlen(ending);
    size_t length = std::strlen(plain_.c_str());
    // Only the stem goes into the pool; the ending can be had again from the conjugation type.
    // When the text does not end that way, this is reported and the text is kept whole.
    if (length >= endingLength && std::memcmp(plain_.c_str() + length - endingLength, ending, endingLength) == 0)
        plain_[length - endingLength] = '\0';
    else
        ent_report(2, p, "訳語の語尾と活用型が一致しません");
    // The limit keeps the offset below the marker for "no okurigana", and so within the 16 bits of
    // the field.
    int stem = pool_add(plain_.c_str(), CASE_NO_OKURIGANA - 1);
    if (stem < 0)
        return ST_CAPACITY;
    s.equivalent = static_cast<uint16_t>(stem);

    parse_frames(skip_blanks(next), s);
    // Syntax errors in the frames do not reach this status; only lack of room does.
    return full_ ? ST_CAPACITY : ST_OK;
}

// Reads frames until the text ends or one fails. The slots of a sense lie side by side in the case
// array, so the record needs only the first index and the count.
void Compiler::parse_frames(const char* p, SenseRecord& s)
{
    int firstCase = areas_->caseCount;
    int frames = 0;
    while (*p != '\0') {
        if (*p == '<') {
            // The part in angle brackets is checked for its closing bracket and passed over;
            // nothing of it is stored. An unclosed one ends the frames but keeps those already
            // read.
            const char* close = ent_find_char(p, '>');
            if (close == nullptr) {
                ent_report(2, p, "前置詞情報が< >で囲まれていません");
                break;
            }
            p = skip_blanks(close + 1);
            if (*p == '\0')
                break;
        }
        if (firstCase > kByteMax || frames >= kByteMax) {
            full_ = true;
            return;
        }
        Frame result = parse_frame(p);
        if (result == Frame::Full)
            return;
        // parse_frame takes its slot before it checks the syntax, so the count must include the
        // failed frame to match the case array.
        ++frames;  // a failed frame still counts
        if (result == Frame::Failed)
            break;
    }
    s.firstCase = static_cast<uint8_t>(frames > 0 ? firstCase : 0);
    s.caseCount = static_cast<uint8_t>(frames);
}

// Parses one case frame at p into the next case slot and moves p to where
// the next frame starts.
Frame Compiler::parse_frame(const char*& p)
{
    if (areas_->caseCount >= areas_->caseCapacity) {
        full_ = true;
        return Frame::Full;
    }
    CaseSlot& slot = areas_->cases[areas_->caseCount++];
    slot = CaseSlot{};
    slot.okurigana = CASE_NO_OKURIGANA;

    bool omittable = *p == '(';
    if (omittable)
        ++p;
    if (*p != '[') {
        ent_report(2, p, "ケース指定が [ ] で囲まれていません");
        return Frame::Failed;
    }
    ++p;
    // Also turns away the NUL, a blank and the bytes of double-byte characters, whether char is
    // signed or not.
    if (*p < 0x21 || *p > 0x7E) {
        ent_report(2, p, "ケースラベルが不正です");
        return Frame::Failed;
    }
    slot.label = static_cast<uint8_t>(*p++);
    // The frame's words and then its features lie in one run from this index. There is no second
    // index: the features begin after as many entries as the word count says.
    int first = areas_->listCount;
    if (first > kByteMax) {
        full_ = true;
        return Frame::Full;
    }
    slot.firstList = static_cast<uint8_t>(first);

    // Restriction words.
    int words = 0;
    if (*p == '(') {
        const char* next = read_field(p + 1, ')');
        if (next == nullptr) {
            ent_report(2, p, "制限語形が( )で囲まれていません");
            return Frame::Failed;
        }
        if (field_[0] == '\0')
            ent_report(1, p, "制限語が空です");
        int pool = areas_->poolUsed;
        words = parse_list(field_.data());
        if (words < 0)
            return Frame::Full;
        // The count shares its byte with the option bits from 16 upwards, so it must stay within
        // the low four bits. The entries and strings of an overlong list are taken back before the
        // frame fails.
        if (words > CASE_MAX_LIST) {
            areas_->listCount = first;
            areas_->poolUsed = pool;
            ent_report(2, p, "制限語が多すぎます");
            return Frame::Failed;
        }
        slot.word = static_cast<uint8_t>(words);
        p = next;
    }

    // Category, inferred from the label when not given.
    if (is_ascii_alnum(*p)) {
        slot.category = static_cast<uint8_t>(*p++);
    } else {
        if (words == 0)
            ent_report(1, p, "ケースカテゴリが省略されています");
        // Labels S, O and P give N, C gives A, and V and D give themselves. The omission is worth
        // a report only without restriction words; for any other label the category stays 0.
        switch (slot.label) {
        case 'S': case 'O': case 'P': slot.category = 'N'; break;
        case 'C': slot.category = 'A'; break;
        case 'V': slot.category = 'V'; break;
        case 'D': slot.category = 'D'; break;
        default: ent_report(2, p, "ケースカテゴリを推定できませんでした"); break;
        }
    }

    // Restriction features.
    if (*p == '<') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-')
            slot.form = *q++ == '+' ? CASE_FORM_PLUS : CASE_FORM_MINUS;
        const char* next = read_field(q, '>');
        if (next == nullptr) {
            ent_report(2, p, "制限素性が< >で囲まれていません");
            return Frame::Failed;
        }
        if (field_[0] == '\0')
            ent_report(1, p, "制限素性が空です");
        // A new mark behind the words, so that an overlong feature list takes back only its own
        // entries.
        int before = areas_->listCount;
        int pool = areas_->poolUsed;
        int features = parse_list(field_.data());
        if (features < 0)
            return Frame::Full;
        if (features > CASE_MAX_LIST) {
            areas_->listCount = before;
            areas_->poolUsed = pool;
            ent_report(2, p, "制限素性が多すぎます");
            return Frame::Failed;
        }
        slot.feature = static_cast<uint8_t>(features);
        p = next;
    }

    // Options up to ']'.
    if (*p == ':') {
        // Each option sets a bit above the count in the word or feature byte: with two restriction
        // words, option x makes the word byte 2 + 16 = 18. Advancing by whole characters keeps the
        // second byte of a double-byte character from being read as an option or as the closing
        // bracket.
        for (++p; *p != '\0' && *p != ']'; p += char_length(p)) {
            switch (*p) {
            case 'x': slot.word |= 16; break;
            case '?': slot.word |= 32; break;
            case '!': slot.word |= 64; break;
            case '%': slot.word |= 128; break;
            case '-': slot.feature |= 16; break;
            case '=': slot.feature |= 32; break;
            case '+': slot.feature |= 64; break;
            case '$': slot.feature |= 128; break;
            default: ent_report(1, p, "制限情報の指定が間違っています"); break;
            }
        }
    }
    if (*p != ']') {
        ent_report(2, p, "ケース指定が [ ] で囲まれていません");
        return Frame::Failed;
    }
    p = skip_blanks(p + 1);

    // Okurigana in braces, optionally after a conjugation-form letter.
    const char* brace = nullptr;
    int form = -1;
    if (*p == '{') {
        brace = p;
    } else if (*p != '\0' && !is_lead(*p) && p[1] == '{') {
        brace = p + 1;
        form = rec_conj_form_of_letter(static_cast<unsigned char>(*p));
    }
    if (brace != nullptr) {
        const char* next = read_field(brace + 1, '}');
        if (next == nullptr) {
            ent_report(2, brace, "送りの記述が{ }で囲まれていません");
            return Frame::Failed;
        }
        if (form >= 0) {
            slot.form = static_cast<uint8_t>(form);
            const ConjFormRow& row = REC_CONJ_FORMS[form];
            // Compares just the first checkLength bytes with the form's ending; a difference is
            // reported and the text is stored all the same.
            if (std::strncmp(field_.c_str(), row.ending, row.checkLength) != 0)
                ent_report(1, brace, "送りが正しくない可能性があります");
        }
        if (ent_find_char(field_.c_str(), ']') != nullptr || ent_find_char(field_.c_str(), '>') != nullptr)
            ent_report(1, brace, "送りが } で閉じられる前に > ] が使われています");
        // Empty braces store an empty string with an offset of its own, which differs from a frame
        // without braces, where the marker stays.
        int at = pool_add(field_.c_str(), CASE_NO_OKURIGANA - 1);
        if (at < 0)
            return Frame::Full;
        slot.okurigana = static_cast<uint16_t>(at);
        p = next;
    }

    if (omittable) {
        if (*p != ')') {
            ent_report(2, p, "ケース指定の省略が ( ) で囲まれていません");
            return Frame::Failed;
        }
        ++p;
        // Must come after the form has been assigned above, as that assignment would wipe out this
        // bit.
        slot.form |= CASE_OMITTABLE;
    }
    p = skip_blanks(p);
    return Frame::Done;
}

// True when count list entries from a and from b are equal.
bool Compiler::same_entries(int a, int b, int count) const
{
    // A run that would reach beyond the filled part of the list counts as different instead of
    // being read.
    if (a + count > areas_->listCount || b + count > areas_->listCount)
        return false;
    return std::memcmp(areas_->list + a, areas_->list + b, count * sizeof(int16_t)) == 0;
}

// Restriction word, field number, features and case frames (label,
// category, word and feature bytes and entries) of two senses are equal.
bool Compiler::same_content(const SenseRecord& a, const SenseRecord& b) const
{
    // The equivalent, the dictionary flags, and the form and okurigana of the frames are not
    // compared, so senses that differ only there are twins.
    if (a.restriction != b.restriction || a.field != b.field || a.featureCount != b.featureCount ||
        a.caseCount != b.caseCount)
        return false;
    if (!same_entries(a.firstFeature, b.firstFeature, a.featureCount))
        return false;
    if (a.firstCase + a.caseCount > areas_->caseCount || b.firstCase + b.caseCount > areas_->caseCount)
        return false;
    for (int i = 0; i < a.caseCount; ++i) {
        const CaseSlot& x = areas_->cases[a.firstCase + i];
        const CaseSlot& y = areas_->cases[b.firstCase + i];
        if (x.label != y.label || x.category != y.category || x.word != y.word || x.feature != y.feature)
            return false;
        // The word and feature bytes are already known to be equal, so both runs split at the same
        // place and can be compared in one go. Bytes 18 and 1 stand for 2 + 1 = 3 entries.
        if (!same_entries(x.firstList, y.firstList, (x.word & 15) + (x.feature & 15)))
            return false;
    }
    return true;
}

// Joins the sense to the previous record's group when weight and part of
// speech agree, and finds its twin among the records of that group.
void Compiler::link_variant(SenseRecord& s, int index)
{
    // By default a sense is its own group and its own twin. The index fits a byte because
    // ent_compile_sense refuses anything above 255.
    s.group = s.twin = static_cast<uint8_t>(index);
    if (index == 0)
        return;
    // Only the record directly before is looked at, so a group is an unbroken run of senses; an
    // equal sense further back behind a different one does not join.
    const SenseRecord& prev = areas_->senses[index - 1];
    if (prev.weight != s.weight || std::memcmp(prev.pos, s.pos, 3) != 0 ||
        form_letter(prev.pos[3]) != form_letter(s.pos[3]))
        return;
    s.group = prev.group;
    for (int j = index - 1; j >= s.group; --j) {
        if (same_content(areas_->senses[j], s)) {
            // Taking over the other's twin makes all equal senses point at the first of them. If
            // 3, 4 and 5 are equal, 4 gets 3, and 5 meets 4 first and gets 3 too.
            s.twin = areas_->senses[j].twin;
            return;
        }
    }
}

} // namespace

// Compiles the text into the record at index. The senses before it must already be in place,
// because link_variant reads them, so entries are compiled in ascending order. The record is built
// in a local and stored only on success.
int ent_compile_sense(const char* text, EntryAreas* areas, int index)
{
    if (index < 0 || index >= areas->senseCapacity || index > kByteMax)
        return ST_BAD_ARG;
    const int cases = areas->caseCount;
    const int list = areas->listCount;
    const int pool = areas->poolUsed;
    Compiler compiler(text, areas);
    SenseRecord s{};
    int status = compiler.run(text, s);
    if (status != ST_OK) {
        // Setting the counts back is enough to drop everything the failed sense appended, since
        // the areas are only ever filled at their ends.
        areas->caseCount = cases;
        areas->listCount = list;
        areas->poolUsed = pool;
        return status;
    }
    compiler.link_variant(s, index);
    areas->senses[index] = s;
    return ST_OK;
}

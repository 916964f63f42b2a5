// Lexicon parsing and compilation.
#include "tools/lexc/lexicon.h"

#include <cstring>
#include <map>

#include "dict/entry/entry.h"
#include "dict/infl/infl.h"
#include "dict/pos/pos.h"
#include "dict/records/dbsfile.h"
#include "dict/records/keydict.h"
#include "dict/records/keydict_writer.h"
#include "dict/records/recstore.h"
#include "platform/status.h"

namespace {

// Word classes: the group's kind byte, the inflection class and the number
// of inflected forms it asks the inflection for.
struct ClassRow {
    const char* name;
    char letter;
    int inflection;
    // Upper bound of the form numbers, counted from 1, that inflect asks for; with 0 the group
    // gets no inflected keys.
    int forms;
};
constexpr ClassRow CLASSES[] = {
    {"n", 'N', INFL_NOUN, 1},
    {"v", 'V', INFL_VERB, 4},
    {"vi", 'V', INFL_VERB_INTRANSITIVE, 4},
    {"vt", 'V', INFL_VERB_TRANSITIVE, 4},
    {"a", 'A', INFL_ADJECTIVE, 2},
    {"adv", 'D', INFL_ADVERB, 2},
    {"rel", 'R', INFL_RELATIVE, 0},
    {"conj", 'C', INFL_CONJUNCTION, 0},
    {"prep", 'Z', INFL_PREPOSITION, 0},
    {"aux", 'X', INFL_AUXILIARY, 0},
    {"unit", 'N', INFL_UNIT, 1},
};

// Null for an unknown name. lex_parse refuses such a class line, and compile_group relies on that
// when it uses the row unchecked.
const ClassRow* class_row(const std::string& name) {
    for (const ClassRow& row : CLASSES)
        if (name == row.name)
            return &row;
    return nullptr;
}

std::string located(const std::string& name, int line, const std::string& what) {
    return name + ":" + std::to_string(line) + ": " + what;
}

// Keeps empty parts and returns at least one, so parts[0] exists even for "()", and "n,,x" has
// empty codes with x still in third place.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = s.find(sep, start);
        parts.push_back(s.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// Removes the CR of a CR LF line and turns a line of blanks into an empty one. Shift-JIS trail
// bytes start at 0x40, so no double-byte character is cut.
std::string trim_right(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// Messages of the entry syntax while a group compiles.
std::string g_reports;
// Collects messages instead of printing them. compile_group clears the text before each record and
// takes anything in it as a rejection.
void capture(int, const char* position, const char* message) {
    g_reports += message;
    if (position && *position)
        g_reports += std::string(" at \"") + position + "\"";
    g_reports += "; ";
}
void capture_plain(int, const char* message) {
    capture(0, nullptr, message);
}

// Registration row of an inflected form -> the form slot of its codes.
std::vector<int> form_slots(int row) {
    switch (row) {
        case 1:
        case 4:
        case 7:
        case 12:
        case 32:
            return {2};
        case 5:
        case 8:
        case 33:
            return {3};
        case 15:
            return {5};
        case 18:
            return {4};
        case 24:
            // One -ing form fills two slots, so its key can get two items for one sense run.
            return {6, 7};
        default:
            return {};
    }
}

// A verb's base form is also its present with a plural subject (they know,
// we have): the code of that reading for a base-form item's code, 0 for any
// other. Be's present forms are headwords of their own (am, are).
int present_plural(int code) {
    // code comes without the item's low four bits. A base form has nothing above bit 8 and zero in
    // its own low four bits, so 0x120 would qualify and 0x121 would not.
    bool base = (code >> 9) == 0 && (code & 15) == 0;
    // The mask drops the form bits, so every form of bev is left out. pos_group is negative when
    // the part of speech has no form in slot 1.
    if (!base || (code & 0xFF0) == (pos_code("bev") & 0xFF0) || pos_group(code | 1) < 0)
        return 0;
    return code | 1;
}

// Adds an item to a key entry, with the record number it names.
int add_item(DkyEntry& e, int32_t record, uint16_t code, uint8_t field) {
    // Items name their record by its position in e.records, not by its number, so existing records
    // must never be reordered or removed.
    size_t index = 0;
    while (index < e.records.size() && e.records[index] != record)
        ++index;
    if (index == e.records.size()) {
        if (e.records.size() >= size_t(DKY_MAX_RECORDS))
            return ST_CAPACITY;
        e.records.push_back(record);
    }
    // Repeating an identical item succeeds without adding it; the same code at another sense is a
    // separate item.
    for (const DkyItem& it : e.items)
        if (it.code == code && it.record == index && it.last == field)
            return 0;
    if (e.items.size() >= size_t(DKY_MAX_ITEMS))
        return ST_CAPACITY;
    e.items.push_back({code, uint8_t(index), field});
    return 0;
}

struct Item {
    uint16_t code;
    uint8_t field;
};

// The key items of a record: one per run of senses with the same weight and
// part of speech, at the run's first sense.
int record_items(const uint8_t* record, std::vector<Item>* items, std::string* error) {
    RecordHeader h = rec_header(record);
    const uint8_t* senses = record + REC_HEADER_SIZE + h.senseOffset;
    std::string last;
    for (int i = 0; i < h.senseCount; ++i) {
        SenseRecord s;
        ent_get_sense(senses + REC_SENSE_SIZE * i, &s);
        std::string name = std::string(1, char(s.weight)) + s.pos;
        // Compares with the previous sense only. Senses with names X, X, Y, X give items at 0, 2
        // and 3, the last one repeating the code of the first.
        if (name == last)
            continue;
        last = name;
        int code = pos_code_prefixed(name.c_str());
        if (code == 0) {
            *error = "unknown part of speech " + name;
            return ST_ENTRY_POS;
        }
        items->push_back({uint16_t(code), uint8_t(i)});
    }
    return 0;
}

}  // namespace

int lex_parse(std::string_view source, const std::string& name, Lexicon* lexicon,
              std::string* error) {
    int lineNo = 0;
    size_t pos = 0;
    // Works with or without a newline at the end of the source. Skipped lines are counted too, so
    // messages give the true line number.
    while (pos < source.size()) {
        size_t end = source.find('\n', pos);
        if (end == std::string_view::npos)
            end = source.size();
        std::string line = trim_right(std::string(source.substr(pos, end - pos)));
        pos = end + 1;
        ++lineNo;
        if (line.empty() || line[0] == '#')
            continue;
        auto fail = [&](const std::string& what) {
            *error = located(name, lineNo, what);
            return ST_SYNTAX;
        };
        if (line[0] == '(') {
            // A lone "(" fails here because its last character is not ")", so the substr below
            // always has two characters to remove.
            if (lexicon->headwords.empty() || line.back() != ')')
                return fail("bad class line");
            std::vector<std::string> parts = split(line.substr(1, line.size() - 2), ',');
            if (!class_row(parts[0]))
                return fail("unknown word class " + parts[0]);
            LexGroup g{parts[0], parts.size() > 1 ? parts[1] : "", {}, {}, lineNo};
            // The min keeps the start within the vector when codes or forms are absent: "(n)" has
            // one part and yields no irregulars.
            g.irregulars.assign(parts.begin() + std::min<size_t>(2, parts.size()), parts.end());
            lexicon->headwords.back().groups.push_back(g);
        } else if (line[0] == '=') {
            if (lexicon->headwords.empty() || lexicon->headwords.back().groups.empty())
                return fail("entry line outside a group");
            lexicon->headwords.back().groups.back().lines.push_back(line.substr(1));
        } else if (line[0] == ' ' || line[0] == '\t') {
            return fail("line begins with a blank");
        } else {
            // Just one leading mark is removed, and only "+" sets more. Thus "\+x" is a new
            // headword "+x", while "+x" adds groups to x.
            const bool more = line[0] == '+';
            if (more || line[0] == '\\')
                line.erase(0, 1);
            if (line.empty())
                return fail("empty headword");
            lexicon->headwords.push_back({line, {}, lineNo, more});
        }
    }
    return 0;
}

namespace {

using Keys = std::map<std::string, DkyEntry>;

// Headwords and inflected forms share one map, so a form spelled like a headword adds to that
// headword's entry: saw can hold both the noun and the past of see.
DkyEntry& key_of(Keys& keys, const std::string& text) {
    DkyEntry& e = keys[text];
    e.headword = text;
    return e;
}

// An inflected form and the registration row the inflection gives it.
struct Form {
    std::string text;
    int row;
};

// The inflected forms of a group, made by the engine's inflection from the
// group's codes and irregular forms, as user dictionaries make them.
int inflect(const std::string& headword, const LexGroup& g, const ClassRow& cls,
            std::vector<Form>* forms, std::string* error) {
    std::string irregulars;
    for (const std::string& f : g.irregulars)
        irregulars += (irregulars.empty() ? "" : ",") + f;
    // The codes are joined only after this check has passed.
    int st = infl_check_class_block(cls.name, g.codes.c_str(), irregulars.c_str());
    std::string codes(g.codes.size() + irregulars.size() + 2, '\0');  // a ',' behind the last form
    if (st == 0)
        st = infl_join_codes(g.codes.c_str(), irregulars.c_str(), codes.data(), codes.size());
    if (st != 0) {
        *error = "the inflection codes do not suit the class or the irregular forms";
        return st;
    }
    // Room for the longest form: an irregular one, or a suffix and a doubled letter.
    std::vector<char> word(headword.size() + codes.size() + 8);
    // infl_form moves the cursor through codes from call to call, so the forms must be requested
    // in order and codes must stay unchanged during the loop.
    const char* cursor = codes.c_str();
    for (int form = 1; form <= cls.forms; ++form) {
        // infl_form writes its result over the word, so the base form and its terminator are
        // restored before each call.
        std::memcpy(word.data(), headword.c_str(), headword.size() + 1);
        int row = infl_form(word.data(), word.size(), cls.inflection, form, &cursor);
        // A negative row is an error; INFL_NO_FORM or above means the form does not exist, which
        // is no error and adds no key.
        if (row < 0) {
            *error = "the inflection code of form " + std::to_string(form) + " is not valid";
            return row;
        }
        if (row < INFL_NO_FORM)
            forms->push_back({word.data(), row});
    }
    return 0;
}

// Compiles one group: its record into the image, its items under the
// headword and its inflected forms' keys. 0 or a status with *error set.
int compile_group(const std::string& headword, const LexGroup& g, DbsImage* image, Keys* keys,
                  std::string* error) {
    const ClassRow* cls = class_row(g.wordClass);
    // Holds pointers into g.lines, which must outlive the call that builds the record.
    std::vector<const char*> lines;
    for (const std::string& l : g.lines)
        lines.push_back(l.c_str());
    if (lines.empty()) {
        *error = "no entry lines";
        return ST_SYNTAX;
    }
    uint8_t record[REC_MAX_SIZE];
    // Messages arrive through the hooks that lex_compile installs, so this function depends on
    // them being in place.
    g_reports.clear();
    int size = dic_build_record(headword.c_str(), cls->letter, lines.data(), int(lines.size()),
                                record, REC_MAX_SIZE);
    // ST_BAD_ARG passes on to the next check, where the captured messages explain the rejection.
    if (size < 0 && size != ST_BAD_ARG) {
        *error = "the record is too large";
        return size;
    }
    // ST_BAD_ARG: every line was rejected.
    if (size < 0 || !g_reports.empty() || rec_header(record).senseCount != lines.size()) {
        *error = g_reports.empty() ? "an entry line was rejected" : g_reports;
        return ST_SYNTAX;
    }
    // The record joins the image only after every line was accepted; all keys of the group then
    // refer to this one number.
    auto id = int32_t(dbs_add(image, record));
    std::vector<Item> items;
    int st = record_items(record, &items, error);
    for (const Item& it : items) {
        // After the first failure st blocks further additions, so the original status reaches the
        // end.
        if (st == 0)
            st = add_item(key_of(*keys, headword), id, it.code, it.field);
        // The part-of-speech code sits above the item's low four bits. It is shifted down for the
        // test and back up for the new item, with those four bits carried over.
        if (int plural = present_plural(it.code >> 4); plural && st == 0)
            st = add_item(key_of(*keys, headword), id, uint16_t(plural << 4 | (it.code & 15)),
                          it.field);
    }

    std::vector<Form> forms;
    if (st == 0)
        st = inflect(headword, g, *cls, &forms, error);
    for (const Form& f : forms) {
        for (const Item& it : items) {
            for (int slot : form_slots(f.row)) {
                // The low three bits of the code are the form slot: they are cleared and replaced,
                // so a base code 0x120 with slot 5 becomes 0x125.
                int code = ((it.code >> 4) & ~7) | slot;
                if (pos_group(code) < 0)
                    continue;  // the part of speech has no such form
                if (st == 0)
                    st = add_item(key_of(*keys, f.text), id, uint16_t(code << 4 | (it.code & 15)),
                                  it.field);
            }
        }
    }
    // add_item returns only a status, so its message is set here; lex_compile puts the headword
    // and line in front.
    if (st == ST_CAPACITY)
        *error = "too many records or items under one key";
    return st;
}

}  // namespace

int lex_compile(const Lexicon& lexicon, const char* stem, const char* date, const char* time,
                std::string* error) {
    DbsImage image;
    dbs_init(&image, date, time);
    Keys keys;
    std::map<std::string, int> seen;
    // The report hooks are global. Errors below leave the loop by break, not return, so that the
    // saved hooks are put back on every path.
    EntReportFn savedReport = ent_report;
    EntReportPlainFn savedPlain = ent_report_plain;
    ent_report = capture;
    ent_report_plain = capture_plain;
    int st = 0;
    for (const LexHeadword& hw : lexicon.headwords) {
        std::string where = hw.text + " (line " + std::to_string(hw.line) + "): ";
        // A plain headword must be new and is recorded by the test itself; a "+" headword must
        // already be recorded. This holds across all sources, so their order matters.
        if (hw.more ? !seen.count(hw.text) : !seen.emplace(hw.text, hw.line).second) {
            *error =
                where + (hw.more ? "adds to no headword given before" : "headword given twice");
            st = ST_SYNTAX;
        } else if (hw.groups.empty()) {
            *error = where + "no group";
            st = ST_SYNTAX;
        }
        for (size_t i = 0; st == 0 && i < hw.groups.size(); ++i) {
            st = compile_group(hw.text, hw.groups[i], &image, &keys, error);
            // Names the line of the group, which is closer to the error than the headword's line
            // in where.
            if (st != 0)
                *error = hw.text + " (line " + std::to_string(hw.groups[i].line) + "): " + *error;
        }
        if (st != 0)
            break;
    }
    ent_report = savedReport;
    ent_report_plain = savedPlain;
    if (st != 0)
        return st;

    // The map hands over its entries in byte order of their text, each key once.
    std::vector<DkyEntry> entries;
    for (auto& [text, e] : keys)
        entries.push_back(std::move(e));
    // The records are written before the keys, and a failure there skips the keys. No output is
    // written if any group failed to compile.
    if ((st = dbs_write(image, stem)) != 0 || (st = dky_write(stem, std::move(entries))) != 0)
        *error = std::string("cannot write ") + stem;
    return st;
}

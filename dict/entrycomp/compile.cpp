/*
 * Turns one parsed registration line into senses of the pending entry, which gathers successive
 * lines of the same headword. ent_compile_entry first settles the word class and the
 * part-of-speech names, then stores the pending entry if the headword has changed. build_common
 * makes one sense from the line's fields, and each name gets a copy of it that set_pos completes
 * and add_sense files under a form item. Failures travel up as status codes, and the first one
 * ends the line.
 */
#include <cctype>
#include <cstring>

#include "dict/entry/codes.h"
#include "dict/entrycomp/entrycomp.h"
#include "dict/infl/infl.h"
#include "dict/pos/cname.h"
#include "dict/regclass/regclass.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// Splits a comma-separated list at the commas outside double-byte
// characters and escapes; empty items are dropped.
std::vector<std::string> split_list(const std::string& text, bool keepEmpty) {
    // Starting with one item means that an empty text yields a single empty item when keepEmpty is
    // set. With it, "went,,gone" gives three items, the middle one empty; without it, two.
    std::vector<std::string> items(1);
    for (size_t i = 0; i < text.size(); ++i) {
        // The pair is copied whole, backslash included, so an escaped comma does not split. It
        // also keeps a second byte equal to the backslash from being read as an escape. A lone one
        // at the very end falls through and is copied as it is.
        if ((text[i] == '\\' || text_is_lead(text[i])) && i + 1 < text.size()) {
            items.back() += text[i++];
            items.back() += text[i];
        } else if (text[i] == ',') {
            items.emplace_back();
        } else {
            items.back() += text[i];
        }
    }
    if (!keepEmpty)
        std::erase_if(items, [](const std::string& s) { return s.empty(); });
    return items;
}

// List items: a double-quoted string stays text, any other item is a code
// name. `unknown` for a name the code-name table does not hold. The bytes of
// quoted strings are counted in *quoted.
int resolve_items(const std::string& text, int unknown, std::vector<EntItem>& out, size_t* quoted) {
    // The split comes before the quotes are looked at, so a comma inside a quoted string has to be
    // escaped. On failure, out keeps the items resolved so far.
    for (const std::string& item : split_list(text, false)) {
        EntItem e;
        // The size test keeps a lone quote mark, which is both front and back, from making size()
        // - 2 wrap around.
        if (item.size() >= 2 && item.front() == '"' && item.back() == '"') {
            e.text = item.substr(1, item.size() - 2);
            if (e.text.empty())
                continue;
            // One byte more than the text is counted for each string, so "on" adds 3.
            if (quoted != nullptr)
                *quoted += e.text.size() + 1;
        } else {
            const int code = cname_code(item.c_str());
            if (code <= 0 || code > INT16_MAX)
                return unknown;
            e.code = static_cast<int16_t>(code);
        }
        out.push_back(e);
    }
    return ST_OK;
}

// Flag letters into flag word 1 and the field number; the letters of flag
// word 2 are accepted and not kept.
int parse_flags(const std::string& letters, EntSense& s) {
    bool field = false;
    for (char c : letters) {
        if (c >= 'a' && c <= 'z') {
            // A lowercase letter names the field, and a line may name just one.
            if (field)
                return ST_ENTRY_FLAG;
            field = true;
            s.flags |= REC_FLAG_FIELD;
            const char* at = std::strchr(REC_FIELD_LETTERS, c);
            // Field numbers are positions in REC_FIELD_LETTERS counted from 1. A letter that is
            // not in the table gives 0 but still sets REC_FLAG_FIELD.
            s.field = at != nullptr ? static_cast<uint8_t>(at - REC_FIELD_LETTERS + 1) : 0;
            continue;
        }
        const DictFlagRow* row = nullptr;
        for (const DictFlagRow& r : REC_DICT_FLAGS) {
            if (r.letter == c)
                row = &r;
        }
        if (row == nullptr)
            return ST_ENTRY_FLAG;
        s.flags |= row->word1;
    }
    return ST_OK;
}

// True for an empty text and for one made up of blanks, tabs and full-width spaces, which are the
// byte pair 0x81 0x40 in Shift-JIS. The casts are needed because plain char may be signed, and
// 0x81 would then never compare equal.
bool blank_text(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' || s[i] == '\t')
            continue;
        const bool wide = i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0x81 &&
                          static_cast<unsigned char>(s[i + 1]) == 0x40;
        if (wide) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

// Everything a line gives each of its senses: features, equivalent,
// conjugation type, flags and case slots.
int build_common(const EntLine& line, int wordClass, int mode, EntSense& s) {
    int status = resolve_items(line.features, ST_ENTRY_FEATURE, s.features, nullptr);
    if (status != ST_OK)
        return status;
    // The conjugation block is looked at only when there is an equivalent. A blank equivalent
    // passes if the line has flags, if some frame has okurigana, or if the mode is not
    // ENT_MODE_LINES.
    if (!blank_text(line.equivalent)) {
        int type = 0;
        if (line.hasConj) {
            // One letter, upper-cased; "()" is the blank type.
            if (line.conj.size() > 1)
                return ST_ENTRY_CONJ_TYPE;
            const int letter =
                line.conj.empty() ? ' ' : std::toupper(static_cast<unsigned char>(line.conj[0]));
            const char* at = std::strchr(ENT_CONJ_LETTERS, letter);
            // strchr also finds the terminating NUL of the table, so a NUL letter would otherwise
            // pass as a type one past the last letter.
            if (at == nullptr || letter == '\0')
                return ST_ENTRY_CONJ_TYPE;
            type = static_cast<int>(at - ENT_CONJ_LETTERS);
        } else {
            ent_guess_conj_type(line.equivalent.c_str(), wordClass, &type);
        }
        s.conj = static_cast<uint8_t>(type);
    } else if (mode == ENT_MODE_LINES && line.flags.empty()) {
        bool okurigana = false;
        for (const EntFrame& f : line.frames)
            okurigana = okurigana || f.hasOkurigana;
        if (!okurigana)
            return ST_ENTRY_NO_EQUIVALENT;
    }
    // Has to follow the choice of s.conj, which decides how the stem is taken from the equivalent.
    status = ent_stem(line.equivalent.c_str(), s.conj, s.stem);
    if (status == ST_OK)
        status = parse_flags(line.flags, s);
    if (status != ST_OK)
        return status;

    // Runs over the words and features of all frames together, since the limit holds for the line:
    // "on" in one frame and "upon" in another make 3 + 5 = 8.
    size_t quoted = 0;
    for (const EntFrame& f : line.frames) {
        EntSlot slot;
        slot.label = static_cast<uint8_t>(f.label);
        // M and G are stored as V, and W as C. The frames passed on for the part-of-speech lookup
        // in ent_compile_entry keep the letters as written.
        slot.category = static_cast<uint8_t>(f.category == 'M' || f.category == 'G' ? 'V'
                                             : f.category == 'W'                    ? 'C'
                                                                                    : f.category);
        slot.form =
            f.formLetter != 0 ? static_cast<uint8_t>(rec_conj_form_of_letter(f.formLetter)) : 0;
        status = resolve_items(f.words, ST_ENTRY_CASE_WORD, slot.words, &quoted);
        if (status == ST_OK)
            status = resolve_items(f.features, ST_ENTRY_FEATURE, slot.features, &quoted);
        if (status != ST_OK)
            return status;
        if (slot.words.size() > ENT_MAX_FRAME_ITEMS || slot.features.size() > ENT_MAX_FRAME_ITEMS)
            return ST_ENTRY_CASE;
        // The flag is kept beside the text so that empty braces stay distinct from no braces.
        slot.hasOkurigana = f.hasOkurigana;
        slot.okurigana = f.okurigana;
        s.slots.push_back(slot);
    }
    if (quoted > ENT_QUOTED_POOL)
        return ST_CAPACITY;
    // Related forms become slots too, behind those of the frames and told apart by their label.
    // They need at least one word, and their quoted strings do not count towards the pool limit.
    for (const EntRelated& r : line.related) {
        EntSlot slot;
        slot.label = ENT_RELATED_LABEL;
        slot.category = static_cast<uint8_t>(r.category);
        slot.form = ENT_RELATED_FORM;
        status = resolve_items(r.words, ST_ENTRY_FEATURE, slot.words, nullptr);
        if (status != ST_OK)
            return status;
        if (slot.words.empty())
            return ST_ENTRY_NOT_PREP;
        if (slot.words.size() > ENT_MAX_FRAME_ITEMS)
            return ST_ENTRY_CASE;
        slot.hasOkurigana = r.hasText;
        slot.okurigana = r.text;
        s.slots.push_back(slot);
    }
    return ST_OK;
}

// Sets the weight and part-of-speech text of a name; adds the feature UNIT
// to unit parts of speech.
int set_pos(EntSense& s, const std::string& name) {
    // The first character is the weight, stored as its character code, and the other one to four
    // are the part of speech. "1unt" gives weight '1' and pos "unt".
    if (name.size() < 2 || name.size() > 5)
        return ST_ENTRY_POS;
    s.weight = static_cast<uint8_t>(name[0]);
    std::memset(s.pos, 0, sizeof s.pos);
    std::memcpy(s.pos, name.data() + 1, name.size() - 1);
    if (std::strncmp(s.pos, "unt", 3) == 0) {
        EntItem unit;
        unit.code = static_cast<int16_t>(cname_code("UNIT"));
        bool present = false;
        for (const EntItem& f : s.features)
            present = present || f == unit;
        if (unit.code > 0 && !present)
            s.features.push_back(unit);
    }
    // Tested after UNIT was added, so a unit with 12 other features is already over the limit.
    return s.features.size() > ENT_MAX_FEATURES ? ST_CAPACITY : ST_OK;
}

// Appends a sense to the pending record: to its last form item when that
// item is of the same class block, otherwise to a new one.
int add_sense(EntEntry& pending, const EntForm& key, const EntSense& s) {
    EntForm* form = nullptr;
    if (!pending.forms.empty()) {
        EntForm& last = pending.forms.back();
        // Only the last form item can take the sense. With an explicit part of speech, the weight
        // and pos of its first sense have to match as well.
        if (ent_same_form(last, key) &&
            (!key.explicitPos ||
             (last.senses[0].weight == s.weight && std::memcmp(last.senses[0].pos, s.pos, 5) == 0)))
            form = &last;
    }
    const bool added = form == nullptr;
    if (added) {
        if (pending.forms.size() >= static_cast<size_t>(ENT_MAX_FORMS))
            return ST_CAPACITY;
        // Checked only when a new form item is made. Empty forms show up here because the caller
        // splits the list with keepEmpty set, so "went,,gone" is refused.
        for (const std::string& irregular : key.irregulars) {
            if (irregular.empty() || irregular == "'" || irregular == "\"")
                return ST_ENTRY_IRREGULAR;
        }
        pending.forms.push_back(key);
        form = &pending.forms.back();
    }
    auto take_back = [&] {
        if (added)
            pending.forms.pop_back();
        else
            form->senses.pop_back();
    };
    // Looks through every form item of the same class block, as explicit parts of speech can
    // spread one block over several items.
    for (const EntForm& f : pending.forms) {
        if (!ent_same_form(f, *form))
            continue;
        for (const EntSense& earlier : f.senses) {
            if (ent_same_sense(earlier, s, false)) {
                take_back();
                return ST_ENTRY_DUPLICATE;
            }
        }
    }
    form->senses.push_back(s);
    std::vector<char> record;
    // A trial run whose bytes are thrown away: it shows whether the entry can still be written
    // with the new sense, while the line at fault is known.
    const int status = ent_record_write(pending, record);
    if (status != ST_OK)
        take_back();
    return status;
}

}  // namespace

// Nothing is written to a file; the next compiled line starts a new pending entry.
void ent_clear_pending(EntState& state) {
    state.hasPending = false;
    state.pending = EntEntry{};
}

// Class and names are settled before the pending entry is touched, so a line refused for either
// leaves it as it was. A line that fails later may already have caused the previous headword's
// record to be stored.
int ent_compile_entry(EntState& state, int file, const EntLine& line, int mode) {
    if (line.headword.empty() || line.headword == "'" || line.headword == "\"")
        return ST_ENTRY_EMPTY_HEADWORD;
    const int wordClass = infl_class_code(line.className.c_str());
    if (wordClass < 0)
        return wordClass;

    // The part-of-speech names of the senses: the explicit one, or those of
    // the word class.
    std::vector<std::string> names;
    // An explicit part of speech gives exactly one name and so one sense; the word class may give
    // several.
    if (!line.pos.empty()) {
        names.push_back(line.pos);
    } else {
        std::vector<RegFrame> frames;
        for (const EntFrame& f : line.frames)
            frames.push_back({f.label, f.category});
        EntPosIter it;
        char name[ENT_POS_NAME_SIZE];
        int r;
        while (
            (r = ent_class_pos_name(it, line.headword.c_str(), line.className.c_str(),
                                    line.codes.c_str(), line.irregulars.c_str(), line.flags.c_str(),
                                    frames.data(), static_cast<int>(frames.size()), name)) == 1)
            names.emplace_back(name);
        // The loop ends on any result but 1, so a negative status has to be told apart from the
        // normal end.
        if (r < 0)
            return r;
    }
    if (names.empty())
        return ST_ENTRY_POS;

    if (state.hasPending && state.pending.headword != line.headword) {
        const int status = ent_flush_pending(state, file);
        if (status != ST_OK)
            return status;
    }
    if (!state.hasPending) {
        state.hasPending = true;
        state.pending = EntEntry{};
        state.pending.headword = line.headword;
    }

    EntSense common;
    int status = build_common(line, wordClass, mode, common);
    if (status != ST_OK)
        return status;
    EntForm key;
    key.wordClass = static_cast<uint8_t>(wordClass);
    key.explicitPos = !line.pos.empty();
    key.codes = line.codes;
    if (!line.irregulars.empty())
        key.irregulars = split_list(line.irregulars, true);
    for (size_t i = 0; i < names.size(); ++i) {
        EntSense s = common;
        // The first name's sense gets 0 and each further one 1, so three names give 0, 1, 1.
        s.restriction = i == 0 ? 0 : 1;
        // Has to come before add_sense, which compares weight and pos to choose the form item.
        status = set_pos(s, names[i]);
        if (status == ST_OK)
            status = add_sense(state.pending, key, s);
        if (status != ST_OK)
            return status;
    }
    return ST_OK;
}

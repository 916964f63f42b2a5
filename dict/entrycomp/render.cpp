/*
 * Turns stored dictionary records back into registration-line text, one line per sense. A caller
 * either names a headword or walks the file in key order; both ways read a record into
 * state.rendered, set state.renderForm to 0 and call ent_render until it returns 0. ent_render
 * appends to the text already in the buffer, so the buffer must hold a terminated string before
 * the first call. Line building goes through a temporary string, so a form item that fails part
 * way adds nothing to the caller's buffer.
 */
#include <cstring>

#include "dict/entry/codes.h"
#include "dict/entrycomp/entrycomp.h"
#include "dict/infl/infl.h"
#include "dict/ixf/ixf.h"
#include "dict/pos/cname.h"
#include "dict/regclass/regclass.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// The same sizes as kKeyRoom and kRecordRoom in store.cpp, which reads keys and records through
// the same ixf calls.
constexpr int kRenderKeyRoom = 16384;
constexpr int kRenderRecordRoom = 32768;
// Longest escaped headword or equivalent.
constexpr size_t kEscapedMax = 1024;

// Appends the text with the characters that registration lines read as
// delimiters escaped.
int escape(const std::string& text, std::string& out) {
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        // A two-byte character is copied whole, because its second byte can have the value of a
        // delimiter and a backslash put before it would split the character.
        if (text_is_lead(text[i]) && i + 1 < text.size()) {
            escaped.append(text, i++, 2);
            continue;
        }
        // strchr also finds the terminator of its search string, so a zero byte has to be excluded
        // separately.
        if (std::strchr(":([,<{\\|", text[i]) != nullptr && text[i] != '\0')
            escaped += '\\';
        escaped += text[i];
    }
    if (escaped.size() > kEscapedMax)
        return ST_CAPACITY;
    out += escaped;
    return ST_OK;
}

// Code 0 marks an item that carries its own text, written in quotes; other items are written by
// the name of their code.
void put_items(const std::vector<EntItem>& items, std::string& out) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ',';
        if (items[i].code == 0)
            out += '"' + items[i].text + '"';
        else
            out += cname_name(items[i].code);
    }
}

// The category letter as registration lines write it for this part of speech.
char written_category(const EntSense& s, char category) {
    // Only the first three letters decide, so a pos of "it5" plus further letters turns category V
    // into M.
    const std::string pos(s.pos, strnlen(s.pos, 3));
    if (category == 'V' && pos == "it5")
        return 'M';
    if (category == 'V' && (pos == "it9" || pos == "ads"))
        return 'G';
    if (category == 'C' && (pos == "itc" || pos == "itd" || pos == "itp" || pos == "adu"))
        return 'W';
    return category;
}

void put_frame(const EntSense& s, const EntSlot& slot, std::string& out) {
    const char category = written_category(s, static_cast<char>(slot.category));
    out += '[';
    out += static_cast<char>(slot.label);
    out += category;
    if (!slot.words.empty()) {
        out += '(';
        put_items(slot.words, out);
        out += ')';
    }
    if (!slot.features.empty()) {
        out += '<';
        put_items(slot.features, out);
        out += '>';
    }
    out += ']';
    // The test takes the category as written, after written_category, not the one stored in the
    // slot. The bound on slot.form keeps the table index valid.
    if (infl_class_letter_test(slot.label, category) && slot.form < REC_CONJ_FORM_COUNT)
        out += REC_CONJ_FORMS[slot.form].letter;
    // Braces appear here even around an empty okurigana, whereas a related slot in render_line
    // leaves them out.
    if (slot.hasOkurigana)
        out += '{' + slot.okurigana + '}';
}

// One registration line for a sense of a form item.
int render_line(const std::string& headword, const EntForm& f, const EntSense& s,
                std::string& line) {
    int status = escape(headword, line);
    const char* className = infl_class_name(f.wordClass);
    if (status != ST_OK)
        return status;
    if (className == nullptr)
        return ST_ENTRY_POS;
    line += '(';
    line += className;
    if (f.explicitPos) {
        line += ':';
        line += static_cast<char>(s.weight);
        // The length is capped at 5 because pos may fill its field without a terminator.
        line += std::string(s.pos, strnlen(s.pos, 5));
    }
    if (!f.codes.empty())
        line += ',' + f.codes;
    for (const std::string& irregular : f.irregulars)
        line += ',' + irregular;
    line += "):";

    std::vector<EntItem> features;
    const int unit = cname_code("UNIT");
    for (const EntItem& item : s.features) {
        // Items with code 0 are kept before the comparison, so literal text survives even if the
        // UNIT lookup yields 0.
        if (item.code == 0 || item.code != unit)
            features.push_back(item);
    }
    if (!features.empty()) {
        line += '[';
        put_items(features, line);
        line += ']';
    }
    std::string equivalent;
    status = ent_unstem(s.stem.c_str(), s.conj, equivalent);
    if (status == ST_OK)
        status = escape(equivalent, line);
    if (status != ST_OK)
        return status;
    if (f.wordClass == INFL_ADJECTIVE ||
        (f.wordClass >= INFL_VERB && f.wordClass <= INFL_VERB_TRANSITIVE)) {
        line += " (";
        line += ENT_CONJ_LETTERS[s.conj];
        line += ')';
    }

    std::string flags;
    for (const DictFlagRow& row : REC_DICT_FLAGS) {
        // Every bit of the mask must be set: a mask of 6 against flags of 2 gives 2, so no letter.
        // A zero mask would match every sense, hence the first test.
        if (row.word1 != 0 && (s.flags & row.word1) == row.word1)
            flags += row.letter;
    }
    // Fields count from 1, so field 1 takes letter 0 and field 15 takes letter 14.
    if (s.field >= 1 && s.field <= 15)
        flags += REC_FIELD_LETTERS[s.field - 1];
    if (!flags.empty())
        line += ':' + flags + ':';
    else if (!s.slots.empty() || s.restriction != 0)
        line += "::";

    for (size_t i = 0; i < s.slots.size(); ++i) {
        if (s.slots[i].label != ENT_RELATED_LABEL) {
            put_frame(s, s.slots[i], line);
            continue;
        }
        // A run of neighbouring related slots shares one pair of angle brackets, with commas
        // between them.
        line += '<';
        for (bool first = true; i < s.slots.size() && s.slots[i].label == ENT_RELATED_LABEL;
             ++i, first = false) {
            const EntSlot& r = s.slots[i];
            if (!first)
                line += ',';
            put_items(r.words, line);
            line += '[';
            line += static_cast<char>(r.category);
            line += ']';
            if (r.hasOkurigana && !r.okurigana.empty())
                line += '{' + r.okurigana + '}';
        }
        line += '>';
        // The inner loop stops one past the run and the outer loop adds one again. With related
        // slots at 2 and 3 it stops at 4, steps back to 3, and the outer loop resumes at 4.
        --i;
    }
    line += '\n';
    return ST_OK;
}

// Reads the record of `key` (a built key in a buffer of kRenderKeyRoom bytes) or
// the next in key order, and makes it the record being rendered.
int take_record(EntState& state, const char* record, int length) {
    state.renderForm = 0;
    return ent_record_read(record, length, state.rendered);
}

// Renders every form item of the record being rendered.
int render_all(EntState& state, size_t size, char* out) {
    if (size == 0)
        return ST_CAPACITY;
    // ent_render looks for the end of the existing text, so the buffer must start out empty.
    out[0] = '\0';
    int r;
    while ((r = ent_render(state, size, out)) > 0) {
    }
    // The result is 1 even when every sense was skipped and the text is empty.
    return r < 0 ? r : 1;
}

// Returns 1 with headword and text filled, or passes on the read's status when it is zero or
// negative, leaving both empty. The headword is taken from the key and is already set if rendering
// then fails.
int render_walk(EntState& state, int file, bool first, char* headword, size_t size, char* out) {
    if (size > 0)
        out[0] = '\0';
    headword[0] = '\0';
    std::vector<char> key(kRenderKeyRoom);
    std::vector<char> record(kRenderRecordRoom);
    int length = kRenderRecordRoom;
    int32_t position = 0;
    int status = first ? ixf_read_first(file, key.data(), &length, record.data(), &position)
                       : ixf_read_next(file, key.data(), &length, record.data(), &position);
    if (status <= 0)
        return status;
    std::string word;
    std::vector<EntKeyItem> items;
    if (!ent_key_parse(key.data(), kRenderKeyRoom, word, items))
        return ST_BAD_DATA_HEADER;
    // The caller's headword buffer needs ENT_HEADWORD_MAX bytes: the longest accepted word is one
    // shorter, leaving room for the terminator.
    if (word.size() >= ENT_HEADWORD_MAX)
        return ST_CAPACITY;
    std::memcpy(headword, word.c_str(), word.size() + 1);
    status = take_record(state, record.data(), length);
    return status != ST_OK ? status : render_all(state, size, out);
}

}  // namespace

int ent_render(EntState& state, size_t size, char* out) {
    const size_t used = strnlen(out, size);
    // No terminator within size bytes means there is nowhere to append; a size of 0 ends here too.
    if (used >= size)
        return ST_CAPACITY;
    std::string text;
    int lines = 0;
    // Form items whose senses are all skipped are passed over, so a result of 0 can only mean that
    // the record is finished.
    while (lines == 0 && state.renderForm < state.rendered.forms.size()) {
        const EntForm& f = state.rendered.forms[state.renderForm++];
        for (const EntSense& s : f.senses) {
            if (s.restriction == 1)
                continue;
            const int status = render_line(state.rendered.headword, f, s, text);
            if (status != ST_OK)
                return status;
            ++lines;
        }
    }
    if (lines == 0) {
        // Rewinds, so that a further call renders the same record from its first form item again.
        state.renderForm = 0;
        return 0;
    }
    // Equality is refused because the terminator needs a byte: 10 used plus 20 new bytes need a
    // size of 31.
    if (used + text.size() >= size)
        return ST_CAPACITY;
    std::memcpy(out + used, text.c_str(), text.size() + 1);
    return lines;
}

int ent_render_word(EntState& state, int file, const char* headword, size_t size, char* out) {
    if (size > 0)
        out[0] = '\0';
    std::vector<char> key = ent_key_make(headword, {});
    // The read gets the key buffer at full room, not just the length of the built key, since a
    // stored key can come back in it.
    key.resize(kRenderKeyRoom);
    std::vector<char> record(kRenderRecordRoom);
    int length = kRenderRecordRoom;
    int32_t position = 0;
    int status = ixf_read(file, key.data(), &length, record.data(), &position);
    if (status <= 0)
        return status;
    status = take_record(state, record.data(), length);
    if (status != ST_OK)
        return status;
    // The read may deliver the record of the next key when the headword has none, so a different
    // headword counts as not found.
    if (state.rendered.headword != headword)
        return 0;
    return render_all(state, size, out);
}

int ent_render_first(EntState& state, int file, char* headword, size_t size, char* out) {
    return render_walk(state, file, true, headword, size, out);
}

// Only the file is handed to the read, with a fresh key buffer, so the place in the walk is kept
// by ixf and not in state; start with ent_render_first.
int ent_render_next(EntState& state, int file, char* headword, size_t size, char* out) {
    return render_walk(state, file, false, headword, size, out);
}

/*
 * Finds the inflected forms of a headword and writes them, with a translation, as one dictionary
 * entry line. Forms are looked up first through the index irreg.skx, which gives the length and
 * offset of a tab-separated line in irreg.skd; without such a line the generator makes them. The
 * entry line is built by generating the regular forms again and spelling out just those typed
 * forms that differ from them. The writer at the end produces the same pair of files, so key
 * order, line length and offset must agree between it and the reader.
 */
#include "app/dicreg/reg_forms.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>

#include "dict/infl/infl.h"
#include "editor/recorddb/recorddb.h"
#include "platform/status.h"

namespace {

// This table and kLetters are indexed by RegPos and must keep its order. The letter starts the
// table key: the verb "go" is looked up as "Vgo".
constexpr int kInflCodes[4] = {INFL_NOUN, INFL_VERB, INFL_ADJECTIVE, INFL_ADVERB};
constexpr char kLetters[4] = {'N', 'V', 'A', 'D'};
constexpr std::size_t kWordMax = 32;    // longer words are never looked up
constexpr std::int32_t kLineMax = 512;  // a longer table line is damage

// Anything outside 0 to 3 becomes a noun, so the result can index the four-element tables without
// a further check.
int pos_index(int pos) {
    return pos >= kRegNoun && pos <= kRegAdverb ? pos : kRegNoun;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The table's index: keys compared as ASCII upper case; a key that extends
// another sorts after it.
class IrregIndex : public RecordDb {
protected:
    // Bytes are compared unsigned, so those above 0x7F sort after ASCII. The index is written and
    // searched with this order; changing it would make existing index files unsearchable.
    int Compare(const char* a, const char* b) override {
        for (;; ++a, ++b) {
            const auto x = static_cast<unsigned char>(upper(*a));
            const auto y = static_cast<unsigned char>(upper(*b));
            if (x != y || x == 0)
                return x < y ? -1 : x > y ? 1 : 0;
        }
    }
};

// A word of 512 bytes or more comes back unchanged. The status of InflectWord is not passed on:
// when no form can be made, the buffer still holds the word, and that is returned.
std::string inflect(const std::string& word, int code, int form) {
    char buffer[512] = {};
    if (word.size() >= sizeof buffer)
        return word;
    std::memcpy(buffer, word.data(), word.size());
    InflectWord(buffer, sizeof buffer, code, form);
    return buffer;
}

// The line of a key, read from the text file at the index's place.
bool read_line(const std::string& folder, const std::string& key, std::string& line) {
    IrregIndex index;
    if (index.Open((folder + "sys/irreg.skx").c_str(), "r", 0, 0, 0) != 0)
        return false;
    std::FILE* text = std::fopen((folder + "sys/irreg.skd").c_str(), "rb");
    bool found = false;
    std::int32_t length = 0, offset = 0;
    // The order matters: the values are read only after the key was found, and length and offset,
    // which come from a file, are checked before they size a buffer or move the file position.
    if (text != nullptr && index.Seek(key.c_str()) == 1 && index.GetValues(&length, &offset) == 1 &&
        length > 0 && length <= kLineMax && offset >= 0 &&
        std::fseek(text, offset, SEEK_SET) == 0) {
        std::string bytes(static_cast<std::size_t>(length), '\0');
        if (std::fread(bytes.data(), 1, bytes.size(), text) == bytes.size()) {
            // The stored length counts the closing line feed, which is dropped here:
            // "went\tgone\tgoes\tgoing\n" has length 21 and 20 bytes are kept. The length > 0 test
            // above keeps the subtraction from wrapping.
            line = bytes.substr(0, bytes.size() - 1);
            found = true;
        }
    }
    if (text != nullptr)
        std::fclose(text);
    index.Close();
    return found;
}

// Empty fields are kept, so that later forms stay in their slots: "a\t\tb" gives three fields, the
// middle one empty.
std::vector<std::string> split_tabs(const std::string& s) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t tab; (tab = s.find('\t', at)) != std::string::npos; at = tab + 1)
        out.push_back(s.substr(at, tab - at));
    out.push_back(s.substr(at));
    return out;
}

bool regular(const std::string& typed, const std::string& generated) {
    return typed.empty() || typed == generated;
}

}  // namespace

int InflectWord(char* word, std::size_t size, int code, int form) {
    if (code != INFL_NOUN && code != INFL_ADJECTIVE && code != INFL_ADVERB && code != INFL_VERB)
        return ST_ENTRY_POS;
    const char* automatic = "0";
    return infl_form(word, size, code, form, &automatic);
}

int reg_form_count(int pos) {
    static constexpr int kCounts[4] = {1, 4, 2, 2};
    return kCounts[pos_index(pos)];
}

RegForms reg_generate_forms(int pos, const std::string& headword) {
    const int p = pos_index(pos);
    std::string word = headword, complement;
    const std::size_t blank = headword.find(' ');
    // "give up" splits into "give" and " up"; the complement keeps its blank, so it can be
    // appended as it is. A headword that starts with a blank is inflected whole.
    if (p == kRegVerb && blank != std::string::npos && blank > 0) {
        word = headword.substr(0, blank);
        complement = headword.substr(blank);
    }
    RegForms forms;
    // Slots count from 0 but the engine's forms from 1. Slots past the count stay empty.
    for (int k = 0; k < reg_form_count(p); ++k)
        forms.slot[k] = inflect(word, kInflCodes[p], k + 1) + complement;
    return forms;
}

bool reg_lookup_irregular(const std::string& folder, int pos, const std::string& headword,
                          RegForms& forms) {
    const int p = pos_index(pos);
    std::string word = headword, complement;
    const std::size_t blank = headword.find(' ');
    // A leading blank leaves the word empty here, so the lookup fails below and reg_propose_forms
    // turns to the generator.
    if (p == kRegVerb && blank != std::string::npos) {
        word = headword.substr(0, blank);
        complement = headword.substr(blank);
    }
    if (word.empty() || word.size() > kWordMax)
        return false;
    std::string line;
    // An adjective without a line of its own under "A" takes the adverb's line under "D"; an
    // adverb is not looked up under "A".
    if (!read_line(folder, kLetters[p] + word, line) &&
        !(p == kRegAdjective && read_line(folder, "D" + word, line)))
        return false;
    const std::vector<std::string> fields = split_tabs(line);
    // Cleared only once a line was found, so a failed lookup leaves the caller's forms untouched.
    forms = RegForms{};
    for (std::size_t k = 0; k < fields.size() && k < 4; ++k)
        forms.slot[k] = fields[k] + complement;
    return true;
}

RegForms reg_propose_forms(const std::string& folder, int pos, const std::string& headword) {
    RegForms forms;
    if (!reg_lookup_irregular(folder, pos, headword, forms))
        forms = reg_generate_forms(pos, headword);
    return forms;
}

std::string reg_entry_line(int pos, const std::string& headword, const RegForms& typed,
                           const std::string& translation) {
    const int p = pos_index(pos);
    // The comparison is with the generator, not the table, so a form proposed from the table is
    // written out whenever the rules would give another one.
    const RegForms made = reg_generate_forms(p, headword);
    std::string line = headword;
    if (p == kRegNoun) {
        line += "(n";
        // An empty plural writes no form part, "(n)"; one equal to the generated plural gives
        // "(n,*)", and another one is spelled out after ",9,".
        if (!typed.slot[0].empty())
            line += regular(typed.slot[0], made.slot[0]) ? ",*" : ",9," + typed.slot[0];
    } else if (p == kRegVerb) {
        line += "(v,";
        std::string flags, irregulars;
        // Each slot adds one digit, and the irregular forms follow in slot order: "went" and
        // "gone" with two regular forms give "9900,went,gone". Four regular forms shrink to "*".
        for (int k = 0; k < 4; ++k) {
            const bool r = regular(typed.slot[k], made.slot[k]);
            flags += r ? '0' : '9';
            if (!r)
                irregulars += "," + typed.slot[k];
        }
        line += flags == "0000" ? "*" : flags + irregulars;
    } else {
        line += p == kRegAdjective ? "(a" : "(adv";
        const std::string &comp = typed.slot[0], &sup = typed.slot[1];
        // When both forms are empty or repeat the headword, no form part is written: "(a)" or
        // "(adv)". Otherwise each is judged against its generated form, so two that differ from it
        // give ",99," and both forms.
        const bool plain = regular(comp, headword) && regular(sup, headword);
        const bool rc = regular(comp, made.slot[0]), rs = regular(sup, made.slot[1]);
        if (!plain) {
            if (rc && rs)
                line += ",*";
            else if (rs)
                line += ",90," + comp;
            else if (rc)
                line += ",09," + sup;
            else
                line += ",99," + comp + "," + sup;
        }
    }
    return line + "):" + translation;
}

int reg_write_irregular(const std::string& stem, const std::vector<IrregEntry>& entries) {
    // Binary mode keeps the line feed one byte long, so the offsets counted below match the places
    // in the file.
    std::ofstream text(stem + ".skd", std::ios::binary | std::ios::trunc);
    IrregIndex index;
    if (!text)
        return ST_FILE_OPEN;
    if (int st = index.Open((stem + ".skx").c_str(), "w+", 0, 0, 0); st != 0)
        return st;
    std::set<std::string> keys;
    std::int32_t offset = 0;
    int status = 0;
    for (const IrregEntry& e : entries) {
        std::string key = e.letter + e.word, folded;
        for (char c : key)
            folded += upper(c);
        // The word is checked before its key is inserted, so a refused word does not claim the
        // key. Keys are folded to upper case because the index treats "Vgo" and "VGO" as equal.
        if (e.word.empty() || e.word.size() > kWordMax || !keys.insert(folded).second)
            continue;
        std::string line;
        for (const std::string& f : e.forms)
            line += (line.empty() ? "" : "\t") + f;
        line += '\n';
        if (static_cast<std::int32_t>(line.size()) > kLineMax)
            continue;
        // The key is stored with its NUL, where Compare stops. The offset grows only with lines
        // really written, so skipped entries leave no gap.
        status = index.Insert(key.c_str(), static_cast<int>(key.size()) + 1,
                              static_cast<std::int32_t>(line.size()), offset);
        if (status != 0)
            break;
        text << line;
        offset += static_cast<std::int32_t>(line.size());
    }
    // Both files are closed before the result is formed, since closing the stream flushes it and
    // can still fail. An earlier insertion error takes precedence over an error from closing.
    const int closed = index.Close();
    text.close();
    if (status == 0 && closed != 0)
        status = closed;
    return status == 0 && !text ? ST_FILE_WRITE : status;
}

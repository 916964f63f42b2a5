// The English forms of a headword registered in ejdesk's user dictionary:
// the inflection generator (the engine's own rules, dict/infl), the table of
// irregular forms shipped in the program folder (sys/irreg.skx, a RecordDb
// index, and sys/irreg.skd, its lines), and the entry line the registration
// dialog sends to the server ("go(v,9900,went,gone):行く").
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Writes form `form` of the word in `word` (NUL-terminated, `size` bytes of
// room) in place by the automatic rules at the end of the text. Codes: 0
// noun (form 1 plural), 3 adjective and 6 adverb (1 comparative, 2
// superlative), 9 verb (1 past, 2 past participle, 3 third person singular,
// 4 progressive). A non-negative value on success; ST_ENTRY_IRREGULAR
// (-10007) for an empty word, ST_ENTRY_POS (-10000) for an unknown code or
// form, ST_CAPACITY when the form does not fit; the word is then unchanged.
int InflectWord(char* word, std::size_t size, int code, int form);

// Parts of speech of the dialog's list (-1, none, is taken as a noun).
enum RegPos { kRegNoun = 0, kRegVerb = 1, kRegAdjective = 2, kRegAdverb = 3 };
// The number of forms of a part of speech: 1, 4, 2, 2.
int reg_form_count(int pos);

// Four form slots: a noun's plural; a verb's past, past participle, third
// person singular and progressive; comparative and superlative.
struct RegForms {
    std::string slot[4];
    bool operator==(const RegForms&) const = default;
};

// The regular forms. A verb typed with its particle ("give up") is inflected
// at its first word and keeps the rest; other headwords at their end.
RegForms reg_generate_forms(int pos, const std::string& headword);

// The forms the irregular table holds for the headword (a verb's complement
// appended to each), read from `folder`sys/irreg.sk[xd]; false when the files
// are missing, the word is longer than 32 bytes or has no line.
bool reg_lookup_irregular(const std::string& folder, int pos, const std::string& headword,
                          RegForms& forms);

// The table's forms, else the generated ones.
RegForms reg_propose_forms(const std::string& folder, int pos, const std::string& headword);

// The entry line of a registration (no line end): `typed` as the form edits
// hold them; a form counts as regular when empty or equal to the generated
// one.
std::string reg_entry_line(int pos, const std::string& headword, const RegForms& typed,
                           const std::string& translation);

// One line of the irregular table: key letter (N, V, A, D), word and its
// forms in slot order.
struct IrregEntry {
    char letter;
    std::string word;
    std::vector<std::string> forms;
};
// Writes `stem`.skx and `stem`.skd; the first entry of a key (compared
// without case) wins. 0 or a negative status.
int reg_write_irregular(const std::string& stem, const std::vector<IrregEntry>& entries);

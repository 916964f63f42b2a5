// The Japanese-to-English lexicon: EDICT's entries (with its computing terms
// and ENAMDICT's names) compiled by tools/jelexc into one sorted text file,
// and the irregular English forms beside it.
//
// jedict.txt, Shift-JIS, one entry a line, lines sorted by their key's bytes:
//   key TAB reading TAB flags TAB sense [TAB sense ...]
// key is the headword as written (a kanji entry is also found under its
// reading: first when it is usually written in kana, else after the words
// written so); flags are the source (E EDICT, C computing terms, S our
// software senses, N names, L loanwords, R an EDICT entry under its reading)
// and P for a common word; a sense is "pos,pos|gloss/gloss", its
// part-of-speech tags and its English glosses
// (a sense EDICT marks as computing's carries the tag "comp").
// jedict.idx: the byte offset of every line of jedict.txt, in order, as
// 32-bit numbers in the machine's order. Both are mapped, not read.
// jeforms.txt, ASCII: "v base past participle", "n base plural" and
// "b verb" (every English verb), tab separated, the lines in byte order
// (so by kind, then word); mapped too, and looked up in place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct JeSense {
    std::string pos;  // EDICT's tags, comma separated ("v5r,vt", "adj-i", "n")
    std::vector<std::string> glosses;
};

struct JeLexLine {
    std::string key, reading;
    char source = 'E';
    bool common = false;
    std::vector<JeSense> senses;
};

// Adds the entries of one EDICT-format text (Shift-JIS) to `out`: senses
// marked archaic, obsolete, vulgar, slang or dialectal are left out, and
// glosses lose their parenthesised notes; an entry left with no sense is
// dropped.
void je_lex_parse_edict(std::string_view sjis, char source, std::vector<JeLexLine>& out);
// The lexicon file's text of the lines, sorted by key.
std::string je_lex_write(std::vector<JeLexLine> lines);
// The index of a lexicon file's text (the jedict.idx bytes).
std::string je_lex_index(std::string_view text);

// Loanwords read back: an English word and a katakana word's romanisation
// have the same key when their consonants match as Japanese borrows them
// (l as r, v as b, an r after a vowel unsaid, doubled letters single). The
// lexicon holds the words of an English word list under kJeLoanMark + key,
// source L, one entry a word.
inline constexpr char kJeLoanMark = '\x01';
std::string je_loan_key_english(std::string_view word);
std::string je_loan_key_romaji(std::string_view romaji);
// The loanword lines of an English word list (one word a line): lowercase
// words of letters only.
void je_lex_loans(std::string_view words, std::vector<JeLexLine>& out);

class FileImage;

class JeLexicon {
public:
    // Maps DIR/jedict.txt with its index DIR/jedict.idx (an index that is
    // missing or does not fit the text is made again from the text) and
    // DIR/jeforms.txt. ST_OK, or ST_FILE_OPEN.
    int Load(const std::string& dir);
    // Takes the lexicon text and the forms text as they stand (tests).
    void Assign(std::string dict, std::string_view forms);
    // Every entry under a key: common entries of EDICT first, then its other
    // entries, common entries under their reading, the computing terms,
    // other entries under their reading, the names.
    std::vector<JeLexLine> Find(std::string_view key) const;
    bool Has(std::string_view key) const;

    // English forms: irregular ones from the forms list, else the regular
    // spelling rules.
    std::string Past(const std::string& verb) const;
    std::string Participle(const std::string& verb) const;
    std::string Plural(const std::string& noun) const;
    bool IsVerb(const std::string& word) const;

private:
    std::shared_ptr<const FileImage> image_, index_;  // the mapped files
    std::string owned_;                               // the text given to Assign
    std::vector<uint32_t> lines_;                     // start of every line, when not mapped
    // Whether the forms list has a line for the kind and word; `fields`
    // receives the fields after the word.
    bool FormFields(char kind, std::string_view word,
                    std::vector<std::string_view>* fields = nullptr) const;
    std::string_view Text() const;
    const uint32_t* LineStarts() const;
    std::size_t LineCount() const;
    // The forms text (mapped, or the one given to Assign put in line order)
    // and the start of each of its lines.
    std::shared_ptr<const FileImage> formsImage_;
    std::string formsOwned_;
    std::vector<uint32_t> formLines_;
    std::string_view FormsText() const;
    std::pair<std::size_t, std::size_t> Range(std::string_view key) const;
};

// Regular English spelling (no lexicon): the -s, -ed and -ing forms.
std::string je_english_s(const std::string& word);
std::string je_english_ed(const std::string& word);
std::string je_english_ing(const std::string& word);

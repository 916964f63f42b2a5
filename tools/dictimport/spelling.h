// Spelling of English inflected forms in lexicon sources. The engine's
// automatic inflection rules are fixed (user dictionaries rely on them) and
// misspell some words (open -> "openned", offer -> "offerred"), so each form
// is decided by an English word list and written with the code that makes
// it: the automatic code, a suffix code, or the form in full (code 9).
//
// Class and form numbers are infl_form's (dict/infl/infl.h): verbs 1 past,
// 2 past participle, 3 third person, 4 -ing; adjectives and adverbs 1
// comparative, 2 superlative; nouns and units 1 plural.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "tools/dictimport/dictimport.h"

// An English word list with its inflected forms, one word a line
// (/usr/share/dict/american-english).
struct ImpWords {
    std::unordered_set<std::string> words;
    // Whether the list holds the last word of text (after its last blank or
    // hyphen), as written or in lower case.
    bool attested(const std::string& text) const;
};
ImpWords imp_read_words(const std::string& text);

// The form of word made by one inflection code; "" when the code makes none.
std::string imp_form_by_code(const std::string& word, int inflClass, int form, char code);

// The regular spelling of a form: the automatic one when the word list has
// it, else the first the list has of the plain suffix (opened, photos), the
// doubled last letter (admitted, quizzes) and, by the word's ending, the
// e-dropping suffix (hoping) or "es" after "o" (volcanoes); the automatic one
// when the list has none of them. Candidates that would spell another word's
// form are not tried (faux pas: "passes", sho: "shoes").
std::string imp_choose_form(const std::string& word, int inflClass, int form,
                            const ImpWords& words);

// The code that makes spelling as the form of word: '0' when the automatic
// rule does, else the first suffix code that does, else '9'.
char imp_code_for(const std::string& word, int inflClass, int form, const std::string& spelling);

// The class line "(cls,codes,irregular...)" that makes these spellings of
// word's forms, one per form of the class; "(cls)" for none.
std::string imp_class_line(const std::string& cls, const std::string& word,
                           const std::vector<std::string>& spellings);

// The forms a group compiles to, made as the lexicon compiler makes them:
// one per form of the class, "" where the codes make none. False when the
// codes do not suit the class or the irregular forms.
bool imp_group_forms(const std::string& word, const std::string& cls, const std::string& codes,
                     const std::vector<std::string>& irregulars, std::vector<std::string>* forms);

// Checks the inflected forms of a lexicon source (UTF-8), one message
// "name:line: word: ..." per compiled form that is not WordNet's and is
//  - not in the word list while the regular form is;
//  - for nouns, adjectives and adverbs, spelled out or the headword itself
//    while the regular form is another word of the list (a noun given a
//    verb's past as plural, "set" for "sets");
//  - a comparison of an adjective or adverb whose regular comparison the
//    list does not have (onlier): such words take no codes.
std::vector<std::string> imp_check_source(const std::string& source, const std::string& name,
                                          const ImpWords& words, const ImpWordNet& wn);

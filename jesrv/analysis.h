// From MeCab's tokens to the units the ordering rules work on: content words
// (compound nouns joined where the lexicon knows the compound, numbers with
// their counters) with their English equivalents, and function words
// (particles, auxiliaries) that carry the grammar.
#pragma once

#include <string>
#include <vector>

#include "jesrv/lexicon.h"
#include "jesrv/morph.h"

enum class JeKind {
    Noun,
    Pronoun,
    Name,
    Number,  // a numeral, with its counter when one follows
    Verb,
    Adj,    // -i adjective
    AdjNa,  // -na adjective (noun-like stem)
    Adverb,
    Prenominal,  // この, 大きな
    Conj,
    Interj,
    Particle,
    Aux,  // auxiliary verbs and dependent verbs (いる after て)
    Prefix,
    Punct,
    Other,
};

struct JeUnit {
    JeKind kind = JeKind::Other;
    int start = 0, length = 0;  // Shift-JIS byte span in the sentence
    std::string surface, base;  // base: the lexicon headword
    JeToken first, last;        // the first and last token it covers
    // English equivalents, the chosen one first-ranked by default; empty
    // for function words.
    std::vector<std::string> equivs;
    int chosen = 0;
    bool learned = false;
    std::vector<std::string> verbal;  // a verbal noun's equivalents as a verb
    bool transitive = false;          // a verb the lexicon marks transitive
    bool temporal = false;            // a noun of time (昨日, 毎朝)
    bool adverbial = false;           // a noun also used as an adverb (一緒, 多く)
    bool honorific = false;           // written with the honorific お or ご: the hearer's
    bool attributive = false;         // a noun that modifies with の as an adjective (次: next)
    bool kept = false;                // text the user keeps untranslated: its English is itself
    bool latin = false;               // Latin letters, digits and signs: its English is itself
    std::string posName;              // the part of speech shown to the user
    long number = -1;                 // Number: the value
    std::string counter;              // Number: the counter's surface (人, 冊)
    bool humble = false;              // said humbly: 休業いたす, お詫び申し上げる
    bool unaccusative = false;        // intransitive with a transitive partner: 開く (開ける)

    const std::string& English() const;
    bool IsContent() const { return !equivs.empty(); }
};

// What the sentences of a document tell the next one: one per document (a
// server handle's run, a run of lines).
struct JeDiscourse {
    bool notice = false;  // an announcement: its writer is "we", agents unknown go passive
    // The last topic as a later sentence refers to it ("it", "he", "Tanaka");
    // empty for none.
    std::string topic;
    bool topicPerson = false;
    // A paragraph begins: its first sentence takes no earlier topic.
    void Paragraph() {
        topic.clear();
        topicPerson = false;
    }
};

// Learned choices: a headword's equivalent to take first.
class JeLearned {
public:
    virtual ~JeLearned() = default;
    virtual const std::string* Find(const std::string& headword) const = 0;
};

// The units of an analysed sentence.
std::vector<JeUnit> je_units(const std::vector<JeToken>& tokens, const JeLexicon& lex,
                             const JeLearned* learned);
// Whether a sentence reads as software text (messages, manuals): it holds a
// Latin word, or a word the computing terms list. Such text takes words'
// computing senses and has no speaker.
bool je_technical(const std::vector<JeUnit>& units, const JeLexicon& lex);
// The equivalents of a headword (with its reading in katakana, or empty) as
// a word of a class: the first gloss of each fitting sense, then the other
// glosses of the first; at most eight.
std::vector<std::string> je_equivalents(const JeLexicon& lex, const std::string& key,
                                        const std::string& reading, JeKind kind);
// The parts of speech the lexicon gives a headword, as the names shown to
// the user (名詞, 動詞, 形容詞, 形容動詞, 副詞), and the class of a name.
std::vector<std::string> je_parts_of_speech(const JeLexicon& lex, const std::string& key);
JeKind je_kind_of_name(const std::string& name);
// The English verb of a verbal noun's gloss (connection: connect; cooking:
// cook), checked against the lexicon's English verbs; empty when none.
std::string je_verb_of_noun(const std::string& gloss, const JeLexicon& lex);
// Hepburn romanisation of kana (hiragana or katakana, Shift-JIS); other
// characters are left out.
std::string je_romaji(const std::string& kana);
// The value of a numeral written in digits (ASCII or full-width) or kanji;
// -1 when it is none.
long je_numeral(const std::string& sjis);

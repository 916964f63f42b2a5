// The bulk import: English headwords and senses of the English-Japanese
// FreeDict dictionary, the conjugation classes of their Japanese equivalents
// from EDICT and the English parts of speech and irregular forms from
// WordNet, turned into a lexicon source of the lexicon compiler (lexc).
// Headwords of the core lexicon are left to it. Japanese text is handled as
// Shift-JIS inside and written out as UTF-8, the sources' encoding.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// One FreeDict entry (or one read from EDICT's glosses): a headword, its part-of-speech tag ("n",
// "v", "adj",
// ...) and its senses, each a list of Japanese translations (Shift-JIS).
struct ImpEntry {
    std::string headword;
    std::string tag;
    std::vector<std::vector<std::string>> senses;
};

// EDICT: part-of-speech tags ("v5k", "vt", "adj-i", "vs", ...) of every
// Japanese headword and reading (Shift-JIS), and "P" for a common word.
using ImpEdict = std::map<std::string, std::set<std::string>>;

// WordNet: the number of senses of a lemma per part of speech (noun, verb,
// adjective, adverb), the irregular forms of each base word, and the
// semantic category of a noun by the lexicographer file of its most frequent
// sense.
struct ImpWordNet {
    std::map<std::string, std::vector<int>> senses;  // lemma -> 4 counts
    std::map<std::string, std::vector<std::string>> nounForms, verbForms, adjForms;
    std::set<std::string> inflected;       // every irregular form
    std::set<std::string> inflectedIn[3];  // the irregular forms by the list's part of speech
    // Noun synsets by offset: the lexicographer file and the hypernyms
    // (instances included); the synsets of each noun lemma, most frequent first.
    struct Synset {
        int file = 0;
        std::vector<long> hypernyms;
    };
    std::map<long, Synset> synsets;
    std::map<std::string, std::vector<long>> nounSynsets;
    std::map<std::string, std::string> nounCategory;  // lemma -> category name
    // Per part of speech: the most frequent synset of each lemma, and the
    // lemmas of each synset (data files read by imp_read_wordnet_lemmas).
    std::map<std::string, long> firstSynset[4];
    std::map<long, std::vector<std::string>> synsetLemmas[4];
    // The nouns a relational adjective's synset is "of or relating to" (its
    // pertainym pointers, data.adj): adjective synset -> (lemma number, 0 for
    // every lemma; noun synset, noun lemma number, 0 for the first).
    struct Pertainym {
        int from;
        long noun;
        int to;
    };
    std::map<long, std::vector<Pertainym>> pertainyms;
};

// What the import did: the numbers written and the reasons for what it left out.
struct ImpStats {
    int headwords = 0;
    int senses = 0;
    std::map<std::string, int> skipped;
};

// The bytes of a file, and of a gzip (dictzip) file uncompressed: false when
// it cannot be read.
bool imp_read_file(const std::string& path, std::string& out);
bool imp_read_gzip(const std::string& path, std::string& out);

// Readers. The FreeDict entries are cut from the dictionary text (as dictd
// stores it, uncompressed) at the offsets its index gives.
std::vector<ImpEntry> imp_read_freedict(const std::string& index, const std::string& text);
ImpEdict imp_read_edict(const std::string& sjisText);
// The word classes ("n", "v", "adj", "adv") each headword already has; a
// headword of the core also holds "core".
using ImpKnown = std::map<std::string, std::set<std::string>>;
// Adds the word classes of the groups of a lexicon source (UTF-8).
void imp_add_known(const std::string& source, bool core, ImpKnown& known);
// Whether the import leaves word class cls of word alone: the word has it, or
// it is a headword of the core that the core's gaps (imp_add_gaps) do not
// open to that class.
bool imp_known(const ImpKnown& known, const std::string& word, const std::string& cls);
// A regular past participle of a known verb (wanted, used, stopped, carried)
// is read through the verb; an adjective of its own would compete with the
// verb's past tense in every clause. A core noun that is no verb there
// (crowd, cloud) leaves its -ed adjective (crowded) to be imported.
bool imp_participle_of_known_verb(const std::string& word, const ImpKnown& known);
// Entries read backwards from EDICT's glosses (Shift-JIS text) for the WordNet
// lemmas and word classes not in known: a gloss that is the word ("to" and
// the word for a verb) gives the entry's headword (its reading where EDICT
// marks it written in kana) in each word class that both EDICT's tags and
// WordNet give it; at most three per class, common entries first, then those
// where the word leads a short sense. Parts of words, expressions and
// archaic, rare or slang entries are passed over. Sorted by headword.
std::vector<ImpEntry> imp_edict_entries(const std::string& sjisText, const ImpWordNet& wn,
                                        const ImpKnown& known);
// EDICT's EUC-JP to Shift-JIS; a character code page 932 lacks is dropped.
bool imp_euc_to_sjis(const std::string& euc, std::string& sjis);
// The position of the ASCII character c in Shift-JIS text at a character
// boundary from `from` on, npos when there is none: a trail byte may be '['
// or ']' (the long-vowel mark ー is 0x81 0x5B, 余 0x97 0x5D).
std::size_t imp_find_ascii(const std::string& sjis, char c, std::size_t from = 0);
// Adds one WordNet file: an index file (pos 0-3 for noun, verb, adjective,
// adverb) or an exception list (forms of pos 0-2).
void imp_read_wordnet_index(const std::string& text, int pos, ImpWordNet& wn);
void imp_read_wordnet_exceptions(const std::string& text, int pos, ImpWordNet& wn);
// A data file (pos 0-3): the lemmas of every synset, in their order, and
// for adjectives their pertainyms.
void imp_read_wordnet_lemmas(const std::string& text, int pos, ImpWordNet& wn);
// data.noun: the lexicographer file and the hypernyms of every noun synset.
void imp_read_wordnet_noun_data(const std::string& text, ImpWordNet& wn);
// The category table, '#' comments: "LEMMA:SENSE CATEGORY" gives the category
// of a synset and of every synset below it (sense n of the lemma, 1 the most
// frequent), "FILE CATEGORY" that of the synsets of a lexicographer file.
// Each noun takes the category of its first sense: that of its nearest
// listed ancestor, else that of its file. False (with the line in *error)
// for a malformed line or an unknown synset.
bool imp_read_noun_categories(const std::string& text, ImpWordNet& wn, std::string* error);

// A group of a lexicon source (UTF-8): its headword, class line and entry
// lines.
struct ImpSourceGroup {
    std::string headword, wordClass, codes;
    std::vector<std::string> irregulars;
    int line;  // of the class line
    std::vector<std::string> entries;
};
std::vector<ImpSourceGroup> imp_source_groups(const std::string& source);

// The core lexicon as the import sees it: the word classes of its headwords
// ("n", "v", "a", "adv", "prep", ...), which the import leaves to it, and the
// forms of its verbs (past, participle, third person, -ing), which phrases
// beginning with one of them take.
struct ImpCore {
    std::map<std::string, std::set<std::string>> classes;
    std::map<std::string, std::vector<std::string>> verbForms;
    // The class ("n" or "v") the import adds to a core headword (imp_core_gaps).
    std::map<std::string, std::string> lacks;
};
// Adds one core source (UTF-8).
void imp_read_core(const std::string& source, ImpCore& core);
// The core's gaps: a core word that is only a noun takes the verb, one that
// is only a verb the noun, where WordNet gives that class at least a third
// as many senses as the core's (plug, shade, yell, boil; not make's noun).
// Words of other classes (function words, adjectives: as, near, nice) and
// irregular forms of other words (are, better) keep the core's readings
// alone.
void imp_core_gaps(const ImpWordNet& wn, ImpCore& core);
// Opens the core's gaps in known (to the EDICT glosses and derivations).
void imp_add_gaps(const ImpCore& core, ImpKnown& known);

struct ImpWords;

// The lexicon source (UTF-8) of every importable entry whose headword is not
// in the core, and of the class a core headword lacks (ImpCore::lacks),
// written as more groups of it ("+headword") at weight '%', below the core's
// own.
// Inflected forms are spelled by the word list (spelling.h).
std::string imp_build(const std::vector<ImpEntry>& entries, const ImpEdict& edict,
                      const ImpWordNet& wn, const ImpCore& core, const ImpWords& words,
                      ImpStats& stats);

// Entries of derived WordNet lemmas, for the word classes not in known, made
// from the first two equivalents of their base word in the lexicon sources
// (UTF-8: the core and what the import wrote): an -ly adverb from its
// adjective (happily 嬉しく, financially 財政的に), an -ness noun from its
// adjective (静かさ), a non- noun (非会員), -al, -ic, -ary, -ular, -ous and
// -less adjectives of nouns (英雄の, 火山の, 終わりのない), un- adjectives
// (静かでない), re- verbs (再確認する), and a verb from its own noun or its
// nominalisation (repudiate: repudiation, computerize: computerization,
// develop: development) where EDICT lets the noun's equivalent take する. An adjective that WordNet
// says relates to a noun (surgical: surgery) and no affix reaches takes that noun with の (外科の).
// A hyphenated lemma that neither these nor a synonym reach is built from its parts (深い海の). The
// base is the first of the word's spellings without the affix (happ-ily: happy, simpl-y: simple)
// that has equivalents of its class. No adjective is made for a participle of a known verb. With
// affixesOnly, only the affix derivations are tried (a second round over derived words: wrongful,
// wrongfully).
std::vector<ImpEntry> imp_derived_entries(const std::vector<std::string>& sources,
                                          const ImpWordNet& wn, const ImpEdict& edict,
                                          const ImpKnown& known, bool affixesOnly = false);

// Headwords for the other attested spellings of verb forms (UTF-8 source):
// the regular form the word list has where the lexicon sources (UTF-8) give
// a verb another (spilled beside WordNet's spilt, traveled beside the core's
// travelled, lighted beside lit). Each is written as the form it is, with the
// verb's entries (past vt1c, participle pt1, -ing rt1 and gt1s for it1).
// Spellings that are a headword of the sources or a form of another verb are
// left out.
std::string imp_variant_forms(const std::vector<std::string>& sources, const ImpWords& words);

// Adjectives "well-" and the past participle of a verb of the first
// coreSources sources (the core), for its transitive senses: よく and the
// passive state (well-trained よく訓練されている), a state adjective as tired
// is. A headword of any source keeps its own entries (well-known).
std::string imp_well_compounds(const std::vector<std::string>& sources, std::size_t coreSources);

// WordNet's adjectives un- and the past participle of a verb of the sources,
// for its transitive senses: the negated passive state, an い adjective
// (unimproved 改良されていない, untapped 利用されていない).
std::string imp_un_participles(const std::vector<std::string>& sources, const ImpWordNet& wn);

// Adjectives of a cardinal of the core (or half) and a core noun counted
// as a unit of time or measure, joined by a hyphen: the figures, the
// counted form and の (three-day 3日間の, ten-mile 10マイルの, half-hour
// 半時間の), and the ages of a cardinal (three-year-old 3歳の, six-month-old
// 生後6か月の). A headword of any source keeps its own entries.
std::string imp_number_compounds(const std::vector<std::string>& sources, std::size_t coreSources);

// The conjugation type letter of a Japanese verb (Shift-JIS) by EDICT, or 0
// when it cannot be written as a verb; *transitive tells whether EDICT marks it
// transitive. Exposed for the tests.
char imp_verb_type(const std::string& sjis, const ImpEdict& edict, bool* transitive);

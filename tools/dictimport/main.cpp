// dictimport: turns Debian's dictionaries into a lexicon source, and reports
// on a compiled system dictionary.
//
//   dictimport OUT.lex FREEDICT.index FREEDICT.dict.dz EDICT WORDNET-DIR CATEGORIES WORDS
//   CORE.lex...
//
// CATEGORIES gives the semantic category of the nouns of each WordNet
// lexicographer file (data/core/nouncats.def); WORDS is an English word list
// with inflected forms (one word a line) that spells the imported words'
// inflected forms.
//   dictimport report STEM
//   dictimport loans OUT.txt WORDNET-DIR
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "dict/records/dbsfile.h"
#include "dict/records/record.h"
#include "engine/tok/tok.h"
#include "platform/status.h"
#include "tools/dictimport/dictimport.h"
#include "tools/dictimport/spelling.h"

namespace {

const char* const WORDNET_KINDS[] = {"noun", "verb", "adj", "adv"};

int fail(const std::string& what) {
    std::fprintf(stderr, "dictimport: %s\n", what.c_str());
    return 1;
}

int import(int argc, char** argv) {
    std::string index, dict, euc, edictText, out;
    if (!imp_read_file(argv[2], index) || !imp_read_gzip(argv[3], dict))
        return fail("cannot read the FreeDict dictionary " + std::string(argv[3]));
    if (!imp_read_file(argv[4], euc) || !imp_euc_to_sjis(euc, edictText))
        return fail("cannot read EDICT " + std::string(argv[4]));
    ImpWordNet wn;
    const char* const* kinds = WORDNET_KINDS;
    for (int pos = 0; pos < 4; ++pos) {
        std::string text;
        if (!imp_read_file(std::string(argv[5]) + "/index." + kinds[pos], text))
            return fail("cannot read WordNet in " + std::string(argv[5]));
        imp_read_wordnet_index(text, pos, wn);
        if (pos < 3 && imp_read_file(std::string(argv[5]) + "/" + kinds[pos] + ".exc", text))
            imp_read_wordnet_exceptions(text, pos, wn);
    }
    std::string nouns, categories, error;
    if (!imp_read_file(std::string(argv[5]) + "/data.noun", nouns))
        return fail("cannot read WordNet in " + std::string(argv[5]));
    imp_read_wordnet_noun_data(nouns, wn);
    for (int pos = 0; pos < 4; ++pos) {
        std::string text;
        if (!imp_read_file(std::string(argv[5]) + "/data." + kinds[pos], text))
            return fail("cannot read WordNet in " + std::string(argv[5]));
        imp_read_wordnet_lemmas(text, pos, wn);
    }
    if (!imp_read_file(argv[6], categories))
        return fail(std::string("cannot read the noun categories ") + argv[6]);
    if (!imp_read_noun_categories(categories, wn, &error))
        return fail(std::string(argv[6]) + ": malformed line: " + error);
    std::string wordList;
    if (!imp_read_file(argv[7], wordList))
        return fail(std::string("cannot read the word list ") + argv[7]);
    ImpWords words = imp_read_words(wordList);
    ImpCore core;
    std::vector<std::string> sources;
    for (int i = 8; i < argc; ++i) {
        std::string text;
        if (!imp_read_file(argv[i], text))
            return fail(std::string("cannot read ") + argv[i]);
        imp_read_core(text, core);
        sources.push_back(text);
    }
    imp_core_gaps(wn, core);
    ImpStats stats;
    std::vector<ImpEntry> entries = imp_read_freedict(index, dict);
    const std::size_t freedictEntries = entries.size();
    // EDICT's glosses fill in the WordNet lemmas and word classes the core and
    // FreeDict lack: what FreeDict gives is known once it is written.
    const ImpEdict edict = imp_read_edict(edictText);
    ImpKnown known;
    for (const auto& text : sources)
        imp_add_known(text, true, known);
    imp_add_gaps(core, known);
    ImpStats firstPass;
    imp_add_known(imp_build(entries, edict, wn, core, words, firstPass), false, known);
    std::vector<ImpEntry> fromEdict = imp_edict_entries(edictText, wn, known);
    auto merge = [&entries](const std::vector<ImpEntry>& more) {
        entries.insert(entries.end(), more.begin(), more.end());
        std::stable_sort(entries.begin(), entries.end(), [](const ImpEntry& a, const ImpEntry& b) {
            return a.headword < b.headword;
        });
    };
    merge(fromEdict);
    // Derived words read their base's equivalents from all the sources give;
    // a second round derives from the derived words (wrong, wrongful,
    // wrongfully).
    std::size_t derivedCount = 0;
    sources.push_back("");
    for (int round = 0; round < 2; ++round) {
        ImpStats pass;
        sources.back() = imp_build(entries, edict, wn, core, words, pass);
        imp_add_known(sources.back(), false, known);
        std::vector<ImpEntry> derived = imp_derived_entries(sources, wn, edict, known, round > 0);
        derivedCount += derived.size();
        merge(derived);
    }
    sources.back() = imp_build(entries, edict, wn, core, words, stats);
    std::string source =
        "# Imported from FreeDict eng-jpn, EDICT and WordNet by dictimport; generated, not "
        "edited.\n" +
        sources.back() + imp_variant_forms(sources, words) +
        imp_well_compounds(sources, sources.size() - 1) + imp_un_participles(sources, wn) +
        imp_number_compounds(sources, sources.size() - 1);
    std::string temp = std::string(argv[1]) + ".tmp";
    if (!(std::ofstream(temp, std::ios::binary) << source) ||
        std::rename(temp.c_str(), argv[1]) != 0)
        return fail(std::string("cannot write ") + argv[1]);
    std::printf(
        "dictimport: %zu FreeDict entries, %zu from EDICT's glosses, %zu derived; wrote %d "
        "headwords with %d senses\n",
        freedictEntries, fromEdict.size(), derivedCount, stats.headwords, stats.senses);
    for (const auto& [why, count] : stats.skipped)
        std::printf("dictimport: skipped %d: %s\n", count, why.c_str());
    return 0;
}

// Counts a compiled dictionary: records, distinct headwords, senses, keys.
int report(const char* stem) {
    DbsFile* f = rec_file_open(stem);
    if (!f)
        return fail(std::string("cannot open ") + stem + ".Dbs");
    std::vector<uint8_t> record(REC_MAX_SIZE);
    std::set<std::string> headwords;
    long records = 0, senses = 0;
    for (long at = DBS_HEADER_SIZE, next; (next = rec_file_read(f, at, record.data())) > 0;
         at = next) {
        RecordView v;
        if (rec_validate(record.data()) != 0 || rec_view(record.data(), &v) != 0)
            break;
        ++records;
        senses += rec_header(record.data()).senseCount;
        headwords.insert(v.pool);
    }
    rec_file_close(f);
    std::string dky;
    if (!imp_read_file(std::string(stem) + ".dky", dky) || dky.size() < 8)
        return fail(std::string("cannot read ") + stem + ".dky");
    unsigned long keys = 0;
    for (int i = 7; i >= 4; --i)
        keys = keys << 8 | static_cast<unsigned char>(dky[i]);
    std::printf("system dictionary %s: %zu headwords, %ld records, %ld senses, %lu keys\n", stem,
                headwords.size(), records, senses, keys);
    return 0;
}

// Writes the English words a word unknown to the lexicon may be read as a
// loanword for: WordNet's one-word lemmas of four to 31 lowercase letters,
// sorted, one a line, behind the mark that lets the tokenizer search them in
// place. Names of programs and files are no lemma and stay in Latin letters.
int loans(const char* out, const std::string& wordnet) {
    ImpWordNet wn;
    for (int pos = 0; pos < 4; ++pos) {
        std::string text;
        if (!imp_read_file(wordnet + "/index." + WORDNET_KINDS[pos], text))
            return fail("cannot read WordNet in " + wordnet);
        imp_read_wordnet_index(text, pos, wn);
    }
    std::string list(TOK_LOANS_SORTED_MARK);
    for (const auto& [lemma, counts] : wn.senses)
        if (lemma.size() >= 4 && lemma.size() <= 31 &&
            std::all_of(lemma.begin(), lemma.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            list += lemma + "\n";
    if (!(std::ofstream(out, std::ios::binary) << list))
        return fail(std::string("cannot write ") + out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "report")
        return report(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "loans")
        return loans(argv[2], argv[3]);
    if (argc >= 8)
        return import(argc, argv);
    std::fputs(
        "usage: dictimport OUT.lex FREEDICT.index FREEDICT.dict.dz EDICT WORDNET-DIR CATEGORIES "
        "WORDS CORE.lex...\n"
        "       dictimport report STEM\n"
        "       dictimport loans OUT.txt WORDNET-DIR\n",
        stderr);
    return 2;
}

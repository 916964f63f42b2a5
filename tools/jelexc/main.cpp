// jelexc: compiles the Japanese-to-English lexicon and the English forms.
//
//   jelexc OUT-DIR EDICT COMPDIC ENAMDICT WORDNET-DIR [SOFTWARE-TERMS [WORDS]]
//
// Writes OUT-DIR/jedict.txt with its index jedict.idx (jesrv/lexicon.h gives
// their format) and
// OUT-DIR/jeforms.txt from EDICT, its computing terms (compdic) and ENAMDICT
// (all EUC-JP), our own software senses of common words (EDICT's format,
// UTF-8, read with the computing terms), the words of an English word list
// as loanwords (WORDS, one a line) and WordNet's verbs (index.verb) and exception lists (verb.exc,
// noun.exc).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "jesrv/lexicon.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"

namespace {

bool readSjis(const std::string& path, std::string& out) {
    std::string euc;
    return imp_read_file(path, euc) && imp_euc_to_sjis(euc, out);
}

int fail(const std::string& what) {
    std::fprintf(stderr, "jelexc: %s\n", what.c_str());
    return 1;
}

// Participles of the irregular verbs: of two forms the one WordNet spells
// with u where the other has a (begun, sung), else the one ending in n or
// ne (taken, gone); a single form serves both.
std::string englishForms(const ImpWordNet& wn) {
    std::string out;
    for (const auto& [base, forms] : wn.verbForms) {
        std::vector<std::string> f;
        for (const auto& x : forms)
            if (x != base && !x.ends_with("ing") && (!x.ends_with("s") || base.ends_with("s")) &&
                x.find(' ') == std::string::npos && std::find(f.begin(), f.end(), x) == f.end())
                f.push_back(x);
        if (f.empty() || f.size() > 2 || base.find(' ') != std::string::npos)
            continue;
        std::string past = f[0], part = f.back();
        auto isPart = [&](const std::string& a, const std::string& b) {
            std::size_t u = a.find('u');
            if (a.size() == b.size() && u != std::string::npos && b[u] == 'a')
                return true;
            u = b.find('u');
            if (a.size() == b.size() && u != std::string::npos && a[u] == 'a')
                return false;
            return a.ends_with("n") || a.ends_with("ne");
        };
        if (f.size() == 2 && isPart(f[0], f[1]))
            std::swap(past, part);
        out += "v\t" + base + "\t" + past + "\t" + part + "\n";
    }
    for (const auto& [lemma, counts] : wn.senses)
        if (counts[1] > 0 && lemma.find(' ') == std::string::npos)
            out += "b\t" + lemma + "\n";
    for (const auto& [base, forms] : wn.nounForms)
        if (base.find(' ') == std::string::npos && !forms.empty() && forms[0] != base)
            out += "n\t" + base + "\t" + forms[0] + "\n";
    // in byte order, which the translator looks the lines up in
    std::vector<std::string> lines;
    for (std::size_t from = 0, end; from < out.size(); from = end + 1) {
        end = out.find('\n', from);
        lines.push_back(out.substr(from, end - from + 1));
    }
    std::sort(lines.begin(), lines.end());
    out.clear();
    for (const auto& l : lines)
        out += l;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6 || argc > 8)
        return fail(
            "usage: jelexc OUT-DIR EDICT COMPDIC ENAMDICT WORDNET-DIR [SOFTWARE-TERMS [WORDS]]");
    std::string dir = argv[1], edict, compdic, enamdict, verbs, nouns, verbIndex;
    if (!readSjis(argv[2], edict))
        return fail(std::string("cannot read EDICT ") + argv[2]);
    if (!readSjis(argv[3], compdic))
        return fail(std::string("cannot read the computing terms ") + argv[3]);
    if (!readSjis(argv[4], enamdict))
        return fail(std::string("cannot read ENAMDICT ") + argv[4]);
    std::string wnDir = argv[5];
    if (!imp_read_file(wnDir + "/verb.exc", verbs) || !imp_read_file(wnDir + "/noun.exc", nouns) ||
        !imp_read_file(wnDir + "/index.verb", verbIndex))
        return fail("cannot read WordNet's exception lists in " + wnDir);

    std::vector<JeLexLine> lines;
    je_lex_parse_edict(edict, 'E', lines);
    je_lex_parse_edict(compdic, 'C', lines);
    if (argc >= 7) {
        std::string utf8, terms;
        if (!imp_read_file(argv[6], utf8) || text_to_sjis(utf8, terms) != ST_OK)
            return fail(std::string("cannot read the software terms ") + argv[6]);
        je_lex_parse_edict(terms, 'S', lines);
    }
    je_lex_parse_edict(enamdict, 'N', lines);
    if (argc == 8) {
        std::string words;
        if (!imp_read_file(argv[7], words))
            return fail(std::string("cannot read the word list ") + argv[7]);
        je_lex_loans(words, lines);
    }
    std::string lexicon = je_lex_write(lines);

    ImpWordNet wn;
    imp_read_wordnet_exceptions(verbs, 1, wn);
    imp_read_wordnet_exceptions(nouns, 0, wn);
    imp_read_wordnet_index(verbIndex, 1, wn);
    std::ofstream lex(dir + "/jedict.txt", std::ios::binary),
        index(dir + "/jedict.idx", std::ios::binary), forms(dir + "/jeforms.txt", std::ios::binary);
    lex << lexicon;
    index << je_lex_index(lexicon);
    forms << englishForms(wn);
    if (!lex || !index || !forms)
        return fail("cannot write into " + dir);
    std::printf("jelexc: %zu entries\n", lines.size());
    return 0;
}

// techdic GROUPS CODES OUT CORE [COMPDIC]
//
// Builds the technical-term dictionary: a user dictionary of the current
// format (OUT names it; ".udc", ".key" and ".dir" are written beside) that the
// engine opens read-only before the system dictionary, so that its senses
// win where both know a word. It holds the curated core (CORE: UTF-8 lines
// in the user-dictionary entry syntax, '#' comments) and the noun compounds
// of Debian's computing dictionary (COMPDIC: EDICT format in EUC-JP): every
// English gloss of two to four lower-case words becomes a headword with the
// Japanese of the first entry that glosses it, an entry whose gloss comes
// first and whose Japanese is written solid (without "・") preferred. A core
// headword is never taken from COMPDIC. The entries are compiled with the
// part-of-speech groups (GROUPS, rules.gtb) and code names (CODES, sys.ft)
// of the engine that reads them.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "dict/udic/udf.h"
#include "dict/udset/udset.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"

namespace {

bool read_file(const char* path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return bool(in);
}

// A gloss the import takes: two to four words of lower-case ASCII letters
// (hyphens inside), no note, no "to" of a verb.
bool compound_gloss(const std::string& g) {
    int words = 1;
    for (std::size_t i = 0; i < g.size(); ++i) {
        char c = g[i];
        bool inside = i > 0 && i + 1 < g.size();
        if (c == ' ' && inside && g[i - 1] != ' ')
            ++words;
        else if (!(c >= 'a' && c <= 'z') && !(c == '-' && inside))
            return false;
    }
    return words >= 2 && words <= 4 && g.rfind("to ", 0) != 0;
}

// Shift-JIS text with its double-byte digits and Latin letters made single-
// byte, as the engine's output writes them (１０進数: 10進数).
std::string narrow(const std::string& sjis) {
    std::string out;
    for (std::size_t i = 0; i < sjis.size(); i += text_char_bytes(sjis, i)) {
        unsigned char lead = static_cast<unsigned char>(sjis[i]);
        unsigned char trail = i + 1 < sjis.size() ? static_cast<unsigned char>(sjis[i + 1]) : 0;
        if (lead == 0x82 && trail >= 0x4F && trail <= 0x58)
            out += char('0' + trail - 0x4F);
        else if (lead == 0x82 && trail >= 0x60 && trail <= 0x79)
            out += char('A' + trail - 0x60);
        else if (lead == 0x82 && trail >= 0x81 && trail <= 0x9A)
            out += char('a' + trail - 0x81);
        else
            out += sjis.substr(i, text_char_bytes(sjis, i));
    }
    return out;
}

// One candidate Japanese of a gloss and how good it is (lower is better).
struct Candidate {
    int rank = 99;
    std::string japanese;
};

// The compounds of COMPDIC (Shift-JIS text): gloss -> Japanese.
std::map<std::string, std::string> compounds(const std::string& sjis) {
    std::map<std::string, Candidate> best;
    std::istringstream in(sjis);
    for (std::string line; std::getline(in, line);) {
        std::size_t slash = line.find(" /");
        std::size_t end = line.find_first_of(" ");
        if (slash == std::string::npos || line.compare(slash + 2, 3, "(n)") != 0)
            continue;
        const std::string japanese = narrow(line.substr(0, end));
        const bool solid = japanese.find("\x81\x45") == std::string::npos;  // no "・"
        std::string glosses = line.substr(slash + 5);
        std::istringstream gs(glosses);
        int position = 0;
        for (std::string g; std::getline(gs, g, '/'); ++position) {
            while (!g.empty() && g.front() == ' ')
                g.erase(0, 1);
            if (!compound_gloss(g))
                continue;
            Candidate c{(position == 0 ? 0 : 2) + (solid ? 0 : 1), japanese};
            auto [at, fresh] = best.emplace(g, c);
            if (!fresh && c.rank < at->second.rank)
                at->second = c;
        }
    }
    std::map<std::string, std::string> out;
    for (const auto& [gloss, c] : best)
        out[gloss] = c.japanese;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: techdic GROUPS CODES OUT CORE [COMPDIC]\n");
        return 2;
    }
    if (pos_load_groups(argv[1]) != ST_OK || cname_load(argv[2]) != ST_OK) {
        std::fprintf(stderr, "techdic: cannot load %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    argv += 2;
    std::string coreText, core, euc, compdic;
    if (!read_file(argv[2], coreText) || text_to_sjis(coreText, core) != ST_OK) {
        std::fprintf(stderr, "techdic: cannot read %s as UTF-8 text\n", argv[2]);
        return 1;
    }
    if (argc == 6 && (!read_file(argv[3], euc) || !imp_euc_to_sjis(euc, compdic))) {
        std::fprintf(stderr, "techdic: cannot read %s as EUC-JP text\n", argv[3]);
        return 1;
    }
    std::string lines;
    std::set<std::string> heads;
    std::istringstream in(core);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        heads.insert(line.substr(0, line.find('(')));
        lines += line + "\n";
    }
    const std::size_t coreLines = heads.size();
    for (const auto& [gloss, japanese] : compounds(compdic))
        if (heads.insert(gloss).second)
            lines += gloss + "(n,0):" + japanese + "\n";

    for (const char* ext : {".udc", ".key", ".dir"})
        std::remove((std::string(argv[1]) + ext).c_str());
    int st = uds_create(argv[1]);
    int handle = st == ST_OK ? udf_open(UDF_OPEN_OR_CREATE, argv[1]) : st;
    st = handle < 0 ? handle : udf_register_lines(handle, lines.c_str());
    if (st != ST_OK) {
        UdfProgress p = udf_progress();
        std::fprintf(stderr, "techdic: status %d at entry %d\n", st, p.line);
    }
    if (handle >= 0 && udf_close(handle) != ST_OK && st == ST_OK)
        st = ST_FILE_WRITE;
    std::printf("techdic: %zu headwords (%zu curated)\n", heads.size(), coreLines);
    return st == ST_OK ? 0 : 1;
}

// Readers of the three Debian dictionaries the import draws on.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"
#include "tools/dictimport/spelling.h"

namespace {

// Removes one trailing '\r' from a line, so CRLF files read like LF ones. Empty lines are kept,
// which lets imp_source_groups number the lines by counting them. Empty text gives no lines at
// all.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        out.push_back(l);
    }
    return out;
}

// dictd's index numbers: base64 digits, most significant first.
long base64(const std::string& s) {
    static const std::string digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    long v = 0;
    for (char c : s) {
        std::size_t d = digits.find(c);
        // The limit is tested before the multiplication, so v * 64 stays near 2^46 and fits a
        // 64-bit long. A foreign character or an oversized number gives -1 and an empty string
        // gives 0. For "Bc" the digits are 1 and 28, which makes 1 * 64 + 28 = 92.
        if (d == std::string::npos || v > (1L << 40))
            return -1;
        v = v * 64 + static_cast<long>(d);
    }
    return v;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Cuts off the number of the next sense (" 2.") that may trail a line of
// translations.
void cutNextNumber(std::string& l) {
    std::size_t blank = l.rfind(' ');
    // The size test asks for at least one character between the blank and the full stop, so a bare
    // " ." stays. In "訳, 訳 2." the last blank stands before "2." and the erase leaves "訳, 訳".
    if (blank != std::string::npos && l.size() > blank + 2 && l.back() == '.' &&
        std::all_of(l.begin() + blank + 1, l.end() - 1, isDigit))
        l.erase(blank);
}

// A sense line "1. 訳, 訳"; the numbers are cut off.
bool senseLine(std::string& l) {
    std::size_t i = 0;
    while (i < l.size() && isDigit(l[i]))
        ++i;
    // i is the number of leading digits. "1. 訳 2." has i = 1, finds ". " there and loses its first
    // three bytes, then its trailing " 2.". When the answer is false, l is unchanged.
    if (i == 0 || l.compare(i, 2, ". ") != 0)
        return false;
    l.erase(0, i + 2);
    cutNextNumber(l);
    return true;
}

bool asciiOnly(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Splits "訳, 訳" and converts each translation to Shift-JIS; one that code
// page 932 cannot hold is dropped here and judged no further.
std::vector<std::string> translations(const std::string& utf8) {
    std::vector<std::string> out;
    // After the last translation comma equals the size, so p becomes size + 2 and the loop ends.
    // Empty text runs through once and adds nothing.
    for (std::size_t p = 0; p <= utf8.size();) {
        std::size_t comma = std::min(utf8.find(", ", p), utf8.size());
        std::string t = utf8.substr(p, comma - p), sjis;
        if (!t.empty() && text_to_sjis(t, sjis) == ST_OK)
            out.push_back(sjis);
        p = comma + 2;
    }
    return out;
}

// Returns an entry with an empty headword when the first line does not end in a tag "<...>";
// imp_read_freedict drops such entries.
ImpEntry parseEntry(const std::string& text) {
    std::vector<std::string> ls = lines(text);
    ImpEntry e;
    if (ls.empty())
        return e;
    const std::string& head = ls[0];
    std::size_t lt = head.rfind(" <"), slash = head.find(" /");
    if (lt == std::string::npos || head.back() != '>')
        return e;
    // Without a pronunciation slash is npos, the largest value, so min takes lt. For "cat /kat/
    // <n>" slash is 3 and lt is 9: the headword is "cat", and the tag is the 13 - 9 - 3 = 1 byte
    // at 11, "n".
    e.headword = head.substr(0, std::min(slash, lt));
    e.tag = head.substr(lt + 2, head.size() - lt - 3);
    bool numbered = false;
    for (std::size_t i = 1; i < ls.size(); ++i) {
        std::string l = ls[i];
        if (senseLine(l)) {
            numbered = true;
            // A sense is added even if none of its translations could be converted, so a list in
            // senses may be empty.
            e.senses.push_back(translations(l));
        }
    }
    // An entry without numbered senses has its translations on the line after
    // the head, followed by the number of the next sense when the other
    // senses give only English.
    if (!numbered && ls.size() > 1 && !asciiOnly(ls[1])) {
        cutNextNumber(ls[1]);
        e.senses.push_back(translations(ls[1]));
    }
    return e;
}

}  // namespace

// An index line holds a word, an offset and a length, separated by tabs; the last two cut the
// article out of text for parseEntry. Entries with the same headword come in no fixed order,
// because std::sort is not stable.
std::vector<ImpEntry> imp_read_freedict(const std::string& index, const std::string& text) {
    std::vector<ImpEntry> out;
    std::set<long> seen;
    for (const auto& l : lines(index)) {
        std::size_t t1 = l.find('\t'), t2 = l.find('\t', t1 + 1);
        if (t1 == std::string::npos || t2 == std::string::npos || l.rfind("00database", 0) == 0)
            continue;
        long offset = base64(l.substr(t1 + 1, t2 - t1 - 1)), length = base64(l.substr(t2 + 1));
        // The insert stands last so that an offset is recorded only after its range has proved
        // valid; a broken line then cannot block a later good one. When several index words point
        // to one article, only the first adds an entry.
        if (offset < 0 || length <= 0 || static_cast<std::size_t>(offset + length) > text.size() ||
            !seen.insert(offset).second)
            continue;
        ImpEntry e = parseEntry(text.substr(offset, length));
        if (!e.headword.empty())
            out.push_back(std::move(e));
    }
    std::sort(out.begin(), out.end(),
              [](const ImpEntry& a, const ImpEntry& b) { return a.headword < b.headword; });
    return out;
}

// Converts as much as iconv takes in one call and resumes behind each byte it refuses. False means
// that there is no converter, or that input was left over when the output was full.
bool imp_euc_to_sjis(const std::string& in, std::string& out) {
    iconv_t cd = iconv_open("CP932", "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    out.resize(in.size() + in.size() / 2 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size(), room = out.size();
    char* dst = out.data();
    while (left > 0) {
        // iconv moves src, dst and both counts up to the point where it stops, so the next round
        // goes on from there and converts nothing twice.
        if (iconv(cd, &src, &left, &dst, &room) != static_cast<std::size_t>(-1))
            break;
        // Skipping input cannot cure a full output. left stays above zero, which makes the
        // function return false.
        if (errno == E2BIG)
            break;
        ++src, --left;  // an invalid or unconvertible byte
    }
    // room is what iconv left unused, so this cuts out to the bytes written.
    out.resize(out.size() - room);
    iconv_close(cd);
    return left == 0;
}

// Steps by whole characters because the second byte of a Shift-JIS character can equal an ASCII
// one: 表 is 0x95 0x5C, and 0x5C is also the backslash. from must be the start of a character.
std::size_t imp_find_ascii(const std::string& sjis, char c, std::size_t from) {
    for (std::size_t i = from; i < sjis.size(); i += text_char_bytes(sjis, i))
        if (sjis[i] == c)
            return i;
    return std::string::npos;
}

// "漢字;漢字 [かな;かな] /(v5k,vt) gloss/(n) gloss/": every headword and
// reading gets the tags of every parenthesised group of plain tag letters.
ImpEdict imp_read_edict(const std::string& sjisText) {
    ImpEdict out;
    for (const auto& l : lines(sjisText)) {
        // A plain find is enough for the slash and the parentheses, since second bytes of
        // Shift-JIS characters start at 0x40, above all three. '[' and ']' lie higher, which is
        // why the loop over heads steps by characters.
        std::size_t slash = l.find(" /");
        if (slash == std::string::npos)
            continue;
        std::string heads = l.substr(0, slash);
        std::set<std::string> tags;
        for (std::size_t p = l.find('(', slash); p != std::string::npos; p = l.find('(', p + 1)) {
            std::size_t close = l.find(')', p);
            if (close == std::string::npos)
                break;
            std::string group = l.substr(p + 1, close - p - 1);
            if (group == "P") {  // a common word
                tags.insert(group);
                continue;
            }
            // "(1)" is the number of a sense and gives no tag, nor does a group with a capital, a
            // blank or a full stop. "(v5k,vt)" passes and gives the two tags v5k and vt.
            if (group.empty() || std::all_of(group.begin(), group.end(), isDigit) ||
                !std::all_of(group.begin(), group.end(), [](char c) {
                    return (c >= 'a' && c <= 'z') || isDigit(c) || c == '-' || c == ',';
                }))
                continue;
            std::istringstream in(group);
            for (std::string t; std::getline(in, t, ',');)
                tags.insert(t);
        }
        for (std::size_t i = 0; i < heads.size(); i += text_char_bytes(heads, i))
            if (heads[i] == '[' || heads[i] == ']' || heads[i] == ';')
                heads[i] = ' ';
        std::istringstream in(heads);
        for (std::string h; in >> h;) {
            // A mark joined to a headword, as in "漢字(P)", is cut off so that the key is the bare
            // word.
            std::size_t paren = h.find('(');
            if (paren != std::string::npos)
                h.erase(paren);
            // A word found on several lines collects the tags of all of them. One without tags
            // still gets an entry, with an empty set.
            if (!h.empty())
                out[h].insert(tags.begin(), tags.end());
        }
    }
    return out;
}

// "lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt
// synset_offset...": multi-word lemmas are written with '_'; the synsets come
// most frequent first.
void imp_read_wordnet_index(const std::string& text, int pos, ImpWordNet& wn) {
    for (const auto& l : lines(text)) {
        // WordNet's files open with licence lines that begin with a blank.
        if (l.empty() || l[0] == ' ')
            continue;
        std::istringstream in(l);
        std::string lemma, p, skip;
        int count = 0, pointers = 0;
        if (!(in >> lemma >> p >> count))
            continue;
        std::replace(lemma.begin(), lemma.end(), '_', ' ');
        auto& counts = wn.senses[lemma];
        // One slot for each word class. resize keeps the counts already there, so the index files
        // of the four classes can be read into the same wn one after another.
        counts.resize(4);
        counts[pos] += count;
        long offset = 0;
        if (in >> pointers) {
            // Skips the pointer symbols and then sense_cnt and tagsense_cnt: with pointers = 5
            // that makes 7 words, and the next one is the first offset.
            for (int k = 0; k < pointers + 2; ++k)
                in >> skip;
            for (bool first = true; in >> offset; first = false) {
                if (first)
                    wn.firstSynset[pos].emplace(lemma, offset);
                // The order of the file must be kept, because imp_read_noun_categories takes its
                // sense numbers from it: sense 1 is element 0.
                if (pos == 0)
                    wn.nounSynsets[lemma].push_back(offset);
            }
        }
    }
}

// Offsets count bytes within one data file, so the same number can occur for two word classes;
// that is why synsetLemmas is keyed by pos as well.
void imp_read_wordnet_lemmas(const std::string& text, int pos, ImpWordNet& wn) {
    for (const auto& l : lines(text)) {
        if (l.empty() || l[0] == ' ')
            continue;
        std::istringstream in(l);
        long offset = 0;
        std::string file, type, count, word, lexId;
        if (!(in >> offset >> file >> type >> count))
            continue;
        auto& lemmas = wn.synsetLemmas[pos][offset];
        // The count is hexadecimal: "0b" means 11 pairs of word and lex_id. All pairs have to be
        // consumed, since the pointer count follows them directly.
        for (long k = std::strtol(count.c_str(), nullptr, 16); k > 0 && in >> word >> lexId; --k) {
            word.erase(std::min(word.find('('), word.size()));  // adjective markers: "(p)"
            std::replace(word.begin(), word.end(), '_', ' ');
            lemmas.push_back(word);
        }
        // "p_cnt symbol offset pos source/target ...": source and target are
        // two hexadecimal lemma numbers.
        int pointers = 0;
        std::string symbol, target, targetPos, st;
        // Only adjectives go on to read pointers, four words at a time. A source/target of "0102"
        // is stored as lemma 1 of this synset and lemma 2 of the noun synset.
        for (in >> pointers; pos == 2 && pointers > 0 && in >> symbol >> target >> targetPos >> st;
             --pointers)
            if (symbol == "\\" && targetPos == "n" && st.size() == 4)
                wn.pertainyms[offset].push_back(
                    {int(std::strtol(st.substr(0, 2).c_str(), nullptr, 16)),
                     std::strtol(target.c_str(), nullptr, 10),
                     int(std::strtol(st.substr(2).c_str(), nullptr, 16))});
    }
}

// "synset_offset lex_filenum ss_type w_cnt word lex_id ... p_cnt
// pointer_symbol synset_offset pos source/target ...", w_cnt in hexadecimal.
void imp_read_wordnet_noun_data(const std::string& text, ImpWordNet& wn) {
    for (const auto& l : lines(text)) {
        if (l.empty() || l[0] == ' ')
            continue;
        std::istringstream in(l);
        long offset = 0;
        int file = 0, pointers = 0;
        std::string type, count, skip, symbol, target, pos;
        if (!(in >> offset >> file >> type >> count))
            continue;
        ImpWordNet::Synset& synset = wn.synsets[offset];
        synset.file = file;
        // Each lemma takes two words, itself and its lex_id, so a count of "0b" skips 22 words to
        // reach the pointer count.
        for (long k = 0, words = std::strtol(count.c_str(), nullptr, 16); k < 2 * words; ++k)
            in >> skip;
        in >> pointers;
        // "@" points to a hypernym and "@i" to the class of an instance; the search for categories
        // climbs both alike.
        for (int k = 0; k < pointers && in >> symbol >> target >> pos >> skip; ++k)
            if ((symbol == "@" || symbol == "@i") && pos == "n")
                synset.hypernyms.push_back(std::strtol(target.c_str(), nullptr, 10));
    }
}

// Reads lines "FILE name" and "lemma:SENSE name", then names each noun by them. The noun index and
// the noun data must already be in wn. error must not be null: on false it holds the refused line,
// and nounCategory is unchanged.
bool imp_read_noun_categories(const std::string& text, ImpWordNet& wn, std::string* error) {
    std::map<int, std::string> files;
    std::map<long, std::string> below;
    for (const auto& l : lines(text)) {
        std::istringstream in(l.substr(0, l.find('#')));
        std::string key, name, extra;
        if (!(in >> key))
            continue;
        *error = l;
        if (!(in >> name) || in >> extra)
            return false;
        std::size_t colon = key.find(':');
        if (colon == std::string::npos) {
            char* end = nullptr;
            long file = std::strtol(key.c_str(), &end, 10);
            // *end is not zero when something other than digits follows the number, and emplace
            // refuses a file listed twice.
            if (*end || key.empty() || !files.emplace(int(file), name).second)
                return false;
            continue;
        }
        std::string lemma = key.substr(0, colon);
        std::replace(lemma.begin(), lemma.end(), '_', ' ');
        long sense = std::strtol(key.c_str() + colon + 1, nullptr, 10);
        auto it = wn.nounSynsets.find(lemma);
        // Senses count from 1, so "lemma:2" takes element 1. An unknown lemma, a sense past the
        // end or a synset already named, even through another lemma, makes the line malformed.
        if (sense < 1 || it == wn.nounSynsets.end() || sense > long(it->second.size()) ||
            !below.emplace(it->second[sense - 1], name).second)
            return false;
    }
    error->clear();
    for (const auto& [lemma, synsets] : wn.nounSynsets) {
        if (synsets.empty())
            continue;
        // Breadth first up the hypernyms: the nearest listed ancestor wins.
        std::vector<long> level = {synsets.front()};
        // Only the first synset, the most frequent, decides, and it is checked itself before its
        // hypernyms. seen keeps a synset reached by two paths from being visited twice, and would
        // end the climb even in a circle of pointers.
        std::set<long> seen(level.begin(), level.end());
        std::string category;
        while (!level.empty() && category.empty()) {
            std::vector<long> up;
            for (long s : level) {
                auto listed = below.find(s);
                if (listed != below.end()) {
                    category = listed->second;
                    // Within one level the first listed synset wins. up may be incomplete at this
                    // point, which does not matter because the outer loop stops once category is
                    // set.
                    break;
                }
                auto synset = wn.synsets.find(s);
                if (synset == wn.synsets.end())
                    continue;
                for (long h : synset->second.hypernyms)
                    if (seen.insert(h).second)
                        up.push_back(h);
            }
            level = up;
        }
        if (category.empty()) {
            // With no listed ancestor the lexicographer file of the first synset gives the name. A
            // noun that has neither gets no entry in nounCategory.
            auto synset = wn.synsets.find(synsets.front());
            auto file = synset == wn.synsets.end() ? files.end() : files.find(synset->second.file);
            if (file != files.end())
                category = file->second;
        }
        if (!category.empty())
            wn.nounCategory[lemma] = category;
    }
    return true;
}

// "form base [base ...]".
void imp_read_wordnet_exceptions(const std::string& text, int pos, ImpWordNet& wn) {
    // The lists lead from form to base, the maps from base to forms: "geese goose" adds geese to
    // nounForms["goose"]. Any pos but 0 and 1 goes to adjForms.
    auto& forms = pos == 0 ? wn.nounForms : pos == 1 ? wn.verbForms : wn.adjForms;
    for (const auto& l : lines(text)) {
        std::istringstream in(l);
        std::string form, base;
        if (!(in >> form))
            continue;
        std::replace(form.begin(), form.end(), '_', ' ');
        while (in >> base) {
            std::replace(base.begin(), base.end(), '_', ' ');
            forms[base].push_back(form);
            // A form listed as its own base (fish, layer) is the word itself,
            // not a form of another word.
            if (base != form) {
                wn.inflected.insert(form);
                wn.inflectedIn[pos].insert(form);
            }
        }
    }
}

std::vector<ImpSourceGroup> imp_source_groups(const std::string& source) {
    std::vector<ImpSourceGroup> out;
    std::string headword;
    int lineNo = 0;
    for (auto l : lines(source)) {
        ++lineNo;
        while (!l.empty() && (l.back() == ' ' || l.back() == '\t'))
            l.pop_back();
        // An entry line joins the latest group only while that group belongs to the current
        // headword. One that follows a new headword before any class line is therefore not added
        // to the word before it.
        if (l[0] == '=' && !out.empty() && out.back().headword == headword)
            out.back().entries.push_back(l);
        if (l.empty() || l[0] == '#' || l[0] == '=' || l[0] == ' ' || l[0] == '\t')
            continue;
        if (l[0] != '(') {
            // A leading backslash or plus sign is no part of the headword. The headword holds for
            // every class line up to the next headword line.
            headword = l[0] == '\\' || l[0] == '+' ? l.substr(1) : l;
            continue;
        }
        if (l.back() != ')')
            continue;  // the lexicon compiler reports it
        std::vector<std::string> parts;
        std::istringstream in(l.substr(1, l.size() - 2));
        for (std::string p; std::getline(in, p, ',');)
            parts.push_back(p);
        if (parts.empty())
            continue;
        // "(n,09,abc)" gives the class n, the codes 09 and the irregular form abc; "(n)" leaves
        // codes and irregulars empty. imp_class_line writes lines of this shape.
        ImpSourceGroup g{headword, parts[0], parts.size() > 1 ? parts[1] : "", {}, lineNo, {}};
        if (parts.size() > 2)
            g.irregulars.assign(parts.begin() + 2, parts.end());
        out.push_back(g);
    }
    return out;
}

// Adds to core without clearing it, so the core's sources can be read one after another.
void imp_read_core(const std::string& source, ImpCore& core) {
    for (const auto& g : imp_source_groups(source)) {
        // v, vi and vt all count as "v", so a word with both a vi and a vt group still has a
        // single class in imp_core_gaps.
        core.classes[g.headword].insert(g.wordClass[0] == 'v' ? "v" : g.wordClass);
        std::vector<std::string> forms;
        // The first verb group whose codes suit its class supplies the forms; later groups do not
        // replace them.
        if ((g.wordClass == "v" || g.wordClass == "vi" || g.wordClass == "vt") &&
            !core.verbForms.count(g.headword) &&
            imp_group_forms(g.headword, g.wordClass, g.codes, g.irregulars, &forms))
            core.verbForms[g.headword] = forms;
    }
}

// Records the noun or verb use that WordNet gives a word and the core does not. All core sources
// and the WordNet index must be read first, or a class given later would look like a gap.
void imp_core_gaps(const ImpWordNet& wn, ImpCore& core) {
    for (const auto& [word, classes] : core.classes) {
        auto counts = wn.senses.find(word);
        if (classes.size() != 1 || counts == wn.senses.end() || wn.inflected.count(word) ||
            word.find(' ') != std::string::npos)
            continue;
        const bool noun = classes.count("n") > 0;
        if (!noun && !classes.count("v"))
            continue;
        const int own = counts->second[noun ? 0 : 1], other = counts->second[noun ? 1 : 0];
        // The other class must have at least a third as many senses. A core noun with 7 noun
        // senses lacks "v" if it has 3 verb senses (9 >= 7), but not with 2 (6 < 7).
        if (other > 0 && 3 * other >= own)
            core.lacks[word] = noun ? "v" : "n";
    }
}

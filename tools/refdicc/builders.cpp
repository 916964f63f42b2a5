/*
 * Turns published dictionary sources into the program's own dictionary files. The English-Japanese
 * and Japanese-English builders gather records, and keys that point at them, in an Entries and
 * hand it to write_dictionary, which sorts the keys and writes both through the given file class.
 * The segmentation builder instead collects inflected forms in a map to their lemmas and passes
 * the sorted pairs to WriteSegmentationDictionary. A source that cannot be read ends a build
 * before any output is created, with the reason in the report.
 */
#include <hunspell/hunspell.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "dict/infl/infl.h"
#include "dictools/eseg/keyword_index.h"
#include "dictools/refdic/refdic_file.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"
#include "tools/refdicc/refdicc.h"

namespace {

using Fields = std::vector<std::pair<int, std::string>>;

// The position in this array is the part-of-speech number used throughout: it indexes the arrays
// of Glosses, kPosNames and the senses tested through kClasses, so the order must stay the same in
// all of them.
constexpr const char* kPosFiles[4] = {"noun", "verb", "adj", "adv"};

// Splits at line feeds only: a carriage return stays at the end of its line, and a final line feed
// adds no empty line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// WordNet: the glosses of each lemma's synsets, most frequent first, per
// part of speech.
struct Glosses {
    // Both arrays are split by part of speech because a synset's offset is a position in that part
    // of speech's own data file, so the same number can occur in two of them.
    std::map<std::string, std::vector<long>> synsets[4];
    std::map<long, std::string> gloss[4];
};

bool read_glosses(const std::string& dir, Glosses& g) {
    for (int pos = 0; pos < 4; ++pos) {
        std::string index, data;
        if (!imp_read_file(dir + "/index." + kPosFiles[pos], index) ||
            !imp_read_file(dir + "/data." + kPosFiles[pos], data))
            return false;
        for (const std::string& l : lines_of(index)) {
            // WordNet's files open with licence text whose lines begin with a blank.
            if (l.empty() || l[0] == ' ')
                continue;
            std::istringstream in(l);
            std::string lemma, p;
            int synsetCount = 0, pointerCount = 0;
            in >> lemma >> p >> synsetCount >> pointerCount;
            // The number of pointer symbols varies by lemma, so they must be stepped over by count
            // to reach the offsets. With a pointerCount of 2, the two symbols and then the two
            // counts are read into p and dropped, and the next token is the first offset.
            for (int i = 0; i < pointerCount; ++i)
                in >> p;
            in >> p >> p;  // sense and tagged sense counts
            std::vector<long>& offsets = g.synsets[pos][lemma];
            // The offsets run to the end of the line, where the extraction fails and ends the
            // loop. Their order is kept, since the English-Japanese builder takes the first ones.
            for (long offset; in >> offset;)
                offsets.push_back(offset);
        }
        for (const std::string& l : lines_of(data)) {
            const std::size_t bar = l.find(" | ");
            if (l.empty() || l[0] == ' ' || bar == std::string::npos)
                continue;
            std::string text = l.substr(bar + 3);
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            // A data line starts with its synset's offset; stol reads the decimal digits up to the
            // first blank, which gives the same number as the index lists.
            g.gloss[pos][std::stol(l)] = text;
        }
    }
    return true;
}

std::string tag_label(const std::string& tag) {
    static const std::map<std::string, std::string> kLabels = {
        {"n", "【名】"},           {"pn", "【固有名】"},     {"adj", "【形】"},
        {"v", "【動】"},           {"adv", "【副】"},        {"interjection", "【間】"},
        {"numeral", "【数】"},     {"proverb", "【諺】"},    {"preposition", "【前】"},
        {"prefix", "【接頭】"},    {"pronoun", "【代】"},    {"suffix", "【接尾】"},
        {"conjunction", "【接】"}, {"determiner", "【限】"}, {"article", "【冠】"}};
    // A tag without a label is shown as it stands inside the same brackets, so a new tag in the
    // source is not lost.
    const auto it = kLabels.find(tag);
    return it != kLabels.end() ? it->second : "【" + tag + "】";
}

// The entries of a dictionary: records, and keys each naming its record.
struct Entries {
    std::vector<Fields> records;
    // The number is an index into records. Several keys may name one record, as a headword and its
    // reading do.
    std::vector<std::pair<std::string, std::size_t>> keys;
};

// Writes every record once, then its keys grouped by the dictionary's key
// order: each group's first key carries the group's size as its count.
template <class File>
int write_dictionary(const std::string& out, const char* title, Entries& e, RdcReport& report) {
    File f;
    int r = f.Open(out, RefDicFile::kCreate);
    if (r < 0) {
        report.error = "cannot create " + out;
        return r;
    }
    std::snprintf(f.title, sizeof f.title, "%s", title);
    // Filled by AppendRecord with the place of each record. The records must therefore all be
    // written before the first key, which refers to its record by this pair.
    std::vector<std::pair<std::int32_t, std::int32_t>> places(e.records.size());
    for (std::size_t i = 0; i < e.records.size() && r >= 0; ++i)
        r = f.AppendRecord(e.records[i], places[i].first, places[i].second);
    // Sorting uses the file's own CompareKeys because the grouping below needs keys it calls equal
    // to be neighbours. The sort is stable, so equal keys keep the order in which the builder
    // collected them.
    std::stable_sort(e.keys.begin(), e.keys.end(), [&](const auto& a, const auto& b) {
        return f.CompareKeys(a.first.c_str(), b.first.c_str()) < 0;
    });
    for (std::size_t i = 0; i < e.keys.size() && r >= 0;) {
        std::size_t end = i + 1;
        while (end < e.keys.size() &&
               f.CompareKeys(e.keys[i].first.c_str(), e.keys[end].first.c_str()) == 0)
            ++end;
        // Equal keys come back newest first: the group is added last to first.
        for (std::size_t k = end; k-- > i && r >= 0;) {
            // The count grows from 1 at the last key of the group to the group's size at the
            // first: three equal keys are added with 1, 2 and 3. It is held at 255 because a
            // larger number would wrap in the one byte.
            const auto count = static_cast<unsigned char>(std::min<std::size_t>(end - k, 255));
            const auto& place = places[e.keys[k].second];
            r = f.AddKey(e.keys[k].first, count, place.first, place.second);
        }
        i = end;
    }
    // Counts records, not keys, so an entry filed under both headword and reading counts once.
    report.entries = static_cast<int>(e.records.size());
    // The file is closed even after a failed step, and the earlier status takes precedence over
    // that of closing.
    const int closed = f.Close();
    if (r < 0 || closed < 0)
        report.error = "cannot write " + out;
    return r < 0 ? r : closed;
}

}  // namespace

int rdc_build_eiwa(const std::string& out, const std::string& freedict, const std::string& wordnet,
                   RdcReport& report) {
    std::string index, text;
    Glosses glosses;
    if (!imp_read_file(freedict + ".index", index) || !imp_read_gzip(freedict + ".dict.dz", text) ||
        !read_glosses(wordnet, glosses)) {
        report.error = "cannot read FreeDict or WordNet";
        return ST_FILE_OPEN;
    }
    static constexpr const char* kPosNames[4] = {"n", "v", "adj", "adv"};
    Entries entries;
    const std::vector<ImpEntry> read = imp_read_freedict(index, text);
    for (std::size_t i = 0; i < read.size();) {
        std::size_t end = i;
        std::string headword;
        Fields fields;
        // Only the headword decides whether the entry is left out; a gloss that cannot be
        // converted is merely skipped further down.
        const bool inCodePage = text_to_sjis(read[i].headword, headword) == ST_OK;
        fields.push_back({10, headword});
        // Neighbouring entries with the same headword, such as a noun and a verb, are merged into
        // one record. Equal headwords that are not adjacent in the source stay separate records.
        // The first round always matches, so end moves past i and the outer loop advances.
        for (; end < read.size() && read[end].headword == read[i].headword; ++end) {
            if (read[end].senses.empty())
                continue;
            fields.push_back({20, tag_label(read[end].tag)});
            int n = 0;
            for (const std::vector<std::string>& sense : read[end].senses) {
                std::string line;
                for (const std::string& t : sense)
                    line += (line.empty() ? "" : ", ") + t;
                // The number is raised only for a sense with text, so empty senses leave no gap;
                // numbering starts again under each tag.
                if (!line.empty())
                    fields.push_back({30, std::to_string(++n) + ". " + line});
            }
        }
        std::string lemma = read[i].headword;
        // WordNet writes its index lemmas in lower case with underscores for blanks, so "Ice
        // cream" is looked up as "ice_cream".
        std::transform(lemma.begin(), lemma.end(), lemma.begin(), [](char c) {
            return c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        });
        for (int pos = 0; pos < 4; ++pos) {
            const auto it = glosses.synsets[pos].find(lemma);
            if (it == glosses.synsets[pos].end())
                continue;
            // At most two glosses per part of speech are taken, the most frequent senses as the
            // index orders them.
            for (std::size_t s = 0; s < it->second.size() && s < 2; ++s) {
                std::string gloss;
                if (text_to_sjis(glosses.gloss[pos][it->second[s]], gloss) == ST_OK)
                    fields.push_back({90, std::string("(") + kPosNames[pos] + ") " + gloss});
            }
        }
        // A headword outside the code page is counted as left out. One with no field besides the
        // headword is dropped without being counted.
        if (!inCodePage)
            ++report.outside932;
        else if (fields.size() > 1) {
            // The key must be pushed before the record: the present size of records is the index
            // the record is about to get.
            entries.keys.push_back({headword, entries.records.size()});
            entries.records.push_back(std::move(fields));
        }
        i = end;
    }
    return write_dictionary<EjRefDicFile>(out, "英和辞典 (FreeDict, WordNet)", entries, report);
}

// Cuts a line such as "head [reading] /(n) gloss/(P)/" at its slashes. Marks and glosses are
// appended to e, so the caller must pass a fresh entry; on false it may be partly filled. The
// brackets are sought with imp_find_ascii because the second byte of a Shift-JIS character can
// equal '[' or ']', which a plain find would take for the bracket.
bool rdc_parse_edict(const std::string& line, RdcEdictEntry& e) {
    const std::size_t slash = imp_find_ascii(line, '/');
    if (slash == std::string::npos || slash < 2)
        return false;
    // Drops the blank before the slash; the test above guarantees that at least one byte of
    // headword remains.
    std::string head = line.substr(0, slash - 1);
    const std::size_t open = imp_find_ascii(head, '[');
    if (open != std::string::npos) {
        const std::size_t close = imp_find_ascii(head, ']', open);
        if (close == std::string::npos)
            return false;
        e.reading = head.substr(open + 1, close - open - 1);
        head = head.substr(0, open - 1);
    }
    e.headword = head;
    // A gloss counts only when a slash closes it; text after the last slash is ignored.
    for (std::size_t p = slash + 1; p < line.size();) {
        const std::size_t next = imp_find_ascii(line, '/', p);
        if (next == std::string::npos)
            break;
        std::string gloss = line.substr(p, next - p);
        p = next + 1;
        if (gloss == "(P)") {
            e.common = true;
            continue;
        }
        // A field starting with "EntL" is the entry's sequence number, not a gloss.
        if (gloss.empty() || gloss.rfind("EntL", 0) == 0)
            continue;
        // Leading part-of-speech marks of the first sense: "(n) (1) apple".
        while (e.glosses.empty() && gloss.size() > 2 && gloss[0] == '(' &&
               !std::isdigit(static_cast<unsigned char>(gloss[1]))) {
            const std::size_t close = gloss.find(") ");
            if (close == std::string::npos)
                break;
            e.marks += gloss.substr(0, close + 1);
            gloss.erase(0, close + 2);
        }
        e.glosses.push_back(gloss);
    }
    return !e.headword.empty() && !e.glosses.empty();
}

int rdc_build_waei(const std::string& out, const std::string& edict, RdcReport& report) {
    std::string euc, sjis;
    if (!imp_read_file(edict, euc) || !imp_euc_to_sjis(euc, sjis)) {
        report.error = "cannot read EDICT " + edict;
        return ST_FILE_OPEN;
    }
    Entries entries;
    const std::vector<std::string> lines = lines_of(sjis);
    // Starts at 1 because the first line of EDICT is a header describing the file.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        RdcEdictEntry e;
        if (!rdc_parse_edict(lines[i], e))
            continue;
        Fields fields = {{10, e.headword}};
        if (!e.reading.empty())
            fields.push_back({15, e.reading});
        if (!e.marks.empty())
            fields.push_back({20, e.marks});
        for (const std::string& g : e.glosses)
            fields.push_back({30, g});
        if (e.common)
            fields.push_back({80, "常用"});
        entries.keys.push_back({e.headword, entries.records.size()});
        // The reading is a second key to the same record, so the entry is found by either
        // spelling.
        if (!e.reading.empty())
            entries.keys.push_back({e.reading, entries.records.size()});
        entries.records.push_back(std::move(fields));
    }
    return write_dictionary<JeRefDicFile>(out, "和英辞典 (EDICT)", entries, report);
}

int rdc_build_eseg(const std::string& out, const std::string& wordnet, const std::string& aff,
                   const std::string& dic, RdcReport& report) {
    Hunhandle* speller = Hunspell_create(aff.c_str(), dic.c_str());
    ImpWordNet wn;
    bool read = speller != nullptr;
    for (int pos = 0; pos < 4 && read; ++pos) {
        std::string text;
        read = imp_read_file(wordnet + "/index." + kPosFiles[pos], text);
        imp_read_wordnet_index(text, pos, wn);
        // The exception lists are optional: a missing one does not fail the build. They are tried
        // for nouns, verbs and adjectives only.
        if (read && pos < 3 && imp_read_file(wordnet + "/" + kPosFiles[pos] + ".exc", text))
            imp_read_wordnet_exceptions(text, pos, wn);
    }
    if (!read) {
        if (speller)
            Hunspell_destroy(speller);
        report.error = "cannot read WordNet or Hunspell's dictionary";
        return ST_FILE_OPEN;
    }
    // form -> lemma: WordNet's irregular forms, then the regular forms that
    // Hunspell accepts. A form that is a lemma itself stays its own key.
    std::map<std::string, std::string> forms;
    const auto add = [&](const std::string& form, const std::string& lemma) {
        // emplace keeps the first lemma given for a form, so the irregular forms must be added
        // before the regular ones to win over them.
        if (form != lemma && !wn.senses.count(form) && form.find('_') == std::string::npos)
            forms.emplace(form, lemma);
    };
    for (const auto* lists : {&wn.nounForms, &wn.verbForms, &wn.adjForms}) {
        for (const auto& [lemma, list] : *lists) {
            for (const std::string& form : list)
                add(form, lemma);
        }
    }
    // For each part of speech, the class passed to infl_form and the number of forms to try,
    // counted from 1.
    static constexpr struct {
        int pos, wordClass, forms;
    } kClasses[] = {{0, INFL_NOUN, 1}, {1, INFL_VERB, 4}, {2, INFL_ADJECTIVE, 2}};
    for (const auto& [lemma, senses] : wn.senses) {
        // With at most 30 bytes, the lemma is never cut when copied into word, and 33 bytes remain
        // for an ending before the NUL.
        if (lemma.find('_') != std::string::npos || lemma.size() > 30)
            continue;
        for (const auto& c : kClasses) {
            if (!senses[static_cast<std::size_t>(c.pos)])
                continue;
            for (int form = 1; form <= c.forms; ++form) {
                char word[64];
                // infl_form works in place, so the lemma is copied anew for each form; otherwise
                // one form would be built on the last.
                std::snprintf(word, sizeof word, "%s", lemma.c_str());
                const char* codes = "0000";
                // The rules can produce a word that does not exist, so the form must also pass the
                // spelling check before it is added.
                if (infl_form(word, sizeof word, c.wordClass, form, &codes) < INFL_NO_FORM &&
                    Hunspell_spell(speller, word))
                    add(word, lemma);
            }
        }
    }
    Hunspell_destroy(speller);
    // The map yields each form once and in ascending byte order.
    std::vector<std::pair<std::string, std::string>> words(forms.begin(), forms.end());
    report.entries = static_cast<int>(words.size());
    const int r = WriteSegmentationDictionary(out, words);
    if (r < 0)
        report.error = "cannot write " + out;
    return r;
}

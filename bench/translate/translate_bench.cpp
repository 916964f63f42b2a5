// Translation quality and speed over the staged program folder, through
// engine control's normal translation as the editors and the translate tool
// ask for it (mode K, KD for the polite style, T added for a technical
// document; each corpus file, real-text file and manual page is one document,
// judged from its sentences before the timed translations as an editor judges
// a user's document whose text type is automatic): the reference corpus
// (tests/data/translation, the plain reference and the polite one in the
// polite style where given), the real-text corpus (tests/data/translation/real:
// sentences of the machine's own documentation, reported apart, with its five
// slowest sentences), the known gaps (tests/data/translation/known: sentences
// tests once pinned wrong, counted apart), the construction rows
// (tests/data/translation/shapes: message shapes and idioms, by file), the manual-page set
// (tests/data/translation/manpages: development and held out reported apart, each row in the style
// its page's translator chose and again all plain, after the figures of the engine before its
// software-text rules) and the example sentences of WordNet's glosses (read
// from the installed wordnet-base package, without references). For the whole and each group it
// prints the translations, the exact matches, chrF against the references, the share analysed
// without fallback (a phrase spanned the unit), the share that leaves no English word untranslated
// and the translations per second, and how many exact matches of the corpus a whole-sentence phrase
// entry made. A status on a sentence, or with --isolate a crash or sanitizer report, is a fault:
// counted and listed.
//   translate_bench [--wordnet N] [--show GROUP] [--worst N] [--left N] [--isolate]
//                   [--outputs FILE] [--no-terms]
//   translate_bench [--no-terms] --trace SENTENCE
//   translate_bench [--no-terms] [--isolate] [--show sample] [--outputs FILE] --sample FILE
// --wordnet N translates N examples spread over the whole list (0: none;
// default all); --show prints the sentences of a group (or "wordnet") that
// miss, with reference and output; --worst the N corpus translations of
// lowest chrF; --left the N English words most often left. No listing shows
// the sentences of a held-out group, only their group, time and notes; --isolate
// translates each sentence in a child process; --no-terms leaves the
// technical-term dictionary closed, as the command-line translator does with
// the same option; --trace prints one sentence's
// readings, cheapest phrase tree (in the notation of the grammar tests), the
// five cheapest parses completion scored (the first is the one transfer reads),
// transfer tree and output; --outputs FILE writes every output, one a line, for comparing two
// builds, and the English of each line to FILE.en (a held-out row's line says only that it is
// held out). After the figures it times long units (chains of
// prepositional phrases, clauses joined by commas and "and" up to 120 words, a patent claim as
// request kind 3, a list of about 1,200 bytes, a run of braces): words, bytes, milliseconds (the
// best of three, or one round above a second), status and analysis (yes; pieced: translated in
// pieces; no: left as written). --sample FILE measures fresh text instead: it translates the
// file's sentences (UTF-8, one a line, or page<TAB>sentence, where the page such as ls(1) is the
// document and its command is kept as written) and prints their figures as the group "sample",
// without references; --show sample lists the ones not analysed or with English left.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/bench_clock.h"
#include "bench/translate/measures.h"
#include "dict/lookup/token.h"
#include "dict/pos/pos.h"
#include "editor/sepa/sepaword.h"
#include "editor/textimport/textimport.h"
#include "editor/variant/program_variant.h"
#include "engine/prs/prs.h"
#include "engine/stages/forest.h"
#include "engine/stages/records.h"
#include "engine/tag/tag.h"
#include "engine/tok/tok.h"
#include "engine/xfr/xfr.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "server/engctl/engctl.h"
#include "server/units/units.h"

namespace {

namespace fs = std::filesystem;

const char* const kWordnet = "wordnet";
// The groups of the real-text corpus (tests/data/translation/real) are named
// with this prefix and counted apart from the reference corpus.
const char* const kRealPrefix = "real-";
// The manual-page set (tests/data/translation/manpages): option and command
// descriptions of section 1 pages with their translators' Japanese.
const char* const kManPrefix = "man-";
// Sentences tests once pinned wrong (tests/data/translation/known), with the
// translator's Japanese: counted apart until the engine gives it.
const char* const kKnownPrefix = "known-";
// Construction rows (tests/data/translation/shapes): the shapes of software
// messages and help lines, and idioms, each with a translator's Japanese.
const char* const kShapePrefix = "shape-";
// The manual-page set again with every row in the plain style, as a group of
// this suffix, so that the figures of both ways are seen.
const char* const kPlainSuffix = "-plain";
// What the engine scored on the manual-page set before it was given rules for
// software text (chrF of development and held-out, share with no English
// left), each row in its page's style and all plain: the figures later ones
// are compared with. Measured by this bench (its rows cut by the editors'
// separator; no text type judged, as that engine judges none) over these
// reference rows with the engine and data of commit c877bb1f.
const double kManBefore[] = {27.8, 27.5, 86.6, 84.8};
const double kManBeforePlain[] = {26.8, 25.4, 86.6, 84.8};

// The group of the sentences of --sample.
const char* const kSample = "sample";

// One translation to make: its group, the English (Shift-JIS) and the
// reference (Shift-JIS; empty for the WordNet examples) in a style.
struct Item {
    std::string group, english, reference;
    bool polite = false;
    std::string command;  // a manual page's command, which a translation keeps as written
    // The document the row belongs to (a corpus file, a manual page), whose
    // sentences are judged together as a user's document is, and the
    // judgement: technical or general.
    std::string document;
    bool technical = false;
};

// The words an output may keep in Latin letters: the reference's and the
// command its manual page documents.
std::string kept_words(const Item& item) {
    return item.command.empty() ? item.reference : item.reference + " " + item.command;
}

struct Outcome {
    int status = 0;
    bool fallback = true;
    bool crashed = false;  // the child died or exited with a failure
    std::string output;
    bool analysed() const { return !crashed && status == 0 && !fallback; }
};

std::string utf8(const std::string& sjis) {
    std::string out;
    return text_to_utf8(sjis, out) == ST_OK ? out : sjis;
}

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
        fields.push_back(line.substr(from, tab - from));
    fields.push_back(line.substr(from));
    return fields;
}

// The corpus's files in name order; a line whose fields do not convert is
// left out (the corpus test checks the format).
std::vector<Item> read_corpus(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".tsv")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Item> items;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> f = split_tabs(line);
            if (line.empty() || line[0] == '#' || f.size() < 2)
                continue;
            Item item{prefix + file.stem().string(), "", "", false, "", "", false};
            item.document = (prefix.empty() ? "corpus-" : prefix) + file.stem().string();
            if (text_to_sjis(f[0], item.english) != ST_OK)
                continue;
            for (std::size_t i = 1; i < f.size() && i < 3; ++i) {
                item.polite = i == 2;
                if (text_to_sjis(f[i], item.reference) == ST_OK)
                    items.push_back(item);
            }
        }
    }
    return items;
}

// The style each manual page's translator chose (manpages/styles.tsv:
// page, "polite" or "plain"), by page; a page it does not name is plain.
std::map<std::string, bool> read_styles(const fs::path& file) {
    std::map<std::string, bool> polite;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f = split_tabs(line);
        if (!line.empty() && line[0] != '#' && f.size() == 2)
            polite[f[0]] = f[1] == "polite";
    }
    return polite;
}

// The manual-page set's rows (page, English, Japanese) of one file, each in
// its page's style, the polite pages' rows after the plain ones (changing the
// style empties the engine's look-up caches).
std::vector<Item> read_manpages(const fs::path& file, const std::string& group,
                                const std::map<std::string, bool>& styles) {
    std::vector<Item> items;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f = split_tabs(line);
        Item item{group, "", "", false, "", "", false};
        if (line.empty() || line[0] == '#' || f.size() != 3 ||
            text_to_sjis(f[1], item.english) != ST_OK ||
            text_to_sjis(f[2], item.reference) != ST_OK)
            continue;
        item.command = f[0].substr(0, f[0].find('('));
        item.document = "man " + f[0];
        const auto style = styles.find(f[0]);
        item.polite = style != styles.end() && style->second;
        items.push_back(item);
    }
    std::stable_partition(items.begin(), items.end(), [](const Item& i) { return !i.polite; });
    return items;
}

// The double-quoted examples in the glosses of WordNet's data files, each
// once, in file order; `limit` of them spread evenly when there are more.
std::vector<Item> read_wordnet(const fs::path& dir, long limit) {
    std::vector<std::string> examples;
    std::set<std::string> seen;
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
        std::ifstream in(dir / (std::string("data.") + part), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            std::size_t gloss = line.find(" | ");
            if (line.rfind("  ", 0) == 0 || gloss == std::string::npos)
                continue;
            for (std::size_t open = line.find('"', gloss); open != std::string::npos;) {
                std::size_t close = line.find('"', open + 1);
                if (close == std::string::npos)
                    break;
                std::string example = line.substr(open + 1, close - open - 1);
                if (!example.empty() && seen.insert(example).second)
                    examples.push_back(example);
                open = line.find('"', close + 1);
            }
        }
    }
    long total = long(examples.size());
    long take = limit < 0 || limit > total ? total : limit;
    std::vector<Item> items;
    for (long i = 0; i < take; ++i) {
        Item item{kWordnet, "", "", false, "", "", false};
        item.document = kWordnet;
        if (text_to_sjis(examples[std::size_t(i * total / take)], item.english) == ST_OK)
            items.push_back(item);
    }
    return items;
}

// The sentences of a sample file (page<TAB>sentence or a sentence alone), in
// file order; blank lines and lines starting with # are left out.
std::vector<Item> read_sample(const std::string& file, bool& opened) {
    std::vector<Item> items;
    std::ifstream in(file, std::ios::binary);
    opened = bool(in);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> f = split_tabs(line);
        Item item{kSample, "", "", false, "", kSample, false};
        if (line.empty() || line[0] == '#' || f.size() > 2 ||
            text_to_sjis(f.back(), item.english) != ST_OK)
            continue;
        if (f.size() == 2) {
            item.command = f[0].substr(0, f[0].find('('));
            item.document = "man " + f[0];
        }
        items.push_back(item);
    }
    return items;
}

// The mode of the style and the text type, set when it changes (setting it
// empties the look-up caches).
void use_style(bool polite, bool technical) {
    static int current = -1;
    const int mode = int(polite) * 2 + int(technical);
    if (current != mode)
        eng_set_mode(polite ? (technical ? "KDT" : "KD") : (technical ? "KT" : "K"));
    current = mode;
}

// The sentences of a row, cut as ejdesk cuts text before it translates it:
// the row as one paragraph line through the editors' separator, its units
// read back by the import's reader. A unit the import keeps untranslated (a
// line of symbols) is a sentence too: the bench translates every unit.
std::vector<std::string> sentences(const std::string& text) {
    const std::string line = "0" + text + "\n";
    std::vector<char> work(std::max<std::size_t>(3 * line.size() + 1, 0x10000), '\0');
    std::copy(line.begin(), line.end(), work.begin());
    sepaword_reset();
    int length = 0;
    if (sepaword_format(work.data(), int(work.size()), &length) != 0 || length <= 1)
        return {text};
    SentenceReader reader{};
    strbuf_init(&reader.lines);
    strbuf_append(&reader.lines, work.data(), length - 1);
    std::vector<std::string> out;
    std::vector<char> unit(line.size() + 8);
    SentenceKind kind{};
    while (sentreader_next(&reader, unit.data(), int(unit.size()), &kind) == 1) {
        std::string sentence = unit.data();
        if (!sentence.empty() && sentence.back() == '\n')
            sentence.pop_back();
        if (!sentence.empty())
            out.push_back(sentence);
    }
    strbuf_free(&reader.lines);
    return out.empty() ? std::vector<std::string>{text} : out;
}

// Judges each document from its sentences (each English once) as the
// editors judge a user's document whose text type is automatic, marks its
// rows and prints how many documents of each kind were judged technical.
void judge_documents(std::vector<Item>& items) {
    std::map<std::string, std::set<std::string>> texts;
    for (const Item& item : items)
        for (const std::string& sentence : sentences(item.english))
            texts[item.document].insert(sentence);
    std::map<std::string, bool> technical;
    std::map<std::string, std::pair<int, int>> kinds;  // technical, all
    const double start = bench_cpu_seconds();
    for (const auto& [document, set] : texts) {
        std::vector<const char*> list;
        for (const std::string& sentence : set)
            list.push_back(sentence.c_str());
        technical[document] =
            eng_text_type(ENG_TEXT_AUTOMATIC, list.data(), int(list.size())) == ENG_TEXT_TECHNICAL;
        auto& kind = kinds[document.substr(0, document.find_first_of(" -"))];
        kind.first += technical[document] ? 1 : 0;
        ++kind.second;
    }
    for (Item& item : items)
        item.technical = technical[item.document];
    std::printf("documents judged technical (%.1f s of CPU time):", bench_cpu_seconds() - start);
    for (const auto& [kind, n] : kinds)
        std::printf(" %s %d/%d", kind.c_str(), n.first, n.second);
    std::printf("\n");
}

// A sentence falls back when the root unit has no parse (the source stands
// as its translation) or its analysis took the fallback; the forest is the
// root's, translated after its children. A row of several sentences is
// translated one sentence at a time, the outputs joined; it falls back when
// one of them does.
Outcome translate(const Item& item) {
    Outcome o;
    o.fallback = false;
    use_style(item.polite, item.technical);
    for (const std::string& sentence : sentences(item.english)) {
        std::string out(2 * UNIT_AFFIX_SIZE + RESULT_OUTPUT_SIZE, '\0');
        const int st = eng_translate_simple(ENG_KIND_PLAIN, sentence.c_str(), int(out.size()),
                                            out.data(), nullptr, nullptr);
        SentenceResult root{};
        o.fallback = o.fallback || st != 0 || prs_forest().fallback ||
                     unit_result(unit_root(), &root) < 0 || root.sentenceCode == UNIT_FALLBACK_CODE;
        if (st != 0) {
            o.status = st;
            o.output.clear();
            break;
        }
        o.output += out.c_str();
    }
    return o;
}

// The same in a child process, so that a crash or a sanitizer report stops
// only that sentence. The child writes the status, the fallback byte and the
// output to a pipe.
Outcome translate_isolated(const Item& item) {
    Outcome o;
    o.crashed = true;
    int fds[2];
    if (pipe(fds) != 0)
        return o;
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        Outcome c = translate(item);
        std::string message(reinterpret_cast<const char*>(&c.status), sizeof c.status);
        message += c.fallback ? '1' : '0';
        message += c.output;
        bool written = write(fds[1], message.data(), message.size()) == ssize_t(message.size());
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    std::string message;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, std::size_t(n));
    close(fds[0]);
    int wstatus = 0;
    if (child < 0 || waitpid(child, &wstatus, 0) != child || !WIFEXITED(wstatus) ||
        WEXITSTATUS(wstatus) != 0 || message.size() < sizeof o.status + 1)
        return o;
    std::memcpy(&o.status, message.data(), sizeof o.status);
    o.fallback = message[sizeof o.status] == '1';
    o.output = message.substr(sizeof o.status + 1);
    o.crashed = false;
    return o;
}

struct Figures {
    long count = 0, exact = 0, analysed = 0, clean = 0, faults = 0;
    ChrfCounts chrf;
    double seconds = 0;
    void add(const Item& item, const Outcome& o, double took) {
        ++count;
        seconds += took;
        faults += o.crashed || o.status != 0;
        analysed += o.analysed();
        clean += !o.crashed && o.status == 0 && english_left(o.output, kept_words(item)).empty();
        if (!item.reference.empty()) {
            exact += o.output == item.reference;
            chrf += chrf_count(o.output, item.reference);
        }
    }
};

double percent(long part, long whole) {
    return whole ? 100.0 * double(part) / double(whole) : 0;
}

void print_figures(const std::string& name, const Figures& f, bool referenced) {
    std::printf("%-21s %6ld", name.c_str(), f.count);
    if (referenced)
        std::printf(" %6ld %6.1f", f.exact, chrf_score(f.chrf));
    else
        std::printf(" %6s %6s", "-", "-");
    std::printf(" %8.1f%% %8.1f%% %7ld %9.0f\n", percent(f.analysed, f.count),
                percent(f.clean, f.count), f.faults, f.seconds > 0 ? f.count / f.seconds : 0.0);
}

// Whether the item belongs to a held-out group, whose sentences no listing
// shows: rules are written from development text only.
bool held_out(const Item& item) {
    return item.group.find("heldout") != std::string::npos;
}

// What --outputs writes in place of a held-out row's English and output.
const char* const kHiddenLine = "(held out)";

void print_item(const Item& item, const Outcome& o) {
    if (!held_out(item)) {
        std::printf("  EN  %s%s\n", utf8(item.english).c_str(), item.polite ? "  (polite)" : "");
        if (!item.reference.empty())
            std::printf("  REF %s\n", utf8(item.reference).c_str());
    }
    std::string notes;
    if (o.crashed)
        notes += "  [crashed]";
    else if (o.status != 0)
        notes += "  [status " + std::to_string(o.status) + "]";
    else if (o.fallback)
        notes += "  [fallback]";
    if (held_out(item)) {
        std::printf("  (held out: not shown)%s\n\n", notes.c_str());
        return;
    }
    std::string_view left = english_left(o.output, kept_words(item));
    if (!left.empty())
        notes += "  [left: " + std::string(left) + "]";
    std::printf("  OUT %s%s\n\n", utf8(o.output).c_str(), notes.c_str());
}

// The five slowest sentences of the real-text and manual-page sets with their
// CPU times.
void print_slowest(const std::vector<Item>& items, const std::vector<Outcome>& outcomes,
                   const std::vector<double>& times, std::size_t from, std::size_t to) {
    std::vector<std::size_t> order;
    for (std::size_t i = from; i < to; ++i)
        order.push_back(i);
    std::size_t shown = std::min<std::size_t>(5, order.size());
    std::partial_sort(order.begin(), order.begin() + long(shown), order.end(),
                      [&](std::size_t a, std::size_t b) { return times[a] > times[b]; });
    std::printf("\n== the %zu slowest real-text and manual-page sentences (CPU time)\n", shown);
    for (std::size_t k = 0; k < shown; ++k) {
        std::printf("  %.2f ms (%s)\n", 1000 * times[order[k]], items[order[k]].group.c_str());
        print_item(items[order[k]], outcomes[order[k]]);
    }
}

bool missed(const Item& item, const Outcome& o) {
    if (!item.reference.empty())
        return o.output != item.reference;
    return !o.analysed() || !english_left(o.output, kept_words(item)).empty();
}

// Whether the lexicon holds one reading that spans every word of the
// sentence (a whole-sentence phrase entry), its final punctuation left out.
bool whole_sentence_phrase(const std::string& text) {
    std::vector<TokenRecord> tokens(TOKEN_MAX);
    int from = 0, to = int(text.size());
    int n = tok_analyse(text.c_str(), tokens.data(), int(TOKEN_BUFFER_SIZE), &from, &to,
                        LOOKUP_FALLBACK, 1);
    std::size_t first = text.find_first_not_of(' '), end = text.find_last_not_of(" .!?");
    for (int i = 0; i < n && first != std::string::npos && end != std::string::npos; ++i) {
        const TokenRecord& t = tokens[std::size_t(i)];
        if (std::size_t(t.start) == first && std::size_t(t.start) + t.length > end)
            return true;
    }
    return false;
}

// The text of the unit being traced and the trees its search completed, each
// with the score completion gave it: the cheapest is the parse transfer
// reads, which equivalent choice and completion's costs may make another
// tree than the forest's cheapest.
std::string g_traceText;
std::vector<std::pair<int, std::string>> g_traceTrees;

int trace_completion(int score) {
    int st = prs_complete(score);
    const ParseHeader* h = prs_completed_record();
    char tree[2048];
    prs_dump_tree(g_traceText.c_str(), tree, int(sizeof tree));
    if (h && st >= 0)
        g_traceTrees.emplace_back(h->score, tree);
    return st;
}

// The readings as "word/name|name ..." (the notation of the grammar tests),
// the cheapest tree of the forest, the trees the search completed with their
// scores, the transfer tree and the output.
int trace(const std::string& english) {
    std::string text;
    if (text_to_sjis(english, text) != ST_OK)
        return 2;
    std::vector<TokenRecord> tokens(TOKEN_MAX);
    int from = 0, to = int(text.size());
    int n = tok_analyse(text.c_str(), tokens.data(), int(TOKEN_BUFFER_SIZE), &from, &to,
                        LOOKUP_FALLBACK, 1);
    std::string readings;
    std::vector<std::string> words;
    for (int i = 0; i < n; ++i) {
        const TokenRecord& t = tokens[std::size_t(i)];
        bool same = i > 0 && tokens[std::size_t(i) - 1].start == t.start &&
                    tokens[std::size_t(i) - 1].length == t.length;
        char name[POS_PREFIXED_NAME_SIZE];
        pos_name_prefixed(t.code, name);
        std::string code = name[0] == ' ' ? name + 1 : name;
        if (t.flags & (TOKEN_POSSESSIVE | TOKEN_PLURAL_POSSESSIVE))
            code += "'";
        words.push_back(text.substr(t.start, t.length));
        readings += same ? "|" + code : (i ? " " : "") + words.back() + "/" + code;
    }
    std::printf("readings: %s\n", n > 0 ? readings.c_str() : "(none)");
    g_traceText = text;
    prs_set_completion(trace_completion);
    Outcome o = translate(Item{"", text, "", false, "", "", false});
    prs_set_completion(nullptr);
    // The forest is the one of this unit once the tokenizer has read it; its
    // readings are numbered as the tokens above.
    const PhraseForest& f = prs_forest();
    std::string tree =
        n > 0 && f.nodeCount > 0 ? tag_forest_tree(f.nodeCount - 1, words) : "(none)";
    std::printf("tree:     %s%s\n", utf8(tree).c_str(), o.fallback ? "  [fallback]" : "");
    std::stable_sort(g_traceTrees.begin(), g_traceTrees.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    g_traceTrees.erase(std::unique(g_traceTrees.begin(), g_traceTrees.end()), g_traceTrees.end());
    for (std::size_t i = 0; i < g_traceTrees.size() && i < 5; ++i)
        std::printf("parse %3d %s\n", g_traceTrees[i].first, utf8(g_traceTrees[i].second).c_str());
    char transfer[4096] = "(none)";
    if (o.status == 0)
        xfr_dump(0, transfer, int(sizeof transfer));
    std::printf("transfer: %s\n", utf8(transfer).c_str());
    std::printf("output:   %s  [status %d]\n", utf8(o.output).c_str(), o.status);
    return 0;
}

// The long units: the prepositional chain cut at 22 and 42 words and whole
// (51), clauses up to 120 words, a claim, a list of about 1,200 bytes and a
// run of 80 braces.
struct LongUnit {
    std::string name, english;
    int kind = ENG_KIND_PLAIN;
};

std::string first_words(const std::string& text, int words) {
    std::size_t at = 0;
    for (int i = 0; i < words && at != std::string::npos; ++i)
        at = text.find(' ', at + 1);
    return at == std::string::npos ? text : text.substr(0, at) + ".";
}

std::vector<LongUnit> long_units() {
    const std::string chain =
        "I saw the book on the table in the room of the house near the park by the river under "
        "the bridge with the red roof behind the school at the end of the street in the old town "
        "beside the lake from the north across the valley over the hill.";
    const char* const clauses[] = {"the man opened the door",
                                   "the dog ran into the garden",
                                   "the children played with a ball",
                                   "my sister read a long letter from her friend",
                                   "the teacher wrote the answers on the board",
                                   "we waited for the last train"};
    std::vector<LongUnit> units = {{"chain 22", first_words(chain, 22)},
                                   {"chain 42", first_words(chain, 42)},
                                   {"chain 51", chain}};
    for (int target : {60, 80, 120}) {
        std::string text;
        int words = 0;
        for (int i = 0; words < target; ++i) {
            std::string clause = clauses[i % 6];
            text += text.empty() ? "The" + clause.substr(3) : (i % 2 ? ", and " : ", ") + clause;
            words += int(std::count(clause.begin(), clause.end(), ' ')) + 1 + (i % 2);
        }
        units.push_back({"clauses " + std::to_string(target), text + "."});
    }
    units.push_back(
        {"claim",
         "1. A cleaning device comprising: a housing having a front end and a rear end; a motor "
         "disposed within the housing; a brush coupled to the motor and configured to rotate "
         "about an axis parallel to the front end; a container removably attached to the rear "
         "end of the housing for collecting debris lifted by the brush; a sensor mounted on the "
         "front end of the housing for detecting an obstacle; and a controller electrically "
         "connected to the motor and to the sensor, wherein the controller is configured to "
         "reduce a speed of the motor when the sensor detects the obstacle.",
         ENG_KIND_CLAIM});
    std::string list = "We sell";
    for (int i = 0; list.size() < 1200; ++i)
        list += std::string(i ? "," : "") + " red apples, green pears, fresh bread, cold milk" +
                (i % 2 ? "" : ", soft cheese");
    units.push_back({"comma list", list + " and eggs."});
    // Words that begin with a separator sort after every letter: each is
    // looked up on the last page of the key file, not by a walk through it.
    units.push_back({"braces", "This is a " + std::string(80, '{') + "n."});
    return units;
}

// Times each long unit in CPU time; the slowest's milliseconds are the figure to hold
// under 100.
void print_long_units() {
    std::printf("\n%-12s %6s %6s %9s %7s %s\n", "long unit", "words", "bytes", "ms", "status",
                "analysed");
    use_style(false, false);
    double slowest = 0;
    for (const LongUnit& u : long_units()) {
        std::string out(2 * UNIT_AFFIX_SIZE + RESULT_OUTPUT_SIZE, '\0');
        double best = 1e9;
        int status = 0;
        for (int round = 0; round < 3 && (round == 0 || best < 1); ++round) {
            double start = bench_cpu_seconds();
            status = eng_translate_simple(u.kind, u.english.c_str(), int(out.size()), out.data(),
                                          nullptr, nullptr);
            best = std::min(best, bench_cpu_seconds() - start);
        }
        SentenceResult root{};
        const bool result = status == 0 && unit_result(unit_root(), &root) >= 0;
        // Pieced: cut at its commas before parsing, or parsed as pieces that
        // no phrase spans (the parser's fallback), each piece translated.
        const bool whole = result && root.sentenceCode != UNIT_FALLBACK_CODE;
        const bool pieced =
            whole && (root.sentenceCode == UNIT_PIECED_CODE || prs_forest().fallback);
        const bool analysed = whole && !pieced;
        long words = std::count(u.english.begin(), u.english.end(), ' ') + 1;
        std::printf("%-12s %6ld %6zu %9.1f %7d %s\n", u.name.c_str(), words, u.english.size(),
                    best * 1e3, status,
                    analysed ? "yes"
                    : pieced ? "pieced"
                             : "no");
        slowest = std::max(slowest, best);
    }
    std::printf("%-12s %6s %6s %9.1f\n", "slowest", "", "", slowest * 1e3);
}

struct Options {
    long wordnet = -1, worst = 0, left = 0;
    std::string show, trace, outputs, sample;
    bool isolate = false, terms = true;
};

bool parse_options(int argc, char** argv, Options& opt) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool valued = a == "--wordnet" || a == "--show" || a == "--worst" || a == "--left" ||
                      a == "--trace" || a == "--outputs" || a == "--sample";
        if (a == "--isolate")
            opt.isolate = true;
        else if (a == "--no-terms")
            opt.terms = false;
        else if (!valued || i + 1 >= argc)
            return false;
        else if (a == "--sample")
            opt.sample = argv[++i];
        else if (a == "--show" || a == "--trace" || a == "--outputs")
            (a == "--show" ? opt.show : a == "--trace" ? opt.trace : opt.outputs) = argv[++i];
        else
            (a == "--wordnet" ? opt.wordnet
             : a == "--worst" ? opt.worst
                              : opt.left) = std::atol(argv[++i]);
    }
    return true;
}

// --outputs: every output, one a line, and the English of each line beside it
// in FILE.en. Held-out rows keep their line, so two builds' files still
// align, but never their text.
void write_outputs(const std::string& path, const std::vector<Item>& items,
                   const std::vector<Outcome>& outcomes) {
    std::ofstream out(path, std::ios::binary);
    std::ofstream english(path + ".en", std::ios::binary);
    for (std::size_t i = 0; i < items.size(); ++i) {
        bool hidden = held_out(items[i]);
        out << (hidden ? kHiddenLine : utf8(outcomes[i].output)) << '\n';
        english << (hidden ? kHiddenLine : utf8(items[i].english)) << '\n';
    }
}

// --sample: the figures of a file of fresh sentences, each document judged as
// the editors judge it, with the misses listed for --show sample.
int measure_sample(const Options& opt) {
    bool opened = false;
    std::vector<Item> items = read_sample(opt.sample, opened);
    if (!opened) {
        std::fprintf(stderr, "translate_bench: cannot read %s\n", opt.sample.c_str());
        return 2;
    }
    judge_documents(items);
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::pair{a.polite, a.technical} < std::pair{b.polite, b.technical};
    });
    std::vector<Outcome> outcomes;
    Figures figures;
    for (const Item& item : items) {
        double start = bench_cpu_seconds();
        outcomes.push_back(opt.isolate ? translate_isolated(item) : translate(item));
        figures.add(item, outcomes.back(), bench_cpu_seconds() - start);
    }
    std::printf("\n%-21s %6s %6s %6s %9s %9s %7s %9s\n", "group", "transl", "exact", "chrF",
                "analysed", "no-Engl.", "faults", "transl/s");
    print_figures(kSample, figures, false);
    if (opt.show == kSample) {
        std::printf("\n== %s: the sentences that miss\n", kSample);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (missed(items[i], outcomes[i]))
                print_item(items[i], outcomes[i]);
    }
    if (!opt.outputs.empty())
        write_outputs(opt.outputs, items, outcomes);
    return figures.faults ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse_options(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: translate_bench [--wordnet N] [--show GROUP] [--worst N] [--left N] "
                     "[--isolate] [--outputs FILE] [--no-terms]\n"
                     "       translate_bench [--no-terms] --trace SENTENCE\n"
                     "       translate_bench [--no-terms] [--isolate] [--show sample] [--outputs "
                     "FILE] --sample FILE\n");
        return 2;
    }
    set_program_variant(kEjdeskVariant);
    std::string root;
    if (path_from_native(SUITE_STAGE_DIR, root) != ST_OK || eng_init(root.c_str()) != 0) {
        std::fprintf(stderr, "translate_bench: cannot start the engine from %s\n", SUITE_STAGE_DIR);
        return 1;
    }
    if (opt.terms && eng_use_terms() != 0)
        std::fprintf(stderr, "translate_bench: the technical-term dictionary is not used\n");
    if (!opt.trace.empty()) {
        int st = trace(opt.trace);
        eng_term();
        return st;
    }
    if (!opt.sample.empty()) {
        int st = measure_sample(opt);
        eng_term();
        return st;
    }
    const fs::path corpusDir = fs::path(SUITE_SOURCE_DIR) / "tests" / "data" / "translation";
    std::vector<Item> items = read_corpus(corpusDir, "");
    const std::size_t corpusSize = items.size();
    std::vector<Item> real = read_corpus(corpusDir / "real", kRealPrefix);
    items.insert(items.end(), real.begin(), real.end());
    const std::size_t realSize = items.size();
    const std::map<std::string, bool> styles = read_styles(corpusDir / "manpages" / "styles.tsv");
    std::vector<Item> manPlain;
    for (const char* group : {"development", "heldout"}) {
        std::vector<Item> man =
            read_manpages(corpusDir / "manpages" / (group + std::string(".tsv")),
                          kManPrefix + std::string(group), styles);
        items.insert(items.end(), man.begin(), man.end());
        for (Item item : man) {
            item.group += kPlainSuffix;
            item.polite = false;
            manPlain.push_back(item);
        }
    }
    const std::size_t manSize = items.size();
    items.insert(items.end(), manPlain.begin(), manPlain.end());
    const std::size_t manPlainSize = items.size();
    std::vector<Item> known = read_corpus(corpusDir / "known", kKnownPrefix);
    items.insert(items.end(), known.begin(), known.end());
    const std::size_t knownSize = items.size();
    std::vector<Item> shapes = read_corpus(corpusDir / "shapes", kShapePrefix);
    items.insert(items.end(), shapes.begin(), shapes.end());
    const std::size_t referencedSize = items.size();
    if (opt.wordnet != 0) {
        std::vector<Item> examples = read_wordnet("/usr/share/wordnet", opt.wordnet);
        if (examples.empty())
            std::fprintf(stderr, "translate_bench: no WordNet examples (install wordnet-base)\n");
        items.insert(items.end(), examples.begin(), examples.end());
    }
    judge_documents(items);
    // The manual pages' rows by mode, each style's and text type's together.
    for (auto [from, to] : {std::pair{realSize, manSize}, std::pair{manSize, manPlainSize}})
        std::stable_sort(
            items.begin() + long(from), items.begin() + long(to), [](const Item& a, const Item& b) {
                return std::pair{a.polite, a.technical} < std::pair{b.polite, b.technical};
            });

    std::vector<Outcome> outcomes;
    std::vector<double> times;
    std::map<std::string, Figures> groups;
    Figures corpus, realText, manPages, manAllPlain, knownGaps, shapeRows, wordnet;
    for (std::size_t i = 0; i < items.size(); ++i) {
        double start = bench_cpu_seconds();
        outcomes.push_back(opt.isolate ? translate_isolated(items[i]) : translate(items[i]));
        times.push_back(bench_cpu_seconds() - start);
        groups[items[i].group].add(items[i], outcomes.back(), times.back());
        (i < corpusSize       ? corpus
         : i < realSize       ? realText
         : i < manSize        ? manPages
         : i < manPlainSize   ? manAllPlain
         : i < knownSize      ? knownGaps
         : i < referencedSize ? shapeRows
                              : wordnet)
            .add(items[i], outcomes.back(), times.back());
    }

    std::printf("manual pages before software-text rules (development, held out):\n");
    for (const double* before : {kManBefore, kManBeforePlain})
        std::printf("  %-18s chrF %.1f, %.1f; no English %.1f%%, %.1f%%\n",
                    before == kManBefore ? "each page's style" : "all plain", before[0], before[1],
                    before[2], before[3]);
    std::printf("\n%-21s %6s %6s %6s %9s %9s %7s %9s\n", "group", "transl", "exact", "chrF",
                "analysed", "no-Engl.", "faults", "transl/s");
    std::printf(
        "(times are this thread's CPU time; with --isolate the children's are not counted)\n");
    for (const auto& [name, f] : groups)
        if (name != kWordnet && name.rfind(kRealPrefix, 0) != 0 && name.rfind(kManPrefix, 0) != 0 &&
            name.rfind(kKnownPrefix, 0) != 0 && name.rfind(kShapePrefix, 0) != 0)
            print_figures(name, f, true);
    print_figures("corpus", corpus, true);
    for (const auto& [name, f] : groups)
        if (name.rfind(kRealPrefix, 0) == 0)
            print_figures(name, f, true);
    if (realText.count)
        print_figures("real text", realText, true);
    for (const auto& [name, f] : groups)
        if (name.rfind(kManPrefix, 0) == 0)
            print_figures(name, f, true);
    if (manPages.count) {
        print_figures("manual pages", manPages, true);
        print_figures("manual pages, plain", manAllPlain, true);
    }
    if (knownGaps.count)
        print_figures("known gaps", knownGaps, true);
    for (const auto& [name, f] : groups)
        if (name.rfind(kShapePrefix, 0) == 0)
            print_figures(name, f, true);
    if (wordnet.count)
        print_figures(kWordnet, wordnet, false);

    double cpu = 0;
    for (double t : times)
        cpu += t;
    std::printf("all groups: %zu translations in %.3f s of CPU time, %.0f a second\n", items.size(),
                cpu, cpu > 0 ? double(items.size()) / cpu : 0.0);

    long phrased = 0;
    for (std::size_t i = 0; i < corpusSize; ++i)
        phrased +=
            outcomes[i].output == items[i].reference && whole_sentence_phrase(items[i].english);
    std::printf(
        "\nexact matches of the corpus: %ld, %ld of them by a whole-sentence phrase "
        "entry, %ld without\n",
        corpus.exact, phrased, corpus.exact - phrased);

    long faults = corpus.faults + realText.faults + manPages.faults + manAllPlain.faults +
                  knownGaps.faults + shapeRows.faults + wordnet.faults;
    if (faults)
        std::printf("\nfaults: %ld\n", faults);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (outcomes[i].crashed || outcomes[i].status != 0)
            print_item(items[i], outcomes[i]);

    if (!opt.show.empty()) {
        std::printf("\n== %s: the sentences that miss\n", opt.show.c_str());
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].group == opt.show && missed(items[i], outcomes[i]))
                print_item(items[i], outcomes[i]);
    }
    if (realText.count)
        print_slowest(items, outcomes, times, corpusSize, referencedSize);
    if (opt.worst > 0) {
        std::vector<std::pair<double, std::size_t>> scored;
        for (std::size_t i = 0; i < referencedSize; ++i)
            scored.emplace_back(chrf_score(chrf_count(outcomes[i].output, items[i].reference)), i);
        std::stable_sort(scored.begin(), scored.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::printf("\n== the %ld corpus translations of lowest chrF\n", opt.worst);
        for (long k = 0; k < opt.worst && k < long(scored.size()); ++k) {
            std::printf("  chrF %.1f (%s)\n", scored[k].first,
                        items[scored[k].second].group.c_str());
            print_item(items[scored[k].second], outcomes[scored[k].second]);
        }
    }
    if (opt.left > 0) {
        std::map<std::string, long> words;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (std::string_view w = english_left(outcomes[i].output, kept_words(items[i]));
                !w.empty() && !held_out(items[i]))
                ++words[std::string(w)];
        std::vector<std::pair<long, std::string>> ranked;
        for (const auto& [w, n] : words)
            ranked.emplace_back(-n, w);
        std::sort(ranked.begin(), ranked.end());
        std::printf("\n== the English words most often left (first of each output)\n");
        for (long k = 0; k < opt.left && k < long(ranked.size()); ++k)
            std::printf("  %6ld %s\n", -ranked[k].first, ranked[k].second.c_str());
    }
    if (!opt.outputs.empty())
        write_outputs(opt.outputs, items, outcomes);
    print_long_units();
    eng_term();
    return faults ? 1 : 0;
}

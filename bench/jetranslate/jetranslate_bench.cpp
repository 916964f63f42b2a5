// Japanese-to-English translation over the reference corpus (tests/data/je)
// with the staged program folder's lexicon. For each group, for the corpus
// written against and its held-out sentences apart, and for the real text
// (manual pages, manpages*.tsv) and its held-out group apart, it prints chrF
// against the references beside the gloss floor (EDICT's first gloss of
// every word, word by word in Japanese order), the share of outputs with no
// Japanese left, the Latin words of the sources missing from the output, and
// sentences per second beside MeCab's analysis alone (best of three rounds),
// and per second of the process's processor time.
//   jetranslate_bench [--show GROUP]
// --show prints the group's sentences with output and reference (UTF-8).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/support/bench_clock.h"
#include "bench/translate/measures.h"
#include "jesrv/translator.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

struct Pair {
    std::string group, japanese, english;  // Shift-JIS
};

std::vector<Pair> readCorpus() {
    std::vector<Pair> out;
    std::vector<std::filesystem::path> files;
    for (const auto& f : std::filesystem::directory_iterator(SUITE_SOURCE_DIR "/tests/data/je"))
        if (f.path().extension() == ".tsv")
            files.push_back(f.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f);
        std::string line;
        while (std::getline(in, line)) {
            std::size_t tab = line.find('\t');
            if (line.empty() || line[0] == '#' || tab == std::string::npos)
                continue;
            Pair p{f.stem().string(), {}, {}};
            std::size_t end = line.find('\t', tab + 1);  // a third column names the source
            std::string english =
                line.substr(tab + 1, end == std::string::npos ? end : end - tab - 1);
            if (text_to_sjis(line.substr(0, tab), p.japanese) == ST_OK &&
                text_to_sjis(english, p.english) == ST_OK)
                out.push_back(p);
        }
    }
    return out;
}

bool hasJapanese(const std::string& s) {
    for (char c : s)
        if (text_is_lead(c))
            return true;
    return false;
}

// EDICT's first gloss of every token in Japanese order.
std::string gloss(const JeMorph& morph, const JeLexicon& lex, const std::string& sjis) {
    std::vector<JeToken> tokens;
    morph.Analyse(sjis, tokens);
    std::string out;
    for (const auto& t : tokens) {
        std::string g = t.surface == "。" ? "." : t.surface == "？" ? "?" : t.surface;
        if (auto e = lex.Find(t.base); !e.empty())
            g = e[0].senses[0].glosses[0];
        if (g.starts_with("to "))
            g.erase(0, 3);
        if (t.pos != "記号" || g == "." || g == "?")
            out += (out.empty() || g == "." || g == "?" ? "" : " ") + g;
    }
    return out;
}

struct Figures {
    ChrfCounts engine, floor;
    int sentences = 0, clean = 0, failed = 0, latin = 0, latinLost = 0;
};

// The Latin words of a Shift-JIS source (runs of ASCII letters, digits and
// the signs inside names): each should stand in the English.
std::vector<std::string> latinWords(const std::string& sjis) {
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
        while (!cur.empty() && std::strchr(".,:;)", cur.back()))
            cur.pop_back();
        if (std::any_of(cur.begin(), cur.end(), [](char c) { return std::isalpha(c & 0xFF); }))
            out.push_back(cur);
        cur.clear();
    };
    for (std::size_t i = 0; i < sjis.size();) {
        std::size_t n = text_char_bytes(sjis, i);
        char c = sjis[i];
        if (n == 1 && (std::isalnum(c & 0xFF) || std::strchr("-_./+", c)))
            cur += c;
        else
            flush();
        i += n;
    }
    flush();
    return out;
}

void print(const char* name, const Figures& f) {
    std::printf(
        "%-17s %4d  chrF %5.1f  (gloss floor %5.1f)  no Japanese left %5.1f%%  Latin words lost "
        "%d of %d  failed %d\n",
        name, f.sentences, chrf_score(f.engine), chrf_score(f.floor),
        f.sentences ? 100.0 * f.clean / f.sentences : 0.0, f.latinLost, f.latin, f.failed);
}

std::string utf8(const std::string& sjis) {
    std::string out;
    text_to_utf8(sjis, out);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string show = argc == 3 && std::string(argv[1]) == "--show" ? argv[2] : "";
    JeTranslator tr;
    if (tr.Open(SUITE_STAGE_DIR) != ST_OK) {
        std::fprintf(stderr, "jetranslate_bench: cannot open the translator in %s\n",
                     SUITE_STAGE_DIR);
        return 1;
    }
    tr.Learning().enabled = false;
    JeMorph morph;
    morph.Open();
    std::vector<Pair> corpus = readCorpus();
    std::map<std::string, Figures> groups;
    Figures written, heldout, real, realHeldout;
    for (const auto& p : corpus) {
        JeSentence s;
        int st = tr.Translate(p.japanese, s);
        std::string floor = gloss(morph, tr.Lexicon(), p.japanese);
        bool isReal = p.group.starts_with("manpages");
        bool isHeld = p.group.ends_with("heldout");
        Figures* total = isReal ? (isHeld ? &realHeldout : &real) : (isHeld ? &heldout : &written);
        int latin = 0, lost = 0;
        for (const auto& w : latinWords(p.japanese)) {
            ++latin;
            if (s.translation.find(w) != std::string::npos)
                continue;
            ++lost;
            std::printf("lost %s in %s\n  out: %s\n", w.c_str(), utf8(p.japanese).c_str(),
                        utf8(s.translation).c_str());
        }
        for (Figures* f : {&groups[p.group], total}) {
            f->latin += latin;
            f->latinLost += lost;
            ++f->sentences;
            f->failed += st != ST_OK;
            f->clean += st == ST_OK && !hasJapanese(s.translation);
            f->engine += chrf_count(s.translation, p.english);
            f->floor += chrf_count(floor, p.english);
        }
        if (p.group == show)
            std::printf("%s\n  out: %s\n  ref: %s\n", utf8(p.japanese).c_str(),
                        utf8(s.translation).c_str(), utf8(p.english).c_str());
    }
    for (const auto& [name, f] : groups)
        print(name.c_str(), f);
    print("written for", written);
    print("held out", heldout);
    print("real text", real);
    print("real held out", realHeldout);

    // Speed: the translator beside MeCab's analysis of the same sentences;
    // and the translator's own processor time, which other work on a loaded
    // core does not stretch.
    double best = 1e9, bestMorph = 1e9, bestCpu = 1e9;
    for (int round = 0; round < 3; ++round) {
        double t0 = bench_now_seconds(), c0 = bench_cpu_seconds();
        JeSentence s;
        for (const auto& p : corpus)
            tr.Translate(p.japanese, s);
        bestCpu = std::min(bestCpu, bench_cpu_seconds() - c0);
        double t1 = bench_now_seconds();
        std::vector<JeToken> tokens;
        for (const auto& p : corpus)
            morph.Analyse(p.japanese, tokens);
        double t2 = bench_now_seconds();
        best = std::min(best, t1 - t0);
        bestMorph = std::min(bestMorph, t2 - t1);
    }
    std::printf(
        "speed: %.0f sentences/s (MeCab alone %.0f sentences/s, ratio %.1f); %.0f a "
        "second of processor time\n",
        corpus.size() / best, corpus.size() / bestMorph, best / bestMorph, corpus.size() / bestCpu);
    return 0;
}

// The checker started from the staged common folder (the start and the
// first check, which loads the speller, word lists and parser, timed once),
// over the English of the reference corpus (well-formed) and the same
// sentences with a fault put in each (a letter swapped, a word repeated):
// sentences checked per second, the share of that time spent in Hunspell
// and in Link Grammar, and the plain figure of the same work done by the two
// libraries alone (each word spelled, each sentence parsed), best of several
// rounds.
//   checker_bench [rounds]
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/bench_clock.h"
#include "gcheck/analysis.h"
#include "gcheck/catalogue.h"
#include "gcheck/gcheck.h"
#include "gcheck/resources.h"

namespace {

std::vector<std::string> corpus_sentences() {
    std::vector<std::string> out;
    const std::string dir = std::string(SUITE_SOURCE_DIR) + "/tests/data/translation";
    DIR* d = opendir(dir.c_str());
    std::vector<std::string> files;
    while (dirent* e = d ? readdir(d) : nullptr) {
        std::string name = e->d_name;
        if (name.size() > 4 && name.ends_with(".tsv"))
            files.push_back(dir + "/" + name);
    }
    if (d)
        closedir(d);
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        std::ifstream in(f);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#')
                out.push_back(line.substr(0, line.find('\t')));
    }
    return out;
}

// The sentence with a fault: every other one gets two letters of its
// longest word swapped, the others their first word repeated.
std::string with_fault(const std::string& s, size_t i) {
    std::string out = s;
    if (i % 2 == 0) {
        const size_t space = out.find(' ');
        if (space != std::string::npos)
            out.insert(0, out.substr(0, space + 1));
        return out;
    }
    size_t best = 0, bestLength = 0, start = 0;
    for (size_t k = 0; k <= out.size(); ++k) {
        if (k == out.size() || !std::isalpha((unsigned char)out[k])) {
            if (k - start > bestLength) {
                best = start;
                bestLength = k - start;
            }
            start = k + 1;
        }
    }
    if (bestLength > 3)
        std::swap(out[best + 1], out[best + 2]);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string sys = std::string(SUITE_STAGE_DIR) + "/common/sys/";
    std::string data = sys + "gen3mjpa.dat", profile = sys + "genpfjpa.dat";
    // A personal word list of its own, empty.
    char profileDir[] = "/tmp/checker-bench-XXXXXX";
    if (!mkdtemp(profileDir))
        return 1;
    setenv("SUITE_PROFILE", profileDir, 1);
    GcRuleFile file;
    file.path = data.data();
    GcInitBlock init;
    init.profilePath = profile.data();
    init.ruleFiles[0] = &file;
    GcUser user{};
    user.version = GC_USER_VERSION;
    // The start, and the first check, which loads what the checks read.
    const double started = bench_now_seconds();
    if (Ginit(1, &init, &user) != 0) {
        std::fprintf(stderr, "checker_bench: cannot start the checker from %s\n", sys.c_str());
        return 1;
    }
    const double startSeconds = bench_now_seconds() - started;
    const std::string firstSentence = "This is a sentence.";
    int32_t firstLength = 0;
    const double first = bench_now_seconds();
    GCS(firstSentence.c_str(), int32_t(firstSentence.size()) + 1, GC_MODE_GRAMMAR, 0, &firstLength,
        &user);
    const double firstSeconds = bench_now_seconds() - first;
    std::vector<std::string> sentences = corpus_sentences();
    const size_t clean = sentences.size();
    for (size_t i = 0; i < clean; ++i)
        sentences.push_back(with_fault(sentences[i], i));

    double best = 1e30, speller = 0, parser = 0;
    size_t flagged = 0;
    for (int r = 0; r < rounds; ++r) {
        gcheck::resource_times() = {};
        flagged = 0;
        const double start = bench_now_seconds();
        for (const std::string& s : sentences) {
            int32_t length = 0;
            GCS(s.c_str(), int32_t(s.size()) + 1, GC_MODE_GRAMMAR, 0, &length, &user);
            flagged += user.errors[0] != nullptr;
        }
        const double t = bench_now_seconds() - start;
        if (t < best) {
            best = t;
            speller = gcheck::resource_times().speller;
            parser = gcheck::resource_times().parser;
        }
    }

    // The plain figure: the two libraries alone on the same sentences.
    gcheck::Catalogue catalogue;
    gcheck::Resources res;
    gcheck::catalogue_load(data, catalogue);
    gcheck::resources_get(catalogue, res);
    const std::unordered_set<std::string> none;
    gcheck::Analyser analyser(catalogue, res, none);
    double plainBest = 1e30;
    for (int r = 0; r < rounds; ++r) {
        const double start = bench_now_seconds();
        std::vector<gcheck::Token> tokens;
        for (const std::string& s : sentences) {
            analyser.Tokenise(s, tokens);
            for (const gcheck::Token& t : tokens)
                if (t.word)
                    res.speller->Known(t.text);
            res.parser->Parse(s);
        }
        plainBest = std::min(plainBest, bench_now_seconds() - start);
    }
    Gterm(1, 0, nullptr, &user);
    rmdir(profileDir);

    const double n = double(sentences.size());
    std::printf("start (Ginit)                  %10.1f ms\n", 1e3 * startSeconds);
    std::printf("first check                    %10.1f ms\n", 1e3 * firstSeconds);
    std::printf("sentences                      %7zu (%zu well-formed, %zu with a fault)\n",
                sentences.size(), clean, sentences.size() - clean);
    std::printf("flagged                        %7zu\n", flagged);
    std::printf("checker                        %10.0f sentences/s  %8.1f us/sentence\n", n / best,
                best / n * 1e6);
    std::printf("  in Hunspell                  %9.1f%%\n", 100 * speller / best);
    std::printf("  in Link Grammar              %9.1f%%\n", 100 * parser / best);
    std::printf("  in the checker's own rules   %9.1f%%\n", 100 * (best - speller - parser) / best);
    std::printf("plain: spell every word, parse %10.0f sentences/s  %8.1f us/sentence\n",
                n / plainBest, plainBest / n * 1e6);
    std::printf("ratio checker / plain          %10.2f\n", best / plainBest);
    return 0;
}

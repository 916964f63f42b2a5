// Sentences per second through the engine's stages over the staged data (the
// tokenizer, then phrase building, parsing and the parse completion within
// it, with the time per sentence of each), whole translations (the five
// stages into a sentence result) per second, and the process's peak memory.
// The text is generated from the core lexicon: ordinary sentences of its
// nouns, verbs and adjectives in a few patterns (deterministic, so runs
// compare).
//   engine_bench [sentences] [rounds]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/bench_clock.h"
#include "engine/prs/prs.h"
#include "engine/run/owned_result.h"
#include "engine/run/run.h"
#include "engine/stages/records.h"
#include "engine/tag/tag.h"
#include "engine/tok/tok.h"

namespace {

struct Words {
    std::vector<std::string> nouns, verbs, adjectives;
};

// Lower-case one-word headwords of the core lexicon by their first class.
Words read_lexicon(const std::string& path) {
    Words w;
    std::ifstream in(path);
    std::string line, headword;
    bool classed = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == '=')
            continue;
        // A line that does not open with a parenthesis starts a new entry, so the class lines
        // below it belong to it until the next such line.
        if (line[0] != '(') {
            headword = line;
            classed = false;
            continue;
        }
        bool plain = !headword.empty() &&
                     headword.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
        if (classed || !plain)
            continue;
        // Set before the class is looked at, so only the entry's first class line counts: a
        // headword with a (v line and then a (n line goes to the verbs alone, and one whose first
        // class is none of the three is dropped.
        classed = true;
        // Nouns and verbs match by prefix, but adjectives need "(a," or exactly "(a)", so that a
        // class such as "(adv)" is not taken for one.
        if (line.rfind("(n", 0) == 0)
            w.nouns.push_back(headword);
        else if (line.rfind("(v", 0) == 0)
            w.verbs.push_back(headword);
        else if (line.rfind("(a,", 0) == 0 || line == "(a)")
            w.adjectives.push_back(headword);
    }
    return w;
}

std::vector<std::string> make_sentences(const Words& w, int count) {
    static const char* const patterns[] = {
        "The A N will V the N.",       "I saw a A N in the N yesterday.",
        "Did the N V the A N?",        "We can V the N, but the N is A.",
        "Please V the N before noon.", "My N and your N are very A.",
    };
    // The seed is local and fixed, so the same lexicon and count give the same sentences on every
    // run.
    uint32_t seed = 12345;
    auto pick = [&seed](const std::vector<std::string>& list) -> const std::string& {
        // The unsigned product wraps modulo 2^32. The low bits of such a generator repeat after
        // short periods, so the index is taken from bit 8 up: the first draw makes the seed
        // 3554416254, shifted 13884438, which picks index 38 from a list of 100. The list must not
        // be empty, as its size is the divisor; main checks this beforehand.
        seed = seed * 1103515245u + 12345u;
        return list[(seed >> 8) % list.size()];
    };
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        std::string s;
        // The 6 must equal the number of patterns. Sentence 6 uses the first pattern again, with
        // words from later draws.
        for (const char* p = patterns[i % 6]; *p; ++p) {
            // A capital is a slot only when a space or punctuation follows, so ordinary words in
            // the patterns are copied letter by letter. Looking at p[1] is within bounds even on
            // the last character, where it is the closing NUL.
            bool slot = (*p == 'A' || *p == 'N' || *p == 'V') &&
                        (p[1] == ' ' || p[1] == '.' || p[1] == ',' || p[1] == '?');
            if (!slot) {
                s += *p;
                continue;
            }
            s += pick(*p == 'A' ? w.adjectives : *p == 'N' ? w.nouns : w.verbs);
        }
        out.push_back(s);
    }
    return out;
}
// Parse completion, timed.
double g_completionSeconds = 0;
long g_completions = 0;
// Stands in for prs_complete while installed as the parser's completion hook, and hands its result
// back unchanged so that the parse takes the same course. The totals run over all rounds.
int timedCompletion(int score) {
    double start = bench_now_seconds();
    int r = prs_complete(score);
    g_completionSeconds += bench_now_seconds() - start;
    ++g_completions;
    return r;
}
}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    std::string sys = std::string(SUITE_STAGE_DIR) + "/sys/";
    if (eng_load(sys.c_str()) != 0) {
        std::fprintf(stderr, "engine_bench: cannot load the engine data in %s\n", sys.c_str());
        return 1;
    }
    Words words = read_lexicon(std::string(SUITE_SOURCE_DIR) + "/data/core/content.lex");
    if (words.nouns.empty() || words.verbs.empty() || words.adjectives.empty()) {
        std::fprintf(stderr, "engine_bench: no words in the core lexicon\n");
        return 1;
    }
    std::vector<std::string> sentences = make_sentences(words, count);
    prs_set_completion(timedCompletion);
    // Both work areas are allocated once, before the clock starts, and reused for each sentence.
    std::vector<TokenRecord> buffer(TOKEN_MAX);
    std::vector<uint8_t> area(PARSE_AREA_SIZE);

    long tokens = 0, unread = 0, failed = 0, spanned = 0, tagFailed = 0;
    long parsed = 0, parseFailed = 0;
    double tagSeconds = 0, parseSeconds = 0;
    double start = bench_now_seconds();
    for (int r = 0; r < rounds; ++r) {
        for (const std::string& s : sentences) {
            int from = 0, to = int(s.size());
            int n = tok_analyse(s.c_str(), buffer.data(), int(TOKEN_BUFFER_SIZE), &from, &to,
                                LOOKUP_FALLBACK, 1);
            // A positive result is the number of readings, 0 means an unread word and a negative
            // one is a status. Only a positive result goes on to phrase building.
            if (n > 0)
                tokens += n;
            else if (n == 0)
                ++unread;
            else
                ++failed;
            if (n <= 0)
                continue;
            double tagStart = bench_now_seconds();
            int st = tag_disambiguate(0, buffer.data(), n, s.c_str(), false);
            tagSeconds += bench_now_seconds() - tagStart;
            if (st != 0) {
                ++tagFailed;
                continue;
            }
            // Asked after phrase building succeeded and before the parse; a forest without the
            // fallback mark counts as one phrase spanning the sentence.
            if (!prs_forest().fallback)
                ++spanned;
            double parseStart = bench_now_seconds();
            int parses = prs_parse(1, buffer.data(), n, area.data(), PARSE_AREA_SIZE);
            parseSeconds += bench_now_seconds() - parseStart;
            if (parses > 0)
                ++parsed;
            else
                ++parseFailed;
        }
    }
    // The tokenizer has no clock of its own: its time is what remains of the whole loop, small
    // loop costs included. With 3.0 s in all, 0.8 s of phrase building and 1.7 s of parsing, 0.5 s
    // is left.
    double seconds = bench_now_seconds() - start - tagSeconds - parseSeconds;
    // The averages divide by every sentence of every round, also those that stopped at an earlier
    // stage. The defaults give 2000 * 5 = 10000, so 0.5 s of phrase building prints as 50.0 us.
    long total = long(count) * rounds;
    std::printf("tokenizer: %ld sentences in %.3f s: %.0f sentences/s, %.1f readings a sentence\n",
                total, seconds, double(total) / seconds, double(tokens) / double(total));
    std::printf("tokenizer: %ld sentences with an unread word, %ld with a status\n", unread,
                failed);
    std::printf(
        "phrase building: %.1f us a sentence, %ld of %ld sentences spanned by one phrase, "
        "%ld with a status\n",
        tagSeconds * 1e6 / double(total), spanned, total, tagFailed);
    std::printf("parsing: %.1f us a sentence, %ld of %ld sentences parsed, %ld with a status\n",
                parseSeconds * 1e6 / double(total), parsed, total, parseFailed);
    std::printf("completion: %.1f us a sentence, %.1f us a completed tree (%ld trees)\n",
                g_completionSeconds * 1e6 / double(total),
                g_completions ? g_completionSeconds * 1e6 / double(g_completions) : 0.0,
                g_completions);
    // The hook comes off before whole translations are timed, so the clock calls in
    // timedCompletion do not weigh on that figure.
    prs_set_completion(nullptr);

    // The whole translation: the five stages into a sentence result.
    OwnedResult result;
    long translated = 0;
    double translateStart = bench_now_seconds();
    for (int r = 0; r < rounds; ++r) {
        for (const std::string& s : sentences) {
            // The call to fresh() lies inside the timed loop, so its cost is part of the
            // translation figure.
            if (eng_translate_unit(s.c_str(), LOOKUP_FALLBACK, 0, &result.fresh()) == 0)
                ++translated;
        }
    }
    double translateSeconds = bench_now_seconds() - translateStart;
    std::printf("translation: %ld sentences in %.3f s: %.0f sentences/s, %ld translated\n", total,
                translateSeconds, double(total) / translateSeconds, translated);
    std::printf("peak memory: %ld KB\n", bench_peak_kilobytes());
    eng_unload();
    // Only tokenizer and phrase-building statuses make the run fail; unread words, failed parses
    // and untranslated sentences show in the printed counts alone.
    return failed || tagFailed ? 1 : 0;
}

// Look-ups on the staged system dictionary, side by side with the physical
// limit of the same work:
//  - every headword found in the key dictionary with its records fetched
//    through the record store, against a hash table in memory that maps the
//    same headwords to the same records;
//  - the same for as many keys that are not there;
//  - sentences per second for the multi-dictionary look-up at every word
//    position of ordinary sentences, every token's record fetched.
// Each figure is the best of the rounds.
//   lookup_bench [system-dictionary-stem] [rounds]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/bench_clock.h"
#include "dict/lookup/lexical.h"
#include "dict/lookup/lookup.h"
#include "dict/records/keycmp.h"
#include "dict/records/keydict.h"
#include "dict/records/recstore.h"

namespace {

// Looks every key up and fetches its records; the number of records fetched.
long run_store(const std::vector<std::string>& keys) {
    long fetched = 0;
    KeyItem items[DKY_MAX_ITEMS];
    int inSentence = 0;
    for (const std::string& key : keys) {
        if (dky_find(key.c_str(), int(key.size()))) {
            int n = dky_items(items);
            for (int i = 0; i < n; ++i) {
                uint8_t* record = nullptr;
                if (dic_get_record(items[i].kind, uint32_t(items[i].record), &record) == 0)
                    ++fetched;
            }
        }
        if (++inSentence == 20) {  // a sentence of twenty words
            dic_new_sentence();
            inSentence = 0;
        }
    }
    return fetched;
}

// The same keys in a hash table in memory, each with the copies of its records.
using HashDict = std::unordered_map<std::string, std::vector<std::vector<uint8_t>>>;

long run_hash(const HashDict& dict, const std::vector<std::string>& keys) {
    long fetched = 0;
    for (const std::string& key : keys) {
        auto it = dict.find(key);
        if (it == dict.end())
            continue;
        for (const std::vector<uint8_t>& record : it->second)
            fetched += record[0] != 0xFF || record.size() > 0;  // the record is read
    }
    return fetched;
}

// Rates per second of the fastest of the rounds, so that other work on the
// machine disturbs the figure as little as it can.
struct Figure {
    double lookups = 0, fetched = 0;
};

template <class Run>
Figure measure(size_t keys, int rounds, Run run) {
    Figure best;
    for (int r = 0; r < rounds; ++r) {
        double start = bench_now_seconds();
        long fetched = run();
        double seconds = bench_now_seconds() - start;
        if (double(keys) / seconds > best.lookups)
            best = {double(keys) / seconds, double(fetched) / seconds};
    }
    return best;
}

// Ordinary sentences: news, instructions, letters and conversation.
const char* const kSentences[] = {
    "The children ran to school with their books under their arms.",
    "Please take off your shoes before you come into the house.",
    "The government announced a new plan to reduce the cost of housing.",
    "I would like to thank you for the kind letter you sent me last week.",
    "She has been working at the hospital in New York for three years.",
    "Turn the switch to the left and wait until the light goes out.",
    "Prices rose sharply in the first half of the year, but fell in the autumn.",
    "We could not find the station, so we asked a man on the street.",
    "The results of the experiment show that the new method is faster.",
    "He said that he would call again tomorrow morning if he had time.",
    "Most of the water in the river comes from the mountains in spring.",
    "Can you tell me how long it takes to get to the airport by bus?",
};

// The word positions of a sentence: each word's start and the length up to
// the next separator.
struct Word {
    int start, first;
};
std::vector<Word> words_of(const char* text) {
    std::vector<Word> out;
    for (int i = 0; text[i];) {
        if (dic_is_separator(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        int j = i;
        while (text[j] && !dic_is_separator(static_cast<unsigned char>(text[j])))
            ++j;
        out.push_back({i, j - i});
        i = j;
    }
    return out;
}

// Looks every word position of every sentence up and fetches the records of
// the tokens; the number of tokens.
long run_sentences(const std::vector<std::vector<Word>>& words) {
    static TokenRecord storage[1024];
    long tokens = 0;
    for (size_t s = 0; s < words.size(); ++s) {
        const char* text = kSentences[s];
        dic_new_sentence();
        dic_reset_match_spans();
        for (const Word& w : words[s]) {
            TokenBuffer buffer{storage, sizeof storage, 0};
            LookupRequest request{int16_t(w.start),
                                  uint16_t(std::strlen(text)),
                                  uint16_t(w.first),
                                  uint16_t(w.start == 0 ? TOKEN_SENTENCE_START : 0),
                                  LOOKUP_DEFAULT_CASE,
                                  0,
                                  0};
            int n = dic_lookup_at(text, &request, &buffer);
            for (int i = 0; i < n; ++i) {
                uint8_t* record = nullptr;
                tokens += dic_get_record(storage[i].kind, storage[i].id, &record) == 0;
            }
        }
    }
    return tokens;
}

}  // namespace

// The tokenizer stage is not part of this measurement: no special
// expressions, no on-the-fly readings, no number table.
int tok_init_numbers(const char*) {
    return 0;
}
void tok_free_numbers() {}
int tok_fallback(const char*, LookupRequest*, TokenBuffer*) {
    return 0;
}
int tok_special_first(const char*, int, int, int, int*) {
    return 0;
}
int tok_special_next(const char*, int, int) {
    return 0;
}
int tok_special_tokens(TokenBuffer*, int, int, int, uint32_t) {
    return 0;
}
int tok_filter_tokens(TokenBuffer*, int, int count, int, TokFilterRule, const void*, int) {
    return count;
}

int main(int argc, char** argv) {
    std::string stem = argc > 1 ? argv[1] : std::string(SUITE_STAGE_DIR) + "/sys/sys";
    int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
    if (rec_open(stem.c_str(), nullptr, nullptr, 0) != 0 ||
        dic_dicts_init(stem.c_str(), nullptr, "") != 0) {
        std::fprintf(stderr, "lookup_bench: cannot open %s\n", stem.c_str());
        return 1;
    }
    dic_init_caches();
    std::vector<std::string> hits, misses;
    HashDict hash;
    KeyItem items[DKY_MAX_ITEMS];
    dky_find("", 0);
    for (const char* hw = dky_next(); hw; hw = dky_next()) {
        hits.push_back(hw);
        misses.push_back(std::string(hw) + "q");
        auto& records = hash[hw];
        int n = dky_items(items);
        for (int i = 0; i < n; ++i) {
            uint8_t buffer[REC_MAX_SIZE];
            int size = rec_fetch(items[i].kind, uint32_t(items[i].record), buffer);
            records.emplace_back(buffer, buffer + (size > 0 ? size : 1));
        }
    }
    dic_clear_cache();
    for (const auto* set : {&hits, &misses}) {
        Figure store = measure(set->size(), rounds, [&] { return run_store(*set); });
        Figure plain = measure(set->size(), rounds, [&] { return run_hash(hash, *set); });
        std::printf("%-7s keys %zu  best of %d rounds  look-ups/s %.0f  records fetched/s %.0f\n",
                    set == &hits ? "found" : "missing", set->size(), rounds, store.lookups,
                    store.fetched);
        std::printf("        in-memory hash: look-ups/s %.0f  records fetched/s %.0f  ratio %.1f\n",
                    plain.lookups, plain.fetched, plain.lookups / store.lookups);
    }
    std::vector<std::vector<Word>> words;
    size_t positions = 0;
    for (const char* s : kSentences) {
        words.push_back(words_of(s));
        positions += words.back().size();
    }
    dic_clear_cache();
    Figure sentences = measure(words.size() * 100, rounds, [&] {
        long tokens = 0;
        for (int r = 0; r < 100; ++r)
            tokens += run_sentences(words);
        return tokens;
    });
    std::printf(
        "sentences of %.1f words: look-up at every word position, sentences/s %.0f  "
        "tokens/s %.0f\n",
        double(positions) / double(words.size()), sentences.lookups, sentences.fetched);
    dic_free_caches();
    dic_dicts_term();
    rec_close();
    return 0;
}

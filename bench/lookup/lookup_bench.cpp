// Look-ups per second on the staged system dictionary: every key found in
// the key dictionary and its records fetched through the record store, and
// as many keys that are not there.
//   lookup_bench [system-dictionary-stem] [rounds]
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "server/dict/keydict.h"
#include "server/dict/recstore.h"

namespace {

// <chrono> cannot be compiled with the Shift-JIS execution character set.
double now_seconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Looks every key up and fetches its records; the number of records fetched.
long run(const std::vector<std::string>& keys) {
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

}  // namespace

int main(int argc, char** argv) {
    std::string stem = argc > 1 ? argv[1] : std::string(SUITE_STAGE_DIR) + "/sys/sys";
    int rounds = argc > 2 ? std::atoi(argv[2]) : 2000;
    if (rec_open(stem.c_str(), nullptr, nullptr, 0) != 0 || dky_open(stem.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "lookup_bench: cannot open %s\n", stem.c_str());
        return 1;
    }
    dic_init_caches();
    std::vector<std::string> hits, misses;
    dky_find("", 0);
    for (const char* hw = dky_next(); hw; hw = dky_next()) {
        hits.push_back(hw);
        misses.push_back(std::string(hw) + "q");
    }
    for (const auto* set : {&hits, &misses}) {
        double start = now_seconds();
        long fetched = 0;
        for (int r = 0; r < rounds; ++r)
            fetched += run(*set);
        double seconds = now_seconds() - start;
        double lookups = double(set->size()) * rounds;
        std::printf("%-7s keys %zu  rounds %d  look-ups/s %.0f  records fetched/s %.0f\n",
                    set == &hits ? "found" : "missing", set->size(), rounds, lookups / seconds,
                    double(fetched) / seconds);
    }
    dic_free_caches();
    dky_close();
    rec_close();
    return 0;
}

// Example dictionaries: a key index and a data file, searched, listed and
// every record read, as the system (scrambled) and as the user's file.
#include <string>
#include <vector>

#include "dictools/corpus/corpus_file.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

const char kKeys[] = "dog\0犬\0";

bool walk(const std::string& base, bool user) {
    CorpusFile f;
    bool ok = f.OpenRead(base, user) == 0;
    f.Search(kKeys);
    for (const CorpusHit& hit : f.ListAll())
        ok = f.ReadRecord(hit) != nullptr && ok;
    return f.Close() == 0 && ok;
}

std::vector<uint8_t> make(bool user) {
    const std::string base = fuzz_dir() + "/seed";
    {
        CorpusFile f;
        f.Create(base, user);
        f.Add("犬が走る。", "The dog runs.", "note", kKeys, "run\0");
        f.Add("猫。", "A cat.", nullptr, "cat\0", nullptr);
        f.Close();
    }
    return fuzz_join({fuzz_get(base + ".cbx"), fuzz_get(base + (user ? ".cdu" : ".cdt"))});
}

}  // namespace

// Input: the index, then the data file.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 2);
    const std::string base = fuzz_dir() + "/input";
    fuzz_put_at(base + ".cbx", parts[0]);
    fuzz_put_at(base + ".cdt", parts[1]);
    fuzz_put_at(base + ".cdu", parts[1]);
    const bool system = walk(base, false);
    const bool user = walk(base, true);
    return system || user;
}

std::vector<FuzzSeed> fuzz_seeds() {
    return {{"system", make(false)}, {"user", make(true)}};
}

// Published dictionaries: an index and a data file, looked up, walked and
// every entry decoded, in both key orders.
#include <string>
#include <vector>

#include "dictools/refdic/refdic_file.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

// Opens the pair as `File` and decodes every entry: true when every step
// succeeded.
template <class File>
bool walk(const std::string& base) {
    File f;
    bool ok = f.Open(base, RefDicFile::kReadOnly) == 0;
    for (const char* key : {"apple", "犬", "", "zz"})
        ok = f.Find(key) >= 0 && ok;
    int r = ok ? f.Find("") : -1;
    for (int n = 0; r >= 0 && n < 256; ++n) {
        if (auto entry = f.ReadEntry())
            entry->GetHeadwordLine();
        else
            ok = false;
        f.GetKeyWithCount();
        if ((r = f.Next()) != 1)
            break;
    }
    return f.Close() == 0 && ok && r >= 0;
}

template <class File>
std::vector<uint8_t> make(const char* ext, const char* dataExt,
                          std::vector<std::pair<std::string, std::string>> words) {
    const std::string base = fuzz_dir() + "/seed";
    {
        File f;
        f.Open(base, RefDicFile::kCreate);
        for (const auto& [key, text] : words)
            f.AddEntry(key, 1, {{10, key}, {15, "よみ"}, {20, text}, {90, "note"}});
        f.Close();
    }
    return fuzz_join({fuzz_get(base + ext), fuzz_get(base + dataExt)});
}

}  // namespace

// Input: the index, then the data file; read as both kinds of dictionary.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 2);
    const std::string base = fuzz_dir() + "/input";
    bool ok = true;
    for (const char* ext : {".ewx", ".wex"})
        fuzz_put_at(base + ext, parts[0]);
    for (const char* ext : {".ewd", ".wed"})
        fuzz_put_at(base + ext, parts[1]);
    ok = walk<EjRefDicFile>(base) && ok;
    ok = walk<JeRefDicFile>(base) && ok;
    return ok;
}

std::vector<FuzzSeed> fuzz_seeds() {
    return {{"ej", make<EjRefDicFile>(".ewx", ".ewd",
                                      {{"apple", "りんご"},
                                       {"bank\x01"
                                        "2",
                                        "銀行"},
                                       {"dog", "犬"}})},
            {"je", make<JeRefDicFile>(".wex", ".wed",
                                      {{"犬", "dog"}, {"カード", "card"}, {"りんご", "apple"}})}};
}

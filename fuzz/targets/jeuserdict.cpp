// The Japanese-to-English translator's user dictionary file.
#include <string>
#include <vector>

#include "dictools/diccode/dic_codes.h"
#include "dictools/dicentry/dic_entry.h"
#include "fuzz/support.h"
#include "fuzz/target.h"
#include "jesrv/userdict.h"
#include "platform/bytes.h"
#include "platform/status.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    const std::string path = fuzz_put("jedict.usr", {data, size});
    JeUserDict dict;
    if (dict.Open(SUITE_STAGE_DIR, path, nullptr) != ST_OK)
        return false;
    std::string image;
    dict.GetDict("食べる", image);
    dict.ReferDict("食べる", image);
    dict.Find("食べる");
    return true;
}

// A file of two entries as the dictionary saves them, and an empty one.
std::vector<FuzzSeed> fuzz_seeds() {
    const auto source = fuzz_get(SUITE_SOURCE_DIR "/data/dictcode/dictcode.def");
    std::string codes, error;
    dcode_compile_source({reinterpret_cast<const char*>(source.data()), source.size()}, codes,
                         error);
    LoadDicCodes(codes.data(), codes.size());
    std::string file = "JEUD1\n";
    for (const char* head : {"*食べる/V/UL/", "*本/N/"}) {
        DicEntry* e = dentry_new();
        const int r = dentry_parse_line(e, head, 0);
        if (r == 1)
            dentry_commit_head(e);
        const int pos = e->word(dentry_head_at(e, 0) + dentry::kHPos);
        if (dentry_parse_line(e, "= word", pos) == 3)
            dentry_add_translation(e, 0, 0, 0);
        const std::string_view headword = dentry_headword(e);
        le_append16(file, static_cast<uint32_t>(headword.size()));
        file += headword;
        file.append(reinterpret_cast<const char*>(e->bytes), dentry::kImageSize);
        dentry_free(e);
    }
    const std::string empty = "JEUD1\n";
    return {{"two.usr", {file.begin(), file.end()}}, {"empty.usr", {empty.begin(), empty.end()}}};
}

// Dictionary entry images from the server or a user dictionary file: loaded
// after their slots are checked, then written as lines, edited and read back.
#include <string>
#include <vector>

#include "dictools/diccode/dic_codes.h"
#include "dictools/dicentry/dic_entry.h"
#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/status.h"
#include "tests/support/entry_lines.h"

namespace {

// The shipped dictionary codes, compiled from their source once.
void load_codes() {
    if (dcode_loaded())
        return;
    const auto source = fuzz_get(SUITE_SOURCE_DIR "/data/dictcode/dictcode.def");
    std::string text, error;
    if (dcode_compile_source({reinterpret_cast<const char*>(source.data()), source.size()}, text,
                             error))
        LoadDicCodes(text.data(), text.size());
}

std::vector<uint8_t> image_of(const std::vector<std::string>& lines) {
    const std::string image = entry_image(lines);
    return {image.begin(), image.end()};
}

}  // namespace

bool fuzz_read(const uint8_t* data, size_t size) {
    load_codes();
    DicEntry* e = dentry_new();
    const bool ok = e && dentry_load_image(e, data, size) == ST_OK;
    if (ok) {
        std::string line;
        for (int h = 0; dentry_format_head(e, h, line); ++h)
            for (int p = 0; dentry_format_pattern(e, h, p, line); ++p)
                for (int t = 0; dentry_format_translation(e, h, p, t, line); ++t) {
                }
        // The loaded entry goes on being edited.
        if (dentry_parse_line(e, "+ 1/HUM/が", g_dicCodeBindings.V) == 2)
            dentry_add_pattern(e, 0, 0);
        if (dentry_parse_line(e, "= 1 eat/V/IT=eats,ate,eaten,eating/", g_dicCodeBindings.V) == 3)
            dentry_add_translation(e, 0, 0, 0);
        dentry_delete_pattern(e, 0, 0);
    }
    dentry_free(e);
    return ok;
}

// Entries as the entry model writes them: heads of several parts of speech,
// patterns with codes and texts, translations with groups and features.
std::vector<FuzzSeed> fuzz_seeds() {
    load_codes();
    return {{"verb.img",
             image_of({"*食べる/V/UL/", "+ 1/HUM/が 2/CON/を", "= 1 eat 2", "= 1 have (for 2)"})},
            {"noun.img", image_of({"*本/N/HUM/P3/UNIT=冊,巻/", "+ 1/人/の $/CON/",
                                   "= 1 his book/N/IT=books/DE=x/", "*本/D/MANNER/", "+ $/PAST/",
                                   "= bookishly/comma/"})},
            {"empty.img", image_of({})}};
}

// Paths and names from outside (settings, dialogs, documents, clients) and
// the Shift-JIS/UTF-8 converter at the programs' edges.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dict/ixf/ixf.h"
#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/text/convert.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string native, back, found, confined, utf8, sjis;
    const bool toNative = path_to_native(text, native) == ST_OK;
    if (toNative) {
        path_from_native(native, back);
        path_find_case(path_join(fuzz_dir(), native), found);
    }
    path_split(text);
    path_is_absolute(text);
    path_resolve(text, found);
    // A confined name stays inside its folder as the file system reads it:
    // byte by byte, '/' the only separator.
    if (path_confine(fuzz_dir(), text, confined) &&
        std::filesystem::path(confined).lexically_normal().string().rfind(fuzz_dir(), 0) != 0)
        std::abort();
    ixf_change_ext(text, "dir");
    path_cut_ext(text, back);

    const bool toUtf8 = text_to_utf8(text, utf8) == ST_OK;
    text_to_sjis(text, sjis);
    for (size_t max : {size_t(0), size / 2, size})
        if (text_fit(text, max) > max)
            std::abort();
    return toNative && toUtf8;
}

// Linux paths as the programs see them.
std::vector<FuzzSeed> fuzz_seeds() {
    std::vector<FuzzSeed> seeds;
    for (const char8_t* native :
         {u8"/home/user/文書/表計算.jtw", u8"C:/Program Files/jedesk/sys/rules.gtb",
          u8"../work/#JE00001", u8"ソフト/ﾃｽﾄ.txt"}) {
        std::string path;
        path_from_native(reinterpret_cast<const char*>(native), path);
        seeds.push_back({"path" + std::to_string(seeds.size()), {path.begin(), path.end()}});
    }
    return seeds;
}

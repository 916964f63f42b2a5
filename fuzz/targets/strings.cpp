// The programs' string-table resource files.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/status.h"
#include "platform/win/string_table.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    StringTable table;
    int line = 0;
    const bool ok = table.Parse({reinterpret_cast<const char*>(data), size}, &line) == ST_OK;
    for (UINT id : {1u, 40014u, 40222u, 65535u})
        table.Find(id);
    return ok;
}

// The shipped resource file, and the escapes and ids at their limits.
std::vector<FuzzSeed> fuzz_seeds() {
    // Resource files are UTF-8.
    const std::u8string_view limits =
        u8"# limits\n1 \"a\\tb\\nc\"\n\n65535 \"\\\"quoted\\\" \\\\ 日本語\"\n";
    return {{"jedesk.str", fuzz_get(SUITE_SOURCE_DIR "/jedesk/res/jedesk.str")},
            {"limits.str", {limits.begin(), limits.end()}}};
}

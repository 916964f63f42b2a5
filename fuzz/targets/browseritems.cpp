// The DDE items a client sends the browser bridge: comma-separated fields,
// quoted with escapes, window ids, and the window-info answer made back.
#include <string>
#include <string_view>
#include <vector>

#include "browser/items.h"
#include "fuzz/target.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    const std::string_view item(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> fields;
    if (!item_fields(item, &fields))
        return false;
    bool ok = !fields.empty();
    for (const std::string& f : fields) {
        long long id = 0;
        if (item_window(f, 0, &id) && (id < 0 || id > 4294967295LL))
            __builtin_trap();
        item_service_name(f);
    }
    // The answer never outgrows its bound, whatever the URL and title.
    for (size_t max : {size_t{0}, size_t{16}, size_t{2048}}) {
        std::string answer;
        if (window_info_answer(fields[0], fields.back(), max, &answer) && answer.size() > max)
            __builtin_trap();
    }
    return ok;
}

std::vector<FuzzSeed> fuzz_seeds() {
    const char* items[] = {
        "\"http://127.0.0.1/\",\"/tmp/a.htm\",4294967295,0,,,tarnu",
        "\"http://h/a\\\"b\",,4294967295,0,,,",
        "\"/tmp/x.htm\",,4294967295,",
        "4294967295,0",
    };
    std::vector<FuzzSeed> seeds;
    for (const char* item : items)
        seeds.push_back({"item" + std::to_string(seeds.size()),
                         std::vector<uint8_t>(item, item + std::string_view(item).size())});
    return seeds;
}

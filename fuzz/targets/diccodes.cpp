// The dictionary-code text that the server hands over.
#include <string>
#include <vector>

#include "dictools/diccode/dic_codes.h"
#include "dictools/diccode/endings.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    FreeDicCodes();
    LoadDicCodes(reinterpret_cast<const char*>(data), size);
    // Every code a table could hold is looked up by code and by its names.
    for (int code = 0; code < 600; ++code) {
        if (const DicCodeRef r = dcode_value_by_code(code)) {
            dcode_find_value(r.value->name);
            dcode_find_key(r.key->printed);
        }
        dcode_key_by_code(code);
    }
    int pos = 0, conjClass = 0;
    ending_infer("食べる", &pos, &conjClass);
    // A well-formed text binds the parts of speech.
    const bool ok = g_dicCodeBindings.N != 0 && g_dicCodeBindings.V != 0;
    FreeDicCodes();
    return ok;
}

// The shipped codes, compiled from their source.
std::vector<FuzzSeed> fuzz_seeds() {
    const auto source = fuzz_get(SUITE_SOURCE_DIR "/data/dictcode/dictcode.def");
    std::string text, error;
    dcode_compile_source({reinterpret_cast<const char*>(source.data()), source.size()}, text,
                         error);
    return {{"dictcode.txt", {text.begin(), text.end()}}};
}

// Entry texts: registration lines as users type or import them (registered
// into a user dictionary and rendered back), and the entry lines of the
// dictionary sources, compiled into records that the record store reads.
#include <string>
#include <string_view>
#include <vector>

#include "dict/entrycomp/entrycomp.h"
#include "dict/ixf/ixf.h"
#include "dict/records/recstore.h"
#include "dict/udic/udf.h"
#include "fuzz/engine_tables.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

constexpr size_t kTextMax = 4096;

void setup() {
    static const bool done = [] {
        fuzz_load_engine_tables();
        ent_key_set_case_mode(0);
        rec_pool_init(nullptr, 0);
        return true;
    }();
    (void)done;
}

// Registers the text's lines in a new user dictionary and renders every
// entry back: true when every line was registered.
bool register_lines(const std::string& text, std::string* rendered = nullptr) {
    for (int h = 0; h < IXF_MAX_FILES; ++h)
        udf_close(h);  // a close that failed leaves its handle open
    const int h = udf_open(UDF_CREATE, (fuzz_dir() + "/user").c_str());
    if (h < 0)
        return false;
    const bool ok = udf_register_lines(h, text.c_str()) == 0;
    std::vector<char> headword(ENT_HEADWORD_MAX), out(kTextMax);
    for (int r = udf_get_first(h, headword.data(), out.size(), out.data()); r == 1;
         r = udf_get_next(h, headword.data(), out.size(), out.data())) {
        // Each entry once, though it is found under each of its forms' keys.
        if (rendered && headword[0] != '!' && rendered->find(out.data()) == std::string::npos)
            *rendered += out.data();
    }
    udf_close(h);
    return ok;
}

// The first line is the headword, the others the entry lines: true when a
// record was built of them.
bool compile_lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (lines.size() < 2)
        return false;
    std::vector<const char*> entry;
    for (size_t i = 1; i < lines.size(); ++i)
        entry.push_back(lines[i].c_str());
    std::vector<uint8_t> out(REC_MAX_SIZE), extracted(REC_MAX_SIZE);
    const int size = dic_build_record(lines[0].c_str(), 'V', entry.data(), int(entry.size()),
                                      out.data(), int(out.size()));
    dic_new_sentence();
    const int offset = dic_add_text_record(lines[0].c_str(), 'V', entry.data(), int(entry.size()));
    for (int i = 0; offset >= 0 && i < 4; ++i) {
        RecordView view;
        rec_extract_equivalent(DIC_KIND_TEXT, uint32_t(offset), i, extracted.data(), &view);
    }
    return size > 0;
}

}  // namespace

// Input: text, as registration lines and as a headword with its entry lines.
bool fuzz_read(const uint8_t* data, size_t size) {
    setup();
    const std::string text = fuzz_text({data, std::min(size, kTextMax)});
    const bool registered = register_lines(text);
    const bool compiled = compile_lines(text);
    return registered || compiled;
}

std::vector<FuzzSeed> fuzz_seeds() {
    setup();
    // Registration lines as the user dictionary renders its entries.
    std::string rendered;
    register_lines("cat(n):猫\nrun(v):走る\nbook(n):本\nbook(v):予約する\ntake off(v):離陸する\n",
                   &rendered);
    const std::string_view compiled =
        "take\n nous::::{本}\n-pre:::\"q\":{について} [-N]\n"
        "+it1:::\"x\":R{取る} [O(\"y\")N]{を} [P]K{に}\n";
    return {{"registration", {rendered.begin(), rendered.end()}},
            {"entry", {compiled.begin(), compiled.end()}}};
}

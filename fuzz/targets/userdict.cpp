// User dictionaries and the learning dictionary (a data file, its key index
// and the companion file): read entry by entry, then written to.
#include <string>
#include <vector>

#include "dict/entrycomp/entrycomp.h"
#include "dict/ixf/ixf.h"
#include "dict/learn/learn.h"
#include "dict/records/recstore.h"
#include "dict/udic/udf.h"
#include "fuzz/engine_tables.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

constexpr const char* kLines = "cat(n):猫\ndog(n):犬\nrun(v):走る\ntake off(v):離陸する\n";

void setup() {
    static const bool done = [] {
        fuzz_load_engine_tables();
        ent_key_set_case_mode(0);
        rec_pool_init(nullptr, 0);
        lrn_init();
        lrn_set_switches(LRN_WORDS | LRN_POS);
        return true;
    }();
    (void)done;
}

// Every entry and reserved value; true when none failed.
bool read_entries(int h) {
    std::vector<char> headword(ENT_HEADWORD_MAX), text(8192);
    int r = udf_get_first(h, headword.data(), text.size(), text.data());
    for (int n = 0; r == 1 && n < 1000; ++n)
        r = udf_get_next(h, headword.data(), text.size(), text.data());
    bool ok = r >= 0;
    char version[UDF_VERSION_SIZE];
    udf_read_version(h, version);
    udf_read_description(h, text.size(), text.data());
    ok = ok && udf_get_entry(h, "cat", text.size(), text.data()) >= 0;
    return ok;
}

bool user_dictionary(const std::string& stem) {
    bool ok = false;
    int h = udf_open(UDF_READ_ONLY, stem.c_str());
    if (h >= 0) {
        ok = read_entries(h);
        ok = udf_close(h) == 0 && ok;
    }
    h = udf_open(UDF_OPEN_OR_CREATE, stem.c_str());
    if (h < 0)
        return false;
    ok = udf_register_lines(h, kLines) == 0 && ok;
    ok = udf_delete(h, "dog") >= 0 && ok;
    ok = udf_write_value(h, UDF_DESCRIPTION, "words: animals") == 0 && ok;
    ok = read_entries(h) && ok;
    return udf_close(h) == 0 && ok;
}

bool learning_dictionary(const std::string& stem) {
    if (lrn_open(stem.c_str()) != 0)
        return false;
    int code = 0;
    lrn_first_match("run", 3, 3, false);
    lrn_learned_pos("take off", &code);
    bool ok = lrn_learn_pos("walk", pos_code("it1")) >= 0;
    lrn_forget("run");
    ok = lrn_first_match("walk", 4, 4, false) >= 0 && ok;
    return lrn_close() == 0 && ok;
}

}  // namespace

// Input: the kind (one byte: even for a user dictionary, odd for the
// learning dictionary), the data file, the key file and the companion file.
bool fuzz_read(const uint8_t* data, size_t size) {
    setup();
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 4);
    if (parts[0].size() != 1)
        return false;
    // A close that failed leaves its handle open: free them all for this input.
    for (int h = 0; h < IXF_MAX_FILES; ++h)
        udf_close(h);
    const bool learning = parts[0][0] % 2 == 1;
    const std::string stem = fuzz_dir() + (learning ? "/learn" : "/user");
    fuzz_put(learning ? "learn.ldc" : "user.udc", parts[1]);
    fuzz_put(learning ? "learn.key" : "user.key", parts[2]);
    fuzz_put(learning ? "learn.dir" : "user.dir", parts[3]);
    return learning ? learning_dictionary(stem) : user_dictionary(stem);
}

std::vector<FuzzSeed> fuzz_seeds() {
    setup();
    const std::string user = fuzz_dir() + "/user", learn = fuzz_dir() + "/learn";
    const int h = udf_open(UDF_CREATE, user.c_str());
    udf_register_lines(h, kLines);
    udf_write_value(h, UDF_DESCRIPTION, "words: seed");
    udf_close(h);
    lrn_open(learn.c_str());
    lrn_learn_pos("run", pos_code("it1"));
    lrn_learn_pos("take off", pos_code("it1"));
    lrn_close();
    return {
        {"user",
         fuzz_join(
             {{0}, fuzz_get(user + ".udc"), fuzz_get(user + ".key"), fuzz_get(user + ".dir")})},
        {"learning",
         fuzz_join(
             {{1}, fuzz_get(learn + ".ldc"), fuzz_get(learn + ".key"), fuzz_get(learn + ".dir")})}};
}

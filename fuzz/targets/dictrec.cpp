// Dictionary records reaching the tokenizer through a look-up: the started
// engine with a writable user dictionary whose keys are found in the
// sentences translated, and whose records are served from the input instead
// of its data file (the reader of the writable dictionaries' records), so
// that whatever a damaged or hostile record holds goes through the record
// checks, the tokenizer's entries, the parse and the word-level calls.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dict/records/record.h"
#include "dict/records/recstore.h"
#include "dict/udic/udf.h"
#include "fuzz/engine_started.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

constexpr const char* kLines = "cat(n):猫\nrun(v):走る\ntake off(v):離陸する\n";
constexpr const char* kSentences[] = {"The cat can run.", "The plane will take off.", "Cats ran.",
                                      "He took it off."};

std::vector<uint8_t> g_record;  // the record every look-up of the user dictionary finds

int serve(int, uint32_t, uint8_t* buffer) {
    std::memset(buffer, 0, REC_MAX_SIZE);
    std::memcpy(buffer, g_record.data(), std::min<size_t>(g_record.size(), REC_MAX_SIZE));
    return 0;
}

void setup() {
    static const bool done = [] {
        fuzz_start_engine();
        std::string stem = fuzz_dir() + "/words";
        int h = udf_open(UDF_CREATE, stem.c_str());
        if (h < 0 || udf_register_lines(h, kLines) != 0 || udf_close(h) != 0)
            return false;
        EngDictEntry list[2] = {{1, ""}, {0, ""}};
        std::string path;
        if (path_from_native(stem, path) != 0 || path.size() >= sizeof list[0].path)
            return false;
        std::strcpy(list[0].path, path.c_str());
        if (eng_set_dict_list(2, list) != 0)
            return false;
        rec_set_dictionary_reader(serve);
        return true;
    }();
    if (!done)
        std::abort();  // the user dictionary of the build's own words must open
}

}  // namespace

// Input: the record (its 16-byte header and data) every user-dictionary
// entry is read as. Accepted when the record is a valid one and every
// sentence translated.
bool fuzz_read(const uint8_t* data, size_t size) {
    setup();
    g_record.assign(data, data + size);
    eng_clear_cache();
    bool ok = true;
    unsigned char info[ENG_INFO_BYTES] = {};
    for (const char* text : kSentences) {
        ok = eng_translate_text(text, ENG_KIND_SENTENCE, 3, info) >= 0 && ok;
        fuzz_read_sentence();
    }
    uint8_t record[REC_MAX_SIZE] = {};
    std::memcpy(record, data, std::min<size_t>(size, REC_MAX_SIZE));
    return size >= size_t(REC_HEADER_SIZE) && size <= size_t(REC_MAX_SIZE) &&
           rec_validate(record) == 0 && ok;
}

// Records of the headwords as the entry compiler builds them.
std::vector<FuzzSeed> fuzz_seeds() {
    struct Entry {
        const char* name;
        const char* headword;
        int kindByte;
        std::vector<const char*> lines;
    } entries[] = {
        {"noun", "cat", 'N', {" nous:::ANIMAL:{猫}"}},
        {"verb", "run", 'V', {"+ii1::::R{走る}", "+it1::::R{経営する} [ON]{を}"}},
        {"phrase", "take off", 'V', {"+ii1::::R{離陸する}"}},
    };
    std::vector<FuzzSeed> seeds;
    for (const Entry& e : entries) {
        std::vector<uint8_t> bytes(REC_MAX_SIZE);
        int size = dic_build_record(e.headword, e.kindByte, e.lines.data(), int(e.lines.size()),
                                    bytes.data(), int(bytes.size()));
        bytes.resize(size > 0 ? size_t(size) : 0);
        seeds.push_back({e.name, bytes});
    }
    return seeds;
}

// The system dictionary's files: sys.Dbs read record by record and through
// the record store, and a main and a second key dictionary walked and
// searched as one.
#include <string>
#include <vector>

#include "dict/records/dbsfile.h"
#include "dict/records/keydict.h"
#include "dict/records/keydict_writer.h"
#include "dict/records/recstore.h"
#include "fuzz/engine_tables.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

// The fourth character picks the path, so `name` needs at least three: in "sys" it is the
// terminator, in "sys2" the '2'. Both strings are static, which keeps the returned reference valid
// between calls.
const std::string& stem(const char* name) {
    static std::string main = fuzz_dir() + "/sys", second = fuzz_dir() + "/sys2";
    return name[3] == '2' ? second : main;
}

// The record ids of the file, in order; `whole` when its records reach its end.
std::vector<uint32_t> record_ids(bool& whole) {
    std::vector<uint32_t> ids;
    whole = false;
    DbsFile* f = rec_file_open(stem("sys").c_str());
    if (!f)
        return ids;
    uint8_t header[DBS_HEADER_SIZE];
    std::vector<uint8_t> buffer(REC_MAX_SIZE);
    // A record's id is its offset in the file, and the first record follows the header directly.
    long offset = DBS_HEADER_SIZE;
    if (rec_file_header(f, header) == 0) {
        while (ids.size() < 1000) {
            // A positive result is the offset of the next record, zero is the end and a negative
            // one a refusal. Only zero sets `whole`, so a walk stopped by the limit of 1000 ids
            // leaves it false.
            const long next = rec_file_read(f, offset, buffer.data());
            if (next <= 0) {
                whole = next == 0;
                break;
            }
            ids.push_back(uint32_t(offset));
            offset = next;
        }
    }
    rec_file_close(f);
    return ids;
}

// Takes the ids by value because it appends one of its own.
bool read_records(std::vector<uint32_t> ids) {
    if (rec_open(stem("sys").c_str(), nullptr, nullptr, 0) != 0)
        return false;
    bool ok = true;
    std::vector<uint8_t> buffer(REC_MAX_SIZE), out(REC_MAX_SIZE);
    ids.push_back(DBS_HEADER_SIZE + 1);  // an id inside a record
    for (size_t i = 0; i < ids.size(); ++i) {
        dic_new_sentence();
        uint8_t* record = nullptr;
        // False only for the appended last id: its reads are still made, but their failure does
        // not count against the input.
        const bool real = i + 1 < ids.size();
        // Once `ok` is false the && skips this read and the next for all later ids, while
        // rec_extract_equivalent still runs for each.
        ok = ok && (dic_get_record(DIC_KIND_MAIN, ids[i], &record) == 0 || !real);
        ok = ok && (rec_fetch(DIC_KIND_MAIN, ids[i], buffer.data()) > 0 || !real);
        RecordView view;
        rec_extract_equivalent(DIC_KIND_MAIN, ids[i], 1, out.data(), &view);
    }
    rec_close();
    return ok;
}

bool read_keys() {
    if (dky_open(stem("sys").c_str(), stem("sys2").c_str()) != 0)
        return false;
    bool ok = true;
    KeyItem items[DKY_MAX_ITEMS];
    std::vector<std::string> seen;
    dky_find("", 0);
    // The walk collects copies of at most 1000 headwords and ends before the searches below begin.
    for (const char* hw = dky_next(); hw && seen.size() < 1000; hw = dky_next()) {
        seen.push_back(hw);
        ok = ok && dky_items(items) >= 0 && dky_marked() >= 0;
    }
    for (const std::string& hw : seen) {
        // Each headword the walk gave must also be found by search, or the input is refused.
        ok = ok && dky_find(hw.c_str(), int(hw.size())) != nullptr;
        long mainPos = -1, secondPos = -1;
        dky_positions(&mainPos, &secondPos);
        // Searches again with the last byte dropped, starting from the positions just read: "take
        // off" is passed with length 7, as "take of". The result is not checked.
        dky_find_at(hw.c_str(), int(hw.size()) - 1, mainPos, secondPos);
    }
    dky_close();
    return ok;
}

std::vector<uint8_t> record(const char* headword, std::vector<const char*> lines) {
    std::vector<uint8_t> out(REC_MAX_SIZE);
    const int size =
        dic_build_record(headword, 'N', lines.data(), int(lines.size()), out.data(), REC_MAX_SIZE);
    // Trims the buffer to the size built; a result of zero or less gives an empty vector.
    out.resize(size > 0 ? size_t(size) : 0);
    return out;
}

}  // namespace

// Input: sys.Dbs, then the .dky and .dkp files of the main and of the second
// key dictionary.
bool fuzz_read(const uint8_t* data, size_t size) {
    fuzz_load_engine_tables();
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 5);
    fuzz_put("sys.Dbs", parts[0]);
    fuzz_put("sys.dky", parts[1]);
    fuzz_put("sys.dkp", parts[2]);
    fuzz_put("sys2.dky", parts[3]);
    fuzz_put("sys2.dkp", parts[4]);
    bool whole = false;
    // The three readers run one after another and their results are combined only at the end, so a
    // damaged sys.Dbs does not keep the key dictionaries from being read.
    const std::vector<uint32_t> ids = record_ids(whole);
    const bool records = read_records(ids);
    const bool keys = read_keys();
    return whole && records && keys;
}

std::vector<FuzzSeed> fuzz_seeds() {
    fuzz_load_engine_tables();
    DbsImage image;
    dbs_init(&image, "26-12-14", "18:00:00");
    // The id that dbs_add returns is what the key entries below refer to, so the records are added
    // first.
    const int32_t book = int32_t(dbs_add(&image, record("book", {" nous::::{本}"}).data()));
    const int32_t take =
        int32_t(dbs_add(&image, record("take", {" nous::::{本}", "+it1::::X{予約する}"}).data()));
    dbs_write(image, stem("sys").c_str());

    const std::vector<DkyEntry> main = {
        {"book", {book}, {{0x120, 0, 1}}, false},
        {"books", {book, take}, {{0x120, 0, 1}, {0x210, 1, 2}}, true},
        {"take", {take}, {{0x210, 0, 1}}, false},
        {"take off", {take}, {{0x211, 0, 3}}, false},
    };
    const std::vector<DkyEntry> second = {
        {"Book", {~book}, {{0x120, 0, 1}}, false},
        {"take off", {}, {}, false},
    };
    dky_write(stem("sys").c_str(), main);
    dky_write(stem("sys2").c_str(), second);
    // The order must match the parts that fuzz_read takes. The files lie at the same paths that
    // fuzz_read overwrites, so they are read into memory here.
    const std::vector<uint8_t> input =
        fuzz_join({fuzz_get(stem("sys") + ".Dbs"), fuzz_get(stem("sys") + ".dky"),
                   fuzz_get(stem("sys") + ".dkp"), fuzz_get(stem("sys2") + ".dky"),
                   fuzz_get(stem("sys2") + ".dkp")});
    return {{"dictionary", input}};
}

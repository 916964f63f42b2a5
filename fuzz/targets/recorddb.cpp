// Record files: walked read-only, then opened as a writable in-memory image
// into which keys are inserted and which is written back when closed.
#include <cstring>
#include <string>
#include <vector>

#include "editor/recorddb/recorddb.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

// Keys are NUL-terminated strings compared bytewise.
class StringDb : public RecordDb {
protected:
    int Compare(const char* searchKey, const char* entryKey) override {
        return std::strcmp(searchKey, entryKey);
    }
};

// Visits every entry forward and back and looks a few keys up: true when no
// step failed.
bool walk(StringDb& db) {
    char key[600];
    int r;
    for (r = db.MoveFirst(); r == 1; r = db.MoveNext()) {
        int length = sizeof key;
        int32_t a = 0, b = 0;
        if (db.GetKey(&length, key) < 0 || db.GetValues(&a, &b) != 1)
            return false;
    }
    if (r < 0)
        return false;
    while ((r = db.MovePrev()) == 1) {
    }
    for (const char* k : {"", "b", "key17", "\xFF"}) {
        if (r >= 0)
            r = db.Seek(k);
    }
    return r >= 0;
}

bool read_only(const std::string& path) {
    StringDb db;
    const bool ok = db.Open(path.c_str(), "r", 0, 0, 0) == 0 && walk(db);
    return db.Close() == 0 && ok;
}

bool insert_image(const std::string& path) {
    StringDb db;
    bool ok = db.Open(path.c_str(), "r+1048576", 0, 0, 0) == 0;
    for (int i = 0; ok && i < 24; ++i) {
        const std::string key = "new" + std::to_string(i * 7 % 24);
        ok = db.Insert(key.c_str(), int(key.size() + 1), i, i) == 0;
    }
    ok = ok && walk(db);
    return db.Close() == 0 && ok;
}

std::vector<uint8_t> write_file(int keysPerBlock, int count) {
    const std::string path = fuzz_dir() + "/seed.db";
    StringDb db;
    db.Open(path.c_str(), "w+", 64, keysPerBlock, 8);
    for (int i = 0; i < count; ++i) {
        const std::string key = "key" + std::to_string(i * 13 % count);
        db.Insert(key.c_str(), int(key.size() + 1), i, 100 + i);
    }
    if (db.Seek("key3") == 1)
        db.Delete();
    db.Close();
    return fuzz_get(path);
}

}  // namespace

bool fuzz_read(const uint8_t* data, size_t size) {
    const std::string path = fuzz_put("input.db", {data, size});
    const bool read = read_only(path);
    const bool written = insert_image(path);
    return read && written;
}

std::vector<FuzzSeed> fuzz_seeds() {
    return {{"one-block.db", write_file(16, 5)}, {"blocks.db", write_file(4, 40)}};
}

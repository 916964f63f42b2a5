// A long random run of stores, deletes, shared keys, lookups, walks, closes
// and reopens, checked step by step against a reference model: a multimap
// that keeps equal keys newest first, and the expected reference counts.
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ixf_test_util.h"
#include "platform/status.h"

namespace ixf_test {
namespace {

// Drives an open index and an in-memory model through the same seeded sequence of random
// operations, once for each configuration. The helpers make the library call first, check its
// result against what the model predicts, and then bring the model up to date. The test body picks
// the operations, calls reopen before the first one because the others need a valid handle, and at
// intervals compares the whole contents. The model lives through each reopen, so data lost or
// reordered by closing shows up as a difference.
struct Config {
    const char* name;
    uint32_t flags;
    int blockSize;
    int key_count;  // fewer keys, more repeats
};

struct Rec {
    std::string value;
    int32_t pos;
};

class IxfModelTest : public IxfTest, public ::testing::WithParamInterface<Config> {
protected:
    void SetUp() override {
        IxfTest::SetUp();
        const Config& c = GetParam();
        // The fixed seed gives the same pool in each run. Every tenth key has 1 to 60 letters, the
        // others 1 to 12, and six letters are few enough that many keys share prefixes.
        std::mt19937 seed_keys(7);
        for (int i = 0; i < c.key_count; ++i) {
            int len = 1 + int(seed_keys() % (i % 10 == 0 ? 60 : 12));
            std::string k;
            for (int j = 0; j < len; ++j)
                k += char('a' + seed_keys() % 6);
            keys_.push_back(k);
        }
    }
    void reopen() {
        if (h_ >= 0) {
            ASSERT_EQ(ixf_close(h_), ST_OK);
        }
        h_ = ixf_open(GetParam().flags, path("m.dat").c_str(), path("m.idx").c_str(),
                      GetParam().blockSize, text_key_length, text_compare, 81920, 256000, 0);
        ASSERT_GE(h_, 0);
    }
    bool refs() const { return (GetParam().flags & IXF_REFS) != 0; }
    bool unique() const { return (GetParam().flags & IXF_UNIQUE) != 0; }

    void store(const std::string& k, const std::string& v) {
        int32_t pos;
        ASSERT_EQ(ixf_write(h_, k.c_str(), int(v.size()), v.data(), &pos), ST_OK);
        auto it = model_.find(k);
        if (unique() && it != model_.end()) {
            // The old record loses this key's reference before the new count is set below. If the
            // library gave the new record the same number, a count of 1 would go to 0 and then to
            // 1; in the other order it would end at 0.
            if (refs())
                --counts_[it->second.pos];
            it->second = {v, pos};
        } else {
            // The hint places the entry in front of its equals, so the newest comes first; a plain
            // emplace would put it behind them.
            model_.emplace_hint(model_.lower_bound(k), k, Rec{v, pos});
        }
        if (refs())
            counts_[pos] = 1;
    }
    void share(const std::string& k, const std::string& from) {
        auto src = model_.find(from);
        if (src == model_.end() || (unique() && model_.count(k) != 0))
            return;
        Rec r = src->second;
        ASSERT_EQ(ixf_add_key(h_, k.c_str(), int(r.value.size()), r.pos), ST_OK);
        model_.emplace_hint(model_.lower_bound(k), k, r);
        ++counts_[r.pos];
    }
    // Needs IXF_REFS: without it counts_ is empty, and the decrement would create an entry of -1.
    void remove(const std::string& k) {
        auto it = model_.find(k);
        ASSERT_EQ(ixf_delete(h_, k.c_str()), it == model_.end() ? 0 : 1) << k;
        if (it == model_.end())
            return;
        --counts_[it->second.pos];
        // Erasing by iterator takes one entry; erasing by key would drop all the repeats.
        model_.erase(it);
    }
    void lookup(const std::string& k) {
        std::vector<char> key(k.begin(), k.end());
        key.push_back(0);
        char buf[64];
        int len = sizeof buf;
        int32_t pos;
        auto it = model_.find(k);
        int r = ixf_read(h_, key.data(), &len, buf, &pos);
        ASSERT_EQ(r, it == model_.end() ? 0 : 1) << k;
        if (r == 1) {
            EXPECT_EQ(std::string(buf, len), it->second.value) << k;
            EXPECT_EQ(pos, it->second.pos) << k;
        }
    }
    // After a search, the walk goes on with the entry behind the found one,
    // or with the first entry that follows a missing key.
    void walk_from(const std::string& k) {
        int len = 64;
        int32_t pos;
        std::vector<char> key(k.begin(), k.end());
        key.push_back(0);
        auto it = model_.lower_bound(k);
        int r = ixf_find(h_, key.data(), &len, &pos);
        ASSERT_EQ(r, it != model_.end() && it->first == k ? 1 : 0) << k;
        // After a hit the next entry may be an older one with the same key.
        if (r == 1)
            ++it;
        char out[128];
        len = 64;
        r = ixf_next(h_, out, &len, &pos);
        ASSERT_EQ(r, it == model_.end() ? 0 : 1) << k;
        if (r == 1) {
            EXPECT_EQ(std::string(out), it->first) << k;
            EXPECT_EQ(pos, it->second.pos) << k;
        }
    }
    void compare_all() {
        char key[128], buf[64];
        int len = sizeof buf;
        int32_t pos;
        auto it = model_.begin();
        for (int r = ixf_read_first(h_, key, &len, buf, &pos); r == 1;
             r = ixf_read_next(h_, key, &len, buf, &pos)) {
            ASSERT_NE(it, model_.end()) << key;
            EXPECT_EQ(std::string(key), it->first);
            EXPECT_EQ(std::string(buf, len), it->second.value) << key;
            EXPECT_EQ(pos, it->second.pos) << key;
            ++it;
            // The call replaced the capacity with the value's length, so it is set back before the
            // next read.
            len = sizeof buf;
        }
        // The loop also ends on an error status, which shows here as entries left over in the
        // model.
        EXPECT_EQ(it, model_.end());
        // Records whose count fell to 0 stay in the map and are checked too.
        for (const auto& [id, count] : counts_) {
            int32_t record, stored;
            ASSERT_EQ(ixf_ref_get(h_, id, &record, &stored), ST_OK);
            EXPECT_EQ(stored, count) << id;
        }
    }

    std::vector<std::string> keys_;
    std::multimap<std::string, Rec> model_;
    std::map<int32_t, int> counts_;
    int h_ = -1;
};

TEST_P(IxfModelTest, AgreesWithTheModel) {
    reopen();
    std::mt19937 rng(12345);
    auto key = [&] { return keys_[rng() % keys_.size()]; };
    // A failed ASSERT leaves only the helper it is in, so the loop has to look for failures
    // itself.
    for (int step = 0; step < 6000 && !HasFailure(); ++step) {
        int op = int(rng() % 100);
        if (op < 45) {
            store(key(), std::string(rng() % 40, char('A' + step % 26)));
        } else if (op < 60) {
            if (refs())
                remove(key());
        } else if (op < 65) {
            if (refs())
                share(key(), key());
        } else if (op < 80) {
            lookup(key());
        } else if (op < 98) {
            // The added letter is from the pool's alphabet, so these searches mostly miss but land
            // between stored keys.
            walk_from(op < 90 ? key() : key() + "c");
        } else {
            reopen();
        }
        if (step % 500 == 499)
            compare_all();
    }
    reopen();
    compare_all();
}

INSTANTIATE_TEST_SUITE_P(
    Files, IxfModelTest,
    ::testing::Values(
        Config{"Dictionary",
               IXF_REFS | IXF_UNIQUE | IXF_SEPARATE_INDEX | IXF_NO_MEANING | IXF_KEYS_BOTH_WAYS,
               512, 300},
        Config{"UniqueOneFile", IXF_REFS | IXF_UNIQUE, 512, 300},
        Config{"UniqueWriteThrough", IXF_UNIQUE | IXF_SEPARATE_INDEX | IXF_WRITE_THROUGH, 384, 300},
        Config{"RepeatedRefs", IXF_REFS | IXF_SEPARATE_INDEX, 384, 40},
        Config{"RepeatedOneFile", IXF_REFS, 512, 25},
        Config{"RepeatedPlain", IXF_SEPARATE_INDEX, 256, 40}),
    [](const ::testing::TestParamInfo<Config>& info) { return info.param.name; });

}  // namespace
}  // namespace ixf_test

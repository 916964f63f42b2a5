// Long random sequences of operations, with closes and reopens, against a
// reference model; and "DBMM" files against their "DBII" twins.
#include "recorddb_fixture.h"

#include "platform/status.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <random>

namespace {

using Model = std::multimap<std::string, std::pair<std::int32_t, std::int32_t>>;

std::vector<Entry> Entries(const Model& m) {
    std::vector<Entry> out;
    for (const auto& [k, v] : m)
        out.push_back({k, v.first, v.second});
    return out;
}

// Every entry from the last backwards, reached by seeking past the end.
std::vector<Entry> WalkBackward(StringDb& db) {
    std::vector<Entry> out;
    // Keys here use the letters a to d, so this one sorts behind them all. The seek must miss,
    // which leaves the cursor where MovePrev reaches the last entry.
    if (db.Seek("\xff") != 0)
        return out;
    while (db.MovePrev() == 1) {
        Entry e{db.Key(), 0, 0};
        db.GetValues(&e.valueA, &e.valueB);
        out.push_back(e);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// Applies the same random operations to the database and to a multimap and compares results after
// each step. The model outlives every close and reopen, so it also shows whether the file kept its
// entries.
class Runner {
public:
    Runner(unsigned seed, std::string path) : rng_(seed), path_(std::move(path)) {}

    // Keys are short and drawn from few letters, so equal keys are common;
    // now and then a long one fills up to a whole 84-byte block.
    std::string RandomKey() {
        // About one key in 31 is long. With 55 letters and a NUL it takes 56 bytes, which with a
        // 16-byte record and the 12-byte block head makes exactly 84.
        int length = Pick(0, 30) == 0 ? Pick(20, 55) : Pick(1, 4);
        std::string k;
        for (int i = 0; i < length; ++i)
            k += char('a' + Pick(0, 3));
        return k;
    }

    // Both bounds are inclusive. The seed fixes the sequence for a given standard library, since
    // the standard leaves the distribution's algorithm open.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    void Open(const char* mode) {
        ASSERT_EQ(db_.Open(path_.c_str(), mode, 0, kPerBlock, kKeySize), 0) << mode;
    }

    void Insert() {
        std::string k = RandomKey();
        // Values are never negative, because a negative valueB marks a deleted entry.
        std::int32_t a = Pick(0, 1 << 30), b = Pick(0, 1 << 30);
        ASSERT_EQ(db_.Insert(k, a, b), 0) << k;
        // The hint puts the new entry in front of its equals, the order expected of the database:
        // after inserting the same key with 9 and then 5, a walk gives 5 first.
        model_.emplace_hint(model_.lower_bound(k), k, std::make_pair(a, b));
    }

    // Deletes the first entry of an existing key.
    void Delete() {
        if (model_.empty())
            return;
        auto it = std::next(model_.begin(), Pick(0, int(model_.size()) - 1));
        // Seek lands on the first of several equal keys, so the model has to step back to that one
        // too.
        it = model_.lower_bound(it->first);
        ASSERT_EQ(db_.Seek(it->first.c_str()), 1);
        // A deleted entry stays in place with valueB complemented, 7 becoming -8 and 0 becoming
        // -1. Deleting it again must be refused, and the model keeps it as well.
        if (it->second.second < 0) {
            EXPECT_EQ(db_.Delete(), ST_BAD_ARG);
        } else {
            ASSERT_EQ(db_.Delete(), 1);
            it->second.second = ~it->second.second;
        }
    }

    // Seeks a key, present or not, and walks a few steps each way.
    void SeekAndWalk() {
        std::string k = RandomKey();
        auto it = model_.lower_bound(k);
        bool found = it != model_.end() && it->first == k;
        ASSERT_EQ(db_.Seek(k.c_str()), found ? 1 : 0) << k;
        if (!found) {
            // After a miss the cursor stands between entries, and MoveNext must reach the first
            // greater key, which is what lower_bound found.
            int moved = db_.MoveNext();
            ASSERT_EQ(moved, it == model_.end() ? 0 : 1) << k;
            if (moved == 0)
                return;
        }
        auto at = it;
        for (int step = 0; step < 5 && at != model_.end(); ++step) {
            ExpectCurrent(at);
            ++at;
            ASSERT_EQ(db_.MoveNext(), at == model_.end() ? 0 : 1);
        }
        // When MoveNext returns 0 the database stays on its last entry, while the iterator has
        // gone one past it. At least one entry exists here, so stepping back is valid.
        if (at == model_.end())
            --at;
        for (int step = 0; step < 5; ++step) {
            ExpectCurrent(at);
            // The walk has to stop here, as an iterator must not move before begin().
            if (at == model_.begin()) {
                EXPECT_TRUE(db_.IsAtFirst());
                ASSERT_EQ(db_.MovePrev(), 0);
                break;
            }
            --at;
            ASSERT_EQ(db_.MovePrev(), 1);
        }
    }

    void ExpectCurrent(Model::const_iterator at) {
        std::int32_t a = 0, b = 0;
        ASSERT_EQ(db_.GetValues(&a, &b), 1);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        ASSERT_EQ((Entry{db_.Key(), a, b}),
                  (Entry{at->first, at->second.first, at->second.second}));
    }

    void CheckAll() {
        int status = -1;
        ASSERT_EQ(WalkForward(db_, &status), Entries(model_));
        ASSERT_EQ(status, 0);
        ASSERT_EQ(WalkBackward(db_), Entries(model_));
    }

    void Run(int operations) {
        Open("w+");
        // A failed ASSERT returns only from the helper it stands in, so the loop has to look for
        // the failure itself.
        for (int i = 0; i < operations && !::testing::Test::HasFatalFailure(); ++i) {
            int op = Pick(0, 99);
            // Out of 100 draws, 55 insert, 10 delete, 30 seek, 2 check everything and 3 close and
            // reopen.
            if (op < 55)
                Insert();
            else if (op < 65)
                Delete();
            else if (op < 95)
                SeekAndWalk();
            else if (op < 97)
                CheckAll();
            else {
                ASSERT_EQ(db_.Close(), 0);
                // Reopen for update, now and then on an in-memory image.
                Open(Pick(0, 2) == 0 ? "r+1000000" : "r+");
            }
        }
        ASSERT_EQ(db_.Close(), 0);
        Open("r");
        CheckAll();
        ASSERT_EQ(db_.Close(), 0);
    }

    const Model& model() const { return model_; }

private:
    static constexpr int kPerBlock = 3;
    static constexpr int kKeySize = 8;  // blocks of 84 bytes: a few keys each

    std::mt19937 rng_;
    std::string path_;
    StringDb db_;
    Model model_;
};

class RecordDbModelTest : public RecordDbTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RecordDbModelTest, AgreesWithAMultimap) {
    Runner runner(GetParam(), PathOf("random.db"));
    runner.Run(4000);
    // About 2200 of the 4000 operations insert, and deletions don't shrink the model, so this
    // bound leaves ample room. It guards against a run that stopped early or did little.
    EXPECT_GT(runner.model().size(), 1000u);
    EXPECT_GT(Decode(ReadBytes(PathOf("random.db"))).blockCount, 200u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RecordDbModelTest, ::testing::Values(1u, 2u, 3u));

// A "DBMM" file reads the same entries as its "DBII" twin, and the same
// changes to both give twins again, byte for byte.
TEST_F(RecordDbTest, ByteSwappedTwinReadsAndChangesAlike) {
    std::string ii = PathOf("twin-ii.db"), mm = PathOf("twin-mm.db");
    StringDb db;
    ASSERT_EQ(db.Open(ii.c_str(), "w+", 0, 4, 8), 0);
    // 7 and 40 share no factor, so k0 to k39 each occur once, in scattered order: k0, k7, k14, k21
    // and so on.
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(db.Insert("k" + std::to_string(i * 7 % 40), i, i * 1000 + 1), 0);
    ASSERT_EQ(db.Seek("k14"), 1);
    ASSERT_EQ(db.Delete(), 1);
    ASSERT_EQ(db.Close(), 0);
    Bytes swapped = SwapByteOrder(ReadBytes(ii));
    ASSERT_EQ(std::string(swapped.begin(), swapped.begin() + 4), "DBMM");
    ASSERT_NE(swapped, ReadBytes(ii));
    WriteBytes(mm, swapped);

    StringDb twin;
    ASSERT_EQ(db.Open(ii.c_str(), "r", 0, 4, 8), 0);
    ASSERT_EQ(twin.Open(mm.c_str(), "r", 0, 4, 8), 0);
    std::vector<Entry> entries = WalkForward(db);
    ASSERT_EQ(entries.size(), 40u);
    EXPECT_EQ(WalkForward(twin), entries);
    ASSERT_EQ(twin.Seek("k14"), 1);
    std::int32_t a, b;
    ASSERT_EQ(twin.GetValues(&a, &b), 1);
    // k14 was inserted with i = 2 and valueB 2001, so its deletion left -2002. The sign must
    // survive the byte swap.
    EXPECT_LT(b, 0);

    ASSERT_EQ(db.Open(ii.c_str(), "r+", 0, 4, 8), 0);
    ASSERT_EQ(twin.Open(mm.c_str(), "r+", 0, 4, 8), 0);
    // Both files must get the same calls in the same order, or their blocks would be laid out
    // differently and the final byte comparison would fail.
    for (StringDb* d : {&db, &twin}) {
        for (int i = 0; i < 30; ++i)
            ASSERT_EQ(d->Insert("j" + std::to_string(i * 11 % 30), i, i), 0);
        ASSERT_EQ(d->Insert("a", 5, 5), 0);  // a new first key
        ASSERT_EQ(d->Seek("k3"), 1);
        ASSERT_EQ(d->Delete(), 1);
        ASSERT_EQ(d->Close(), 0);
    }
    Bytes after = ReadBytes(mm);
    ASSERT_EQ(std::string(after.begin(), after.begin() + 4), "DBMM");
    // This converts from "DBMM" to "DBII", the opposite direction to the first conversion.
    EXPECT_EQ(SwapByteOrder(after), ReadBytes(ii));
}

}  // namespace

// Tests of the gap array (against a plain reference model) and of the text
// store built on it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/support/support.h"
#include "editor/textstore/gap_array.h"
#include "editor/textstore/text_store.h"

namespace {

using Item = std::vector<uint16_t>;

// Copies the words out, because the pointer leads into the array's own storage. A missing item and
// an item of length zero both give an empty result, so tests that need the difference ask for the
// length or the count.
Item item_of(const GapArray& a, uint32_t k) {
    uint16_t* words;
    const uint16_t n = a.GetItem(k, &words);
    return n == 0xFFFF ? Item{} : Item(words, words + n);
}

// Records the warnings shown, and makes allocations fail for one test.
class GapArrayMemory : public ::testing::Test {
protected:
    // The warning sink is a lambda without captures and cannot reach the fixture object, so the
    // list is static. It therefore outlives each test, and SetUp has to empty it.
    static std::vector<int>& Ids() {
        static std::vector<int> ids;
        return ids;
    }
    void SetUp() override {
        Ids().clear();
        editor_set_warning_sink([](int id) { Ids().push_back(id); });
    }
    // Runs after a failed assertion too, so neither the failing allocations nor the sink can reach
    // the next test.
    void TearDown() override {
        editor_fail_allocations_after(-1);
        editor_set_warning_sink(nullptr);
    }
};

TEST(GapArrayTest, NewArrayAndRanges) {
    GapArray a("fText", 100, 16384);
    EXPECT_EQ(a.GetName(), "fText");
    EXPECT_EQ(a.GetCount(), 0u);
    EXPECT_EQ(a.GetFreeBytes(), 2u * 16384);
    EXPECT_EQ(a.GetAllocatedBytes(), 2u * 16384);
    const uint16_t w[] = {1, 2, 3};
    ASSERT_EQ(a.InsertItem(0, w, 3), 0);
    EXPECT_EQ(a.InsertItem(2, w, 1), -1);  // after an item that does not exist
    // One item exists, so 0 and 2 are the numbers just outside the valid range. Each call must
    // refuse both without changing item 1.
    for (uint32_t k : {0u, 2u}) {
        EXPECT_EQ(a.GetItemLength(k), 0xFFFF);
        EXPECT_EQ(a.GetItemPointer(k), nullptr);
        EXPECT_EQ(a.GetFirstWord(k), 0xFFFF);
        EXPECT_EQ(a.SetFirstWord(k, 1), -1);
        EXPECT_EQ(a.DeleteItem(k), -1);
    }
    EXPECT_EQ(a.GetFirstWord(1), 1);
    EXPECT_EQ(a.SetFirstWord(1, 9), 0);
    EXPECT_EQ(item_of(a, 1), (Item{9, 2, 3}));
    // Only the three words of the item count as used; the bounds are not part of the figure.
    EXPECT_EQ(a.GetFreeBytes(), 2u * (16384 - 3));
    a.Clear();
    EXPECT_EQ(a.GetCount(), 0u);
    EXPECT_EQ(a.GetFreeBytes(), 2u * 16384);
}

TEST(GapArrayTest, DeleteMovesLaterItemsDown) {
    GapArray a("fText", 100, 16384);
    // Item i is i words long and starts with i, the rest being 7: {1}, {2,7}, {3,7,7}, {4,7,7,7}.
    // Different lengths make a wrong bound visible after a delete.
    for (uint16_t i = 1; i <= 4; ++i)
        a.InsertFilled(i - 1, i, 7, i);
    ASSERT_EQ(a.DeleteItem(2), 0);
    EXPECT_EQ(a.GetCount(), 3u);
    EXPECT_EQ(item_of(a, 2), (Item{3, 7, 7}));
    EXPECT_EQ(item_of(a, 1), (Item{1}));
    // The item grows from one word to three, so the items behind it must keep their content when
    // their positions shift.
    ASSERT_EQ(a.ReplaceFilled(1, 5, 6, 3), 0);
    EXPECT_EQ(item_of(a, 1), (Item{5, 6, 6}));
    EXPECT_EQ(item_of(a, 3), (Item{4, 7, 7, 7}));
}

TEST_F(GapArrayMemory, GrowthSteps) {
    GapArray a("fText", 100, 16384);
    const uint16_t w = 0;
    editor_fail_allocations_after(1);  // bounds may grow once
    // The bounds start with room for 100 and grow once to 200. That takes 199 items and not 200,
    // since one bound more than the number of items is needed.
    for (int i = 0; i < 199; ++i)
        ASSERT_EQ(a.InsertItem(a.GetCount(), &w, 1), 0) << i;
    EXPECT_EQ(a.InsertItem(a.GetCount(), &w, 1), -2);  // the second growth of bounds
    editor_fail_allocations_after(-1);
    EXPECT_EQ(Ids(), std::vector<int>{40073});
    EXPECT_EQ(a.GetCount(), 199u);
    EXPECT_EQ(a.GetAllocatedBytes(), 2u * 16384);  // the words never grew
    Ids().clear();
    // A gap of 2 words and an item of 16384 words: one growth step is enough.
    GapArray b("fText", 100, 16384);
    ASSERT_EQ(b.InsertFilled(0, 1, 1, 16382), 0);
    EXPECT_EQ(b.GetFreeBytes(), 4u);
    ASSERT_EQ(b.InsertFilled(1, 2, 2, 16384), 0);
    // Two steps give 32768 words, and 16382 + 16384 = 32766 are used, which leaves 2 words, or 4
    // bytes.
    EXPECT_EQ(b.GetAllocatedBytes(), 4u * 16384);
    EXPECT_EQ(b.GetFreeBytes(), 4u);
    EXPECT_EQ(item_of(b, 2).size(), 16384u);
    EXPECT_EQ(item_of(b, 1)[0], 1);
    // An item longer than one step takes as many steps as it needs.
    GapArray c("fText", 100, 16);
    // The array starts with 16 words; steps of 16 reach 112 before 100 words fit.
    ASSERT_EQ(c.InsertFilled(0, 3, 3, 100), 0);
    EXPECT_EQ(item_of(c, 1).size(), 100u);
    EXPECT_EQ(c.InsertFilled(0, 3, 3, 0x10000), -1);  // lengths are 16-bit
    EXPECT_TRUE(Ids().empty());
}

TEST_F(GapArrayMemory, AllocationFailuresKeepContent) {
    struct Row {
        long allowed;
        uint32_t boundsStep;
        int status;
        int warning;
    };
    // Construction makes two allocations; the growth of bounds comes before that of the words.
    const Row rows[] = {
        {0, 100, -1, 40071}, {1, 100, -1, 40072}, {2, 1, -2, 40073}, {2, 100, -3, 40074}};
    for (const Row& r : rows) {
        Ids().clear();
        editor_fail_allocations_after(r.allowed);
        // The steps decide which growth comes first. With a bounds step of 1 the first item
        // already needs more bounds; with 100 the bounds suffice and only the 4 words can run out.
        GapArray a("fText", r.boundsStep, 4);
        const uint16_t w[] = {1, 2};
        if (a.IsUsable()) {
            EXPECT_EQ(a.InsertItem(0, w, r.boundsStep == 1 ? 1 : 8), r.status);
            EXPECT_EQ(a.GetCount(), 0u);
        } else {
            EXPECT_EQ(a.InsertItem(0, w, 1), r.status);
        }
        ASSERT_EQ(Ids().size(), 1u);
        EXPECT_EQ(Ids()[0], r.warning);
        editor_fail_allocations_after(-1);
    }
    // A failed replace keeps the old item.
    GapArray a("fText", 100, 4);
    const uint16_t w[] = {1, 2};
    ASSERT_EQ(a.InsertItem(0, w, 2), 0);
    // The replacement needs more than the 4 words there are. The growth must be tried before the
    // old item is given up, or the failure would lose it.
    editor_fail_allocations_after(0);
    const uint16_t big[8] = {};
    EXPECT_EQ(a.ReplaceItem(1, big, 8), -3);
    EXPECT_EQ(item_of(a, 1), (Item{1, 2}));
}

// A long random sequence of inserts, deletes, replaces and gap moves agrees
// with a vector of items.
TEST(GapArrayTest, AgreesWithReferenceModel) {
    // The fixed seed makes each run do the same steps, so a reported step number can be reached
    // again.
    std::mt19937 rng(12345);
    GapArray a("fText", 7, 64);  // small steps, so growth happens often
    std::vector<Item> model;
    uint16_t stamp = 0;
    for (int step = 0; step < 20000; ++step) {
        const uint32_t count = static_cast<uint32_t>(model.size());
        const int op = rng() % 10;
        Item fresh(rng() % 40);
        // Running numbers make neighbouring words differ, so a word copied from the wrong place
        // shows up. Lengths go from 0 to 39, which includes empty items.
        for (auto& w : fresh)
            w = ++stamp;
        // An empty array always gets an insert: the other cases need an item to work on, and a
        // count of 0 would make the remainder below undefined.
        if (op < 4 || count == 0) {
            const uint32_t k = rng() % (count + 1);
            ASSERT_EQ(a.InsertItem(k, fresh.data(), fresh.size()), 0);
            model.insert(model.begin() + k, fresh);
        } else if (op < 7) {
            const uint32_t k = 1 + rng() % count;
            ASSERT_EQ(a.DeleteItem(k), 0);
            model.erase(model.begin() + (k - 1));
        } else if (op < 9) {
            const uint32_t k = 1 + rng() % count;
            ASSERT_EQ(a.ReplaceItem(k, fresh.data(), fresh.size()), 0);
            model[k - 1] = fresh;
        } else {
            // Moving the gap changes only where the free space lies, so the reference model is
            // left alone.
            ASSERT_EQ(a.MoveGap(rng() % (count + 1)), 0);
        }
        ASSERT_EQ(a.GetCount(), model.size());
        // Comparing all items at each step would be slow, so it is done every 50th step and in
        // each of the last 99. The count is checked every time.
        if (step % 50 == 0 || step > 19900) {
            uint32_t used = 0;
            for (uint32_t k = 1; k <= model.size(); ++k) {
                ASSERT_EQ(item_of(a, k), model[k - 1]) << "step " << step << " item " << k;
                used += model[k - 1].size();
            }
            ASSERT_EQ(a.GetAllocatedBytes() - a.GetFreeBytes(), 2 * used);
        }
    }
}

SentenceBuffer make(const char* s, uint16_t flags = SB_FLAGS) {
    SentenceBuffer b(2047, flags);
    b.SetString(s);
    return b;
}

std::string load(const TextStore& store, uint32_t k) {
    SentenceBuffer b(16383, SB_FLAGS);
    if (store.Load(k, b) < 0)
        return "<none>";
    return b.GetString();
}

TEST(TextStoreTest, InsertLoadReplaceDelete) {
    TextStore store(SB_FLAGS, 0);
    // The result is the item length in words: one header word and one per character, so "two"
    // gives 4 and two double-byte characters give 3.
    EXPECT_EQ(store.Insert(0, make("two")), 4);
    EXPECT_EQ(store.Insert(0, make("one")), 4);
    EXPECT_EQ(store.Insert(2, make("漢字")), 3);
    EXPECT_EQ(store.Insert(9, make("x")), -1);
    EXPECT_EQ(store.GetCount(), 3u);
    EXPECT_EQ(load(store, 1), "one");
    EXPECT_EQ(load(store, 3), "漢字");
    EXPECT_EQ(load(store, 4), "<none>");
    EXPECT_EQ(store.Replace(2, make("zwei")), 5);
    EXPECT_EQ(load(store, 2), "zwei");
    EXPECT_EQ(store.Delete(1), 0);
    EXPECT_EQ(load(store, 1), "zwei");
    EXPECT_EQ(store.GetLength(2), 2);
    EXPECT_EQ(store.GetLength(3), -1);
    EXPECT_EQ(store.GetByteLength(2, 0), 4);
    // Bytes are counted from the given position to the end: position 2 leaves one double-byte
    // character, and position 3 is past the end and leaves 0. Position 0 stands for the whole
    // sentence.
    EXPECT_EQ(store.GetByteLength(2, 2), 2);
    EXPECT_EQ(store.GetByteLength(2, 3), 0);
    EXPECT_EQ(store.IsDoubleByte(2, 1), 1);
    EXPECT_EQ(store.IsDoubleByte(1, 1), 0);
    EXPECT_EQ(store.IsDoubleByte(2, 3), -1);
    // The header joins the flags and the length in characters in one word; a missing sentence
    // gives 0.
    EXPECT_EQ(store.GetHeader(2), SB_FLAGS | 2);
    EXPECT_EQ(store.GetHeader(3), 0);
    // "zwei" takes 5 words and the two double-byte characters 3, so 16 bytes are used. The
    // attribute and user words are not in this figure.
    EXPECT_EQ(store.GetAllocatedBytes() - store.GetFreeBytes(), 2u * (5 + 3));
    store.Clear();
    EXPECT_EQ(store.GetCount(), 0u);
}

TEST(TextStoreTest, MarksTravelWithTheSentence) {
    TextStore store(SB_FLAGS, 1);
    SentenceBuffer b = make("abc");
    b.SetAttr(2, 0x14D2);
    b.SetUser(2, 9);
    ASSERT_EQ(store.Insert(0, b), 4);
    SentenceBuffer back(16383, SB_FLAGS);
    ASSERT_EQ(store.Load(1, back), 3);
    EXPECT_EQ(back.GetAttr(2), 0x14D2);
    EXPECT_EQ(back.GetUser(2), 9);
    CharInfo info;
    EXPECT_EQ(store.GetCharInfo(1, 2, &info), 4);
    EXPECT_EQ(info.cell, 0x6200);
    EXPECT_EQ(info.attribute, 0x14D2);
    EXPECT_EQ(info.user, 9);
    EXPECT_EQ(store.GetCharInfo(1, 4, &info), -1);  // one past the end: a line feed
    EXPECT_EQ(info.cell, 0x0A00);
    EXPECT_EQ(info.attribute, 0);
    EXPECT_EQ(store.GetCharInfo(1, 5, &info), -1);
    const uint16_t* words;
    EXPECT_EQ(store.GetItem(1, SB_USER, &words), 4);
    // Word 0 belongs to no character, so the index into the item equals the character position.
    EXPECT_EQ(words[2], 9);
}

TEST(TextStoreTest, SentenceWithoutAttributes) {
    TextStore store(SB_ATTR, 0);
    // The sentence is made without SB_ATTR, although the store keeps attributes. It gets a
    // one-word item in place of a word for each character, and its characters read as ATTR_PLAIN.
    ASSERT_EQ(store.Insert(0, make("abc", 0)), 4);
    const uint16_t* words;
    EXPECT_EQ(store.GetItem(1, SB_ATTR, &words), 1);   // one-word item
    EXPECT_EQ(store.GetItem(1, SB_USER, &words), -1);  // the store keeps no user words
    EXPECT_EQ(store.GetAttr(1, 2), ATTR_PLAIN);
    EXPECT_EQ(store.SetUser(1, 2, 5), -1);
    // The one-word item has no place for a single character's attribute, so it becomes 1 + 3 words
    // with ATTR_PLAIN in the others, and the header gains SB_ATTR.
    EXPECT_EQ(store.SetAttr(1, 2, 0x0400), 4);  // expands the item first
    EXPECT_EQ(store.GetItem(1, SB_ATTR, &words), 4);
    EXPECT_EQ(words[1], ATTR_PLAIN);
    EXPECT_EQ(words[2], 0x0400);
    EXPECT_EQ(store.GetHeader(1) & SB_ATTR, SB_ATTR);
    EXPECT_EQ(store.SetAttr(1, 4, 1), -1);
    EXPECT_EQ(store.SetAttrRange(1, 1, 9, 0x0800), 0);  // stops at the end
    EXPECT_EQ(store.GetAttr(1, 3), 0x0800);
    // Taking the flag away shrinks the item to one word again, and the attributes written before
    // are lost.
    EXPECT_EQ(store.SetSentenceFlags(1, 0), 0);
    EXPECT_EQ(store.GetItem(1, SB_ATTR, &words), 1);
    EXPECT_EQ(store.GetAttr(1, 3), ATTR_PLAIN);
    // A sentence cannot be given a kind of word that its store does not keep.
    EXPECT_EQ(store.SetSentenceFlags(1, SB_USER), -1);
}

}  // namespace

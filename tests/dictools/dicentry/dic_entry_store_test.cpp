// The workspace's storage: the string pool, pool exhaustion, giving back,
// and images.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "dictools/dicentry/dic_entry_store.h"
#include "dictools/dicentry/entry_fixture.h"
#include "platform/status.h"

namespace {

using namespace dentry;
using DicEntryStore = EntryTest;

// Walks a pool's free list. The link at the base starts it, and a link of -5 leads to slot 5; zero
// or a positive value ends the walk. linkOffset is where the link sits inside a record. The bound
// by p.count keeps a list that loops from hanging the test.
int free_slots(const DicEntry* e, const DicPool& p, int linkOffset = 0) {
    int n = 0;
    for (int link = e->word(p.base + linkOffset); link < 0 && n < p.count;
         link = e->word(p.at(-link) + linkOffset))
        ++n;
    return n;
}

// The same walk for string slots, which are two bytes each. A link of -3 is followed by reading
// kStrSlots + 6, the word of slot 3.
int free_strings(const DicEntry* e) {
    int n = 0;
    for (int link = e->word(kStrSlots); link < 0 && n < kSlotCount;
         link = e->word(kStrSlots - 2 * link))
        ++n;
    return n;
}

// The free records of every pool, the free cells and strings, and the free
// text bytes.
std::vector<int> free_counts(const DicEntry* e) {
    std::vector<int> out;
    for (const DicPool* p : {&kPatterns, &kPatElems, &kTranslations, &kTrnElems, &kFeatures})
        out.push_back(free_slots(e, *p));
    // A cell keeps its free link two bytes in, unlike the records above, which have it at their
    // start.
    out.push_back(free_slots(e, kCells, 2));
    out.push_back(free_strings(e));
    out.push_back(e->word(kGapSize));
    return out;
}

// The image outside the text area (whose bytes beyond the gap start mean
// nothing once given back).
std::vector<unsigned char> layout_of(const DicEntry* e) {
    return {e->bytes, e->bytes + kStrText};
}

// Runs random adds and deletes against a plain map that serves as the model. Adds come about twice
// as often as deletes, so the pool fills up and the branch for a full pool is reached as well.
TEST_F(DicEntryStore, StringPoolKeepsEveryLiveString) {
    // The fixed seed makes each run take the same steps, so a failure can be repeated from the
    // step it prints.
    std::mt19937 rng(39);
    std::map<int, std::string> live;
    for (int step = 0; step < 4000; ++step) {
        if (live.empty() || rng() % 3 != 0) {
            // Lengths run from 0 to 23, so empty strings are stored too and need ids of their own.
            const std::string s(rng() % 24, static_cast<char>('a' + rng() % 26));
            const int id = string_add(e_, s);
            // An id of 0 means there was no room. Deleting one live string then lets the run go on
            // with a pool that is nearly full.
            if (id == 0) {
                EXPECT_EQ(dentry_last_error(), 4);
                auto it = std::next(live.begin(), static_cast<long>(rng() % live.size()));
                string_delete(e_, it->first);
                live.erase(it);
            } else {
                // A new id must not be one that is still in use; ids of deleted strings may come
                // back.
                ASSERT_EQ(live.count(id), 0u);
                live[id] = s;
            }
        } else {
            auto it = std::next(live.begin(), static_cast<long>(rng() % live.size()));
            string_delete(e_, it->first);
            live.erase(it);
        }
        // Reads back every live string, not just the one touched, so an add or delete that damages
        // another string's bytes fails at the very step that does it.
        for (const auto& [id, s] : live)
            ASSERT_EQ(e_->text(id), s) << "step " << step << " id " << id;
    }
    for (const auto& [id, s] : live)
        string_delete(e_, id);
    // With all strings gone, slot 0 is the one slot not on the free list, because id 0 stands for
    // no string. One byte of the text area likewise stays outside the gap.
    EXPECT_EQ(free_strings(e_), kSlotCount - 1);
    EXPECT_EQ(e_->word(kGapSize), kTextSize - 1);
    string_delete(e_, 0);  // nothing happens for ids that name no string
    string_delete(e_, 9999);
}

TEST_F(DicEntryStore, FullPoolsSetTheirErrors) {
    ASSERT_EQ(head("*食べる/V/UL/"), 0);
    // Patterns: 99 slots.
    int added = 0;
    // Each line needs one pattern record. The loop stops at the first refused line, which is the
    // hundredth.
    while (pattern(0, "+ 1/が") >= 0)
        ++added;
    EXPECT_EQ(added, 99);
    EXPECT_EQ(dentry_last_error(), 1);

    // Code cells: 999 of them, four lines of 250 codes.
    dentry_init(e_);
    ASSERT_EQ(head("*食べる/V/UL/"), 0);
    std::string codes = "+ 1/";
    for (int i = 0; i < 250; ++i)
        codes += "HUM/";
    codes += "が";
    // Three lines take 750 of the 999 cells and leave at most 249, so the fourth, which needs 250,
    // is refused.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(pattern(0, codes), i);
    EXPECT_EQ(pattern(0, codes), -1);
    EXPECT_EQ(dentry_last_error(), 5);

    // Text: 4,000 bytes.
    dentry_init(e_);
    ASSERT_EQ(head("*食べる/V/UL/"), 0);
    std::string text = "+ 1/";
    // At two bytes a character and one byte for the end, each text takes 301 bytes. Thirteen come
    // to 3,913, and a fourteenth would pass 4,000.
    for (int i = 0; i < 150; ++i)
        text += "人";
    text += "/が";
    int fitted = 0;
    while (pattern(0, text) >= 0)
        ++fitted;
    EXPECT_EQ(fitted, 13);
    EXPECT_EQ(dentry_last_error(), 4);

    // Feature records: 99.
    dentry_init(e_);
    ASSERT_EQ(head("*本/N/"), 0);
    ASSERT_EQ(pattern(0, "+"), 0);
    int features = 0;
    // Each translation takes one feature record for its IT= part, so the hundredth is refused
    // while the other pools still have room.
    while (translation(0, 0, "= a/N/IT=b/") >= 0)
        ++features;
    EXPECT_EQ(features, 99);
    EXPECT_EQ(dentry_last_error(), 17);
}

TEST_F(DicEntryStore, FailedLinesGiveBackWhatTheyTook) {
    ASSERT_EQ(head("*食べる/V/UL/"), 0);
    ASSERT_EQ(pattern(0, "+ 1/HUM/が 2/CON/を"), 0);
    // The snapshot holds the links of the free lists as well. A failed line must therefore put its
    // slots back in their old order, not merely return the right number.
    const auto before = layout_of(e_);
    const char* failing[] = {
        "+ 1/HUM/が 2/CON/を 3/NOPE/に",    // fails at its third element
        "= 1 eat/V/IT=a,b,c,d/ 2/DE=x,y/",  // fails in a feature of its last element
        "= (1 eat/comma/ 2) ^3",            // a group left open
        "= 1 eat/V/GPL/CPA/ 2 to/PAS/X/",   // codes taken, then an unknown one
    };
    // 120 rounds are more than the 99 records of the pattern and feature pools, so even a loss of
    // one record per failed line would use them up.
    for (int round = 0; round < 120; ++round) {
        for (const char* line : failing) {
            ASSERT_EQ(dentry_parse_line(e_, line, headPos(0)), 0) << line;
            ASSERT_EQ(layout_of(e_), before) << line;
        }
    }
    // A failed head line of a new entry takes its headword back too.
    dentry_init(e_);
    const auto fresh = layout_of(e_);
    EXPECT_EQ(dentry_parse_line(e_, "*食べる/V/K5/", 0), 0);
    EXPECT_EQ(layout_of(e_), fresh);
    // A parsed line that is never added is given back by the next parse.
    ASSERT_EQ(head("*食べる/V/UL/"), 0);
    // From here on only the amounts are compared, not the bytes, so the order of the free lists
    // does not matter.
    const auto withHead = free_counts(e_);
    ASSERT_EQ(dentry_parse_line(e_, "+ 1/HUM/が", headPos(0)), 2);
    ASSERT_EQ(dentry_parse_line(e_, "= 1 eat", headPos(0)), 3);
    // An empty line parses to nothing, yet it still releases the translation that the line before
    // left pending.
    EXPECT_EQ(dentry_parse_line(e_, "", headPos(0)), 0);
    EXPECT_EQ(free_counts(e_), withHead);
}

TEST_F(DicEntryStore, DeletingGivesEverythingBack) {
    ASSERT_EQ(head("*本/N/"), 0);
    // The two elements and the $ part use strings, codes and a feature list, so the deletion below
    // has something to return to several pools.
    ASSERT_EQ(pattern(0, "+ 1/人/の 2/HUM/that/が $/HUM/P3/UNIT=冊,巻/"), 0);
    ASSERT_EQ(translation(0, 0, "= 1 his book/N/IT=books/DE=x/NI=y/ (of 2)"), 0);
    ASSERT_EQ(translation(0, 0, "= 1 tome/comma/PREDM/ 2"), 1);
    dentry_delete_translation(e_, 0, 0, 0);
    // The second translation has moved up to position 0. Its N was not typed; it was filled in
    // when the line was parsed.
    EXPECT_EQ(translationText(0, 0, 0), "= 1 tome/N/comma/PREDM/ 2");
    // The pattern still owns a translation here, and that has to go with it or the counts below
    // would differ.
    dentry_delete_pattern(e_, 0, 0);
    EXPECT_EQ(patternText(0, 0), "(none)");
    // The yardstick is an entry whose head line was parsed but not committed. Parsing alone
    // already takes the headword and the codes, so its counts equal those of an entry with one
    // committed head.
    DicEntry* headOnly = dentry_new();
    ASSERT_EQ(dentry_parse_line(headOnly, "*本/N/", 0), 1);
    EXPECT_EQ(free_counts(e_), free_counts(headOnly));
    dentry_free(headOnly);
}

// Starts each test from an entry with two heads, patterns, a translation and features, and keeps a
// copy of its bytes in image_. The damaged images are made from that copy.
class DicEntryImage : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        ASSERT_EQ(head("*本/N/HUM/"), 0);
        ASSERT_EQ(pattern(0, "+ 1/人/の $/UNIT=冊,巻/"), 0);
        ASSERT_EQ(translation(0, 0, "= 1 book/N/IT=books/ (of 1)"), 0);
        ASSERT_EQ(head("*本/D/"), 1);
        ASSERT_EQ(pattern(1, "+ $/MANNER/"), 0);
        image_.assign(e_->bytes, e_->bytes + kImageSize);
    }

    // Loads a changed copy of the image into a second entry, which must refuse
    // it and stay as it was.
    void expectRefused(const char* what, const std::function<void(DicEntry*)>& change) {
        DicEntry* bad = dentry_new();
        // The copy goes into a spare entry rather than a plain buffer, so that a change can use
        // setWord and the field offsets.
        std::memcpy(bad->bytes, image_.data(), kImageSize);
        change(bad);
        DicEntry* target = dentry_new();
        // Taken before the load, so a load that fails halfway and leaves some bytes behind shows
        // up as a difference.
        const std::vector<unsigned char> fresh(target->bytes, target->bytes + kImageSize);
        EXPECT_EQ(dentry_load_image(target, bad->bytes, kImageSize), ST_FILE_FORMAT) << what;
        EXPECT_EQ(std::vector<unsigned char>(target->bytes, target->bytes + kImageSize), fresh)
            << what;
        dentry_free(bad);
        dentry_free(target);
    }

    // The result is an offset into the image, not a pointer, so it holds in each copy made from
    // image_ as well.
    int patternAt() const { return kPatterns.at(dentry_pattern_slot(e_, 0, 0)); }

    std::vector<unsigned char> image_;
};

TEST_F(DicEntryImage, RoundTripIsByteIdentical) {
    // The size is written out as a number because a comparison with kImageSize would follow any
    // change of layout unnoticed.
    EXPECT_EQ(image_.size(), 32824u);
    DicEntry* copy = dentry_new();
    ASSERT_EQ(dentry_load_image(copy, image_.data(), image_.size()), ST_OK);
    EXPECT_EQ(std::vector<unsigned char>(copy->bytes, copy->bytes + kImageSize), image_);
    std::string line;
    ASSERT_EQ(dentry_format_translation(copy, 0, 0, 0, line), 1);
    EXPECT_EQ(line, "= 1 book/N/IT=books/C/ (of 1)");
    // The loaded entry goes on being edited like the original.
    EXPECT_EQ(dentry_parse_line(copy, "+ 1/が", g_dicCodeBindings.N), 2);
    // The new pattern takes its records from the free lists that came with the image, and lands
    // behind position 0.
    EXPECT_EQ(dentry_add_pattern(copy, 0, 0), 1);
    dentry_free(copy);
    EXPECT_EQ(dentry_load_image(e_, image_.data(), 1000), ST_FILE_FORMAT);
}

TEST_F(DicEntryImage, RefusesImagesWithSlotsOutOfRange) {
    const int p = patternAt();
    // Seven is the most heads an entry takes, so eight is the first count out of range.
    expectRefused("eight heads", [](DicEntry* e) { e->setWord(kHeadCount, 8); });
    expectRefused("pattern beyond its pool",
                  [](DicEntry* e) { e->setWord(kHeads + kHPatterns + 2, 100); });
    // A list is a count followed by its first link. Here the count says 2 while one pattern is
    // linked, so the chain ends too early.
    expectRefused("pattern list longer than its links",
                  [](DicEntry* e) { e->setWord(kHeads + kHPatterns, 2); });
    expectRefused("element list in a loop", [p](DicEntry* e) {
        const int el = e->word(p + kPElems + 2);
        // The first element now links to itself. With the count at 3, following the links would
        // visit the same slot three times.
        e->setWord(kPatElems.at(el), el);
        e->setWord(p + kPElems, 3);
    });
    expectRefused("string id beyond the slots", [p](DicEntry* e) {
        e->setWord(kPatElems.at(e->word(p + kPElems + 2)) + kEParticle, 600);
    });
    // Moves the headword's offset one byte past the gap's start, where no live text lies.
    expectRefused("string in the gap", [](DicEntry* e) {
        e->setWord(kStrSlots + 2 * e->word(kHeadword), e->word(kGapStart) + 1);
    });
    expectRefused("strings sharing bytes", [p](DicEntry* e) {
        const int particle = e->word(kPatElems.at(e->word(p + kPElems + 2)) + kEParticle);
        // The headword 本 is two bytes long, so two bytes on is its end byte, and the particle
        // would begin on a byte that belongs to another string.
        e->setWord(kStrSlots + 2 * particle, e->word(kStrSlots + 2 * e->word(kHeadword)) + 2);
    });
    // Fills the 3,999 bytes after the first, which leaves no end byte for a string to stop at.
    expectRefused("string without its end",
                  [](DicEntry* e) { std::memset(e->bytes + kStrText + 1, 'x', 3999); });
    expectRefused("used slot on the free list", [p](DicEntry* e) {
        // Turns the pattern's offset back into its slot number. Its negative, stored at the base,
        // makes that used slot the first free one.
        const int slot = (p - kPatterns.base) / kPatterns.size;
        e->setWord(kPatterns.base, -slot);
    });
    expectRefused("code cell beyond the cells",
                  [](DicEntry* e) { e->setWord(kHeads + kHExtras + 2, 1000); });
    expectRefused("gap beyond the text", [](DicEntry* e) { e->setWord(kGapSize, 4000); });
    expectRefused("feature record shared", [p](DicEntry* e) {
        const int t = kTranslations.at(e->word(p + kPTranslations + 2));
        // Steps along the element chain: the first element is the 1, the next is book and the one
        // after it is of.
        const int book = kTrnElems.at(e->word(kTrnElems.at(e->word(t + kTElems + 2))));
        const int of = kTrnElems.at(e->word(book));
        e->setWord(of + kWFeature, e->word(book + kWFeature));
        // Copying the part of speech along with the record keeps the two elements alike, so that
        // the shared record is what the load has to object to.
        e->setWord(of + kWEpos, e->word(book + kWEpos));
    });
    expectRefused("semantic part of an unknown kind", [p](DicEntry* e) {
        e->bytes[kPatElems.at(e->word(p + kPElems + 2)) + kESemKind] = 3;
    });
}

}  // namespace

/*
 * Tests the binary form of an entry in memory, without a dictionary file. One sample entry is
 * written and read back, checked byte by byte against the layout, and then damaged in single
 * places to see the reader refuse it. Other tests go up to the limits on sense count and body
 * size, and check how senses are linked into groups and twins. The layout used throughout is a
 * 16-byte head followed by the body, with section offsets counted from the start of the body.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dict/entrycomp/record.h"
#include "platform/status.h"

namespace {

EntSense sense(const char* pos, const std::string& stem) {
    EntSense s;
    // The copy stops one byte short of the array, so a name that is too long is cut and does not
    // overwrite the last byte.
    std::memcpy(s.pos, pos, strnlen(pos, sizeof s.pos - 1));
    s.weight = 'X';
    s.stem = stem;
    return s;
}

// Chosen so that each section of a record has content: two forms, three senses, one case slot, two
// irregular forms and a string used twice.
EntEntry sample() {
    EntEntry e;
    e.headword = "give";
    EntForm f;
    f.wordClass = 11;
    f.codes = "9900";
    f.irregulars = {"gave", "given"};
    EntSense s = sense("it1", "与え");
    s.conj = 1;
    s.flags = 0x80000000;
    s.field = 3;
    // An item is either a code with an empty string or code 0 with a quoted word. The slot below
    // repeats "quoted" so that the sharing of pool strings can be checked.
    s.features = {{100, ""}, {0, "quoted"}};
    EntSlot on;
    on.label = 'O';
    on.category = 'N';
    on.words = {{0, "quoted"}};
    on.hasOkurigana = true;
    on.okurigana = "を";
    s.slots = {on};
    f.senses = {s, sense("it3", "渡")};
    f.senses[1].restriction = 1;
    e.forms = {f};
    // The second form names its part of speech itself, which the record marks in the form item and
    // not in the sense.
    EntForm explicitForm;
    explicitForm.wordClass = 0;
    explicitForm.explicitPos = true;
    explicitForm.senses = {sense("nous", "贈り物")};
    e.forms.push_back(explicitForm);
    return e;
}

TEST(EntRecord, WritesAndReadsBack) {
    EntEntry e = sample();
    std::vector<char> record;
    ASSERT_EQ(ent_record_write(e, record), ST_OK);
    EntEntry back;
    ASSERT_EQ(ent_record_read(record.data(), static_cast<int>(record.size()), back), ST_OK);
    EXPECT_EQ(back.headword, "give");
    ASSERT_EQ(back.forms.size(), 2u);
    EXPECT_TRUE(ent_same_form(back.forms[0], e.forms[0]));
    EXPECT_TRUE(back.forms[1].explicitPos);
    ASSERT_EQ(back.forms[0].senses.size(), 2u);
    EXPECT_TRUE(ent_same_sense(back.forms[0].senses[0], e.forms[0].senses[0], true));
    EXPECT_TRUE(ent_same_sense(back.forms[0].senses[1], e.forms[0].senses[1], true));
    EXPECT_TRUE(ent_same_sense(back.forms[1].senses[0], e.forms[1].senses[0], true));

    // Head and sections as laid out: 2 forms, 3 senses, 1 case, 3 list
    // entries (the quoted string once in the pool, twice in the list).
    EXPECT_EQ(static_cast<uint8_t>(record[10]), 3);
    EXPECT_EQ(static_cast<uint8_t>(record[11]), 1);
    EXPECT_EQ(static_cast<uint8_t>(record[12]), 3);
    EXPECT_EQ(static_cast<uint8_t>(record[13]), 2);
    // The body length is stored low byte first and leaves out the head. Bytes 0x34 0x01 would mean
    // 0x134 = 308, for a record of 308 + 16 = 324 bytes.
    const int body = static_cast<uint8_t>(record[0]) | static_cast<uint8_t>(record[1]) << 8;
    EXPECT_EQ(body + 16, static_cast<int>(record.size()));
    const int listAt =
        16 + (static_cast<uint8_t>(record[6]) | static_cast<uint8_t>(record[7]) << 8);
    // List entries are two bytes each. The first is feature 100, the next two are the quoted word
    // of the feature list and of the slot. Equal low bytes at 2 and 4 show that both point to the
    // same pool string.
    EXPECT_EQ(record[listAt + 2], record[listAt + 4]);
    // Form items open the body and take 12 bytes each, so byte 1 of the first is at 16 + 1 and
    // byte 1 of the second at 16 + 12 + 1. The first holds 2 for "gave" and "given".
    EXPECT_EQ(static_cast<uint8_t>(record[16 + 1]), 2) << "irregular-form count";
    EXPECT_EQ(static_cast<uint8_t>(record[16 + 12 + 1]), 20) << "explicit part of speech";
}

TEST(EntRecord, DamagedRecordsAreRefused) {
    EntEntry e = sample();
    std::vector<char> good;
    ASSERT_EQ(ent_record_write(e, good), ST_OK);
    // Works on a fresh copy each time, so a case differs from the good record in one byte and its
    // refusal can be put down to that byte.
    auto damaged = [&](size_t at, char value) {
        std::vector<char> r = good;
        r[at] = value;
        return r;
    };
    // The two form items fill the first 24 bytes of the body, so senses cannot start at offset 0.
    // A count of 100 senses at 24 bytes each would need 2400 bytes, far more than this record has.
    // The sample's senses are numbered 0 to 2, which puts a first sense of 9 out of range.
    const std::vector<std::vector<char>> cases = {
        std::vector<char>(good.begin(), good.begin() + 10),  // shorter than a head
        std::vector<char>(good.begin(), good.end() - 1),     // body beyond the record
        damaged(2, 0),                                       // senses over the form items
        damaged(10, 100),                                    // more senses than fit
        damaged(13, 50),                                     // more form items than fit
        damaged(16 + 11, 9),                                 // first sense out of range
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EntEntry out;
        EXPECT_EQ(ent_record_read(cases[i].data(), static_cast<int>(cases[i].size()), out),
                  ST_BAD_DATA_HEADER)
            << "case " << i;
    }
    // A pool whose last string has lost its NUL.
    std::vector<char> r = good;
    // The length stays the same, so the size checks still pass and the refusal has to come from
    // looking for the end of the last string.
    r.back() = 'x';
    EntEntry out;
    EXPECT_EQ(ent_record_read(r.data(), static_cast<int>(r.size()), out), ST_BAD_DATA_HEADER);
}

TEST(EntRecord, LimitsOfAReadableRecord) {
    // The number added to each stem keeps the stems distinct, as "a12" for sense 12. Equal stems
    // could share one pool string and the body would not grow as planned.
    auto entry_with = [](int senses, size_t stem) {
        EntEntry e;
        e.headword = "w";
        EntForm f;
        for (int i = 0; i < senses; ++i)
            f.senses.push_back(sense("nouc", std::string(stem, 'a') + std::to_string(i)));
        e.forms = {f};
        return e;
    };
    std::vector<char> record;
    EntEntry e = entry_with(255, 1);
    EXPECT_EQ(ent_record_write(e, record), ST_OK);
    // One more than a byte can hold: a count of 256 would be stored as 0.
    e = entry_with(256, 1);
    EXPECT_EQ(ent_record_write(e, record), ST_CAPACITY) << "the head counts senses in 8 bits";
    // The body: 12 + 24n + pool (2 + n stems of stem+4 bytes).
    e = entry_with(10, 1530);
    EXPECT_EQ(ent_record_write(e, record), ST_OK);
    EXPECT_LT(record.size(), 16384u + 16);
    e = entry_with(10, 1700);
    EXPECT_EQ(ent_record_write(e, record), ST_CAPACITY) << "readers refuse a body of 16384 bytes";
}

TEST(EntRecord, VariantGroupsAndTwins) {
    EntEntry e;
    e.headword = "w";
    EntForm f;
    // Two pairs with the same part of speech, each pair adjacent. A group number is the index of
    // the first sense with that part of speech: 0 for the ii1 pair, 2 for the it1 pair.
    f.senses = {sense("ii1", "a"), sense("ii1", "b"), sense("it1", "c"), sense("it1", "d")};
    f.senses[1].flags = 0x200;  // flags are not compared for twins
    f.senses[3].field = 2;
    e.forms = {f};
    ent_link_variants(e);
    const auto& s = e.forms[0].senses;
    EXPECT_EQ(s[0].group, 0);
    EXPECT_EQ(s[1].group, 0);
    // Sense 1 differs from sense 0 in stem and flags alone and so gets 0 as its twin. Sense 3 has
    // another field value than sense 2 and is left as its own twin, 3.
    EXPECT_EQ(s[1].twin, 0);
    EXPECT_EQ(s[2].group, 2);
    EXPECT_EQ(s[3].group, 2);
    EXPECT_EQ(s[3].twin, 3);
}

}  // namespace

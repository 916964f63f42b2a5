// Keys of stored entries, keys of inflected forms, and the limits that keep
// every stored record readable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dict/pos/pos.h"
#include "entrycomp_fixture.h"
#include "platform/status.h"

namespace entrycomp_test {
namespace {

// Checks what storing entry text leaves in the file: the key of each headword, the extra keys of
// its inflected forms, and the sizes at which storing is refused. A test registers lines of text
// first, then reads the result back through key_of, record_of or a render call, all on the
// fixture's one file. Key items carry a reference to a record, so most checks compare the
// references of different keys. The later tests fill a record up to its limits and confirm that a
// refused call changes nothing.
class EntKeys : public EntryFile {};

// A key made into room that held another key is the key made anew.
TEST(EntKeyMake, IntoUsedRoom) {
    struct Case {
        std::string headword;
        std::vector<EntKeyItem> items;
    } cases[] = {
        {"take care of", {{0x123, 1, 77}, {0x456, 0xFFFF, -2}}},
        {"a", {}},
        {"abc", {}},
        {"", {{1, 2, 3}}},
    };
    // Declared outside the loop on purpose: each case writes over the key of the case before, so
    // leftovers of the long first key would show in the short "a".
    std::vector<char> room;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headword);
        ent_key_make_into(room, c.headword, c.items);
        EXPECT_EQ(room, ent_key_make(c.headword, c.items));
        // The headwords have 12, 1, 3 and 0 characters, so the multiple of four must hold for
        // different remainders.
        EXPECT_EQ(room.size() % 4, 0u);
    }
}

TEST_F(EntKeys, HeadwordKeyHasAnItemPerVariantGroup) {
    ASSERT_EQ(register_text("run(v):走る"), ST_OK);
    int32_t ref = 0;
    std::vector<EntKeyItem> items;
    ASSERT_TRUE(key_of("run", &ref, &items));
    // The vectors are compared element by element, so the order counts too: group 0 with its two
    // codes, then group 1. All four items share one reference because a single record holds both
    // groups.
    const std::vector<EntKeyItem> expected = {{code_of("ii1"), 0, ref},
                                              {code_of("vi1p"), 0, ref},
                                              {code_of("it1"), 1, ref},
                                              {code_of("vt1p"), 1, ref}};
    EXPECT_EQ(items, expected);
    EXPECT_NE(pos_code("vi1p"), 0) << "the part-of-speech table knows the present forms";
}

TEST_F(EntKeys, InflectedFormsOfAVerbPointAtItsRecord) {
    // A form made twice (past and participle) extends its key.
    ASSERT_EQ(register_text("stop(v):止める"), ST_OK);
    int32_t ref = 0;
    std::vector<EntKeyItem> items;
    ASSERT_TRUE(key_of("stop", &ref, &items));
    const struct {
        const char* form;
        std::vector<const char*> names;  // part-of-speech names of the items
    } forms[] = {
        {"stopped", {"vi1c", "vt1c", "pi1", "pt1"}},  // past, then participle
        {"stops", {"vi1s", "vt1s"}},
        {"stopping", {"ri1", "gi1s", "rt1", "gt1s"}},
    };
    // A form has no record of its own. Its key leads to the record of the headword, both through
    // the reference of the key and through each item.
    for (const auto& f : forms) {
        int32_t formRef = 0;
        std::vector<EntKeyItem> formItems;
        ASSERT_TRUE(key_of(f.form, &formRef, &formItems)) << f.form;
        EXPECT_EQ(formRef, ref) << f.form;
        // Must stop the test on a mismatch, since the loop below indexes the expected names by the
        // position of the item.
        ASSERT_EQ(formItems.size(), f.names.size()) << f.form;
        for (size_t i = 0; i < formItems.size(); ++i) {
            EXPECT_EQ(formItems[i].ref, ref);
            EXPECT_EQ(formItems[i].code, code_of(f.names[i])) << f.form << " " << f.names[i];
        }
    }
}

TEST_F(EntKeys, FormsOfNounsAdjectivesAndIrregularVerbs) {
    // The digits after the class choose how forms are built. In 9900 the two nines take the
    // spelled-out words in order, went and then gone, while rice has no digits at all.
    ASSERT_EQ(register_text("box(n,0):箱\nbig(a,00):大きい\ngo(v,9900,went,gone):行く\nrice(n):米"),
              ST_OK);
    const struct {
        const char* form;
        const char* name;
    } keys[] = {{"boxes", "noup"},
                {"bigger", "adk"},
                {"biggest", "adz"},
                {"went", "vi1c"},
                {"gone", "pi1"}};
    for (const auto& k : keys) {
        int32_t ref = 0;
        std::vector<EntKeyItem> items;
        ASSERT_TRUE(key_of(k.form, &ref, &items)) << k.form;
        ASSERT_FALSE(items.empty());
        // Only the first item is compared, because a form can carry several, as "stopped" does
        // above.
        EXPECT_EQ(items[0].code, code_of(k.name)) << k.form;
    }
    int32_t ref = 0;
    std::vector<EntKeyItem> items;
    EXPECT_FALSE(key_of("rices", &ref, &items)) << "a noun without codes has no plural";
}

TEST_F(EntKeys, ClassesWithoutFormsAddNoKeysAndLaterItemsStillDo) {
    // The entry like appears first as a preposition, which makes no forms, and then as a verb,
    // which does. The verb comes last so that a class without forms must not end the work on the
    // lines after it.
    ASSERT_EQ(register_text("if(conj):もし\nin(prep):の中で\nwho(rel):誰\ncan(aux):できる\n"
                            "like(prep):のように\nlike(v):好む"),
              ST_OK);
    int32_t ref = 0;
    std::vector<EntKeyItem> items;
    for (const char* absent : {"ifs", "ins", "whos", "cans", "ifed", "canned"})
        EXPECT_FALSE(key_of(absent, &ref, &items)) << absent;
    for (const char* present : {"if", "in", "who", "can", "liked", "likes", "liking"})
        EXPECT_TRUE(key_of(present, &ref, &items)) << present;
}

TEST_F(EntKeys, ReplacingARecordReplacesItsItemsInEveryKey) {
    // The keys of the forms exist already and are rebuilt.
    ASSERT_EQ(register_text("stop(v):止める"), ST_OK);
    int32_t oldRef = 0;
    std::vector<EntKeyItem> items;
    ASSERT_TRUE(key_of("stop", &oldRef, &items));
    // The same headword with another translation is merged into a new record, which gets a new
    // reference. An item still holding the old reference would lead to the replaced record.
    ASSERT_EQ(register_text("stop(v):停止する"), ST_OK);
    int32_t newRef = 0;
    ASSERT_TRUE(key_of("stop", &newRef, &items));
    EXPECT_NE(newRef, oldRef);
    for (const char* form : {"stop", "stopped", "stops", "stopping"}) {
        int32_t ref = 0;
        ASSERT_TRUE(key_of(form, &ref, &items)) << form;
        for (const EntKeyItem& item : items)
            EXPECT_EQ(item.ref, newRef) << form;
    }
    // The new record carries the older sense as well, so replacing the record loses no
    // translation.
    EXPECT_EQ(render("stop"), "stop(v):止める (I)\nstop(v):停止する (X)\n");
}

TEST_F(EntKeys, AReadyRecordWithAMarker) {
    ASSERT_EQ(register_text("walk(v):歩く"), ST_OK);
    const EntEntry e = record_of("walk");
    EntEntry copy = e;
    std::vector<char> record;
    // The copy is serialized by hand because ent_store_record takes finished bytes and not entry
    // text.
    ASSERT_EQ(ent_record_write(copy, record), ST_OK);
    const EntMark marks[] = {{"walk", 0x1234}};
    ASSERT_EQ(ent_store_record(file_, record.data(), static_cast<int>(record.size()), marks, 1),
              ST_OK);
    int32_t ref = 0;
    std::vector<EntKeyItem> items;
    ASSERT_TRUE(key_of("walk", &ref, &items));
    ASSERT_GE(items.size(), 1u);
    // The marker becomes the first item. Its -2 is no record reference, so code that follows
    // references has to pass over negative values.
    EXPECT_EQ(items[0], (EntKeyItem{0x1234, 0xFFFF, -2}));
    // A ready record replaces none: the first record's items stay.
    size_t firstRecordItems = 0;
    // Each comparison adds 0 or 1. Items of the record that key_of reports and the negative marker
    // are left out, which leaves the four items that walk had before, two codes in each of two
    // groups as for run.
    for (const EntKeyItem& item : items)
        firstRecordItems += item.ref != ref && item.ref >= 0;
    EXPECT_EQ(firstRecordItems, 4u);
}

class EntLimits : public EntryFile {};

std::string noun_lines(const std::string& headword, int first, int count, size_t width = 0) {
    // The running number makes every translation distinct, so each line is a sense of its own. For
    // example, headword w, first 200 and count 2 give "w(n):200" and "w(n):201". The width puts
    // that many x characters before the number, to grow a record in bytes without adding senses.
    std::string text;
    for (int i = first; i < first + count; ++i)
        text += headword + "(n):" + std::string(width, 'x') + std::to_string(i) + "\n";
    return text;
}

TEST_F(EntLimits, MoreThan255SensesAreRefusedWhenStored) {
    ASSERT_EQ(register_text(noun_lines("w", 0, 200)), ST_OK);
    const std::string before = render("w");
    // 200 stored senses and 100 new ones make 300, so the limit applies to the merged record and
    // not just to the text of one call.
    EXPECT_EQ(register_text(noun_lines("w", 200, 100)), ST_CAPACITY);
    EXPECT_EQ(render("w"), before) << "the stored record stays as it was";
    EXPECT_EQ(register_text(noun_lines("v", 0, 256)), ST_CAPACITY) << "one call";
    EXPECT_EQ(register_text(noun_lines("v", 0, 255)), ST_OK);
}

TEST_F(EntLimits, ABodyOf16384BytesIsRefusedWhenStored) {
    // Each translation takes 501 or 502 bytes, so twenty need about 10,000 and forty about 20,000.
    // Forty senses are far below 255, which leaves the byte limit as the reason for the refusal.
    ASSERT_EQ(register_text(noun_lines("w", 0, 20, 500)), ST_OK);
    const std::string before = render("w");
    EXPECT_EQ(register_text(noun_lines("w", 20, 20, 500)), ST_CAPACITY);
    EXPECT_EQ(render("w"), before);
    const EntEntry e = record_of("w");
    EXPECT_EQ(e.forms[0].senses.size(), 20u);
}

TEST_F(EntLimits, RenderNeverWritesPastItsOutput) {
    ASSERT_EQ(register_text("run(v):走る\nrun(v):運営する"), ST_OK);
    const std::string full = "run(v):走る (R)\nrun(v):運営する (X)\n";
    // The largest size holds all the characters but not the terminating null, so it must be
    // refused as well.
    for (size_t size : {size_t{1}, size_t{10}, full.size()}) {
        // The 16 extra bytes lie past the size passed to the call. Any of them that is no longer
        // '#' shows a write beyond the output.
        std::vector<char> out(size + 16, '#');
        EXPECT_EQ(ent_render_word(state_, file_, "run", size, out.data()), ST_CAPACITY) << size;
        // A refused call leaves an empty string, never a cut-off text.
        EXPECT_EQ(out[0], '\0');
        for (size_t i = size; i < out.size(); ++i)
            ASSERT_EQ(out[i], '#') << "byte " << i << " of a " << size << "-byte output";
    }
    std::vector<char> out(full.size() + 1);
    EXPECT_EQ(ent_render_word(state_, file_, "run", out.size(), out.data()), 1);
    EXPECT_EQ(std::string(out.data()), full);
}

TEST_F(EntLimits, RenderInKeyOrder) {
    ASSERT_EQ(register_text("bee(n):蜂\nant(n):蟻"), ST_OK);
    // This buffer is also the cursor: the first call fills it and each next call continues from
    // the headword found in it, so it must not be changed between calls.
    char headword[ENT_HEADWORD_MAX];
    std::vector<char> out(1024);
    std::vector<std::string> seen;
    int r = ent_render_first(state_, file_, headword, out.size(), out.data());
    for (; r == 1; r = ent_render_next(state_, file_, headword, out.size(), out.data()))
        seen.push_back(std::string(headword) + "=" + out.data());
    // 0 is the normal end of the file. A failure would end the loop too, but with another value.
    EXPECT_EQ(r, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"ant=ant(n):蟻\n", "bee=bee(n):蜂\n"}));
}

}  // namespace
}  // namespace entrycomp_test

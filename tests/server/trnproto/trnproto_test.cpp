/*
 * Checks the method table that numbers the server's calls and the byte layout of the info block.
 * The first four tests read one table from different sides: by dispid, by name, by the parameter
 * kinds of each entry, and against a fixed list of names in order. They need no running engine and
 * share no state, so they can run in any order. The last test writes an info block to raw bytes,
 * compares those at fixed offsets, then reads them back.
 */
#include "server/trnproto/trnproto.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "platform/ole/oleauto.h"

namespace {

TEST(TrnProtoTest, EveryDispidFindsItsOwnEntryAndName) {
    std::set<std::string> names;
    for (long d = 1; d <= kTrnMethodCount; ++d) {
        const TrnMethod* m = trn_method(d);
        ASSERT_NE(m, nullptr) << d;
        // The entry must carry the number it was asked for, so an entry out of place fails here
        // even when the lookup finds something.
        EXPECT_EQ(m->dispid, d);
        EXPECT_TRUE(names.insert(m->name).second) << m->name;
        // Compares pointers: both lookups must lead to the same entry, not to two with equal
        // contents.
        EXPECT_EQ(trn_method_named(m->name), m);
    }
    EXPECT_EQ(trn_method(0), nullptr);
    EXPECT_EQ(trn_method(kTrnMethodCount + 1), nullptr);
    EXPECT_EQ(trn_method_named("Nothing"), nullptr);
}

TEST(TrnProtoTest, ClientHandleComesFirstExceptForTheFiveWithout) {
    for (long d = 1; d <= kTrnMethodCount; ++d) {
        const std::string params = trn_method(d)->params;
        // A parameter list is a string with one character per argument, so its first character
        // tells the kind of the first argument.
        const bool client = !params.empty() && params[0] == VTS_I4[0];
        // Version starts with a long* and Init with a string, so a slip in
        // either list shows here.
        EXPECT_EQ(trn_takes_client(d), client) << trn_method(d)->name;
    }
    EXPECT_FALSE(trn_takes_client(0));
}

struct KnownMethod {
    const char* name;
    long dispid;
    const char* params;
};

TEST(TrnProtoTest, MethodsClientsDependOnHaveTheirDispidAndKinds) {
    // The VTS_ macros are string literals that the compiler joins, so each row's third field is
    // one string of kinds in argument order.
    const KnownMethod cases[] = {
        {"Lock", 1, VTS_I4},
        {"TranslateSimple", 6, VTS_I4 VTS_I4 VTS_BSTR VTS_PI4 VTS_PBSTR VTS_PBSTR VTS_I4},
        {"SetInfo", 9, VTS_I4 VTS_BSTR VTS_BSTR VTS_I4 VTS_PBSTR VTS_PBSTR VTS_PBSTR},
        {"GetInfo", 10, VTS_I4 VTS_PI4 VTS_PBSTR VTS_PBSTR},
        {"GetEquiv", 11, VTS_I4 VTS_I4 VTS_I4 VTS_PI4 VTS_PI4 VTS_PBSTR},
        {"SetDictName", 21, VTS_I4 VTS_BSTR VTS_I4},
        {"InitBlock", 40, VTS_I4 VTS_BSTR VTS_PI2 VTS_I4},
        {"Version", 56, VTS_PI4 VTS_PBSTR},
        {"GetSegKeys", 61, VTS_I4 VTS_I4 VTS_BSTR VTS_PI4 VTS_PI4 VTS_PBSTR},
        {"Init", 63, VTS_BSTR VTS_I4 VTS_PI4},
        {"TranStop", 66, VTS_I4},
        {"GetTranData", 67, VTS_I4 VTS_PI4 VTS_PBSTR},
        {"IsBusy", 68, VTS_NONE},
        {"SetClientWnd", 72, VTS_I4 VTS_PI4},
        {"EdtToText", 73, VTS_BSTR VTS_BSTR},
    };
    for (const KnownMethod& c : cases) {
        const TrnMethod* m = trn_method_named(c.name);
        ASSERT_NE(m, nullptr) << c.name;
        EXPECT_EQ(m->dispid, c.dispid) << c.name;
        EXPECT_STREQ(m->params, c.params) << c.name;
    }
}

// The published numbers: a client built against them calls each method by
// its place in this list, so two methods exchanged in the definition (SetWord
// and SetHinShi take the same arguments) would reach the wrong one.
TEST(TrnProtoTest, EveryMethodHasItsPublishedDispid) {
    // Each piece ends in a blank because adjacent literals are joined directly; without it the
    // last name of one row would merge with the first of the next.
    std::istringstream names(
        "Lock UnLock End Error SetTemplate TranslateSimple Translate SetTran SetInfo "
        "GetInfo GetEquiv GetWord SetWord GetHinShi SetHinShi GetInfl SetInfl GetTrnTxt "
        "CanLearn SetLearn SetDictName DelLearn LearnDicReady SearchUnreg ClearCache "
        "StartPart EndPart TranPart GetPart ChangePart GetEquivPart GetWordPart "
        "SetWordPart GetHinShiPart SetHinShiPart SetInflPart DeletePart IgnorePart "
        "UsePart InitBlock TermBlock TranBlock GetEquivBlock GetWordBlock SetWordBlock "
        "GetTextBlock GetHinShiBlock SetHinShiBlock DelDict ReferDict GetDict GetDictTop "
        "GetDictNext TranslateHTML SetMode Version GetUserDicFD AddPart GetInflPart "
        "GetSegAndOrg GetSegKeys GetConjList Init GetDictCode SetDict TranStop "
        "GetTranData IsBusy GetDicKind SeparateSentence ChgSysFt SetClientWnd EdtToText");
    long dispid = 0;
    for (std::string name; names >> name;) {
        const TrnMethod* m = trn_method_named(name.c_str());
        ASSERT_NE(m, nullptr) << name;
        // The count goes up before the comparison, so Lock is expected at 1, SetWord at 13 and
        // SetHinShi at 15.
        EXPECT_EQ(m->dispid, ++dispid) << name;
    }
    // Catches a method added to the table but not to this list.
    EXPECT_EQ(dispid, kTrnMethodCount);
}

TEST(TrnProtoTest, InfoBlockLaysOutEntriesAtTwoPlusSixIAndKeepsTheSpareBytes) {
    unsigned char bytes[kInfoBlockBytes];
    // The fill value makes bytes that the writer leaves alone recognisable afterwards.
    std::memset(bytes, 0xAB, sizeof bytes);
    InfoBlock block;
    block.count = 2;
    block.entries[0] = {8, 4, 18};
    // Entry 31 lies beyond the count of 2 and must still be written: it starts at 2 + 6 * 31 = 188
    // and ends before 194.
    block.entries[31] = {15, 0x1234, 0xFFFF};
    info_block_write(block, bytes);

    const unsigned char head[] = {2, 0, 8, 0, 4, 0, 18, 0};
    EXPECT_EQ(std::memcmp(bytes, head, sizeof head), 0);
    // Values are stored low byte first, so 0x1234 appears as 0x34, 0x12.
    const unsigned char last[] = {15, 0, 0x34, 0x12, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(bytes + 188, last, sizeof last), 0);
    for (size_t i = 194; i < kInfoBlockBytes; ++i)
        EXPECT_EQ(bytes[i], 0xAB) << i;

    const InfoBlock back = info_block_read(bytes);
    EXPECT_EQ(back.count, 2);
    EXPECT_EQ(back.entries[0].last, 18);
    // Entry 1 was never assigned, so this is the default value surviving the round trip.
    EXPECT_EQ(back.entries[1].first, kInfoNone);
    EXPECT_EQ(back.entries[31].first, 0x1234);
    EXPECT_EQ(info_block_size(32), 194u);
    // 32 entries take 2 + 6 * 32 = 194 bytes; a count above 32 gives the size of the whole block,
    // spare bytes included.
    EXPECT_EQ(info_block_size(33), kInfoBlockBytes);
}

}  // namespace

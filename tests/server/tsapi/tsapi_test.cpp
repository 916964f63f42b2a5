// The call layer: the dictionary-list and mode grammars, the ownership
// rules, the last error, the program folder and the paths clients name.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dict/learn/learn.h"
#include "dict/udset/udset.h"
#include "engine/stages/services.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "server/engctl/engctl.h"
#include "tsapi_fixture.h"

namespace {

// How many user dictionaries are open, and whether one is writable.
int open_user_dictionaries() {
    // Slots are asked for from number 16 upwards, and counting ends at the first one of kind 0, so
    // a dictionary behind a gap would not be counted. The limit is tested first, which keeps the
    // loop from asking past the last slot.
    int n = 0;
    while (n < UDS_MAX_SLOTS && uds_slot_kind(16 + n) != 0)
        ++n;
    return n;
}

}  // namespace

TEST_F(CallLayer, DictionaryLists) {
    for (int i = 1; i <= 10; ++i)
        ASSERT_EQ(uds_create(file("u" + std::to_string(i)).c_str()), ST_OK);
    // Twelve entries in all: one W, nine U, one S and one L. The W and U entries make the ten user
    // dictionaries expected below. No file "w" is created beforehand, while a missing U file makes
    // its list fail.
    std::string twelve = "W" + file("w");
    for (int i = 1; i <= 9; ++i)
        twelve += "\tU" + file("u" + std::to_string(i));
    twelve += "\tS\tL" + file("learn");
    struct Case {
        const char* name;
        std::string list;
        int status;
        int users;  // user dictionaries open afterwards
        bool learning;
    };
    // The rows run in order on one engine, and each starts from what the previous one left open. A
    // list that gets as far as opening replaces the earlier set: the leading-tab row drops from
    // ten dictionaries to one and closes the learning dictionary. The number in
    // st_dict_list_failed is the failing entry's position counted from 0, so a missing third entry
    // gives 2 and the two before it stay open.
    const std::vector<Case> cases = {
        {"system alone", "S", 0, 0, false},
        {"a thirteenth entry is ignored", twelve + "\tU" + file("missing"), 0, 10, true},
        {"a leading tab", "\tW" + file("w") + "\tS", 0, 1, false},
        {"a missing third dictionary", "W" + file("w") + "\tU" + file("u1") + "\tU" + file("no"),
         st_dict_list_failed(2), 2, false},
        // Refused before anything is closed: the two above stay open.
        {"an unknown letter", "S\tX" + file("w"), ST_BAD_ARG, 2, false},
        {"an empty list", "", ST_BAD_ARG, 2, false},
        {"a list too long", "S" + std::string(1020, '\t'), ST_BAD_ARG, 2, false},
        {"only tabs", "\t\t", ST_BAD_ARG, 2, false},
        {"a path outside the allowed folders", "S\tU/etc/passwd", st_dict_list_failed(1), 2, false},
        {"a path climbing out", "W" + file("../w"), st_dict_list_failed(0), 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TS_setdicname(kClient, c.list.c_str()), c.status);
        EXPECT_EQ(TS_error(), c.status);  // every failure can be read back
        EXPECT_EQ(open_user_dictionaries(), c.users);
        EXPECT_EQ(lrn_is_open(), c.learning);
    }
}

TEST_F(CallLayer, ListPathsAreCutAt255Bytes) {
    const std::string folder = file(std::string(200, 'd'));
    std::filesystem::create_directory(folder);
    // The name is padded so that the whole path has 300 bytes. The folder part has to stay shorter
    // than 255, so that the cut falls inside the file name and the folder created above is still
    // the one used.
    const std::string path = folder + "/" + std::string(300 - folder.size() - 1, 'n');
    ASSERT_EQ(path.size(), 300u);
    ASSERT_EQ(TS_setdicname(kClient, ("W" + path + "\tS").c_str()), 0);
    // The extension is added after the cut, so the file on disk has 255 bytes of path plus ".udc".
    EXPECT_TRUE(std::filesystem::exists(path.substr(0, 255) + ".udc"));
}

TEST_F(CallLayer, ModeStrings) {
    struct Case {
        const char* mode;
        std::vector<int> bytes;
        unsigned options, flags;
        int caseMode;
        bool s;
        bool technical = false;  // T: a technical document
    };
    // Each string sets the whole mode anew: "c" comes after a row with several settings and still
    // expects zeros. Letters count only in upper case, as "t" against "KT" shows. K alone accounts
    // for byte 4 and option 1; the flags hold 8 even for an empty string.
    const std::vector<Case> cases = {
        {"WPIK/0000000000000000000000060", {0, 0, 1, 0, 1, 3, 0, 0}, 5, 8, 0, false},
        {"c", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 8, 0, false},
        {"", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 8, 0, false},
        {"CODKNS", {1, 1, 0, 1, 1, 0, 0, 1}, 11, 10, 2, true},
        {"KT", {0, 0, 0, 0, 1, 0, 0, 0}, 1, 8, 0, false, true},
        {"DKTN/0ab", {0, 0, 0, 1, 1, 0, 0, 1}, 9, 8, 0, false, true},
        {"t", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 8, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(TS_setmode(kClient, c.mode), 0);
        const EngControlValues& v = eng_control();
        EXPECT_EQ(std::vector<int>(v.mode.bytes, v.mode.bytes + 8), c.bytes);
        EXPECT_EQ(v.unitOptions, c.options);
        EXPECT_EQ(v.unitFlags, c.flags);
        EXPECT_EQ(v.defaultCaseMode, c.caseMode);
        // The learning flags repeat mode byte 5, which is 3 in the first row and 0 in the others.
        EXPECT_EQ(v.learnFlags, c.bytes[5]);
        EXPECT_EQ(eng_state().sSwitch, c.s);
        EXPECT_EQ(eng_state().technicalDocument, c.technical);
    }
    // The engine is started once for the suite and TearDown does not reset the mode, so a plain
    // one is left for the tests that follow.
    TS_setmode(kClient, "K");
}

TEST_F(CallLayer, OwnerTestRefusesOtherClients) {
    int32_t a = 0, b = 0;
    char text[64] = "Hello.";
    unsigned char record[TS_LINK_RECORD_SIZE];
    // Each entry wraps one call so that only the client number varies. SetUp has made kClient the
    // owner, so kOther must be refused. For kClient the test asks only that the answer is not
    // ST_SRV_BUSY, since no sentence has been translated and a call may fail for another reason.
    const std::vector<std::pair<const char*, std::function<int(int32_t)>>> calls = {
        {"settran", [](int32_t c) { return TS_settran(c, 0); }},
        {"getequiv",
         [&](int32_t c) { return TS_getequiv(c, 0, 0, &a, &b, record, sizeof record); }},
        {"getword",
         [&](int32_t c) {
             // The lambdas share b, and an earlier call may have changed it, so it is set to the
             // size of text before each use.
             b = 64;
             return TS_getword(c, 0, &a, &b, text);
         }},
        {"getinfl", [&](int32_t c) { return TS_getinfl(c, 0, &a, &b, text); }},
        {"setinfl", [](int32_t c) { return TS_setinfl(c, 0, 0); }},
        {"canlearn", [&](int32_t c) { return TS_canlearn(c, &a); }},
        {"setdicname", [](int32_t c) { return TS_setdicname(c, "S"); }},
        {"clearcache", [](int32_t c) { return TS_clearcache(c); }},
        {"searchunreg", [&](int32_t c) { return TS_searchunreg(c, "xyzzy", &a, &b); }},
        {"separatesentence", [&](int32_t c) { return TS_separatesentence(c, text, 64, &a); }},
        {"usepart", [](int32_t c) { return TS_usepart(c, 0); }},
        {"getequivblock", [&](int32_t c) { return TS_getequivblock(c, 0, 0, &a, &b); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(call(kOther), ST_SRV_BUSY);
        EXPECT_EQ(TS_error(), ST_SRV_BUSY);
        EXPECT_NE(call(kClient), ST_SRV_BUSY);
    }
    // Calls without a test answer every client.
    EXPECT_EQ(TS_learndicready(kOther, &a), 0);
    EXPECT_EQ(TS_dellearn(kOther, "word"), 0);
    EXPECT_EQ(TS_error(), 0);
}

TEST_F(CallLayer, LockKeepsTheEngineForItsHolder) {
    ASSERT_EQ(TS_lock(kClient), 0);
    EXPECT_TRUE(TS_locked());
    EXPECT_EQ(TS_lock(kOther), ST_SRV_BUSY);
    EXPECT_EQ(TS_setmode(kOther, "K"), ST_SRV_BUSY);
    EXPECT_EQ(TS_startpart(kOther, ""), ST_SRV_BUSY);
    // The refused calls above must not have moved the ownership.
    EXPECT_EQ(TS_owner(), kClient);
    EXPECT_EQ(TS_setmode(kClient, "K"), 0);
    EXPECT_EQ(TS_unlock(), 0);
    // Unlocked, a mode string makes its client the owner.
    EXPECT_EQ(TS_setmode(kOther, "K"), 0);
    EXPECT_EQ(TS_owner(), kOther);
    // No lock is held here, so kClient can take the engine back from kOther by starting a block.
    EXPECT_EQ(TS_initblock(kClient, "", nullptr, 0), 0);
    EXPECT_EQ(TS_owner(), kClient);
    EXPECT_EQ(TS_termblock(kClient), 0);
    EXPECT_FALSE(TS_locked());
}

TEST_F(CallLayer, FixedAnswers) {
    int32_t value = 77, count = 0, size = 0;
    EXPECT_EQ(TS_getuserdicfd(kClient, &value), -1);
    // 77 was put there beforehand to show that the failing call leaves its output argument alone.
    EXPECT_EQ(value, 77);
    EXPECT_EQ(TS_getinfl(kClient, 0, &count, &size, nullptr), ST_SRV_ARG_MISMATCH);
    EXPECT_EQ(TS_getequivpart(kClient, 3, 0, 0, &count, &size), 0);
    // The client number comes back in the count argument, and the size is that of one link record.
    EXPECT_EQ(count, kClient);
    EXPECT_EQ(size, TS_LINK_RECORD_SIZE);
    EXPECT_EQ(TS_addpart(kClient, 0, 0, &value), 0);
    EXPECT_EQ(value, kClient);
    char version[32];
    EXPECT_EQ(TS_version(&value, version), 0);
    // The reported length includes the terminating NUL.
    EXPECT_EQ(value, ENG_VERSION_LENGTH + 1);
    // An InfoBlock count above 32 is refused before the engine is asked.
    unsigned char state[64], info[ENG_INFO_BYTES] = {};
    // The count is the first field of the block, stored low byte first; 33 is the smallest value
    // refused.
    le_put16(info, 33);
    value = sizeof state;
    EXPECT_EQ(TS_getinfo(kClient, &value, state, info), ST_SRV_ARG_MISMATCH);
    EXPECT_EQ(TS_error(), ST_SRV_ARG_MISMATCH);
}

TEST_F(CallLayer, TranStopKeepsTheLastErrorWhenItPasses) {
    // Leaves ST_SRV_BUSY as the last error. The successful TS_transtop below returns 0 without
    // clearing it, so a client can still read the earlier failure after stopping.
    EXPECT_EQ(TS_settran(kOther, 0), ST_SRV_BUSY);
    EXPECT_EQ(TS_transtop(kClient), 0);
    EXPECT_EQ(TS_error(), ST_SRV_BUSY);
    EXPECT_EQ(TS_transtop(kOther), ST_SRV_BUSY);
}

TEST_F(CallLayer, PartTable) {
    // Starting parts also takes the lock, which is held until TS_endpart. In between, a part's
    // state is 1 when used, 2 when ignored and 0 when deleted or untouched.
    ASSERT_EQ(TS_startpart(kClient, ""), 0);
    EXPECT_TRUE(TS_locked());
    EXPECT_EQ(TS_usepart(kClient, 2), 0);
    EXPECT_EQ(TS_part(2).state, 1);
    EXPECT_EQ(TS_ignorepart(kClient, 3), 0);
    EXPECT_EQ(TS_part(3).state, 2);
    EXPECT_EQ(TS_deletepart(kClient, 3), 0);
    EXPECT_EQ(TS_part(3).state, 0);
    EXPECT_EQ(TS_part(3).tag, 0xFFFF);
    // Valid part numbers run from 0 to TS_PART_COUNT - 1; both neighbours of that range are tried.
    EXPECT_EQ(TS_usepart(kClient, TS_PART_COUNT), ST_BAD_ARG);
    EXPECT_EQ(TS_usepart(kClient, -1), ST_BAD_ARG);
    // A second start by the same client is accepted while the lock is held, and it clears the
    // table: part 2 was in use and is back to 0.
    EXPECT_EQ(TS_startpart(kClient, ""), 0);
    EXPECT_EQ(TS_part(2).state, 0);
    EXPECT_EQ(TS_endpart(kClient), 0);
    EXPECT_FALSE(TS_locked());
}

TEST_F(CallLayer, SearchUnregisteredAnswersInTheClientsPolarity) {
    int32_t position = 0, length = 0;
    // 1 means that every word is known, 0 that an unregistered one was found.
    EXPECT_EQ(TS_searchunreg(kClient, "The book is red.", &position, &length), 1);
    EXPECT_EQ(length, 0);
    position = 0;
    EXPECT_EQ(TS_searchunreg(kClient, "The qwzxv is red.", &position, &length), 0);
    // The position is an offset from the start of the text: "The " takes 4 characters and "qwzxv"
    // is 5 long.
    EXPECT_EQ(position, 4);
    EXPECT_EQ(length, 5);
}

TEST_F(CallLayer, PathsFromClientsStayInsideTheirFolders) {
    const std::string inside = file("pair.edt");
    EXPECT_TRUE(TS_path_allowed(inside.c_str()));
    EXPECT_TRUE(TS_path_allowed((staged_root() + "/sys/sys.ft").c_str()));
    // A backslash counts as a separator too, so both spellings of a path get the same answer.
    EXPECT_TRUE(TS_path_allowed((staged_root() + "\\sys\\sys.ft").c_str()));
    // Refused are a foreign absolute path, one that climbs out with "..", a relative one, the
    // allowed folder itself and an empty string.
    for (const std::string& p : {std::string("/etc/passwd"), file("../x"), std::string("rel/x"),
                                 temp_.path(), std::string("")})
        EXPECT_FALSE(TS_path_allowed(p.c_str())) << p;
    EXPECT_EQ(TS_edttotext("/etc/dict.edt", file("out.txt").c_str()), ST_FILE_OPEN);
    EXPECT_EQ(TS_edttotext(inside.c_str(), "/tmp/../etc/out.txt"), ST_FILE_OPEN);
    EXPECT_EQ(TS_error(), ST_FILE_OPEN);
    EXPECT_EQ(TS_chgsysft(kClient, "/etc/passwd"), ST_FILE_OPEN);
    EXPECT_EQ(TS_getdickind(kOther, "/etc/x.udc"), ST_FILE_OPEN);
    // Asking for a dictionary's kind has no owner test, so kOther gets an answer for a file in the
    // program folder.
    EXPECT_EQ(TS_getdickind(kOther, (staged_root() + "/sys/sys.dbs").c_str()), 1);
}

// Runs last in the suite: it starts the engine again.
TEST_F(CallLayer, ZRootForms) {
    const std::string root = staged_root();
    ASSERT_EQ(TS_init((root + "/").c_str()), 0);
    // A copy, not a reference: the next TS_init fills the control values again, and the comparison
    // needs those of the first start.
    const EngControlValues withSeparator = eng_control();
    ASSERT_EQ(TS_init((root + "\\").c_str()), 0);
    EXPECT_EQ(eng_control().systemStem, withSeparator.systemStem);
    ASSERT_EQ(TS_init(root.c_str()), 0);
    EXPECT_EQ(eng_control().systemStem, withSeparator.systemStem);
    EXPECT_EQ(eng_control().codeNames, withSeparator.codeNames);
    EXPECT_EQ(eng_control().substTable, withSeparator.substTable);
    // A fresh start leaves no client as owner, which is why SetUp names one before each test.
    EXPECT_EQ(TS_owner(), -1);
    // A root longer than the layer's 127 bytes is refused, never cut.
    EXPECT_EQ(TS_init(std::string(128, 'r').c_str()), ST_BAD_ARG);
    EXPECT_EQ(TS_error(), ST_BAD_ARG);
    EXPECT_EQ(TS_init(nullptr), ST_BAD_ARG);
    // The refused calls are followed by a good start, so that TearDown and TS_term find a running
    // engine.
    ASSERT_EQ(TS_init(root.c_str()), 0);
}

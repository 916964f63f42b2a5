// Engine control's start-up and shut-down, version text, mode and dictionary
// operations over the staged program folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "dict/learn/learn.h"
#include "dict/pos/cname.h"
#include "dict/udset/udset.h"
#include "engctl_fixture.h"
#include "platform/status.h"
#include "server/engctl/engctl.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Turns a failure into text such as "status N", so a test can compare a refusal and a translation
// in the same way.
std::string translated(const char* english) {
    char out[2049];
    int st = eng_translate_simple(ENG_KIND_SENTENCE, english, sizeof out, out, nullptr, nullptr);
    return st == 0 ? std::string(out) : "status " + std::to_string(st);
}

TEST(EngVersionStamp, DatesBecomeFourLetters) {
    struct Row {
        const char* date;
        const char* stamp;
    } rows[] = {
        {"00-02-29 19:23:50", "ACTK"},  // the year 00 counts as 1900, before 1990
        {"", "AAAA"},
        {"95-06-15 12:00:00", "EABU"},    // two-digit years count from 1900
        {"1995/06/15 12:00", "EABU"},     // any separator, a four-digit year
        {"2020-12-31 23:59:59", "ZUEJ"},  // the last year counted
        {"2021-13-32 24:00:00", "AAAA"},  // every part out of range counts as 0
        {"1989-05-05 05:00:00", "AFVV"},  // a year before 1990 counts as 0
    };
    // Both 1995 rows must give the same stamp, whatever the separator, the length of the year or
    // the missing seconds. A date whose parts are all out of range gives the same AAAA as an empty
    // one.
    for (const Row& r : rows) {
        char stamp[5];
        eng_version_stamp(r.date, stamp);
        EXPECT_STREQ(stamp, r.stamp) << r.date;
    }
}

TEST(EngStartUp, RefusesABadRoot) {
    const std::string tooLong(300, 'a');
    // The cast gives the null the same type as the other elements, without which the list's type
    // could not be deduced. The root "/" is nothing but the one trailing separator that gets
    // dropped.
    for (const char* root : {static_cast<const char*>(nullptr), "", "/", tooLong.c_str(),
                             "\x81"}) {  // a lone lead byte is no Shift-JIS
        EXPECT_EQ(eng_init(root), ST_BAD_ARG);
        EXPECT_FALSE(eng_control().loaded);
    }
}

// A program folder whose sys/ links to every staged data file but one.
class MissingDataFile : public ::testing::Test {
protected:
    // Every call reuses the same folder. Each link is removed and then made again unless it is the
    // missing one, so the file left out by the call before comes back and just one is absent.
    // Removing a link leaves the staged file alone, and create_symlink would throw if the old link
    // were still there.
    std::string make_root(const std::string& missing) {
        fs::create_directories(dir_.file("root/sys"));
        for (const auto& entry : fs::directory_iterator(std::string(SUITE_STAGE_DIR) + "/sys")) {
            fs::path target = fs::path(dir_.file("root/sys")) / entry.path().filename();
            fs::remove(target);
            if (entry.path().filename() != missing)
                fs::create_symlink(entry.path(), target);
        }
        return dir_.file("root");
    }
    TempDir dir_;
};

// Takes a reference translation from the full root, then for each file tries a start without it,
// checks that translation is refused, and starts from the full root again to get the reference
// text back.
TEST_F(MissingDataFile, GivesItsStatusAndLeavesAnEngineThatStartsAgain) {
    struct Row {
        const char* file;
        int status;
    } rows[] = {
        {"sys.ft", ST_FILE_OPEN},  {"rules.gtb", ST_FILE_OPEN}, {"sys.dkp", ST_FILE_OPEN},
        {"sys.dky", ST_FILE_OPEN}, {"sys.ftn", ST_FILE_OPEN},   {"rules.rtb", ST_FILE_OPEN},
        {"sys.Dbs", ST_FILE_OPEN}, {"sys.fta", ST_FILE_OPEN},   {"sys.ftm", ST_FILE_OPEN},
    };
    ASSERT_EQ(eng_init(stage_root().c_str()), 0);
    const std::string expected = translated("This is a pen.");
    eng_term();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        EXPECT_EQ(eng_init(make_root(r.file).c_str()), r.status);
        EXPECT_FALSE(eng_control().loaded);
        // The helper gives the refusal as text. An engine whose start failed must answer like one
        // that was never started, not translate with the tables it did load.
        EXPECT_EQ(translated("This is a pen."), "status " + std::to_string(ST_NO_MEMORY));
        // No eng_term comes between the failed start and this one: a failed start must leave
        // nothing behind that hinders the next.
        ASSERT_EQ(eng_init(stage_root().c_str()), 0);
        EXPECT_EQ(translated("This is a pen."), expected);
        eng_term();
    }
    // Without the output substitution table the engine runs without substitution.
    EXPECT_EQ(eng_init(make_root("chdb.tbl").c_str()), 0);
    EXPECT_EQ(translated("This is a pen."), expected);
    eng_term();
}

TEST(EngStartUp, StartStopAndStartAgainTranslateAlike) {
    const char* sentences[] = {"She reads a book in the library.", "Open the door.",
                               "The meeting was held on May 5, 1998."};
    // Texts of the first run, against which the run after the restarts is compared.
    std::string first[3];
    ASSERT_EQ(eng_init(stage_root().c_str()), 0);
    for (int i = 0; i < 3; ++i)
        first[i] = translated(sentences[i]);
    eng_term();
    // Starting a started engine starts it afresh; a trailing separator is one.
    ASSERT_EQ(eng_init((stage_root() + "/").c_str()), 0);
    // Called while the engine is running, with no eng_term before it.
    ASSERT_EQ(eng_init(stage_root().c_str()), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(translated(sentences[i]), first[i]) << sentences[i];
    eng_term();
    eng_term();  // harmless when stopped
}

// The cases share one engine, so a mode or dictionary list set by one is still in force in the
// next unless it is put back.
class EngStarted : public StartedEngine {};

TEST_F(EngStarted, BuildsTheDataPathsFromTheRoot) {
    // Starts the suite's engine again for each spelling. The bare root comes last, so the later
    // cases run on an engine started from it.
    const std::string root = stage_root();
    // One trailing separator of either kind is dropped.
    for (const std::string& given : {root + "\\", root + "/", root}) {
        SCOPED_TRACE(given);
        ASSERT_EQ(eng_init(given.c_str()), 0);
        const EngControlValues& c = eng_control();
        // The paths are joined with a forward slash even when the root was given with a backslash.
        EXPECT_EQ(c.systemStem, root + "/sys/sys");
        EXPECT_EQ(c.codeNames, root + "/sys/sys.ft");
        EXPECT_EQ(c.ruleStem, root + "/sys/rules");
        EXPECT_EQ(c.substTable, root + "/sys/chdb.tbl");
    }
}

TEST_F(EngStarted, VersionTextHasEighteenCharacters) {
    char version[ENG_VERSION_LENGTH + 8];
    // The filler shows where the terminator lands: if it were written late, strlen would count the
    // '#' characters up to it and give more than 18.
    std::memset(version, '#', sizeof version);
    eng_version(version);
    EXPECT_EQ(std::strlen(version), size_t(ENG_VERSION_LENGTH));
    // The letters ACTK are the stamp that the table in DatesBecomeFourLetters expects for 00-02-29
    // 19:23:50. Characters 8 to 11 and 14 to 17 are left unchecked here.
    EXPECT_EQ(std::string(version).substr(0, 8), "SWACTK-D");
    EXPECT_EQ(std::string(version).substr(12, 2), "-R");
}

TEST_F(EngStarted, ModeStringSetsTheRecordAndItsValues) {
    struct Row {
        const char* mode;
        uint8_t bytes[8];
        uint32_t unitOptions, unitFlags;
        int caseMode;
        bool s;
    } rows[] = {
        {"K", {0, 0, 0, 0, 1, 0, 0, 0}, 1, 8, 0, false},
        {"WPIK/0000000000000000000000060", {0, 0, 1, 0, 1, 3, 0, 0}, 5, 8, 0, false},
        {"c", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 8, 0, false},
        {"", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 8, 0, false},
        {"CODKNS", {1, 1, 0, 1, 1, 0, 0, 1}, 11, 10, 2, true},
        {"W", {0, 0, 0, 0, 0, 1, 0, 0}, 0, 8, 0, false},
    };
    // Each string sets the whole record afresh: "c" follows a row that set bytes 2, 4 and 5, yet
    // expects all zeros. It expects the same as the empty string, so a lower-case letter does not
    // act as its capital. In "CODKNS" the options add up to 8 + 2 + 1 = 11 and the flags to 8 + 2
    // = 10.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        ASSERT_EQ(eng_set_mode(r.mode), 0);
        const EngControlValues& c = eng_control();
        EXPECT_EQ(std::memcmp(c.mode.bytes, r.bytes, 8), 0);
        EXPECT_EQ(c.learnFlags, r.bytes[5]);
        EXPECT_EQ(c.unitOptions, r.unitOptions);
        EXPECT_EQ(c.unitFlags, r.unitFlags);
        EXPECT_EQ(c.defaultCaseMode, r.caseMode);
        EXPECT_EQ(lrn_learns_words(), false) << "no learning dictionary is open";
    }
    // Puts back the plain mode for the cases that share this engine.
    eng_set_mode("K");
}

TEST_F(EngStarted, PoliteModeChangesTheStyle) {
    eng_set_mode("KD");
    // The letter D asks for the polite ending です; without it the sentence ends in the plain である.
    // Setting K last also leaves the plain style in force.
    EXPECT_EQ(translated("This is a pen."), "これはペンです。");
    eng_set_mode("K");
    EXPECT_EQ(translated("This is a pen."), "これはペンである。");
}

TEST_F(EngStarted, DictionaryKindsByExtension) {
    TempDir dir;
    std::string user, learn;
    ASSERT_EQ(path_from_native(dir.file("user"), user), 0);
    ASSERT_EQ(path_from_native(dir.file("learn"), learn), 0);
    ASSERT_EQ(uds_create(user.c_str()), 0);
    // Opening the learning dictionary creates its files, and closing it leaves them on disk for
    // the look-ups below.
    ASSERT_EQ(lrn_open(learn.c_str()), 0);
    lrn_close();
    const std::string stem = eng_control().systemStem;
    struct Row {
        std::string path;
        int kind;
    } rows[] = {
        {stem + ".dkp", 1},        {stem + ".DKY", 1},  {stem + ".dbs", 1}, {user + ".udc", 2},
        {user + ".UDC", 2},        {user + ".dir", 2},  {user + ".key", 2}, {learn + ".ldc", 4},
        {learn + ".key", 4},       {learn + ".udc", 0}, {user + ".ldc", 0}, {user + ".txt", 0},
        {dir.file("none.dkp"), 0}, {"no-extension", 0},
    };
    // The extension is matched in either case but does not decide alone. A ".key" file is 2 beside
    // the user dictionary and 4 beside the learning one, and "none.dkp" is 0 because no such file
    // exists.
    for (const Row& r : rows)
        EXPECT_EQ(eng_get_dic_kind(r.path.c_str()), r.kind) << r.path;
    EXPECT_EQ(eng_get_dic_kind(nullptr), 0);
}

TEST_F(EngStarted, DictionaryNumbersByRecordKind) {
    struct Row {
        int code, number;
    } rows[] = {
        {128, 0}, {2, 0}, {4, 0}, {6, 0}, {32, 0}, {0x30000 | 128, 0x30000},
        {16, 0},  // no user dictionary open
    };
    for (const Row& r : rows)
        EXPECT_EQ(eng_dict_number(r.code), r.number) << r.code;
}

TEST_F(EngStarted, DictionaryListOpensItsEntriesInOrder) {
    TempDir dir;
    // The entry starts zeroed and strncpy fills at most all but the last byte, so the path always
    // ends in a terminator.
    auto entry = [&](int16_t kind, const std::string& name) {
        EngDictEntry e{};
        e.kind = kind;
        std::string path;
        EXPECT_EQ(path_from_native(dir.file(name), path), 0);
        std::strncpy(e.path, path.c_str(), sizeof e.path - 1);
        return e;
    };
    EngDictEntry systemOnly[] = {entry(0, "")};
    EXPECT_EQ(eng_set_dict_list(1, systemOnly), 0);
    EXPECT_EQ(eng_dict_number(16), 0);
    EXPECT_EQ(eng_learn_dic_ready(), 0);

    // A writable dictionary before the system one, a learning dictionary.
    EngDictEntry list[] = {entry(1, "mine"), entry(0, ""), entry(4, "learned")};
    EXPECT_EQ(eng_set_dict_list(3, list), 0);
    // The file was not there before: a missing dictionary of kind 1 is created, while one of kind
    // 2 makes the list fail, as the next list shows.
    EXPECT_TRUE(fs::exists(dir.file("mine.udc")));
    EXPECT_EQ(eng_learn_dic_ready(), 1);
    // 16 is also the record code that eng_dict_number takes for the user dictionary.
    EXPECT_EQ(uds_writable_kind(), 16);

    // The third entry names a missing read-only dictionary: -4022, the first
    // two stay open, the learning dictionary of the list before is closed.
    EngDictEntry failing[] = {entry(1, "mine"), entry(0, ""), entry(2, "missing"),
                              entry(4, "learned")};
    // The argument is the failing entry's place counted from 0. Opening stops there, so the
    // learning dictionary in the fourth place is not opened either.
    EXPECT_EQ(eng_set_dict_list(4, failing), st_dict_list_failed(2));
    EXPECT_EQ(uds_writable_kind(), 16);
    EXPECT_EQ(eng_learn_dic_ready(), 0);

    // A user dictionary's number is its place in the list.
    EngDictEntry behind[] = {entry(0, ""), entry(1, "mine")};
    ASSERT_EQ(eng_set_dict_list(2, behind), 0);
    // "mine" stands second, which is place 1. With 0x20000 in the upper half the result becomes
    // 0x20001.
    EXPECT_EQ(eng_dict_number(16), 1);
    EXPECT_EQ(eng_dict_number(0x20000 | 16), 0x20001);

    // The count has to lie between 1 and ENG_DICT_LIST_MAX.
    EXPECT_EQ(eng_set_dict_list(0, list), ST_BAD_ARG);
    EXPECT_EQ(eng_set_dict_list(ENG_DICT_LIST_MAX + 1, list), ST_BAD_ARG);
    // Going back to the system dictionary alone closes "mine" before its temporary folder is
    // removed, and later cases find no user dictionary open.
    EXPECT_EQ(eng_set_dict_list(1, systemOnly), 0);
    EXPECT_EQ(uds_writable_kind(), 0);
}

TEST_F(EngStarted, CodeNameTableStaysWhenTheNewOneCannotBeLoaded) {
    int code = 0;
    const char* name = cname_entry(1, &code);
    ASSERT_NE(name, nullptr);
    // Copied, so the later look-ups do not depend on the pointer staying good when the table is
    // replaced.
    const std::string kept = name;
    ASSERT_EQ(cname_code(kept.c_str()), code);
    EXPECT_EQ(eng_chg_sys_ft("/nonexistent/sys.ft"), ST_FILE_OPEN);
    EXPECT_EQ(cname_code(kept.c_str()), code);
    // Loading the table's own file again must succeed and give the name the same code.
    EXPECT_EQ(eng_chg_sys_ft(eng_control().codeNames.c_str()), 0);
    EXPECT_EQ(cname_code(kept.c_str()), code);
}

TEST_F(EngStarted, SearchFindsTheWordsNoDictionaryKnows) {
    struct Row {
        const char* text;
        int result, position, length;
        const char* word;
    } rows[] = {
        {"This is a pen.", 0, 0, 0, ""},
        {"The zqxwv is red.", 1, 4, 5, "zqxwv"},
        // A protected span is passed over, the word behind it found.
        {"The \\[zqxwv\\] and the vbnmk.", 1, 22, 5, "vbnmk"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // The length and the word start with values no row expects, so a search that finds nothing
        // has to write 0 and an empty word itself. Positions count the protection marks too: in
        // the last row "vbnmk" starts at 22.
        int position = 0, length = -1;
        char word[ENG_SEARCH_WORD_MAX + 1] = "#";
        EXPECT_EQ(eng_search_unreg(r.text, &position, &length, word), r.result);
        EXPECT_EQ(position, r.position);
        EXPECT_EQ(length, r.length);
        EXPECT_STREQ(word, r.word);
    }
    // A null text goes on in the last one.
    int position = 0, length = 0;
    char word[ENG_SEARCH_WORD_MAX + 1];
    ASSERT_EQ(eng_search_unreg("A qwzx and a zxqw.", &position, &length, word), 1);
    EXPECT_STREQ(word, "qwzx");
    // The position is read as well as written. "qwzx" is found at 2, so adding its length of 4
    // resumes the search at 6, behind the word.
    position += length;
    ASSERT_EQ(eng_search_unreg(nullptr, &position, &length, word), 1);
    EXPECT_STREQ(word, "zxqw");
    // A null text means going on, but a null position is refused.
    EXPECT_EQ(eng_search_unreg(nullptr, nullptr, &length, word), ST_BAD_ARG);
}

TEST(EngStopped, RefusesWhatNeedsTheEngine) {
    // Stops whatever an earlier suite may have left running, so the case does not depend on the
    // order of the suites.
    eng_term();
    char out[64];
    int position = 0, length = 0;
    EXPECT_EQ(eng_translate_simple(0, "This is a pen.", sizeof out, out, nullptr, nullptr),
              ST_NO_MEMORY);
    EXPECT_EQ(eng_search_unreg("A pen.", &position, &length, out), ST_NO_MEMORY);
    // Calls that ask about the last translation report that there is none; those that need the
    // engine's tables give ST_NO_MEMORY.
    EXPECT_EQ(eng_set_tran(0), ST_NOT_TRANSLATED);
    EXPECT_EQ(eng_get_trn_txt(sizeof out, out), ST_NOT_TRANSLATED);
    // Starts with ones in the first four bytes, so the zeros checked below show that the failing
    // call cleared them.
    unsigned char record[44] = {1, 1, 1, 1};
    EXPECT_EQ(eng_get_equiv(0, 0, record), ST_NOT_TRANSLATED);
    EXPECT_EQ(record[0] | record[1] | record[2] | record[3], 0);
    EXPECT_EQ(eng_chg_sys_ft("sys.ft"), ST_NO_MEMORY);
}

}  // namespace

// The translation options and the dictionary list: the strings the server
// gets, its answers, the registry groups and the blocks of translation files.
#include "app/messages/messages.h"
#include "app/settings/block.h"
#include "platform/bytes.h"
#include "settings_fixture.h"

namespace {

// Runs the translation options and the dictionary list through their forms: the strings the server
// gets, the MODE and DICT registry groups, and the binary blocks of translation files. FakeServer
// records what was sent and plays scripted refusals, the responder keeps the message boxes, and a
// second CSettings at times reads or writes at the other end. The helpers build blocks by hand, so
// layouts are checked byte by byte. Within a test the store, the registry and the boxes carry over
// from step to step, so the order of the steps matters.
const char* const kSubjects = "I,you,it,he,she,we,they";
const char* const kObjects = "it,you,them,us,me,him,her,that";

// The string has four fields split by colons: five digits, the subject words, the object choice
// and the object words. The digits are useLearn, notShort, yakuSyugo, yakuSiteiru and iSyugo, so
// `own` gives 0, 1, 2, 3, 0. Its iMokuteki of 8 is the third field, and its sSyugo "Tom" goes
// ahead of the fixed subject list.
TEST(ModeString, FollowsTheOptions) {
    struct Case {
        TranslationMode mode;
        std::string expected;
    };
    TranslationMode noSubject;
    // These two values take the subject and the object out: iSyugo and iMokuteki are then sent as
    // 0 and both own words as empty, though the options themselves still hold their defaults.
    noSubject.yakuSyugo = 3;
    noSubject.yakuMokuteki = 0;
    TranslationMode own;
    own.useLearn = 0;
    own.notShort = 1;
    own.yakuSyugo = 2;
    own.iSyugo = 0;
    own.sSyugo = "Tom";
    own.yakuSiteiru = 3;
    own.iMokuteki = 8;
    const Case cases[] = {
        {TranslationMode{}, std::string("10111:<S>,") + kSubjects + ":1:<O>," + kObjects},
        {noSubject, std::string("10310:,") + kSubjects + ":0:," + kObjects},
        {own, std::string("01230:Tom,") + kSubjects + ":8:<O>," + kObjects},
    };
    for (const Case& c : cases) {
        CSettings store;
        store.mode = c.mode;
        EXPECT_EQ(store.BuildModeString(), c.expected);
    }
}

TEST_F(SettingsTest, ModeGroupIsReadWrittenAndSent) {
    Start();
    // Colons and commas separate the fields and words of the mode string, so a stored word that
    // holds them is refused and the default "<S>" stays.
    SetString(HKEY_CURRENT_USER, "MODE", "sSyugo", "he:1,x");  // would add fields
    SetInt(HKEY_CURRENT_USER, "MODE", "YakuSiteiru", 2);
    settings.LoadMode();
    EXPECT_EQ(settings.mode.sSyugo, "<S>");
    EXPECT_EQ(settings.mode.yakuSiteiru, 2);
    settings.mode.sMokuteki = "本";
    // One scripted refusal. ApplyMode(TRUE) must still write the group to the registry, which the
    // second store below proves by reading it back.
    targets.server.modeAnswers = {ST_SENTENCE_TOO_LONG};
    settings.ApplyMode(TRUE);
    ASSERT_EQ(targets.server.modes.size(), 1u);
    EXPECT_EQ(targets.server.modes[0], std::string("10121:<S>,") + kSubjects + ":1:本," + kObjects);
    // The refusal is shown; the values stay.
    EXPECT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(settings.mode.sMokuteki, "本");
    CSettings later;
    later.Init(&app, (program + "bin/jedesk").c_str());
    later.LoadMode();
    EXPECT_EQ(later.mode, settings.mode);
}

// Each value becomes four bytes, lowest byte first, as block_put_word writes them.
std::vector<uint8_t> words(std::initializer_list<uint32_t> values) {
    std::vector<uint8_t> b;
    for (uint32_t v : values)
        block_put_word(b, v);
    return b;
}

// The left operand is taken by value, so a chain of + keeps adding to a copy and leaves the named
// parts of a block unchanged for the next case.
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A string as blocks carry it: a length word that counts the closing NUL, then the bytes with that
// NUL. "<O>" becomes the word 4 and four bytes.
std::vector<uint8_t> record(const std::string& text) {
    std::vector<uint8_t> b;
    block_put_string(b, text);
    return b;
}

TEST(ModeBlock, DefaultsRoundTripAndLayout) {
    CSettings store;
    const std::vector<uint8_t> block = store.GetModeBlock();
    const std::vector<uint8_t> own = {'<', 'S', '>', 0, 4, 0, 0, 0, '<', 'O', '>', 0};
    // Seven option words, the marker 0xFFFFFFFF and the length 4 of "<S>" make nine words; `own`
    // holds that text and the whole "<O>" record, and a second marker closes the block. That is 36
    // + 12 + 4 = 52 bytes.
    EXPECT_EQ(block, words({0, 1, 1, 1, 1, 1, 1, 0xFFFFFFFF, 4}) + own + words({0xFFFFFFFF}));
    EXPECT_EQ(block.size(), 52u);
    // Values away from the defaults, so that a field the reader skipped would show. The empty
    // object word must survive the trip too, as a record of length 1.
    CSettings other;
    other.mode.notShort = 1;
    other.mode.yakuSyugo = 2;
    other.mode.sSyugo = "私";
    other.mode.sMokuteki = "";
    const std::vector<uint8_t> changed = other.GetModeBlock();
    ASSERT_TRUE(store.SetModeBlock(int(changed.size()), changed.data()));
    EXPECT_EQ(store.mode, other.mode);
}

// SetModeBlock takes a block whole or not at all. Each case gets a fresh store, whose mode must
// still equal the defaults after the refusal, including the fields that stood in front of the
// damage.
TEST(ModeBlock, MalformedBlocksChangeNothing) {
    // The second word is the subject rule, which the last case raises to 9, and the sixth is
    // iMokuteki, read back as 4 at the end.
    const std::vector<uint8_t> head = words({1, 2, 3, 2, 1, 4, 0});
    const std::vector<uint8_t> marker = words({0xFFFFFFFF});
    const std::vector<uint8_t> good = head + marker + record("Tom") + record("<O>") + marker;
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
    };
    // The "length" case counts 5 for a text whose NUL is the fourth byte, and "no NUL" counts 3,
    // which ends just before a terminator could come. The length 0xFFFFFFFF is -1 when read as a
    // signed number, so a plain "not more than what is left" test on an int would let it through.
    std::vector<Case> cases = {
        {"first marker", head + words({0}) + record("Tom") + record("<O>") + marker},
        {"last marker", head + marker + record("Tom") + record("<O>") + words({7})},
        {"length", head + marker + words({5}) + std::vector<uint8_t>{'T', 'o', 'm', 0, 0, 0, 0, 0} +
                       record("<O>") + marker},
        {"no NUL", head + marker + words({3}) + std::vector<uint8_t>{'T', 'o', 'm', 'x'} +
                       record("<O>") + marker},
        {"huge length", head + marker + words({0xFFFFFFFF}) + record("<O>") + marker},
        {"own word with a field separator", head + marker + record("a:b") + record("<O>") + marker},
        {"subject rule out of range",
         words({1, 9, 3, 2, 1, 4, 0}) + marker + record("Tom") + record("<O>") + marker},
    };
    // Adds each shorter beginning of the good block, from 0 to 51 of its 52 bytes. With size 0 the
    // data pointer may be null.
    for (std::size_t size = 0; size < good.size(); ++size)
        cases.push_back({"cut", std::vector<uint8_t>(good.begin(), good.begin() + long(size))});
    for (const Case& c : cases) {
        CSettings store;
        EXPECT_FALSE(store.SetModeBlock(int(c.block.size()), c.block.data()))
            << c.what << " " << c.block.size();
        EXPECT_EQ(store.mode, TranslationMode{}) << c.what;
    }
    // The undamaged block is accepted, so the cases above fail by their damage and not by the
    // parts they share.
    CSettings store;
    EXPECT_TRUE(store.SetModeBlock(int(good.size()), good.data()));
    EXPECT_EQ(store.mode.sSyugo, "Tom");
    EXPECT_EQ(store.mode.iMokuteki, 4);
}

// Stands in the list where other entries have a path. It is a fixed name, with no program folder
// in front.
std::string basic() {
    return "基本語辞書";
}

// With an empty registry LoadDict supplies the writable user dictionary, the basic one and the end
// entry. The default learning dictionary is spelled with "DIC" and the user dictionary with "dic";
// the comparisons here are exact, so both spellings matter.
TEST_F(SettingsTest, LoadDictCompletesTheList) {
    Start();
    const std::string user = program + "dic/user";
    settings.LoadDict();
    EXPECT_EQ(settings.learnDic, program + "DIC/learn");
    EXPECT_EQ(settings.dictList,
              (DictList{{user, DK_USER_WRITABLE}, {basic(), DK_BASIC}, {"", DK_END}}));
    // Start-up saves the completed list at once.
    ASSERT_TRUE(settings.ApplyDict(TRUE, 0));
    // Entry n is stored as KINDn and PATHn, with the kind as its number: 2 writable, 1 basic, 0
    // the end. The default 9 in the last check shows that the end entry was really written.
    EXPECT_EQ(app.GetProfileInt("DICT", "KIND0", 0), 2u);
    EXPECT_EQ(app.GetProfileString("DICT", "PATH0"), user);
    EXPECT_EQ(app.GetProfileInt("DICT", "KIND1", 0), 1u);
    EXPECT_EQ(app.GetProfileInt("DICT", "KIND2", 9), 0u);

    // Now the stored list holds just the basic dictionary, since KIND1 of 0 ends the reading. The
    // user dictionary that is missing goes behind it, so the stored order is kept.
    SetInt(HKEY_CURRENT_USER, "DICT", "KIND0", 1);
    SetString(HKEY_CURRENT_USER, "DICT", "PATH0", "基本語辞書");
    SetInt(HKEY_CURRENT_USER, "DICT", "KIND1", 0);
    // This value is a bare file name; the store puts the program's DIC folder in front of it.
    SetString(HKEY_CURRENT_USER, "SYSTEM", "LEARDICNAME", "mine");
    settings.LoadDict();
    EXPECT_EQ(settings.learnDic, program + "DIC/mine");
    EXPECT_EQ(settings.dictList,
              (DictList{{basic(), DK_BASIC}, {user, DK_USER_WRITABLE}, {"", DK_END}}));
}

// The registry is read as warily as a translation file's block: entries
// the list string could not carry are left out, and one writable user
// dictionary at most.
TEST_F(SettingsTest, LoadDictLeavesOutWhatTheListCannotCarry) {
    Start();
    const std::string user = program + "dic/user";
    // Entries 0 and 1 are dropped, yet reading goes on to the three behind them. Of the two
    // writable dictionaries the first keeps its kind and the second becomes a plain DK_USER.
    const std::pair<DWORD, std::string> stored[] = {
        {DK_USER, program + "dic/a\tWb"},  // a tab would make a second entry
        {99, program + "dic/odd"},         // no such kind
        {DK_USER_WRITABLE, program + "dic/first"},
        {DK_USER_WRITABLE, program + "dic/second"},
        {DK_BASIC, basic()},
    };
    for (size_t n = 0; n < std::size(stored); ++n) {
        SetInt(HKEY_CURRENT_USER, "DICT", ("KIND" + std::to_string(n)).c_str(), stored[n].first);
        SetString(HKEY_CURRENT_USER, "DICT", ("PATH" + std::to_string(n)).c_str(),
                  stored[n].second);
    }
    // The learning dictionary goes into the same tab-separated string, so a tab in its path is
    // refused as well and the default is used.
    SetString(HKEY_CURRENT_USER, "DICT", "LearnDic", program + "DIC/l\tSx");
    settings.LoadDict();
    EXPECT_EQ(settings.dictList, (DictList{{program + "dic/first", DK_USER_WRITABLE},
                                           {program + "dic/second", DK_USER},
                                           {basic(), DK_BASIC},
                                           {"", DK_END}}));
    EXPECT_EQ(settings.learnDic, program + "DIC/learn");
}

TEST_F(SettingsTest, DefaultLearningDictionaryStaysInTheDictionaryFolder) {
    Start();
    // The names climb out of the folder, start at the root, enter a subfolder, name a drive or are
    // empty. In each case the default "learn" is used instead of a repaired form of the name.
    for (const char* name : {"..\\..\\etc\\x", "/etc/x", "sub\\x", "C:x", ""}) {
        SetString(HKEY_CURRENT_USER, "SYSTEM", "LEARDICNAME", name);
        settings.LoadDict();
        EXPECT_EQ(settings.learnDic, program + "DIC/learn") << name;
    }
}

TEST_F(SettingsTest, SixDictionariesSavedAndLoadedKeepAllSix) {
    Start();
    // Six entries and the end are as many as the list holds. As a writable and a basic dictionary
    // are among them, LoadDict has nothing to add, and order and kinds must come back unchanged.
    settings.dictList = {{program + "dic\\a", DK_USER},
                         {program + "dic\\b", DK_USER},
                         {program + "dic\\c", DK_TECHNICAL},
                         {program + "dic\\d", DK_OLD_USER},
                         {program + "dic\\e", DK_USER_WRITABLE},
                         {basic(), DK_BASIC},
                         {"", DK_END}};
    const DictList six = settings.dictList;
    settings.SaveDict();
    settings.LoadDict();
    EXPECT_EQ(settings.dictList, six);
    // Six without the basic and the user dictionary: those two take the
    // places of the last ones read.
    for (int n = 0; n < 6; ++n) {
        SetInt(HKEY_CURRENT_USER, "DICT", ("KIND" + std::to_string(n)).c_str(), DK_USER);
        SetString(HKEY_CURRENT_USER, "DICT", ("PATH" + std::to_string(n)).c_str(),
                  program + "dic\\" + char('a' + n));
    }
    settings.LoadDict();
    // Of the paths a to f the first four stay, so index 3 is still d; e and f gave way to the user
    // and the basic dictionary. The seventh entry is the end.
    ASSERT_EQ(settings.dictList.size(), 7u);
    EXPECT_EQ(settings.dictList[3].path, program + "dic\\d");
    EXPECT_EQ(settings.dictList[4].kind, DK_USER_WRITABLE);
    EXPECT_EQ(settings.dictList[5].kind, DK_BASIC);
}

// BuildDictNames writes a tab, a letter and the path for each entry: L for the learning
// dictionary, W for the writable one, O for a technical one and U for a user dictionary. The basic
// dictionary is the letter S without a path.
TEST_F(SettingsTest, DictionaryStringAndTheMissingUserDictionary) {
    Start();
    const std::string user = program + "dic/user";
    settings.LoadDict();
    // The user dictionary's file does not exist yet, but with both flags TRUE no question is
    // asked: the box counted after the next call is the first one.
    EXPECT_EQ(settings.BuildDictNames(TRUE, TRUE), "\tL" + program + "DIC/learn\tW" + user + "\tS");
    // Missing: the user is asked; Yes keeps the entry.
    responder.Script({IDYES});
    EXPECT_EQ(settings.BuildDictNames(FALSE, FALSE), "\tW" + user + "\tS");
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].text,
              "ユーザ辞書(" + user + ")は見つかりません。作成しますか？");
    // No drops it and leaves its tab.
    responder.Script({IDNO});
    // With No the entry's text is missing but its tab was kept, hence two tabs before the S. The
    // entry also leaves dictList itself, as the next check shows.
    EXPECT_EQ(settings.BuildDictNames(FALSE, FALSE), "\t\tS");
    EXPECT_EQ(settings.dictList, (DictList{{basic(), DK_BASIC}, {"", DK_END}}));
    // A file that exists, in any letter case, asks nothing.
    settings.LoadDict();
    // The list holds paths without an extension; the file behind an entry carries .JDC, here
    // written in small letters.
    Touch(program + "dic/user.jdc");
    EXPECT_EQ(settings.BuildDictNames(FALSE, FALSE), "\tW" + user + "\tS");
    // The two boxes are those answered Yes and No above; the file that exists added none.
    EXPECT_EQ(responder.boxes().size(), 2u);
    // Other kinds: an older user dictionary is a user dictionary; a kind
    // without a letter adds only its tab.
    settings.dictList = {
        {"X", DK_NOT_FOUND}, {"T", DK_TECHNICAL}, {"O", DK_OLD_USER}, {"R", DK_USER}, {"Z", 7},
        {"", DK_END}};
    // Entry by entry: X gives a bare tab, T gives "O" and its path "T", the old user dictionary
    // gives "U" and "O", R gives "U" and "R", and the unknown kind 7 a bare tab again.
    EXPECT_EQ(settings.BuildDictNames(FALSE, FALSE), "\t\tOT\tUO\tUR\t");
}

TEST_F(SettingsTest, ApplyDictAnswersTheServersStatuses) {
    Start();
    settings.LoadDict();
    // The file must exist, or building the list would ask about the missing user dictionary and
    // add boxes the cases do not expect.
    Touch(program + "dic/user.JDC");
    const std::string user = program + "dic/user";
    const std::string tech = program + "dic\\tech";
    // The server names a dictionary it cannot open by its place in the list sent: -4020 is the
    // learning dictionary, -4021 the first entry, -4022 the second. Here -4021 is therefore `tech`
    // and -4023 the basic dictionary.
    const DictList list = {
        {tech, DK_TECHNICAL}, {user, DK_USER_WRITABLE}, {basic(), DK_BASIC}, {"", DK_END}};
    struct Case {
        const char* what;
        DictList list;
        std::vector<int> answers;
        BOOL result;
        std::vector<std::string> boxes;
        DictList after;
        int sends;
    };
    // Shown when a dictionary is left out and the list is sent again; `changed` follows once the
    // shorter list was accepted. That gives two boxes and two sends. A failing basic dictionary
    // ends the attempt after one send, with the list as it was.
    const std::string dropped = "辞書(" + tech + ")が開けません。\n再設定します。";
    const std::string changed = "辞書設定は変更されました。";
    const std::string fileOpen = *app.strings().Find(GetStatusMessageId(ST_FILE_OPEN, nullptr));
    const Case cases[] = {
        {"accepted", list, {0}, TRUE, {}, list, 1},
        {"first dictionary fails",
         list,
         {-4021, 0},
         TRUE,
         {dropped, changed},
         DictList(list.begin() + 1, list.end()),
         2},
        {"learning dictionary fails",
         list,
         {-4020, 0},
         TRUE,
         {"辞書(" + program + "DIC/learn)が開けません。\n再設定します。", changed},
         list,
         2},
        {"basic dictionary fails", list, {-4023}, FALSE, {"基本辞書が開けません。"}, list, 1},
        {"another status", list, {ST_FILE_OPEN}, FALSE, {fileOpen}, list, 1},
        // Entries without a letter are not counted by the server: -4021 is
        // the basic dictionary behind one.
        {"after an empty entry",
         {{"X", DK_NOT_FOUND}, {basic(), DK_BASIC}, {"", DK_END}},
         {-4021},
         FALSE,
         {"基本辞書が開けません。"},
         {{"X", DK_NOT_FOUND}, {basic(), DK_BASIC}, {"", DK_END}},
         1},
        {"an entry that was not sent", list, {-4030}, FALSE, {""}, list, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.dictList = c.list;
        // A new server forgets the calls recorded in the last case as well as answers that were
        // not used up.
        targets.server = FakeServer{};
        targets.server.listAnswers = {c.answers.begin(), c.answers.end()};
        // The responder keeps its boxes over the whole test, so each case compares just those
        // added after this count.
        const size_t before = responder.boxes().size();
        EXPECT_EQ(settings.ApplyDict(FALSE, 1), c.result);
        EXPECT_EQ(settings.dictList, c.after);
        EXPECT_EQ(int(targets.server.lists.size()), c.sends);
        // Each send, the repeated one included, must pass on the second argument of ApplyDict,
        // here 1.
        EXPECT_EQ(targets.server.applies, std::vector<int>(size_t(c.sends), 1));
        std::vector<std::string> shown = Boxes();
        shown.erase(shown.begin(), shown.begin() + long(before));
        // An expected list of one empty string means that one box must appear but its text is not
        // compared.
        if (c.boxes == std::vector<std::string>{""})
            EXPECT_EQ(shown.size(), 1u);
        else
            EXPECT_EQ(shown, c.boxes);
    }
    // The learning dictionary left out once is sent again next time.
    settings.dictList = list;
    targets.server = FakeServer{};
    ASSERT_TRUE(settings.ApplyDict(FALSE, 0));
    // rfind from position 0 can match only at the very start, so this checks that the string
    // begins with the learning dictionary.
    EXPECT_EQ(targets.server.lists[0].rfind("\tL", 0), 0u);
    EXPECT_EQ(settings.writableUserDic, 1);
    // A shortened list is stored.
    settings.dictList = list;
    // The first entry, `tech`, is refused and dropped, which moves the user dictionary up to
    // PATH0. It is stored although the first argument is FALSE.
    targets.server.listAnswers = {-4021};
    ASSERT_TRUE(settings.ApplyDict(FALSE, 0));
    EXPECT_EQ(app.GetProfileString("DICT", "PATH0"), user);
    settings.dictList = {{basic(), DK_BASIC}, {"", DK_END}};
    ASSERT_TRUE(settings.ApplyDict(FALSE, 0));
    // The value was 1 while the list had a writable user dictionary in it and falls to 0 when just
    // the basic one is left.
    EXPECT_EQ(settings.writableUserDic, 0);
}

TEST_F(SettingsTest, DictKindOfAFile) {
    Start();
    EXPECT_EQ(settings.GetDictKindOfFile((program + "dic\\none.JDC").c_str()), DK_NOT_FOUND);
    // For a file that does not exist the answer is given without asking the server.
    EXPECT_TRUE(targets.server.kindPaths.empty());
    // Made with a slash and asked for with a backslash: both spellings must lead to the same file.
    Touch(program + "dic/x.JDC");
    const std::string path = program + "dic\\x.JDC";
    // Pairs of the server's answer and the kind returned. 0, 1 and 2 pass unchanged, 3 becomes 4
    // and 5 becomes 6, while 4 and a negative status give 0.
    const std::pair<int, int> answers[] = {{0, 0}, {1, 1}, {2, 2},    {3, 4},
                                           {5, 6}, {4, 0}, {-1001, 0}};
    for (auto [server, kind] : answers) {
        targets.server.kindAnswers = {server};
        const size_t before = responder.boxes().size();
        EXPECT_EQ(settings.GetDictKindOfFile(path.c_str()), kind) << server;
        // The kind 0 alone does not tell a failure: the server's 4 and a negative status also show
        // a box, the server's 0 shows none.
        const bool shown = server == 4 || server < 0;
        EXPECT_EQ(responder.boxes().size(), before + (shown ? 1 : 0)) << server;
    }
}

TEST_F(SettingsTest, DictBlockRoundTripAndLayout) {
    Start();
    settings.LoadDict();
    const std::vector<uint8_t> block = settings.GetDictBlock();
    const std::string user = program + "dic/user";
    // A title record comes first, then for each entry its path record and its kind as a word. The
    // end entry is written the same way, with an empty path and 0.
    EXPECT_EQ(block, record("辞書設定") + record(user) + words({2}) + record(basic()) + words({1}) +
                         record("") + words({0}));
    // The title's length: four double-byte characters are 8 bytes, and the NUL makes 9.
    EXPECT_EQ(le_get32(block.data()), 9u);
    const DictList before = settings.dictList;
    settings.dictList = {{basic(), DK_BASIC}, {"", DK_END}};
    ASSERT_TRUE(settings.SetDictBlock(int(block.size()), block.data()));
    EXPECT_EQ(settings.dictList, before);

    // Six dictionaries are written without an end entry; reading adds one.
    DictList six;
    // Five user dictionaries, a to e, and the basic one make six.
    for (char c = 'a'; c < 'f'; ++c)
        six.push_back({program + "dic\\" + c, DK_USER});
    six.push_back({basic(), DK_BASIC});
    settings.dictList = six;
    settings.dictList.push_back({"", DK_END});
    const std::vector<uint8_t> full = settings.GetDictBlock();
    // The block's last word is the kind of the sixth dictionary and not the 0 of an end entry.
    EXPECT_EQ(le_get32(full.data() + full.size() - 4), uint32_t(DK_BASIC));
    settings.dictList = {{"", DK_END}};
    ASSERT_TRUE(settings.SetDictBlock(int(full.size()), full.data()));
    six.push_back({"", DK_END});
    EXPECT_EQ(settings.dictList, six);
}

TEST_F(SettingsTest, DamagedOrHostileDictBlocksChangeNothing) {
    Start();
    settings.LoadDict();
    const DictList before = settings.dictList;
    const std::string inside = program + "dic\\mine";
    const auto title = record("辞書設定");
    const auto end = record("") + words({0});
    // The length word is overwritten with 5 while the whole path still follows, so the two
    // disagree.
    std::vector<uint8_t> badLength = record(inside);
    le_put32(badLength.data(), 5);
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
    };
    // The tab case would put a second, writable entry into the server's list. The two cases about
    // the folder name files elsewhere: one by an absolute path, one that starts in the dictionary
    // folder and leaves it through "..".
    std::vector<Case> cases = {
        {"path length disagrees", title + badLength + words({3}) + end},
        {"unknown kind", title + record(inside) + words({7}) + end},
        {"two writable dictionaries",
         title + record(inside) + words({2}) + record(program + "dic\\b") + words({2}) + end},
        {"tab in a path", title + record(program + "dic\\a\tWC:\\x") + words({3}) + end},
        {"outside the dictionary folder",
         title + record("/home/someone/.profile") + words({2}) + end},
        {"climbs out of it", title + record(program + "dic\\..\\..\\x") + words({2}) + end},
        {"no end", title + record(inside) + words({3})},
        {"empty", {}},
    };
    const std::vector<uint8_t> good = title + record(inside) + words({3}) + end;
    // Each shorter beginning must fail, also the one that stops exactly after the first entry.
    // With fewer than six dictionaries the end entry may not be missing.
    for (std::size_t size = 0; size < good.size(); ++size)
        cases.push_back({"cut", std::vector<uint8_t>(good.begin(), good.begin() + long(size))});
    // The same store takes the cases one after another, so a change let through by one would also
    // show in those after it.
    for (const Case& c : cases) {
        EXPECT_FALSE(settings.SetDictBlock(int(c.block.size()), c.block.data())) << c.what;
        EXPECT_EQ(settings.dictList, before) << c.what;
    }
    ASSERT_TRUE(settings.SetDictBlock(int(good.size()), good.data()));
    // The block is taken as it stands: unlike LoadDict, SetDictBlock adds neither a user nor a
    // basic dictionary. The file need not exist either.
    EXPECT_EQ(settings.dictList, (DictList{{inside, DK_USER}, {"", DK_END}}));
    // The dictionary folder and a listed dictionary are the same paths
    // whichever separators and letter case a file wrote them with.
    settings.LoadDict();
    // The spellings mix separators, capitals, a doubled slash and a subfolder. The last drops the
    // slash that ends `program` and goes on with a backslash; it names the user dictionary that
    // the list already has.
    for (const std::string& path :
         {program + "dic/mine", program + "DIC\\mine", program + "dic//sub\\mine",
          program.substr(0, program.size() - 1) + "\\dic\\user"}) {
        const std::vector<uint8_t> block = title + record(path) + words({3}) + end;
        EXPECT_TRUE(settings.SetDictBlock(int(block.size()), block.data())) << path;
        // Brings the usual list back. Otherwise the path just accepted would still be in the list,
        // and the next one would not be tested against the same start.
        settings.LoadDict();
    }
    // A dictionary the user's list already names may lie anywhere.
    settings.dictList = {{"/data/dics/team", DK_USER}, {"", DK_END}};
    // Lies outside the dictionary folder, so it is accepted just because it matches the listed
    // entry, with letter case ignored.
    const std::vector<uint8_t> known = title + record("/DATA/dics/team") + words({3}) + end;
    EXPECT_TRUE(settings.SetDictBlock(int(known.size()), known.data()));
}

TEST_F(SettingsTest, TranslationFileSettingsReplaceTheCurrentOnesOrNone) {
    Start();
    settings.LoadMode();
    settings.LoadDict();
    // Writes the completed list to the registry; it is this stored list that must return when the
    // server refuses the file's one at the end.
    settings.ApplyDict(TRUE, 0);
    const DictList stored = settings.dictList;
    // Makes the blocks a translation file would hold. It gets the same program folder, so its
    // dictionary lies inside the folder the reading store accepts.
    CSettings writer;
    writer.Init(&app, (program + "bin/jedesk").c_str());
    writer.mode.notShort = 1;
    writer.dictList = {{program + "dic\\other", DK_USER}, {basic(), DK_BASIC}, {"", DK_END}};
    const std::vector<uint8_t> mode = writer.GetModeBlock();
    const std::vector<uint8_t> dicts = writer.GetDictBlock();

    // Forgets the list that ApplyDict sent above, so the counts below belong to TakeFileSettings.
    targets.server = FakeServer{};
    settings.TakeFileSettings(mode, dicts);
    EXPECT_EQ(settings.mode, writer.mode);
    EXPECT_EQ(settings.dictList, writer.dictList);
    EXPECT_EQ(targets.server.modes.size(), 1u);
    EXPECT_EQ(targets.server.lists.size(), 1u);
    EXPECT_TRUE(responder.boxes().empty());
    // Nothing reaches the registry.
    EXPECT_EQ(app.GetProfileInt("MODE", "NotShort", 0), 0u);

    // Damaged blocks: each group keeps its settings and says so.
    settings.mode = TranslationMode{};
    settings.dictList = stored;
    // The mode block loses its closing marker. The dictionary block ends after 8 bytes, which is
    // the title's length word and half of its text.
    settings.TakeFileSettings(std::vector<uint8_t>(mode.begin(), mode.end() - 4),
                              std::vector<uint8_t>(dicts.begin(), dicts.begin() + 8));
    EXPECT_EQ(settings.mode, TranslationMode{});
    EXPECT_EQ(settings.dictList, stored);
    // Two boxes in this order: the failure of the mode block does not keep the dictionary block
    // from being tried.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "翻訳設定の読み込みに失敗しました。\n設定は変更されません。",
                           "辞書設定の読み込みに失敗しました。\n辞書設定は変更されません。"}));

    // The server refuses the file's basic dictionary: the stored list returns.
    targets.server.listAnswers = {-4022};
    settings.TakeFileSettings(mode, dicts);
    EXPECT_EQ(settings.dictList, stored);
    EXPECT_EQ(Boxes().back(), "辞書設定の読み込みに失敗しました。\n辞書設定は変更されません。");
}

}  // namespace

// jedesk.srv's dictionary calls in its own process: the calls through
// Transrv, and a word registered with the registration dialog, looked up,
// translated with and deleted again through the dictionary tools' server
// seam.
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "app/settings/dictools_host.h"
#include "app/settings/settings.h"
#include "app/trnsrv/trn_dic_server.h"
#include "dictools/dialogs/dic_regist_dlg.h"
#include "dictools/diccode/dic_codes.h"
#include "dictools/dicedit/dic_lookup.h"
#include "dictools/dicentry/dic_entry.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "tests/jesrv/srv_fixture.h"

namespace {

// Dictionary calls go through CTrnDicServer over the Transrv connection to the server process, and
// the tests check the answers, the file on disk and later translations. GetDict answers from the
// user dictionary alone, while ReferDict also finds the lexicon's entries. Changes are refused
// until UseUserDict has named a writable file. Look-ups use the global g_dicLookup, which borrows
// the fixture's server object for the length of a test.
class JeSrvDictTest : public JeSrvTest {
protected:
    void SetUp() override {
        JeSrvTest::SetUp();
        InstallDictoolsHost(g_settings);
        // A failed ASSERT in the base SetUp returns from that function only. Without this check
        // the lines below could dereference a null trn_.
        if (HasFatalFailure())
            return;
        int line = 0;
        // The dialogs run in the test's process, so their resources and strings are loaded here
        // and not in the server.
        ASSERT_EQ(app_.resources().Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.rct", &line), ST_OK)
            << line;
        ASSERT_EQ(app_.strings().Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.str"), ST_OK);
        server_ = std::make_unique<CTrnDicServer>(*trn_);
        g_dicLookup.SetServer(server_.get());
    }
    void TearDown() override {
        // The look-up lets go of its raw pointer before server_ is freed, and server_ goes before
        // the base class frees the trn_ it was built on.
        g_dicLookup.SetServer(nullptr);
        FreeDicCodes();
        server_.reset();
        JeSrvTest::TearDown();
    }
    // Applies a list with the writable user dictionary user.jdc.
    void UseUserDict() {
        // Tabs separate the entries of the list, and the letter before a path tells its use. A W
        // entry makes the file if there is none.
        ASSERT_EQ(trn_->SetDictName(("S\tW" + dir_.file("user.jdc")).c_str(), 1), 0);
    }
    // The look-up's display text of a headword (ReferDict or GetDict).
    std::string Display(const char* headword, int call) {
        // LookUp leaves its result in g_dicLookup for ComposeText, so it has to run first. A
        // result of 0 or less comes back as its number, so a word not found reads "0".
        const int last = g_dicLookup.LookUp(headword, call | DLOOK_DISPLAY);
        return last > 0 ? g_dicLookup.ComposeText(32000) : std::to_string(last);
    }

    TestResponder dialogs_;
    std::unique_ptr<CTrnDicServer> server_;
};

TEST_F(JeSrvDictTest, CallsAnswerFromTheUserDictionaryAndTheLexicon) {
    std::string codes;
    ASSERT_EQ(server_->GetDictCode(codes), 0);
    EXPECT_EQ(codes.substr(0, 5), "NK25\n");
    LoadDicCodes(codes.data(), codes.size());

    std::string image, texts;
    EXPECT_EQ(server_->ReferDict("本", image), static_cast<int>(dentry::kImageSize));
    EXPECT_EQ(server_->ReferDict("存在しない語", image), ST_RESERVED_MISSING);
    EXPECT_EQ(server_->GetDict("本", image), ST_RESERVED_MISSING);
    EXPECT_EQ(server_->GetConjList("V", "go", texts), 5);
    // Each of the five forms ends in a NUL. The explicit length, 3 + 7 + 7 + 8 + 7 = 32, keeps the
    // comparison text from ending at the first one.
    EXPECT_EQ(texts, std::string("go\0 went \0 gone \0 going \0 goes \0", 32));
    // Room too small for the image: nothing is copied.
    char small[100];
    long length = sizeof small;
    EXPECT_EQ(trn_->ReferDict("本", &length, small), ST_SENTENCE_TOO_LONG);

    // Changes need a writable user dictionary.
    ASSERT_EQ(server_->ReferDict("本", image), static_cast<int>(dentry::kImageSize));
    // The image is a valid entry, so the refusal comes from the user dictionary not being set.
    EXPECT_EQ(server_->SetDict("本", image), ST_USER_DICT);
    EXPECT_EQ(server_->DelDict("本"), ST_USER_DICT);
    UseUserDict();
    EXPECT_EQ(server_->SetDict("本", image), 0);
    EXPECT_EQ(server_->SetDict("猫", image), ST_FILE_FORMAT);  // another headword's entry
    EXPECT_EQ(server_->SetDict("本", std::string(dentry::kImageSize, '\x7f')), ST_FILE_FORMAT);
    std::string back;
    EXPECT_EQ(server_->GetDict("本", back), static_cast<int>(dentry::kImageSize));
    EXPECT_EQ(back, image);
    struct stat st {};
    ASSERT_EQ(stat(dir_.file("user.jdc").c_str(), &st), 0);
    // The server is still running, so the entry is in the file by the time SetDict returns.
    EXPECT_GT(st.st_size, static_cast<off_t>(dentry::kImageSize));
    EXPECT_EQ(server_->DelDict("本"), 0);
    EXPECT_EQ(server_->DelDict("本"), ST_RESERVED_MISSING);
    EXPECT_EQ(server_->GetDict("本", back), ST_RESERVED_MISSING);
}

TEST_F(JeSrvDictTest, TheWalkGivesTheUserDictionaryInHeadwordOrder) {
    std::string codes;
    ASSERT_EQ(server_->GetDictCode(codes), 0);
    LoadDicCodes(codes.data(), codes.size());
    UseUserDict();
    char key[kTrnResultRoom] = {};
    std::vector<char> image(kDicServerBuffer);
    // Passes the room in and brings the entry's size back, so it is set again before each further
    // call.
    long length = kDicServerBuffer;
    EXPECT_EQ(trn_->GetDictTop(key, sizeof key, &length, image.data()),
              ST_RESERVED_MISSING);  // empty
    for (const char* word : {"本", "猫"}) {
        std::string entry;
        ASSERT_EQ(server_->ReferDict(word, entry), static_cast<int>(dentry::kImageSize));
        ASSERT_EQ(server_->SetDict(word, entry), 0);
    }
    std::vector<std::string> walked;
    length = kDicServerBuffer;
    for (long st = trn_->GetDictTop(key, sizeof key, &length, image.data()); st >= 0;
         st = trn_->GetDictNext(key, sizeof key, &length, image.data())) {
        EXPECT_EQ(length, static_cast<long>(dentry::kImageSize));
        std::string stored;
        // This call between two steps of the walk must not make it lose its place.
        ASSERT_EQ(server_->GetDict(key, stored), static_cast<int>(dentry::kImageSize));
        EXPECT_EQ(std::string(image.data(), dentry::kImageSize), stored) << key;
        walked.emplace_back(key);
        // Two words were stored. A third round would mean the walk repeats itself, and the
        // assertion ends it.
        ASSERT_LT(walked.size(), 3u);
        length = kDicServerBuffer;
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"猫", "本"}));  // Shift-JIS order
    // The headword comes back only into a key that holds it and its NUL.
    for (const long room : {2L, 3L}) {
        // The dashes show any write past the room. 猫 takes two bytes and a NUL, so 3 just fits and
        // 2 does not.
        char small[8] = {'\0', '-', '-', '-', '-', '-', '-', '-'};
        length = kDicServerBuffer;
        const long st = trn_->GetDictTop(small, room, &length, image.data());
        if (room == 2) {
            EXPECT_EQ(st, ST_SENTENCE_TOO_LONG);
        } else {
            EXPECT_GE(st, 0);
            EXPECT_EQ(std::string(small), "猫");
        }
        // Six dashes must remain for room 2 and five for room 3, whether the call failed or
        // succeeded.
        EXPECT_EQ(std::string(small + room, small + sizeof small),
                  std::string(sizeof small - static_cast<size_t>(room), '-'))
            << room;
    }
}

TEST_F(JeSrvDictTest, RegisteredWordIsLookedUpTranslatedAndDeleted) {
    std::string codes;
    ASSERT_EQ(server_->GetDictCode(codes), 0);
    LoadDicCodes(codes.data(), codes.size());
    UseUserDict();
    const char* sentence = "猫が魚を食べる。";
    const std::string before = Sync(sentence);
    EXPECT_EQ(before, "The cat eats the fish.");
    // The lexicon already gives "eat", so only "devour" shows in the translation that the user's
    // entry is the one used.
    struct Case {
        const char* translation;
        std::string display, english;
    } cases[] = {
        {"eat", "【動:一段】\r\n　1. eat　　食べる\r\n", "The cat eats the fish."},
        {"devour", "【動:一段】\r\n　1. devour　　食べる\r\n", "The cat devours the fish."},
    };
    for (const Case& c : cases) {
        CDicRegistDlg regist(server_.get());
        regist.headword = "食べる";
        regist.posIndex = 1;  // verb
        // DoModal returns only when the dialog closes, so the steps are queued first and run while
        // it is open.
        dialogs_.ScriptDialog([&](HWND d, UINT) {
            ControlType(GetDlgItem(d, 1023), c.translation);
            // Sends by hand the notification of leaving the field, before OK is clicked.
            SendMessage(d, WM_COMMAND, MAKEWPARAM(1023, EN_KILLFOCUS),
                        reinterpret_cast<LPARAM>(GetDlgItem(d, 1023)));
            ControlClick(GetDlgItem(d, IDOK));
        });
        EXPECT_EQ(regist.DoModal(), IDOK) << c.translation;
        EXPECT_EQ(Display("食べる", DLOOK_GET), c.display);
        EXPECT_EQ(Display("食べる", DLOOK_REFER), c.display);  // the user's head only
        // The dictionary list is not applied again: the next translation already uses the new
        // entry.
        EXPECT_EQ(Sync(sentence), c.english);

        CDicRegistDlg remove(server_.get());
        remove.headword = "食べる";
        // Answers the question that the click on control 1135 brings up before the entry is
        // deleted.
        dialogs_.Script({IDYES});
        dialogs_.ScriptDialog([](HWND d, UINT) { ControlClick(GetDlgItem(d, 1135)); });
        EXPECT_EQ(remove.DoModal(), IDOK);
        EXPECT_EQ(Display("食べる", DLOOK_GET), "0");
        EXPECT_NE(Display("食べる", DLOOK_REFER).find("eat"), std::string::npos);  // the lexicon's
        EXPECT_EQ(Sync(sentence), before);
    }
    // One for each of the two cases, so registering a word showed no message box.
    EXPECT_EQ(dialogs_.boxes().size(), 2u);  // the two questions before deletion
}

}  // namespace

// The view's dictionary and example commands over the scriptable server:
// the example search asks the server for the keys of the caret's sentence,
// the published-dictionary dialog is made once and looks the selection up,
// the look-up loads the server's dictionary codes once and looks the
// selected word up, the registration asks for a writable dictionary and cuts
// long headwords at a character, and each command's state follows its rule.
#include <filesystem>

#include "app/docview/view_dicts.h"
#include "app/res/resource.h"
#include "dictools/diccode/dic_codes.h"
#include "dictools/search/exam_engine.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"
#include "tests/app/docview/docview_env.h"

namespace {

constexpr int kExamKey = 1022, kRefDicWord = 1113, kLookupWord = 1022, kRegistHeadword = 1027;

// Items of a combo box, top first.
std::vector<std::string> items(HWND dialog, int id) {
    std::vector<std::string> out;
    const auto count = SendDlgItemMessage(dialog, id, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::string item(static_cast<size_t>(SendDlgItemMessage(dialog, id, CB_GETLBTEXTLEN,
                                                                static_cast<WPARAM>(i), 0)),
                         '\0');
        SendDlgItemMessage(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(item.data()));
        out.push_back(item);
    }
    return out;
}

class ViewDictsTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        // The bundled examples and dictionaries where the view looks for them.
        const std::string stage = SUITE_STAGE_DIR;
        std::filesystem::create_directories(g_settings.commonFolder);
        std::filesystem::create_directories(program + "dic");
        std::filesystem::create_symlink(stage + "/sys", program + "sys");
        std::filesystem::create_symlink(stage + "/common/sys", g_settings.commonFolder + "sys");
        FreeDicCodes();
        g_settings.writableUserDic = 1;
        StartServer();
        MakeDocument();
        Fill({{"犬が走る。", "The dog runs."}, {"りんごを食べる。", "I eat an apple."}});
    }
    void TearDown() override {
        FreeDicCodes();
        g_dictLookupWord.clear();
        DocviewTest::TearDown();
    }
    size_t CallsOf(long dispid) { return fake.Calls(dispid).size(); }
};

TEST_F(ViewDictsTest, ExampleSearchTakesTheKeysOfTheCaretsSentenceFromTheServer) {
    ASSERT_TRUE(Enabled(ID_EXAM_SEARCH));
    {
        std::lock_guard lock(fake.lock());
        fake.texts[TRN_GET_SEG_KEYS] = std::string("犬\0走る", 7);
        fake.counts[TRN_GET_SEG_KEYS] = 2;
    }
    pane->SetCaretPos(1, 1, 0);
    Command(ID_EXAM_SEARCH);
    ASSERT_NE(view->DictTools(), nullptr);
    CExamSearchDlg* dialog = view->DictTools()->exams.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsWindowVisible());
    const std::vector<FakeCall> calls = fake.Calls(TRN_GET_SEG_KEYS);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[1].number, 2);  // Japanese text: the server's keys
    EXPECT_EQ(calls[0].args[2].bytes, "犬が走る。");
    EXPECT_EQ(items(dialog->m_hWnd, kExamKey),
              (std::vector<std::string>{"/犬/走る/", "犬が走る。"}));
    EXPECT_GT(view->examEngine.examples.lines().size(), 2u);

    // A server failure finds nothing and leaves the dialog usable.
    {
        std::lock_guard lock(fake.lock());
        fake.statuses[TRN_GET_SEG_KEYS] = ST_FILE_READ;
    }
    pane->SetCaretPos(2, 1, 0);
    Command(ID_EXAM_SEARCH);
    EXPECT_EQ(view->DictTools()->exams.Dialog(), dialog);
    EXPECT_EQ(items(dialog->m_hWnd, kExamKey)[0], "りんごを食べる。");
}

TEST_F(ViewDictsTest, ThePublishedDictionaryDialogIsMadeOnceAndLooksTheSelectionUp) {
    pane->SetSelection(2, 10, 1, 2, 14, 1, 2);  // "apple" of the translation
    ASSERT_EQ(pane->GetSelectedText(1), "apple");
    Command(ID_REFDIC);
    CRefDicDlg* dialog = view->DictTools()->refDic;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_EQ(GetDlgItemString(dialog->m_hWnd, kRefDicWord), "apple");
    EXPECT_NE(dialog->Result().GetWindowText().find("りんご"), std::string::npos);

    pane->ClearSelection();
    Command(ID_REFDIC);
    EXPECT_EQ(view->DictTools()->refDic, dialog);
    EXPECT_EQ(items(dialog->m_hWnd, kRefDicWord)[0], "apple");
    // Closed, it gives its history to the engine; the next one starts with it.
    dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(view->DictTools()->refDic, nullptr);
    Command(ID_REFDIC);
    ASSERT_NE(view->DictTools()->refDic, nullptr);
    EXPECT_EQ(items(view->DictTools()->refDic->m_hWnd, kRefDicWord)[0], "apple");
}

TEST_F(ViewDictsTest, LookUpLoadsTheCodesOnceAndLooksTheSelectedWordUp) {
    // Without codes from the server nothing opens.
    {
        std::lock_guard lock(fake.lock());
        fake.statuses[TRN_GET_DICT_CODE] = ST_FILE_OPEN;
    }
    Command(ID_DICT_LOOKUP);
    EXPECT_FALSE(dcode_loaded());
    EXPECT_EQ(Boxes().size(), 1u);
    // A status without a message of its own shows its number.
    {
        std::lock_guard lock(fake.lock());
        fake.statuses[TRN_GET_DICT_CODE] = -12345;
    }
    Command(ID_DICT_LOOKUP);
    EXPECT_EQ(Boxes().back(), "未定義エラー ID = -12345");
    EXPECT_TRUE(view->DictTools() == nullptr || !view->DictTools()->lookup);

    {
        std::lock_guard lock(fake.lock());
        fake.statuses[TRN_GET_DICT_CODE] = 0;
    }
    ServeDictionaryCodes();
    pane->SetSelection(2, 1, 0, 2, 3, 0, 2);  // "りんご" of the source
    Command(ID_DICT_LOOKUP);
    EXPECT_TRUE(dcode_loaded());
    ASSERT_TRUE(view->DictTools()->lookup);
    CDicLookupDlg& dialog = *view->DictTools()->lookup;
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(GetDlgItemString(dialog.m_hWnd, kLookupWord), "りんご");
    std::vector<FakeCall> refer = fake.Calls(TRN_REFER_DICT);
    ASSERT_EQ(refer.size(), 1u);
    EXPECT_EQ(refer[0].args[1].bytes, "りんご");

    // A word handed over by an automation client goes before the selection;
    // the codes are not asked for again.
    g_dictLookupWord = "食べる";
    Command(ID_DICT_LOOKUP);
    EXPECT_EQ(GetDlgItemString(dialog.m_hWnd, kLookupWord), "食べる");
    EXPECT_TRUE(g_dictLookupWord.empty());
    EXPECT_EQ(CallsOf(TRN_GET_DICT_CODE), 3u);
}

TEST_F(ViewDictsTest, RegistrationNeedsAWritableDictionaryAndCutsLongHeadwords) {
    ServeDictionaryCodes();
    // No writable dictionary: the question, and without one the warning.
    g_settings.writableUserDic = 0;
    responder.Script({IDNO});
    Command(ID_DICT_REGISTER);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Message(40862), Message(40863)}));
    EXPECT_TRUE(responder.dialogs().empty());

    g_settings.writableUserDic = 1;
    struct Case {
        const char* selected;
        const char* headword;
        bool cut;
    };
    const Case cases[] = {
        {"食べる", "食べる", false},
        {" \t食べる \t", "食べる", false},
        // 33 bytes: the last kanji would be split, so it goes whole.
        {"a一二三四五六七八九十一二三四五六", "a一二三四五六七八九十一二三四五", true},
        {"一二三四五六七八九十一二三四五六七", "一二三四五六七八九十一二三四五六", true},
    };
    for (const Case& c : cases) {
        Fill({{c.selected, ""}});
        pane->SelectAll(0);
        const size_t boxes = Boxes().size();
        std::string shown;
        responder.ScriptDialog([&](HWND d, UINT id) {
            EXPECT_EQ(id, 141u);
            shown = GetDlgItemString(d, kRegistHeadword);
            ControlClick(GetDlgItem(d, IDCANCEL));
        });
        Command(ID_DICT_REGISTER);
        EXPECT_EQ(shown, c.headword) << c.selected;
        EXPECT_EQ(Boxes().size(), boxes + (c.cut ? 1 : 0)) << c.selected;
        if (c.cut) {
            EXPECT_EQ(Boxes().back(), Message(40826));
        }
    }
}

TEST_F(ViewDictsTest, CommandsFollowTheRunTheSelectionAndTheExampleDictionaries) {
    struct Case {
        const char* name;
        std::function<void()> state;
        bool dict, refdic, search, regist;
    };
    const Case cases[] = {
        {"idle", [] {}, true, true, true, true},
        {"a word selected", [&] { pane->SetSelection(1, 1, 0, 1, 2, 0, 2); }, true, true, true,
         true},
        {"sentences selected", [&] { pane->SetSelection(1, 1, 0, 2, 2, 0, 2); }, false, false, true,
         false},
        {"run", [&] { view->runMode = RUN_ALL; }, false, false, false, false},
        {"batch", [&] { view->batchBusy = 1; }, false, true, true, true},
        {"no user examples", [&] { view->examEngine.CloseUserDic(); }, true, true, true, false},
    };
    for (const Case& c : cases) {
        view->runMode = RUN_IDLE;
        view->batchBusy = 0;
        pane->ClearSelection();
        c.state();
        EXPECT_EQ(Enabled(ID_DICT_LOOKUP), c.dict) << c.name;
        EXPECT_EQ(Enabled(ID_DICT_REGISTER), c.dict) << c.name;
        EXPECT_EQ(Enabled(ID_REFDIC), c.refdic) << c.name;
        EXPECT_EQ(Enabled(ID_EXAM_SEARCH), c.search) << c.name;
        EXPECT_EQ(Enabled(ID_EXAM_REGISTER), c.regist) << c.name;
        EXPECT_EQ(Enabled(ID_EXAM_OPEN_COLLECTION), c.refdic || c.search) << c.name;
    }
}

}  // namespace

// ejdesk's view commands on the shared view, over the scriptable server and
// the dialog responder: the translation run's differences from jedesk's (no
// template step, stray phrase starts mended before sending, its run kinds
// and messages, room for more translation information), New refused during
// a run, the unknown-word search, the English word classes and the
// candidate list's flags and extra entries, and the registration's headword.
#include <functional>

#include "app/dicreg/dic_regist_dlg_ej.h"
#include "app/docview/alt_interp_dlg.h"
#include "app/docview/candidate_dlg_ej.h"
#include "app/docview/unknown_word_dlg.h"
#include "app/docview/view_dicts.h"
#include "app/docview/view_words.h"
#include "app/res/resource.h"
#include "dictools/exam/refdic_dlg_ej.h"
#include "editor/phrase/phrase_table.h"
#include "editor/textmodel/sentence_info.h"
#include "editor/variant/program_variant.h"
#include "grammar/gc_client.h"
#include "platform/bytes.h"
#include "platform/mfc/afxres.h"
#include "platform/win/input.h"
#include "tests/app/docview/docview_env.h"

namespace {

// A server list written as a literal with its NULs (the literal's own last
// NUL left out); its bytes are Shift-JIS, so they are counted by the array.
template <size_t N>
std::string with_nuls(const char (&list)[N]) {
    return std::string(list, N - 1);
}

// The view under ejdesk's variant with ejdesk's texts.
class EjViewTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        set_program_variant(kEjdeskVariant);
        ASSERT_EQ(app.strings().Load(std::string(SUITE_STAGE_DIR) + "/bin/ejdesk.str"), 0);
        ASSERT_EQ(app.resources().Load(std::string(SUITE_STAGE_DIR) + "/bin/ejdesk.rct"), 0);
        StartServer();
        MakeDocument();
        ASSERT_EQ(client->SetClientWnd(app.m_pMainWnd->m_hWnd), 0);
        g_batchStop = 0;
    }
    void TearDown() override {
        DocviewTest::TearDown();
        set_program_variant(kJedeskVariant);
    }
    void Command(UINT id) {
        app.m_pMainWnd->SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    void Script(const std::function<void(CFakeTrnSrv&)>& change) {
        std::lock_guard guard(fake.lock());
        change(fake);
    }
    std::vector<std::string> Sent() {
        std::vector<std::string> texts;
        for (const FakeCall& c : fake.Calls(TRN_TRANSLATE_SIMPLE))
            texts.push_back(c.args[2].bytes);
        return texts;
    }
    std::string Formatted(UINT id, long a, long b = 0) {
        char text[512];
        snprintf(text, sizeof text, Message(id).c_str(), a, b);
        return text;
    }
    // Takes the waiting commands off the queue without running them.
    static std::vector<UINT> TakeCommands() {
        std::vector<UINT> commands;
        MSG msg;
        while (PeekMessage(&msg, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            if ((msg.wParam & 0xFFFF) != 0)
                commands.push_back(static_cast<UINT>(msg.wParam & 0xFFFF));
        return commands;
    }
    int InfoLength(uint32_t sentence) {
        int16_t gap = 0;
        int length = -1;
        std::vector<char> info(70000);
        pane->ReadWorkRecord(sentence, &gap, &length, info.data(), int(info.size()), nullptr,
                             nullptr);
        return length;
    }
};

TEST_F(EjViewTest, ARunSkipsBlankSentencesAndHasNoTemplateStep) {
    Fill({{"It is red.", "old1"}, {"  \t  ", "old2"}, {"", "old3"}, {"It is blue.", ""}});
    pane->SetCaretPos(1, 1, 0);
    Command(ID_TRANS_ALL);
    EXPECT_EQ(view->runMode, RUN_IDLE);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"It is red.", "It is blue."}));
    EXPECT_EQ(Text(1, 1), "[It is red.]");
    EXPECT_EQ(Text(2, 1), "");
    EXPECT_EQ(Text(3, 1), "");
    EXPECT_EQ(Text(4, 1), "[It is blue.]");
    EXPECT_TRUE(fake.Calls(TRN_SET_TEMPLATE).empty());
    EXPECT_EQ(Status(), Formatted(40202, 1, 4));
}

// A run of one sentence ends with the message of its kind; the kind goes to
// the server in the sentence's kind field.
TEST_F(EjViewTest, OneSentenceRunEndsWithTheMessageOfItsKind) {
    struct Case {
        int kind;
        UINT message;
    } const cases[] = {{0, 40201}, {1, 40252}, {2, 40253}, {3, 40254}, {4, 40201}};
    for (const Case& c : cases) {
        Fill({{"Summary of the results", ""}});
        pane->SetCaretPos(1, 1, 0);
        view->TranslateWithKind(c.kind);
        Pump();
        EXPECT_EQ(Status(), Formatted(c.message, 1)) << c.kind;
        EXPECT_EQ(fake.Calls(TRN_TRANSLATE_SIMPLE).back().args[1].number, c.kind << 4) << c.kind;
        EXPECT_EQ(pane->Model()->infoTable->Get(1)->type, c.kind) << c.kind;
    }
    // The plain run sends the kind the sentence keeps.
    pane->Model()->infoTable->Get(1)->type = 2;
    Command(ID_TRANS_ONE);
    EXPECT_EQ(fake.Calls(TRN_TRANSLATE_SIMPLE).back().args[1].number, 2 << 4);
    EXPECT_EQ(Status(), Formatted(40253, 1));
}

// A stray phrase start (marked with the user word 0x2000) is mended and
// stored before the sentence goes out, so it sends no phrase; jedesk sends
// the source as it stands.
TEST_F(EjViewTest, AStrayPhraseStartIsMendedBeforeSending) {
    struct Case {
        const ProgramVariant* variant;
        uint16_t attributeAfter;
        uint16_t phrasesSent;
    } const cases[] = {{&kEjdeskVariant, ATTR_PLAIN, 0}, {&kJedeskVariant, 0x04D2, 1}};
    for (const Case& c : cases) {
        set_program_variant(*c.variant);
        Fill({{"It is red.", ""}});
        pane->SetCharAttr(1, 4, 0x04D2, 0);
        pane->SetCharUser(1, 4, 0x2000, 0);
        pane->CommitCurrent();
        pane->SetCaretPos(1, 1, 0);
        Command(ID_TRANS_ONE);
        EXPECT_EQ(pane->GetCharAttr(1, 4, 0), c.attributeAfter) << c.variant->programName;
        const std::string spans = fake.Calls(TRN_TRANSLATE_SIMPLE).back().args[5].bytes;
        ASSERT_GE(spans.size(), 2u);
        EXPECT_EQ(le_get16(reinterpret_cast<const unsigned char*>(spans.data())), c.phrasesSent)
            << c.variant->programName;
    }
}

// The sentence's translation information may take up to 64000 bytes with
// its NUL; one byte more does not fit the room and is not stored.
TEST_F(EjViewTest, TranslationInformationUpTo64000BytesIsKept) {
    struct Case {
        size_t bytes;
        int stored;
    } const cases[] = {{10240, 10241}, {63999, 64000}, {64000, 0}};
    for (const Case& c : cases) {
        Fill({{"It is red.", ""}});
        Script([&](CFakeTrnSrv& f) { f.texts[TRN_GET_INFO] = std::string(c.bytes, 'i'); });
        pane->SetCaretPos(1, 1, 0);
        Command(ID_TRANS_ONE);
        EXPECT_EQ(Text(1, 1), "[It is red.]") << c.bytes;
        EXPECT_EQ(InfoLength(1), c.stored) << c.bytes;
    }
}

// New is refused while ejdesk's run goes on, so no translation lands in a
// document that replaced the one it came from.
TEST_F(EjViewTest, NewIsDisabledDuringARun) {
    Fill({{"It is red.", ""}, {"It is blue.", ""}});
    Script([](CFakeTrnSrv& f) { f.holdCompletion = true; });
    pane->SetCaretPos(1, 1, 0);
    EXPECT_TRUE(Enabled(ID_FILE_NEW));
    Command(ID_TRANS_ALL);
    ASSERT_EQ(view->runMode, RUN_ALL);
    EXPECT_FALSE(Enabled(ID_FILE_NEW));
    Command(ID_FILE_NEW);
    EXPECT_EQ(pane->GetSentenceCount(), 2u);
    EXPECT_EQ(Text(1, 0), "It is red.");
    Script([](CFakeTrnSrv& f) { f.holdCompletion = false; });
    ASSERT_TRUE(fake.Complete());
    Pump();
    EXPECT_EQ(view->runMode, RUN_IDLE);
    EXPECT_EQ(Text(1, 1), "[It is red.]");
    EXPECT_EQ(Text(2, 1), "[It is blue.]");
    EXPECT_TRUE(Enabled(ID_FILE_NEW));
}

// The unknown-word search with the caret in a sentence: the text from the
// start rule on goes to SearchUnreg, or, when the rest of the sentence holds
// no word start, the following sentences whole.
TEST_F(EjViewTest, UnknownWordSearchStartsAtTheNextWordStart) {
    struct Case {
        const char* name;
        const char* sentence;
        int caret;
        const char* searched;
    } const cases[] = {
        {"caret at the start", "Colr is a wrd.", 1, "Colr is a wrd."},
        {"inside a word: its end is passed", "Colr is a wrd.", 3, "is a wrd."},
        {"after a blank", "Colr is a wrd.", 6, "is a wrd."},
        {"on the blank ending a word", "Colr is a wrd.", 5, "is a wrd."},
        {"after a hyphen", "re-entr is it.", 4, "entr is it."},
        {"a double-byte character is a start after a break", "It 漢字.", 4, "漢字."},
        {"a double-byte character passed marks no break", "ab漢cd", 2, "Next one."},
        {"nothing after the last word", "Colr is a wrd.", 14, "Next one."},
    };
    for (const Case& c : cases) {
        Fill({{c.sentence, ""}, {"", ""}, {"Next one.", ""}});
        pane->SetCaretPos(1, c.caret, 0);
        const size_t before = fake.Calls(TRN_SEARCH_UNREG).size();
        const size_t boxes = responder.boxes().size();
        Command(ID_SOURCE_WORD_TOOL);
        const std::vector<FakeCall> calls = fake.Calls(TRN_SEARCH_UNREG);
        ASSERT_GT(calls.size(), before) << c.name;
        EXPECT_EQ(calls[before].args[1].bytes, c.searched) << c.name;
        EXPECT_EQ(calls[before].args[2].number, 0) << c.name;
        EXPECT_EQ(calls[before].args[3].number, long(std::string(c.searched).size())) << c.name;
        // Nothing found: the end is said and the caret stands after the
        // last sentence's text; the empty sentence is never searched.
        ASSERT_EQ(responder.boxes().size(), boxes + 1) << c.name;
        EXPECT_EQ(responder.boxes().back().text, Message(40260)) << c.name;
        uint32_t sentence;
        int position, side;
        pane->GetCaretPos(&sentence, &position, &side);
        EXPECT_EQ(sentence, 3u) << c.name;
        EXPECT_EQ(position, 10) << c.name;
        for (size_t i = before; i < calls.size(); ++i)
            EXPECT_NE(calls[i].args[1].bytes, "") << c.name;
    }
}

// A found word is selected and shown; the dialog's action decides what
// follows, and the search is asked again after every OK.
TEST_F(EjViewTest, AFoundUnknownWordIsSelectedAndActedOn) {
    struct Case {
        const char* name;
        int16_t action;
        const char* replacement;
        const char* sourceAfter;
        const char* selectedAfter;
        bool registered;
    } const cases[] = {
        {"find next", UNKNOWN_FIND_NEXT, "", "It is a colr box.", "colr", false},
        {"replace", UNKNOWN_REPLACE, "colour", "It is a colour box.", "colour", false},
        {"register", UNKNOWN_REGISTER, "", "It is a colr box.", "colr", true},
    };
    for (const Case& c : cases) {
        Fill({{"It is a colr box.", ""}});
        Script([](CFakeTrnSrv& f) { f.unknownWords["It is a colr box."] = {0, 8, 4}; });
        pane->SetCaretPos(1, 1, 0);
        std::string shown;
        responder.ScriptDialog([&](HWND d, UINT id) {
            ASSERT_EQ(id, IDD_UNKNOWN_WORD);
            auto* dialog = dynamic_cast<CUnknownWordDlg*>(CWnd::FromHandlePermanent(d));
            ASSERT_NE(dialog, nullptr);
            shown = dialog->word;
            EXPECT_EQ(pane->GetSelectedText(0), "colr");
            dialog->action = c.action;
            if (c.action == UNKNOWN_REPLACE)
                dialog->word = c.replacement;
            dialog->EndDialog(IDOK);
        });
        // The registration asks for a writable dictionary: none is set.
        g_settings.writableUserDic = 0;
        responder.Script({IDNO});
        view->words.posIndex = 3;
        const size_t boxes = responder.boxes().size();
        view->SendMessage(WM_COMMAND, ID_SOURCE_WORD_TOOL, 0);
        EXPECT_EQ(shown, "colr") << c.name;
        EXPECT_EQ(Text(1, 0), c.sourceAfter) << c.name;
        EXPECT_EQ(pane->GetSelectedText(0), c.selectedAfter) << c.name;
        const std::vector<std::string> said = Boxes();
        const std::vector<std::string> added(said.begin() + long(boxes), said.end());
        if (c.registered) {
            EXPECT_EQ(view->words.posIndex, 0) << c.name;
            EXPECT_EQ(added, (std::vector<std::string>{Message(40862), Message(40863)})) << c.name;
        } else {
            EXPECT_TRUE(added.empty()) << c.name;
        }
        // The search goes on by itself.
        MSG m;
        EXPECT_TRUE(PeekMessage(&m, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE)) << c.name;
        EXPECT_EQ(m.wParam & 0xFFFF, ID_SOURCE_WORD_TOOL) << c.name;
        Pump();
    }
}

// A replacement that would make the sentence longer than 1024 characters is
// refused: the text stays and the word is selected again.
TEST_F(EjViewTest, AReplacementBeyond1024CharactersIsRefused) {
    const std::string head(1010, 'a');
    const std::string source = head + " colr box.";  // 1020 characters
    Fill({{source, ""}});
    Script([&](CFakeTrnSrv& f) { f.unknownWords[source] = {0, 1011, 4}; });
    pane->SetCaretPos(1, 1, 0);
    struct Case {
        const char* replacement;
        bool refused;
    } const cases[] = {{"colour!!!", true}, {"colour!!", false}};
    for (const Case& c : cases) {
        Fill({{source, ""}});
        pane->SetCaretPos(1, 1, 0);
        responder.ScriptDialog([&](HWND d, UINT) {
            auto* dialog = dynamic_cast<CUnknownWordDlg*>(CWnd::FromHandlePermanent(d));
            ASSERT_NE(dialog, nullptr);
            dialog->action = UNKNOWN_REPLACE;
            dialog->word = c.replacement;
            dialog->EndDialog(IDOK);
        });
        const size_t boxes = responder.boxes().size();
        view->SendMessage(WM_COMMAND, ID_SOURCE_WORD_TOOL, 0);
        if (c.refused) {
            EXPECT_EQ(Text(1, 0), source);
            EXPECT_EQ(pane->GetSelectedText(0), "colr");
            ASSERT_EQ(responder.boxes().size(), boxes + 1);
            EXPECT_EQ(responder.boxes().back().text, Message(40268));
        } else {
            EXPECT_EQ(Text(1, 0), head + " colour!! box.");
            EXPECT_EQ(Text(1, 0).size(), 1024u);
        }
        Pump();
    }
}

// What the server answers is bounded by the text it was given; failures are
// said with their number.
TEST_F(EjViewTest, UnknownWordSearchFailuresAndBadSpans) {
    struct Case {
        const char* name;
        FakeUnknownWord answer;
        std::string said;
    } const cases[] = {
        {"a failure without a message", {-4711, 0, 0}, Formatted(40262, -4711)},
        {"a span past the text's end", {0, 14, 4}, Formatted(40261, 1)},
        {"a span before the text", {0, -2, 4}, Formatted(40261, 1)},
        {"an empty span", {0, 3, 0}, Formatted(40261, 1)},
    };
    for (const Case& c : cases) {
        Fill({{"It is a colr box.", ""}});
        Script([&](CFakeTrnSrv& f) { f.unknownWords["It is a colr box."] = c.answer; });
        pane->SetCaretPos(1, 1, 0);
        const size_t boxes = responder.boxes().size();
        view->SendMessage(WM_COMMAND, ID_SOURCE_WORD_TOOL, 0);
        ASSERT_EQ(responder.boxes().size(), boxes + 1) << c.name;
        EXPECT_EQ(responder.boxes().back().text, c.said) << c.name;
        EXPECT_EQ(pane->GetSelectionKind(), 0) << c.name;
        EXPECT_TRUE(responder.dialogs().empty()) << c.name;
        Pump();
    }
}

TEST_F(EjViewTest, UnknownWordSearchNeedsTheSourceSideAndNoRun) {
    Fill({{"It is a colr box.", "それは箱です。"}});
    pane->SetCaretPos(1, 1, 0);
    EXPECT_TRUE(Enabled(ID_SOURCE_WORD_TOOL));
    pane->SetCaretPos(1, 1, 1);
    EXPECT_FALSE(Enabled(ID_SOURCE_WORD_TOOL));
    Command(ID_SOURCE_WORD_TOOL);
    EXPECT_TRUE(fake.Calls(TRN_SEARCH_UNREG).empty());
}

// The word commands on a translated English sentence: the correspondence
// of the caret's word is shown, then the candidate list opens.
class EjWordsTest : public EjViewTest {
protected:
    void SetUp() override {
        EjViewTest::SetUp();
        Fill({{"It is a pen.", "それはペンです。"}});
        const std::string state = "state of the sentence";
        ASSERT_GE(pane->UpdateWorkRecord(1, int(state.size()), state.data(), nullptr), 0);
        pane->SetSentenceInfoBits(1, 0);
        pane->SetCurrentMarker(0);
        pane->SetCaretPos(1, 9, 0);
        Script([](CFakeTrnSrv& f) {
            f.counts[TRN_GET_EQUIV] = 7;
            f.counts[TRN_GET_HINSHI] = 2;
            f.texts[TRN_GET_HINSHI] = with_nuls("名詞←学習\0動詞\0");
            f.counts[TRN_GET_WORD] = 2;
            f.texts[TRN_GET_WORD] = with_nuls("ペン\0万年筆←学習\0");
            f.counts[TRN_CAN_LEARN] = 1;
        });
        savedLearn_ = g_settings.mode.useLearn;
        savedEjLearn_ = g_settings.ejMode.flag[EjTranslationMode::USE_LEARN];
        g_settings.mode.useLearn = 1;
        g_settings.ejMode.flag[EjTranslationMode::USE_LEARN] = 1;
    }
    void TearDown() override {
        g_settings.mode.useLearn = savedLearn_;
        g_settings.ejMode.flag[EjTranslationMode::USE_LEARN] = savedEjLearn_;
        EjViewTest::TearDown();
    }
    // The next candidate list: what it was given, then `act` on it.
    void Candidates(std::function<void(CCandidateDlgEj&)> act) {
        responder.ScriptDialog([=](HWND d, UINT id) {
            ASSERT_EQ(id, IDD_CANDIDATE_EJ);
            auto* list = dynamic_cast<CCandidateDlgEj*>(CWnd::FromHandlePermanent(d));
            ASSERT_NE(list, nullptr);
            act(*list);
        });
    }
    int savedLearn_ = 0;
    int savedEjLearn_ = 0;
};

// The list's flags follow the command and the word; an extra entry leads to
// the other change or the registration, each only from its side.
TEST_F(EjWordsTest, CandidateFlagsAndExtraEntries) {
    struct Case {
        const char* name;
        UINT command;
        int16_t extraCode;
        uint16_t flags;
        std::vector<std::string> candidates;
        std::vector<UINT> posted;
    } const cases[] = {
        {"equivalent, to the part of speech",
         ID_WORD_CHANGE,
         2,
         4 | 1 | 2,
         {"ペン", "万年筆←学習"},
         {ID_WORD_CHANGE_HINSHI}},
        {"equivalent, to the registration",
         ID_WORD_CHANGE,
         4,
         4 | 1 | 2,
         {"ペン", "万年筆←学習"},
         {ID_DICT_REGISTER}},
        {"equivalent, no equivalent change",
         ID_WORD_CHANGE,
         1,
         4 | 1 | 2,
         {"ペン", "万年筆←学習"},
         {}},
        {"part of speech, to the equivalent",
         ID_WORD_CHANGE_HINSHI,
         1,
         32 | 2,
         {"名詞←学習", "動詞"},
         {ID_WORD_CHANGE}},
        {"part of speech, no registration",
         ID_WORD_CHANGE_HINSHI,
         4,
         32 | 2,
         {"名詞←学習", "動詞"},
         {}},
    };
    for (const Case& c : cases) {
        pane->SetCaretPos(1, 9, 0);
        uint16_t flags = 0;
        std::vector<std::string> candidates;
        std::string title;
        Candidates([&](CCandidateDlgEj& list) {
            flags = list.flags;
            candidates = list.candidates;
            title = list.title;
            list.chosen = -1;
            list.extraCode = c.extraCode;
            list.EndDialog(IDOK);
        });
        view->SendMessage(WM_COMMAND, c.command, 0);
        EXPECT_EQ(flags, c.flags) << c.name;
        EXPECT_EQ(candidates, c.candidates) << c.name;
        EXPECT_EQ(view->words.posIndex, 0) << c.name;  // 名詞, its learned mark cut
        EXPECT_EQ(TakeCommands(), c.posted) << c.name;
    }
}

TEST_F(EjWordsTest, AChosenCandidateIsTakenAndReleasingLearningNamesTheWord) {
    Candidates([](CCandidateDlgEj& list) {
        list.chosen = 1;
        list.extraCode = 0;
        list.learn = 1;
        list.EndDialog(IDOK);
    });
    // The server's translation after the change.
    Script([](CFakeTrnSrv& f) {
        f.sentences["x"] = FakeSentence{0, "それは万年筆です。"};
        f.texts[TRN_GET_INFO] = std::string(20000, 's');
    });
    char out[64];
    long length = sizeof out;
    unsigned char phrases[kInfoBlockBytes] = {};
    ASSERT_EQ(client->TranslateSimple(0, "x", &length, out, phrases, 0), 0);
    Command(ID_WORD_CHANGE);
    ASSERT_EQ(fake.Calls(TRN_SET_WORD).size(), 1u);
    EXPECT_EQ(fake.Calls(TRN_SET_WORD)[0].args[2].number, 1);
    EXPECT_EQ(fake.Calls(TRN_SET_LEARN)[0].args[1].number, 1);
    EXPECT_EQ(Text(1, 1), "それは万年筆です。");
    EXPECT_EQ(InfoLength(1), 20001);                   // more than jedesk's 10240
    EXPECT_EQ(pane->GetSentenceInfo(1) & SI_LOCK, 0);  // learned, so not locked

    std::string title;
    Candidates([&](CCandidateDlgEj& list) {
        title = list.title;
        list.extraCode = CANDEJ_RELEASE;
        list.EndDialog(IDOK);
    });
    pane->SetCaretPos(1, 9, 0);
    Command(ID_WORD_CHANGE);
    ASSERT_EQ(fake.Calls(TRN_DEL_LEARN).size(), 1u);
    EXPECT_EQ(fake.Calls(TRN_DEL_LEARN)[0].args[1].bytes, title);
    EXPECT_EQ(Status(), Message(40241));
}

// The part-of-speech change of a word with one part of speech is refused
// before any list is fetched; a list the server fills to its last byte
// without an end gives only the candidates that end inside it.
TEST_F(EjWordsTest, ListsAreBoundedAndOnePartOfSpeechIsRefused) {
    Script([](CFakeTrnSrv& f) {
        f.counts[TRN_GET_HINSHI] = 1;
        f.texts[TRN_GET_HINSHI] = with_nuls("名詞\0");
    });
    const unsigned beeps = GetBeepCount();
    Command(ID_WORD_CHANGE_HINSHI);
    EXPECT_EQ(GetBeepCount() - beeps, 1u);
    EXPECT_EQ(Status(), Message(40243));
    EXPECT_TRUE(responder.dialogs().empty());

    // One candidate, then a second one that runs through the list's room
    // of 10240 bytes without its NUL.
    std::string list = std::string("ペン") + '\0';
    list += std::string(12000, 'x');
    Script([&](CFakeTrnSrv& f) {
        f.counts[TRN_GET_WORD] = 5;
        f.texts[TRN_GET_WORD] = list;
        f.rawLengths[TRN_GET_WORD] = 10240;
    });
    std::vector<std::string> candidates;
    Candidates([&](CCandidateDlgEj& dialog) {
        candidates = dialog.candidates;
        dialog.EndDialog(IDCANCEL);
    });
    pane->SetCaretPos(1, 9, 0);
    Command(ID_WORD_CHANGE);
    EXPECT_EQ(candidates, std::vector<std::string>{"ペン"});
}

// The registration starts with the word class of the word under
// correspondence while it is shown.
TEST_F(EjWordsTest, RegistrationTakesTheWordClassOfTheShownWord) {
    g_settings.writableUserDic = 1;
    Script([](CFakeTrnSrv& f) {
        f.counts[TRN_GET_HINSHI] = 1;
        f.texts[TRN_GET_HINSHI] = with_nuls("副詞句\0");
    });
    Command(ID_WORD_CORRESPOND);
    int posIndex = -1;
    responder.ScriptDialog([&](HWND d, UINT) {
        auto* dialog = dynamic_cast<CDicRegistDlgEj*>(CWnd::FromHandlePermanent(d));
        ASSERT_NE(dialog, nullptr);
        posIndex = dialog->posIndex;
        dialog->EndDialog(IDCANCEL);
    });
    view->SendMessage(WM_COMMAND, ID_DICT_REGISTER, 0);
    EXPECT_EQ(posIndex, 3);
    g_settings.writableUserDic = 0;
}

// A click on a highlighted word changes its equivalent, with Shift its part
// of speech; during a run it only beeps.
TEST_F(EjWordsTest, AClickOnAHighlightedWord) {
    struct Case {
        const char* name;
        int16_t runMode;
        bool shift;
        size_t lists;
        uint16_t listFlag;  // a flag the list shows for the command
    } const cases[] = {
        {"click", RUN_IDLE, false, 1, 4},
        {"shift click", RUN_IDLE, true, 1, 32},
        {"click during a run", RUN_ALL, false, 0, 0},
    };
    for (const Case& c : cases) {
        pane->SetCaretPos(1, 9, 0);
        Command(ID_WORD_CORRESPOND);
        ASSERT_NE(pane->GetSelectionFlags() & SELECT_HIGHLIGHT, 0) << c.name;
        EXPECT_EQ(Status(), "訳語対応を行いました。この訳語は 名詞 です。") << c.name;
        uint16_t flags = 0;
        Candidates([&](CCandidateDlgEj& list) {
            flags = list.flags;
            list.EndDialog(IDCANCEL);
        });
        const size_t lists = responder.dialogs().size();
        const size_t equivs = fake.Calls(TRN_GET_EQUIV).size();
        int x = 0, y = 0;
        // The fake's span: the character after the caret's byte.
        ASSERT_NE(pane->GetCharPoint(1, 2 * 9, 0, &x, &y), 0);
        view->runMode = c.runMode;
        SetKeyDown(VK_SHIFT, c.shift);
        const unsigned beeps = GetBeepCount();
        pane->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x + 2, y + 2));
        Pump();
        SetKeyDown(VK_SHIFT, false);
        view->runMode = RUN_IDLE;
        EXPECT_EQ(responder.dialogs().size() - lists, c.lists) << c.name;
        if (c.lists != 0) {
            EXPECT_NE(flags & c.listFlag, 0) << c.name;
        } else {
            EXPECT_EQ(GetBeepCount() - beeps, 1u) << c.name;
            EXPECT_EQ(fake.Calls(TRN_GET_EQUIV).size(), equivs) << c.name;
            EXPECT_EQ(Text(1, 1), "それはペンです。") << c.name;
        }
    }
}

// The alternative interpretation: the readings the server gives are shown;
// the chosen one becomes the locked translation. The run state holds while
// the dialog is up and is idle again afterwards in every case.
TEST_F(EjViewTest, AlternativeInterpretation) {
    const std::string three = with_nuls("赤い\0赤色の\0赤の\0");
    struct Case {
        const char* name;
        const char* source;
        long status, count;
        std::string list;
        int chosen;  // -1: cancelled
        bool asked;
        std::string said;
        const char* translationAfter;
        uint16_t lockAfter;
    } const cases[] = {
        {"a reading chosen", "It is red.", 0, 3, three, 1, true, "", "選ばれた訳", SI_LOCK},
        {"cancelled", "It is red.", 0, 3, three, -1, true, "", "old", 0},
        {"no readings", "It is red.", 0, 0, "", 0, true, Message(40248), "old", 0},
        {"more than ten", "It is red.", 0, 11, three, 0, true, Message(40248), "old", 0},
        {"a failure", "It is red.", -4711, 0, "", 0, true, Formatted(40247, -4711), "old", 0},
        {"blanks only", " \t ", 0, 3, three, 0, false, "", "old", 0},
    };
    for (const Case& c : cases) {
        Fill({{c.source, "old"}});
        pane->SetCaretPos(1, 1, 0);
        Script([&](CFakeTrnSrv& f) {
            f.statuses[TRN_TRANSLATE] = c.status;
            f.counts[TRN_TRANSLATE] = c.count;
            f.texts[TRN_TRANSLATE] = c.list;
            f.sentences["x"] = FakeSentence{0, "選ばれた訳"};
            f.texts[TRN_GET_INFO] = "state";
        });
        char out[64];
        long length = sizeof out;
        unsigned char phrases[kInfoBlockBytes] = {};
        ASSERT_EQ(client->TranslateSimple(0, "x", &length, out, phrases, 0), 0);
        const size_t asks = fake.Calls(TRN_TRANSLATE).size();
        const size_t boxes = responder.boxes().size();
        std::vector<std::string> shown;
        int16_t modeWhileShown = RUN_IDLE;
        responder.ScriptDialog([&](HWND d, UINT id) {
            ASSERT_EQ(id, IDD_ALT_INTERP);
            auto* dialog = dynamic_cast<CAltInterpDlg*>(CWnd::FromHandlePermanent(d));
            ASSERT_NE(dialog, nullptr);
            shown = dialog->texts;
            modeWhileShown = view->runMode;
            dialog->count = int16_t(c.chosen);
            dialog->EndDialog(c.chosen >= 0 ? IDOK : IDCANCEL);
        });
        view->SendMessage(WM_COMMAND, ID_ALT_INTERPRET, 0);
        EXPECT_EQ(fake.Calls(TRN_TRANSLATE).size() - asks, c.asked ? 1u : 0u) << c.name;
        if (c.asked) {
            EXPECT_EQ(fake.Calls(TRN_TRANSLATE).back().args[2].number, 10) << c.name;
        }
        if (c.said.empty()) {
            EXPECT_EQ(responder.boxes().size(), boxes) << c.name;
        } else {
            ASSERT_EQ(responder.boxes().size(), boxes + 1) << c.name;
            EXPECT_EQ(responder.boxes().back().text, c.said) << c.name;
        }
        if (c.count == 3 && c.status == 0 && c.asked) {
            EXPECT_EQ(shown, (std::vector<std::string>{"赤い", "赤色の", "赤の"})) << c.name;
            EXPECT_EQ(modeWhileShown, RUN_ALL) << c.name;
        }
        EXPECT_EQ(Text(1, 1), c.translationAfter) << c.name;
        EXPECT_EQ(pane->GetSentenceInfo(1) & SI_LOCK, c.lockAfter) << c.name;
        EXPECT_EQ(view->runMode, RUN_IDLE) << c.name;
        if (c.chosen >= 0 && c.lockAfter != 0) {
            EXPECT_EQ(fake.Calls(TRN_SET_TRAN).back().args[1].number, c.chosen) << c.name;
            EXPECT_EQ(InfoLength(1), 6) << c.name;
        }
        Pump();
    }
}

// ejdesk's phrase designation takes whole words unless Shift is held and
// neither adds nor, on release (32808), takes away a blank: the English text
// keeps its own blanks between words.
TEST_F(EjViewTest, PhrasesCoverWholeWordsAndLeaveTheTextAlone) {
    const std::string text = "It is a red pen.";
    struct Case {
        const char* name;
        int first, last;  // the selected characters
        bool shift;
        int markedFirst, markedLast;
    } const cases[] = {
        {"widened to the words", 10, 13, false, 9, 15},
        {"a whole word stays", 9, 11, false, 9, 11},
        {"Shift takes the characters", 10, 13, true, 10, 13},
        {"the blank after a word is not widened", 9, 12, false, 9, 12},
    };
    for (const Case& c : cases) {
        Fill({{text, ""}});
        pane->SetSelection(1, c.first, 0, 1, c.last, 0, 2);
        SetKeyDown(VK_SHIFT, c.shift);
        view->OnCmdMsg(ID_PHRASE_SET, CN_COMMAND, nullptr);
        SetKeyDown(VK_SHIFT, false);
        EXPECT_EQ(Text(1, 0), text) << c.name;
        for (int p = 1; p <= int(text.size()); ++p) {
            const bool marked = p >= c.markedFirst && p <= c.markedLast;
            EXPECT_EQ((pane->GetCharAttr(1, p, 0) & PH_LEVEL1) != 0, marked)
                << c.name << " character " << p;
        }
        // Released from inside: the marks go, the text stays.
        pane->SetCaretPos(1, c.markedFirst + 1, 0);
        view->OnCmdMsg(ID_PHRASE_RELEASE_EJ, CN_COMMAND, nullptr);
        EXPECT_EQ(Text(1, 0), text) << c.name;
        for (int p = 1; p <= int(text.size()); ++p)
            EXPECT_EQ(pane->GetCharAttr(1, p, 0) & PH_LEVELS, 0) << c.name << " character " << p;
    }
}

// The registration's headword: the selection trimmed, cut to 60 bytes at a
// character boundary after the notice; the dictionary codes are never asked
// for (ejdesk's server has none).
TEST_F(EjViewTest, RegistrationHeadwordIsCutAtACharacterBoundary) {
    g_settings.writableUserDic = 1;
    const std::string sixty(60, 'a');
    struct Case {
        const char* name;
        std::string selected, headword;
        bool cut;
    } const cases[] = {
        {"blanks trimmed", "  pen\t", "pen", false},
        {"60 bytes kept", sixty, sixty, false},
        {"70 bytes cut to 60", sixty + "bbbbbbbbbb", sixty, true},
        {"a double-byte character across byte 60 is left out", std::string(59, 'a') + "語",
         std::string(59, 'a'), true},
    };
    for (const Case& c : cases) {
        Fill({{c.selected + " is it.", ""}});
        const int length = pane->Model()->GetLength(1, 0) - 7;
        pane->SetSelection(1, 1, 0, 1, length, 0, 2);
        std::string headword;
        int posIndex = -1;
        Transrv* server = nullptr;
        responder.ScriptDialog([&](HWND d, UINT) {
            auto* dialog = dynamic_cast<CDicRegistDlgEj*>(CWnd::FromHandlePermanent(d));
            ASSERT_NE(dialog, nullptr);
            headword = dialog->headword;
            posIndex = dialog->posIndex;
            server = dialog->server;
            dialog->EndDialog(IDCANCEL);
        });
        const size_t boxes = responder.boxes().size();
        view->SendMessage(WM_COMMAND, ID_DICT_REGISTER, 0);
        EXPECT_EQ(headword, c.headword) << c.name;
        EXPECT_EQ(posIndex, 0) << c.name;
        EXPECT_EQ(server, client.get()) << c.name;
        if (c.cut) {
            ASSERT_EQ(responder.boxes().size(), boxes + 1) << c.name;
            EXPECT_EQ(responder.boxes().back().text, Message(40826)) << c.name;
        } else {
            EXPECT_EQ(responder.boxes().size(), boxes) << c.name;
        }
    }
    EXPECT_TRUE(fake.Calls(TRN_GET_DICT_CODE).empty());
    g_settings.writableUserDic = 0;
}

// ejdesk's spelling check reads the English source of each sentence from
// the caret on, skips the ones holding double-byte characters after asking
// once, and the checker's select and replace act on the source side.
namespace spelling {
struct Call {
    uint32_t sentence;
    std::string text;
    int start;
};
std::vector<Call> g_calls;
int check(void*, HWND view, const char* text, int length, int start, int, int) {
    g_calls.push_back({g_spellSentence, std::string(text, size_t(length)), start});
    if (g_spellSentence == 1) {
        g_gcSpanStart = 0;
        g_gcSpanEnd = 4;
        SendMessage(view, WM_COMMAND, g_gcSelectId, 0);
        g_gcReplaceText = "This";
        SendMessage(view, WM_COMMAND, g_gcReplaceId, 0);
        g_gcReplaceText = nullptr;
    }
    return 0;
}
}  // namespace spelling

TEST_F(EjViewTest, SpellingChecksTheEnglishSource) {
    Fill({{"Tihs is it.", "これはそれです。"}, {"It is 日本.", ""}, {"Anothr one.", "別の一つ。"}});
    spelling::g_calls.clear();
    g_spellCheck = spelling::check;
    pane->SetCaretPos(1, 3, 0);
    EXPECT_TRUE(Enabled(ID_SPELL_CHECK));
    view->SendMessage(WM_COMMAND, ID_SPELL_CHECK, 0);
    g_spellCheck = GcCheckText;
    ASSERT_EQ(spelling::g_calls.size(), 2u);
    EXPECT_EQ(spelling::g_calls[0].text, "Tihs is it.");
    EXPECT_EQ(spelling::g_calls[0].start, 2);
    EXPECT_EQ(spelling::g_calls[1].sentence, 3u);
    EXPECT_EQ(spelling::g_calls[1].text, "Anothr one.");
    EXPECT_EQ(spelling::g_calls[1].start, 0);
    EXPECT_EQ(Text(1, 0), "This is it.");
    EXPECT_EQ(Text(1, 1), "これはそれです。");
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{
                  "漢字などの文字が含まれている文は無視されます。\nチェックを継続しますか？",
                  "チェックは正常に終了しました。"}));
    // Not while something is selected.
    pane->SetSelection(1, 1, 0, 1, 4, 0, 2);
    EXPECT_FALSE(Enabled(ID_SPELL_CHECK));
}

// The text output by the kind its dialog reports: a kind it has no writer
// for says so and leaves no file.
TEST_F(EjViewTest, TextOutputByKind) {
    Fill({{"It is red.", "それは赤い。"}});
    struct Case {
        int kind;
        std::string written;  // empty: no file
    } const cases[] = {
        {FK_SOURCE_SIDE, "It is red.\r\n\r\n"},
        {FK_TRANSLATION_SIDE, "それは赤い。\r\n\r\n"},
        {9, ""},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file("out" + std::to_string(c.kind) + ".txt");
        const size_t boxes = responder.boxes().size();
        view->ExportAs(c.kind, path.c_str());
        EXPECT_EQ(std::filesystem::exists(path), !c.written.empty()) << c.kind;
        if (c.written.empty()) {
            ASSERT_EQ(responder.boxes().size(), boxes + 1) << c.kind;
            EXPECT_EQ(responder.boxes().back().text, "未サポート");
        } else {
            EXPECT_EQ(read_file(path), c.written) << c.kind;
        }
    }
}

// The published-dictionary command looks up at most 100 bytes of the
// selection, never half a double-byte character.
TEST_F(EjViewTest, PublishedDictionaryLookUpTakesAtMost100Bytes) {
    struct Case {
        std::string selected, looked;
    } const cases[] = {
        {std::string(100, 'a'), std::string(100, 'a')},
        {std::string(120, 'b'), std::string(100, 'b')},
        {std::string(99, 'c') + "語", std::string(99, 'c')},
    };
    for (const Case& c : cases) {
        Fill({{c.selected + " x.", ""}});
        pane->SetSelection(1, 1, 0, 1, pane->Model()->GetLength(1, 0) - 3, 0, 2);
        Command(ID_REFDIC);
        CRefDicDlg* dialog = view->DictTools() ? view->DictTools()->refDic : nullptr;
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog->m_hWnd, kRefDicIdsEj.word)), c.looked);
    }
}

// The English engine's part-of-speech answers and the word class each
// gives; a learned mark at the end does not count.
TEST(EjWordClass, AnswersMapToWordClasses) {
    struct Case {
        const char* answer;
        int16_t wordClass;
    } const cases[] = {
        {"名詞", 0},          {"名詞←学習", 0},  {"自動詞", 1}, {"他動詞 (run)", 1},
        {"動詞(原形)", 1},    {"動詞", 1},       {"動名詞", 1}, {"過去分詞", 1},
        {"現在分詞←学習", 1}, {"形容詞", 2},     {"副詞", 3},   {"副詞句", 3},
        {"前置詞句", 3},      {"従属接続詞", 4}, {"前置詞", 5}, {"単位", 6},
        {"代名詞", -1},       {"接続詞", -1},    {"", -1},      {"←学習", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnglishWordClass(c.answer), c.wordClass) << c.answer;
    EXPECT_EQ(StripLearnedMarkEj("名詞←学習"), "名詞");
    EXPECT_EQ(StripLearnedMarkEj("←学習名詞"), "←学習名詞");
}

TEST(EjWordClass, CandidateFlags) {
    struct Case {
        bool partOfSpeech;
        int posCount, wordClass;
        bool learning;
        uint16_t flags;
    } const cases[] = {
        {false, 2, 0, true, 4 | 1 | 2}, {false, 1, 0, true, 1 | 2}, {false, 2, -1, false, 4},
        {false, 1, -1, false, 0},       {true, 2, 0, true, 32 | 2}, {true, 3, -1, false, 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CandidateFlagsEj(c.partOfSpeech, c.posCount, c.wordClass, c.learning), c.flags)
            << c.partOfSpeech << c.posCount << c.wordClass << c.learning;
}

}  // namespace

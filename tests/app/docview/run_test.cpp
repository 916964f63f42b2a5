// The translation run against the scriptable server: what is sent and
// stored, skipped sentences, kinds, stops, server failures of each
// severity, the caps on what the server returns, a run a client starts, and
// the end-of-run steps after every way a run can end.
#include <functional>

#include "app/mainfrm/mainfrm.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "editor/layout/edit_layout.h"
#include "editor/phrase/phrase_table.h"
#include "editor/textmodel/sentence_info.h"
#include "platform/bytes.h"
#include "platform/mfc/afxres.h"
#include "platform/status.h"
#include "tests/app/docview/docview_env.h"

namespace {

// Each test fills a document, sends a menu command or calls the view directly, and then compares
// the calls the fake server recorded with the pane's text, the status bar and the message boxes.
// The run moves from sentence to sentence through queued messages, so a test decides how far it
// gets by what it pumps and by whether the fake holds its completion back.
class RunTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        StartServer();
        MakeDocument();
        ASSERT_EQ(client->SetClientWnd(app.m_pMainWnd->m_hWnd), 0);
        // These globals live as long as the test program, so a value left by one test would be
        // read by the next.
        g_batchStop = 0;
        g_closeWaiting = 0;
        g_clientWaiting = 0;
    }
    // Ctrl is released here because a test may leave it down, as the Ctrl+Esc one does, and a
    // failed ASSERT leaves a test early.
    void TearDown() override {
        SetKeyDown(VK_CONTROL, false);
        DocviewTest::TearDown();
    }
    // SendMessage returns once the command is handled, and Pump then delivers what it queued. With
    // a server that answers at once the whole run is therefore over on return; with holdCompletion
    // set the first sentence is still on its way.
    void Command(UINT id) {
        app.m_pMainWnd->SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    // The lock is added to the bits already there, since SetSentenceInfoBits is given the whole
    // value.
    void Lock(uint32_t sentence) {
        pane->SetSentenceInfoBits(sentence, pane->GetSentenceInfo(sentence) | SI_LOCK);
    }
    // Counts from the start of the test, so loops over several runs compare with a count taken
    // before the run.
    size_t CallCount(long dispid) { return fake.Calls(dispid).size(); }
    // The source texts in the order they were sent, those of earlier runs in the same test
    // included.
    std::vector<std::string> Sent() {
        std::vector<std::string> texts;
        for (const FakeCall& c : fake.Calls(TRN_TRANSLATE_SIMPLE))
            texts.push_back(c.args[2].bytes);
        return texts;
    }
    // Both numbers are passed even to a message that takes one, as printf ignores surplus
    // arguments. A result over 511 bytes is cut.
    std::string Formatted(UINT id, long a, long b = 0) {
        char text[512];
        snprintf(text, sizeof text, Message(id).c_str(), a, b);
        return text;
    }
    uint16_t Type(uint32_t sentence) { return pane->Model()->infoTable->Get(sentence)->type; }
    // Changes the fake's script under its lock. What is set stays in force for later runs of the
    // same test, which is why the loops below clear it before each case.
    void Script(std::function<void(CFakeTrnSrv&)> change) {
        std::lock_guard guard(fake.lock());
        change(fake);
    }
};

// Of a plain, a locked, a blank and another plain sentence only 1 and 4 reach the server. The
// locked one keeps its old translation, while the blank one has its translation emptied.
TEST_F(RunTest, ARunTranslatesEachSentenceAndSkipsLockedAndBlankOnes) {
    Fill({{"一。", "old1"}, {"二。", "old2"}, {"  \t ", "old3"}, {"四。", "old4"}});
    Lock(2);
    pane->SetCaretPos(1, 1, 0);
    Command(ID_TRANS_ALL);
    EXPECT_EQ(view->runMode, RUN_IDLE);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"一。", "四。"}));
    EXPECT_EQ(Text(1, 1), "[一。]");
    EXPECT_EQ(Text(2, 1), "old2");
    EXPECT_EQ(Text(3, 1), "");
    EXPECT_EQ(Text(4, 1), "[四。]");
    // The numbers are the ends of the range, 1 to 4, not the two sentences that were sent.
    EXPECT_EQ(Status(), Formatted(40202, 1, 4));
    EXPECT_TRUE(Boxes().empty());  // the lock was said on the status bar
    EXPECT_EQ(pane->GetSentenceInfo(1) & SI_STATE_BITS, 0);
    EXPECT_EQ(pane->GetSentenceInfo(2) & SI_LOCK, SI_LOCK);
    // One lock and one unlock enclose the whole run, whereas the template calls below are two, as
    // many as the sentences sent.
    EXPECT_EQ(CallCount(TRN_LOCK), 1u);
    EXPECT_EQ(CallCount(TRN_UNLOCK), 1u);
    EXPECT_EQ(CallCount(TRN_SET_TEMPLATE), 2u);
}

// 全文翻訳 without a selection translates the whole document wherever the
// caret is, and the view ends showing the sentences before the last, not
// the last alone at the top.
TEST_F(RunTest, TranslateAllTakesTheWholeDocument) {
    std::vector<std::pair<std::string, std::string>> sentences;
    for (int i = 1; i <= 60; ++i)
        sentences.emplace_back("s" + std::to_string(i) + ".", "");
    Fill(sentences);
    pane->SetCaretPos(30, 1, 0);
    Command(ID_TRANS_ALL);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 60u);
    EXPECT_EQ(sent.front(), "s1.");
    EXPECT_EQ(Text(1, 1), "[s1.]");
    EXPECT_EQ(Status(), Formatted(40202, 1, 60));
    // The first row may show sentence 58 at the latest. With the last sentence alone at the top it
    // would be 60.
    EXPECT_LT(pane->Layout()->RowSentence(1), 59u);
}

// Ctrl+T typed in the pane reaches the frame's accelerator: the caret's
// sentence is translated and the pane gets no character for it.
TEST_F(RunTest, CtrlTFromTheKeyboardTranslatesTheCaretsSentence) {
    Fill({{"一。", ""}, {"二。", ""}});
    pane->SetFocus();
    pane->SetCaretPos(2, 1, 0);
    // An accelerator takes Ctrl from the key state and not from the key message, so it has to be
    // down before the T is delivered.
    SetKeyDown(VK_CONTROL, true);
    EXPECT_EQ(DeliverKey(WM_KEYDOWN, 'T'), nullptr);
    DeliverKey(WM_KEYUP, 'T');
    SetKeyDown(VK_CONTROL, false);
    Pump();
    EXPECT_EQ(Sent(), std::vector<std::string>{"二。"});
    EXPECT_EQ(Text(2, 1), "[二。]");
    // The caret stood on the source side, so a character typed by the key would show up here.
    EXPECT_EQ(Text(2, 0), "二。");
}

// While the server translates, the sentence on its way is in view, marked
// and counted on the status bar, also after its template was refused.
TEST_F(RunTest, TheSentenceTheServerTranslatesIsShownWhileItWaits) {
    struct Case {
        long templateStatus;
        size_t boxes;
    };
    // The refused template costs one box but does not stop the sentence: in both cases it is sent
    // and its translation stored.
    for (const Case& c : {Case{0, 0}, Case{-4711, 1}}) {
        SCOPED_TRACE(c.templateStatus);
        const size_t boxes = Boxes().size();
        std::vector<std::pair<std::string, std::string>> sentences;
        for (int i = 1; i <= 60; ++i)
            sentences.emplace_back("s" + std::to_string(i) + ".", "");
        Fill(sentences);
        pane->SetCaretPos(50, 1, 0);
        // Scrolled away after the caret is placed on 50, so that the run itself has to bring the
        // sentence into view.
        pane->ScrollToSentence(1);
        Script([&](CFakeTrnSrv& f) {
            // The completion is held back, so Command returns in the middle of the run and the
            // checks below see the waiting state.
            f.holdCompletion = true;
            f.statuses[TRN_SET_TEMPLATE] = c.templateStatus;
        });
        Command(ID_TRANS_ONE);
        EXPECT_EQ(Sent().back(), "s50.");
        EXPECT_EQ(pane->GetCurrentMarker(), 50u);
        const EditLayout& layout = *pane->Layout();
        // The first row's sentence is at most 50 and the last one shown at least 50, so 50 lies
        // within the view.
        EXPECT_LE(layout.RowSentence(1), 50u);
        EXPECT_GE(layout.LastSentence(nullptr), 50u);
        EXPECT_EQ(Boxes().size() - boxes, c.boxes);
        EXPECT_EQ(Status(), Formatted(IDS_PROGRESS, 50, 1));
        ASSERT_TRUE(fake.Complete());
        Pump();
        EXPECT_EQ(view->runMode, RUN_IDLE);
        EXPECT_EQ(Text(50, 1), "[s50.]");
    }
}

// With a selection over sentences 2 and 3 the run takes just these, though the command is the one
// for the whole text. A single locked sentence is refused in a box, where a longer run, as in the
// first test, says it on the status bar.
TEST_F(RunTest, ASelectionIsTheRangeAndOneSentenceReportsInBoxes) {
    Fill({{"一。", ""}, {"二。", ""}, {"三。", ""}});
    pane->SetSelection(2, 1, 0, 3, 1, 0, 2);
    Command(ID_TRANS_ALL);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"二。", "三。"}));
    Lock(1);
    // Without this the selection would still stand when the single-sentence command is given; now
    // the caret's sentence 1 is the one meant.
    pane->ClearSelection();
    pane->SetCaretPos(1, 1, 0);
    Command(ID_TRANS_ONE);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Message(40209)}));
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Status(), Formatted(40201, 1));
}

// A kind travels as its number shifted left by four bits, so 14 is sent as 224, while the sentence
// stores the plain 14. The kind command translates at once, and the plain command after it sends
// the same kind from the sentence.
TEST_F(RunTest, AKindIsSentStoredInTheSentenceAndUsedAgainByAPlainRun) {
    struct Case {
        UINT command;
        long sent;
        uint16_t type;
        UINT message;
    };
    // The normal kind comes last, so it has to replace the 3 stored just before by 0.
    const Case cases[] = {
        {ID_TRANS_PASSIVE, 14 << 4, 14, 40257},     {ID_TRANS_IMPERATIVE, 15 << 4, 15, 40258},
        {ID_TRANS_SUBJECT_FIRST, 1 << 4, 1, 40256}, {ID_TRANS_SUBJECT_LAST, 8 << 4, 8, 40256},
        {ID_TRANS_OPTION_LAST, 3 << 4, 3, 40256},   {ID_TRANS_KIND_NORMAL, 0, 0, 40201},
    };
    Fill({{"一。", ""}});
    for (const Case& c : cases) {
        const size_t before = Sent().size();
        pane->SetCaretPos(1, 1, 0);
        Command(c.command);
        Command(ID_TRANS_ONE);
        const auto calls = fake.Calls(TRN_TRANSLATE_SIMPLE);
        ASSERT_EQ(calls.size(), before + 2) << c.command;
        EXPECT_EQ(calls[before].args[1].number, c.sent) << c.command;
        EXPECT_EQ(calls[before + 1].args[1].number, c.sent) << c.command;
        EXPECT_EQ(Type(1), c.type) << c.command;
        // This is the status after the plain run, so the message too follows the stored kind and
        // not the command given.
        EXPECT_EQ(Status(), Formatted(c.message, 1)) << c.command;
    }
}

// The stopped sentence keeps the translation it had before the run, and sentences 2 and 3 are not
// sent. The frame loses its minimize box while the run lasts and has it back afterwards.
TEST_F(RunTest, EscEndsTheRunAtTheSentenceOnItsWayWhichKeepsItsTranslation) {
    Fill({{"一。", "old1"}, {"二。", "old2"}, {"三。", "old3"}});
    Script([](CFakeTrnSrv& f) { f.holdCompletion = true; });
    pane->SetCaretPos(1, 1, 0);
    Command(ID_TRANS_ALL);
    ASSERT_EQ(view->runMode, RUN_ALL);
    EXPECT_FALSE(app.m_pMainWnd->GetStyle() & WS_MINIMIZEBOX);
    // No fake.Complete() is needed: the stop brings a completion of its own, which Command's Pump
    // delivers and which ends the run.
    Command(ID_TRANS_STOP);
    EXPECT_EQ(view->runMode, RUN_IDLE);
    EXPECT_EQ(Status(), Formatted(40208, 1));
    EXPECT_EQ(Text(1, 1), "old1");
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(app.m_pMainWnd->GetStyle() & WS_MINIMIZEBOX);
    EXPECT_EQ(CallCount(TRN_UNLOCK), 1u);
}

TEST_F(RunTest, EscBetweenSentencesSendsNoFurtherSentence) {
    Fill({{"一。", ""}, {"二。", ""}});
    pane->SetCaretPos(1, 1, 0);
    // The first sentence's completion and its ID_TRANS_NEXT are handled
    // one message at a time; Esc comes before the next one is sent.
    app.m_pMainWnd->SendMessage(WM_COMMAND, ID_TRANS_ALL, 0);
    MSG m;
    // Command would pump the run to its end, so messages are dispatched singly until the first
    // translation has been fetched. An empty queue also ends the loop, and the ASSERT below then
    // catches a fetch that never came.
    while (Sent().size() == 1 && CallCount(TRN_GET_TRAN_DATA) == 0 &&
           PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&m);
    ASSERT_EQ(CallCount(TRN_GET_TRAN_DATA), 1u);
    Command(ID_TRANS_STOP);
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(view->runMode, RUN_IDLE);
    // The number is 2, the sentence that was next, although it was never sent.
    EXPECT_EQ(Status(), Formatted(40208, 2));
    EXPECT_EQ(CallCount(TRN_UNLOCK), 1u);
}

// The view is called directly, since Command would pump the stop's completion and end the run
// before the forced end can be tried. A first stop only sets RUN_STOP; a further one with Ctrl
// down asks, No keeps waiting and Yes ends the run without the server.
TEST_F(RunTest, CtrlEscAnsweredYesEndsARunWhoseServerNeverAnswers) {
    Fill({{"一。", ""}, {"二。", ""}});
    Script([](CFakeTrnSrv& f) { f.holdCompletion = true; });
    pane->SetCaretPos(1, 1, 0);
    Command(ID_TRANS_ALL);
    view->OnTranslateStop();  // the stop's completion waits in the queue
    EXPECT_EQ(view->runMode, RUN_STOP);
    view->OnTranslateStop();  // without Ctrl: only a beep
    EXPECT_EQ(view->runMode, RUN_STOP);
    SetKeyDown(VK_CONTROL, true);
    responder.Script({IDNO, IDYES});
    view->OnTranslateStop();
    EXPECT_EQ(view->runMode, RUN_STOP);
    view->OnTranslateStop();
    EXPECT_EQ(view->runMode, RUN_IDLE);
    // The question comes twice, for No and for Yes, and another box follows the Yes. The two stops
    // without Ctrl showed none.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Message(40300), Message(40300), Message(40301)}));
    // The late completion must neither unlock the engine a second time nor show a fourth box.
    Pump();  // the late completion finds the run over
    EXPECT_EQ(CallCount(TRN_UNLOCK), 1u);
    EXPECT_EQ(Boxes().size(), 3u);
}

// An error ends the run with a box, so the sentences after it stay empty. A warning, or a number
// without a message, leaves only its own sentence empty and shows no box in a run over several
// sentences.
TEST_F(RunTest, ServerFailuresEndTheRunOrSkipTheSentenceBySeverity) {
    // -1002 is an error, -2000 a warning, -4711 has no message.
    struct Case {
        const char* name;
        std::function<void(CFakeTrnSrv&)> script;
        std::vector<std::string> translations;
        std::string box;
    };
    // The script has three places for a failure: `failures` breaks the call itself, `statuses` is
    // the number a call returns, and `sentences` is the outcome of one sentence's job.
    const Case cases[] = {
        {"send refused, error",
         [](CFakeTrnSrv& f) { f.failures[TRN_TRANSLATE_SIMPLE] = RPC_E_DISCONNECTED; },
         {"", "", ""},
         Message(41008)},
        {"job failed, error",
         [](CFakeTrnSrv& f) {
             f.sentences["二。"] = {-1002, ""};
         },
         {"[一。]", "", ""},
         Message(41052)},
        {"job failed, warning",
         [](CFakeTrnSrv& f) {
             f.sentences["二。"] = {-2000, ""};
         },
         {"[一。]", "", "[三。]"},
         ""},
        {"job failed, no message",
         [](CFakeTrnSrv& f) {
             f.sentences["二。"] = {-4711, ""};
         },
         {"[一。]", "", "[三。]"},
         ""},
        {"template refused",
         [](CFakeTrnSrv& f) { f.statuses[TRN_SET_TEMPLATE] = -4711; },
         {"[一。]", "[二。]", "[三。]"},
         ""},
    };
    for (const Case& c : cases) {
        Script([&](CFakeTrnSrv& f) {
            f.failures.clear();
            f.statuses.clear();
            f.sentences.clear();
            c.script(f);
        });
        Fill({{"一。", ""}, {"二。", ""}, {"三。", ""}});
        responder.Script({});
        // Boxes and calls add up over the cases, so only the differences are compared.
        const size_t boxes = Boxes().size(), unlocks = CallCount(TRN_UNLOCK);
        pane->SetCaretPos(1, 1, 0);
        Command(ID_TRANS_ALL);
        EXPECT_EQ(view->runMode, RUN_IDLE) << c.name;
        for (uint32_t k = 1; k <= 3; ++k)
            EXPECT_EQ(Text(k, 1), c.translations[k - 1]) << c.name << " " << k;
        const auto shown = Boxes();
        EXPECT_EQ(shown.size(), boxes + (c.box.empty() ? 0 : 1)) << c.name;
        // The size is tested again because EXPECT_EQ does not stop the test: without a new box,
        // back() would read an older one or an empty list.
        if (!c.box.empty() && shown.size() > boxes) {
            EXPECT_EQ(shown.back(), c.box) << c.name;
        }
        EXPECT_EQ(CallCount(TRN_UNLOCK), unlocks + 1) << c.name;
    }
}

// A translation that is too long leaves the old text and does not end the run: the third sentence
// is still translated and the status gives 1 to 3. Of the 1024 bytes asked for there, 1023 are
// stored.
TEST_F(RunTest, WhatTheServerReturnsIsKeptOnlyWhenItFitsTheBuffers) {
    // 2048 bytes pass the run's buffer, 2047 fit it but not the sentence.
    Fill({{"一。", "old1"}, {"二。", "old2"}, {"三。", "old3"}});
    Script([](CFakeTrnSrv& f) {
        f.sentences["一。"] = {0, fake_text(2048)};
        f.sentences["二。"] = {0, fake_text(2047)};
        f.sentences["三。"] = {0, fake_text(1024)};
        f.texts[TRN_GET_INFO] = std::string(10239, 'i');
    });
    pane->SetCaretPos(1, 1, 0);
    Command(ID_TRANS_ALL);
    EXPECT_EQ(Text(1, 1), "old1");
    EXPECT_EQ(Text(2, 1), "old2");
    EXPECT_EQ(Text(3, 1).size(), 1023u);
    EXPECT_EQ(Status(), Formatted(40202, 1, 3));
    int16_t gap;
    // Starts at -1, so a read that sets nothing cannot pass for a record of length 0. The buffer
    // of 20000 is larger than the longest record expected, so it does not limit the length.
    int length = -1;
    std::vector<char> info(20000);
    pane->ReadWorkRecord(3, &gap, &length, info.data(), static_cast<int>(info.size()), nullptr,
                         nullptr);
    // The 10239 bytes of information make a record of 10240. One byte more from the server, below,
    // is too much, and the record is then empty.
    EXPECT_EQ(length, 10240);

    Script([](CFakeTrnSrv& f) { f.texts[TRN_GET_INFO] = std::string(10240, 'i'); });
    pane->SetCaretPos(3, 1, 0);
    Command(ID_TRANS_ONE);
    EXPECT_EQ(Text(3, 1).size(), 1023u);  // kept without its information
    pane->ReadWorkRecord(3, &gap, &length, info.data(), static_cast<int>(info.size()), nullptr,
                         nullptr);
    EXPECT_EQ(length, 0);
}

// The fake returns a text as well as the bad status, so the empty record shows that the status
// decides. The box names the sentence and the status, and the translation stays.
TEST_F(RunTest, AGetInfoFailureKeepsTheTranslationWithoutInformation) {
    Fill({{"一。", ""}});
    Script([](CFakeTrnSrv& f) {
        f.texts[TRN_GET_INFO] = "state";
        f.statuses[TRN_GET_INFO] = -4711;
    });
    pane->SetCaretPos(1, 1, 0);
    Command(ID_TRANS_ONE);
    EXPECT_EQ(Text(1, 1), "[一。]");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Formatted(40216, 1, -4711)}));
    int16_t gap;
    int length = -1;
    char info[64];
    pane->ReadWorkRecord(1, &gap, &length, info, sizeof info, nullptr, nullptr);
    EXPECT_EQ(length, 0);
}

// GetInfo reads the phrases of the sentence just translated, so its block
// carries the phrase count that went with the translation.
TEST_F(RunTest, GetInfoGetsThePhraseCountSentWithTheTranslation) {
    Fill({{"一二三四。", ""}});
    // Characters 2 and 3 together form one phrase, hence the count of 1 expected below.
    for (int p = 2; p <= 3; ++p)
        pane->SetCharAttr(1, p, ATTR_PLAIN | PH_LEVEL1, 0);
    pane->CommitCurrent();
    pane->SetCaretPos(1, 1, 0);
    Command(ID_TRANS_ONE);
    const std::vector<FakeCall> sent = fake.Calls(TRN_TRANSLATE_SIMPLE);
    const std::vector<FakeCall> info = fake.Calls(TRN_GET_INFO);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(info.size(), 1u);
    // The count is read from the first two bytes, so both blocks must be at least that long before
    // le_get16 touches them.
    ASSERT_GE(sent[0].args[5].bytes.size(), 2u);
    ASSERT_GE(info[0].args[3].bytes.size(), 2u);
    const uint16_t count = le_get16(sent[0].args[5].bytes.data());
    EXPECT_EQ(count, 1);
    EXPECT_EQ(le_get16(info[0].args[3].bytes.data()), count);
}

// After every way a run ends: the engine unlocked (when it was locked), the
// close and the batch no longer waiting, the frame minimizable again.
TEST_F(RunTest, EveryWayARunEndsGoesThroughTheEndOfRunSteps) {
    // `before` prepares the server ahead of the start, and `during` acts once the start command
    // has returned. `batch` is the g_batchStop expected, 3 for a run that finished and 2 for one
    // that ended otherwise; `unlocks` is 0 only where the lock was refused.
    struct Case {
        const char* name;
        std::function<void()> before, during;
        int batch;
        size_t unlocks;
    };
    auto hold = [&] { Script([](CFakeTrnSrv& f) { f.holdCompletion = true; }); };
    const Case cases[] = {
        {"finished", [] {}, [] {}, 3, 1},
        {"stopped", hold, [&] { Command(ID_TRANS_STOP); }, 2, 1},
        {"forced", hold,
         [&] {
             // The first call puts the run into RUN_STOP; the second, with Ctrl down, asks and
             // forces the end. Ctrl is released again because the loop goes on with further
             // commands.
             view->OnTranslateStop();
             SetKeyDown(VK_CONTROL, true);
             responder.Script({IDYES});
             view->OnTranslateStop();
             SetKeyDown(VK_CONTROL, false);
         },
         2, 1},
        {"error", [&] { Script([](CFakeTrnSrv& f) {
                            f.sentences["二。"] = {-1002, ""};
                        }); }, [] {},
         2, 1},
        {"lock refused", [&] { Script([](CFakeTrnSrv& f) { f.statuses[TRN_LOCK] = -104; }); },
         [] {}, 2, 0},
        {"file new", hold, [&] { Command(ID_FILE_NEW); }, 2, 1},
        {"sentences deleted", hold,
         [&] {
             // Sentence 3 goes first: after deleting 2 the old 3 would be number 2. The completion
             // then arrives for a run whose remaining sentences no longer exist.
             pane->DeleteSentence(3);
             pane->DeleteSentence(2);
             fake.Complete();
             Pump();
         },
         2, 1},
        {"client clears", hold, [&] { doc->TranStart(0, "", FALSE, TRUE, FALSE); }, 2, 1},
    };
    for (const Case& c : cases) {
        Script([](CFakeTrnSrv& f) {
            f.statuses.clear();
            f.sentences.clear();
            f.holdCompletion = false;
        });
        Fill({{"一。", ""}, {"二。", ""}, {"三。", ""}});
        responder.Script({});
        // Opened for every case, though only the last one calls TranStart; that call with an empty
        // text must end the run under way.
        doc->TranOpen(1, 0, "client");
        c.before();
        const size_t unlocks = CallCount(TRN_UNLOCK);
        g_batchStop = 0;
        g_closeWaiting = 1;
        pane->SetCaretPos(1, 1, 0);
        Command(ID_TRANS_ALL);
        c.during();
        // Lets go a completion still held. Where the run is already over, it must not add an
        // unlock.
        fake.Complete();
        Pump();
        EXPECT_FALSE(view->RunActive()) << c.name;
        EXPECT_EQ(CallCount(TRN_UNLOCK) - unlocks, c.unlocks) << c.name;
        EXPECT_EQ(g_closeWaiting, 0) << c.name;
        EXPECT_EQ(g_batchStop, c.batch) << c.name;
        EXPECT_TRUE(app.m_pMainWnd->GetStyle() & WS_MINIMIZEBOX) << c.name;
        doc->TranClose();
        // The next run starts and finishes.
        Script([](CFakeTrnSrv& f) {
            // A refused lock or a held completion would spoil this run too, so both are reset. The
            // scripted failures of single sentences may stay, since they name a sentence that this
            // text does not have.
            f.statuses.clear();
            f.holdCompletion = false;
        });
        Fill({{"五。", ""}});
        Command(ID_TRANS_ONE);
        EXPECT_EQ(Text(1, 1), "[五。]") << c.name;
    }
}

TEST_F(RunTest, AServerThatGoesMidRunLeavesTheDocumentClosable) {
    Fill({{"一。", ""}, {"二。", ""}});
    Script([](CFakeTrnSrv& f) { f.holdCompletion = true; });
    pane->SetCaretPos(1, 1, 0);
    Command(ID_TRANS_ALL);
    ASSERT_TRUE(view->RunActive());
    // The server goes while a completion is held, so none will arrive, and StopRun has to end the
    // run and clear the waiting close by itself.
    server.reset();
    g_closeWaiting = 1;
    view->StopRun();  // as the closing frame asks
    EXPECT_FALSE(view->RunActive());
    EXPECT_EQ(g_closeWaiting, 0);
    doc->OnCloseDocument();
    // Closing destroys the document, so the pointer is cleared for the teardown.
    doc = nullptr;
}

// Each line of the client's text becomes a sentence. TranStart returns while the run is still to
// be pumped, with g_clientWaiting at 1; the end of the run sets it back to 0 and sends the
// client's window exactly one message.
TEST_F(RunTest, ARunAClientStartsTellsItWhenItEnds) {
    WaitingClient client;  // a window of another program that waits for the run it started
    ASSERT_EQ(doc->TranOpen(1, client.Handle(), "client"), TRAN_OK);
    ASSERT_EQ(doc->TranStart(0, "一。\r\n二。\r\n", FALSE, TRUE, TRUE), TRAN_OK);
    EXPECT_EQ(g_clientWaiting, 1);
    Pump();
    EXPECT_EQ(Text(1, 1), "[一。]");
    EXPECT_EQ(Text(2, 1), "[二。]");
    EXPECT_EQ(g_clientWaiting, 0);
    // A registered message has the same number in every program that registers the name, so the
    // test can work it out itself.
    EXPECT_EQ(WaitingClient::Messages(),
              (std::vector<UINT>{RegisterWindowMessage("WM_TRANSCOMPLETE")}));
    doc->TranClose();
}

}  // namespace

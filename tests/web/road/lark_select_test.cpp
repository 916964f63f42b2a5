// The browser commands on a selection and on drops, in ejdesk's application
// with the scriptable server: the capture of the foreground window's
// selection (a peer window of the desktop that copies on Ctrl+C, terminal
// classes and ejdesk's own hidden window that get no keys), the look-up with
// either dictionary, the selection loaded into the editor, text and news
// drops (a scripted loopback NNTP server), and the user's clipboard put back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/docview/view_dicts.h"
#include "app/res/resource.h"
#include "dictools/exam/refdic_dlg_ej.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/win/clipboard.h"
#include "platform/win/dialog.h"
#include "platform/win/foreground.h"
#include "platform/win/input.h"
#include "support/clipboard_lines.h"
#include "support/nntp_server.h"
#include "tests/ejdesk/ejdesk_fixture.h"
#include "web/cache/cache_settings.h"
#include "web/road/lark_cmd.h"

namespace {

// The peer windows: on Ctrl+C they put their selection on the clipboard;
// they record every key they get.
std::string g_peerSelection;
// Shared by all peer windows, since a window procedure has no access to the fixture. Peer()
// empties it.
std::vector<WPARAM> g_peerKeys;

// A key is recorded before it is acted on, so a stray key shows up in the test even when it copies
// nothing. C copies only while Ctrl is down, which is the high bit of GetKeyState.
LRESULT peer_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_KEYDOWN) {
        g_peerKeys.push_back(w);
        if (w == 'C' && (GetKeyState(VK_CONTROL) & 0x8000) != 0 && OpenClipboard(hwnd)) {
            // Wipes the formats the user had there, which is what gives the command something to
            // put back.
            EmptyClipboard();
            // The extra byte is the terminating NUL that CF_TEXT data ends with.
            SetClipboardData(CF_TEXT, g_peerSelection.c_str(), g_peerSelection.size() + 1);
            CloseClipboard();
        }
    }
    return DefWindowProc(hwnd, msg, w, l);
}

// The windows that got a key press, seen through the thread's key filter.
std::vector<HWND> g_keyTargets;
// Only looks on: the peers are expected to get their Ctrl+C while this filter is set, so false has
// to let the message through.
bool record_key(MSG* msg) {
    g_keyTargets.push_back(msg->hwnd);
    return false;
}

// The floating bar, recording when its window is enabled or disabled.
class RecordingBar : public CBwin {
public:
    // The list is borrowed and must outlive the window, which writes to it on WM_ENABLE.
    explicit RecordingBar(std::vector<std::string>* events) : events_(events) {}

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        // A nonzero wParam means the window is being enabled. The message still goes on to the
        // base class.
        if (msg == WM_ENABLE)
            events_->push_back(wParam != 0 ? "bar on" : "bar off");
        return CBwin::WindowProc(msg, wParam, lParam);
    }

private:
    std::vector<std::string>* events_;
};

// Stands between the command object and the real application: questions about the main window and
// the view go to the application, while showing and hiding the bar is just logged.
class TestHost : public LarkHost {
public:
    explicit TestHost(CEjdeskApp& app) : app_(app) {
        // A frame window deletes itself when its window is destroyed.
        bar_ = new RecordingBar(&events);
        // Without a window there is no destruction to trigger the self-delete, so a failed
        // creation is deleted by hand. The null left behind is what SetUp checks through Bar().
        if (!bar_->CMiniFrameWnd::Create(nullptr, "bar", WS_POPUP | WS_VISIBLE,
                                         RECT{0, 0, 200, 40})) {
            delete bar_;
            bar_ = nullptr;
        }
    }
    // Destroying the window also frees the bar, so a delete here would free it twice. The members
    // go after this body, so the events list still exists for messages sent during the
    // destruction.
    ~TestHost() override {
        if (bar_ != nullptr)
            bar_->DestroyWindow();
    }
    BOOL IsMainWndEnabled() const override { return app_.IsMainWndEnabled(); }
    void ShowFloatingBar() override { events.push_back("bar shown"); }
    void HideFloatingBar() override { events.push_back("bar hidden"); }
    const std::vector<BrowserDef>& BrowserDefinitions() const override { return defs_; }
    CMorvView* ActiveView() override { return app_.GetView(); }
    CWnd* MainWnd() override { return app_.m_pMainWnd; }
    CBwin* Bar() override { return bar_; }
    std::string& DroppedText() override { return dropped; }

    // Takes both the host calls and the bar's WM_ENABLE messages, so a test can compare their
    // order in one list.
    std::vector<std::string> events;
    std::string dropped;

private:
    CEjdeskApp& app_;
    std::vector<BrowserDef> defs_;
    CBwin* bar_ = nullptr;
};

class LarkSelectTest : public EjdeskTest {
protected:
    void SetUp() override {
        EjdeskTest::SetUp();
        Serve();
        // The last two are terminal classes that must get no keys. They share the recording
        // procedure with the ordinary peer, so a key sent to them by mistake is noticed.
        for (const char* name : {"LarkPeer", "tty", "ConsoleWindowClass"}) {
            WNDCLASS wc{0, peer_proc, nullptr, name};
            RegisterClass(&wc);
        }
        // Written before the application is made, so the value is in place whenever it is read.
        SetProfileNumber("SYSTEM", "CtrlCWaitCnt", 2);
        CEjdeskApp& app = NewApp({"/NO"});
        ASSERT_TRUE(app.InitInstance());
        Pump();
        view_ = app.GetView();
        ASSERT_NE(view_, nullptr);
        host_ = std::make_unique<TestHost>(app);
        ASSERT_NE(host_->Bar(), nullptr);
        cmd_ = std::make_unique<CLarkCmd>(*host_);
        // The number is given out at run time, so the expected clipboard lines are built from
        // kept_ and not from a constant.
        kept_ = RegisterClipboardFormat("LarkTestKept");
    }
    // The peers go first because a class cannot be unregistered while one of its windows exists.
    // The command object goes before the host it refers to, and the host before the application it
    // refers to.
    void TearDown() override {
        for (HWND peer : peers_)
            DestroyWindow(peer);
        cmd_.reset();
        host_.reset();
        EjdeskTest::TearDown();
        for (const char* name : {"LarkPeer", "tty", "ConsoleWindowClass"})
            UnregisterClass(name);
    }
    // A visible peer window of the class made the foreground window.
    HWND Peer(const char* className, const std::string& selection) {
        // Selection and key record start afresh with each peer. Peers of earlier cases stay open
        // until TearDown, and a key reaching one of them would land in the same record.
        g_peerSelection = selection;
        g_peerKeys.clear();
        HWND peer = CreateWindowEx(0, className, "peer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                   300, 200, nullptr, 0, nullptr);
        peers_.push_back(peer);
        SetForegroundWindow(peer);
        return peer;
    }
    // The user's clipboard: a text and a format of another program.
    void SetUserClipboard() {
        HWND main = app_->m_pMainWnd->m_hWnd;
        ASSERT_TRUE(OpenClipboard(main));
        EmptyClipboard();
        // Ten bytes: nine letters and the NUL. UserClipboard() builds its string with the same
        // length, so losing the NUL would count as a change.
        SetClipboardData(CF_TEXT, "user text", 10);
        SetClipboardData(kept_, "\x01\x02", 2);
        CloseClipboard();
    }
    // The clipboard's formats and bytes, "format:bytes" in order.
    std::vector<std::string> Clipboard() { return clipboard_lines(app_->m_pMainWnd->m_hWnd); }
    std::vector<std::string> UserClipboard() const {
        return {std::to_string(CF_TEXT) + ":" + std::string("user text", 10),
                std::to_string(kept_) + ":\x01\x02"};
    }
    // The source sides of the editor's sentences, each ended by "|".
    std::string Sources() const {
        // Sentences are numbered from 1, and side 0 is the source. The "|" after each one tells a
        // single empty sentence, "|", from no sentence at all, "".
        std::string all;
        for (uint32_t s = 1; s <= view_->SentenceCount(); ++s)
            all += view_->SentenceText(s, 0) + "|";
        return all;
    }
    // Importing marks the text as changed, so the pane's and the document's flags are both
    // cleared. Otherwise a command that replaces the text could stop to ask about saving.
    void Load(const std::string& text) {
        view_->GetPane()->ResetContent(0);
        view_->GetPane()->ImportText(static_cast<int>(text.size()), text.c_str(), 0, 0);
        view_->GetPane()->ClearModified();
        view_->GetDocument()->SetModifiedFlag(FALSE);
    }
    bool MainInFront() const {
        HWND main = app_->m_pMainWnd->m_hWnd;
        return IsWindowVisible(main) && GetForegroundWindow() == main;
    }

    CMorvView* view_ = nullptr;
    std::unique_ptr<TestHost> host_;
    std::unique_ptr<CLarkCmd> cmd_;
    std::vector<HWND> peers_;
    UINT kept_ = 0;
};

// Key presses in order. The peers record WM_KEYDOWN alone, so the releases do not appear.
const std::vector<WPARAM> kCtrlC{VK_CONTROL, 'C'};

// The article commands the server got after the first *seen commands.
std::vector<std::string> Articles(const NntpServer& news, size_t* seen) {
    // The server's list grows over the whole test, so *seen marks where the current case starts
    // and is moved to the end afterwards.
    const std::vector<std::string> all = news.Commands();
    std::vector<std::string> articles;
    // rfind from position 0 can match only at the very start, which makes it a prefix test. QUIT
    // lines are skipped by it, so it does not matter in which case's stretch a late one falls.
    for (size_t i = *seen; i < all.size(); ++i)
        if (all[i].rfind("article ", 0) == 0)
            articles.push_back(all[i]);
    *seen = all.size();
    return articles;
}

// The word has its blanks tidied on the way: "  hello\r\n\tworld  " is looked up as "hello world".
// With the terminals or ejdesk itself in front there is nothing to copy, and the look-up goes
// ahead with an empty word.
TEST_F(LarkSelectTest, LookUpTakesTheForegroundWindowsSelection) {
    struct Case {
        const char* name;
        const char* peerClass;  // null: ejdesk's own window is in front
        int dicFunction;
        std::vector<WPARAM> keys;  // the peer got
        std::string word;
    } cases[] = {
        {"peer, translation dictionary", "LarkPeer", 1, kCtrlC, "hello world"},
        {"peer, published dictionary", "LarkPeer", 0, kCtrlC, "hello world"},
        {"terminal", "tty", 1, {}, ""},
        {"console", "ConsoleWindowClass", 1, {}, ""},
        {"own hidden window", nullptr, 1, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_settings.browser.dicFunction = c.dicFunction;
        // A value no case expects, so the "" of the terminal rows proves that the command wrote
        // the word and did not just leave it alone.
        g_dictLookupWord = "stale";
        if (c.peerClass != nullptr)
            Peer(c.peerClass, "  hello\r\n\tworld  ");
        else
            SetForegroundWindow(app_->m_pMainWnd->m_hWnd);
        // The editor's own selection, which must not be what is looked up.
        Load("Old text.\r\n");
        view_->GetPane()->SetFocus();
        view_->GetPane()->SelectSentences(1, 1);
        // Set last, after the peer and the editor are ready, so that this is what the command
        // finds and has to restore.
        SetUserClipboard();
        host_->events.clear();
        g_keyTargets.clear();
        // Installed around the command alone, so the messages of the preparation are not taken for
        // keys it sent.
        const KeyFilter before = SetKeyFilter(record_key);
        cmd_->OnDictLookup();
        SetKeyFilter(before);
        // The row without a peer does not call Peer(), so it goes on with the record of the
        // console row, which is empty if that row passed.
        EXPECT_EQ(g_peerKeys, c.keys);
        // ejdesk's own windows get no keys.
        HWND main = app_->m_pMainWnd->m_hWnd;
        for (HWND target : g_keyTargets)
            EXPECT_TRUE(target != main && !IsChild(main, target));
        // With dicFunction 1 the word is left in g_dictLookupWord and a command is posted. With 0
        // the word goes straight into the dialog's field and nothing is posted.
        if (c.dicFunction == 1) {
            EXPECT_EQ(g_dictLookupWord, c.word);
            EXPECT_EQ(TakeCommands(), std::vector<UINT>{ID_DICT_LOOKUP});
        } else {
            CRefDicDlg* dialog = view_->DictTools()->refDic;
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(GetDlgItemString(dialog->m_hWnd, kRefDicIdsEj.word), c.word);
            EXPECT_TRUE(TakeCommands().empty());
        }
        EXPECT_EQ(Clipboard(), UserClipboard());
        // The bar is out of the way during the capture but, unlike in the selection translation,
        // it is not disabled.
        EXPECT_EQ(host_->events, (std::vector<std::string>{"bar hidden", "bar shown"}));
        EXPECT_TRUE(MainInFront());
    }
}

// The image mark is cut out for the browser kind that writes such marks, so "It is <画像 a.gif>red."
// loads as "It is red."; for the other kind the same text is kept as it stands.
TEST_F(LarkSelectTest, SelectionTranslationLoadsTheSelection) {
    struct Case {
        const char* name;
        int kind;
        bool busy;
        std::string sources;
    } cases[] = {
        {"browser with image marks", BK_IE, false, "It is red.|"},
        {"other browser", BK_NETSCAPE, false, "It is <画像 a.gif>red.|"},
        {"view busy", BK_IE, true, "Old text.|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_settings.browser.kind = c.kind;
        g_settings.browser.clearBeforeLoad = 1;
        g_settings.browser.translateAfterLoad = 1;
        Load("Old text.\r\n");
        // A view that is running must turn the command away before it does anything, which the
        // busy branch below checks: no key sent, no bar event, no posted command, old text in
        // place.
        view_->runMode = c.busy ? RUN_ALL : RUN_IDLE;
        Peer("LarkPeer", "It is <画像 a.gif>red.\r\n");
        SetUserClipboard();
        host_->events.clear();
        cmd_->OnSelectionTrans();
        EXPECT_EQ(Sources(), c.sources);
        EXPECT_EQ(Clipboard(), UserClipboard());
        if (c.busy) {
            EXPECT_TRUE(g_peerKeys.empty());
            EXPECT_TRUE(host_->events.empty());
            EXPECT_TRUE(TakeCommands().empty());
            // Set back by hand, because the command leaves a busy view's mode as it is.
            view_->runMode = RUN_IDLE;
            continue;
        }
        EXPECT_EQ(g_peerKeys, kCtrlC);
        // The order is nested: disabled for the whole command, hidden just for the capture, then
        // shown and enabled again.
        EXPECT_EQ(host_->events,
                  (std::vector<std::string>{"bar off", "bar hidden", "bar shown", "bar on"}));
        // The translation is asked for by a posted command, collected here, so the view itself has
        // to be idle again when the handler returns.
        EXPECT_EQ(TakeCommands(), std::vector<UINT>{ID_TRANS_ALL});
        EXPECT_EQ(view_->GetRunMode(), RUN_IDLE);
        EXPECT_TRUE(MainInFront());
    }
}

// An empty drop with clearing on still replaces the text and leaves one empty sentence, "|".
// Without clearing, the new sentence follows the old one.
TEST_F(LarkSelectTest, DroppedTextIsLoaded) {
    struct Case {
        const char* name;
        int clear, autoTran;
        bool modified;  // the user cancels saving the changes
        std::string dropped, sources;
        std::vector<UINT> posted;
    } cases[] = {
        {"replacing, translated", 1, 1, false, "It is fine.\r\n", "It is fine.|", {ID_TRANS_ALL}},
        {"appended, not translated", 0, 0, false, "It is fine.\r\n", "Old text.|It is fine.|", {}},
        {"changes kept", 1, 1, true, "It is fine.\r\n", "Old text.|", {}},
        {"empty text", 1, 0, false, "", "|", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_settings.browser.clearBeforeLoad = c.clear;
        g_settings.browser.translateAfterLoad = c.autoTran;
        Load("Old text.\r\n");
        view_->GetPane()->SetCaretPos(1, 0, 0);
        if (c.modified) {
            view_->GetDocument()->SetModifiedFlag(TRUE);
            // Answers the question about saving with Cancel. The row then expects the old text and
            // no posted translation, although both settings ask for them.
            responder_.Script({IDCANCEL});
        }
        host_->dropped = c.dropped;
        host_->events.clear();
        cmd_->OnDropText();
        EXPECT_EQ(Sources(), c.sources);
        EXPECT_EQ(TakeCommands(), c.posted);
        // Same for the cancelled drop: the bar has to be enabled again on that way out too. It is
        // not hidden, as no other window's selection is captured.
        EXPECT_EQ(host_->events, (std::vector<std::string>{"bar off", "bar on"}));
        EXPECT_EQ(view_->GetRunMode(), RUN_IDLE);
    }
}

TEST_F(LarkSelectTest, NewsDropLoadsTheConvertedArticle) {
    NntpScript script;
    // A text part and an image part: the editor is expected to get the sentence of the first and
    // nothing of the second.
    script.answers["article <1@test>"] =
        nntp_article("1@test",
                     "Subject: a\r\nMIME-Version: 1.0\r\n"
                     "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
                     "--b\r\nContent-Type: text/plain\r\n\r\nThe news is good.\r\n"
                     "--b\r\nContent-Type: image/gif\r\n\r\nGIF89a\r\n--b--");
    script.answers["article <2@test>"] = {{"430 no such article\r\n"}};
    NntpServer news(script);
    ASSERT_TRUE(news.ok());
    const std::string host = "news://127.0.0.1:" + std::to_string(news.port()) + "/";
    // The id is decoded once and then put in brackets: "1%40test" is asked for as <1@test>, and
    // "1%2540test" as <1%40test>, which has no scripted article. An id that decodes to CR LF, or
    // an address that is not news, must not lead to any article command.
    struct Case {
        const char* name;
        std::string dropped, sources;
        std::vector<std::string> commands;  // the article commands the server got
    } cases[] = {
        {"article", host + "1%40test", "The news is good.|", {"article <1@test>"}},
        {"no such article", host + "2%40test", "Old text.|", {"article <2@test>"}},
        {"CR LF in the id", host + "3%0d%0aQUIT@test", "Old text.|", {}},
        {"decoded once", host + "1%2540test", "Old text.|", {"article <1%40test>"}},
        {"not news",
         "http://127.0.0.1:" + std::to_string(news.port()) + "/1%40test",
         "Old text.|",
         {}},
    };
    // Clearing is on for all rows, so the failing ones also show that the old text is not cleared
    // until there is an article to replace it.
    g_settings.browser.clearBeforeLoad = 1;
    g_settings.browser.translateAfterLoad = 1;
    std::string cache;
    // Worked out from the same settings the application uses, so the search for leftovers below
    // looks into the real cache folder.
    ASSERT_EQ(path_resolve(cache_folder(cache_config_from(g_settings)), cache), ST_OK);
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("Old text.\r\n");
        host_->dropped = c.dropped;
        cmd_->OnDropNntp();
        EXPECT_EQ(Sources(), c.sources);
        EXPECT_EQ(Articles(news, &seen), c.commands);
        // Taken from the expected text, not from the result: a translation may be posted just for
        // the row whose article arrives.
        const bool loaded = c.sources != "Old text.|";
        EXPECT_EQ(TakeCommands(), loaded ? std::vector<UINT>{ID_TRANS_ALL} : std::vector<UINT>{});
        EXPECT_EQ(view_->GetRunMode(), RUN_IDLE);
        // The temporary article and text files are gone.
        for (const auto& entry : std::filesystem::directory_iterator(cache))
            EXPECT_NE(entry.path().filename().string().rfind("~pl", 0), 0u)
                << entry.path().filename();
    }
}

}  // namespace

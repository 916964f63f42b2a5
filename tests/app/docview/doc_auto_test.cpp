// The document's automation interface: result codes, the client's menu item
// and redraw lock, the messages the client window receives, dialogs
// cancelled by TranClose, the folders a client may name files in, and the
// methods called over the cross-process layer by a client that then goes.
#include <atomic>
#include <filesystem>
#include <thread>

#include "app/res/resource.h"
#include "platform/mfc/dialog.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/win/queue.h"
#include "tests/app/docview/docview_env.h"

namespace {

// The text of a BSTR the client gets (up to its NUL).
std::string text_of(BSTR b) {
    std::string out(reinterpret_cast<const char*>(b), SysStringByteLen(b));
    SysFreeString(b);
    return out.substr(0, out.find('\0'));
}

class DocAutoTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        MakeDocument();
        client = std::make_unique<WaitingClient>();
    }
    void TearDown() override {
        DocviewTest::TearDown();
        client.reset();
    }
    long Window() const { return client->Handle(); }
    // The commands posted to the main window, taken from its queue.
    std::vector<WPARAM> Posted() {
        std::vector<WPARAM> out;
        MSG m;
        while (PeekMessage(&m, app.m_pMainWnd->m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            if (m.wParam >= 0x8000)
                out.push_back(m.wParam);
        return out;
    }
    CMenu* ClientMenu() { return app.m_pMainWnd->GetMenu()->GetSubMenu(4); }

    std::unique_ptr<WaitingClient> client;
};

TEST_F(DocAutoTest, MethodsAnswerTheirResultCodes) {
    long status = 99;
    EXPECT_EQ(text_of(doc->TranGet(0, &status, "")), "");
    EXPECT_EQ(status, TRAN_NOT_OPENED);
    EXPECT_EQ(doc->TranSetup(), TRAN_NOT_OPENED);
    EXPECT_EQ(doc->TranDict("word"), TRAN_NOT_OPENED);
    EXPECT_EQ(doc->TranStart(0, "本。", FALSE, FALSE, FALSE), TRAN_NOT_OPENED);
    EXPECT_EQ(doc->TranOpen(2, Window(), "client"), TRAN_BAD_MODE);
    EXPECT_EQ(doc->TranOpen(1, Window(), "client"), TRAN_OK);
    EXPECT_EQ(doc->TranOpen(1, Window(), "other"), TRAN_ALREADY_OPENED);
    EXPECT_EQ(doc->TranStart(7, "", FALSE, FALSE, FALSE), TRAN_BAD_MODE);
    EXPECT_EQ(text_of(doc->TranGet(5, &status, "")), "");
    EXPECT_EQ(status, TRAN_BAD_MODE);
    EXPECT_EQ(text_of(doc->TranVersion()), "CompaVerbant/je Ver. 2.02");
    Posted();
    EXPECT_EQ(doc->TranSetup(), TRAN_OK);
    EXPECT_EQ(doc->TranDict("辞書"), TRAN_OK);
    EXPECT_EQ(g_dictLookupWord, "辞書");
    EXPECT_EQ(Posted(), (std::vector<WPARAM>{ID_SETUP_SHEET, ID_DICT_LOOKUP}));
    doc->TranClose();
    EXPECT_EQ(doc->TranOpen(1, Window(), "other"), TRAN_OK);
}

TEST_F(DocAutoTest, TextGoesInAndTheTranslationsComeOut) {
    ASSERT_EQ(doc->TranOpen(1, Window(), "client"), TRAN_OK);
    Fill({{"古い文。", "Old."}});
    ASSERT_EQ(doc->TranStart(0, "一。\r\n二。\r\n", FALSE, TRUE, TRUE), TRAN_OK);
    EXPECT_EQ(Text(1, 0), "一。");
    EXPECT_EQ(Text(2, 0), "二。");
    EXPECT_EQ(Posted(), std::vector<WPARAM>{ID_TRANS_ALL});
    pane->SetSentenceText(1, "One.", 1);
    pane->SetSentenceText(2, "Two.", 1);
    long status = 99;
    EXPECT_EQ(text_of(doc->TranGet(0, &status, "")), "One.\r\nTwo.\r\n");
    EXPECT_EQ(status, TRAN_OK);

    const std::string out = dir.file("out.txt");
    EXPECT_EQ(text_of(doc->TranGet(1, &status, out.c_str())), "");
    EXPECT_EQ(status, TRAN_OK);
    EXPECT_EQ(read_file(out), "One.\r\nTwo.\r\n\r\n");

    write_file(dir.file("in.txt"), "三。\r\n");
    EXPECT_EQ(doc->TranStart(1, dir.file("in.txt").c_str(), FALSE, TRUE, FALSE), TRAN_OK);
    EXPECT_EQ(Text(1, 0), "三。");
    EXPECT_TRUE(Posted().empty());
}

TEST_F(DocAutoTest, FilesOutsideTheClientsFoldersAreRefusedAsNotFound) {
    ASSERT_EQ(doc->TranOpen(1, Window(), "client"), TRAN_OK);
    std::filesystem::create_directories(dir.file("outside"));
    std::filesystem::create_directory_symlink("/etc", dir.file("link"));
    write_file(program + "inside.txt", "原文。\r\n");
    SetClientFolders({dir.file("mine")});
    std::filesystem::create_directories(dir.file("mine/sub"));
    write_file(dir.file("mine/sub/in.txt"), "原文。\r\n");
    struct Case {
        std::string path;
        bool allowed;
    };
    const Case cases[] = {
        {dir.file("mine/sub/in.txt"), true},
        {dir.file("mine/new.txt"), true},
        {dir.file("mine/../outside/x.txt"), false},
        {dir.file("outside/x.txt"), false},
        {"mine/sub/in.txt", false},
        {"/etc/passwd", false},
        {dir.file("mine") + "x/in.txt", false},
    };
    for (const Case& c : cases) {
        std::string native;
        EXPECT_EQ(ClientFileAllowed(c.path.c_str(), &native), c.allowed) << c.path;
    }
    // The program's own folder and a link out of the folders stay closed
    // even when they lie inside them.
    SetClientFolders({dir.path()});
    std::string native;
    EXPECT_FALSE(ClientFileAllowed((program + "inside.txt").c_str(), &native));
    EXPECT_FALSE(ClientFileAllowed(dir.file("link/passwd").c_str(), &native));
    EXPECT_TRUE(ClientFileAllowed(dir.file("outside/x.txt").c_str(), &native));

    SetClientFolders({dir.file("mine")});
    Fill({{"一。", "One."}});
    long status = 0;
    EXPECT_EQ(text_of(doc->TranGet(1, &status, dir.file("outside/out.txt").c_str())), "");
    EXPECT_EQ(status, TRAN_FILE_NOT_FOUND);
    EXPECT_FALSE(std::filesystem::exists(dir.file("outside/out.txt")));
    EXPECT_EQ(doc->TranStart(1, "/etc/hostname", FALSE, FALSE, FALSE), TRAN_FILE_NOT_FOUND);
    EXPECT_EQ(doc->TranStart(1, dir.file("mine/none.txt").c_str(), FALSE, FALSE, FALSE),
              TRAN_FILE_NOT_FOUND);
    EXPECT_EQ(Text(1, 1), "One.");
}

TEST_F(DocAutoTest, TheClientsMenuItemAndRedrawLockLastOneRunAtMost) {
    ASSERT_EQ(doc->TranOpen(1, Window(), "MyClient"), TRAN_OK);
    const int items = ClientMenu()->GetMenuItemCount();
    ASSERT_EQ(doc->TranStart(0, "一。", TRUE, FALSE, FALSE), TRAN_OK);
    EXPECT_EQ(ClientMenu()->GetMenuItemCount(), items + 1);
    EXPECT_EQ(ClientMenu()->GetMenuString(ID_RETURN_TO_CLIENT, MF_BYCOMMAND), "MyClient");
    EXPECT_EQ(g_clientWaiting, 0);
    EXPECT_FALSE(pane->RedrawLocked());

    // A run without the item: the client waits, the pane does not repaint;
    // another such call does not lock it deeper.
    ASSERT_EQ(doc->TranStart(0, "二。", FALSE, FALSE, TRUE), TRAN_OK);
    ASSERT_EQ(doc->TranStart(0, "三。", FALSE, FALSE, TRUE), TRAN_OK);
    EXPECT_EQ(ClientMenu()->GetMenuItemCount(), items);
    EXPECT_EQ(g_clientWaiting, 1);
    EXPECT_TRUE(pane->RedrawLocked());
    // The run's end returns to the client.
    app.m_pMainWnd->SendMessage(WM_COMMAND, ID_RETURN_TO_CLIENT, 0);
    Pump();
    EXPECT_EQ(g_clientWaiting, 0);
    EXPECT_FALSE(pane->RedrawLocked());
    EXPECT_EQ(WaitingClient::Messages(),
              std::vector<UINT>{RegisterWindowMessage("WM_TRANSCOMPLETE")});

    // Nothing to wait for without a run.
    ASSERT_EQ(doc->TranStart(0, "四。", FALSE, FALSE, FALSE), TRAN_OK);
    EXPECT_EQ(g_clientWaiting, 0);
    EXPECT_FALSE(pane->RedrawLocked());

    ASSERT_EQ(doc->TranStart(0, "五。", TRUE, FALSE, FALSE), TRAN_OK);
    doc->TranClose();
    EXPECT_EQ(ClientMenu()->GetMenuItemCount(), items);
    // A missing file changes the menu and nothing else.
    ASSERT_EQ(doc->TranOpen(1, Window(), "MyClient"), TRAN_OK);
    ASSERT_EQ(doc->TranStart(0, "六。", TRUE, FALSE, FALSE), TRAN_OK);
    const uint32_t count = pane->GetSentenceCount();
    EXPECT_EQ(doc->TranStart(1, dir.file("none.txt").c_str(), FALSE, FALSE, FALSE),
              TRAN_FILE_NOT_FOUND);
    EXPECT_EQ(ClientMenu()->GetMenuItemCount(), items);
    EXPECT_EQ(pane->GetSentenceCount(), count);
}

TEST_F(DocAutoTest, TranCloseCancelsTheDialogsThatWait) {
    ASSERT_EQ(doc->TranOpen(1, Window(), "client"), TRAN_OK);
    responder.ScriptDialog([&](HWND, UINT) { doc->TranClose(); });
    CDialog dialog(143);  // its default button is OK
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(doc->TranSetup(), TRAN_NOT_OPENED);
}

TEST_F(DocAutoTest, TheClientHearsWhenTheDocumentGoes) {
    ASSERT_EQ(doc->TranOpen(1, Window(), "client"), TRAN_OK);
    doc->OnCloseDocument();
    doc = nullptr;
    EXPECT_EQ(WaitingClient::Messages(), std::vector<UINT>{WM_VERBANTCLOSE});
}

TEST_F(DocAutoTest, APageRequestIsKeptInTheViewAndPostedToIt) {
    long token = 0;
    view->pageTransStop = 1;
    EXPECT_EQ(doc->TranHtml("a", "b", "c", 4, 5, &token), TRAN_OK);
    EXPECT_EQ(token, static_cast<long>(reinterpret_cast<uintptr_t>(view->m_hWnd)));
    EXPECT_EQ(view->htmlText2, "b");
    EXPECT_EQ(view->htmlNumber2, 5);
    EXPECT_EQ(view->pageTransStop, 0);
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, view->m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(m.wParam, ID_TRANS_HTML);
}

// A client on another thread opens the document, has a text put in and
// gets the translations, then goes without TranClose: its menu item goes
// with it and another client may open.
TEST_F(DocAutoTest, AClientOverTheCrossProcessLayerAndItsEnd) {
    CLSID clsid;
    ASSERT_EQ(CLSIDFromString("{0B7C5A3E-2D41-4F6A-9C88-3E5D27A1B604}", &clsid), S_OK);
    DWORD registration = 0;
    ASSERT_EQ(RegisterActiveObject(doc, clsid, ACTIVEOBJECT_STRONG, &registration), S_OK);
    Fill({{"一。", "One."}});
    const int items = ClientMenu()->GetMenuItemCount();
    std::atomic<bool> done = false;
    long opened = 99, started = 99, status = 99;
    std::string translations;
    const long window = Window();
    std::thread client([&] {
        LPDISPATCH dispatch = nullptr;
        if (GetActiveObject(clsid, nullptr, &dispatch) == S_OK) {
            COleDispatchDriver driver(dispatch);
            try {
                driver.InvokeHelper(8, DISPATCH_METHOD, VT_I4, &opened,
                                    reinterpret_cast<const BYTE*>(VTS_I4 VTS_I4 VTS_BSTR), 1L,
                                    window, "Remote");
                driver.InvokeHelper(
                    9, DISPATCH_METHOD, VT_I4, &started,
                    reinterpret_cast<const BYTE*>(VTS_I4 VTS_BSTR VTS_BOOL VTS_BOOL VTS_BOOL), 0L,
                    "二。", TRUE, FALSE, FALSE);
                BSTR text = nullptr;
                driver.InvokeHelper(7, DISPATCH_METHOD, VT_BSTR, &text,
                                    reinterpret_cast<const BYTE*>(VTS_I4 VTS_PI4 VTS_BSTR), 0L,
                                    &status, "");
                translations = text_of(text);
            } catch (...) {
            }
        }
        done = true;
    });
    // The client's calls are answered by this thread's loop: pump until it
    // has done (bounded by time, not rounds, so a loaded machine still gets there).
    for (const DWORD start = GetTickCount(); !done && GetTickCount() - start < 30000;) {
        Pump();
        std::this_thread::yield();
    }
    client.join();
    EXPECT_EQ(opened, TRAN_OK);
    EXPECT_EQ(started, TRAN_OK);
    EXPECT_EQ(status, TRAN_OK);
    EXPECT_EQ(translations, "One.\r\n\r\n");
    // The connection's end reaches the document through the message loop.
    for (const DWORD start = GetTickCount();
         ClientMenu()->GetMenuItemCount() != items && GetTickCount() - start < 30000;)
        Pump();
    EXPECT_EQ(ClientMenu()->GetMenuItemCount(), items);
    EXPECT_EQ(doc->TranOpen(1, Window(), "next"), TRAN_OK);
    RevokeActiveObject(registration, nullptr);
}

}  // namespace

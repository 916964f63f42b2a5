// What the document-side tests share: a program folder, desktop and client
// folder of their own; the application with jedesk's strings and resources
// and a main menu of five popups; the document, view and pane made through
// the template; a responder for message boxes, dialogs and file dialogs;
// and, when a test asks, the scriptable translation server as the
// application's server client, the settings' server too.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/settings/settings.h"
#include "app/settings/transrv_options.h"
#include "app/trnsrv/transrv.h"
#include "dictools/diccode/dic_codes.h"
#include "platform/mfc/app.h"
#include "platform/ole/driver.h"
#include "platform/win/input.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "support/temp_dir.h"
#include "tests/app/trnsrv/server_thread.h"

constexpr UINT kFrameId = 128;

class DocviewApp : public CWinApp, public CServerClientOwner {
public:
    DocviewApp() : CWinApp("CompaVerbant/je") {}
    Transrv* GetServerClient() override { return server; }
    Transrv* server = nullptr;
};

// The settings store's view of the program: only the server.
class ServerTargets : public SettingsTargets {
public:
    explicit ServerTargets(Transrv& client) : options_(client) {}
    CFrameWnd* MainFrame() override { return nullptr; }
    CToolBar* MainToolBar() override { return nullptr; }
    HWND ActiveViewWindow() override { return nullptr; }
    ZEdit* EditorPane() override { return nullptr; }
    ExamSearchEngine* ExamEngine() override { return nullptr; }
    ExamResultDialog* ExamDialog() override { return nullptr; }
    OptionsServer* Server() override { return &options_; }

private:
    TransrvOptions options_;
};

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// A window of another program that waits for the editor: it records the
// registered messages (0xC000 and up) that reach it.
class WaitingClient {
public:
    WaitingClient() {
        WNDCLASS wc{};
        wc.lpfnWndProc = Proc;
        wc.lpszClassName = "WaitingClient";
        RegisterClass(&wc);
        window = CreateWindowEx(0, "WaitingClient", "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
        Messages().clear();
    }
    ~WaitingClient() { DestroyWindow(window); }
    WaitingClient(const WaitingClient&) = delete;
    WaitingClient& operator=(const WaitingClient&) = delete;
    // The window as an automation client passes it.
    long Handle() const { return static_cast<long>(reinterpret_cast<uintptr_t>(window)); }
    static std::vector<UINT>& Messages() {
        static std::vector<UINT> messages;
        return messages;
    }
    HWND window = nullptr;

private:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg >= 0xC000)
            Messages().push_back(msg);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
};

class DocviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        setenv("SUITE_DESKTOP", dir.file("desk").c_str(), 1);
        unsetenv("SUITE_PROFILE");
        program = dir.file("prog/");
        std::filesystem::create_directories(program + "work");
        g_settings.programFolder = program;
        g_settings.commonFolder = dir.file("common/");
        g_programFolder = program;
        g_settings.forcedFileKind = 0;
        g_settings.lastFileKind = 0;
        g_settings.SetTargets(nullptr);
        SetClientFolders({dir.path()});
        ASSERT_EQ(app.strings().Load(std::string(SUITE_STAGE_DIR) + "/bin/jedesk.str"), 0);
        const std::string resources =
            read_file(std::string(SUITE_SOURCE_DIR) + "/jedesk/res/jedesk.rct");
        int line = 0;
        ASSERT_EQ(app.resources().Parse(resources, &line), 0) << line;
        app.SetMainWindow(true);
        app.LoadStdProfileSettings(4);
        RegisterDocviewMessages();
    }
    void TearDown() override {
        if (doc != nullptr)
            doc->OnCloseDocument();
        app.m_pMainWnd = nullptr;
        g_settings.SetTargets(nullptr);
        targets.reset();
        app.server = nullptr;
        client.reset();
        server.reset();
        unsetenv("SUITE_DESKTOP");
    }

    // Serves the fake translation server and connects the application to it.
    void StartServer() {
        CLSID clsid;
        ASSERT_EQ(CLSIDFromString(kJesrvClsid, &clsid), S_OK);
        ASSERT_EQ(RegisterServerClass(clsid, kJesrvProgId, kJesrvProgram), S_OK);
        server = std::make_unique<ServerThread>(&fake, clsid);
        ASSERT_TRUE(server->serving());
        client = std::make_unique<Transrv>();
        ASSERT_TRUE(client->Attached());
        ASSERT_EQ(client->Init(program.c_str(), 30000), 0);
        app.server = client.get();
        targets = std::make_unique<ServerTargets>(*client);
        g_settings.SetTargets(targets.get());
    }
    // The document with its view and pane, made through the template.
    template <class View = CMorvView>
    void MakeDocument() {
        app.AddDocTemplate(CSingleDocTemplate::Make<CMorvDoc, CFrameWnd, View>(kFrameId));
        doc = dynamic_cast<CMorvDoc*>(app.OpenDocumentFile(nullptr));
        ASSERT_NE(doc, nullptr);
        view = doc->GetView();
        ASSERT_NE(view, nullptr);
        pane = view->GetPane();
        ASSERT_NE(pane, nullptr);
    }
    void Fill(const std::vector<std::pair<std::string, std::string>>& sentences) {
        pane->ResetContent(1);
        for (size_t i = 0; i < sentences.size(); ++i)
            pane->InsertSentence(static_cast<uint32_t>(i), sentences[i].first.c_str(),
                                 sentences[i].second.c_str());
        while (pane->GetSentenceCount() > std::max<size_t>(sentences.size(), 1))
            pane->DeleteSentence(pane->GetSentenceCount());
        pane->ClearModified();
    }
    std::string Text(uint32_t sentence, int side) {
        char out[2048];
        pane->GetSentenceText(sentence, out, sizeof out, side, 0);
        return out;
    }
    void Pump() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
    }
    // Whether the view enables command `id`.
    BOOL Enabled(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(view, TRUE);
        return ui.m_bEnabled;
    }
    // Sends the view command `id` and lets what it posted run.
    void Command(UINT id) {
        view->SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& b : responder.boxes())
            texts.push_back(b.text);
        return texts;
    }
    // The server's dictionary codes, compiled from their readable source.
    void ServeDictionaryCodes() {
        std::string source = read_file(SUITE_SOURCE_DIR "/data/dictcode/dictcode.def"), text, error;
        ASSERT_TRUE(dcode_compile_source(source, text, error)) << error;
        std::lock_guard lock(fake.lock());
        fake.texts[TRN_GET_DICT_CODE] = text;
    }
    std::string Status() { return app.GetStatusBar()->GetWindowText(); }
    std::string Message(UINT id) { return AfxLoadString(id, "?"); }

    TempDir dir;
    std::string program;
    DocviewApp app;
    TestResponder responder;
    CFakeTrnSrv fake;
    std::unique_ptr<ServerThread> server;
    std::unique_ptr<Transrv> client;
    std::unique_ptr<ServerTargets> targets;
    CMorvDoc* doc = nullptr;
    CMorvView* view = nullptr;
    CMorvEdit* pane = nullptr;
};

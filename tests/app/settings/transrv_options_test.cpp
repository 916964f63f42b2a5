// The options and the dictionary list through the translation-server
// client, against the scriptable server served on a thread of the test.
#include "app/settings/transrv_options.h"

#include <future>
#include <memory>
#include <thread>

#include "app/trnsrv/transrv.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "settings_fixture.h"
#include "tests/app/trnsrv/fake_trnsrv.h"

namespace {

// Runs the settings calls through a client object into a fake server, registered as the active
// object on a second thread, so a test sees both what reaches the server and which message boxes
// follow. SetUp starts that thread, waits for its window and then attaches the client. The tests
// script the fake's answers, call the settings and read back the recorded calls. TearDown lets go
// of the client, posts this message to the window and joins the thread.
constexpr UINT WM_END_SERVER = WM_USER + 9;

// PostQuitMessage acts on the queue of the calling thread. The server thread created the window,
// so this runs there and ends the server's loop, not one of the test thread.
LRESULT ender_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_END_SERVER)
        PostQuitMessage(0);
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

class ServedSettingsTest : public SettingsTest {
protected:
    // The order matters: the class is registered before the thread publishes the object, the
    // client is created after the server's window exists, and targets.client is set before
    // Start(). A failed ASSERT leaves the later members empty, which TearDown allows for.
    void SetUp() override {
        SettingsTest::SetUp();
        CLSID clsid;
        ASSERT_EQ(CLSIDFromString(kJesrvClsid, &clsid), S_OK);
        ASSERT_EQ(RegisterServerClass(clsid, kJesrvProgId, kJesrvProgram), S_OK);
        AfxOleGetMessageFilter()->SetMessagePendingDelay(10000);
        std::promise<HWND> ender;
        std::future<HWND> serving = ender.get_future();
        server_ = std::thread([this, clsid, &ender] {
            WNDCLASS wc;
            wc.lpfnWndProc = ender_proc;
            wc.lpszClassName = "SettingsServerEnder";
            RegisterClass(&wc);
            DWORD cookie = 0;
            // The running object refers to the fixture's own member, so the thread has to revoke
            // it and be joined before the fixture is destroyed.
            const bool registered =
                RegisterActiveObject(&fake, clsid, ACTIVEOBJECT_STRONG, &cookie) == S_OK;
            HWND window = registered ? CreateWindowEx(0, "SettingsServerEnder", "", 0, 0, 0, 0, 0,
                                                      nullptr, 0, nullptr)
                                     : nullptr;
            // The value is set on failure too, as a null window. Without it the get() in SetUp
            // would wait forever.
            ender.set_value(window);
            // The null window filter takes messages for the whole thread, not just for this
            // window. GetMessage returns 0 on WM_QUIT, and a null window skips the loop, so a
            // failed start ends by itself.
            for (MSG msg; window != nullptr && GetMessage(&msg, nullptr, 0, 0);)
                DispatchMessage(&msg);
            if (registered)
                RevokeActiveObject(cookie, nullptr);
            if (window != nullptr)
                DestroyWindow(window);
        });
        ender_ = serving.get();
        ASSERT_NE(ender_, nullptr);
        client_ = std::make_unique<Transrv>();
        ASSERT_TRUE(client_->Attached());
        ASSERT_EQ(client_->Init(program.c_str(), 30000), 0);
        options_ = std::make_unique<TransrvOptions>(*client_);
        targets.client = options_.get();
        Start();
    }
    // The options hold a reference to the client, so they go first, and the client goes while the
    // server thread still serves. After a SetUp that stopped early, ender_ may be null and the
    // thread may never have started.
    void TearDown() override {
        options_.reset();
        client_.reset();
        if (ender_ != nullptr)
            PostMessage(ender_, WM_END_SERVER, 0, 0);
        if (server_.joinable())
            server_.join();
        SettingsTest::TearDown();
    }
    // The string and number arguments of the calls of `dispid`.
    std::vector<std::pair<std::string, int32_t>> Calls(long dispid) {
        std::vector<std::pair<std::string, int32_t>> out;
        // The text is the second argument, and at() throws if a call has fewer than two. A call
        // without a third argument reads as 0, the same as one that passed 0.
        for (const FakeCall& call : fake.Calls(dispid))
            out.emplace_back(call.args.at(1).bytes, call.args.size() > 2 ? call.args[2].number : 0);
        return out;
    }
    // Sets the status the server answers with, under the fake's lock because the server thread
    // uses the same object. A call that fails outright is set through fake.failures instead.
    void Script(long dispid, long status) {
        std::lock_guard lock(fake.lock());
        fake.statuses[dispid] = status;
    }

    CFakeTrnSrv fake;

private:
    std::thread server_;
    HWND ender_ = nullptr;
    std::unique_ptr<Transrv> client_;
    std::unique_ptr<TransrvOptions> options_;
};

TEST_F(ServedSettingsTest, StartUpSendsTheCompletedListThenTheMode) {
    Touch(program + "dic/user.JDC");
    settings.LoadMode();
    settings.LoadDict();
    ASSERT_TRUE(settings.ApplyDict(TRUE, 0));
    settings.ApplyMode(FALSE);
    // An entry is a tab, a kind letter and a path without its extension. The learning dictionary
    // leads the list although the test created no file for it, and the closing S has no path.
    const std::string list = "\tL" + program + "DIC/learn\tW" + program + "dic/user\tS";
    EXPECT_EQ(Calls(TRN_SET_DICT_NAME), (std::vector<std::pair<std::string, int32_t>>{{list, 0}}));
    ASSERT_EQ(Calls(TRN_SET_MODE).size(), 1u);
    EXPECT_EQ(Calls(TRN_SET_MODE)[0].first, settings.BuildModeString());
    EXPECT_TRUE(responder.boxes().empty());
    EXPECT_EQ(settings.writableUserDic, 1);
}

TEST_F(ServedSettingsTest, RefusedDictionariesAreDroppedUntilTheBasicOne) {
    Touch(program + "dic/user.JDC");
    const std::string tech = program + "dic\\tech", user = program + "dic/user";
    settings.LoadDict();
    settings.dictList = {
        {tech, DK_TECHNICAL}, {user, DK_USER_WRITABLE}, {"基本語辞書", DK_BASIC}, {"", DK_END}};
    // The server refuses the first dictionary of every list.
    Script(TRN_SET_DICT_NAME, -4021);
    EXPECT_FALSE(settings.ApplyDict(FALSE, 1));
    // The first call has all three dictionaries, the second lacks tech and the third lacks user
    // too. The basic one is then the first, and its refusal ends the retries with a message that
    // announces no new attempt.
    EXPECT_EQ(Calls(TRN_SET_DICT_NAME).size(), 3u);
    EXPECT_EQ(Calls(TRN_SET_DICT_NAME).back().second, 1);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"辞書(" + tech + ")が開けません。\n再設定します。",
                                                 "辞書(" + user + ")が開けません。\n再設定します。",
                                                 "基本辞書が開けません。"}));
}

TEST_F(ServedSettingsTest, KindsOfFilesAndACallThatFails) {
    Touch(program + "dic/tech.jdc");
    // The server numbers kinds differently from DictKind: its 3 means DK_TECHNICAL, which the
    // setup sheet test prints as 4. A plain cast would fail here.
    Script(TRN_GET_DIC_KIND, 3);
    EXPECT_EQ(settings.GetDictKindOfFile((program + "dic\\tech.jdc").c_str()), DK_TECHNICAL);
    ASSERT_EQ(Calls(TRN_GET_DIC_KIND).size(), 1u);
    EXPECT_EQ(Calls(TRN_GET_DIC_KIND)[0].first, program + "dic\\tech.jdc");
    // A call that never reaches the server is shown, and the list stays.
    {
        // The inner scope releases the lock before ApplyDict makes its call, so the server thread
        // is not kept waiting for it.
        std::lock_guard lock(fake.lock());
        fake.failures[TRN_SET_DICT_NAME] = E_FAIL;
    }
    settings.LoadDict();
    // Unlike a refusal, a failed call says nothing about a particular dictionary, so no entry is
    // dropped and one box is shown.
    const DictList before = settings.dictList;
    EXPECT_FALSE(settings.ApplyDict(TRUE, 0));
    EXPECT_EQ(settings.dictList, before);
    EXPECT_EQ(responder.boxes().size(), 1u);
}

}  // namespace

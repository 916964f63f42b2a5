// ejdesk's page translation in the application: the server hooks bound on
// the automation start, so TranHtml translates a page at once, and the end
// of a translation run in its order (close-wait cleared, clipboard start's
// exit posted, then the bar's buttons enabled).
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_view.h"
#include "app/mainfrm/mainfrm.h"
#include "app/res/resource.h"
#include "editor/pagetrans/page_translate.h"
#include "platform/mfc/afxres.h"
#include "tests/ejdesk/ejdesk_fixture.h"

namespace {

using ejdesk_test::g_atBarOn;
using ejdesk_test::g_events;

class EjdeskPageTest : public EjdeskTest {
protected:
    void SetUp() override {
        EjdeskTest::SetUp();
        Serve();
    }
    void TearDown() override {
        g_atBarOn = nullptr;
        EjdeskTest::TearDown();
    }
    static std::string Read(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(EjdeskPageTest, AutomationStartThenTranHtmlTranslatesThePage) {
    page_set_hooks(nullptr, nullptr);
    std::ofstream(dir_.file("p.html")) << "<html><body><p>It is red.</p></body></html>\n";
    CEjdeskApp& app = NewApp({"/Automation"});
    ASSERT_TRUE(app.InitInstance());
    CMorvDoc* doc = app.GetDocument();
    ASSERT_NE(doc, nullptr);
    long token = 0;
    ASSERT_EQ(doc->TranHtml(dir_.file("p.html").c_str(), dir_.file("q.html").c_str(),
                            "http://example.org/", 3, 0, &token),
              TRAN_OK);
    Pump();
    EXPECT_EQ(Read(dir_.file("q.html")),
              "<BASE HREF=\"http://example.org/\">\n"
              "<html>\n<body>\n<p>\n[It is red.]\n</p>\n</body>\n</html>\n");
}

// At the end of a run the bar's buttons come back last: the close-wait flag
// is already cleared and, after a clipboard start, the exit already posted.
TEST_F(EjdeskPageTest, RunEndRestoresInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool exitPosted;  // the clipboard start runs by itself and exits
    } cases[] = {{"file run", {"/NO"}, false}, {"clipboard start", {"/NO", "/C"}, true}};
    for (const Case& c : cases) {
        InstallWebParts();
        std::ofstream(dir_.file("b.txt")) << "It is fine today.\r\n";
        std::vector<std::string> args = c.args;
        args.push_back(dir_.file("b.txt"));
        CEjdeskApp& app = NewApp(args);
        ASSERT_TRUE(app.InitInstance()) << c.name;
        if (!c.exitPosted)
            Pump();
        HWND frame = app.m_pMainWnd->m_hWnd;
        int waitingAtBarOn = -1;
        bool exitAtBarOn = false;
        g_atBarOn = [&] {
            waitingAtBarOn = g_closeWaiting;
            MSG m;
            exitAtBarOn = PeekMessage(&m, frame, WM_COMMAND, WM_COMMAND, PM_NOREMOVE) &&
                          m.wParam == ID_APP_EXIT;
        };
        g_events.clear();
        if (!c.exitPosted)
            app.m_pMainWnd->SendMessage(WM_COMMAND, ID_TRANS_ALL);
        ASSERT_EQ(waitingAtBarOn, -1) << c.name;  // the run goes on through the queue
        g_closeWaiting = 1;                       // a close waits for the run
        for (int i = 0; i < 500 && waitingAtBarOn < 0; ++i) {
            Pump();
            usleep(10000);
        }
        EXPECT_EQ(waitingAtBarOn, 0) << c.name;
        EXPECT_EQ(exitAtBarOn, c.exitPosted) << c.name;
        // The run's start disabled the buttons, its end enabled them.
        const auto off = std::find(g_events.begin(), g_events.end(), "bar off");
        EXPECT_EQ(off, g_events.begin()) << c.name;
        EXPECT_NE(std::find(off, g_events.end(), "bar on"), g_events.end()) << c.name;
        g_atBarOn = nullptr;
        g_closeWaiting = 0;
        Close();
    }
}

}  // namespace

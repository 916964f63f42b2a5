// The view's page translation: TranHtml from a client window in ejdesk
// (progress posts, one completion send, also after a failure), the stop
// message's notice, jedesk's command that does nothing, and the common
// command-state rule.
#include <fstream>
#include <sstream>

#include "app/res/resource.h"
#include "editor/variant/program_variant.h"
#include "tests/app/docview/docview_env.h"

namespace {

// A client window that records the page messages: each percentage, and at
// the completion how many percentages were already waiting for it.
class PageClient {
public:
    PageClient() {
        WNDCLASS wc{};
        wc.lpfnWndProc = Proc;
        wc.lpszClassName = "PageClient";
        RegisterClass(&wc);
        window = CreateWindowEx(0, "PageClient", "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
        percents().clear();
        completions() = 0;
        waitingAtCompletion() = 0;
    }
    ~PageClient() { DestroyWindow(window); }
    long Handle() const { return static_cast<long>(reinterpret_cast<uintptr_t>(window)); }
    static std::vector<int>& percents() {
        static std::vector<int> v;
        return v;
    }
    static int& completions() {
        static int n = 0;
        return n;
    }
    static int& waitingAtCompletion() {
        static int n = 0;
        return n;
    }
    HWND window = nullptr;

private:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_PAGETRANSRATE) {
            percents().push_back(int(wParam));
        } else if (msg == WM_PAGETRANSCOMPLETE) {
            ++completions();
            MSG m;
            while (PeekMessage(&m, hwnd, WM_PAGETRANSRATE, WM_PAGETRANSRATE, PM_NOREMOVE) &&
                   m.message == WM_PAGETRANSRATE && waitingAtCompletion() < 1000) {
                PeekMessage(&m, hwnd, WM_PAGETRANSRATE, WM_PAGETRANSRATE, PM_REMOVE);
                percents().push_back(int(m.wParam));
                ++waitingAtCompletion();
            }
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
};

class ViewPageTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        set_program_variant(kEjdeskVariant);
        StartServer();
        MakeDocument();
        CMorvView::BindPageHooks();
        in = dir.file("page.html");
        out = dir.file("page-ja.html");
        std::ofstream(in) << "<html><body><p>One is here. Two is here.</p>\n"
                             "<p>Three is here.</p></body></html>\n";
    }
    void TearDown() override {
        DocviewTest::TearDown();
        set_program_variant(kJedeskVariant);
    }
    std::string Output() {
        std::ifstream f(out, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    long TranHtml(const std::string& input) {
        long token = 0;
        return doc->TranHtml(input.c_str(), out.c_str(), "", 3, client.Handle(), &token);
    }

    PageClient client;
    std::string in, out;
};

TEST_F(ViewPageTest, TranHtmlPostsPercentagesThenSendsOneCompletion) {
    ASSERT_EQ(TranHtml(in), TRAN_OK);
    Pump();
    EXPECT_NE(Output().find("[One is here.]\n[Two is here.]\n"), std::string::npos) << Output();
    EXPECT_NE(Output().find("[Three is here.]"), std::string::npos);
    EXPECT_EQ(PageClient::completions(), 1);
    // All three percentages were posted before the completion was sent.
    EXPECT_EQ(PageClient::waitingAtCompletion(), 3);
    ASSERT_EQ(PageClient::percents().size(), 3u);
    EXPECT_TRUE(std::is_sorted(PageClient::percents().begin(), PageClient::percents().end()));
    EXPECT_LE(PageClient::percents().back(), 100);
    EXPECT_EQ(view->GetRunMode(), RUN_IDLE);  // TranHtml leaves the run mode alone
}

// The client learns of a failure from the output file alone: a page left
// there by an earlier request must not pass for this one's.
TEST_F(ViewPageTest, MissingInputStillCompletesAndLeavesNoOutput) {
    for (bool earlierPage : {false, true}) {
        if (earlierPage) {
            ASSERT_EQ(TranHtml(in), TRAN_OK);
            Pump();
            ASSERT_TRUE(std::filesystem::exists(out));
        }
        PageClient::percents().clear();
        PageClient::completions() = 0;
        ASSERT_EQ(TranHtml(dir.file("none.html")), TRAN_OK);
        Pump();
        EXPECT_EQ(PageClient::completions(), 1);
        EXPECT_TRUE(PageClient::percents().empty());
        EXPECT_FALSE(std::filesystem::exists(out)) << earlierPage;
    }
}

TEST_F(ViewPageTest, StopMessageShowsTheNoticeAndTheRunGoesOn) {
    ASSERT_EQ(TranHtml(in), TRAN_OK);
    ::PostMessage(view->m_hWnd, WM_PAGETRANSSTOP, 0, 0);
    Pump();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Recieve WM_PAGETRANSSTOP message"});
    EXPECT_EQ(view->pageTransStop, 0);
    EXPECT_NE(Output().find("[Three is here.]"), std::string::npos);
    EXPECT_EQ(PageClient::completions(), 1);
}

TEST_F(ViewPageTest, JedeskTakesTheStopAndLeavesThePageCommandAlone) {
    set_program_variant(kJedeskVariant);
    ASSERT_EQ(TranHtml(in), TRAN_OK);
    ::PostMessage(view->m_hWnd, WM_PAGETRANSSTOP, 0, 0);
    Pump();
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(PageClient::completions(), 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(view->pageTransStop, 1);
}

TEST_F(ViewPageTest, TranHtmlWithoutAViewGivesMinus6) {
    CMorvDoc lone;
    long token = 0;
    EXPECT_EQ(lone.TranHtml(in.c_str(), out.c_str(), "", 3, client.Handle(), &token), TRAN_NO_VIEW);
    Pump();
    EXPECT_EQ(PageClient::completions(), 0);
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Idle exactly when the run mode is 0 and none of the busy flags and the
// scheduled run is set; a given command state follows.
TEST_F(ViewPageTest, IdleCommandRuleTruthTable) {
    for (int bits = 0; bits < 32; ++bits) {
        view->runMode = bits & 1 ? RUN_ALL : RUN_IDLE;
        view->batchBusy = bits >> 1 & 1;
        view->examplesBusy = bits >> 2 & 1;
        view->spellBusy = bits >> 3 & 1;
        g_scheduleRunning = bits >> 4 & 1;
        CCmdUI ui;
        ui.m_nID = ID_BATCH_TRANSLATE;
        ui.m_bEnabled = bits == 0 ? FALSE : TRUE;
        EXPECT_EQ(view->OnUpdateIdleCommand(&ui), bits == 0) << bits;
        EXPECT_EQ(ui.m_bEnabled, bits == 0) << bits;
        EXPECT_EQ(view->OnUpdateIdleCommand(), bits == 0) << bits;
    }
    g_scheduleRunning = 0;
    view->runMode = RUN_IDLE;
    view->batchBusy = view->examplesBusy = view->spellBusy = 0;
    EXPECT_EQ(view->SetRunMode(RUN_PAGE), RUN_PAGE);
    EXPECT_FALSE(Enabled(ID_BATCH_TRANSLATE));
    EXPECT_EQ(view->SetRunMode(RUN_IDLE), RUN_IDLE);
    EXPECT_TRUE(Enabled(ID_BATCH_TRANSLATE));
}

}  // namespace

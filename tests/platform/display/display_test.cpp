// The display backend under a virtual X server: what the editing window
// paints reaches the screen, and the person's keys, clicks, input method
// and clipboard reach the application as the headless tests' messages do.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "editor/zedit/zedit.h"
#include "platform/display/display.h"
#include "platform/mfc/app.h"
#include "platform/text/convert.h"
#include "platform/win/clipboard.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"
#include "x_input.h"

extern char** environ;

namespace {

constexpr uint16_t kPaneStyle = 0x12FE;
constexpr int kWidth = 400;
constexpr int kHeight = 150;

using Message = std::tuple<UINT, WPARAM, LPARAM>;

// The input messages the editing window received, in order.
std::vector<Message> g_log;
WNDPROC g_editProc = nullptr;

LRESULT logging_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if ((msg >= WM_KEYDOWN && msg <= WM_CHAR) || (msg >= WM_LBUTTONDOWN && msg <= WM_RBUTTONDBLCLK))
        g_log.emplace_back(msg, wParam, lParam);
    return CallWindowProc(g_editProc, hwnd, msg, wParam, lParam);
}

[[maybe_unused]] std::string utf8_of(const std::string& sjis) {
    std::string out;
    text_to_utf8(sjis, out);
    return out;
}

// Runs a program with an argument vector; its exit status and its error
// output (ImageMagick reports its figures there).
int run(std::vector<std::string> args, std::string* errors) {
    TempDir dir;
    const std::string errFile = dir.file("err");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errFile);
    errors->assign(std::istreambuf_iterator<char>(in), {});
    return status;
}

// The share of pixels of two pictures that differ by more than a fifth of
// the colour range (ImageMagick's compare); 1 when they cannot be compared.
double differing_share(const std::string& a, const std::string& b, int pixels) {
    std::string figures;
    run({"compare", "-metric", "AE", "-fuzz", "20%", a, b, "null:"}, &figures);
    try {
        return std::stod(figures) / pixels;
    } catch (const std::exception&) {
        return 1.0;
    }
}

// The width and height in a PNG file's header.
std::pair<int, int> png_size(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be32(16), be32(20)};
}

}  // namespace

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Xvfb::Installed())
            GTEST_SKIP()
                << "Xvfb is not installed (Debian package xvfb): the display is not tested";
        std::string why;
        ASSERT_TRUE(xvfb.Start(&why)) << why;
        ASSERT_EQ(app.strings().Load(std::string(SUITE_STAGE_DIR) + "/bin/jedesk.str"), 0);
        ASSERT_TRUE(display_start(&argc, argv));
    }
    void TearDown() override {
        edit.reset();
        frame.reset();
        display_stop();
        g_log.clear();
    }

    // A frame with an editing window holding the sentences given, focused.
    void Make(const std::vector<std::pair<std::string, std::string>>& sentences) {
        edit.reset();
        frame = std::make_unique<CWnd>();
        frame->CreateEx(0, nullptr, "jedesk", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        RECT{40, 30, 40 + kWidth, 30 + kHeight}, nullptr, 0);
        edit = std::make_unique<ZEdit>(nullptr, 0, 0, 0, 0, 0);
        edit->Create(frame.get(), kPaneStyle, 0, 0, 0, 0);
        for (size_t i = 0; i < sentences.size(); ++i)
            edit->InsertSentence(static_cast<uint32_t>(i), sentences[i].first.c_str(),
                                 sentences[i].second.c_str());
        edit->ScrollToSentence(1);
        g_editProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(edit->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(logging_proc)));
        SetFocus(edit->m_hWnd);
        ASSERT_TRUE(PumpUntil([&] { return display_shown(frame->m_hWnd, &origin); }));
    }

    // Runs the layer's messages and the display's events until `done` holds;
    // false when five seconds passed first.
    bool PumpUntil(const std::function<bool()>& done) {
        for (int round = 0; round < 250; ++round) {
            Pump();
            if (done())
                return true;
            display_process(20);
        }
        return false;
    }
    void Pump() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
    }
    // Runs the display a while: what was sent settles.
    void Settle() {
        for (int round = 0; round < 10; ++round) {
            Pump();
            display_process(20);
        }
        Pump();
    }
    std::string Text(uint32_t sentence, int side) {
        char out[2048];
        edit->GetSentenceText(sentence, out, sizeof out, side, 0);
        return out;
    }
    // A screen point of the editing window's client point.
    POINT Screen(int x, int y) {
        POINT p{x, y};
        ClientToScreen(edit->m_hWnd, &p);
        RECT top;
        GetWindowRect(frame->m_hWnd, &top);
        return POINT{origin.x + p.x - top.left, origin.y + p.y - top.top};
    }
    // Compares the frame's picture with the expected one of the same name;
    // SUITE_UPDATE_SCREENSHOTS=1 writes the expected picture instead.
    void ExpectPicture(const std::string& name) {
        Settle();
        const std::string expected = std::string(SUITE_SOURCE_DIR) + "/tests/data/display/" + name;
        const std::string actual = std::string(SUITE_SCREENSHOT_DIR) + "/" + name;
        ASSERT_EQ(display_capture(frame->m_hWnd, actual), 0);
        if (std::getenv("SUITE_UPDATE_SCREENSHOTS") != nullptr) {
            std::ifstream in(actual, std::ios::binary);
            std::ofstream(expected, std::ios::binary) << in.rdbuf();
        }
        const auto [w, h] = png_size(actual);
        EXPECT_EQ(png_size(expected), png_size(actual));
        // Font rendering may differ by a few pixels between releases.
        EXPECT_LT(differing_share(expected, actual, w * h), 0.005)
            << "see " << actual << " against " << expected;
    }

    int argc = 1;
    char name[8] = "display";
    char* argv[2] = {name, nullptr};
    Xvfb xvfb;
    CWinApp app{"test"};
    TestBoxResponder responder;
    POINT origin{};
    std::unique_ptr<CWnd> frame;
    std::unique_ptr<ZEdit> edit;
};

const std::vector<std::pair<std::string, std::string>> kDocument{
    {"図書館は5月に休館します。", "The library closes in May."},
    {"本は駅の近くに返却できます。", "Books can be returned near the station."},
    {"ｶﾀｶﾅ half-width", "two widths: 全角 and ASCII"},
};

TEST_F(DisplayTest, EditorShowsBothWidthsSelectionAndCaret) {
    Make(kDocument);
    edit->SetSelection(2, 7, 1, 2, 12, 1, 2);
    ExpectPicture("editor.png");
    // The caret blinks on screen; the picture shows it where the layer has it.
    EXPECT_TRUE(GetCaretInfo().visible);
}

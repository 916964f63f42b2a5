// jedesk as a person uses it: started in real windows under a virtual X
// server with a window manager, driven by keys and clicks sent through the
// X server, and watched through what reaches the screen: the managed
// windows, pictures of them (kept under the build folder) and the layer's
// control tree the display writes. Nothing answers a dialog but the input
// sent here. One jedesk serves the cases in order; the last one quits it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/run.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"
#include "x_desk.h"

namespace {

// One window of the control tree (platform/display/control_tree.h).
struct Control {
    int depth = 0;
    std::string cls;
    int id = 0;
    XRect rect;
    bool visible = false;
    bool enabled = false;
    std::string text;
};

struct TopWindow {
    unsigned templateId = 0;
    XRect rect;
    std::string caption;
    std::vector<Control> controls;

    const Control* Find(int id) const {
        for (const Control& c : controls)
            if (c.id == id)
                return &c;
        return nullptr;
    }
};

// The layer's message box (platform/win/message_box.h) and its buttons.
constexpr unsigned kBoxTemplate = 0xFF00;
constexpr int kYes = 6, kCancel = 2;

std::vector<TopWindow> parse_tree(const std::string& text) {
    std::vector<TopWindow> tops;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t quote = line.find('"');
        if (quote == std::string::npos)
            continue;
        const std::string quoted = line.substr(quote + 1, line.rfind('"') - quote - 1);
        const size_t indent = line.find_first_not_of(' ');
        std::istringstream fields(line.substr(indent, quote - indent));
        if (indent == 0) {
            TopWindow top;
            std::string word;
            fields >> word >> top.templateId >> top.rect.x >> top.rect.y >> top.rect.width >>
                top.rect.height;
            top.caption = quoted;
            tops.push_back(top);
        } else if (!tops.empty()) {
            Control c;
            c.depth = static_cast<int>(indent / 2);
            int visible = 0, enabled = 0;
            fields >> c.cls >> c.id >> c.rect.x >> c.rect.y >> c.rect.width >> c.rect.height >>
                visible >> enabled;
            c.visible = visible != 0;
            c.enabled = enabled != 0;
            c.text = quoted;
            tops.back().controls.push_back(c);
        }
    }
    return tops;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The number of colours in a picture (ImageMagick's identify); 0 when it
// cannot be read.
int colours_of(const std::string& png) {
    std::string out;
    TempDir dir;
    const std::string file = dir.file("colours");
    std::string errors;
    run({"sh", "-c", "identify -format %k \"$0\" > \"$1\"", png, file}, &errors);
    return std::atoi(read_file(file).c_str());
}

}  // namespace

class RealWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!Xvfb::Installed() || access("/usr/bin/openbox", X_OK) != 0)
            return;
        dir_ = new TempDir;
        xvfb_ = new Xvfb;
        std::string why;
        if (!xvfb_->Start(&why)) {
            std::fprintf(stderr, "%s\n", why.c_str());
            return;
        }
        desk_ = new XDesk;
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        manager_ = spawn_program("/usr/bin/openbox", {"--sm-disable"}, -1, quiet);
        close(quiet);
        for (const double end = now_seconds() + 10;
             now_seconds() < end && !desk_->ManagerRunning();)
            pause_ms(50);
        setenv("SUITE_DESKTOP", dir_->file("desk").c_str(), 1);
        setenv("SUITE_PROFILE", dir_->file("profile").c_str(), 1);
        setenv("SUITE_CONTROL_TREE", dir_->file("tree").c_str(), 1);
        std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/data/samples/oshirase.txt",
                                   dir_->file("oshirase.txt"));
        jedesk_ = Start({dir_->file("oshirase.txt")});
    }
    static void TearDownTestSuite() {
        for (pid_t* pid : {&jedesk_, &manager_})
            if (*pid > 0) {
                kill(*pid, SIGKILL);
                waitpid(*pid, nullptr, 0);
                *pid = -1;
            }
        delete desk_;
        delete xvfb_;
        delete dir_;
        desk_ = nullptr;
        xvfb_ = nullptr;
        dir_ = nullptr;
    }
    void SetUp() override {
        if (desk_ == nullptr || !desk_->ok() || !desk_->ManagerRunning())
            GTEST_SKIP() << "no Xvfb with openbox";
        ASSERT_GT(jedesk_, 0) << "jedesk has ended";
    }

    // jedesk started from the program folder, its errors kept in a file.
    static pid_t Start(const std::vector<std::string>& args) {
        const std::string program = std::string(SUITE_STAGE_DIR) + "/bin/jedesk";
        std::vector<std::string> all{program};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv = spawn_argv(all);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, dir_->file("jedesk.err").c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        pid_t pid = -1;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    static std::vector<TopWindow> Tree() { return parse_tree(read_file(dir_->file("tree"))); }
    // The top-level window of the layer shown on screen for which `match`
    // holds, waited for; false when none came within `seconds`.
    template <typename Match>
    static bool WaitTop(Match match, TopWindow* found, double seconds = 10) {
        for (const double end = now_seconds() + seconds; now_seconds() < end; pause_ms(50))
            for (const TopWindow& top : Tree())
                if (match(top)) {
                    *found = top;
                    return true;
                }
        return false;
    }
    static bool WaitDialog(unsigned templateId, TopWindow* found, double seconds = 10) {
        return WaitTop([&](const TopWindow& t) { return t.templateId == templateId; }, found,
                       seconds);
    }
    static bool WaitNoDialog(unsigned templateId, double seconds = 10) {
        for (const double end = now_seconds() + seconds; now_seconds() < end; pause_ms(50)) {
            bool open = false;
            for (const TopWindow& top : Tree())
                open = open || top.templateId == templateId;
            if (!open)
                return true;
        }
        return false;
    }

    // A picture of a managed window, kept under the build folder; its
    // number of colours (a blank window has one or two).
    static int Shot(unsigned long window, const std::string& name) {
        const std::string png = std::string(SUITE_SCREENSHOT_DIR) + "/" + name + ".png";
        std::string errors;
        char id[32];
        std::snprintf(id, sizeof id, "0x%lx", window);
        run({"import", "-window", id, png}, &errors);
        return colours_of(png);
    }

    // The titles of the managed windows, for a failure's message.
    static std::string Titles() {
        std::string out;
        for (unsigned long w : desk_->Clients())
            out += "[" + desk_->Title(w) + "] ";
        return out;
    }

    // A picture of the whole screen (popups included).
    static int ShotScreen(const std::string& name) {
        const std::string png = std::string(SUITE_SCREENSHOT_DIR) + "/" + name + ".png";
        std::string errors;
        run({"import", "-window", "root", png}, &errors);
        return colours_of(png);
    }

    // Clicks the middle of a control.
    static void ClickControl(const Control& c) {
        desk_->Click(c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2);
    }

    // Opens the menu bar's menu with access key `menu` and chooses the item
    // with access key `item`, as a person does from the keyboard.
    static void Menu(const char* menu, const char* item) {
        desk_->Press(menu, {"Alt_L"});
        pause_ms(300);
        desk_->Press(item);
    }

    static inline TempDir* dir_ = nullptr;
    static inline Xvfb* xvfb_ = nullptr;
    static inline XDesk* desk_ = nullptr;
    static inline pid_t manager_ = -1;
    static inline pid_t jedesk_ = -1;
};

TEST_F(RealWindows, MainWindowIsShownWithItsMenuAndEditor) {
    const unsigned long frame = desk_->WaitFor("oshirase", 30);
    ASSERT_NE(frame, 0u) << read_file(dir_->file("jedesk.err"));
    TopWindow main;
    ASSERT_TRUE(WaitTop(
        [](const TopWindow& t) { return t.caption.find("oshirase") != std::string::npos; }, &main));
    EXPECT_FALSE(main.controls.empty());
    EXPECT_GT(Shot(frame, "main"), 8);
}

// Every menu command of jedesk that opens a dialog reaches it: the dialog
// is on the screen, drawn (more than its background) and, when it is the
// layer's own, shows its controls; closing it from the window manager
// takes it away again.
TEST_F(RealWindows, EveryDialogOfTheMenusIsShownWithItsControls) {
    struct Case {
        const char* menu;
        const char* item;
        const char* name;  // of the picture
        bool layer;        // the layer's dialog (else one of Qt's common dialogs)
    };
    const Case cases[] = {
        {"f", "o", "file-open", false},          {"f", "a", "file-save-as", false},
        {"f", "i", "file-insert-text", false},   {"f", "u", "file-export-text", false},
        {"f", "t", "file-open-template", false}, {"f", "b", "file-batch", false},
        {"f", "p", "file-print", false},         {"f", "r", "file-print-setup", false},
        {"e", "j", "edit-jump", true},           {"d", "l", "dict-lookup", true},
        {"d", "u", "dict-register", true},       {"d", "d", "dict-published", true},
        {"o", "s", "tools-setup", true},         {"c", "s", "examples-search", true},
    };
    const unsigned long frame = desk_->WaitFor("oshirase", 30);
    ASSERT_NE(frame, 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned long> before = desk_->Clients();
        const size_t topsBefore = Tree().size();
        Menu(c.menu, c.item);
        const unsigned long dialog = desk_->WaitForNew(before, 10);
        ASSERT_NE(dialog, 0u) << "no dialog came up";
        pause_ms(300);
        EXPECT_GT(Shot(dialog, c.name), 8) << desk_->Title(dialog);
        if (c.layer) {
            TopWindow shown;
            ASSERT_TRUE(
                WaitTop([&](const TopWindow&) { return Tree().size() > topsBefore; }, &shown));
            const TopWindow top = Tree().back();
            int visibleControls = 0;
            for (const Control& control : top.controls)
                visibleControls += control.visible ? 1 : 0;
            EXPECT_GE(visibleControls, 2) << top.caption;
        }
        const std::string title = desk_->Title(dialog);
        desk_->Press("F4", {"Alt_L"});
        EXPECT_TRUE(desk_->WaitGone(dialog, 10)) << title;
    }
}

// Pictures for the README: the setup sheet and the look-up dialog on the
// word at the caret.
TEST_F(RealWindows, SetupSheetAndLookUpAreShown) {
    const unsigned long frame = desk_->WaitFor("oshirase", 30);
    ASSERT_NE(frame, 0u);
    std::vector<unsigned long> before = desk_->Clients();
    Menu("o", "s");
    unsigned long dialog = desk_->WaitForNew(before, 10);
    ASSERT_NE(dialog, 0u) << "no setup sheet";
    pause_ms(500);
    EXPECT_GT(Shot(dialog, "setup"), 8);
    desk_->Press("F4", {"Alt_L"});
    ASSERT_TRUE(desk_->WaitGone(dialog, 10));

    before = desk_->Clients();
    Menu("d", "l");
    dialog = desk_->WaitForNew(before, 10);
    ASSERT_NE(dialog, 0u) << "no look-up dialog";
    pause_ms(300);
    desk_->Press("Return");
    pause_ms(1500);
    EXPECT_GT(Shot(dialog, "lookup"), 8);
    desk_->Press("F4", {"Alt_L"});
    ASSERT_TRUE(desk_->WaitGone(dialog, 10));
}

// The translation saved under a name typed into the real file dialog.
TEST_F(RealWindows, FileSavedThroughTheFileDialogByTypingItsName) {
    ASSERT_NE(desk_->WaitFor("oshirase", 30), 0u);
    const std::string saved = dir_->file("typed.jtw");
    std::vector<unsigned long> before = desk_->Clients();
    Menu("f", "a");
    unsigned long dialog = desk_->WaitForNew(before, 10);
    ASSERT_NE(dialog, 0u);
    pause_ms(500);
    desk_->Press("a", {"Control_L"});
    desk_->Type(saved);
    desk_->Press("Return");
    ASSERT_TRUE(desk_->WaitGone(dialog, 10));
    for (const double end = now_seconds() + 10;
         now_seconds() < end && access(saved.c_str(), R_OK) != 0;)
        pause_ms(50);
    ASSERT_EQ(access(saved.c_str(), R_OK), 0) << read_file(dir_->file("jedesk.err"));
    EXPECT_NE(desk_->WaitFor("typed", 10), 0u);
}

// Last: a new document typed into and never saved. Quitting from the menu
// asks "Save changes?" in a box on the screen; a click on Yes opens the
// real Save As dialog, the typed name saves the document there, and
// jedesk ends normally.
TEST_F(RealWindows, QuitAsksToSaveANewDocumentThroughSaveAsAndEndsWithExitCodeZero) {
    const unsigned long frame = desk_->WaitFor("typed", 30);
    ASSERT_NE(frame, 0u);
    Menu("f", "n");
    for (const double end = now_seconds() + 10;
         now_seconds() < end && desk_->Title(frame).find("typed") != std::string::npos;)
        pause_ms(50);
    ASSERT_EQ(desk_->Title(frame).find("typed"), std::string::npos) << "no new document";
    const XRect place = desk_->Place(frame);
    desk_->Click(place.x + place.width / 4, place.y + place.height / 2);
    desk_->Type("abc");

    std::vector<unsigned long> before = desk_->Clients();
    Menu("f", "x");
    const unsigned long box = desk_->WaitForNew(before, 10);
    ASSERT_NE(box, 0u) << "no box on the screen " << Titles();
    TopWindow shown;
    ASSERT_TRUE(WaitDialog(kBoxTemplate, &shown)) << "the box is not the layer's";
    EXPECT_GT(Shot(box, "save-changes"), 2);
    const Control* yes = shown.Find(kYes);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(shown.Find(kCancel), nullptr);
    before = desk_->Clients();
    ClickControl(*yes);
    if (!desk_->WaitGone(box, 10)) {
        ShotScreen("save-changes-screen");
        const XRect place = desk_->Place(box);
        FAIL() << "the click on Yes did not answer the box at " << place.x << "," << place.y
               << " (Yes at " << yes->rect.x << "," << yes->rect.y << ")";
    }

    const unsigned long saveAs = desk_->WaitForNew(before, 10);
    ASSERT_NE(saveAs, 0u) << "no Save As dialog " << Titles();
    pause_ms(500);
    const std::string saved = dir_->file("new.jtw");
    desk_->Press("a", {"Control_L"});
    desk_->Type(saved);
    desk_->Press("Return");

    int status = -1;
    bool ended = false;
    for (const double end = now_seconds() + 20; now_seconds() < end && !ended; pause_ms(50))
        ended = waitpid(jedesk_, &status, WNOHANG) == jedesk_;
    ASSERT_TRUE(ended) << "jedesk still runs " << Titles();
    jedesk_ = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status) << "\n"
                                   << read_file(dir_->file("jedesk.err"));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(access(saved.c_str(), R_OK), 0) << read_file(dir_->file("jedesk.err"));
}

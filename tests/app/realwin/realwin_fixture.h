// jedesk as a person uses it: started in real windows under a virtual X
// server with a window manager, driven by keys and clicks sent through the
// X server, and watched through what reaches the screen: the managed
// windows, pictures of them (kept under the build folder) and the layer's
// control tree the display writes. Nothing answers a dialog but the input
// sent here. Each test suite derived from `RealWindows` starts its own
// jedesk on one virtual screen and ends it after its last case.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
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

namespace realwin {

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
inline constexpr unsigned kBoxTemplate = 0xFF00;
inline constexpr int kYes = 6, kCancel = 2;

inline std::vector<TopWindow> parse_tree(const std::string& text) {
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

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The number of colours in a picture (ImageMagick's identify); 0 when it
// cannot be read.
inline int colours_of(const std::string& png) {
    std::string out;
    TempDir dir;
    const std::string file = dir.file("colours");
    std::string errors;
    run({"sh", "-c", "identify -format %k \"$0\" > \"$1\"", png, file}, &errors);
    return std::atoi(read_file(file).c_str());
}

// The desktop and one jedesk on it, shared by a suite's cases. A file of
// cases derives its own suite from it (`class MyCases : public RealWindows
// {};`): each suite starts jedesk on the sample and kills it at its end.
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

    // The menus popped up, as the display writes them beside the tree.
    static std::vector<TopWindow> Popups() {
        std::istringstream lines(read_file(dir_->file("tree") + "-popups"));
        std::string kept;
        bool inPopup = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("popup ", 0) == 0)
                inPopup = true;
            else if (line.empty() || line[0] != ' ')
                inPopup = false;
            if (inPopup)
                kept += line + "\n";
        }
        return parse_tree(kept);
    }
    static bool WaitNoPopupMenu() {
        for (const double end = now_seconds() + 10; now_seconds() < end; pause_ms(50))
            if (Popups().empty())
                return true;
        return false;
    }
    static bool CloseMenu() {
        desk_->Press("Escape");
        return WaitNoPopupMenu();
    }

    // Opens the menu bar's menu with access key `menu` and chooses the item
    // with access key `item`, as a person does from the keyboard. The item's
    // key waits for the menu on the screen: keys sent before the window has
    // the focus (just started, or a dialog just closed) are lost, so Alt and
    // the menu's key are pressed again when no menu came within 2 s.
    static void Menu(const char* menu, const char* item) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            desk_->Press(menu, {"Alt_L"});
            bool shown = false;
            for (const double end = now_seconds() + 2; !shown && now_seconds() < end; pause_ms(50))
                shown = !Popups().empty();
            if (shown)
                break;
        }
        pause_ms(100);
        desk_->Press(item);
    }

    static inline TempDir* dir_ = nullptr;
    static inline Xvfb* xvfb_ = nullptr;
    static inline XDesk* desk_ = nullptr;
    static inline pid_t manager_ = -1;
    static inline pid_t jedesk_ = -1;
};

}  // namespace realwin

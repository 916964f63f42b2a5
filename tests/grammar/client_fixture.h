// The checker client against a view window of the test and a library that
// is the checker's own with answers a test may script.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gcheck/gcheck.h"
#include "grammar/gc_check.h"
#include "grammar/gc_client.h"
#include "grammar/gc_correction.h"
#include "grammar/gc_dialog.h"
#include "grammar/gc_state.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/resources.h"
#include "platform/win/responder.h"
#include "platform/win/test_responder.h"
#include "platform/win/window.h"

// Answers the test scripts over the library's own.
struct FakeScript {
    int32_t initAnswer = 0;  // in place of a successful Ginit
    // Below 0 leaves the index as Ginit set it.
    int32_t failedFile = -1;
    int32_t descAnswer = 0;
    int32_t checkAnswer = 0;  // in place of GCS's answer
    int profileStatus = -1;   // the status a query reports
    int32_t pdictOpenAnswer = 0;
    std::vector<GcErrorRecord*> records;     // listed by GCS in place of its own
    // fake_message reads this at the record's index, so it needs an entry for each scripted
    // record.
    std::vector<std::string> shortMessages;  // by record, for the records above
    std::vector<int> initModes;
    std::vector<int> checkModes;
};
// One object for the whole program, so SetUp resets it to keep one test's script out of the next.
inline FakeScript g_fake;

// Ginit runs first, and a scripted answer replaces only its success. The session is then really
// started although the client is told otherwise; a true failure passes through as it is.
inline int32_t fake_init(uint8_t mode, GcInitBlock* init, GcUser* user) {
    g_fake.initModes.push_back(mode);
    int32_t st = Ginit(mode, init, user);
    if (st == ST_OK && g_fake.initAnswer) {
        if (g_fake.failedFile >= 0)
            init->failedRuleFile = g_fake.failedFile;
        return g_fake.initAnswer;
    }
    return st;
}
// GCS runs whatever is scripted, so length is still set by the library and the client can move on
// to the next sentence. A scripted answer of 0 lets the library's own through.
inline int32_t fake_check(const char* text, int32_t size, int32_t mode, int32_t offset,
                          int32_t* length, GcUser* user) {
    g_fake.checkModes.push_back(mode);
    int32_t st = GCS(text, size, mode, offset, length, user);
    if (!g_fake.records.empty()) {
        // Cleared first, so that a null follows the scripted records and ends the list; they must
        // fit into errors.
        std::fill(std::begin(user->errors), std::end(user->errors), nullptr);
        std::copy(g_fake.records.begin(), g_fake.records.end(), user->errors);
    }
    return g_fake.checkAnswer ? g_fake.checkAnswer : st;
}
inline int32_t fake_message(int32_t op, GcErrorRecord* e, GcMessageRecord* m, GcUser* user) {
    // Scripted records are known by their address and answered here, since Gmessage refuses a
    // record it did not hand out. The text is borrowed from the script, so a release has nothing
    // to free and just clears the pointer.
    for (size_t i = 0; i < g_fake.records.size(); ++i) {
        if (g_fake.records[i] == e) {
            m->shortMessage = op == GC_OP_FETCH ? g_fake.shortMessages[i].c_str() : nullptr;
            m->longMessage = nullptr;
            return ST_OK;
        }
    }
    return Gmessage(op, e, m, user);
}
inline int32_t fake_profile(uint8_t type, uint8_t number, int32_t op, uint8_t* status, uint8_t file,
                            GcUser* user) {
    if (op == GC_PROFILE_QUERY && g_fake.profileStatus >= 0) {
        *status = uint8_t(g_fake.profileStatus);
        return ST_OK;
    }
    // With scripted records the call is answered ST_OK without reaching the library, and status
    // stays as the caller set it.
    return g_fake.records.empty() ? Gprofile(type, number, op, status, file, user) : ST_OK;
}
inline int32_t fake_desc(int32_t op, uint8_t type, uint8_t number, int32_t scope,
                         GcRuleDesc** table, int32_t* count, uint8_t file, GcUser* user) {
    // Runs even when an answer is scripted, so a table the library fetches still reaches the
    // caller.
    int32_t st = Gdesc(op, type, number, scope, table, count, file, user);
    return g_fake.descAnswer ? g_fake.descAnswer : st;
}
// A scripted open does not reach Gpdict; the other operations go through.
inline int32_t fake_pdict(int32_t op, GcPersonalDict* dict, GcUser* user) {
    return op == GC_PDICT_OPEN && g_fake.pdictOpenAnswer ? g_fake.pdictOpenAnswer
                                                         : Gpdict(op, dict, user);
}
// The order has to follow the members of GcLibrary. Gterm, Gstats and Galternatives are the
// library's own.
inline const GcLibrary kFakeLibrary{fake_init, fake_check, fake_message,  Gterm,     fake_profile,
                                    fake_desc, Gstats,     Galternatives, fake_pdict};

// The view: one translation text, the selections and replacements it was sent.
struct TestView {
    std::string text;
    std::vector<std::pair<uint32_t, uint32_t>> selections;
    std::vector<std::string> replacements;
    int declineReplacements = 0;  // the next ones it declines
};
// view_proc is a plain function and finds the test's view through this pointer; while it is null,
// messages go to DefWindowProc.
inline TestView* g_view = nullptr;

// Plays the view's part: the client puts span and text into globals and sends a command, and the
// view reads them while handling it. The end of a span is exclusive.
inline LRESULT view_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_COMMAND && g_view && w == g_gcSelectId) {
        g_view->selections.push_back({g_gcSpanStart, g_gcSpanEnd});
        return 0;
    }
    if (msg == WM_COMMAND && g_view && w == g_gcReplaceId) {
        g_view->replacements.push_back(g_gcReplaceText ? g_gcReplaceText : "");
        // A declined replacement is recorded, but g_gcReplaced is left untouched, which is how the
        // client can tell.
        if (g_view->declineReplacements > 0) {
            --g_view->declineReplacements;
            return 0;
        }
        // The text may change its length here: 16 characters put over 0 to 13 move what follows by
        // 3.
        g_view->text.replace(g_gcSpanStart, g_gcSpanEnd - g_gcSpanStart, g_gcReplaceText);
        g_gcReplaced = 1;
        return 0;
    }
    return DefWindowProc(hwnd, msg, w, l);
}

// Drives the modal dialogs with the test's function.
class DriveResponder : public DialogResponder {
public:
    // Installs itself for its own lifetime and puts the earlier responder back at the end, so
    // nested ones must go in reverse order.
    DriveResponder() : previous_(SetDialogResponder(this)) {}
    ~DriveResponder() override { SetDialogResponder(previous_); }
    std::function<void(HWND, UINT)> drive;

    void DriveDialog(HWND dialog, UINT templateId) override {
        if (drive)
            drive(dialog, templateId);
    }
    // The remaining dialogs are answered as if cancelled.
    UINT ChooseMenuItem(const PopupMenuRequest&) override { return 0; }
    BOOL AnswerFileDialog(OPENFILENAME&, bool) override { return FALSE; }
    BOOL AnswerFontDialog(CHOOSEFONT&) override { return FALSE; }
    BOOL AnswerColorDialog(CHOOSECOLOR&) override { return FALSE; }
    BOOL AnswerPrintDialog(PRINTDLG&) override { return FALSE; }

private:
    DialogResponder* previous_;
};

// Sets up what the client needs around it: the scripted library, a view window, the command ids
// and the dialog resources. The checker is not started here, which leaves a test room to change
// g_fake before it calls Initialize.
class ClientFixture : public testing::Test {
protected:
    void SetUp() override {
        profile_ = std::filesystem::temp_directory_path() /
                   ("gclient-" + std::to_string(getpid()) + "-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(profile_);
        setenv("SUITE_PROFILE", profile_.c_str(), 1);
        g_fake = FakeScript{};
        GcSetLibrary(&kFakeLibrary);
        WNDCLASS wc;
        wc.lpfnWndProc = view_proc;
        wc.lpszClassName = "GcTestView";
        RegisterClass(&wc);
        hwnd_ = CreateWindowEx(0, "GcTestView", "view", 0, 0, 0, 100, 100, nullptr, 0, nullptr);
        g_view = &view_;
        // view_proc compares commands with these ids, so they are set before a check can run.
        g_gcSelectId = 32829;
        g_gcReplaceId = 32830;
        path_from_native(std::string(SUITE_STAGE_DIR) + "/common/", folder_);
        int line = 0;
        std::string message;
        ASSERT_EQ(resources_.Load(std::string(SUITE_SOURCE_DIR) + "/grammar/res/grammar.res", &line,
                                  &message),
                  ST_OK)
            << message;
        previousResources_ = SetResources(&resources_);
    }
    void TearDown() override {
        // The checker is ended first, while the window and the resources are still in place.
        GcTerminate();
        GcSetLibrary(nullptr);
        SetResources(previousResources_);
        g_view = nullptr;
        DestroyWindow(hwnd_);
        std::filesystem::remove_all(profile_);
    }

    // 104 is the template id by which CheckViewDriven knows a correction dialog.
    int Initialize(int level = 1) { return GcInitialize(hwnd_, folder_.c_str(), level, 104); }

    // Checks `text` as the view's translation from `start`, as the view's
    // spell command does; `drive` answers each modal dialog.
    int CheckViewDriven(const std::string& text, std::function<void(HWND, UINT)> drive,
                        int start = 0) {
        // Replacements edit this copy; the string handed to GcCheckText stays as it was.
        view_.text = text;
        dialogs_ = 0;
        responder_.drive = [this, drive](HWND d, UINT id) {
            // Adds 1 for a correction dialog and 0 for other templates.
            dialogs_ += id == 104;
            if (drive)
                drive(d, id);
        };
        return GcCheckText(nullptr, hwnd_, text.c_str(), int(text.size()), start, int(text.size()),
                           1);
    }
    // The same with `runner` acting on each correction dialog's correction.
    int CheckView(const std::string& text, std::function<void(GcCorrection&)> runner = nullptr,
                  int start = 0) {
        return CheckViewDriven(
            text,
            [runner](HWND d, UINT id) {
                if (id != 104 || !runner)
                    return;
                // The runner acts on the correction behind the dialog, and gc_dialog_update is
                // called after it, once the correction has changed.
                runner(*gc_dialog_model(d));
                gc_dialog_update(d);
            },
            start);
    }

    std::filesystem::path profile_;
    std::string folder_;
    HWND hwnd_ = nullptr;
    TestView view_;
    TestBoxResponder boxes_;
    DriveResponder responder_;
    ResourceSet resources_;
    const ResourceSet* previousResources_ = nullptr;
    int dialogs_ = 0;
};

// The example and dictionary dialogs run headless on the data the build
// stages, with an empty user example dictionary of their own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictools/jkeys/japanese_keys.h"
#include "dictools/search/exam_engine.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/messages.h"
#include "platform/win/test_responder.h"
#include "support/temp_dir.h"

// A window that records the commands it is sent.
class CommandRecorder : public CWnd {
public:
    std::vector<UINT> commands;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        // The low word of wParam is the command or control id. The notification code in the high
        // word is dropped, and returning 0 here keeps the command from the base class.
        if (msg == WM_COMMAND) {
            commands.push_back(LOWORD(wParam));
            return 0;
        }
        return CWnd::WindowProc(msg, wParam, lParam);
    }
};

class ExamDialogFixture : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body. The resources and strings are loaded before any
    // window or dialog is created.
    void SetUp() override {
        ASSERT_EQ(app_.resources().Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.rct"), ST_OK);
        ASSERT_EQ(app_.strings().Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.str"), ST_OK);
        const std::string stage = SUITE_STAGE_DIR;
        ASSERT_EQ(engine_.Init((stage + "/sys/corpus").c_str(), user_.file("user").c_str(),
                               (stage + "/sys/eseg").c_str(), (stage + "/common/sys/").c_str()),
                  0);
        // The engine's key extraction goes through this hook, so searches run in this process
        // without the translation server.
        engine_.segKeys = SegKeys;
        ASSERT_TRUE(view_.CreateEx(0, nullptr, "view", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 400},
                                   nullptr, 0));
    }

    // The translation server's key extraction as the server does it.
    static int SegKeys(int mode, const std::string& text, int* count, std::vector<char>& out) {
        // The keys go out as one block: each key with its terminating NUL, then one more NUL to
        // end the list. The keys "ab" and "c" give ab\0c\0\0, six bytes, with a count of 2; no
        // keys give a single NUL.
        std::vector<std::string> keys;
        const int r = ExtractJapaneseKeys(mode, text, keys);
        out.clear();
        for (const std::string& k : keys)
            out.insert(out.end(), k.c_str(), k.c_str() + k.size() + 1);
        out.push_back('\0');
        *count = static_cast<int>(keys.size());
        return r;
    }

    // Dispatches until the queue is empty, so what a posted message posts in turn is handled too.
    // PM_REMOVE is needed for the loop to end.
    static void Pump() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
    }

    // The items of a combo box, top first.
    static std::vector<std::string> Items(HWND dialog, int id) {
        std::vector<std::string> out;
        const auto count = SendDlgItemMessage(dialog, id, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            // CB_GETLBTEXTLEN does not count the terminating NUL. CB_GETLBTEXT writes one too, and
            // it lands on the terminator the string already keeps behind its last character.
            std::string item(static_cast<std::size_t>(SendDlgItemMessage(
                                 dialog, id, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)),
                             '\0');
            SendDlgItemMessage(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(item.data()));
            out.push_back(item);
        }
        return out;
    }

    // Members are destroyed in reverse order: the view goes first, and the temporary directory
    // outlives the engine whose user dictionary lies in it.
    CWinApp app_{"examdialogs"};
    TestResponder responder_;
    TempDir user_;
    ExamSearchEngine engine_;
    CWnd view_;
};

// The example and dictionary dialogs run headless on the data the build
// stages, with an empty user example dictionary of their own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictools/search/exam_engine.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/test_responder.h"
#include "support/temp_dir.h"

class ExamDialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(app_.resources().Load(SUITE_SOURCE_DIR "/app/res/jedesk.rct"), ST_OK);
        ASSERT_EQ(app_.strings().Load(SUITE_SOURCE_DIR "/app/res/jedesk.str"), ST_OK);
        const std::string stage = SUITE_STAGE_DIR;
        ASSERT_EQ(engine_.Init((stage + "/sys/corpus").c_str(), user_.file("user").c_str(),
                               (stage + "/sys/eseg").c_str(), (stage + "/common/sys/").c_str()),
                  0);
        ASSERT_TRUE(view_.CreateEx(0, nullptr, "view", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 400},
                                   nullptr, 0));
    }

    // The items of a combo box, top first.
    static std::vector<std::string> Items(HWND dialog, int id) {
        std::vector<std::string> out;
        const auto count = SendDlgItemMessage(dialog, id, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            std::string item(static_cast<std::size_t>(SendDlgItemMessage(
                                 dialog, id, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)),
                             '\0');
            SendDlgItemMessage(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(item.data()));
            out.push_back(item);
        }
        return out;
    }

    CWinApp app_{"examdialogs"};
    TestResponder responder_;
    TempDir user_;
    ExamSearchEngine engine_;
    CWnd view_;
};

// What the dictionary dialogs' tests share: the shipped codes, jedesk's
// resources and strings, a scripted person and a server in memory that the
// look-up uses.
#pragma once

#include <gtest/gtest.h>

#include "dictools/diccode/real_codes.h"
#include "dictools/dicedit/dic_lookup.h"
#include "dictools/dicedit/fake_dic_server.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/test_responder.h"

class DicDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        load_real_codes();
        ASSERT_EQ(app_.resources().Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.rct"), ST_OK);
        ASSERT_EQ(app_.strings().Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.str"), ST_OK);
        g_dicLookup.SetServer(&server_);
    }
    void TearDown() override {
        g_dicLookup.SetServer(nullptr);
        FreeDicCodes();
    }

    CWinApp app_{"dicdialogs"};
    TestResponder responder_;
    FakeDicServer server_;
};

// jedesk's application object for a test: its profile in the registry of
// the test's own desktop folder, its string table and resources loaded.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/mfc/app.h"
#include "platform/status.h"

inline void set_up_jedesk_app(CWinApp& app, const std::string& desktop) {
    setenv("SUITE_DESKTOP", desktop.c_str(), 1);
    unsetenv("SUITE_PROFILE");
    app.SetRegistryKey("Zenk");
    app.m_pszProfileName = "CompaVerbant/je";
    const std::string bin = std::string(SUITE_STAGE_DIR) + "/bin/";
    ASSERT_EQ(app.strings().Load(bin + "jedesk.str"), ST_OK);
    ASSERT_EQ(app.resources().Load(bin + "jedesk.rct"), ST_OK);
}

// An editor's application object for a test (jedesk's, or ejdesk's by its
// names): its profile in the registry of the test's own desktop folder, its
// string table and resources loaded.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/mfc/app.h"
#include "platform/status.h"

inline void set_up_editor_app(CWinApp& app, const std::string& desktop, const std::string& program,
                              const char* profile) {
    setenv("SUITE_DESKTOP", desktop.c_str(), 1);
    unsetenv("SUITE_PROFILE");
    app.SetRegistryKey("Zenk");
    app.m_pszProfileName = profile;
    const std::string bin = std::string(SUITE_STAGE_DIR) + "/bin/";
    ASSERT_EQ(app.strings().Load(bin + program + ".str"), ST_OK);
    ASSERT_EQ(app.resources().Load(bin + program + ".rct"), ST_OK);
}

inline void set_up_jedesk_app(CWinApp& app, const std::string& desktop) {
    set_up_editor_app(app, desktop, "jedesk", "CompaVerbant/je");
}

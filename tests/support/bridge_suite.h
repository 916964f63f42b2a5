// ejdesk's application (in the test's process) with the real morvsrv from
// the stage, linked as Netscape to the browser bridge on a headless
// Chromium, and a small English site on a loopback server. The bridge and
// the site are the suite's, in a desktop and profile of the suite's own
// (the bridge serves the desktop it was started in, so the tests share it).
// The including test program defines BROWSER_BRIDGE, the bridge's path.
#pragma once

#include <stdlib.h>

#include "ejdesk/ejdesk_app.h"
#include "support/bridge_control.h"
#include "support/loopback_site.h"
#include "support/page_road.h"
#include "support/staged_editor_test.h"
#include "support/temp_dir.h"

class BridgeSuite {
public:
    explicit BridgeSuite(const char* bridgeProgram) : bridge(bridgeProgram) {}
    BridgeSuite(const BridgeSuite&) = delete;
    BridgeSuite& operator=(const BridgeSuite&) = delete;

    // Makes the suite's desktop and profile the present ones again, after a
    // test's set-up chose its own.
    void UseDesktop() const {
        setenv("SUITE_DESKTOP", dir.file("desk").c_str(), 1);
        setenv("SUITE_PROFILE", dir.file("profile").c_str(), 1);
    }

    TempDir dir;

private:
    // Before the site and the bridge: their environment.
    bool ready_ = (UseDesktop(), unsetenv("http_proxy"), true);

public:
    LoopbackSite site;
    bridge_control::Bridge bridge;
};

class EjdeskBridgeTest : public StagedEditorTest<CEjdeskApp> {
protected:
    EjdeskBridgeTest() : StagedEditorTest(kEjdeskUnderTest) {}

    static void SetUpTestSuite() { suite = new BridgeSuite(BROWSER_BRIDGE); }
    static void TearDownTestSuite() {
        delete suite;
        suite = nullptr;
    }
    // Skipped without Chromium. Otherwise the suite's desktop, Netscape's
    // kind, the translated-page cache on in a folder of this test's own and
    // ejdesk's web parts; the test then starts the application.
    void SetUp() override {
        StagedEditorTest::SetUp();
        if (!suite->bridge.Up())
            GTEST_SKIP() << "Chromium (" << DevTools::kProgram
                         << ") could not be started: the test needs it";
        ASSERT_TRUE(suite->site.ok());
        suite->UseDesktop();
        ASSERT_TRUE(page_road::write_settings(dir.file("cache")));
        page_road::install_web_hooks();
    }

    static inline BridgeSuite* suite = nullptr;
};

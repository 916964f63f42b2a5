// What the tests of ejdesk with the browser share. BrowserSuite: a desktop
// and profile of the suite's own (the bridge serves the desktop it was
// started in, so each test goes back to it after its own set-up), a
// loopback site and the browser bridge on a headless Chromium, without a
// proxy. BrowserEditorTest: the fixture of such a suite, ejdesk from the
// stage linked as Netscape to the bridge with the translated-page cache in
// the test's own folder and ejdesk's web parts installed;
// `Fixture::kSiteFolder` names the site's folder. A test is skipped when
// Chromium cannot start.
#pragma once

#include <stdlib.h>

#include <memory>
#include <string>

#include "ejdesk/ejdesk_app.h"
#include "platform/net/devtools.h"
#include "support/bridge_control.h"
#include "support/loopback_site.h"
#include "support/page_road.h"
#include "support/staged_editor_test.h"
#include "support/temp_dir.h"

class BrowserSuite {
public:
    // The site served from `siteFolder`; the bridge started in the suite's
    // desktop.
    explicit BrowserSuite(const std::string& siteFolder) {
        UseDesktop();
        unsetenv("http_proxy");
        site = std::make_unique<LoopbackSite>(siteFolder);
        bridge = std::make_unique<bridge_control::Bridge>(BROWSER_BRIDGE);
    }
    void UseDesktop() const {
        setenv("SUITE_DESKTOP", dir.file("desk").c_str(), 1);
        setenv("SUITE_PROFILE", dir.file("profile").c_str(), 1);
    }

    TempDir dir;
    std::unique_ptr<LoopbackSite> site;
    std::unique_ptr<bridge_control::Bridge> bridge;  // last: it ends first
};

template <class Fixture>
class BrowserEditorTest : public StagedEditorTest<CEjdeskApp> {
protected:
    BrowserEditorTest() : StagedEditorTest(kEjdeskUnderTest) {}

    static void SetUpTestSuite() {
        suite = new BrowserSuite(Fixture::kSiteFolder);
        site = suite->site.get();
        bridge = suite->bridge.get();
    }
    static void TearDownTestSuite() {
        delete suite;
        suite = nullptr;
    }
    // The fixture's own set-up follows unless this one skipped or failed.
    void SetUp() override {
        StagedEditorTest::SetUp();
        if (!bridge->Up())
            GTEST_SKIP() << "Chromium (" << DevTools::kProgram
                         << ") could not be started: the test needs it";
        ASSERT_TRUE(site->ok());
        suite->UseDesktop();
        ASSERT_TRUE(page_road::write_settings(dir.file("cache")));
        page_road::install_web_hooks();
    }
    bool SetUpStopped() const { return IsSkipped() || HasFatalFailure(); }

    static inline BrowserSuite* suite = nullptr;
    static inline LoopbackSite* site = nullptr;
    static inline bridge_control::Bridge* bridge = nullptr;
};

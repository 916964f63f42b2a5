// The browser command target on ejdesk's application (its view translates
// the pages) with the page translator's server hooks replaced by the
// bracketing stand-in, counted, and a cache folder of the test's own.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/docview/morv_view.h"
#include "tests/editor/pagetrans/page_fixture.h"
#include "tests/ejdesk/ejdesk_fixture.h"
#include "web/cache/page_cache.h"
#include "web/road/lark_cmd.h"

namespace road_test {

// Called before each sentence reaches the stand-in server (null: nothing).
inline std::function<void()> g_beforeSentence;

inline long counted_translate(long kind, const char* text, long* length, char* out,
                              unsigned char* info) {
    if (g_beforeSentence)
        g_beforeSentence();
    return page_test::fake_translate(kind, text, length, out, info);
}

// The application as the command target sees it; the bar is absent.
class TestHost : public LarkHost {
public:
    explicit TestHost(CEjdeskApp& app) : app_(app) {}
    BOOL IsMainWndEnabled() const override { return TRUE; }
    void ShowFloatingBar() override {}
    void HideFloatingBar() override {}
    const std::vector<BrowserDef>& BrowserDefinitions() const override { return defs; }
    CMorvView* ActiveView() override { return app_.GetView(); }
    CWnd* MainWnd() override { return app_.m_pMainWnd; }
    CBwin* Bar() override { return nullptr; }
    std::string& DroppedText() override { return dropped; }

    std::vector<BrowserDef> defs;
    std::string dropped;

private:
    CEjdeskApp& app_;
};

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace road_test

class RoadTest : public EjdeskTest {
protected:
    void SetUp() override {
        EjdeskTest::SetUp();
        Serve();
        CEjdeskApp& app = NewApp({"/NO"});
        ASSERT_TRUE(app.InitInstance());
        app.WriteProfileString("SYSTEM", "CacheDir", dir_.file("cache").c_str());
        page_set_hooks(&road_test::counted_translate, &page_test::fake_info);
        page_test::g_sent.clear();
        host_ = std::make_unique<road_test::TestHost>(app);
        lark_ = std::make_unique<CLarkCmd>(*host_);
    }
    void TearDown() override {
        road_test::g_beforeSentence = nullptr;
        lark_.reset();
        host_.reset();
        page_set_hooks(nullptr, nullptr);
        EjdeskTest::TearDown();
    }
    // A page of the test's folder, and its file URL.
    std::string Page(const std::string& name, const std::string& html) {
        std::ofstream(dir_.file(name), std::ios::binary) << html;
        return FileUrl(name);
    }
    std::string FileUrl(const std::string& name) { return "file://" + dir_.file(name); }
    // The names in the cache folder, sorted.
    std::vector<std::string> CacheFiles() {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& e : std::filesystem::directory_iterator(dir_.file("cache"), error))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static size_t Sent() { return page_test::g_sent.size(); }

    std::unique_ptr<road_test::TestHost> host_;
    std::unique_ptr<CLarkCmd> lark_;
};

// ejdesk's settings store over the test registry, with ejdesk's string
// table and resources, browser targets that log what applying the web
// options did, and App Paths entries for browser programs in the test's
// folder.
#pragma once

#include <string>
#include <vector>

#include "editor/zedit/zedit.h"
#include "settings_fixture.h"

// Starts an ejdesk settings store for tests and records, as plain text lines, what it asks of the
// browser and of an editor pane. EjWebTest owns the log; the browser targets hold a reference to
// it, and a pane given the same log adds its lines in call order. SetUp loads ejdesk's strings and
// resources before it starts the store and hands over the targets. Register and Unregister write
// and remove App Paths keys during a test, and TearDown deletes those still listed.
class LoggingBrowserTargets : public BrowserTargets {
public:
    explicit LoggingBrowserTargets(std::vector<std::string>& log) : log_(log) {}
    bool BarExists() override { return bar; }
    void RelayoutBar() override { log_.push_back("relayout"); }
    void ShowBar(bool show) override { log_.push_back(show ? "show" : "hide"); }
    bool LinkBrowser(int kind, const std::string& path, int loadTimeOut,
                     int loadCheckTime) override {
        // Fields are joined by single blanks in argument order: kind 2, path p, 30 and 5 give
        // "link 2 p 30 5".
        log_.push_back("link " + std::to_string(kind) + " " + path + " " +
                       std::to_string(loadTimeOut) + " " + std::to_string(loadCheckTime));
        // A test sets linkAnswer to false to play a browser that refuses; the call is logged
        // either way.
        return linkAnswer;
    }
    void WatchExit(bool on) override { log_.push_back(on ? "watch on" : "watch off"); }
    void ClearCache() override { log_.push_back("clear cache"); }

    bool bar = true;
    bool linkAnswer = true;

private:
    std::vector<std::string>& log_;
};

// An editor pane that logs the quotation marks it is given.
class QuoteLoggingPane : public ZEdit {
public:
    explicit QuoteLoggingPane(std::vector<std::string>& log)
        : ZEdit(nullptr, 0, 0, 0, 0, 0), log_(log) {}
    int SetQuoteMarks(int enable, const char* marks) override {
        log_.push_back("quotes " + std::to_string(enable) + " " + marks);
        return 0;
    }

private:
    std::vector<std::string>& log_;
};

class EjWebTest : public SettingsTest {
protected:
    void SetUp() override {
        // Must run first: it fills `program` and makes the bin folder that the module path below
        // names.
        SettingsTest::SetUp();
        const std::string bin = std::string(SUITE_STAGE_DIR) + "/bin/";
        ASSERT_EQ(app.strings().Load(bin + "ejdesk.str"), ST_OK);
        ASSERT_EQ(app.resources().Load(bin + "ejdesk.rct"), ST_OK);
        ASSERT_TRUE(ej.Init(&app, (program + "bin/ejdesk").c_str()));
        ej.SetTargets(&targets);
        ej.SetBrowserTargets(&browserTargets);
    }
    void TearDown() override {
        for (const std::string& name : registered_)
            RegDeleteKey(HKEY_LOCAL_MACHINE, AppPathsKey(name).c_str());
        SettingsTest::TearDown();
    }
    static std::string AppPathsKey(const std::string& program) {
        return "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + program;
    }
    // Registers `program` under App Paths with a file of the test's folder
    // (made unless `exists` is false); the file's path.
    std::string Register(const std::string& program, bool exists = true) {
        const std::string file = dir.path() + "/apps/" + program;
        std::filesystem::create_directories(dir.path() + "/apps");
        if (exists)
            Touch(file);
        HKEY key = nullptr;
        RegCreateKeyEx(HKEY_LOCAL_MACHINE, AppPathsKey(program).c_str(), 0, nullptr,
                       REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        // The null value name writes the key's default value, where App Paths keeps a program's
        // full path. The size counts the closing NUL.
        RegSetValueEx(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(file.c_str()),
                      DWORD(file.size() + 1));
        RegCloseKey(key);
        registered_.push_back(program);
        return file;
    }
    // Clearing the list leaves TearDown nothing to delete a second time, and a test can register
    // the same programs afresh.
    void Unregister() {
        for (const std::string& name : registered_)
            RegDeleteKey(HKEY_LOCAL_MACHINE, AppPathsKey(name).c_str());
        registered_.clear();
        std::filesystem::remove_all(dir.path() + "/apps");
    }

    // Declared ahead of browserTargets, which binds a reference to it; members are destroyed in
    // reverse order, so the log outlives that reference.
    std::vector<std::string> log;
    LoggingBrowserTargets browserTargets{log};
    // A second store beside the base class's `settings`. Both are given the same `targets`, so
    // what those record can come from either.
    CSettings ej{kEjdesk};

private:
    std::vector<std::string> registered_;
};

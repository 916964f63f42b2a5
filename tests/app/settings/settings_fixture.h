// The settings store over a registry of the test's own, jedesk's string
// table and resources, a program folder in a temporary folder, and targets
// that record what the store gave them.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "platform/mfc/app.h"
#include "platform/reg/registry.h"
#include "platform/status.h"
#include "platform/win/test_responder.h"
#include "support/jedesk_app.h"
#include "support/temp_dir.h"

// The server's calls, answered with scripted statuses (0 when none is left).
class FakeServer : public OptionsServer {
public:
    // The call is recorded before its answer is fetched, so refused calls count as well.
    int SetMode(const std::string& mode) override {
        modes.push_back(mode);
        return Next(modeAnswers);
    }
    int SetDictName(const std::string& list, int apply) override {
        lists.push_back(list);
        // Runs beside `lists`: applies[n] belongs to lists[n].
        applies.push_back(apply);
        return Next(listAnswers);
    }
    int GetDicKind(const std::string& path) override {
        kindPaths.push_back(path);
        return Next(kindAnswers);
    }
    // One queue for each kind of call, taken from the front. With listAnswers of {-4021, 0} the
    // first list sent is refused and the second accepted.
    std::deque<int> modeAnswers, listAnswers, kindAnswers;
    std::vector<std::string> modes, lists, kindPaths;
    std::vector<int> applies;

private:
    // Empty queues are tested first because front() on an empty deque is undefined.
    static int Next(std::deque<int>& answers) {
        if (answers.empty())
            return 0;
        int a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Pointers are null until a test sets them, so a test provides just the parts its step needs.
// Nothing here is owned: tests point at their local objects, which must live as long as the store
// uses them.
class FakeTargets : public SettingsTargets {
public:
    CFrameWnd* MainFrame() override { return frame; }
    CToolBar* MainToolBar() override { return toolBar; }
    void ToolBarLoaded() override { ++toolBarLoads; }
    HWND ActiveViewWindow() override { return nullptr; }
    ZEdit* EditorPane() override { return pane; }
    ExamSearchEngine* ExamEngine() override { return engine; }
    ExamResultDialog* ExamDialog() override { return dialog; }
    OptionsServer* Server() override { return client != nullptr ? client : &server; }

    CFrameWnd* frame = nullptr;
    CToolBar* toolBar = nullptr;
    ZEdit* pane = nullptr;
    ExamSearchEngine* engine = nullptr;
    ExamResultDialog* dialog = nullptr;
    OptionsServer* client = nullptr;  // in place of `server` when set
    int toolBarLoads = 0;
    FakeServer server;
};

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With an empty folder name the paths below would begin at "/P/", outside the test's own
        // folder.
        ASSERT_FALSE(dir.path().empty());
        set_up_jedesk_app(app, dir.path() + "/desktop");
        // The closing separator is part of the value; tests append "bin/jedesk" or "dic/user"
        // directly.
        program = dir.path() + "/P/";
        std::filesystem::create_directories(program + "bin");
        std::filesystem::create_directories(program + "dic");
        // The store is not started here, so a test can first prepare folders or registry values,
        // or start stores of its own.
        settings.SetTargets(&targets);
    }
    // The environment belongs to the whole process, so the variable would otherwise reach the
    // tests that follow.
    void TearDown() override { unsetenv("SUITE_DESKTOP"); }

    // The store started on the program folder of the test.
    void Start() { ASSERT_TRUE(settings.Init(&app, (program + "bin/jedesk").c_str())); }

    // Creates the key if needed and leaves closing it to the caller. In a registry path the slash
    // is an ordinary character, so "CompaVerbant/je" is a single key. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    static HKEY Key(HKEY root, const std::string& section) {
        HKEY key = nullptr;
        const std::string path = "Software\\Zenk\\CompaVerbant/je\\" + section;
        EXPECT_EQ(RegCreateKeyEx(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }
    static void SetString(HKEY root, const std::string& section, const char* name,
                          const std::string& value) {
        HKEY key = Key(root, section);
        // The size of a REG_SZ value counts the closing NUL.
        RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                      DWORD(value.size() + 1));
        RegCloseKey(key);
    }
    static void SetInt(HKEY root, const std::string& section, const char* name, DWORD value) {
        HKEY key = Key(root, section);
        RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
        RegCloseKey(key);
    }
    // Writes one byte, so the file is not empty. The folder must exist already: a stream does not
    // create it, and the failure would go unnoticed.
    void Touch(const std::string& path) { std::ofstream(path).put('x'); }
    // The texts of the message boxes shown so far.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : responder.boxes())
            texts.push_back(box.text);
        return texts;
    }

    // Member order matters: destruction runs backwards, so the store goes before its targets and
    // the temporary folder goes last.
    TempDir dir;
    std::string program;
    CWinApp app{"jedesk"};
    TestResponder responder;
    FakeTargets targets;
    CSettings settings;
};

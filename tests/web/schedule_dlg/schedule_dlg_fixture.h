// A schedule on ejdesk's resources and strings, in a registry and desktop
// of the test's own, with its window made through the schedule's hooks.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "support/jedesk_app.h"
#include "support/temp_dir.h"
#include "web/schedule/schedule.h"
#include "web/schedule_dlg/schedule_dlg.h"

class FakeScheduleHost : public ScheduleHost {
public:
    explicit FakeScheduleHost(CWnd& main) : main_(main) {}
    BOOL IsMainWndEnabled() const override { return TRUE; }
    CWnd* MainWnd() override { return &main_; }
    CMorvView* ActiveView() override { return nullptr; }
    CBwin* Bar() override { return nullptr; }
    CLarkCmd* Road() override { return nullptr; }
    bool ExitRequested() const override { return false; }

private:
    CWnd& main_;
};

// A schedule whose runs are only recorded, by URL.
class RecordingSchedule : public CScheduleCmd {
public:
    using CScheduleCmd::CScheduleCmd;
    void RunOne(ScheduleEntry* entry) override { runs.push_back(entry->url); }
    std::vector<std::string> runs;
};

// One entry as the tests make them.
struct SeedEntry {
    const char* url;
    int kind = SCHEDULE_MANUAL;
    const char* title = "";
};

class ScheduleDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        set_up_editor_app(app, dir.file("desktop"), "ejdesk", "CompaVerbant/ej");
        if (HasFatalFailure())
            return;
        std::filesystem::create_directories(dir.file("P/bin"));
        ASSERT_TRUE(g_settings.Init(&app, dir.file("P/bin/ejdesk").c_str()));
        ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  RECT{0, 0, 800, 600}, nullptr, 0));
        app.m_pMainWnd = &main;
        schedule_dlg_install();
    }
    void TearDown() override {
        Close();
        schedule.reset();
        app.m_pMainWnd = nullptr;
        main.DestroyWindow();
        unsetenv("SUITE_DESKTOP");
    }

    // Closes the window without a question.
    void Close() {
        if (g_scheduleDlg == nullptr)
            return;
        schedule->SetModified(0);
        g_scheduleDlg->DestroyWindow();
    }
    // Stores `entries` (and the auto-save switch) as the registry's whole
    // schedule, then makes the schedule that loads it.
    void Make(const std::vector<SeedEntry>& entries, int autoSave = 1) {
        Close();
        app.WriteProfileInt(kScheduleSection, "AutoSave", autoSave);
        {
            CScheduleCmd writer(host);
            while (!writer.Entries().empty())
                writer.DeleteEntry(writer.Entries().front().get());
            for (const SeedEntry& e : entries) {
                auto entry = std::make_unique<ScheduleEntry>();
                entry->url = e.url;
                entry->kind = e.kind;
                entry->title = e.title;
                entry->weekMask = e.kind == SCHEDULE_WEEKLY ? 2 : 0;
                writer.Append(std::move(entry));
            }
            writer.Save();
        }
        schedule = std::make_unique<RecordingSchedule>(host);
    }
    // Appends `count` manual entries to the schedule, not stored.
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            auto entry = std::make_unique<ScheduleEntry>();
            entry->url = "http://h/" + std::to_string(i);
            schedule->Append(std::move(entry));
        }
    }
    // Opens the window through the schedule; its list.
    HWND Open() {
        schedule->ShowDialog();
        EXPECT_NE(g_scheduleDlg, nullptr);
        return g_scheduleDlg != nullptr ? g_scheduleDlg->List().m_hWnd : nullptr;
    }
    static void Command(UINT id) {
        SendMessage(g_scheduleDlg->m_hWnd, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
    static std::string Cell(HWND list, int item, int column) {
        return CWnd::FromHandle(list) != nullptr
                   ? static_cast<CListCtrl*>(CWnd::FromHandle(list))->GetItemText(item, column)
                   : "";
    }
    static std::vector<std::string> Column(HWND list, int column) {
        std::vector<std::string> texts;
        const int n = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < n; ++i)
            texts.push_back(Cell(list, i, column));
        return texts;
    }
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (const auto& e : schedule->Entries())
            urls.push_back(e->url);
        return urls;
    }
    // The number of entries the registry holds.
    int StoredCount() {
        int n = 0;
        while (static_cast<int>(app.GetProfileInt(
                   kScheduleSection, ("kUpdate" + std::to_string(n)).c_str(), -1)) != -1)
            ++n;
        return n;
    }
    // Runs the next modal dialog with `drive`, then cancels it when the
    // driver left it open; `stayedOpen` tells whether it did.
    void Drive(std::function<void(HWND)> drive, bool* stayedOpen = nullptr) {
        responder.ScriptDialog([drive, stayedOpen](HWND d, UINT) {
            drive(d);
            const bool open = IsWindow(d) && IsWindowVisible(d);
            if (stayedOpen != nullptr)
                *stayedOpen = open;
            if (open)
                SendMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
    }

    TempDir dir;
    CWinApp app{"scheduledlg"};
    TestResponder responder;
    CWnd main;
    FakeScheduleHost host{main};
    std::unique_ptr<RecordingSchedule> schedule;
};

// The timing dialog of an entry: what it shows of the entry, the fields it
// refuses with the dialog left open, and which edits mark the schedule
// modified.
#include <gtest/gtest.h>

#include "schedule_dlg_fixture.h"
#include "web/schedule_dlg/schedule_update_dlg.h"

namespace {

// CB_GETCURSEL gives a zero-based index, or CB_ERR (-1) when nothing is selected, so the tests
// compare list positions, not the hours or minutes shown.
int Selected(HWND dialog, int id) {
    return static_cast<int>(SendMessage(GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0));
}

bool Checked(HWND dialog, int id) {
    return SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool Enabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

void Click(HWND dialog, int id) {
    ControlClick(GetDlgItem(dialog, id));
}

void Type(HWND dialog, int id, const char* text) {
    ControlType(GetDlgItem(dialog, id), text);
}

// Each case writes its values straight into the entry, then opens the dialog on it, so only the
// way from entry to controls is tested here.
TEST_F(ScheduleDlgTest, TimingDialogShowsTheEntry) {
    const struct {
        const char* name;
        int kind, dayHour, dayMinute, weekHour, weekMinute, weekMask, depth;
        // Each time is three indices: half of the day, hour within that half, and minute in steps
        // of five. 13:25 gives 1, 1, 5 (12 + 1 hours, 25 / 5), 9:55 gives 0, 9, 11, and 12:00
        // gives 1, 0, 0.
        int combos[6];  // 1019 1020 1021 1016 1017 1018
        bool dayEnabled, weekEnabled;
        const char* depthText;  // null: depth disabled
    } cases[] = {
        {"daily", SCHEDULE_DAILY, 13, 25, 0, 0, 0, 0, {1, 1, 5, 0, 0, 0}, true, false, nullptr},
        {"weekly", SCHEDULE_WEEKLY, 0, 0, 9, 55, 2 | 32, 2, {0, 0, 0, 0, 9, 11}, false, true, "2"},
        {"manual", SCHEDULE_MANUAL, 23, 55, 12, 0, 0, 1, {1, 11, 11, 1, 0, 0}, false, false, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make({{"http://a/"}});
        ScheduleEntry& e = *schedule->Entries()[0];
        e.kind = c.kind;
        e.dayHour = c.dayHour;
        e.dayMinute = c.dayMinute;
        e.weekHour = c.weekHour;
        e.weekMinute = c.weekMinute;
        e.weekMask = c.weekMask;
        e.depth = c.depth;
        // The settings command works on the selected row, so the entry is chosen before the
        // command is sent.
        ControlChoose(Open(), 0);
        // The checks are handed over before the command that opens the dialog, and they run while
        // it is open.
        Drive([&](HWND d) {
            const int ids[6] = {1019, 1020, 1021, 1016, 1017, 1018};
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(Selected(d, ids[i]), c.combos[i]) << ids[i];
                // The first three ids are the daily time and the last three the weekly one. A
                // manual entry still shows both times but has all six disabled.
                EXPECT_EQ(Enabled(d, ids[i]), i < 3 ? c.dayEnabled : c.weekEnabled) << ids[i];
            }
            for (int day = 0; day < 7; ++day) {
                // Bit n of the mask belongs to kWeekdayChecks[n]: 2 | 32 sets bits 1 and 5, so
                // just those two checks are on.
                EXPECT_EQ(Checked(d, static_cast<int>(kWeekdayChecks[day])),
                          ((c.weekMask >> day) & 1) != 0)
                    << day;
                EXPECT_EQ(Enabled(d, static_cast<int>(kWeekdayChecks[day])), c.weekEnabled);
            }
            EXPECT_TRUE(Checked(d, c.kind == 0 ? 1070 : c.kind == 1 ? 1071 : 1305));
            // 1086 and 1087 exclude each other: depth 0 selects 1086 and turns off the depth field
            // and its spin control, while a depth of 1 or 2 selects 1087 and enables both.
            EXPECT_EQ(Checked(d, 1086), c.depthText == nullptr);
            EXPECT_EQ(Checked(d, 1087), c.depthText != nullptr);
            EXPECT_EQ(Enabled(d, 1083), c.depthText != nullptr);
            EXPECT_EQ(Enabled(d, 1092), c.depthText != nullptr);
            if (c.depthText != nullptr) {
                EXPECT_EQ(GetWindowTextString(GetDlgItem(d, 1083)), c.depthText);
            }
            const LRESULT range = SendMessage(GetDlgItem(d, 1092), UDM_GETRANGE, 0, 0);
            // UDM_GETRANGE returns the upper limit in the low word and the lower one in the high
            // word, so this means depths 1 to 2.
            EXPECT_EQ(range, MAKELPARAM(2, 1));
            EXPECT_EQ(GetWindowTextString(GetDlgItem(d, 1085)), "http://a/");
        });
        Command(ID_SCHEDULE_SETTINGS);
        EXPECT_EQ(responder.dialogs().back(), IDD_SCHEDULE_UPDATE);
    }
}

// A new entry: an empty URL or a weekly time without a weekday is refused
// and the dialog stays; an accepted one is appended, selected and saved.
TEST_F(ScheduleDlgTest, NewEntryIsCheckedBeforeItIsAdded) {
    const struct {
        const char* name;
        const char* url;
        int kind;         // the radio clicked
        int day;          // a weekday check clicked, 0 for none
        const char* box;  // the warning, null for none
        int dayHour, dayMinute, weekMask;
        const char* description;
    } cases[] = {
        {"no URL", "", 1071, 0, "URLを指定してください。", 0, 0, 0, nullptr},
        {"no URL, weekly with a day", "", 1071, 1078, "URLを指定してください。", 0, 0, 0, nullptr},
        {"weekly without a day", "http://x/", 1071, 0, "曜日を指定してください", 0, 0, 0, nullptr},
        {"weekly on Monday", "http://x/", 1071, 1078, nullptr, 0, 0, 2, "月 0時0分 深さ0"},
        {"daily at 15:10", "http://y/", 1070, 0, nullptr, 15, 10, 0, "毎日 15時10分 深さ0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make({{"http://a/"}});
        HWND list = Open();
        bool stayed = false;
        // Boxes are counted from here, so that each case looks only at what its own dialog adds.
        const size_t boxes = responder.boxes().size();
        Drive(
            [&](HWND d) {
                Type(d, 1085, c.url);
                // The kind is clicked before the day or the time, because those controls are
                // enabled only for their own kind.
                Click(d, c.kind);
                if (c.day != 0)
                    Click(d, c.day);
                if (c.kind == 1070) {
                    // Second half of the day, hour 3 and minute index 2 make 12 + 3 = 15 hours and
                    // 2 * 5 = 10 minutes, the 15:10 expected of the entry.
                    ControlChoose(GetDlgItem(d, 1019), 1);
                    ControlChoose(GetDlgItem(d, 1020), 3);
                    ControlChoose(GetDlgItem(d, 1021), 2);
                }
                Click(d, IDOK);
            },
            &stayed);
        Command(ID_SCHEDULE_ADD);
        EXPECT_EQ(stayed, c.box != nullptr);
        if (c.box != nullptr) {
            // This must stop the test on failure, since back() on an empty list is undefined.
            ASSERT_EQ(responder.boxes().size(), boxes + 1);
            EXPECT_EQ(responder.boxes().back().text, c.box);
            EXPECT_EQ(schedule->Entries().size(), 1u);
            continue;
        }
        EXPECT_EQ(responder.boxes().size(), boxes);
        ASSERT_EQ(schedule->Entries().size(), 2u);
        const ScheduleEntry& e = *schedule->Entries()[1];
        EXPECT_EQ(e.url, c.url);
        EXPECT_EQ(e.dayHour, c.dayHour);
        EXPECT_EQ(e.dayMinute, c.dayMinute);
        EXPECT_EQ(e.weekMask, c.weekMask);
        EXPECT_EQ(e.description, c.description);
        // A search from -1 starts at the first row, so the answer 1 also shows that the old row 0
        // is not selected.
        EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
        EXPECT_EQ(StoredCount(), 2);
    }
}

TEST_F(ScheduleDlgTest, AFullScheduleTakesNoNewEntry) {
    Make({});
    Fill(kScheduleMaxEntries);
    Open();
    Command(ID_SCHEDULE_ADD);
    // The limit is checked before the dialog opens, so the user never fills in an entry that
    // cannot be kept.
    EXPECT_TRUE(responder.dialogs().empty());
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].text, "これ以上追加できません。");
    EXPECT_EQ(schedule->Entries().size(), static_cast<size_t>(kScheduleMaxEntries));
}

// Any field that differs marks the schedule modified, the depth alone too;
// a depth out of range is refused.
TEST_F(ScheduleDlgTest, EditsThatChangeAFieldMarkTheScheduleModified) {
    const struct {
        const char* name;
        std::function<void(HWND)> edit;
        // The "nothing" row gives the starting values, depth 0 and cacheOnly 1; a refused edit
        // must leave them as they were.
        int modified, depth, cacheOnly;
        const char* title;
        bool stays;
    } cases[] = {
        {"nothing", [](HWND) {}, 0, 0, 1, "T", false},
        {"linked pages", [](HWND d) { Click(d, 1087); }, 1, 1, 1, "T", false},
        {"two levels",
         [](HWND d) {
             // 1087 comes first because it enables the depth controls. On its own it gives depth
             // 1, and one step of the spin control then makes 2.
             Click(d, 1087);
             ControlSpin(GetDlgItem(d, 1092), 1);
         },
         1, 2, 1, "T", false},
        {"three levels typed",
         [](HWND d) {
             Click(d, 1087);
             // 3 is above the upper limit of 2, so OK leaves the dialog open and neither the depth
             // nor the modified mark changes.
             Type(d, 1083, "3");
         },
         0, 0, 1, "T", true},
        {"cache only off", [](HWND d) { Click(d, 1069); }, 1, 0, 0, "T", false},
        {"title", [](HWND d) { Type(d, 1088, "New"); }, 1, 0, 1, "New", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make({{"http://a/", SCHEDULE_MANUAL, "T"}}, 0);
        ControlChoose(Open(), 0);
        bool stayed = false;
        Drive(
            [&](HWND d) {
                c.edit(d);
                Click(d, IDOK);
            },
            &stayed);
        Command(ID_SCHEDULE_SETTINGS);
        EXPECT_EQ(stayed, c.stays);
        const ScheduleEntry& e = *schedule->Entries()[0];
        EXPECT_EQ(schedule->IsModified(), c.modified);
        EXPECT_EQ(e.depth, c.depth);
        EXPECT_EQ(e.cacheOnly, c.cacheOnly);
        EXPECT_EQ(e.title, c.title);
        // The text of a manual entry has no depth in it, so it stays the same even in the rows
        // that change the depth to 1 or 2.
        EXPECT_EQ(e.description, "手動で更新");
        schedule->SetModified(0);
    }
}

}  // namespace

// The setup sheet's tabs, the look-up dialog with a result, the Ctrl+Y
// popup over a translated sentence and a message box over its window, as a
// person sees and uses them; the pictures the README shows are taken here.
#include <algorithm>

#include "realwin_fixture.h"

using namespace realwin;

namespace {

class Pictures : public RealWindows {
protected:
    static const Control* Visible(const TopWindow& top, const std::string& cls, int depth) {
        for (const Control& c : top.controls)
            if (c.cls == cls && c.depth == depth && c.visible)
                return &c;
        return nullptr;
    }
    // The sheet (the top window with a tab control) as it is now.
    static bool Sheet(TopWindow* sheet, double seconds = 10) {
        return WaitTop(
            [](const TopWindow& t) {
                for (const Control& c : t.controls)
                    if (c.cls == "SysTabControl32")
                        return true;
                return false;
            },
            sheet, seconds);
    }
    // Waits until tab `index` is the chosen one and the page shown is the
    // one that tab names.
    static bool WaitPage(size_t index, std::string* shown) {
        for (const double end = now_seconds() + 10; now_seconds() < end; pause_ms(50)) {
            TopWindow sheet;
            if (!Sheet(&sheet, 1))
                continue;
            const Control* tab = nullptr;
            for (const Control& c : sheet.controls)
                if (c.cls == "Tab" && c.id == static_cast<int>(index))
                    tab = &c;
            const Control* page = Visible(sheet, "#32770", 1);
            *shown = page != nullptr ? page->text : "(no page)";
            if (tab != nullptr && tab->visible && page != nullptr && page->text == tab->text)
                return true;
        }
        return false;
    }
    // A picture of the part of the screen that holds all of `places`.
    static int ShotOf(const std::vector<XRect>& places, const std::string& name) {
        int left = 1 << 20, top = 1 << 20, right = 0, bottom = 0;
        for (const XRect& r : places) {
            left = std::min(left, r.x);
            top = std::min(top, r.y);
            right = std::max(right, r.x + r.width);
            bottom = std::max(bottom, r.y + r.height);
        }
        const std::string screen = std::string(SUITE_SCREENSHOT_DIR) + "/" + name + "-screen.png";
        const std::string png = std::string(SUITE_SCREENSHOT_DIR) + "/" + name + ".png";
        std::string errors;
        run({"import", "-window", "root", screen}, &errors);
        const std::string crop = std::to_string(right - left) + "x" + std::to_string(bottom - top) +
                                 "+" + std::to_string(left) + "+" + std::to_string(top);
        run({"convert", screen, "-crop", crop, "+repage", png}, &errors);
        return colours_of(png);
    }
};

// Each tab of the setup sheet shows its own page when clicked, and Ctrl+Tab
// and Ctrl+Shift+Tab step through the pages round the row.
TEST_F(Pictures, SetupSheetTabsShowTheirPagesByClickAndCtrlTab) {
    ASSERT_NE(desk_->WaitFor("oshirase", 30), 0u) << read_file(dir_->file("jedesk.err"));
    const std::vector<unsigned long> before = desk_->Clients();
    Menu("o", "s");
    const unsigned long window = desk_->WaitForNew(before, 10);
    ASSERT_NE(window, 0u) << "no setup sheet";
    TopWindow sheet;
    ASSERT_TRUE(Sheet(&sheet)) << "the sheet has no tabs";
    std::vector<Control> tabs;
    for (const Control& c : sheet.controls)
        if (c.cls == "Tab")
            tabs.push_back(c);
    ASSERT_EQ(tabs.size(), 5u);
    const char8_t* names[] = {u8"翻訳", u8"辞書", u8"ｽﾍﾟﾙﾁｪｯｸ", u8"ﾌｫﾝﾄと配色", u8"例文"};
    for (size_t i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(tabs[i].text, reinterpret_cast<const char*>(names[i]));
    std::string shown;
    for (size_t i : {4, 0, 3, 2}) {
        SCOPED_TRACE(tabs[i].text);
        ClickControl(tabs[i]);
        ASSERT_TRUE(WaitPage(i, &shown)) << "page shown: " << shown;
    }
    desk_->Press("Tab", {"Control_L"});
    ASSERT_TRUE(WaitPage(3, &shown)) << "Ctrl+Tab; page shown: " << shown;
    desk_->Press("Tab", {"Control_L"});
    desk_->Press("Tab", {"Control_L"});
    ASSERT_TRUE(WaitPage(0, &shown)) << "Ctrl+Tab round the row; page shown: " << shown;
    desk_->Press("Tab", {"Control_L", "Shift_L"});
    ASSERT_TRUE(WaitPage(4, &shown)) << "Ctrl+Shift+Tab; page shown: " << shown;
    ClickControl(tabs[0]);
    ASSERT_TRUE(WaitPage(0, &shown)) << "page shown: " << shown;
    pause_ms(300);
    EXPECT_GT(Shot(window, "pictures-setup"), 8);
    desk_->Press("Escape");
    EXPECT_TRUE(desk_->WaitGone(window, 10));
}

// The look-up dialog on the word selected in the text (the first three
// characters, 図書館) shows what the dictionary holds for it.
TEST_F(Pictures, LookUpShowsTheResultForTheSelectedWord) {
    const unsigned long frame = desk_->WaitFor("oshirase", 30);
    ASSERT_NE(frame, 0u);
    const std::string word = reinterpret_cast<const char*>(u8"図書館");
    const std::string prompt = reinterpret_cast<const char*>(u8"見出し語を入力");
    const auto answered = [&](const TopWindow& t) {
        const Control* headword = t.Find(1022);
        const Control* result = t.Find(1037);
        return headword != nullptr && headword->text == word && result != nullptr &&
               !result->text.empty() && result->text.find(prompt) == std::string::npos;
    };
    // Keys typed while the window manager is still moving the focus from a
    // window just closed are lost: a look-up that does not show the word is
    // closed and the selection and the look-up are asked again.
    const XRect place = desk_->Place(frame);
    unsigned long window = 0;
    TopWindow lookUp;
    bool shown = false;
    for (int attempt = 0; attempt < 4 && !shown; ++attempt) {
        if (window != 0) {
            TopWindow open;
            if (WaitTop([](const TopWindow& t) { return t.Find(1037) != nullptr; }, &open, 2))
                ClickControl(*open.Find(1037));
            pause_ms(300);
            desk_->Press("F4", {"Alt_L"});
            desk_->WaitGone(window, 10);
            window = 0;
        }
        // A click in the first sentence's Japanese, under the menu and toolbar.
        desk_->Click(place.x + 80, place.y + 76);
        pause_ms(300);
        desk_->Press("Home", {"Control_L"});
        for (int i = 0; i < 3; ++i)
            desk_->Press("Right", {"Shift_L"});
        const std::vector<unsigned long> before = desk_->Clients();
        Menu("d", "l");
        window = desk_->WaitForNew(before, 10);
        shown = window != 0 && WaitTop(answered, &lookUp, 10);
    }
    ASSERT_NE(window, 0u) << "no look-up dialog";
    ASSERT_TRUE(shown) << "no result for " << word;
    pause_ms(300);
    EXPECT_GT(Shot(window, "pictures-lookup"), 8);
    // A click in the dialog first: Alt+F4 goes to the active window, and
    // after a retry that may still be the main window.
    if (const Control* result = lookUp.Find(1037))
        ClickControl(*result);
    pause_ms(300);
    desk_->Press("F4", {"Alt_L"});
    EXPECT_TRUE(desk_->WaitGone(window, 10));
}

// After the first sentence is translated (Ctrl+T), Ctrl+Y in its first
// word opens the popup of the word's other translations next to it.
TEST_F(Pictures, CtrlYShowsTheOtherTranslationsOfAWord) {
    const unsigned long frame = desk_->WaitFor("oshirase", 30);
    ASSERT_NE(frame, 0u) << Titles();
    const XRect place = desk_->Place(frame);
    desk_->Click(place.x + 80, place.y + 76);
    desk_->Press("t", {"Control_L"});
    // The popup comes once the translation is there; before that Ctrl+Y
    // only says so in the status bar.
    TopWindow popup;
    bool shown = false;
    for (const double end = now_seconds() + 60; !shown && now_seconds() < end;) {
        desk_->Press("Home", {"Control_L"});
        desk_->Press("Right");
        desk_->Press("y", {"Control_L"});
        shown = WaitDialog(102, &popup, 3);
    }
    if (!shown)
        ShotScreen("pictures-ctrly-failed");
    ASSERT_TRUE(shown) << "no popup " << Titles() << read_file(dir_->file("jedesk.err"));
    pause_ms(500);
    ASSERT_TRUE(WaitDialog(102, &popup));
    EXPECT_GT(ShotOf({desk_->Place(frame), popup.rect}, "pictures-ctrly"), 8);
    desk_->Press("Escape");
    EXPECT_TRUE(WaitNoDialog(102));
}

// A message box of the program (one without an owner window) opens in the
// middle of the screen, not at its corner.
TEST_F(Pictures, MessageBoxOpensInTheMiddleOfTheScreen) {
    const unsigned long frame = desk_->WaitFor("oshirase", 30);
    ASSERT_NE(frame, 0u) << Titles();
    const XRect place = desk_->Place(frame);
    desk_->Click(place.x + place.width / 4, place.y + place.height / 2);
    desk_->Type("abc");
    Menu("f", "n");
    TopWindow box;
    ASSERT_TRUE(WaitDialog(kBoxTemplate, &box)) << "no box " << Titles();
    EXPECT_GT(box.rect.x, 100);
    EXPECT_GT(box.rect.y, 100);
    desk_->Press("Escape");
    EXPECT_TRUE(WaitNoDialog(kBoxTemplate));
}

}  // namespace

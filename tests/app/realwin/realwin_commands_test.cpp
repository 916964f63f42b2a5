// jedesk's commands as a person reaches them: every item of the main menu
// and every accelerator key, read from jedesk's resource file, either runs
// its command (a window comes up, the document changes, the status bar
// speaks) or is greyed as its update handler says in the state the case
// puts the document in; each toolbar button presses and shows its tip; the
// status bar shows its messages and lock-key indicators; the File menu
// lists the recent files and reopens one. Only keys and clicks sent through
// the X server drive it.
#include <sys/stat.h>
#include <algorithm>
#include <cctype>
#include <map>

#include "realwin_fixture.h"

namespace realwin_commands {

using namespace realwin;

struct ResourceItem {
    unsigned id = 0;
    std::string text;
};
struct ResourcePopup {
    std::string title;
    std::string key;  // its access key, a keysym name
    std::vector<ResourceItem> items;
};
struct Accelerator {
    std::string key;  // keysym name
    unsigned id = 0;
    std::vector<const char*> held;
};

// A text as the control tree writes it (the sources are built for code page
// 932).
std::string utf8(std::u8string_view text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

std::string quoted_of(const std::string& line) {
    const size_t first = line.find('"'), last = line.rfind('"');
    return first == std::string::npos || last <= first ? std::string()
                                                       : line.substr(first + 1, last - first - 1);
}

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The top-level popups of menu `id` in a resource file (the form of
// platform/win/resources.h).
std::vector<ResourcePopup> resource_menu(const std::string& rct, unsigned id) {
    std::vector<ResourcePopup> popups;
    std::istringstream lines(rct);
    bool inside = false;
    int depth = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> w = words_of(line);
        if (w.empty())
            continue;
        if (!inside) {
            inside = w.size() == 2 && w[0] == "menu" && w[1] == std::to_string(id);
            continue;
        }
        if (w[0] == "popup") {
            if (++depth == 1) {
                const std::string title = quoted_of(line);
                const size_t amp = title.find('&');
                popups.push_back({title,
                                  amp == std::string::npos
                                      ? std::string()
                                      : std::string(1, char(std::tolower(title[amp + 1]))),
                                  {}});
            }
        } else if (w[0] == "end") {
            if (depth-- == 0)
                break;
        } else if (w[0] == "item" && depth == 1) {
            popups.back().items.push_back({unsigned(std::stoul(w[1])), quoted_of(line)});
        }
    }
    return popups;
}

// The keys of accelerator table `id`, as keysym names with the modifiers
// held around them.
std::vector<Accelerator> resource_accelerators(const std::string& rct, unsigned id) {
    static const std::map<std::string, std::string> names = {
        {"ESCAPE", "Escape"}, {"BACK", "BackSpace"}, {"DELETE", "Delete"}, {"INSERT", "Insert"}};
    std::vector<Accelerator> keys;
    std::istringstream lines(rct);
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> w = words_of(line);
        if (w.empty())
            continue;
        if (!inside) {
            inside = w.size() == 2 && w[0] == "accelerators" && w[1] == std::to_string(id);
            continue;
        }
        if (w[0] == "end")
            break;
        if (w[0] != "key" || w.size() < 3)
            continue;
        Accelerator a;
        const auto named = names.find(w[1]);
        a.key = named != names.end() ? named->second
                : w[1].size() == 1   ? std::string(1, char(std::tolower(w[1][0])))
                                     : w[1];
        a.id = unsigned(std::stoul(w[2]));
        for (size_t i = 3; i < w.size(); ++i)
            a.held.push_back(w[i] == "CONTROL" ? "Control_L"
                             : w[i] == "SHIFT" ? "Shift_L"
                                               : "Alt_L");
        keys.push_back(a);
    }
    return keys;
}

// Command ids of the framework and of jedesk used by the cases.
constexpr unsigned kFileNew = 57600, kFileSave = 57603, kFileSaveAs = 57604, kRecent1 = 57616,
                   kExit = 57665, kCut = 57635, kCopy = 57634, kPaste = 57637, kUndo = 57643;
constexpr int kNo = 7, kOk = 1;

// What a command does that a person sees.
enum class Effect {
    Greyed,     // greyed in the case's state: choosing it does nothing
    NewWindow,  // a new window comes up (closed again with Alt+F4)
    Question,   // the layer's message box asks (answered No, Cancel or OK)
    Popup,      // a popup menu comes up (dismissed with Escape)
    Modifies,   // the document changes: Save is no longer greyed
    Selects,    // text is selected: Copy is no longer greyed
    Message,    // the status bar's message changes
    Clipboard,  // the clipboard's text changes
    Own,        // a case of its own follows (New, Save, the recent files, Exit)
};

// What a row does before its command: the state the command needs.
enum class Before {
    Nothing,
    Home,           // the caret on the first character by keys alone
    SelectAll,      // Ctrl+A
    SelectFew,      // the first three characters of the source text
    SelectLater,    // the fifth and sixth characters of the source text
    CaretInPhrase,  // the caret on the second character of the source text
    CopyAll,        // all the text copied to the clipboard
};

class MenuCommands : public RealWindows {
protected:
    static std::string Resources() {
        return read_file(std::string(SUITE_SOURCE_DIR) + "/jedesk/res/jedesk.rct");
    }

    // The tip shown, empty for none.
    static std::string Tip() {
        std::istringstream lines(read_file(dir_->file("tree") + "-popups"));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("tip ", 0) == 0)
                return quoted_of(line);
        return {};
    }

    // Opens a menu of the menu bar with Alt and its access key; the popup
    // that lists `firstId` as it shows.
    // Opens `menu` with Alt and its access key. A key pressed while the
    // window manager still hands the focus back from a menu just closed is
    // lost: when no menu came within 2 s, no menu is open, so the keys are
    // pressed again.
    static bool OpenMenu(const ResourcePopup& menu, TopWindow* shown) {
        const unsigned firstId = menu.items.at(0).id;
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (attempt > 0 && !Popups().empty())
                CloseMenu();
            desk_->Press(menu.key.c_str(), {"Alt_L"});
            for (const double end = now_seconds() + 2; now_seconds() < end; pause_ms(50))
                for (const TopWindow& popup : Popups())
                    if (popup.Find(int(firstId)) != nullptr ||
                        (firstId == kRecent1 && !popup.controls.empty())) {
                        *shown = popup;
                        return true;
                    }
        }
        return false;
    }
    // The resource menu holding command `id`.
    static const ResourcePopup* MenuOf(unsigned id) {
        static const std::vector<ResourcePopup> menus = resource_menu(Resources(), 128);
        for (const ResourcePopup& m : menus)
            for (const ResourceItem& item : m.items)
                if (item.id == id)
                    return &m;
        return nullptr;
    }
    // Whether the menu shows command `id` enabled (the menu opened and closed
    // again); false also when it does not show it.
    static bool Enabled(unsigned id) {
        const ResourcePopup* menu = MenuOf(id);
        TopWindow shown;
        if (menu == nullptr || !OpenMenu(*menu, &shown))
            return false;
        const Control* item = shown.Find(int(id));
        const bool on = item != nullptr && item->enabled;
        CloseMenu();
        return on;
    }
    static bool WaitEnabled(unsigned id, bool on, double seconds = 10) {
        for (const double end = now_seconds() + seconds; now_seconds() < end; pause_ms(200))
            if (Enabled(id) == on)
                return true;
        return false;
    }

    // The main window in the control tree (the one with the status bar).
    static bool Main(TopWindow* main) {
        for (const TopWindow& top : Tree())
            for (const Control& c : top.controls)
                if (c.cls == "pane") {
                    *main = top;
                    return true;
                }
        return false;
    }
    // The text a status bar pane shows (0: the message pane).
    static std::string Pane(unsigned id) {
        TopWindow main;
        if (Main(&main))
            for (const Control& c : main.controls)
                if (c.cls == "pane" && unsigned(c.id) == id)
                    return c.text;
        return {};
    }
    template <typename Holds>
    static bool WaitPane(unsigned id, Holds holds, std::string* seen = nullptr) {
        std::string text;
        for (const double end = now_seconds() + 10; now_seconds() < end; pause_ms(50))
            if (holds(text = Pane(id)))
                return true;
        if (seen != nullptr)
            *seen = text;
        return false;
    }

    // A click into the source side of the editor: the caret there, nothing
    // selected, the status bar's message cleared; no menu open.
    static void ClickSource() {
        if (!Popups().empty())
            CloseMenu();
        // Keys first: a click on words highlighted as corresponding would
        // pop up their translations; moving the caret ends the highlight.
        desk_->Press("End");
        desk_->Press("Home", {"Control_L"});
        const unsigned long frame = desk_->WaitFor("CompaVerbant", 10);
        const XRect place = desk_->Place(frame);
        desk_->Click(place.x + place.width / 4, place.y + place.height / 2);
        pause_ms(200);
    }

    static void Prepare(Before before) {
        if (before == Before::Home) {
            if (!Popups().empty())
                CloseMenu();
            desk_->Press("End");
            desk_->Press("Home", {"Control_L"});
            pause_ms(200);
            return;
        }
        ClickSource();
        switch (before) {
            case Before::Nothing:
            case Before::Home:
                break;
            case Before::SelectAll:
                desk_->Press("a", {"Control_L"});
                break;
            case Before::SelectFew:
                desk_->Press("Home", {"Control_L"});
                for (int i = 0; i < 3; ++i)
                    desk_->Press("Right", {"Shift_L"});
                break;
            case Before::SelectLater:
                desk_->Press("Home", {"Control_L"});
                for (int i = 0; i < 4; ++i)
                    desk_->Press("Right");
                for (int i = 0; i < 2; ++i)
                    desk_->Press("Right", {"Shift_L"});
                break;
            case Before::CaretInPhrase:
                desk_->Press("Home", {"Control_L"});
                desk_->Press("Right");
                break;
            case Before::CopyAll:
                desk_->Press("a", {"Control_L"});
                desk_->Press("c", {"Control_L"});
                for (const double end = now_seconds() + 10;
                     now_seconds() < end && desk_->Clipboard(2).empty();)
                    pause_ms(100);
                break;
        }
        pause_ms(200);
    }

    // Checks that `effect` follows from what `act` does (a key or a click).
    template <typename Act>
    static void ExpectEffect(Effect effect, Act act) {
        const std::vector<unsigned long> before = desk_->Clients();
        const std::string message = Pane(0);
        const std::string clipboard = desk_->Clipboard(2);
        act();
        switch (effect) {
            case Effect::NewWindow: {
                const unsigned long window = desk_->WaitForNew(before, 15);
                ASSERT_NE(window, 0u) << "no window came up " << Titles();
                pause_ms(300);
                desk_->Press("F4", {"Alt_L"});
                EXPECT_TRUE(desk_->WaitGone(window, 10)) << desk_->Title(window);
                break;
            }
            case Effect::Question: {
                TopWindow box;
                ASSERT_TRUE(WaitDialog(kBoxTemplate, &box)) << "no question " << Titles();
                const Control* answer = box.Find(kNo);
                answer = answer != nullptr ? answer : box.Find(kCancel);
                answer = answer != nullptr ? answer : box.Find(kOk);
                ASSERT_NE(answer, nullptr);
                ClickControl(*answer);
                EXPECT_TRUE(WaitNoDialog(kBoxTemplate));
                break;
            }
            case Effect::Popup: {
                // A popup of the command's own, not a menu of the menu bar.
                bool up = false;
                for (const double end = now_seconds() + 15; now_seconds() < end && !up;
                     pause_ms(50))
                    for (const TopWindow& popup : Popups())
                        up = up || (!popup.controls.empty() &&
                                    MenuOf(unsigned(popup.controls[0].id)) == nullptr);
                EXPECT_TRUE(up) << "no popup menu; the status bar shows [" << Pane(0) << "]";
                EXPECT_NE(desk_->WaitForPopup(1), 0u) << "no popup on the screen";
                CloseMenu();
                break;
            }
            case Effect::Modifies:
                EXPECT_TRUE(WaitEnabled(kFileSave, true, 30))
                    << "the document did not change; the status bar shows [" << Pane(0) << "]";
                break;
            case Effect::Clipboard: {
                std::string now;
                for (const double end = now_seconds() + 15;
                     now_seconds() < end &&
                     ((now = desk_->Clipboard(2)).empty() || now == clipboard);)
                    pause_ms(100);
                EXPECT_FALSE(now.empty() || now == clipboard) << "the clipboard did not change";
                break;
            }
            case Effect::Selects:
                EXPECT_TRUE(WaitEnabled(kCopy, true)) << "nothing was selected";
                break;
            case Effect::Message: {
                std::string seen;
                EXPECT_TRUE(WaitPane(
                    0, [&](const std::string& t) { return !t.empty() && t != message; }, &seen))
                    << "the status bar still shows [" << seen << "]";
                break;
            }
            case Effect::Greyed:
            case Effect::Own:
                break;
        }
    }

    // Saves the document (it must be modified): afterwards Save is greyed.
    static void SaveFromTheMenu() {
        TopWindow file;
        ASSERT_TRUE(OpenMenu(*MenuOf(kFileSave), &file));
        const Control* save = file.Find(int(kFileSave));
        ASSERT_NE(save, nullptr);
        ASSERT_TRUE(save->enabled);
        ClickControl(*save);
        ASSERT_TRUE(WaitNoPopupMenu());
        ASSERT_TRUE(WaitEnabled(kFileSave, false)) << "Save did not save";
    }

    static inline std::string saved_;  // the file the document is saved in
};

// The document saved under a typed name: the status bar says so, and the
// lock keys' indicators come and go with the keys.
TEST_F(MenuCommands, StatusBarShowsItsMessagesAndIndicators) {
    ASSERT_NE(desk_->WaitFor("oshirase", 30), 0u) << read_file(dir_->file("jedesk.err"));
    TopWindow main;
    for (const double end = now_seconds() + 10; now_seconds() < end && !Main(&main);)
        pause_ms(50);
    ASSERT_TRUE(Main(&main)) << "no status bar in the control tree";

    saved_ = dir_->file("commands.jtw");
    const std::vector<unsigned long> before = desk_->Clients();
    Menu("f", "a");
    const unsigned long dialog = desk_->WaitForNew(before, 10);
    ASSERT_NE(dialog, 0u);
    pause_ms(500);
    desk_->Press("a", {"Control_L"});
    desk_->Type(saved_);
    desk_->Press("Return");
    ASSERT_TRUE(desk_->WaitGone(dialog, 10));
    std::string seen;
    EXPECT_TRUE(WaitPane(
        0, [](const std::string& t) { return t == utf8(u8"翻訳ファイルへ保存しました。"); }, &seen))
        << "the status bar shows [" << seen << "]";
    EXPECT_EQ(access(saved_.c_str(), R_OK), 0);

    struct Lock {
        const char* key;
        unsigned indicator;
        const char* text;
    };
    for (const Lock& lock : {Lock{"Caps_Lock", 59137, "CAP"}, Lock{"Num_Lock", 59138, "NUM"}}) {
        SCOPED_TRACE(lock.text);
        const bool wasOn = !Pane(lock.indicator).empty();
        desk_->Press(lock.key);
        EXPECT_TRUE(WaitPane(lock.indicator, [&](const std::string& t) {
            return wasOn ? t.empty() : t == lock.text;
        }));
        desk_->Press(lock.key);
        EXPECT_TRUE(WaitPane(lock.indicator, [&](const std::string& t) {
            return wasOn ? t == lock.text : t.empty();
        }));
    }
}

// Every item of the main menu. The state is a saved document with the caret
// in the source text, nothing selected and nothing on the clipboard, unless
// a row prepares another one for its command.
TEST_F(MenuCommands, EveryMenuItemRunsItsCommandOrIsGreyed) {
    struct Row {
        Effect effect;
        Before before = Before::Nothing;
    };
    const std::map<unsigned, Row> expected = {
        // ﾌｧｲﾙ
        {kFileNew, {Effect::Own}},
        {57601, {Effect::NewWindow}},
        {kFileSave, {Effect::Greyed}},  // unmodified
        {kFileSaveAs, {Effect::NewWindow}},
        {32796, {Effect::NewWindow}},
        {32797, {Effect::NewWindow}},
        {32934, {Effect::NewWindow}},
        {32782, {Effect::NewWindow}},
        {57607, {Effect::NewWindow}},
        {57609, {Effect::NewWindow}},
        {57606, {Effect::NewWindow}},
        {kRecent1, {Effect::Own}},
        {kExit, {Effect::Own}},
        // 編集
        {kUndo, {Effect::Greyed}},  // nothing done since the document was opened
        {kCut, {Effect::Greyed}},   // nothing selected
        {kCopy, {Effect::Greyed}},
        {kPaste, {Effect::Greyed}},  // nothing on the clipboard
        {57642, {Effect::Selects}},
        {32778, {Effect::NewWindow}},
        {32783, {Effect::Greyed}},  // nothing searched for yet
        {32781, {Effect::NewWindow}},
        {32786, {Effect::NewWindow}},
        {32931, {Effect::Question}},
        // 翻訳
        {32787, {Effect::Modifies}},
        {32773, {Effect::Modifies}},
        {32774, {Effect::Greyed}},  // no run
        {32779, {Effect::Modifies, Before::SelectFew}},
        {32809, {Effect::Modifies, Before::CaretInPhrase}},
        {32867, {Effect::Modifies, Before::SelectLater}},
        {32777, {Effect::Modifies}},
        {32798, {Effect::Modifies}},
        {32970, {Effect::Clipboard, Before::CopyAll}},
        {32775, {Effect::Message, Before::Home}},
        {32776, {Effect::Message, Before::Home}},  // this word's cannot change: it says so
        // 辞書
        {32799, {Effect::NewWindow}},
        {32800, {Effect::NewWindow}},
        {32801, {Effect::NewWindow}},
        // ﾂｰﾙ
        {32932, {Effect::Greyed}},  // the caret is in the source text
        {32771, {Effect::NewWindow}},
        // 例文
        {32966, {Effect::NewWindow}},
        {32967, {Effect::Greyed}},  // no user example collection is open
        {32968, {Effect::NewWindow}},
        // ﾍﾙﾌﾟ
        {57666, {Effect::Greyed}},  // no help
        {57668, {Effect::Greyed}},
        {57664, {Effect::NewWindow}},
    };
    ASSERT_FALSE(saved_.empty()) << "the document was not saved";
    const std::vector<ResourcePopup> menus = resource_menu(Resources(), 128);
    ASSERT_EQ(menus.size(), 7u);
    for (const ResourcePopup& menu : menus)
        for (const ResourceItem& item : menu.items) {
            SCOPED_TRACE(menu.title + " " + item.text + " " + std::to_string(item.id));
            const auto row = expected.find(item.id);
            ASSERT_NE(row, expected.end()) << "a menu item without its row";
            const Effect effect = row->second.effect;
            Prepare(row->second.before);
            TopWindow shown;
            ASSERT_TRUE(OpenMenu(menu, &shown)) << "the menu did not open";
            const Control* entry = shown.Find(int(item.id));
            ASSERT_NE(entry, nullptr) << "the menu does not show the item";
            if (effect == Effect::Own) {
                CloseMenu();
                continue;
            }
            EXPECT_EQ(entry->enabled, effect != Effect::Greyed);
            if (!entry->enabled) {
                // A click on a greyed item does nothing; the menu stays.
                ClickControl(*entry);
                pause_ms(300);
                EXPECT_FALSE(Popups().empty());
                CloseMenu();
                continue;
            }
            ExpectEffect(effect, [&] { ClickControl(*entry); });
            if (effect == Effect::Modifies)
                SaveFromTheMenu();
        }
}

// Every accelerator key of the main window reaches its command before the
// window with the focus sees the key; each row prepares what its command
// needs. Copy's keys put the selection on the clipboard; a key whose
// command is greyed shows greyed in the menu.
TEST_F(MenuCommands, EveryAcceleratorRunsItsCommand) {
    struct Row {
        const char* key;
        unsigned id;
        Effect effect;
        Before before;
    };
    const Row rows[] = {
        {"t", 32787, Effect::Modifies, Before::Nothing},
        {"k", 32779, Effect::Modifies, Before::SelectFew},
        {"l", 32809, Effect::Modifies, Before::CaretInPhrase},
        {"e", 32867, Effect::Modifies, Before::SelectFew},   // released by Ctrl+L
        {"Escape", 32774, Effect::Greyed, Before::Nothing},  // no run
        {"d", 32799, Effect::NewWindow, Before::Nothing},
        {"p", 57607, Effect::NewWindow, Before::Nothing},
        {"g", 32801, Effect::NewWindow, Before::Nothing},
        {"r", 32966, Effect::NewWindow, Before::Nothing},
        {"a", 57642, Effect::Selects, Before::Nothing},
        {"c", kCopy, Effect::Clipboard, Before::SelectAll},
        {"Insert", kCopy, Effect::Clipboard, Before::SelectFew},
        {"x", kCut, Effect::Modifies, Before::SelectFew},
        {"z", kUndo, Effect::Modifies, Before::Nothing},
        {"Delete", kCut, Effect::Modifies, Before::SelectFew},
        {"BackSpace", kUndo, Effect::Modifies, Before::Nothing},
        {"v", kPaste, Effect::Modifies, Before::Nothing},
        {"Insert", kPaste, Effect::Modifies, Before::Nothing},
        {"f", 32778, Effect::NewWindow, Before::Nothing},
        {"F3", 32783, Effect::Greyed, Before::Nothing},  // nothing searched for
        {"h", 32781, Effect::NewWindow, Before::Nothing},
        {"j", 32786, Effect::NewWindow, Before::Nothing},
        {"m", 32771, Effect::NewWindow, Before::Nothing},
        {"b", 32775, Effect::Message, Before::Home},
        {"y", 32776, Effect::Message, Before::Home},
    };
    ASSERT_NE(desk_->WaitFor("commands", 30), 0u) << "the saved document is not shown";
    const std::vector<Accelerator> keys = resource_accelerators(Resources(), 128);
    ASSERT_EQ(keys.size(), std::size(rows));
    for (const Row& row : rows) {
        const Accelerator* key = nullptr;
        for (const Accelerator& k : keys)
            if (k.key == row.key && k.id == row.id)
                key = &k;
        ASSERT_NE(key, nullptr) << row.key << " " << row.id << " is no accelerator";
        std::string name = key->key;
        for (const char* h : key->held)
            name = std::string(h) + "+" + name;
        SCOPED_TRACE(name + " " + std::to_string(key->id));
        Prepare(row.before);
        if (row.effect == Effect::Greyed) {
            EXPECT_FALSE(Enabled(row.id)) << "not greyed in the menu";
            continue;
        }
        ExpectEffect(row.effect, [&] { desk_->Press(key->key.c_str(), key->held); });
        if (row.effect == Effect::Modifies)
            SaveFromTheMenu();
    }
}

// Each button of the toolbar: its tip shows in a popup while the pointer
// rests on it, and a click runs its command (or does nothing, greyed, as
// the command's menu item).
TEST_F(MenuCommands, EveryToolbarButtonShowsItsTipAndRunsItsCommand) {
    const std::map<unsigned, Effect> expected = {
        {kFileNew, Effect::Own},    {57601, Effect::NewWindow}, {kFileSave, Effect::Greyed},
        {kCut, Effect::Greyed},     {kCopy, Effect::Greyed},    {kPaste, Effect::Modifies},
        {32773, Effect::Modifies},  {32774, Effect::Greyed},    {32799, Effect::NewWindow},
        {57664, Effect::NewWindow},
    };
    ASSERT_NE(desk_->WaitFor("commands", 30), 0u) << "the saved document is not shown";
    ClickSource();
    TopWindow main;
    ASSERT_TRUE(Main(&main));
    std::vector<Control> buttons;
    for (const Control& c : main.controls)
        if (c.cls == "button")
            buttons.push_back(c);
    ASSERT_FALSE(buttons.empty()) << "no toolbar";
    for (const Control& button : buttons) {
        SCOPED_TRACE(button.text + " " + std::to_string(button.id));
        const auto row = expected.find(unsigned(button.id));
        ASSERT_NE(row, expected.end()) << "a button without its row";
        EXPECT_FALSE(button.text.empty()) << "no tip";
        ClickSource();
        // Rests on the button: the tip comes up.
        desk_->Move(button.rect.x + button.rect.width / 2, button.rect.y + button.rect.height / 2);
        std::string tip;
        for (const double end = now_seconds() + 10; now_seconds() < end && tip != button.text;
             pause_ms(50))
            tip = Tip();
        EXPECT_EQ(tip, button.text);
        EXPECT_NE(desk_->WaitForPopup(5), 0u) << "no tip on the screen";
        if (row->second == Effect::Own)
            continue;
        TopWindow now;
        ASSERT_TRUE(Main(&now));
        const Control* current = now.Find(button.id);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->enabled, row->second != Effect::Greyed);
        ExpectEffect(row->second, [&] { ClickControl(button); });
        if (row->second == Effect::Modifies)
            SaveFromTheMenu();
    }
    desk_->Move(0, 0);
}

// The File menu lists the file saved; after File > New, choosing it there
// opens it again.
TEST_F(MenuCommands, RecentFileListReopensTheSavedFile) {
    const unsigned long frame = desk_->WaitFor("commands", 30);
    ASSERT_NE(frame, 0u) << "the saved document is not shown";
    const ResourcePopup& file = *MenuOf(kFileNew);
    TopWindow shown;
    ASSERT_TRUE(OpenMenu(file, &shown));
    const Control* newItem = shown.Find(int(kFileNew));
    ASSERT_NE(newItem, nullptr);
    ClickControl(*newItem);
    for (const double end = now_seconds() + 10;
         now_seconds() < end && desk_->Title(frame).find("commands") != std::string::npos;)
        pause_ms(50);
    ASSERT_EQ(desk_->Title(frame).find("commands"), std::string::npos) << "no new document";

    ASSERT_TRUE(OpenMenu(file, &shown));
    const Control* recent = shown.Find(int(kRecent1));
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->enabled);
    EXPECT_NE(recent->text.find("commands.jtw"), std::string::npos) << recent->text;
    ClickControl(*recent);
    // The file names a user dictionary this installation lacks: jedesk asks
    // whether to make it, and the answer No opens the file without it.
    TopWindow box;
    if (WaitDialog(kBoxTemplate, &box, 5) && box.Find(kNo) != nullptr)
        ClickControl(*box.Find(kNo));
    if (desk_->WaitFor("commands", 10) == 0) {
        std::string shown;
        for (const TopWindow& top : Tree())
            for (const Control& c : top.controls)
                shown += "[" + c.text + "] ";
        ADD_FAILURE() << "the file was not opened: " << Titles() << shown;
    }
}

// Last: File > Exit with the document saved ends jedesk with exit code 0.
TEST_F(MenuCommands, ExitFromTheMenuEndsJedesk) {
    ASSERT_NE(desk_->WaitFor("CompaVerbant", 30), 0u);
    TopWindow shown;
    ASSERT_TRUE(OpenMenu(*MenuOf(kExit), &shown));
    const Control* exit = shown.Find(int(kExit));
    ASSERT_NE(exit, nullptr);
    ClickControl(*exit);
    int status = -1;
    bool ended = false;
    for (const double end = now_seconds() + 20; now_seconds() < end && !ended; pause_ms(50))
        ended = waitpid(jedesk_, &status, WNOHANG) == jedesk_;
    ASSERT_TRUE(ended) << "jedesk still runs " << Titles();
    jedesk_ = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace realwin_commands

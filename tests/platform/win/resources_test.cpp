// The resource file: dialog templates, menus, accelerators and toolbars,
// what a damaged file gives, and the program's own resource file.
#include "platform/win/resources.h"
#include "platform/win/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/res/resource.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "support/temp_dir.h"

namespace {

// Resource files are UTF-8 (the sources' plain literals are Shift-JIS).
const std::u8string_view kGoodText =
    u8R"res(# a resource file
dialog 137 "印刷選択" 10 20 222 100 WS_POPUP|WS_CAPTION|0x80
  control 1082 Button "原文のみ(&O)" 7 7 80 10 BS_AUTORADIOBUTTON|WS_GROUP|WS_TABSTOP
  control -1 Static "from" 7 30 20 8
  control 1092 Edit "" 30 30 40 12 WS_BORDER|ES_NUMBER
end

menu 128
  popup "ﾌｧｲﾙ(&F)"
    item 57600 "新規作成(&N)\tCtrl+N"
    separator
    item 57665 "終了(&X)" GRAYED
  end
  item 57664 "About"
end

accelerators 128
  key T 32787 CONTROL
  key DELETE 57635 SHIFT
  key F3 32783
end

toolbar 128 32 30
  button 57600
  separator
  button 57601
end

bitmap 128 3 2
  color k 000000
  color r C02020
  row "k.r"
  row "rrk"
end
)res";
const std::string_view kGood(reinterpret_cast<const char*>(kGoodText.data()), kGoodText.size());

TEST(ResourceFile, HoldsDialogsMenusAcceleratorsAndToolbars) {
    ResourceSet set;
    std::string message;
    ASSERT_EQ(set.Parse(kGood, nullptr, &message), ST_OK) << message;
    const DialogTemplate* d = set.FindDialog(137);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->caption, "印刷選択");
    EXPECT_EQ(d->rect, (RECT{10, 20, 232, 120}));
    EXPECT_EQ(d->style, WS_POPUP | WS_CAPTION | 0x80);
    ASSERT_EQ(d->items.size(), 3u);
    EXPECT_EQ(d->items[0].id, 1082);
    EXPECT_EQ(d->items[0].className, "Button");
    EXPECT_EQ(d->items[0].style, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP);
    EXPECT_EQ(d->items[1].id, -1);
    EXPECT_EQ(d->items[2].style, WS_BORDER | ES_NUMBER);

    const ResourceSet* previous = SetResources(&set);
    HMENU menu = LoadMenu(128);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 2);
    HMENU file = GetSubMenu(menu, 0);
    EXPECT_EQ(GetMenuText(menu, 0, MF_BYPOSITION), "ﾌｧｲﾙ(&F)");
    EXPECT_EQ(GetMenuText(file, 57600, MF_BYCOMMAND), "新規作成(&N)\tCtrl+N");
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
    EXPECT_EQ(GetMenuState(menu, 57665, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(GetMenuItemID(menu, 1), 57664u);
    DestroyMenu(menu);

    EXPECT_EQ(FindAccelerator(128, 'T', true, false, false), 32787u);
    EXPECT_EQ(FindAccelerator(128, 'T', false, false, false), 0u);
    EXPECT_EQ(FindAccelerator(128, VK_DELETE, false, true, false), 57635u);
    EXPECT_EQ(FindAccelerator(128, 0x72, false, false, false), 32783u);
    SetResources(previous);

    const ToolBarTemplate* bar = set.FindToolBar(128);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width, 32);
    EXPECT_EQ(bar->buttons, (std::vector<UINT>{57600, 0, 57601}));

    const BitmapTemplate* image = set.FindBitmap(128);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    const uint32_t k = 0xFF000000, r = 0xFFC02020;
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{k, 0, r, r, r, k}));
}

TEST(ResourceFile, ADamagedFileIsRefusedNamingItsLine) {
    struct Case {
        const char* content;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"menu 1\n  item 5 \"a\"\n", 2, "line 2: the block has no end"},
        {"dialog 1 \"d\" 0 0 10 10\n  control 1 Fancy \"x\" 0 0 1 1\nend\n", 2,
         "line 2: unknown control class"},
        {"\n\ndialog 1 \"d\" 0 0 10 10 WS_NONSENSE\nend\n", 3, "line 3: unknown style WS_NONSENSE"},
        {"menu 0\nend\n", 1, "line 1: 0 is out of range"},
        {"menu 70000\nend\n", 1, "line 1: 70000 is out of range"},
        {"menu 1\n  item 2 \"open\n", 2, "line 2: a text is not closed or has an unknown escape"},
        {"menu 1\n  item 2 \"a\\q\"\nend\n", 2,
         "line 2: a text is not closed or has an unknown escape"},
        {"menu 1\nend\nmenu 1\nend\n", 4, "line 4: the id is used twice"},
        {"accelerators 1\n  key T 5 HYPER\nend\n", 2, "line 2: unknown key flag HYPER"},
        {"accelerators 1\n  key F13 5\nend\n", 2, "line 2: unknown key F13"},
        {"toolbar 1 16 x\nend\n", 1, "line 1: \"x\" is not a number"},
        {"end\n", 1, "line 1: a dialog, menu, accelerators, toolbar or bitmap is expected"},
        {"bitmap 1 2 1\n  row \"kk\"\nend\n", 2, "line 2: unknown colour k"},
        {"bitmap 1 2 1\n  color k 00000\nend\n", 2,
         "line 2: a colour is a character and six hexadecimal digits"},
        {"bitmap 1 2 1\n  color . 000000\nend\n", 2,
         "line 2: a colour is a character and six hexadecimal digits"},
        {"bitmap 1 2 1\n  color k 00000g\nend\n", 2,
         "line 2: a colour is a character and six hexadecimal digits"},
        {"bitmap 1 2 1\n  row \"...\"\nend\n", 2, "line 2: the row does not fit the bitmap's size"},
        {"bitmap 1 2 1\n  row \"..\"\n  row \"..\"\nend\n", 3,
         "line 3: the row does not fit the bitmap's size"},
        {"bitmap 1 2 2\n  row \"..\"\nend\n", 3,
         "line 3: the bitmap has fewer rows than its height"},
        {"bitmap 1 2 1\n  pixel 1\nend\n", 2, "line 2: a color, row or end is expected"},
        {"bitmap \"\" 1 1\n  row \".\"\nend\n", 1, "line 1: a bitmap's name is empty"},
        {"bitmap \"A\" 1 1\n  row \".\"\nend\nbitmap \"A\" 1 1\n  row \".\"\nend\n", 6,
         "line 6: the id is used twice"},
        {"menu 1\n  item 2 \"\xff\"\nend\n", 2, "line 2: the text cannot be held in Shift-JIS"},
        {"menu 1 2\nend\n", 1, "line 1: unexpected \"2\""},
    };
    for (const Case& c : cases) {
        ResourceSet set;
        ASSERT_EQ(set.Parse(kGood), ST_OK);
        int line = 0;
        std::string message;
        EXPECT_EQ(set.Parse(c.content, &line, &message), ST_FILE_FORMAT) << c.content;
        EXPECT_EQ(line, c.line) << c.content;
        EXPECT_EQ(message, c.message) << c.content;
        EXPECT_EQ(set.FindDialog(137), nullptr);  // nothing of a refused file is kept
    }
}

TEST(ResourceFile, NamedBitmapsAreFoundByName) {
    ResourceSet set;
    ASSERT_EQ(set.Parse("bitmap 7 2 1\n  color k 000000\n  row \"kk\"\nend\n"
                        "bitmap \"FACE\" 3 1\n  color s 808080\n  row \"s.s\"\nend\n"),
              ST_OK);
    EXPECT_EQ(set.FindBitmap(std::string("7")), nullptr);
    EXPECT_EQ(set.FindBitmap(std::string("face")), nullptr);
    const ResourceSet* previous = SetResources(&set);
    BitmapTemplate image;
    EXPECT_FALSE(LoadBitmapResource("NONE", LR_DEFAULTCOLOR, &image));
    EXPECT_TRUE(image.pixels.empty());
    EXPECT_TRUE(LoadBitmapResource("FACE", LR_LOADMAP3DCOLORS, &image));
    SetResources(previous);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.pixels.size(), 3u);
    EXPECT_EQ(image.pixels[1], 0u);
}

TEST(ResourceFile, LoadReportsAMissingOrEmptyFile) {
    ResourceSet set;
    EXPECT_EQ(set.Load("/nonexistent/jedesk.rct"), ST_FILE_OPEN);
    TempDir dir;
    for (const char* text : {"", "\n\n"}) {
        std::ofstream(dir.file("empty.rct"), std::ios::trunc) << text;
        std::string message;
        EXPECT_EQ(set.Load(dir.file("empty.rct"), nullptr, &message), ST_FILE_FORMAT);
        EXPECT_FALSE(message.empty());
    }
}

TEST(ResourceFile, JedeskContextMenuHoldsThePaneCommands) {
    ResourceSet set;
    std::string message;
    ASSERT_EQ(set.Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.rct", nullptr, &message), ST_OK)
        << message;
    const ResourceSet* previous = SetResources(&set);
    HMENU bar = LoadMenu(IDR_PANE_CONTEXT);
    ASSERT_NE(bar, nullptr);
    HMENU popup = GetSubMenu(bar, 0);
    EXPECT_EQ(GetMenuItemCount(popup), 15);
    for (UINT id :
         {ID_WORD_CORRESPOND, ID_WORD_CHANGE, ID_PHRASE_SET, ID_DICT_LOOKUP, ID_REFDIC,
          ID_PHRASE_KIND_AUTO, ID_PHRASE_KIND_ADJECTIVE, ID_PHRASE_KIND_ADVERB, ID_PHRASE_RELEASE,
          ID_PHRASE_NO_TRANSLATE, ID_PHRASE_KIND_NONE, ID_PHRASE_KIND_NOUN, ID_PHRASE_KIND_VERB})
        EXPECT_NE(GetMenuState(popup, id, MF_BYCOMMAND), static_cast<UINT>(-1)) << id;
    EXPECT_EQ(GetMenuText(popup, 7, MF_BYPOSITION), "ﾌﾚｰｽﾞ種別(Z)");
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(popup, 7)), 8);
    DestroyMenu(bar);
    SetResources(previous);
}

// Every toolbar of the program has its images: one of the toolbar's size for
// each button.
TEST(ResourceFile, JedeskToolbarsHaveAnImageForEveryButton) {
    ResourceSet set;
    ASSERT_EQ(set.Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.rct"), ST_OK);
    for (UINT id : {128u, 133u, 136u}) {
        const ToolBarTemplate* bar = set.FindToolBar(id);
        const BitmapTemplate* images = set.FindBitmap(id);
        ASSERT_NE(bar, nullptr) << id;
        ASSERT_NE(images, nullptr) << id;
        const auto buttons =
            std::count_if(bar->buttons.begin(), bar->buttons.end(), [](UINT b) { return b != 0; });
        EXPECT_EQ(images->width, bar->width * buttons) << id;
        EXPECT_EQ(images->height, bar->height) << id;
    }
}

}  // namespace

// ejdesk's translation-options page alone in a sheet: its check boxes show
// the store's switches, Reset brings back the defaults and Save copies the
// boxes back without touching the numeric parameters.
#include "app/setup/ej_mode_page.h"

#include <functional>

#include "tests/app/settings/settings_fixture.h"

namespace {

// Dialog 113 as ejdesk's resource file has it (the boxes only), in the
// resource file's UTF-8.
constexpr char8_t kPageTemplate[] =
    u8"dialog 113 \"翻訳\" 0 0 240 120 WS_CHILD\n"
    u8"  control 1005 Button \"大文字･小文字を区別しないで訳す(&U)\" 8 8 220 10 "
    u8"BS_AUTOCHECKBOX|WS_TABSTOP\n"
    u8"  control 1006 Button \"長い文章を節・句ごとに区切って訳す(&L)\" 8 24 220 10 "
    u8"BS_AUTOCHECKBOX|WS_TABSTOP\n"
    u8"  control 1007 Button \"命令文を平叙文として訳す(&I)\" 8 40 220 10 "
    u8"BS_AUTOCHECKBOX|WS_TABSTOP\n"
    u8"  control 1013 Button \"ですます調で訳す(&T)\" 8 56 220 10 BS_AUTOCHECKBOX|WS_TABSTOP\n"
    u8"  control 1031 Button \"カタカナを「・」でつなぐ(&K)\" 8 72 220 10 "
    u8"BS_AUTOCHECKBOX|WS_TABSTOP\n"
    u8"  control 1047 Button \"訳語を学習する（「学習辞書」を使う）(&G)\" 8 88 220 10 "
    u8"BS_AUTOCHECKBOX|WS_TABSTOP\n"
    u8"end\n";

class EjModePageTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ASSERT_EQ(app.resources().Parse(reinterpret_cast<const char*>(kPageTemplate)), ST_OK);
    }
    // Shows the page in a sheet; the user does `act` and the sheet closes
    // with OK.
    void Run(CEjModePage& page, const std::function<void(CEjModePage&)>& act) {
        CPropertySheet sheet("設定");
        sheet.AddPage(&page);
        responder.ScriptDialog([&](HWND, UINT) {
            act(page);
            ControlClick(GetDlgItem(sheet.m_hWnd, IDOK));
        });
        sheet.DoModal();
    }
    std::vector<int> Boxes(CEjModePage& page) {
        std::vector<int> checked;
        for (int id : IDC_EJ_MODE_FLAGS)
            checked.push_back(int(page.IsDlgButtonChecked(id)));
        return checked;
    }

    CSettings ej{kEjdesk};
};

TEST_F(EjModePageTest, BoxesShowTheStoreAndSaveCopiesThemBack) {
    const int stored[] = {1, 0, 1, 0, 0, 1};
    std::copy(std::begin(stored), std::end(stored), ej.ejMode.flag);
    ej.ejMode.yaku[3] = 42;
    CEjModePage page(ej);
    std::vector<int> shown;
    Run(page, [&](CEjModePage& p) {
        shown = Boxes(p);
        ControlClick(GetDlgItem(p.m_hWnd, 1005));  // Up off
        ControlClick(GetDlgItem(p.m_hWnd, 1013));  // Desumasu on
    });
    EXPECT_EQ(shown, std::vector<int>({1, 0, 1, 0, 0, 1}));
    // The store changes only through Save.
    EXPECT_EQ(ej.ejMode.flag[EjTranslationMode::UP], 1);
    page.Save(ej.ejMode);
    EXPECT_EQ(std::vector<int>(ej.ejMode.flag, ej.ejMode.flag + EjTranslationMode::FLAGS),
              std::vector<int>({0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(ej.ejMode.yaku[3], 42);
}

TEST_F(EjModePageTest, ResetShowsTheDefaults) {
    for (int32_t& f : ej.ejMode.flag)
        f = 1 - f;  // every switch away from its default
    ej.ejMode.yaku[0] = 7;
    CEjModePage page(ej);
    std::vector<int> before, after;
    Run(page, [&](CEjModePage& p) {
        before = Boxes(p);
        p.Reset();
        p.UpdateData(FALSE);
        after = Boxes(p);
    });
    EXPECT_EQ(before, std::vector<int>({1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(after, std::vector<int>({0, 0, 0, 0, 1, 1}));
    page.Save(ej.ejMode);
    EjTranslationMode expected;
    expected.yaku[0] = 7;
    EXPECT_EQ(ej.ejMode, expected);
}

}  // namespace

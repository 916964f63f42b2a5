// Dialogs driven by the test responder: data exchange, validation, Cancel,
// the default without a driver, modeless dialogs and property sheets.
#include "platform/mfc/dialog.h"

#include <gtest/gtest.h>

#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/test_responder.h"

namespace dialog_test {

// Controls 1 and 2 are IDOK and IDCANCEL. WS_GROUP on 1082 opens the radio group and WS_GROUP on
// 1092 closes it, so the group has three buttons with the indexes 0 to 2. Dialogs 201 and 202 may
// both use 1001, since each page looks up ids among its own children.
const char* const kResources = R"(
dialog 200 "Print range" 0 0 200 100 WS_POPUP|WS_CAPTION
  control 1082 Button "Source" 10 10 80 10 BS_AUTORADIOBUTTON|WS_GROUP
  control 1077 Button "Target" 10 22 80 10 BS_AUTORADIOBUTTON
  control 1079 Button "Both" 10 34 80 10 BS_AUTORADIOBUTTON
  control 1092 Edit "" 100 10 40 12 WS_BORDER|WS_TABSTOP|WS_GROUP
  control 1024 Button "Learn" 100 30 40 10 BS_AUTOCHECKBOX|WS_TABSTOP
  control 1036 ComboBox "" 100 44 60 50 CBS_DROPDOWNLIST
  control 1 Button "OK" 150 80 40 14 BS_DEFPUSHBUTTON|WS_TABSTOP
  control 2 Button "Cancel" 100 80 40 14 WS_TABSTOP
end
dialog 201 "Mode" 0 0 200 100 WS_CHILD
  control 1001 Edit "" 10 10 40 12 WS_TABSTOP
end
dialog 202 "Fonts" 0 0 200 100 WS_CHILD
  control 1001 Edit "" 10 10 40 12 WS_TABSTOP
end
)";

class RangeDlg : public CDialog {
public:
    RangeDlg() : CDialog(200) {}
    // Index within the radio group, not a control id: 1 stands for button 1077.
    int side = 1;
    int first = 5;
    int learn = BST_CHECKED;
    int kind = 0;

    BOOL OnInitDialog() override {
        // The list is filled before the base call because that call runs the exchange which
        // selects item `kind`; in an empty list there would be nothing to select.
        for (const char* k : {"text", "parallel", "html"})
            SendDlgItemMessage(m_hWnd, 1036, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(k));
        return CDialog::OnInitDialog();
    }

protected:
    // Runs in both directions, filling the controls at the start and reading them on OK. The range
    // check has to follow directly after the DDX_Text of the same field, as it is that field which
    // gets the focus when the check fails.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Radio(dx, 1082, side);
        DDX_Text(dx, 1092, first);
        DDV_MinMaxInt(dx, first, 1, 9999);
        DDX_Check(dx, 1024, learn);
        DDX_CBIndex(dx, 1036, kind);
    }
};

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        int line = 0;
        // Parse reports the line it stopped at, which is printed if the resource text is rejected.
        ASSERT_EQ(app.resources().Parse(kResources, &line), ST_OK) << line;
    }
    CWinApp app{"dialogs"};
    TestResponder responder;
};

HWND item(HWND dialog, int id) {
    return GetDlgItem(dialog, id);
}

TEST_F(Dialogs, ModalDialogExchangesDataBothWays) {
    RangeDlg dlg;
    // Called from within DoModal once the dialog is initialised, so the first checks see what the
    // exchange wrote from the members.
    responder.ScriptDialog([](HWND d, UINT id) {
        EXPECT_EQ(id, 200u);
        EXPECT_EQ(IsDlgButtonChecked(d, 1077), static_cast<UINT>(BST_CHECKED));
        EXPECT_EQ(GetDlgItemString(d, 1092), "5");
        EXPECT_EQ(IsDlgButtonChecked(d, 1024), static_cast<UINT>(BST_CHECKED));
        // Choosing the third button clears 1077 by itself, the buttons being automatic ones, and
        // `side` comes back as 2.
        ControlClick(item(d, 1079));
        ControlType(item(d, 1092), "42");
        ControlClick(item(d, 1024));
        ControlChoose(item(d, 1036), 2);
        EXPECT_EQ(IsDlgButtonChecked(d, 1077), static_cast<UINT>(BST_UNCHECKED));
        ControlClick(item(d, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.side, 2);
    EXPECT_EQ(dlg.first, 42);
    EXPECT_EQ(dlg.learn, BST_UNCHECKED);
    EXPECT_EQ(dlg.kind, 2);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(Dialogs, ValidationKeepsTheDialogOpenWithItsMessage) {
    // The first two are numbers outside 1 to 9999 and fail the range check; "4x" already fails in
    // DDX_Text, which has its own message.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "Please enter an integer between 1 and 9999."},
        {"10000", "Please enter an integer between 1 and 9999."},
        {"4x", "Please enter an integer."},
    };
    for (const auto& [typed, message] : cases) {
        RangeDlg dlg;
        // The responder is shared by all cases and keeps its boxes, so each case checks that
        // exactly one was added.
        std::size_t boxes = responder.boxes().size();
        // `typed` is a structured binding, which a C++17 lambda cannot capture by name; the
        // init-capture makes an ordinary variable of it.
        responder.ScriptDialog([&, typed = typed](HWND d, UINT) {
            ControlType(item(d, 1092), typed);
            ControlClick(item(d, IDOK));
            EXPECT_TRUE(IsWindowVisible(d)) << typed;
            // The focus is back on the rejected field, so a corrected value and a second OK can
            // end the same dialog.
            EXPECT_EQ(GetFocus(), item(d, 1092));
            ControlType(item(d, 1092), "7");
            ControlClick(item(d, IDOK));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.first, 7);
        ASSERT_EQ(responder.boxes().size(), boxes + 1) << typed;
        EXPECT_EQ(responder.boxes().back().text, message);
    }
}

TEST_F(Dialogs, CancelLeavesTheDataAlone) {
    RangeDlg dlg;
    responder.ScriptDialog([](HWND d, UINT) {
        ControlClick(item(d, 1082));
        ControlType(item(d, 1092), "99");
        ControlClick(item(d, IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The edited controls are never read back on Cancel, so the members keep 1 and 5.
    EXPECT_EQ(dlg.side, 1);
    EXPECT_EQ(dlg.first, 5);
}

TEST_F(Dialogs, AnUndrivenDialogTakesItsDefaultButton) {
    RangeDlg dlg;
    dlg.first = 0;  // invalid: OK refuses, so Cancel ends it
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    dlg.first = 3;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The responder notes each dialog's id even when no script was waiting for it.
    EXPECT_EQ(responder.dialogs(), (std::vector<UINT>{200, 200}));
}

TEST_F(Dialogs, ModelessDialogStaysOpenWhileItsOwnerWorks) {
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, RECT{0, 0, 100, 100}, nullptr, 0));
    RangeDlg dlg;
    ASSERT_TRUE(dlg.Create(200, &owner));
    dlg.ShowWindow(SW_SHOW);
    owner.SetWindowText("working");
    // Gives the loop below a message for the owner to dispatch while the dialog is open.
    owner.PostMessage(WM_NULL);
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&m);
    EXPECT_TRUE(dlg.IsWindowVisible());
    // A modal dialog would have disabled its owner.
    EXPECT_TRUE(owner.IsWindowEnabled());
    ControlType(item(dlg.m_hWnd, 1092), "12");
    // Reads the controls without closing the dialog; 12 passes the range check, so the result is
    // TRUE.
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.first, 12);
    dlg.DestroyWindow();
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

// `text` follows the edit control, while `saved` changes just in OnOK, so a page that was edited
// can be told from one that was saved.
class TextPage : public CPropertyPage {
public:
    explicit TextPage(UINT id) : CPropertyPage(id) {}
    std::string text = "old";
    std::string saved = "old";
    void OnOK() override { saved = text; }

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 1001, text); }
};

TEST_F(Dialogs, PropertySheetSavesOnlyThePagesShown) {
    TextPage mode(201), fonts(202);
    CPropertySheet sheet("Setup");
    sheet.AddPage(&mode);
    sheet.AddPage(&fonts);
    responder.ScriptDialog([&](HWND d, UINT) {
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        // Apply starts out disabled and is enabled by SetModified, not by the typing itself.
        EXPECT_FALSE(IsWindowEnabled(item(d, ID_APPLY_NOW)));
        ControlType(item(mode.m_hWnd, 1001), "new mode");
        mode.SetModified();
        EXPECT_TRUE(IsWindowEnabled(item(d, ID_APPLY_NOW)));
        ControlClick(item(d, IDOK));
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(mode.saved, "new mode");
    EXPECT_EQ(fonts.saved, "old");
    EXPECT_EQ(fonts.m_hWnd, nullptr);

    // Apply keeps what was shown; Cancel afterwards keeps it too.
    responder.ScriptDialog([&](HWND d, UINT) {
        // A page gets its window when it is first shown, so page 1 must be activated before its
        // edit control can be looked up.
        ASSERT_TRUE(sheet.SetActivePage(1));
        ControlType(item(fonts.m_hWnd, 1001), "new fonts");
        ControlClick(item(d, ID_APPLY_NOW));  // disabled: nothing changed yet
        EXPECT_EQ(fonts.saved, "old");
        fonts.SetModified();
        // Now enabled, Apply reads the page and calls its OnOK, which stores "new fonts". The text
        // typed afterwards stays in the control and is lost with Cancel.
        ControlClick(item(d, ID_APPLY_NOW));
        ControlType(item(fonts.m_hWnd, 1001), "dropped");
        ControlClick(item(d, IDCANCEL));
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(fonts.saved, "new fonts");
}

}  // namespace dialog_test

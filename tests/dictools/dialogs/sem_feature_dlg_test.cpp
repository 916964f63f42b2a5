// The semantic-feature list beside the edit dialog: made by the 意味素性
// button, a node's code inserted at the text box's caret, the code shown
// while Shift is held, closing, and sizing.
#include "dictools/dialogs/sem_feature_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dictools/dialogs/dic_edit_dlg.h"
#include "dictools/dicedit/sem_features.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "tests/dictools/dialogs/dialog_fixture.h"

namespace {

// The visible row of the n-th node with `label` (all nodes are open).
int row_of(const char* label, int n = 0) {
    for (int i = 0; i < static_cast<int>(std::size(g_semFeatureTree)); ++i)
        if (std::string(g_semFeatureTree[i].label) == label && n-- == 0)
            return i;
    return -1;
}

class SemFeature : public DicDialogTest {
protected:
    void TearDown() override {
        if (g_semFeatureDlg != nullptr)
            g_semFeatureDlg->DestroyWindow();
        EXPECT_EQ(g_semFeatureDlg, nullptr);  // the object went with its window
        DicDialogTest::TearDown();
    }
    // Runs the edit dialog with the list opened by its button.
    void Run(const std::function<void(HWND edit, HWND list, HWND tree)>& drive) {
        CDicEditDlg dlg("食べる", nullptr, &server_);
        responder_.ScriptDialog([&](HWND d, UINT) {
            ControlClick(GetDlgItem(d, 1123));
            ASSERT_NE(g_semFeatureDlg, nullptr);
            const HWND list = g_semFeatureDlg->m_hWnd;
            EXPECT_TRUE(IsWindowVisible(list));
            drive(d, list, GetDlgItem(list, 1124));
            ControlClick(GetDlgItem(d, IDCANCEL));
        });
        dlg.DoModal();
    }
    // Puts "AB" in the text box with the caret between the letters.
    static void Prepare(HWND edit) {
        SetDlgItemText(edit, 1115, "AB");
        SendDlgItemMessage(edit, 1115, EM_SETSEL, 1, 1);
    }
};

TEST_F(SemFeature, InsertPutsTheSelectedNodesCodeAtTheCaret) {
    struct Case {
        const char* label;
        int occurrence;
        const char* text;
    } cases[] = {
        {"その他の動物", 0, "AXANIB"}, {"動物", 0, "AANIB"}, {"人間", 0, "AHUMB"},
        {"組織", 0, "AORGB"},          {"組織", 1, "AORGB"},  // under 具体物 and under 場所
    };
    Run([&](HWND edit, HWND list, HWND tree) {
        Prepare(edit);
        ControlClick(GetDlgItem(list, IDOK));  // nothing selected yet
        EXPECT_EQ(GetDlgItemString(edit, 1115), "AB");
        for (const Case& c : cases) {
            Prepare(edit);
            ControlChoose(tree, row_of(c.label, c.occurrence));
            ControlClick(GetDlgItem(list, IDOK));
            EXPECT_EQ(GetDlgItemString(edit, 1115), c.text) << c.label;
            EXPECT_EQ(GetFocus(), GetDlgItem(edit, 1115));
            EXPECT_TRUE(IsWindowVisible(list));
        }
        Prepare(edit);
        ControlDoubleClick(tree, row_of("時"));
        EXPECT_EQ(GetDlgItemString(edit, 1115), "ATIMB");
    });
}

TEST_F(SemFeature, ShiftShowsTheCodeUntilTheNodeIsLeft) {
    Run([&](HWND, HWND, HWND tree) {
        CTreeCtrl& t = g_semFeatureDlg->Tree();
        SetKeyDown(VK_SHIFT, true);
        ControlChoose(tree, row_of("物質"));
        SetKeyDown(VK_SHIFT, false);
        EXPECT_EQ(t.GetItemText(t.GetSelectedItem()), "SUB");
        ControlChoose(tree, row_of("固体"));
        EXPECT_EQ(t.GetItemText(treeview_row_item(tree, row_of("物質"))), "物質");
        EXPECT_EQ(t.GetItemText(t.GetSelectedItem()), "固体");
    });
}

TEST_F(SemFeature, ClosingUnchecksTheButtonAndTheListComesBack) {
    Run([&](HWND edit, HWND list, HWND) {
        ControlClick(GetDlgItem(list, IDCANCEL));
        EXPECT_FALSE(IsWindowVisible(list));
        EXPECT_EQ(SendDlgItemMessage(edit, 1123, BM_GETCHECK, 0, 0), BST_UNCHECKED);
        ControlClick(GetDlgItem(edit, 1123));
        EXPECT_EQ(g_semFeatureDlg->m_hWnd, list);  // the same list, shown again
        EXPECT_TRUE(IsWindowVisible(list));
    });
    // Closing the edit dialog hides the list, which stays.
    ASSERT_NE(g_semFeatureDlg, nullptr);
    EXPECT_FALSE(IsWindowVisible(g_semFeatureDlg->m_hWnd));
}

TEST_F(SemFeature, TheTreeFollowsTheSizeAndTheListKeepsItsLeastSize) {
    Run([&](HWND, HWND list, HWND tree) {
        RECT window, client;
        GetWindowRect(list, &window);
        GetClientRect(list, &client);
        const RECT tree0 = dic_client_rect(list, tree),
                   ok0 = dic_client_rect(list, GetDlgItem(list, IDOK));
        const int width = window.right - window.left, height = window.bottom - window.top;
        MoveWindow(list, window.left, window.top, width + 40, height + 30, TRUE);
        RECT grown;
        GetClientRect(list, &grown);
        const RECT tree1 = dic_client_rect(list, tree),
                   ok1 = dic_client_rect(list, GetDlgItem(list, IDOK));
        EXPECT_EQ(tree1.left, tree0.left);
        EXPECT_EQ(tree1.top, tree0.top);
        EXPECT_EQ(tree1.right, grown.right);
        EXPECT_EQ(grown.bottom - tree1.bottom, client.bottom - tree0.bottom);
        EXPECT_EQ(ok1.left, ok0.left);
        EXPECT_EQ(ok1.right - ok1.left, ok0.right - ok0.left);
        EXPECT_EQ(grown.bottom - ok1.top, client.bottom - ok0.top);
        // Not smaller than at opening.
        MoveWindow(list, window.left, window.top, width - 50, height - 50, TRUE);
        GetWindowRect(list, &window);
        EXPECT_EQ(window.right - window.left, width);
        EXPECT_EQ(window.bottom - window.top, height);
    });
}

}  // namespace

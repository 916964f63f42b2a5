// ejdesk's choice dialogs driven through the responder by control id: the
// alternative interpretations' position text, item heights and choice; the
// unknown word's actions and when 置換 is offered; the candidate list's
// entries, rows, scroll bar and place, its results and its 和英 look-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/docview/alt_interp_dlg.h"
#include "app/docview/candidate_dlg_ej.h"
#include "app/docview/unknown_word_dlg.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/test_responder.h"

namespace {

// Each test fills a dialog's public members, hands a driver to Run and compares what comes back.
// DoModal blocks, so the driver does the clicking, typing and reading of controls while the dialog
// is open; the result code and the members the dialog writes back are compared after it returns.
// Most tests walk a table of cases and build a new dialog for each row, because a run overwrites
// members that were also its input. The fixture supplies the resources, the parent window and the
// font, whose fixed 8 by 16 pixel cells let expected sizes be worked out by counting bytes and
// lines.
constexpr int kFontHeight = 16;  // the test font: 8 pixels a half-width cell
// The parent's top-left is the origin for the candidate list's position: {30, 40} opens it at 130
// across and 200 + 40 + 2 = 242 down.
constexpr RECT kParent{100, 200, 700, 600};

// Members are built in the order they are declared, so the application object and the responder
// exist before parent_ and are destroyed after it.
class ChoiceDlgTest : public ::testing::Test {
protected:
    // The resources must be loaded before a test opens a dialog by its template. A failed ASSERT
    // here skips the test body but still runs TearDown, with font_ still null.
    void SetUp() override {
        ASSERT_EQ(app_.resources().Load(SUITE_SOURCE_DIR "/ejdesk/res/ejdesk.rct"), ST_OK);
        ASSERT_TRUE(
            parent_.CreateEx(0, nullptr, "view", WS_POPUP | WS_VISIBLE, kParent, nullptr, 0));
        LOGFONT lf;
        // A positive height asks for the cell height rather than the character height, so expected
        // heights can be counted in multiples of kFontHeight.
        lf.lfHeight = kFontHeight;
        lf.lfCharSet = SHIFTJIS_CHARSET;
        font_ = CreateFontIndirect(&lf);
    }
    void TearDown() override {
        // The screen size is not a member of the fixture; clearing it here keeps the 1024 by 768
        // that some tests set from reaching the next test.
        SetScreenSize(0, 0);
        DeleteObject(font_);
    }
    // Runs `dialog` with `drive` acting on it, and cancels it when the
    // driver left it open.
    INT_PTR Run(CDialog& dialog, std::function<void(HWND)> drive) {
        // The script has to be registered before DoModal, which does not return until the dialog
        // ends. A dialog the driver has already ended is no longer visible, so the closing
        // IDCANCEL is not sent and the driver's own result stands; without that closing command a
        // driver that only looks would leave DoModal waiting.
        responder_.ScriptDialog([drive](HWND d, UINT) {
            drive(d);
            if (IsWindowVisible(d))
                SendMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        return dialog.DoModal();
    }
    static std::string Text(HWND dialog, int id) {
        return GetWindowTextString(GetDlgItem(dialog, id));
    }
    // The candidate list's expected height includes the font's descent, which is measured here
    // instead of being assumed. The old font goes back into the device context before it is
    // released.
    int Descent() {
        HDC dc = GetDC(parent_.m_hWnd);
        HGDIOBJ old = SelectObject(dc, font_);
        TEXTMETRIC tm;
        GetTextMetrics(dc, &tm);
        SelectObject(dc, old);
        ReleaseDC(parent_.m_hWnd, dc);
        return tm.tmDescent;
    }
    // Gives screen coordinates, so rectangles of different controls and of the dialog itself can
    // be compared directly.
    static RECT Rect(HWND window) {
        RECT r{0, 0, 0, 0};
        GetWindowRect(window, &r);
        return r;
    }

    CWinApp app_{"choicedlg"};
    TestResponder responder_;
    CWnd parent_;
    HFONT font_ = nullptr;
};

// --- Alternative interpretations -------------------------------------------

TEST_F(ChoiceDlgTest, AlternativesShowTheirPositionAndReturnTheChosenIndex) {
    struct Case {
        const char* name;
        std::function<void(HWND)> act;  // after the opening was checked
        INT_PTR result;
        // The dialog uses count in both directions: 3 alternatives go in, and on IDOK the
        // zero-based index of the choice comes out. Cancelling leaves the 3.
        int16_t count;      // after the run
        std::string shown;  // the position text at the end
    };
    const Case cases[] = {
        {"採用 on the last",
         [](HWND d) {
             ControlChoose(GetDlgItem(d, IDC_ALT_LIST), 2);
             EXPECT_EQ(Text(d, IDC_ALT_POSITION), "3 / 3");
             ControlClick(GetDlgItem(d, IDOK));
         },
         IDOK, 2, "3 / 3"},
        {"double click on the second",
         [](HWND d) { ControlDoubleClick(GetDlgItem(d, IDC_ALT_LIST), 1); }, IDOK, 1, "2 / 3"},
        {"採用 on the first as opened", [](HWND d) { ControlClick(GetDlgItem(d, IDOK)); }, IDOK, 0,
         "1 / 3"},
        {"cancel", [](HWND d) { ControlClick(GetDlgItem(d, IDCANCEL)); }, IDCANCEL, 3, "1 / 3"},
    };
    for (const Case& c : cases) {
        CAltInterpDlg dlg(&parent_);
        dlg.texts = {"これはペンです。", "これはペンである。", "これはペンだ。"};
        dlg.count = 3;
        dlg.font = font_;
        std::string shown;
        // The driver works on this loop's locals by reference, which is sound because Run returns
        // only after the dialog has ended.
        const INT_PTR result = Run(dlg, [&](HWND d) {
            EXPECT_EQ(Text(d, IDC_ALT_POSITION), "1 / 3") << c.name;
            EXPECT_EQ(dlg.list.GetCount(), 3) << c.name;
            EXPECT_EQ(dlg.list.GetText(2), "これはペンだ。") << c.name;
            EXPECT_EQ(dlg.list.GetCurSel(), 0) << c.name;
            c.act(d);
            // Copied while the dialog is open, since its controls are gone once DoModal has
            // returned.
            shown = Text(d, IDC_ALT_POSITION);
        });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(dlg.count, c.count) << c.name;
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST_F(ChoiceDlgTest, AlternativesOpenEmptyWithoutTextsFontOrCount) {
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        int16_t count;
        bool font;
    };
    // Each row lacks just one thing the list needs, so each condition is shown to be enough by
    // itself to leave the list empty.
    const Case cases[] = {
        {"no font", {"a", "b"}, 2, false},
        {"count 0", {"a", "b"}, 0, true},
        {"negative count", {"a", "b"}, -1, true},
        {"no texts", {}, 2, true},
    };
    for (const Case& c : cases) {
        CAltInterpDlg dlg(&parent_);
        dlg.texts = c.texts;
        dlg.count = c.count;
        dlg.font = c.font ? font_ : nullptr;
        // Starts false so that the test also fails if the driver never runs.
        bool stayed = false;
        const INT_PTR result = Run(dlg, [&](HWND d) {
            EXPECT_EQ(dlg.list.GetCount(), 0) << c.name;
            EXPECT_EQ(Text(d, IDC_ALT_POSITION), "") << c.name;
            // 採用 without a selection beeps and keeps the dialog.
            ControlClick(GetDlgItem(d, IDOK));
            stayed = IsWindow(d) && IsWindowVisible(d);
        });
        EXPECT_TRUE(stayed) << c.name;
        // The refused 採用 sets no result; IDCANCEL comes from Run's closing command, and count
        // keeps even its 0 or -1.
        EXPECT_EQ(result, IDCANCEL) << c.name;
        EXPECT_EQ(dlg.count, c.count) << c.name;
    }
}

// More alternatives than texts shows only the texts there are.
TEST_F(ChoiceDlgTest, AlternativesNeverReadPastTheirTexts) {
    CAltInterpDlg dlg(&parent_);
    dlg.texts = {"一つ", "二つ"};
    // The total in the position text follows the two texts, not this 10, and so does the range of
    // lines that can be chosen.
    dlg.count = 10;
    dlg.font = font_;
    Run(dlg, [&](HWND d) {
        EXPECT_EQ(dlg.list.GetCount(), 2);
        EXPECT_EQ(Text(d, IDC_ALT_POSITION), "1 / 2");
        ControlDoubleClick(GetDlgItem(d, IDC_ALT_LIST), 1);
    });
    // The chosen index has replaced the 10 that went in.
    EXPECT_EQ(dlg.count, 1);
}

// Each item is its text word-wrapped in the list's width less 4 pixels on
// each side, plus 8 pixels.
TEST_F(ChoiceDlgTest, AlternativeItemsAreAsTallAsTheirWrappedText) {
    CAltInterpDlg dlg(&parent_);
    Run(dlg, [&](HWND d) {
        RECT client;
        GetClientRect(GetDlgItem(d, IDC_ALT_LIST), &client);
        // The division drops a partial cell: a client width of 212 pixels gives (212 - 8) / 8 = 25
        // cells, and the 4 pixels left over hold no character.
        const int cells = (client.right - 8) / 8;  // half-width cells a line
        // More than 4 cells are needed for "Yes." to fit on one line. A failure leaves only the
        // driver, after which Run cancels the dialog.
        ASSERT_GT(cells, 4);
        const std::string full(size_t(cells), 'a');
        std::string wide;  // one two-byte character more than a line holds
        // One character beyond half the cells overflows for even and odd widths alike: 24 or 25
        // cells both give 13 characters, which need 26 cells.
        for (int i = 0; i < cells / 2 + 1; ++i)
            wide += "語";
        struct Case {
            const char* name;
            std::string text;
            int lines;
        };
        // With 25 cells, the two-word text is 24 letters, a blank and "b", 26 cells in all, so "b"
        // moves to a second line. In the next case each full word takes a line of its own and "c"
        // starts the third.
        const Case cases[] = {
            {"one short line", "Yes.", 1},
            {"exactly one line", full, 1},
            {"two words over two lines", full.substr(1) + " b", 2},
            {"three lines", full + " " + full + " c", 3},
            {"two-byte text without blanks", wide, 2},
        };
        dlg.texts.clear();
        for (const Case& c : cases)
            dlg.texts.push_back(c.text);
        dlg.font = font_;
        dlg.count = int16_t(dlg.texts.size());
        // Called a second time by hand: the texts depend on the list's width, which is known only
        // once the dialog exists, so they can't be set before it opens. The font and the count
        // must be in place first, or the list stays empty.
        dlg.OnInitDialog();
        HWND list = GetDlgItem(d, IDC_ALT_LIST);
        // Three lines, for example, give 3 * 16 + 8 = 56 pixels.
        for (size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, i, 0), cases[i].lines * kFontHeight + 8)
                << cases[i].name;
    });
}

// --- The unknown word ------------------------------------------------------

TEST_F(ChoiceDlgTest, ReplaceIsOfferedExactlyWhileTheTextDiffers) {
    CUnknownWordDlg dlg(&parent_);
    dlg.word = "recieve";
    Run(dlg, [&](HWND d) {
        EXPECT_EQ(Text(d, IDC_UNKNOWN_EDIT), "recieve");
        HWND replace = GetDlgItem(d, IDC_UNKNOWN_REPLACE);
        EXPECT_FALSE(IsWindowEnabled(replace)) << "at opening";
        // The steps build on one another in a single dialog, each replacing the whole text. The
        // comparison is exact: a capital letter or an empty text counts as different, and typing
        // the original word again disables the button.
        const struct {
            const char* typed;
            bool enabled;
        } steps[] = {{"receive", true},
                     {"recieve", false},
                     {"", true},
                     {"Recieve", true},
                     {"recieve", false}};
        for (const auto& s : steps) {
            ControlType(GetDlgItem(d, IDC_UNKNOWN_EDIT), s.typed);
            // IsWindowEnabled promises only zero or nonzero, so its answer is reduced to a bool
            // before it is compared.
            EXPECT_EQ(IsWindowEnabled(replace) != FALSE, s.enabled) << s.typed;
        }
    });
}

TEST_F(ChoiceDlgTest, UnknownWordActions) {
    struct Case {
        const char* name;
        const char* typed;  // null: unchanged
        int button;
        INT_PTR result;
        int16_t action;
        std::string word;
    };
    // Only 置換 writes the edited text back to word; registering after an edit still returns the
    // original "recieve". A click on the disabled 置換 does nothing, so that row ends through Run's
    // cancel with action still -7.
    const Case cases[] = {
        {"次を検索", nullptr, IDC_UNKNOWN_FIND_NEXT, IDOK, UNKNOWN_FIND_NEXT, "recieve"},
        {"Enter", nullptr, IDOK, IDOK, UNKNOWN_FIND_NEXT, "recieve"},
        {"辞書登録", nullptr, IDC_UNKNOWN_REGISTER, IDOK, UNKNOWN_REGISTER, "recieve"},
        {"置換", "receive", IDC_UNKNOWN_REPLACE, IDOK, UNKNOWN_REPLACE, "receive"},
        {"置換 while disabled", nullptr, IDC_UNKNOWN_REPLACE, IDCANCEL, -7, "recieve"},
        {"edited, then 辞書登録", "receive", IDC_UNKNOWN_REGISTER, IDOK, UNKNOWN_REGISTER,
         "recieve"},
        {"cancel", "receive", IDCANCEL, IDCANCEL, -7, "recieve"},
    };
    for (const Case& c : cases) {
        CUnknownWordDlg dlg(&parent_);
        dlg.word = "recieve";
        dlg.action = -7;  // untouched unless the dialog ends with an action
        const INT_PTR result = Run(dlg, [&](HWND d) {
            if (c.typed != nullptr)
                ControlType(GetDlgItem(d, IDC_UNKNOWN_EDIT), c.typed);
            // Enter reaches a dialog as an IDOK command, so it is sent as one and needs no control
            // with that id.
            if (c.button == IDOK)
                SendMessage(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            else
                ControlClick(GetDlgItem(d, c.button));
        });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(dlg.action, c.action) << c.name;
        EXPECT_EQ(dlg.word, c.word) << c.name;
    }
}

// --- The candidate list ----------------------------------------------------

std::vector<std::string> Candidates(int n) {
    // The numbers make each line distinct, so a missing or misplaced candidate shows up when the
    // lists are compared.
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back("訳語" + std::to_string(i));
    return out;
}

// Reads candidates and extra entries alike, in list order, so one comparison covers both the
// contents and where the extras begin.
std::vector<std::string> Lines(CListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i)
        out.push_back(list.GetText(i));
    return out;
}

TEST_F(ChoiceDlgTest, CandidateListEntriesRowsAndScrollBar) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<std::string> candidates;
        uint16_t flags;
        V extras;  // the lines after the candidates
        std::vector<int16_t> codes;
        // Candidates and extra entries count together, up to 10 rows: 9 candidates and one entry
        // just fit, while 10 and one make 11 lines, which keep 10 rows and need the scroll bar.
        int rows;
        bool scrollBar;
        bool dicShown;
    };
    // The second text carries the ←学習 mark. That text, not a flag, is what brings in ((学習解除)), and
    // the entry goes ahead of the registration.
    const V learned{"ペン", " 鉛筆←学習", "本"};
    // CANDEJ_POS_LIST overrides the other two flags set with it: neither the part-of-speech change
    // nor the registration appears, and 和英 is hidden.
    const Case cases[] = {
        {"twelve candidates", Candidates(12), 0, {}, {}, 10, true, true},
        {"three with a part-of-speech change and registration",
         Candidates(3),
         CANDEJ_POS_CHANGE | CANDEJ_REGISTER,
         {"((品詞変更))", "((辞書登録))"},
         {CANDEJ_POS_CHANGE_ENTRY, CANDEJ_REGISTER_ENTRY},
         5,
         false,
         true},
        {"a learned candidate first releases the learning",
         learned,
         CANDEJ_REGISTER,
         {"((学習解除))", "((辞書登録))"},
         {CANDEJ_RELEASE, CANDEJ_REGISTER_ENTRY},
         5,
         false,
         true},
        {"a part-of-speech list offers only the equivalent change",
         {"名詞", "動詞"},
         CANDEJ_POS_LIST | CANDEJ_POS_CHANGE | CANDEJ_REGISTER,
         {"((訳語変更))"},
         {CANDEJ_EQUIV_CHANGE},
         3,
         false,
         false},
        {"no candidates still shows its entries",
         {},
         CANDEJ_REGISTER,
         {"((辞書登録))"},
         {CANDEJ_REGISTER_ENTRY},
         1,
         false,
         true},
        {"ten lines need no scroll bar",
         Candidates(9),
         CANDEJ_REGISTER,
         {"((辞書登録))"},
         {CANDEJ_REGISTER_ENTRY},
         10,
         false,
         true},
        {"eleven lines scroll",
         Candidates(10),
         CANDEJ_REGISTER,
         {"((辞書登録))"},
         {CANDEJ_REGISTER_ENTRY},
         10,
         true,
         true},
    };
    for (const Case& c : cases) {
        CCandidateDlgEj dlg(&parent_);
        dlg.title = "pen";
        dlg.candidates = c.candidates;
        dlg.flags = c.flags;
        dlg.font = font_;
        Run(dlg, [&](HWND d) {
            V expected = c.candidates;
            expected.insert(expected.end(), c.extras.begin(), c.extras.end());
            EXPECT_EQ(Lines(dlg.list), expected) << c.name;
            std::vector<int16_t> codes(c.codes);
            // The dialog keeps four codes and fills the unused ones with -1, so two entries
            // compare as their two codes followed by -1, -1.
            codes.resize(4, -1);
            EXPECT_EQ(std::vector<int16_t>(std::begin(dlg.extras), std::end(dlg.extras)), codes)
                << c.name;
            EXPECT_EQ(GetWindowTextString(d), "pen") << c.name;
            EXPECT_EQ(dlg.list.GetCurSel(), 0) << c.name;
            // Rows of the font's height, and its descent plus 2 (no leading).
            const RECT list = Rect(dlg.list.m_hWnd);
            // Five rows, for example, make 5 * 16 = 80 pixels, plus the descent and 2.
            EXPECT_EQ(list.bottom - list.top, c.rows * kFontHeight + Descent() + 2) << c.name;
            EXPECT_EQ((GetWindowLong(dlg.list.m_hWnd, GWL_STYLE) & WS_VSCROLL) != 0, c.scrollBar)
                << c.name;
            HWND dic = GetDlgItem(d, IDC_CANDEJ_DIC);
            EXPECT_EQ(IsWindowVisible(dic) != FALSE, c.dicShown) << c.name;
            if (c.dicShown) {
                EXPECT_EQ(Text(d, IDC_CANDEJ_DIC), "和英") << c.name;
            }
        });
    }
}

// The list is as wide as its widest line plus 12 (and the scroll bar), at
// least as wide as the buttons under it; the buttons stand under the list,
// the ? button at its right end with 和英 beside it.
TEST_F(ChoiceDlgTest, CandidateListWidthAndButtonRow) {
    struct Case {
        const char* name;
        std::vector<std::string> candidates;
        bool scrollBar;
    };
    const std::string wide(40, 'w');  // 320 pixels
    const Case cases[] = {
        {"short lines take the buttons' width", {"a"}, false},
        {"a wide line", {"a", wide}, false},
        {"a wide line with a scroll bar",
         [&] {
             // Eleven candidates and the wide line exceed the 10 visible rows, which forces the
             // scroll bar.
             auto v = Candidates(11);
             v.push_back(wide);
             return v;
         }(),
         true},
    };
    for (const Case& c : cases) {
        CCandidateDlgEj dlg(&parent_);
        dlg.candidates = c.candidates;
        dlg.font = font_;
        Run(dlg, [&](HWND d) {
            const int buttons = dlg.checkWidth + dlg.dicWidth + dlg.helpWidth;
            EXPECT_EQ(dlg.minWidth, std::max(buttons, dlg.layout.listWidth)) << c.name;
            // In Shift-JIS a two-byte character fills two half-width cells, so bytes times 8 gives
            // pixels. This entry has 12 bytes, or 96 pixels, and sets a floor even where it is not
            // listed: the single "a" still asks for 96 + 12 = 108.
            int widest = 8 * int(std::string("((訳語変更))").size());  // always counted
            for (const std::string& s : c.candidates)
                widest = std::max(widest, 8 * int(s.size()));
            // The 40-letter line asks for 320 + 12 = 332 pixels, and the scroll bar's width comes
            // on top so that it does not cover the text.
            const int expected =
                std::max(buttons, widest + 12 + (c.scrollBar ? GetSystemMetrics(SM_CXVSCROLL) : 0));
            const RECT list = Rect(dlg.list.m_hWnd);
            EXPECT_EQ(list.right - list.left, expected) << c.name;
            const RECT help = Rect(GetDlgItem(d, IDC_CANDEJ_HELP));
            const RECT dic = Rect(GetDlgItem(d, IDC_CANDEJ_DIC));
            const RECT learn = Rect(GetDlgItem(d, IDC_CANDEJ_LEARN));
            EXPECT_EQ(help.right, list.right) << c.name;
            EXPECT_EQ(dic.right, help.left) << c.name;
            EXPECT_EQ(help.top, list.bottom + 2) << c.name;
            EXPECT_EQ(learn.top, list.bottom + 2) << c.name;
            EXPECT_EQ(help.bottom - help.top, dlg.buttonHeight) << c.name;
            // The low word of the base units is the average character width, so the learning box
            // is indented by half a character from the list's left edge.
            EXPECT_EQ(learn.left - list.left, LOWORD(GetDialogBaseUnits()) / 2) << c.name;
        });
    }
}

// One line below the word (2 pixels lower), moved back so that the list
// ends one pixel before the screen's right edge and the button row before
// its bottom.
TEST_F(ChoiceDlgTest, CandidateListOpensUnderTheWordInsideTheScreen) {
    // Must come before the dialogs open, because the position is worked out against the screen
    // size during opening.
    SetScreenSize(1024, 768);
    struct Case {
        const char* name;
        POINT position;  // from the parent's top-left
        bool clampRight, clampBottom;
    };
    // Unclamped, the second row would start at 100 + 900 = 1000, leaving 24 pixels for a list at
    // least 108 wide. The last row would start at 1023 and 769, in the last column and already
    // below the screen, so both directions must be corrected at once.
    const Case cases[] = {
        {"room enough", {30, 40}, false, false},
        {"near the right edge", {900, 40}, true, false},
        {"near the bottom", {30, 560}, false, true},
        {"near the corner", {923, 567}, true, true},
    };
    for (const Case& c : cases) {
        CCandidateDlgEj dlg(&parent_);
        dlg.candidates = Candidates(3);
        dlg.font = font_;
        dlg.position = c.position;
        Run(dlg, [&](HWND d) {
            const RECT list = Rect(dlg.list.m_hWnd);
            const RECT help = Rect(GetDlgItem(d, IDC_CANDEJ_HELP));
            const RECT window = Rect(d);
            // The list's right edge is what gets aligned, so the window's left edge can be
            // predicted only when nothing was moved.
            if (c.clampRight)
                EXPECT_EQ(list.right, 1024 - 1) << c.name;
            else
                EXPECT_EQ(window.left, kParent.left + c.position.x) << c.name;
            // What is kept on the screen: the caption, the list and the buttons.
            const int height = GetSystemMetrics(SM_CYCAPTION) + (list.bottom - list.top) +
                               (help.bottom - help.top);
            if (c.clampBottom)
                EXPECT_EQ(window.top + height, 768 - 1) << c.name;
            else
                EXPECT_EQ(window.top, kParent.top + c.position.y + 2) << c.name;
        });
    }
}

TEST_F(ChoiceDlgTest, CandidateListCentredWithoutParent) {
    SetScreenSize(1024, 768);
    // Without a parent there is no origin to count the position from, so the whole window is
    // centred: one 224 pixels wide would start at (1024 - 224) / 2 = 400.
    CCandidateDlgEj dlg(nullptr);
    dlg.candidates = Candidates(3);
    dlg.font = font_;
    Run(dlg, [&](HWND d) {
        const RECT w = Rect(d);
        EXPECT_EQ(w.left, (1024 - (w.right - w.left)) / 2);
        EXPECT_EQ(w.top, (768 - (w.bottom - w.top)) / 2);
    });
}

TEST_F(ChoiceDlgTest, CandidateListResults) {
    struct Case {
        const char* name;
        uint16_t flags;
        int32_t learnIn;
        // The dialog is passed in because the table is built before any of the dialogs exist.
        std::function<void(HWND, CCandidateDlgEj&)> act;
        INT_PTR result;
        // chosen is the line index, extra entries included. extraCode is 0 for a plain candidate
        // and the entry's code otherwise; both are -1 after a cancel.
        int16_t chosen, extraCode;
        int32_t learnOut;
    };
    auto pick = [](int line) {
        // The line is captured by value because the returned function runs long after pick has
        // finished.
        return [line](HWND, CCandidateDlgEj& dlg) { ControlDoubleClick(dlg.list.m_hWnd, line); };
    };
    const Case cases[] = {
        {"a candidate", CANDEJ_POS_CHANGE | CANDEJ_REGISTER, 0, pick(1), IDOK, 1, 0, 0},
        {"the part-of-speech change", CANDEJ_POS_CHANGE | CANDEJ_REGISTER, 0, pick(3), IDOK, 3,
         CANDEJ_POS_CHANGE_ENTRY, 0},
        {"the registration", CANDEJ_POS_CHANGE | CANDEJ_REGISTER, 0, pick(4), IDOK, 4,
         CANDEJ_REGISTER_ENTRY, 0},
        {"Enter on the first as opened", 0, 0,
         [](HWND d, CCandidateDlgEj&) { SendMessage(d, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0); }, IDOK,
         0, 0, 0},
        {"cancel", CANDEJ_REGISTER, 0,
         [](HWND d, CCandidateDlgEj&) { ControlClick(GetDlgItem(d, IDCANCEL)); }, IDCANCEL, -1, -1,
         0},
        {"learning switched on", CANDEJ_LEARN, 0,
         [](HWND d, CCandidateDlgEj& dlg) {
             // The box must show the incoming value before the click; otherwise the click would
             // toggle from the wrong state.
             EXPECT_EQ(IsDlgButtonChecked(d, IDC_CANDEJ_LEARN), UINT(BST_UNCHECKED));
             ControlClick(GetDlgItem(d, IDC_CANDEJ_LEARN));
             ControlDoubleClick(dlg.list.m_hWnd, 2);
         },
         IDOK, 2, 0, 1},
        {"learning switched off", CANDEJ_LEARN, 1,
         [](HWND d, CCandidateDlgEj& dlg) {
             EXPECT_EQ(IsDlgButtonChecked(d, IDC_CANDEJ_LEARN), UINT(BST_CHECKED));
             ControlClick(GetDlgItem(d, IDC_CANDEJ_LEARN));
             ControlDoubleClick(dlg.list.m_hWnd, 0);
         },
         IDOK, 0, 0, 0},
        {"learning not allowed: the box is disabled and unchecked", 0, 1,
         [](HWND d, CCandidateDlgEj& dlg) {
             // The box looks unchecked although learn came in as 1, and the 1 must come back: a
             // box the user could not operate does not overwrite the setting.
             EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_CANDEJ_LEARN)));
             EXPECT_EQ(IsDlgButtonChecked(d, IDC_CANDEJ_LEARN), UINT(BST_UNCHECKED));
             ControlDoubleClick(dlg.list.m_hWnd, 0);
         },
         IDOK, 0, 0, 1},
    };
    for (const Case& c : cases) {
        CCandidateDlgEj dlg(&parent_);
        dlg.candidates = Candidates(3);
        dlg.flags = c.flags;
        dlg.learn = c.learnIn;
        dlg.font = font_;
        const INT_PTR result = Run(dlg, [&](HWND d) { c.act(d, dlg); });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(dlg.chosen, c.chosen) << c.name;
        EXPECT_EQ(dlg.extraCode, c.extraCode) << c.name;
        EXPECT_EQ(dlg.learn, c.learnOut) << c.name;
    }
}

// 和英 looks the selected candidate up without its learned mark and a
// leading blank, and leaves the list open; on an extra entry it only beeps.
TEST_F(ChoiceDlgTest, WaeiLooksUpTheSelectedCandidate) {
    struct Case {
        const char* name;
        int line;
        // The texts passed to lookUp, in order; empty means it was not called.
        std::vector<std::string> looked;
    };
    const Case cases[] = {
        {"a learned candidate", 1, {"鉛筆"}},
        {"a plain one", 0, {"ペン"}},
        {"a \"←\" only on a character boundary", 2, {"a＝ｩb"}},
        {"an extra entry", 3, {}},
    };
    for (const Case& c : cases) {
        CCandidateDlgEj dlg(&parent_);
        dlg.candidates = {"ペン", " 鉛筆←学習", "a＝ｩb"};
        dlg.font = font_;
        std::vector<std::string> looked;
        dlg.lookUp = [&](const std::string& text) { looked.push_back(text); };
        bool open = false;
        const INT_PTR result = Run(dlg, [&](HWND d) {
            ControlChoose(dlg.list.m_hWnd, c.line);
            ControlClick(GetDlgItem(d, IDC_CANDEJ_DIC));
            // Read inside the driver, before Run sends its own cancel, so it shows that 和英 itself
            // did not close the list.
            open = IsWindowVisible(d) != FALSE;
        });
        EXPECT_EQ(looked, c.looked) << c.name;
        EXPECT_TRUE(open) << c.name;
        EXPECT_EQ(result, IDCANCEL) << c.name;
    }
}

}  // namespace

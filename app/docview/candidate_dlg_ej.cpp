// ejdesk's candidate list: its entries, its size from the text it shows,
// and its place under the word. The list's geometry is jedesk's popup's
// (LayoutCandidates, PlaceCandidatePopup).
#include "app/docview/candidate_dlg_ej.h"

#include <algorithm>
#include <cstring>

#include "platform/text/convert.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"

namespace {

// Fills, sizes and places the candidate popup and turns the selected row into a result. Opening
// has a fixed order: Prepare fills the list, measures the text and computes the layout, then
// Arrange moves the windows from those numbers. The rows are the candidates first and the extra
// entries after them. OnOK reads a row back from that order alone, so `candidates` must not change
// while the dialog is open.
struct ExtraEntry {
    int16_t code;
    const char* text;
};
// In list order.
constexpr ExtraEntry kReleaseEntry{CANDEJ_RELEASE, "((学習解除))"};
constexpr ExtraEntry kEquivEntry{CANDEJ_EQUIV_CHANGE, "((訳語変更))"};
constexpr ExtraEntry kPosEntry{CANDEJ_POS_CHANGE_ENTRY, "((品詞変更))"};
constexpr ExtraEntry kRegisterEntry{CANDEJ_REGISTER_ENTRY, "((辞書登録))"};

SIZE candej_extent(HDC dc, const std::string& text) {
    SIZE size{0, 0};
    GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &size);
    return size;
}

// The byte offset of `mark` in `text` starting on a character, or npos.
size_t candej_find_char(const std::string& text, const char* mark) {
    const size_t length = std::strlen(mark);
    // Steps by whole characters, since a plain byte search could match in the middle of a
    // multi-byte character. Near the end compare() sees fewer bytes than the mark has and reports
    // no match.
    for (size_t at = 0; at < text.size(); at += text_char_bytes(text, at))
        if (text.compare(at, length, mark) == 0)
            return at;
    return std::string::npos;
}

}  // namespace

bool EndsWithLearnedMarkEj(const std::string& text) {
    // Only the first mark is looked at, so a text with the mark twice in a row gives false. A text
    // that is nothing but the mark gives true.
    const size_t at = candej_find_char(text, kLearnedMarkEj);
    return at != std::string::npos && at + std::strlen(kLearnedMarkEj) == text.size();
}

std::string CandidateLookUpText(const std::string& candidate) {
    // Cuts at any "←", not just the full learned mark. Without one the search gives npos and
    // substr keeps the whole text. " 本←学習" becomes "本"; a second leading blank would stay.
    std::string text = candidate.substr(0, candej_find_char(candidate, "←"));
    if (!text.empty() && text[0] == ' ')
        text.erase(0, 1);
    return text;
}

BEGIN_MESSAGE_MAP(CCandidateDlgEj, CDialog)
ON_LBN_DBLCLK(IDC_CANDEJ_LIST, OnOK)
ON_BN_CLICKED(IDC_CANDEJ_LEARN, OnLearnClicked)
ON_BN_CLICKED(IDC_CANDEJ_DIC, OnDicClicked)
END_MESSAGE_MAP()

CCandidateDlgEj::CCandidateDlgEj(CWnd* parent)
    : CDialog(IDD_CANDIDATE_EJ, parent), parent_(parent) {}

BOOL CCandidateDlgEj::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(title.c_str());
    Prepare();
    Arrange();
    return TRUE;
}

// The widths of the buttons in the fixed-pitch font, the list's entries
// and its size.
void CCandidateDlgEj::Prepare() {
    list.SubclassDlgItem(IDC_CANDEJ_LIST, this);
    list.SetFont(font);
    HFONT fixed = static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
    SetFont(fixed);
    for (int id : {IDC_CANDEJ_LEARN, IDC_CANDEJ_DIC, IDC_CANDEJ_HELP})
        GetDlgItem(id)->SetFont(fixed);
    HDC dc = GetDC(m_hWnd);
    HGDIOBJ old = SelectObject(dc, fixed);
    checkWidth = candej_extent(dc, "□学習□").cx + 8;
    dicWidth = candej_extent(dc, "英和").cx + 8;
    helpWidth = candej_extent(dc, "?").cx + 8;
    buttonHeight = candej_extent(dc, "?").cy + 6;
    minWidth = checkWidth + dicWidth + helpWidth;
    // From here on the extents are those of the list's font; the button sizes above needed the
    // fixed font that the buttons were given.
    SelectObject(dc, font != nullptr ? font : fixed);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    CandidateMeasures m;
    m.itemHeight = tm.tmHeight;
    // An external leading below 1 counts as 2: descent 3 with leading 0 gives a margin of 5, with
    // leading 4 it gives 7.
    m.verticalMargin = tm.tmDescent + (tm.tmExternalLeading < 1 ? 2 : tm.tmExternalLeading);
    m.buttonsWidth = minWidth;
    m.scrollBarWidth = GetSystemMetrics(SM_CXVSCROLL);
    list.ResetContent();
    bool learned = false;
    for (const std::string& candidate : candidates) {
        list.AddString(candidate.c_str());
        m.widestLine = std::max(m.widestLine, int(candej_extent(dc, candidate).cx));
        learned = learned || EndsWithLearnedMarkEj(candidate);
    }
    std::fill(std::begin(extras), std::end(extras), int16_t(-1));
    extraCount_ = 0;
    // Adds the row and its code together, so extras[i] belongs to list row candidates.size() + i.
    // At most three of the four slots fill: release, then either the equivalent change or the
    // part-of-speech change and registration.
    auto addExtra = [&](const ExtraEntry& e) {
        list.AddString(e.text);
        extras[extraCount_++] = e.code;
        m.widestLine = std::max(m.widestLine, int(candej_extent(dc, e.text).cx));
    };
    // Measured even when this entry is not added, so the list is never laid out for less than its
    // width.
    m.widestLine = std::max(m.widestLine, int(candej_extent(dc, kEquivEntry.text).cx));
    const bool posList = (flags & CANDEJ_POS_LIST) != 0;
    if (learned)
        addExtra(kReleaseEntry);
    if (posList)
        addExtra(kEquivEntry);
    if ((flags & CANDEJ_POS_CHANGE) != 0 && !posList)
        addExtra(kPosEntry);
    if ((flags & CANDEJ_REGISTER) != 0 && !posList)
        addExtra(kRegisterEntry);
    SelectObject(dc, old);
    ReleaseDC(m_hWnd, dc);
    list.SetCurSel(0);
    // Counted after the extra entries are in, because they take lines too: 9 candidates and 2
    // extras make 11 lines, one more than shows without scrolling.
    m.lineCount = list.GetCount();
    layout = LayoutCandidates(m);
    minWidth = std::max(minWidth, layout.listWidth);
    list.ModifyStyle(layout.scrollBar ? 0 : WS_VSCROLL, layout.scrollBar ? WS_VSCROLL : 0);
}

// The dialog one line under the word, kept on the screen, and its buttons
// under the list.
void CCandidateDlgEj::Arrange() {
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    const SIZE window{
        layout.listWidth + 2 * (GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CXBORDER)),
        caption + 2 * (GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYDLGFRAME)) +
            layout.listHeight + buttonHeight};
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    POINT place;
    if (parent_ != nullptr) {
        RECT owner;
        parent_->GetWindowRect(&owner);
        // GetWindowRect gives screen coordinates including the frame, so `position` counts from
        // the window's corner, not its client area: left 100 and x 40 give 140.
        const POINT at{owner.left + position.x, owner.top + position.y};
        // Kept on the screen by the list and the button row, not the frame.
        place = PlaceCandidatePopup(
            &at, SIZE{layout.listWidth, caption + layout.listHeight + buttonHeight}, screen);
    } else {
        place = PlaceCandidatePopup(nullptr, window, screen);
    }
    MoveWindow(place.x, place.y, window.cx, window.cy);
    list.MoveWindow(0, 0, layout.listWidth, layout.listHeight);
    const int row = layout.listHeight + 2;
    GetDlgItem(IDC_CANDEJ_LEARN)
        ->MoveWindow(LOWORD(GetDialogBaseUnits()) / 2, row, checkWidth, buttonHeight);
    // Without CANDEJ_LEARN the box is shown unchecked and disabled. `learn` itself is not touched,
    // so the caller gets back the value it passed in.
    CheckDlgButton(IDC_CANDEJ_LEARN, (flags & CANDEJ_LEARN) != 0 && learn != 0);
    GetDlgItem(IDC_CANDEJ_LEARN)->EnableWindow((flags & CANDEJ_LEARN) != 0);
    GetDlgItem(IDC_CANDEJ_HELP)
        ->MoveWindow(layout.listWidth - helpWidth, row, helpWidth, buttonHeight);
    CWnd* dic = GetDlgItem(IDC_CANDEJ_DIC);
    if ((flags & CANDEJ_POS_LIST) != 0) {
        dic->ShowWindow(SW_HIDE);
    } else {
        dic->SetWindowText("和英");
        // Laid out from the right edge: with a list 200 wide, help 16 and dictionary 40, help
        // starts at 184 and this button at 144.
        dic->MoveWindow(layout.listWidth - helpWidth - dicWidth, row, dicWidth, buttonHeight);
    }
}

void CCandidateDlgEj::OnLearnClicked() {
    // Taken over at the click, not at OK; OnCancel does not put the old value back.
    learn = IsDlgButtonChecked(IDC_CANDEJ_LEARN) == BST_CHECKED ? 1 : 0;
}

void CCandidateDlgEj::OnOK() {
    const int line = list.GetCurSel();
    const int count = int(candidates.size());
    if (line < 0 || line >= count + extraCount_) {
        MessageBeep(0);
        list.SetFocus();
        return;
    }
    chosen = int16_t(line);
    // `chosen` keeps the list row even for an extra entry. With 5 candidates and the release and
    // part-of-speech entries, row 6 gives extras[1], code 2. A candidate gives 0, which no extra
    // entry uses.
    extraCode = line < count ? 0 : extras[line - count];
    EndDialog(IDOK);
}

void CCandidateDlgEj::OnCancel() {
    chosen = -1;
    extraCode = -1;
    EndDialog(IDCANCEL);
}

// The selected candidate, without its learned mark and a leading blank, in
// the published dictionary; the list stays open.
void CCandidateDlgEj::OnDicClicked() {
    const int line = list.GetCurSel();
    // Extra entries are refused along with no selection, since only a candidate has text to look
    // up.
    if (line < 0 || line >= int(candidates.size())) {
        MessageBeep(0);
        list.SetFocus();
        return;
    }
    if (lookUp)
        lookUp(CandidateLookUpText(candidates[size_t(line)]));
}

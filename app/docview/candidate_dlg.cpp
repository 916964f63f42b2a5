// The alternative-translation popup: its lines, layout and place.
#include "app/docview/candidate_dlg.h"

#include <algorithm>
#include <cstring>

#include "app/res/resource.h"
#include "platform/text/convert.h"
#include "platform/win/message_box.h"

namespace {

constexpr int kMargin = 4;
constexpr int kVisibleLines = 10;
constexpr const char* kReleaseLine = "((学習解除))";
constexpr const char* kRegisterLine = "((辞書登録))";

// Measures in the font currently selected into dc, so the caller must select the right one first.
SIZE extent(HDC dc, const std::string& text) {
    SIZE size{0, 0};
    GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &size);
    return size;
}

}  // namespace

bool EndsWithLearnedMark(const std::string& text) {
    const size_t mark = std::strlen(kLearnedMark);
    // A text that consists of the mark alone does not count; something must stand before it.
    return text.size() > mark && text.compare(text.size() - mark, mark, kLearnedMark) == 0;
}

// Each string must end with a NUL inside the given length; an unfinished last one is dropped.
// "ab\0c\0d" with length 6 and count 5 gives "ab" and "c". Empty strings are kept, and a length of
// zero or less gives an empty list.
std::vector<std::string> SplitServerList(const char* data, long length, long count) {
    std::vector<std::string> out;
    size_t at = 0;
    const size_t end = length > 0 ? size_t(length) : 0;
    while (long(out.size()) < count && at < end) {
        const void* nul = std::memchr(data + at, '\0', end - at);
        if (nul == nullptr)
            break;
        const size_t stop = size_t(static_cast<const char*>(nul) - data);
        out.emplace_back(data + at, stop - at);
        at = stop + 1;
    }
    return out;
}

// Twelve lines of height 16, the widest 100, with a scroll bar of 16 and a vertical margin of 5
// give a width of 100 + 12 + 16 = 128 and a height of 10 * 16 + 5 = 165. The list is never
// narrower than the buttons under it.
CandidateLayout LayoutCandidates(const CandidateMeasures& m) {
    CandidateLayout l;
    l.scrollBar = m.lineCount > kVisibleLines;
    const int shown = l.scrollBar ? kVisibleLines : m.lineCount;
    l.listWidth = m.widestLine + 3 * kMargin + (l.scrollBar ? m.scrollBarWidth : 0);
    l.listWidth = std::max(l.listWidth, m.buttonsWidth);
    l.listHeight = shown * m.itemHeight + m.verticalMargin;
    return l;
}

// Without a point the popup is centred. Otherwise it opens 2 pixels below the point and is pulled
// back at the right and bottom: at x 900, 200 wide on a desktop of 1024, it moves to 823.
POINT PlaceCandidatePopup(const POINT* at, SIZE size, SIZE desktop) {
    if (at == nullptr)
        return POINT{(desktop.cx - size.cx) / 2, (desktop.cy - size.cy) / 2};
    POINT p{at->x, at->y + 2};
    if (p.x + size.cx >= desktop.cx)
        p.x = desktop.cx - 1 - size.cx;
    if (p.y + size.cy >= desktop.cy)
        p.y = desktop.cy - 1 - size.cy;
    return p;
}

BEGIN_MESSAGE_MAP(CCandidateDlg, CDialog)
ON_LBN_DBLCLK(IDC_CAND_LIST, OnOK)
ON_BN_CLICKED(IDC_CAND_LEARN, OnLearnClicked)
ON_BN_CLICKED(IDC_CAND_DIC, OnDicClicked)
END_MESSAGE_MAP()

CCandidateDlg::CCandidateDlg(CWnd* owner) : CDialog(IDD_CANDIDATE, owner), owner_(owner) {}

void CCandidateDlg::FillList() {
    // Subclassed only while the list has no window yet, so a refill does not attach it twice.
    if (list.m_hWnd == nullptr)
        list.SubclassDlgItem(IDC_CAND_LIST, this);
    list.SetFont(font);
    HDC dc = GetDC(m_hWnd);
    // The button sizes are taken in the system font; the list's font is selected only afterwards,
    // for the line height and widths.
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    checkWidth = extent(dc, "□学習□").cx + 8;
    dicWidth = extent(dc, "英和").cx + 8;
    helpWidth = extent(dc, "?").cx + 8;
    buttonHeight = extent(dc, "?").cy + 6;
    SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    CandidateMeasures m;
    m.itemHeight = tm.tmHeight;
    m.verticalMargin = (tm.tmExternalLeading > 0 ? tm.tmExternalLeading : 2) + tm.tmDescent;
    m.buttonsWidth = checkWidth + dicWidth + helpWidth;
    m.scrollBarWidth = GetSystemMetrics(SM_CXVSCROLL);
    list.ResetContent();
    bool learned = false;
    // Adds a line and widens the measure in one step, so it must run while the list's font is
    // still selected.
    auto add = [&](const std::string& line) {
        list.AddString(line.c_str());
        m.widestLine = std::max(m.widestLine, int(extent(dc, line).cx));
    };
    for (const std::string& candidate : candidates) {
        add(candidate);
        learned = learned || EndsWithLearnedMark(candidate);
    }
    // One entry for each line added after the candidates, in the same order; OnOK finds the action
    // by that position. Clearing it keeps a refill from shifting the entries.
    extraKinds.clear();
    if (learned) {
        add(kReleaseLine);
        extraKinds.push_back(CAND_RELEASE_LEARNING);
    }
    // Registering is offered only outside the part-of-speech mode and when the part of speech is
    // known.
    if ((flags & CAND_POS_MODE) == 0 && (flags & CAND_POS_KNOWN) != 0) {
        add(kRegisterLine);
        extraKinds.push_back(CAND_REGISTER);
    }
    SelectObject(dc, old);
    ReleaseDC(m_hWnd, dc);
    // Counted after the extra lines were added, so they too can bring the scroll bar.
    m.lineCount = list.GetCount();
    list.SetCurSel(0);
    layout = LayoutCandidates(m);
    // The first argument is the style to remove, the second the one to add, so exactly one of them
    // is WS_VSCROLL.
    list.ModifyStyle(layout.scrollBar ? 0 : WS_VSCROLL, layout.scrollBar ? WS_VSCROLL : 0);
}

BOOL CCandidateDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(word.c_str());
    FillList();
    Arrange();
    return TRUE;
}

// The popup's size and place, and its controls under the list.
void CCandidateDlg::Arrange() {
    // MoveWindow takes the outer size, so borders, frames and caption are added to the list and
    // the button row.
    const SIZE size{
        layout.listWidth + 2 * (GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXDLGFRAME)),
        layout.listHeight + buttonHeight +
            2 * (GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYDLGFRAME)) +
            GetSystemMetrics(SM_CYCAPTION)};
    const SIZE desktop{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // The point is relative to the owner's window, so the owner's screen position is added.
    // Without an owner the point is not used and the popup is centred.
    POINT at = point;
    if (owner_ != nullptr) {
        RECT owner;
        owner_->GetWindowRect(&owner);
        at.x += owner.left;
        at.y += owner.top;
    }
    const POINT place = PlaceCandidatePopup(owner_ != nullptr ? &at : nullptr, size, desktop);
    MoveWindow(place.x, place.y, size.cx, size.cy);
    list.MoveWindow(0, 0, layout.listWidth, layout.listHeight);
    const int row = layout.listHeight + 2;
    const int baseX = LOWORD(GetDialogBaseUnits());
    GetDlgItem(IDC_CAND_LEARN)->MoveWindow(baseX / 2, row, checkWidth, buttonHeight);
    // The help and dictionary buttons are lined up from the right edge: with a list 128 wide and
    // buttons of 16 and 40, they start at 112 and 72.
    GetDlgItem(IDC_CAND_HELP)
        ->MoveWindow(layout.listWidth - helpWidth, row, helpWidth, buttonHeight);
    GetDlgItem(IDC_CAND_DIC)
        ->MoveWindow(layout.listWidth - helpWidth - dicWidth, row, dicWidth, buttonHeight);
    // Where learning is not possible the box is cleared and disabled, but learn keeps its value.
    CheckDlgButton(IDC_CAND_LEARN, (flags & CAND_CAN_LEARN) != 0 && learn != 0);
    GetDlgItem(IDC_CAND_LEARN)->EnableWindow((flags & CAND_CAN_LEARN) != 0);
}

void CCandidateDlg::OnLearnClicked() {
    learn = IsDlgButtonChecked(IDC_CAND_LEARN) == BST_CHECKED ? 1 : 0;
}

void CCandidateDlg::OnOK() {
    const int line = list.GetCurSel();
    const int candidatesCount = int(candidates.size());
    // Both bounds are needed: GetCurSel is negative without a selection, and lines past the
    // candidates must have an entry in extraKinds.
    if (line < 0 || line >= candidatesCount + int(extraKinds.size())) {
        MessageBeep(0);
        return;
    }
    action = line < candidatesCount ? CAND_CHOSEN : extraKinds[size_t(line - candidatesCount)];
    chosen = int16_t(line);
    EndDialog(IDOK);
}

void CCandidateDlg::OnCancel() {
    // Both results are reset, so a cancelled popup leaves no earlier choice behind.
    action = CAND_CANCELLED;
    chosen = -1;
    EndDialog(IDCANCEL);
}

// The selected line up to its Japanese part, a "*" or the learned mark,
// without a leading blank, in the published dictionaries.
void CCandidateDlg::OnDicClicked() {
    const int line = list.GetCurSel();
    if (line < 0 || !lookUp)
        return;
    std::string text = list.GetText(line);
    size_t cut = 0;
    // Stops at the first double-byte character, "*" or "<<"; a single "<" stays in the text. "
    // set*1" is cut to " set" and then loses its blank.
    while (cut < text.size() && !text_is_lead(text[cut]) && text[cut] != '*' &&
           text.compare(cut, 2, "<<") != 0)
        ++cut;
    text.resize(cut);
    if (!text.empty() && text[0] == ' ')
        text.erase(0, 1);
    lookUp(text);
}

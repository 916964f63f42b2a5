/*
 * Runs dialogs, moves data between their controls and variables, and joins dialogs into property
 * sheets. A dialog passes its own address to the create call; the dialog procedure receives it
 * with WM_INITDIALOG, binds the window and starts OnInitDialog. UpdateData then drives
 * DoDataExchange through the DDX and DDV functions, which share one CDataExchange so that the
 * first failure stops the rest. A sheet is a dialog with a template built in code; it creates each
 * page's window when the page is first activated and goes through the created pages on Apply, OK
 * and Cancel.
 */
#include "platform/mfc/dialog.h"

#include "platform/mfc/app.h"
#include "platform/win/message_box.h"

// Handles only the message that carries the object's address. The window must be bound before
// OnInitDialog runs, because that works through m_hWnd.
INT_PTR afx_dialog_proc(HWND hwnd, UINT msg, WPARAM, LPARAM lParam) {
    if (msg != WM_INITDIALOG)
        return FALSE;
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    if (!dialog->SubclassWindow(hwnd))
        return FALSE;
    // By the Windows rule TRUE lets the system set the first focus; an OnInitDialog that set the
    // focus itself gives FALSE.
    return dialog->OnInitDialog();
}

// Data exchange.

HWND CDataExchange::PrepareCtrl(int id) {
    // Remembered so that Fail can return the focus to it. The DDV functions take no control id, so
    // a DDV call must come right after the DDX call of the same control.
    last_ = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    return last_;
}

void CDataExchange::Fail(const std::string& message) {
    // Only the first failure reports, so the user sees one message and the focus stays on the
    // first wrong field.
    if (failed_)
        return;
    failed_ = true;
    // An empty message fails the exchange without a message box.
    if (!message.empty())
        AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
    // Comes after the message box, which takes the focus while it is open.
    if (last_ != nullptr)
        ::SetFocus(last_);
}

namespace {

// The control of an exchange, or null when the exchange failed already.
HWND control(CDataExchange* dx, int id) {
    // Null also comes back for an id the dialog does not have, and the DDX functions then do
    // nothing. Skipping PrepareCtrl after a failure keeps the remembered control on the field that
    // failed.
    return dx->Failed() ? nullptr : dx->PrepareCtrl(id);
}

std::string limits(UINT id, const std::string& low, const std::string& high, const char* fallback) {
    // Only %1 is filled by this call; %2 is replaced below. Limits of 1 and 10 turn the text into
    // "between 1 and 10". A text without %2 stays as it is.
    std::string text = AfxFormatString1(id, low.c_str(), fallback);
    std::size_t at = text.find("%2");
    if (at != std::string::npos)
        text.replace(at, 2, high);
    return text;
}

template <typename T>
void ddx_number(CDataExchange* dx, int id, T& value, BOOL isSigned) {
    HWND h = control(dx, id);
    if (h == nullptr)
        return;
    HWND dialog = dx->m_pDlgWnd->m_hWnd;
    if (!dx->m_bSaveAndValidate) {
        // The cast keeps the bits of a negative number: -5 goes as 4294967291, and isSigned makes
        // it show as -5.
        SetDlgItemInt(dialog, id, static_cast<UINT>(value), isSigned);
        return;
    }
    // Tells a typed 0 from text that is no number, since both give 0 as the result. On failure
    // `value` keeps what it had.
    BOOL ok = FALSE;
    UINT v = GetDlgItemInt(dialog, id, &ok, isSigned);
    if (!ok)
        return dx->Fail(AfxLoadString(AFX_IDP_PARSE_INT, "Please enter an integer."));
    value = static_cast<T>(v);
}

template <typename T>
void ddv_range(CDataExchange* dx, T value, T min, T max) {
    // Both limits are allowed values. Nothing is checked while loading, so an out-of-range
    // variable is still shown.
    if (!dx->m_bSaveAndValidate || dx->Failed() || (value >= min && value <= max))
        return;
    dx->Fail(limits(AFX_IDP_PARSE_INT_RANGE, std::to_string(min), std::to_string(max),
                    "Please enter an integer between %1 and %2."));
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, std::string& value) {
    HWND h = control(dx, id);
    if (h == nullptr)
        return;
    if (dx->m_bSaveAndValidate)
        value = GetWindowTextString(h);
    else
        SetWindowText(h, value.c_str());
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    ddx_number(dx, id, value, TRUE);
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    ddx_number(dx, id, value, FALSE);
}

// `value` holds a BST_ state, so a three-state box can also store 2.
void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND h = control(dx, id);
    if (h == nullptr)
        return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(SendMessage(h, BM_GETCHECK, 0, 0));
    else
        SendMessage(h, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// `id` names the first button of the group and `value` is the zero-based place of the checked one.
// With the second of three buttons checked, a save gives 1.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
    HWND h = control(dx, id);
    if (h == nullptr)
        return;
    // Stays -1 if the loop finds no checked button. In the other direction a -1 matches no index
    // and so clears the whole group.
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    // The group: this button and the next siblings up to the next WS_GROUP.
    for (HWND b = h; b != nullptr; b = GetWindow(b, GW_HWNDNEXT), ++index) {
        // The first button normally has WS_GROUP itself, so it must be left out of the test or the
        // loop would end at once.
        if (b != h && (GetWindowLong(b, GWL_STYLE) & WS_GROUP) != 0)
            break;
        if (dx->m_bSaveAndValidate) {
            if (SendMessage(b, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            SendMessage(b, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

// An index of -1 means no selection, in both directions.
void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    HWND h = control(dx, id);
    if (h == nullptr)
        return;
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(SendMessage(h, CB_GETCURSEL, 0, 0));
    else
        SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// A save takes the text of the box, which need not be one of its items. A load searches from the
// first item, as the -1 asks.
void DDX_CBString(CDataExchange* dx, int id, std::string& value) {
    HWND h = control(dx, id);
    if (h == nullptr)
        return;
    if (dx->m_bSaveAndValidate) {
        value = GetWindowTextString(h);
        return;
    }
    // An item that starts with the text is chosen; otherwise the text stands alone.
    if (SendMessage(h, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                    reinterpret_cast<LPARAM>(value.c_str())) == CB_ERR)
        SetWindowText(h, value.c_str());
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    HWND h = control(dx, id);
    if (h == nullptr)
        return;
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(SendMessage(h, LB_GETCURSEL, 0, 0));
    else
        SendMessage(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& wnd) {
    // Runs for loads and saves alike but binds only once. The first UpdateData, in OnInitDialog,
    // does the binding, so an override must call the base class before it uses the control's
    // object.
    if (wnd.m_hWnd == nullptr)
        wnd.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int min, int max) {
    ddv_range(dx, value, min, max);
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT min, UINT max) {
    ddv_range(dx, value, min, max);
}

void DDV_MaxChars(CDataExchange* dx, const std::string& value, int max) {
    // The length is the string's size in bytes, without a terminating null.
    if (!dx->m_bSaveAndValidate || dx->Failed() || static_cast<int>(value.size()) <= max)
        return;
    dx->Fail(AfxFormatString1(AFX_IDP_PARSE_STRING_SIZE, std::to_string(max).c_str(),
                              "Please enter no more than %1 characters."));
}

// Dialogs.

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

INT_PTR CDialog::DoModal() {
    // Without a parent the application's main window becomes the owner, so that it is the one
    // disabled while the dialog runs.
    HWND owner = parent_ != nullptr ? parent_->m_hWnd : nullptr;
    if (owner == nullptr && AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd != nullptr)
        owner = AfxGetApp()->m_pMainWnd->m_hWnd;
    LPARAM self = reinterpret_cast<LPARAM>(this);
    // A template in memory is preferred to the resource id.
    if (const DialogTemplate* t = MemoryTemplate())
        return DialogBoxIndirectParam(*t, owner, afx_dialog_proc, self);
    return DialogBoxParam(templateId_, owner, afx_dialog_proc, self);
}

// Returns with the window open instead of waiting for an answer, so the object must live as long
// as its window. Unlike DoModal, a null parent gives a window with no owner.
BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    templateId_ = templateId;
    parent_ = parent;
    HWND owner = parent != nullptr ? parent->m_hWnd : nullptr;
    LPARAM self = reinterpret_cast<LPARAM>(this);
    if (const DialogTemplate* t = MemoryTemplate())
        return CreateDialogIndirectParam(*t, owner, afx_dialog_proc, self) != nullptr;
    return CreateDialogParam(templateId, owner, afx_dialog_proc, self) != nullptr;
}

void CDialog::EndDialog(int result) {
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::UpdateData(BOOL save) {
    // A new exchange for each call, so an earlier failure does not carry over. If a save fails,
    // the variables exchanged before the failing field have already changed.
    CDataExchange dx(this, save);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // When the exchange fails the dialog stays open, and Fail has already told the user why.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// Property sheets.

void CPropertyPage::SetModified(BOOL changed) {
    modified_ = changed;
    // Null until the page is added to a sheet; the mark itself is kept all the same.
    if (sheet_ != nullptr)
        sheet_->PageChanged();
}

namespace {

// The sheet's layout in dialog units: a row of tabs over the page, the
// buttons under it.
constexpr RECT kSheetTabs{4, 4, 246, 18};
constexpr RECT kSheetPage{5, 20, 245, 190};
// The buttons are 14 units high and the sheet ends 18 below this line, which leaves a margin of 4.
constexpr int kSheetButtonsTop = 196;

}  // namespace

// The id 0 names no resource, as the template is put together here from the layout above.
CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : CDialog(0, parent), firstPage_(selectPage) {
    template_.caption = caption != nullptr ? caption : "";
    template_.rect = RECT{0, 0, 250, kSheetButtonsTop + 18};
    template_.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    template_.items.push_back({static_cast<int>(AFX_IDC_TAB_CONTROL), "SysTabControl32", "",
                               kSheetTabs, WS_VISIBLE | WS_TABSTOP});
    const std::pair<int, const char*> buttons[] = {
        {IDOK, "OK"}, {IDCANCEL, "Cancel"}, {static_cast<int>(ID_APPLY_NOW), "Apply"}};
    // The buttons are 50 wide with gaps of 6, so they start at 80, 136 and 192; the last ends at
    // 242 in a sheet 250 wide.
    int x = 80;
    for (const auto& [id, text] : buttons) {
        DWORD style = WS_VISIBLE | WS_TABSTOP | (id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        template_.items.push_back(
            {id, "Button", text, RECT{x, kSheetButtonsTop, x + 50, kSheetButtonsTop + 14}, style});
        x += 56;
    }
}

// The sheet keeps only the pointer, so the page must outlive its use. Tabs are made in
// OnInitDialog, so pages have to be added before the sheet opens. The back pointer lets
// SetModified reach the sheet.
void CPropertySheet::AddPage(CPropertyPage* page) {
    page->sheet_ = this;
    pages_.push_back(page);
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return active_ >= 0 ? pages_[active_] : nullptr;
}

// Everything that can refuse comes first: the old page's OnKillActive, creating the new window and
// its OnSetActive. Until all have agreed nothing is hidden or moved, so after a FALSE the old page
// is still the active one.
BOOL CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount() || m_hWnd == nullptr)
        return FALSE;
    if (index == active_)
        return TRUE;
    CPropertyPage* current = GetActivePage();
    if (current != nullptr && !current->OnKillActive())
        return FALSE;
    CPropertyPage* next = pages_[index];
    // A page gets its window on its first visit. Apply and OnCancel take a null window to mean the
    // page was never opened.
    if (next->m_hWnd == nullptr && !next->Create(next->GetTemplateId(), this))
        return FALSE;
    if (!next->OnSetActive())
        return FALSE;
    if (current != nullptr)
        current->ShowWindow(SW_HIDE);
    // A copy, because the conversion from dialog units to pixels is done in place.
    RECT page = kSheetPage;
    ::MapDialogRect(m_hWnd, &page);
    next->MoveWindow(page);
    next->ShowWindow(SW_SHOW);
    // The tab is set as well, for switches that did not begin with a click on it. TCM_SETCURSEL
    // sends no TCN_SELCHANGE, so this does not lead back into OnNotify.
    active_ = index;
    ::SendDlgItemMessage(m_hWnd, AFX_IDC_TAB_CONTROL, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    return TRUE;
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr == nullptr || hdr->idFrom != AFX_IDC_TAB_CONTROL || hdr->code != TCN_SELCHANGE)
        return CDialog::OnNotify(wParam, lParam, result);
    // The tab control has already moved its selection when this notice arrives. If the switch is
    // refused, it is put back to the page still shown.
    const int chosen = static_cast<int>(::SendMessage(hdr->hwndFrom, TCM_GETCURSEL, 0, 0));
    if (!SetActivePage(chosen))
        ::SendMessage(hdr->hwndFrom, TCM_SETCURSEL, static_cast<WPARAM>(active_), 0);
    *result = 0;
    return TRUE;
}

BOOL CPropertySheet::Apply() {
    CPropertyPage* current = GetActivePage();
    // Only the active page is asked, since the others had to agree when they were left. A refusal
    // stops here, before any page has stored its data.
    if (current != nullptr && !current->OnKillActive())
        return FALSE;
    for (CPropertyPage* page : pages_) {
        if (page->m_hWnd == nullptr)
            continue;  // never shown: its data stay as they were
        page->OnOK();
        page->modified_ = FALSE;
    }
    // Runs after the marks are cleared, so that the Apply button turns grey.
    PageChanged();
    return TRUE;
}

void CPropertySheet::PageChanged() {
    bool any = false;
    // Counts all pages afresh, so the button stays enabled while at least one page is still
    // changed.
    for (CPropertyPage* page : pages_)
        any = any || page->IsModified();
    if (m_hWnd != nullptr)
        ::EnableWindow(::GetDlgItem(m_hWnd, ID_APPLY_NOW), any ? TRUE : FALSE);
}

BOOL CPropertySheet::OnInitDialog() {
    // No page is active yet in this window, so SetActivePage must not ask one to leave.
    active_ = -1;
    // One tab a page, named by the page's caption.
    const ResourceSet* resources = GetResources();
    for (int i = 0; i < GetPageCount(); ++i) {
        // The caption is read from the resource because the page has no window yet. A page without
        // a template still gets a tab, with an empty name, which keeps tab numbers equal to page
        // numbers.
        const DialogTemplate* t =
            resources != nullptr ? resources->FindDialog(pages_[i]->GetTemplateId()) : nullptr;
        std::string name = t != nullptr ? t->caption : std::string();
        TCITEM item;
        item.pszText = name.data();
        ::SendDlgItemMessage(m_hWnd, AFX_IDC_TAB_CONTROL, TCM_INSERTITEM, static_cast<WPARAM>(i),
                             reinterpret_cast<LPARAM>(&item));
    }
    PageChanged();
    // Comes after the tabs exist, because it also selects one. A start index outside the pages
    // leaves no page shown.
    SetActivePage(static_cast<int>(firstPage_));
    return TRUE;
}

void CPropertySheet::OnOK() {
    if (!Apply())
        return;
    EndDialog(IDOK);
    DestroyPages();
}

void CPropertySheet::DestroyPages() {
    for (CPropertyPage* page : pages_)
        page->DestroyWindow();
    // With the page windows gone the old index no longer names a shown page; a later run creates
    // the windows again.
    active_ = -1;
}

void CPropertySheet::OnCancel() {
    // Pages never opened have nothing to undo. OnKillActive is not asked, so a page cannot hold
    // back a cancel.
    for (CPropertyPage* page : pages_)
        if (page->m_hWnd != nullptr)
            page->OnCancel();
    EndDialog(IDCANCEL);
    DestroyPages();
}

BOOL CPropertySheet::OnCmdMsg(UINT id, int code, void* extra) {
    // Apply is not in the dialog's message map, so it is caught here; other commands, OK and
    // Cancel among them, go on to CDialog.
    if (id == ID_APPLY_NOW && code == CN_COMMAND) {
        Apply();
        return TRUE;
    }
    return CDialog::OnCmdMsg(id, code, extra);
}

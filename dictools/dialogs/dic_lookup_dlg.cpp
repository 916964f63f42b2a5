#include "dictools/dialogs/dic_lookup_dlg.h"

#include "dictools/dialogs/dialog_support.h"
#include "dictools/dicedit/dic_lookup.h"
#include "dictools/host/host.h"
#include "dictools/res/resource.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"

CDicLookupDlg* g_dicLookupAsking = nullptr;

namespace {

constexpr char kLookupPlacement[] = "DVIEW";  // the dialog's rectangle in the settings
constexpr std::size_t kComboChars = 200, kLookupHeadwordBytes = 32, kHistoryBytes = 1024,
                      kTextBytes = 32000;

std::string cut(const std::string& s, std::size_t bytes) {
    return s.substr(0, text_fit(s, bytes));
}

}  // namespace

BEGIN_MESSAGE_MAP(CDicLookupDlg, CDicSizedDlg)
ON_BN_CLICKED(1026, OnLookUp)
ON_BN_CLICKED(1029, OnRegister)
ON_BN_CLICKED(1034, OnSettings)
ON_COMMAND(1042, OnCopy)
ON_COMMAND(1047, OnLookUpSelection)
ON_COMMAND(1051, OnRegisterSelection)
ON_MESSAGE(WM_DESTROY, OnDestroyMessage)
END_MESSAGE_MAP()

CDicLookupDlg::CDicLookupDlg(CWnd* owner, std::string* history)
    : CDicSizedDlg(IDD_DIC_LOOKUP, owner), owner_(owner), history_(history) {}

BOOL CDicLookupDlg::Create(HFONT resultFont) {
    font_ = resultFont;
    return CDialog::Create(IDD_DIC_LOOKUP, owner_);
}

BOOL CDicLookupDlg::OnInitDialog() {
    CDicSizedDlg::OnInitDialog();
    result_.SubclassDlgItem(IDC_RESULT, this);
    result_.SetMenu(IDR_DIC_LOOKUP_MENU, ID_COPY);
    layout_.Start(m_hWnd, {IDC_RESULT}, {});
    if (!dictools_host().LoadWindowRect(kLookupPlacement, this))
        CenterWindow();
    SendDlgItemMessage(m_hWnd, IDC_WORD, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessage(m_hWnd, IDC_WORD, CB_LIMITTEXT, kComboChars, 0);
    if (history_) {
        const std::string text = history_->substr(0, kHistoryBytes);
        std::size_t at = 0;
        for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            SendDlgItemMessage(m_hWnd, IDC_WORD, CB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(text.substr(at, end - at).c_str()));
    }
    if (font_)
        result_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    return TRUE;
}

std::string CDicLookupDlg::ComboText() const {
    return GetDlgItemString(m_hWnd, IDC_WORD);
}

void CDicLookupDlg::ShowResult(const std::string& text) {
    result_.SetWindowText(text.c_str());
}

void CDicLookupDlg::LookUp(const std::string& word) {
    ::SetDlgItemText(m_hWnd, IDC_WORD, word.c_str());
    OnLookUp();
}

void CDicLookupDlg::AddToHistory(const std::string& word) {
    const auto at =
        SendDlgItemMessage(m_hWnd, IDC_WORD, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(word.c_str()));
    if (at != CB_ERR)
        SendDlgItemMessage(m_hWnd, IDC_WORD, CB_DELETESTRING, static_cast<WPARAM>(at), 0);
    SendDlgItemMessage(m_hWnd, IDC_WORD, CB_INSERTSTRING, 0,
                       reinterpret_cast<LPARAM>(word.c_str()));
}

void CDicLookupDlg::OnLookUp() {
    const std::string word = dic_trim(ComboText());
    if (word.empty()) {
        ShowResult(AfxLoadString(IDS_NO_HEADWORD, ""));
        return;
    }
    const int last = g_dicLookup.LookUp(word, DLOOK_REFER | DLOOK_DISPLAY);
    if (last < 0) {
        dic_report_status(last);
    } else if (last == 0) {
        ::SetDlgItemText(m_hWnd, IDC_WORD, word.c_str());
        ShowResult(AfxLoadString(IDS_NOT_REGISTERED, ""));
    } else {
        AddToHistory(word);
        ShowResult(g_dicLookup.ComposeText(kTextBytes));
        SendDlgItemMessage(m_hWnd, IDC_WORD, CB_SETCURSEL, 0, 0);
    }
}

void CDicLookupDlg::OnRegister() {
    UpdateData(TRUE);
    const std::string word = cut(ComboText(), kComboChars);
    registering_ = word;
    if (registering_.size() > kLookupHeadwordBytes) {
        Notify(dictools_notices(), Notice::Info, IDS_CUT);
        registering_ = cut(registering_, kLookupHeadwordBytes);
    }
    registerHeadword = word.empty() ? nullptr : &registering_;
    registerPos = 65535;
    g_dicLookupAsking = this;
    if (owner_)
        owner_->SendMessage(WM_COMMAND, ID_DICT_REGISTER, 0);
    g_dicLookupAsking = nullptr;
    registerHeadword = nullptr;
    OnLookUp();
}

void CDicLookupDlg::OnSettings() {
    if (owner_)
        owner_->SendMessage(WM_COMMAND, ID_SETUP_SHEET, 0);
    ::SetFocus(m_hWnd);
}

void CDicLookupDlg::OnCopy() {
    result_.CopySelection();
}

// The result box's selection (at most 32 bytes, cut at a character; for a
// look-up only its first line) becomes the combo's text.
bool CDicLookupDlg::TakeSelection(bool firstLine) {
    std::string word = result_.GetSelectedText();
    if (firstLine)
        word = word.substr(0, word.find_first_of("\r\n"));
    word = cut(word, kLookupHeadwordBytes);
    if (word.empty())
        return false;
    ::SetDlgItemText(m_hWnd, IDC_WORD, word.c_str());
    AddToHistory(word);
    return true;
}

void CDicLookupDlg::OnLookUpSelection() {
    TakeSelection(true);
    OnLookUp();
}

void CDicLookupDlg::OnRegisterSelection() {
    TakeSelection(false);
    OnLookUp();
    OnRegister();
}

void CDicLookupDlg::OnCancel() {
    if (history_) {
        history_->clear();
        const auto count = SendDlgItemMessage(m_hWnd, IDC_WORD, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char buf[kComboChars + 1] = {};
            SendDlgItemMessage(m_hWnd, IDC_WORD, CB_GETLBTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(buf));
            *history_ += std::string(buf) + "\n";
        }
    }
    if (g_dicLookupAsking == this)
        g_dicLookupAsking = nullptr;
    dictools_host().SaveWindowRect(kLookupPlacement, this);
    DestroyWindow();
}

LRESULT CDicLookupDlg::OnDestroyMessage(WPARAM, LPARAM) {
    dictools_host().SaveWindowRect(kLookupPlacement, this);
    if (g_dicLookupAsking == this)
        g_dicLookupAsking = nullptr;
    return 0;
}

/*
 * Looks up a headword taken from the combo box, shows the answer in a read-only box and keeps a
 * history of words. OnLookUp has two paths: the local look-up with its formatter or, when refer is
 * set, the answer text of that callback. OnRegister offers the owner a headword through
 * registerHeadword and the global pointer, waits for its command to finish, then looks up again.
 * The history is read from the owner's string at opening and written back by OnCancel.
 */
#include "dictools/dialogs/dic_lookup_dlg.h"

#include <algorithm>

#include "dictools/dialogs/dialog_support.h"
#include "dictools/dicedit/dic_lookup.h"
#include "dictools/host/host.h"
#include "dictools/res/resource.h"
#include "editor/sjis/sjis.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"

// OnRegister sets it around the owner's command; OnCancel and OnDestroyMessage clear it as well,
// so it does not go on pointing to a destroyed dialog.
CDicLookupDlg* g_dicLookupAsking = nullptr;

namespace {

constexpr char kLookupPlacement[] = "DVIEW";  // the dialog's rectangle in the settings
constexpr std::size_t kComboChars = 200, kHistoryBytes = 1024, kTextBytes = 32000;
// ejdesk: the bytes of a typed and of a registered headword searched for
// half-width katakana.
constexpr std::size_t kTypedKanaBytes = 256, kRegisteredKanaBytes = 512;

bool has_half_width_kana(const std::string& s, std::size_t limit) {
    // The length argument is 16 bits wide, hence the third bound. No output buffer is given,
    // because the result serves only as a yes or no.
    const std::size_t n = std::min<std::size_t>({s.size(), limit, 65535});
    return sjis_strip_half_width_kana(nullptr, s.data(), static_cast<uint16_t>(n)) > 0;
}

std::string cut(const std::string& s, std::size_t bytes) {
    return s.substr(0, text_fit(s, bytes));
}

}  // namespace

BEGIN_MESSAGE_MAP(CDicLookupDlg, CDicSizedDlg)
ON_BN_CLICKED(1026, OnLookUp)
ON_BN_CLICKED(1029, OnRegister)
ON_BN_CLICKED(1034, OnSettings)
ON_COMMAND(ID_COPY, OnCopy)
ON_COMMAND(kDicLookupIdsEj.copy, OnCopy)
ON_COMMAND(1047, OnLookUpSelection)
ON_COMMAND(1051, OnRegisterSelection)
ON_BN_CLICKED(IDC_LOOKUP_EJ, OnLookUp)
ON_BN_CLICKED(IDC_REGISTER_EJ, OnRegister)
ON_BN_CLICKED(IDC_SETTINGS_EJ, OnSettings)
ON_COMMAND(ID_LOOKUP_SELECTION_EJ, OnLookUpSelection)
ON_COMMAND(ID_REGISTER_SELECTION_EJ, OnRegisterSelection)
ON_MESSAGE(WM_DESTROY, OnDestroyMessage)
END_MESSAGE_MAP()

CDicLookupDlg::CDicLookupDlg(CWnd* owner, std::string* history, const DicLookupIds& ids)
    : CDicSizedDlg(IDD_DIC_LOOKUP, owner), ids_(ids), owner_(owner), history_(history) {}

BOOL CDicLookupDlg::Create(HFONT resultFont) {
    // Kept before the window is made, because OnInitDialog runs inside Create and sets it on the
    // result box.
    font_ = resultFont;
    return CDialog::Create(IDD_DIC_LOOKUP, owner_);
}

BOOL CDicLookupDlg::OnInitDialog() {
    CDicSizedDlg::OnInitDialog();
    result_.SubclassDlgItem(static_cast<UINT>(ids_.result), this);
    result_.SetMenu(ids_.menu, ids_.copy);
    // Started before the saved rectangle is loaded, so the template's size is the minimum and the
    // result box follows the restored size.
    layout_.Start(m_hWnd, {ids_.result}, {});
    if (!dictools_host().LoadWindowRect(kLookupPlacement, this))
        CenterWindow();
    SendDlgItemMessage(m_hWnd, ids_.word, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessage(m_hWnd, ids_.word, CB_LIMITTEXT, kComboChars, 0);
    if (history_) {
        const std::string text = history_->substr(0, kHistoryBytes);
        std::size_t at = 0;
        // Only words closed by a line feed are added, so a word cut by the 1024-byte limit is left
        // out.
        for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            SendDlgItemMessage(m_hWnd, ids_.word, CB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(text.substr(at, end - at).c_str()));
    }
    if (font_)
        result_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    return TRUE;
}

std::string CDicLookupDlg::ComboText() const {
    return GetDlgItemString(m_hWnd, ids_.word);
}

void CDicLookupDlg::ShowResult(const std::string& text) {
    result_.SetWindowText(text.c_str());
}

void CDicLookupDlg::LookUp(const std::string& word) {
    ::SetDlgItemText(m_hWnd, ids_.word, word.c_str());
    OnLookUp();
}

void CDicLookupDlg::AddToHistory(const std::string& word) {
    const auto at =
        SendDlgItemMessage(m_hWnd, ids_.word, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(word.c_str()));
    // An earlier copy is removed first, so the word moves to the top: a, b, c becomes c, a, b
    // after looking up c.
    if (at != CB_ERR)
        SendDlgItemMessage(m_hWnd, ids_.word, CB_DELETESTRING, static_cast<WPARAM>(at), 0);
    SendDlgItemMessage(m_hWnd, ids_.word, CB_INSERTSTRING, 0,
                       reinterpret_cast<LPARAM>(word.c_str()));
}

void CDicLookupDlg::OnLookUp() {
    if (refer) {
        OnLookUpEj();
        return;
    }
    const std::string word = dic_trim(ComboText());
    if (word.empty()) {
        ShowResult(AfxLoadString(IDS_NO_HEADWORD, ""));
        return;
    }
    // Zero means not registered; such a word goes back trimmed into the combo's text but not into
    // the history.
    const int last = g_dicLookup.LookUp(word, DLOOK_REFER | DLOOK_DISPLAY);
    if (last < 0) {
        dic_report_status(last);
    } else if (last == 0) {
        ::SetDlgItemText(m_hWnd, ids_.word, word.c_str());
        ShowResult(AfxLoadString(IDS_NOT_REGISTERED, ""));
    } else {
        AddToHistory(word);
        ShowResult(g_dicLookup.ComposeText(kTextBytes));
        SendDlgItemMessage(m_hWnd, ids_.word, CB_SETCURSEL, 0, 0);
    }
}

void CDicLookupDlg::OnLookUpEj() {
    if (registerHeadword != nullptr) {
        // The end of a registration: the registered headword is shown.
        const std::string word = *registerHeadword;
        // Cleared before the answer is shown, so the next look-up reads the combo again.
        registerHeadword = nullptr;
        ::SetDlgItemText(m_hWnd, ids_.word, word.c_str());
        if (word.empty())
            ShowResult(AfxLoadString(IDS_NO_HEADWORD, ""));
        else
            ReferEj(word, kRegisteredKanaBytes);
        return;
    }
    const std::string word = dic_trim(ComboText(), " \t");
    if (!word.empty())
        ReferEj(word, kTypedKanaBytes);
}

void CDicLookupDlg::ReferEj(const std::string& word, std::size_t limit) {
    if (has_half_width_kana(word, limit)) {
        ShowResult(AfxLoadString(IDS_KANA_HEADWORD, ""));
        return;
    }
    // Added before the server answers, so unregistered words enter the history here, unlike on the
    // other path.
    AddToHistory(word);
    std::string text;
    const int status = refer(word, text);
    // Only the server's not-registered status means "not registered"; any
    // other failure is reported as what it is.
    if (status == ST_RESERVED_MISSING)
        ShowResult(AfxLoadString(IDS_NOT_REGISTERED, ""));
    else if (status < 0)
        dic_report_status(status);
    else
        ShowResult(text);
}

void CDicLookupDlg::OnRegister() {
    UpdateData(TRUE);
    const std::string word = cut(ComboText(), kComboChars);
    // Held in a member because registerHeadword points to it until the look-up that follows the
    // registration.
    registering_ = word;
    if (registering_.size() > ids_.headwordBytes) {
        Notify(dictools_notices(), Notice::Info, IDS_CUT);
        registering_ = cut(registering_, ids_.headwordBytes);
    }
    // ejdesk looks the headword up at the end of the registration, also
    // an empty one (which it then asks for).
    registerHeadword = word.empty() && !refer ? nullptr : &registering_;
    registerPos = 65535;
    g_dicLookupAsking = this;
    // SendMessage returns once the owner has handled the command, so the global pointer is needed
    // only until then. With refer set, registerHeadword stays one step longer, because OnLookUpEj
    // takes the headword from it.
    if (owner_)
        owner_->SendMessage(WM_COMMAND, ID_DICT_REGISTER, 0);
    g_dicLookupAsking = nullptr;
    if (!refer)
        registerHeadword = nullptr;
    OnLookUp();
    registerHeadword = nullptr;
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
    word = cut(word, ids_.headwordBytes);
    // With nothing selected the combo stays as it is, and the callers go on with the word already
    // there.
    if (word.empty())
        return false;
    ::SetDlgItemText(m_hWnd, ids_.word, word.c_str());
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
        // Written in list order, latest word first, each closed by the line feed that OnInitDialog
        // looks for.
        history_->clear();
        const auto count = SendDlgItemMessage(m_hWnd, ids_.word, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char buf[kComboChars + 1] = {};
            SendDlgItemMessage(m_hWnd, ids_.word, CB_GETLBTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(buf));
            *history_ += std::string(buf) + "\n";
        }
    }
    if (g_dicLookupAsking == this)
        g_dicLookupAsking = nullptr;
    dictools_host().SaveWindowRect(kLookupPlacement, this);
    // The dialog is modeless, so it is destroyed rather than ended with EndDialog; WM_DESTROY then
    // runs OnDestroyMessage.
    DestroyWindow();
}

// Repeats part of OnCancel for a window destroyed without it, as happens when the owner goes.
LRESULT CDicLookupDlg::OnDestroyMessage(WPARAM, LPARAM) {
    dictools_host().SaveWindowRect(kLookupPlacement, this);
    if (g_dicLookupAsking == this)
        g_dicLookupAsking = nullptr;
    return 0;
}

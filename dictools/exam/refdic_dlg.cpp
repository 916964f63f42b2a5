/*
 * Looks words up in a modeless dialog and shows the entry's lines as one text. Create fills the
 * combo box from the engine's history once OnInitDialog has prepared the result box. LookUp and
 * the search button lead to OnSearch, which trims the word, chooses the direction, runs the engine
 * and ends in ShowResult or ShowFailure; OnPrev and OnNext move the engine to a neighbouring word
 * and show its lines. At WM_DESTROY the combo box entries go back to the engine and the owner's
 * pointer is cleared. The object then deletes itself, so no member may be used once DestroyWindow
 * returns.
 */
#include "dictools/exam/refdic_dlg.h"

#include "dictools/dialogs/dialog_support.h"
#include "dictools/host/host.h"
#include "dictools/res/resource.h"
#include "dictools/search/refdic_engine.h"
#include "platform/mfc/app.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"

namespace {

constexpr int kComboChars = 100;
constexpr std::size_t kWordBytes = 1024;
constexpr const char* kPlacement = "DEZIR";
constexpr const char* kNoString = "Can not load string for Search.";

// Characters that make a word Japanese: a double-byte character counts
// one, a half-width katakana byte one.
int japanese_chars(const std::string& word) {
    int count = 0;
    for (std::size_t i = 0; i < word.size();) {
        const auto c = static_cast<unsigned char>(word[i]);
        const int bytes = text_char_bytes(word.c_str() + i);
        if (bytes == 2 || (c >= 0xA1 && c <= 0xDF))
            ++count;
        i += static_cast<std::size_t>(bytes);
    }
    return count;
}

}  // namespace

CRefDicDlg::CRefDicDlg(CWnd* view, CRefDicDlg** keeper, const RefDicIds& ids)
    : CDialog(ids.dialog, view), ids_(ids), view_(view), keeper_(keeper) {}

BOOL CRefDicDlg::Create(CWnd* view, RefDicEngine* engine) {
    view_ = view;
    // OnInitDialog runs inside CDialog::Create and its ShowResult reads engine_, so the pointer is
    // set first.
    engine_ = engine;
    if (!CDialog::Create(ids_.dialog, view))
        return FALSE;
    if (engine_) {
        // The history holds the newest word last: it ends on top.
        const auto& words = engine_->history.words();
        for (const std::string& w : words)
            AddToHistory(w);
        if (!words.empty())
            ::SetDlgItemText(m_hWnd, ids_.word, words.back().c_str());
    }
    return TRUE;
}

BOOL CRefDicDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    result_.SubclassDlgItem(static_cast<UINT>(ids_.result), this);
    result_.SetMenu(ids_.menu, ids_.copy);
    RECT box{};
    result_.GetWindowRect(&box);
    POINT top{box.left, box.top};
    ::ScreenToClient(m_hWnd, &top);
    resultTop_ = top.y;
    if (!dictools_host().LoadWindowRect(kPlacement, this))
        CenterWindow();
    if (font_)
        result_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    // Shows what the engine's list still holds from an earlier look-up; with fewer than three
    // lines the box stays as it is.
    ShowResult();
    SendDlgItemMessage(m_hWnd, ids_.word, CB_LIMITTEXT, kComboChars, 0);
    return TRUE;
}

std::string CRefDicDlg::ComboText() const {
    const std::string text = GetDlgItemString(m_hWnd, ids_.word);
    return text.substr(0, text_fit(text, kWordBytes));
}

void CRefDicDlg::LookUp(const std::string& word) {
    if (word.empty())
        return;
    ::SetDlgItemText(m_hWnd, ids_.word, word.c_str());
    OnSearch();
}

void CRefDicDlg::AddToHistory(const std::string& word) {
    if (word.empty())
        return;
    const auto at =
        SendDlgItemMessage(m_hWnd, ids_.word, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(word.c_str()));
    if (at == 0)
        return;
    // A word further down is moved to the top. A new word keeps the list at 33 entries: with 33
    // present the last one, index 32, is dropped before the insertion; with 32 present that index
    // does not exist, so the deletion does nothing and the list grows to 33.
    if (at != CB_ERR)
        SendDlgItemMessage(m_hWnd, ids_.word, CB_DELETESTRING, static_cast<WPARAM>(at), 0);
    else if (SendDlgItemMessage(m_hWnd, ids_.word, CB_GETCOUNT, 0, 0) >= kHistoryWords - 1)
        SendDlgItemMessage(m_hWnd, ids_.word, CB_DELETESTRING, kHistoryWords - 1, 0);
    SendDlgItemMessage(m_hWnd, ids_.word, CB_INSERTSTRING, 0,
                       reinterpret_cast<LPARAM>(word.c_str()));
}

void CRefDicDlg::ShowFailure(UINT id, int status) {
    std::string text = AfxLoadString(id, kNoString);
    // The status replaces the first %d of the message; a message without %d is shown unchanged.
    if (const auto at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(status));
    result_.SetWindowText(text.c_str());
    MessageBeep(static_cast<UINT>(-1));
}

void CRefDicDlg::OnSearch() {
    std::string word;
    // A selection in the result box is looked up while that box has the focus; otherwise, or with
    // nothing selected, the word comes from the combo box.
    if (::GetFocus() == result_.m_hWnd)
        word = result_.GetSelectedText();
    word = word.substr(0, text_fit(word, kWordBytes));
    const bool fromSelection = !word.empty();
    if (!fromSelection)
        word = ComboText();
    const std::string trimmed = dic_trim(word, " \t");
    if (fromSelection || trimmed != word)
        ::SetDlgItemText(m_hWnd, ids_.word, trimmed.c_str());
    if (trimmed.empty()) {
        const std::string text = AfxLoadString(IDS_NO_WORD, kNoString);
        result_.SetWindowText(text.c_str());
        MessageBeep(static_cast<UINT>(-1));
        return;
    }
    AddToHistory(trimmed);
    // One Japanese character is enough to choose ES_LOOKUP_JE, so mixed text such as `PC用` goes
    // there and plain ASCII goes to ES_LOOKUP_EJ.
    const int kind = japanese_chars(trimmed) > 0 ? ES_LOOKUP_JE : ES_LOOKUP_EJ;
    // A missing engine gets the same -2000 that selects the IDS_NOT_OPEN message below.
    const int status = engine_ ? engine_->Search(kind, trimmed.c_str()) : -2000;
    ::SetDlgItemText(m_hWnd, ids_.word, trimmed.c_str());
    if (status < 0)
        ShowFailure(status == -2000 ? IDS_NOT_OPEN : IDS_SEARCH_FAILED, status);
    else
        ShowResult();
}

void CRefDicDlg::OnPrev() {
    if (engine_ && engine_->PrevWord() >= 0)
        ShowResult();
}

void CRefDicDlg::OnNext() {
    if (engine_ && engine_->NextWord() >= 0)
        ShowResult();
}

void CRefDicDlg::OnCopy() {
    result_.CopySelection();
}

void CRefDicDlg::OnDropDown() {
    // A typed word enters the list as it drops down, without being looked up.
    AddToHistory(ComboText());
}

// The lines of the dictionary list, each with CR LF, as far as they fit the
// display buffer (a line that does not fit ends the text, with a warning).
void CRefDicDlg::ShowResult() {
    if (!engine_ || engine_->dictionary.lines().size() < 3)
        return;
    std::string text;
    bool cut = false;
    for (const ResultList::Line& line : engine_->dictionary.lines()) {
        // The 2 stands for CR LF, and the text stays below kDisplayBytes: after 20400 bytes a line
        // of 77 fits, as 20479 is less than 20480, and one of 78 is cut.
        if (text.size() + line.text.size() + 2 >= kDisplayBytes) {
            cut = true;
            break;
        }
        text += line.text + "\r\n";
    }
    result_.SetWindowText(text.c_str());
    if (cut)
        Notify(dictools_notices(), Notice::Warning, IDS_BUFFER_FULL);
}

void CRefDicDlg::Layout() {
    RECT client{};
    GetClientRect(&client);
    if (result_.m_hWnd && client.bottom > resultTop_)
        result_.MoveWindow(0, resultTop_, client.right, client.bottom - resultTop_);
}

void CRefDicDlg::OnCancel() {
    DestroyWindow();
}

LRESULT CRefDicDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_COMMAND: {
            // The control numbers come from ids_ at run time, so a message map, whose table is
            // fixed for the class, cannot route them. Commands with other numbers, such as Cancel,
            // go on to CDialog.
            const UINT id = LOWORD(wParam), code = HIWORD(wParam);
            if (id == static_cast<UINT>(ids_.word) && code == CBN_DROPDOWN)
                OnDropDown();
            else if (id == ids_.search)
                OnSearch();
            else if (id == ids_.prev)
                OnPrev();
            else if (id == ids_.next)
                OnNext();
            else if (id == ids_.copy)
                OnCopy();
            else
                break;
            return 0;
        }
        case WM_SIZE:
            Layout();
            return 0;
        case WM_CLOSE:
            dictools_host().SaveWindowRect(kPlacement, this);
            // The object is gone when DestroyWindow returns, so the case returns at once and does
            // not reach CDialog.
            DestroyWindow();
            return 0;
        case WM_DESTROY: {
            dictools_host().SaveWindowRect(kPlacement, this);
            if (keeper_ && *keeper_ == this)
                *keeper_ = nullptr;
            if (view_ && view_->m_hWnd)
                view_->SetFocus();
            // The combo box can still be read here, because child windows are destroyed after the
            // parent has received WM_DESTROY.
            if (engine_) {
                // Bottom first, so that the top word is the newest.
                const auto count = SendDlgItemMessage(m_hWnd, ids_.word, CB_GETCOUNT, 0, 0);
                for (LRESULT i = count - 1; i >= 0; --i) {
                    char word[kComboChars * 2 + 1] = {};
                    SendDlgItemMessage(m_hWnd, ids_.word, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                       reinterpret_cast<LPARAM>(word));
                    engine_->history.Add(word);
                }
            }
            break;
        }
        default:
            break;
    }
    return CDialog::WindowProc(msg, wParam, lParam);
}

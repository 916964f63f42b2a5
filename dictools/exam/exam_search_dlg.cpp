/*
 * Searches example sentences and shows them page by page in a viewer below the key box. SearchFor,
 * the search buttons and the selection command lead to OnSearch, which picks a text, turns it into
 * a key list, runs the engine and calls ShowPage; the page buttons and OpenCollection end in
 * ShowPage too. The menu commands for a collection and for the settings are passed to the view as
 * WM_COMMAND messages. The viewer shows what the engine holds, so it must be rebuilt after an
 * engine call that changes the examples.
 */
#include "dictools/exam/exam_search_dlg.h"

#include <algorithm>
#include <vector>

#include "dictools/dialogs/dialog_support.h"
#include "dictools/exam/exam_commands.h"
#include "dictools/host/host.h"
#include "dictools/res/resource.h"
#include "dictools/search/exam_engine.h"
#include "editor/zedit/zedit.h"
#include "platform/mfc/app.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"

namespace {

constexpr int kExamplePage = 4;
constexpr std::size_t kTextBytes = 1024;
constexpr const char* kCorpusPlacement = "CORPUS";

// Half-width katakana widened, cut at a character to kTextBytes.
std::string widened(const std::string& text) {
    const std::string wide = dic_widen_kana(text);
    return wide.substr(0, text_fit(wide, kTextBytes));
}

bool has_japanese(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

BEGIN_MESSAGE_MAP(CExamSearchDlg, CDialog)
ON_BN_CLICKED(IDC_SEARCH, OnSearch)
ON_BN_CLICKED(IDC_EXAM_USER, OnUserSearch)
ON_BN_CLICKED(IDC_EXAM_PREV_PAGE, OnPrevPage)
ON_BN_CLICKED(IDC_EXAM_NEXT_PAGE, OnNextPage)
ON_CONTROL(CBN_DROPDOWN, IDC_KEY, OnDropDown)
ON_COMMAND(ID_EXAM_SEARCH_SELECTION, OnSearchSelection)
ON_COMMAND(ID_EXAM_OPEN_COLLECTION_MENU, OnOpenCollection)
ON_COMMAND(ID_EXAM_SETTINGS, OnSettings)
END_MESSAGE_MAP()

CExamSearchDlg::CExamSearchDlg(CWnd* view, ZEdit* editor)
    : CDialog(IDD_EXAM_SEARCH, view), view_(view), editor_(editor) {}

BOOL CExamSearchDlg::Create(ExamSearchEngine* engine) {
    // Set before the window is created, since CDialog::Create runs OnInitDialog, which hands the
    // engine to the viewer and reads its state.
    engine_ = engine;
    return CDialog::Create(IDD_EXAM_SEARCH, view_);
}

BOOL CExamSearchDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    margin_ = LOWORD(static_cast<uintptr_t>(GetDialogBaseUnits()));
    RECT button{};
    ::GetWindowRect(::GetDlgItem(m_hWnd, IDC_SEARCH), &button);
    // GetWindowRect gives screen coordinates; the button's bottom edge is converted to client
    // coordinates and, with one margin added, becomes the fixed top of the viewer that Layout uses
    // at each resize.
    POINT bottom{button.left, button.bottom};
    ::ScreenToClient(m_hWnd, &bottom);
    resultTop_ = bottom.y + margin_;
    RECT client{};
    GetClientRect(&client);
    viewer_.Create(this, this, engine_, dictools_host().CorpusFont(),
                   RECT{0, resultTop_, client.right, std::max<LONG>(resultTop_, client.bottom)});
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_EXAM_PREV_PAGE), FALSE);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_EXAM_NEXT_PAGE), FALSE);
    // Without an engine both dictionaries count as closed, so both search buttons are disabled.
    const int state = engine_ ? engine_->GetExamState() : ES_SYSTEM_CLOSED | ES_USER_CLOSED;
    if (state & ES_SYSTEM_CLOSED)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SEARCH), FALSE);
    if (state & ES_USER_CLOSED)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_EXAM_USER), FALSE);
    if (!dictools_host().LoadWindowRect(kCorpusPlacement, this))
        CenterWindow();
    return TRUE;
}

void CExamSearchDlg::OnCancel() {
    ShowWindow(SW_HIDE);
}

void CExamSearchDlg::SetResultFont(const LOGFONT& font) {
    viewer_.SetFonts(font);
}

// The history: the text on top (moved there when listed below), and in the
// box.
void CExamSearchDlg::AddToHistory(const std::string& text) {
    // CB_FINDSTRINGEXACT ignores case, so a text that differs from an entry only in case replaces
    // it instead of adding a second one.
    const auto at = SendDlgItemMessage(m_hWnd, IDC_KEY, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(text.c_str()));
    if (at != CB_ERR)
        SendDlgItemMessage(m_hWnd, IDC_KEY, CB_DELETESTRING, static_cast<WPARAM>(at), 0);
    SendDlgItemMessage(m_hWnd, IDC_KEY, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    ::SetDlgItemText(m_hWnd, IDC_KEY, text.c_str());
}

int CExamSearchDlg::SearchFor(const std::string& text) {
    if (text.empty())
        return -1;
    ::SetDlgItemText(m_hWnd, IDC_KEY, text.c_str());
    userSearch_ = false;
    OnSearch();
    return 0;
}

void CExamSearchDlg::OnUserSearch() {
    userSearch_ = true;
    OnSearch();
}

void CExamSearchDlg::OnSearch() {
    // The flag is read and cleared before the early returns, so a user search that stops here
    // cannot turn the next plain search into a user search.
    const bool user = userSearch_;
    userSearch_ = false;
    if (!engine_)
        return;
    BeginWaitCursor();
    std::string text;
    // While the viewer has the focus its selected text is searched, otherwise the text of the key
    // box.
    if (::GetFocus() == viewer_.m_hWnd)
        text = viewer_.GetSelectedText();
    else
        text = GetDlgItemString(m_hWnd, IDC_KEY);
    text = dic_trim(text.substr(0, text_fit(text, kTextBytes)), " \t");
    std::string keys;
    if (!text.empty()) {
        AddToHistory(text);
        text = widened(text);
        // A text that already is a key list is searched as it stands, and an empty list ends the
        // search quietly. Other text goes to the engine for extraction, and the keys found go into
        // the history above the text they came from.
        if (const auto list = key_list_keys(text)) {
            if (list->empty())
                return EndWaitCursor();
            keys = text;
        } else {
            const int r = engine_->ExtractKeys(has_japanese(text) ? 2 : 4, keys, text, '/');
            if (r < 0 || keys.empty()) {
                MessageBeep(static_cast<UINT>(-1));
                return EndWaitCursor();
            }
            AddToHistory(keys);
        }
    } else if (!user) {
        return EndWaitCursor();
    }
    // An empty text gets here only from the user button, with empty keys; a plain search has
    // returned by then.
    engine_->Search(user ? ES_USER_EXAMPLES : ES_EXAMPLES, keys.c_str());
    ShowPage();
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_KEY));
    EndWaitCursor();
}

void CExamSearchDlg::ShowPage() {
    viewer_.ClearSelection(false);
    viewer_.Rebuild(true);
    UpdatePageButtons();
}

void CExamSearchDlg::OnPrevPage() {
    engine_->PrevExamplePage();
    ShowPage();
}

void CExamSearchDlg::OnNextPage() {
    engine_->NextExamplePage();
    ShowPage();
}

// The page buttons follow the pages; the default button is the next page,
// else the previous one, else the search.
void CExamSearchDlg::UpdatePageButtons() {
    const bool prev = engine_ && engine_->HasPrevExamplePage();
    const bool next = engine_ && engine_->HasNextExamplePage();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_EXAM_PREV_PAGE), prev);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_EXAM_NEXT_PAGE), next);
    const int chosen = next   ? static_cast<int>(IDC_EXAM_NEXT_PAGE)
                       : prev ? static_cast<int>(IDC_EXAM_PREV_PAGE)
                              : IDC_SEARCH;
    // One of the three buttons has BS_DEFPUSHBUTTON after the loop. With a previous but no next
    // page, the style goes to the previous-page button and is cleared on the other two.
    for (const int id :
         {IDC_SEARCH, static_cast<int>(IDC_EXAM_PREV_PAGE), static_cast<int>(IDC_EXAM_NEXT_PAGE)}) {
        HWND button = ::GetDlgItem(m_hWnd, id);
        const auto style = static_cast<DWORD>(GetWindowLong(button, GWL_STYLE));
        SetWindowLong(
            button, GWL_STYLE,
            static_cast<LONG>(id == chosen ? style | BS_DEFPUSHBUTTON : style & ~BS_DEFPUSHBUTTON));
    }
}

void CExamSearchDlg::OnDropDown() {
    const std::string text = GetDlgItemString(m_hWnd, IDC_KEY);
    if (!text.empty())
        AddToHistory(text);
}

void CExamSearchDlg::OnSearchSelection() {
    const std::string selected = viewer_.GetSelectedText();
    if (!selected.empty())
        ::SetDlgItemText(m_hWnd, IDC_KEY, selected.c_str());
    OnSearch();
}

void CExamSearchDlg::OnOpenCollection() {
    if (view_)
        view_->SendMessage(WM_COMMAND, ID_EXAM_OPEN_COLLECTION, 0);
}

void CExamSearchDlg::OnSettings() {
    dictools_host().SetSetupStartPage(kExamplePage);
    if (view_)
        view_->SendMessage(WM_COMMAND, ID_SETUP_SHEET, 0);
}

int CExamSearchDlg::OpenCollection(const std::string& path) {
    if (path.empty() || !engine_)
        return -1;
    engine_->ClearExamples();
    viewer_.Rebuild(true);
    const int r = engine_->Search(ES_COLLECTION, path.c_str());
    if (r >= 0) {
        // The bare file name goes into the history: `C:\exam\travel.dat` becomes `travel`. A path
        // without a separator is taken from its start, because npos + 1 wraps to 0, and a name
        // without a dot stays whole.
        std::string name = path.substr(path.find_last_of("\\/") + 1);
        name = name.substr(0, name.rfind('.'));
        AddToHistory(name);
    }
    ShowPage();
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_KEY));
    return r;
}

// Puts the pair at the caret's sentence, Japanese on side 0 and English on side 1. It returns -1
// when there is no English text or no editor, and 0 otherwise, also when the insertion is refused.
int CExamSearchDlg::InsertExampleIntoDocument(const std::string& english,
                                              const std::string& japanese) {
    if (english.empty() || !editor_)
        return -1;
    if (editor_->GetSelectionFlags() & 0x10) {
        MessageBeep(static_cast<UINT>(-1));
        return 0;
    }
    editor_->ClearSelection();
    uint32_t sentence = 0;
    int position = 0, side = 0;
    editor_->GetCaretPos(&sentence, &position, &side);
    const auto empty_side = [&](int s) {
        char first[4] = {};
        return editor_->GetSentenceText(sentence, first, sizeof first, s, 0) <= 0;
    };
    // A sentence without English is filled in place, even at the sentence limit, and its Japanese
    // is written only when that side is empty too, so existing text is kept. A sentence with
    // English gets a new one after it: from sentence 5 the pair goes to 6, and ++sentence directs
    // the caret and the info bit there.
    if (empty_side(1)) {
        if (empty_side(0))
            editor_->SetSentenceText(sentence, japanese.c_str(), 0);
        editor_->SetSentenceText(sentence, english.c_str(), 1);
    } else if (editor_->GetSentenceCount() >= kMaxSentences) {
        AfxMessageBox("新規に文が挿入できません。", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    } else {
        editor_->InsertSentence(sentence, japanese.c_str(), english.c_str());
        ++sentence;
    }
    editor_->SetCaretPos(sentence, 1, 1);
    editor_->SetSentenceInfoBits(sentence,
                                 static_cast<uint16_t>(editor_->GetSentenceInfo(sentence) | 1));
    editor_->Repaint(1);
    return 0;
}

void CExamSearchDlg::Layout() {
    RECT client{};
    GetClientRect(&client);
    // WM_SIZE can arrive before OnInitDialog has created the viewer.
    if (viewer_.m_hWnd)
        viewer_.MoveWindow(0, resultTop_, client.right,
                           std::max<LONG>(0, client.bottom - resultTop_));
    HWND combo = ::GetDlgItem(m_hWnd, IDC_KEY);
    RECT box{};
    ::GetWindowRect(combo, &box);
    POINT at{box.left, box.top};
    ::ScreenToClient(m_hWnd, &at);
    const int right = client.right - margin_;
    if (right > at.x)
        ::MoveWindow(combo, at.x, at.y, right - at.x, box.bottom - box.top, TRUE);
}

LRESULT CExamSearchDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SIZE) {
        Layout();
        return 0;
    }
    // The placement is saved here because the window still exists and has its rectangle.
    if (msg == WM_DESTROY)
        dictools_host().SaveWindowRect(kCorpusPlacement, this);
    return CDialog::WindowProc(msg, wParam, lParam);
}

/*
 * Registers, deletes and previews one user dictionary entry built from a headword, a translation,
 * a part of speech and up to four inflected forms. A change of the part of speech, or leaving the
 * headword field, reads the controls, proposes the forms anew and lays out the rows for them.
 * Registration checks the fields, builds one entry line and adds it to what the headword already
 * has. The members mirror the controls only after UpdateData(TRUE), so each command handler that
 * uses them calls it first.
 */
#include "app/dicreg/dic_regist_dlg_ej.h"

#include <cstring>
#include <vector>

#include "app/dicreg/dic_edit_dlg_ej.h"
#include "app/messages/messages.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "editor/sjis/sjis.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"

namespace {

constexpr int kHeadwordEdit = 1000, kTranslationEdit = 1001, kPosList = 1018;
constexpr int kDictEditButton = 1067, kDeleteButton = 1068;
constexpr int kRowLabels[4] = {1019, 1020, 1021, 1022};
// Slots 2 and 3 are crossed: slot 2 goes into 1005 on the fourth row and slot 3 into 1004 on the
// third. ShowForms hides edits by row as 1002 + r, so this table and the row labels must be
// changed together.
constexpr int kSlotEdits[4] = {1002, 1003, 1005, 1004};  // form slot k into its edit
constexpr UINT kPosItems = 40870, kFormLabels = 40871;
constexpr UINT kMsgTooLong = 40826, kMsgNoTranslation = 40827, kMsgNoHeadword = 40828;
constexpr UINT kMsgHalfWidthKana = 40825, kMsgNoHeadwordToDelete = 40823;
constexpr UINT kMsgNotRegistered = 40824;
constexpr int kFormChars = 64;
constexpr std::size_t kEntryBuffer = 512;
constexpr char kPlacement[] = "DWRT";

// Rows of a part of speech: per row (label control order) the label line of
// string 40871, -1 for a hidden row.
constexpr int kRowTexts[4][4] = {
    {0, -1, -1, -1},  // 名詞: 複数形
    {1, 2, 3, 4},     // 動詞: 過去形, 過去分詞形, 進行形 (1004), 三単現 (1005)
    {5, 6, -1, -1},   // 形容詞: 比較級, 最上級
    {5, 6, -1, -1},   // 副詞
};

// An empty string gives no lines, and a line feed at the very end gives a last empty line.
std::vector<std::string> lines_of(UINT id) {
    std::vector<std::string> out;
    const std::string text = AfxLoadString(id, "");
    for (std::size_t at = 0; !text.empty() && at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// Counts a double-byte character as one, so the field limits are in characters, not bytes.
std::size_t char_count(const std::string& s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += text_char_bytes(s, i))
        ++n;
    return n;
}

std::string trim_blanks(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t");
    return first == std::string::npos ? std::string()
                                      : s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Keeps the part of speech within the rows of `kRowTexts`. A list without a selection, index -1,
// counts as a noun.
int pos_of(int index) {
    return index >= kRegNoun && index <= kRegAdverb ? index : kRegNoun;
}

void report(int status) {
    short severity = 0;
    ShowMessageBySeverity(GetStatusMessageId(status, &severity), severity);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDicRegistDlgEj, CDialog)
ON_CBN_SELCHANGE(kPosList, OnPosChange)
ON_CONTROL(EN_KILLFOCUS, kHeadwordEdit, OnPosChange)
ON_BN_CLICKED(kDeleteButton, OnDelete)
ON_BN_CLICKED(kDictEditButton, OnDictEdit)
ON_MESSAGE(WM_SHOWWINDOW, OnShowWindowMessage)
ON_MESSAGE(WM_DESTROY, OnDestroyMessage)
END_MESSAGE_MAP()

CDicRegistDlgEj::CDicRegistDlgEj(CWnd* parent) : CDialog(142, parent) {}

// Shortens the text to the field limit without splitting a character and returns whether anything
// was removed. A lone lead byte at the end is removed even when the text is within the limit, and
// that also returns true.
bool CDicRegistDlgEj::CutHeadword(std::string& text) {
    std::size_t i = 0;
    for (int n = 0; n < kFieldChars && i < text.size(); ++n) {
        if (text_is_lead(text[i]) && i + 1 == text.size())
            break;  // a lone lead byte at the end is no character
        i += text_char_bytes(text, i);
    }
    const bool cut = i < text.size();
    text.resize(i);
    return cut;
}

void CDicRegistDlgEj::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kHeadwordEdit, headword);
    DDX_Text(dx, kTranslationEdit, translation);
    DDX_CBIndex(dx, kPosList, posIndex);
    for (int k = 0; k < 4; ++k)
        DDX_Text(dx, kSlotEdits[k], forms.slot[k]);
}

BOOL CDicRegistDlgEj::OnInitDialog() {
    CDialog::OnInitDialog();
    const HWND d = m_hWnd;
    // The list must be filled before UpdateData(FALSE), which selects an entry by its index.
    for (const std::string& item : lines_of(kPosItems))
        SendDlgItemMessage(d, kPosList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    for (int edit : kSlotEdits)
        SendDlgItemMessage(d, edit, EM_LIMITTEXT, kFormChars, 0);
    UpdateData(FALSE);
    // Reads the controls back, so it has to follow UpdateData(FALSE), which put the caller's
    // values into them.
    OnPosChange();
    CenterWindow();
    ::EnableWindow(::GetDlgItem(d, kDictEditButton), FALSE);
    ::ShowWindow(::GetDlgItem(d, kDictEditButton), SW_HIDE);
    g_settings.LoadWindowRect(kPlacement, this);  // else it stays centred
    return TRUE;
}

LRESULT CDicRegistDlgEj::OnShowWindowMessage(WPARAM shown, LPARAM) {
    // Asks the control and not the member, which may be older than what is on screen. A headword
    // that is already filled in leaves the focus where it is.
    if (shown && GetDlgItemString(m_hWnd, kHeadwordEdit).empty())
        ::SetFocus(::GetDlgItem(m_hWnd, kHeadwordEdit));
    return 0;
}

LRESULT CDicRegistDlgEj::OnDestroyMessage(WPARAM, LPARAM) {
    // WM_DESTROY arrives while the window still exists, so its position can still be read here.
    g_settings.SaveWindowRect(kPlacement, this);
    return 0;
}

// Part of speech changed or the headword left: the forms proposed again.
void CDicRegistDlgEj::OnPosChange() {
    // The proposal needs the current headword and part of speech. It replaces all four slots, so
    // forms typed by hand are lost when the headword field is left again.
    UpdateData(TRUE);
    ProposeForms();
    ShowForms();
}

void CDicRegistDlgEj::ProposeForms() {
    // Blanks around the headword would be inflected with it; registration
    // trims them.
    forms = reg_propose_forms(g_programFolder, pos_of(posIndex), trim_blanks(headword));
}

void CDicRegistDlgEj::ShowForms() {
    const HWND d = m_hWnd;
    // All four edits are set, hidden ones included, so no form of the previous part of speech
    // stays behind to be read by the next UpdateData.
    for (int k = 0; k < 4; ++k)
        ::SetDlgItemText(d, kSlotEdits[k], forms.slot[k].c_str());
    const std::vector<std::string> labels = lines_of(kFormLabels);
    const int* rows = kRowTexts[pos_of(posIndex)];
    for (int r = 0; r < 4; ++r) {
        const bool shown = rows[r] >= 0;
        const std::string text =
            shown && rows[r] < static_cast<int>(labels.size()) ? labels[rows[r]] : "";
        ::SetDlgItemText(d, kRowLabels[r], text.c_str());
        for (int id : {kRowLabels[r], 1002 + r})
            ::ShowWindow(::GetDlgItem(d, id), shown ? SW_SHOW : SW_HIDE);
    }
}

bool CDicRegistDlgEj::FieldsFit() const {
    return char_count(headword) <= kFieldChars && char_count(translation) <= kFieldChars;
}

// Works from the members alone, so the caller must have fetched the controls first, as
// BuildEntryText and OnOK do.
std::string CDicRegistDlgEj::EntryLine() {
    return reg_entry_line(pos_of(posIndex), headword, forms, translation);
}

// Appends to `text` and leaves it alone when there is no translation, since no entry can be made
// yet. The edit dialog calls this while it opens, and the CR LF separates the line from the stored
// ones that follow.
void CDicRegistDlgEj::BuildEntryText(std::string& text) {
    UpdateData(TRUE);
    if (!translation.empty())
        text += EntryLine() + "\r\n";
}

void CDicRegistDlgEj::OnOK() {
    UpdateData(TRUE);
    const std::string trimmed = trim_blanks(headword);
    // The trimmed headword goes back into the field too, so the user sees exactly what will be
    // registered, even if a later check fails.
    if (trimmed != headword) {
        headword = trimmed;
        ::SetDlgItemText(m_hWnd, kHeadwordEdit, headword.c_str());
    }
    if (translation.empty() || headword.empty()) {
        ShowInfoMessage(translation.empty() ? kMsgNoTranslation : kMsgNoHeadword);
        return;
    }
    if (!FieldsFit()) {
        ShowInfoMessage(kMsgTooLong);
        return;
    }
    // The entry in a zeroed buffer: nothing behind its NUL is counted or sent.
    std::vector<char> entry(kEntryBuffer, '\0');
    const std::string line = EntryLine();
    // At most 511 bytes are accepted, which leaves room for the NUL in the zeroed buffer.
    if (line.size() >= kEntryBuffer) {
        ShowInfoMessage(kMsgTooLong);
        return;
    }
    std::memcpy(entry.data(), line.data(), line.size());
    // A positive result ends the registration before anything is sent.
    if (sjis_strip_half_width_kana(nullptr, entry.data(), kEntryBuffer) > 0) {
        ShowWarningMessage(kMsgHalfWidthKana);
        return;
    }
    // With Ctrl held down, OK only shows the finished entry line and leaves the dialog open. This
    // comes before the server test, so the preview works without a server.
    if (GetKeyState(VK_CONTROL) < 0) {
        ::MessageBox(m_hWnd, entry.data(), "", MB_OK);
        return;
    }
    if (server == nullptr) {
        report(ST_NOT_INITIALISED);
        return;
    }
    // The edit dialog passes 1 here to replace the entry. With 0, registering a second translation
    // keeps the first.
    long value = 0;  // the line joins the headword's entry
    const long st = server->SetDict(headword.c_str(), kEntryBuffer, entry.data(), &value);
    if (st < 0) {
        report(static_cast<int>(st));
        return;
    }
    EndDialog(IDOK);
}

void CDicRegistDlgEj::OnDelete() {
    UpdateData(TRUE);
    if (headword.empty()) {
        ShowInfoMessage(kMsgNoHeadwordToDelete);
        return;
    }
    // Points into `headword`, which must stay unchanged until the last message has been shown.
    const char* word = headword.c_str();
    if (!AskYesNo(GetStatusMessageId(ST_DM_ASK_DELETE, nullptr), word)) {
        ShowInfoMessage(GetStatusMessageId(ST_DM_DELETE_CANCELLED, nullptr));
        return;
    }
    const long st = server != nullptr ? server->DelDict(word) : ST_NOT_INITIALISED;
    // A word that was not registered is told as information, not as an error. The dialog stays
    // open whatever the outcome, so another word can follow.
    if (st == ST_RESERVED_MISSING)
        ShowInfoMessage(kMsgNotRegistered, word);
    else if (st < 0)
        report(static_cast<int>(st));
    else
        ShowInfoMessage(GetStatusMessageId(ST_DM_DELETED, nullptr), word);
}

// The edit dialog of the headword's source lines (its button is never shown).
void CDicRegistDlgEj::OnDictEdit() {
    const std::string word = GetDlgItemString(m_hWnd, kHeadwordEdit);
    if (word.empty()) {
        ShowInfoMessage(kMsgNoHeadwordToDelete);
        return;
    }
    // The edit dialog reads this one's fields through `this` and hides its window, so this object
    // must outlive DoModal.
    CDicEditDlgEj edit(word, this, server, paneFont);
    // The lines are already stored by then and this window is still hidden, so the dialog closes
    // without registering again. After a cancel the edit dialog has shown this window again and
    // work goes on here.
    if (edit.DoModal() == IDOK)
        EndDialog(IDCANCEL);
}

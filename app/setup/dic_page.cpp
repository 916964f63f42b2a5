// The dictionary page of the setup sheet: the store's dictionary list, one
// line per dictionary and an empty last line for the end entry, so line n is
// always entry n. The page edits the list in place and puts the copy taken
// at its start back on Cancel.

#include <algorithm>
#include <cstdio>

#include "app/filedlg/filedlg.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/setup/setup_sheet.h"
#include "platform/fs/path.h"

namespace {

constexpr const char* kDicFilter = "辞書ﾌｧｲﾙ (*.jdc)|*.jdc||";
// One less than kMaxDicts, so a list that came from elsewhere may already hold more than the page
// would add; the tests therefore use >=.
constexpr int kPageDicts = 5;  // dictionaries the page lets the list hold
constexpr int kDefaultDicts = 4;

}  // namespace

std::string PathWithoutExtension(const std::string& path, std::string* extension) {
    const size_t dot = path.rfind('.');
    const size_t separator = path.find_last_of("\\/");
    const bool none =
        dot == std::string::npos || (separator != std::string::npos && dot < separator);
    if (extension != nullptr)
        *extension = none ? std::string() : path.substr(dot);
    return none ? path : path.substr(0, dot);
}

BEGIN_MESSAGE_MAP(CDicPage, CSetupPage)
ON_LBN_SELCHANGE(IDC_DIC_LIST, OnSelChange)
ON_BN_CLICKED(IDC_DIC_ADD, OnAdd)
ON_BN_CLICKED(IDC_DIC_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_DIC_WRITABLE, OnWritable)
ON_BN_CLICKED(IDC_UPUP, OnUpUp)
ON_BN_CLICKED(IDC_UP, OnUp)
ON_BN_CLICKED(IDC_DOWN, OnDown)
ON_BN_CLICKED(IDC_DOWNDOWN, OnDownDown)
END_MESSAGE_MAP()

CDicPage::CDicPage(CSettings& store) : CSetupPage(IDD_PAGE_DIC, store) {}

void CDicPage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_DIC_LIST, list);
}

BOOL CDicPage::OnInitDialog() {
    CSetupPage::OnInitDialog();
    store_.savedDictList = Dicts();
    upUp_.AutoLoad(IDC_UPUP, this);
    up_.AutoLoad(IDC_UP, this);
    down_.AutoLoad(IDC_DOWN, this);
    downDown_.AutoLoad(IDC_DOWNDOWN, this);
    FillList();
    if (DictCount() >= kPageDicts) {
        GetDlgItem(IDC_DIC_ADD)->EnableWindow(FALSE);
        GetDlgItem(IDC_DIC_REMOVE)->EnableWindow(TRUE);
    }
    return TRUE;
}

// Every edit, Reset included, changes the store's list directly and leaves savedDictList alone, so
// this one copy undoes them all.
void CDicPage::OnCancel() {
    store_.dictList = store_.savedDictList;
}

std::string CDicPage::LineText(const DictListEntry& entry) const {
    return entry.kind == DK_END ? std::string() : entry.path + DictKindLabel(entry.kind);
}

void CDicPage::FillList() {
    list.ResetContent();
    for (const DictListEntry& entry : Dicts())
        list.AddString(LineText(entry).c_str());
}

// The lines again after kinds changed, the selection kept.
void CDicPage::Relabel() {
    // FillList empties the list box, which loses the selection, so it is read before and set again
    // after.
    const int selected = list.GetCurSel();
    FillList();
    list.SetCurSel(selected);
}

// SetCurSel sends no LBN_SELCHANGE, so the buttons have to be brought up to date here.
void CDicPage::Select(int line) {
    list.SetCurSel(line);
    UpdateButtons();
}

void CDicPage::UpdateButtons() {
    const int line = list.GetCurSel();
    // With no selection GetCurSel is negative; that case counts as DK_END, like the empty last
    // line, and turns Remove and Writable off.
    const int kind = line >= 0 && line < int(Dicts().size()) ? Dicts()[size_t(line)].kind : DK_END;
    GetDlgItem(IDC_DIC_REMOVE)->EnableWindow(kind != DK_END && kind != DK_BASIC);
    GetDlgItem(IDC_DIC_WRITABLE)->EnableWindow(kind == DK_USER);
    GetDlgItem(IDC_DIC_ADD)->EnableWindow(DictCount() < kPageDicts);
}

void CDicPage::OnSelChange() {
    UpdateButtons();
}

// Changes the list and the list box at the same index, which keeps line n on entry n. At the end
// entry's line the new dictionary goes in just before that entry.
void CDicPage::Insert(int line, const DictListEntry& entry) {
    Dicts().insert(Dicts().begin() + line, entry);
    list.InsertString(line, LineText(entry).c_str());
}

// Entry `line` becomes the one writable user dictionary.
void CDicPage::MakeWritable(int line) {
    // Every writable entry is demoted before `line` is promoted, so exactly one remains, even when
    // `line` was writable already. Labels of other lines can change too, hence the full Relabel.
    for (DictListEntry& entry : Dicts())
        if (entry.kind == DK_USER_WRITABLE)
            entry.kind = DK_USER;
    Dicts()[size_t(line)].kind = DK_USER_WRITABLE;
    Relabel();
}

void CDicPage::OnAdd() {
    if (DictCount() >= kPageDicts)
        return;
    DlgFile dialog("USERDIC", TRUE, nullptr, nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                   kDicFilter, this);
    dialog.m_ofn.title = "辞書を開く";
    if (dialog.DoModal() != IDOK)
        return;
    std::string extension;
    const std::string chosen = dialog.GetPathName();
    // The list keeps the path without its extension, but the kind is asked for a full file name.
    // With kJedesk, a chosen "C:\dic\med" is stored as it is and looked up as "C:\dic\med.JDC".
    const std::string path = PathWithoutExtension(chosen, &extension);
    const std::string file =
        extension.empty() ? chosen + store_.variant().userDicExtension : chosen;
    // The bound leaves out the end entry. A dictionary already in the list is selected instead of
    // being added twice.
    for (size_t i = 0; i + 1 < Dicts().size(); ++i) {
        if (path_same(Dicts()[i].path, path)) {
            Select(int(i));
            ShowWarningMessage(IDS_DIC_LISTED);
            return;
        }
    }
    int kind = store_.GetDictKindOfFile(file.c_str());
    // Kinds without a case here go into the list as the store reported them.
    switch (kind) {
        case DK_BASIC:
            ShowWarningMessage(IDS_BASIC_DIC_FILE);
            return;
        case DK_NOT_FOUND:
            // A new writable user dictionary, which the server makes when
            // the list reaches it.
            if (!AskYesNo(IDS_ASK_NEW_USER_DIC))
                return;
            kind = DK_USER_WRITABLE;
            break;
        case DK_END:
            ShowWarningMessage(IDS_NOT_A_DIC);
            return;
    }
    // The new dictionary goes above the selected line, or to the top when nothing is selected (-1
    // becomes 0).
    const int line = std::max(list.GetCurSel(), 0);
    Insert(line, DictListEntry{path, kind});
    // The entry must be in the list first, since MakeWritable works by its index; it turns the
    // former writable dictionary into a plain user one.
    if (kind == DK_USER_WRITABLE)
        MakeWritable(line);
    Select(line);
}

void CDicPage::OnRemove() {
    const int line = list.GetCurSel();
    if (line < 0 || line >= DictCount() || Dicts()[size_t(line)].kind == DK_BASIC)
        return;
    // Noted before the erase, because afterwards `line` stands for the next entry.
    const bool writable = Dicts()[size_t(line)].kind == DK_USER_WRITABLE;
    Dicts().erase(Dicts().begin() + line);
    list.DeleteString(UINT(line));
    if (writable) {
        // When the writable dictionary goes, the first remaining plain user dictionary takes over
        // its role; without one the list has no writable dictionary.
        auto user = std::find_if(Dicts().begin(), Dicts().end(),
                                 [](const DictListEntry& e) { return e.kind == DK_USER; });
        if (user != Dicts().end())
            MakeWritable(int(user - Dicts().begin()));
    }
    // The same line number now holds the entry that followed, at the least the empty end line, so
    // the selection stays valid.
    Select(line);
}

void CDicPage::OnWritable() {
    const int line = list.GetCurSel();
    if (line >= 0 && line < DictCount() && Dicts()[size_t(line)].kind == DK_USER)
        MakeWritable(line);
    UpdateButtons();
}

// `to` is the index after the entry was taken out: moving 1 to 3 in A B C D first leaves A C D,
// then gives A C D B. The entry is copied because the erase would invalidate a reference to it.
void CDicPage::MoveTo(int from, int to) {
    const DictListEntry entry = Dicts()[size_t(from)];
    Dicts().erase(Dicts().begin() + from);
    Dicts().insert(Dicts().begin() + to, entry);
    FillList();
    Select(to);
}

void CDicPage::OnUpUp() {
    const int line = list.GetCurSel();
    if (line > 0 && line < DictCount())
        MoveTo(line, 0);
}

void CDicPage::OnUp() {
    const int line = list.GetCurSel();
    if (line > 0 && line < DictCount())
        MoveTo(line, line - 1);
}

void CDicPage::OnDown() {
    const int line = list.GetCurSel();
    // The last dictionary can't go further down, which keeps the end entry last.
    if (line >= 0 && line < DictCount() - 1)
        MoveTo(line, line + 1);
}

void CDicPage::OnDownDown() {
    const int line = list.GetCurSel();
    if (line >= 0 && line < DictCount() - 1)
        MoveTo(line, DictCount() - 1);
}

// The list of a fresh set-up: the basic dictionary under the defaults of
// section DEFAULT_DIC, DIC0 first; the lowest-numbered default that is (or
// will be) a writable user dictionary is the writable one.
void CDicPage::Reset() {
    // The basic dictionary and the end entry stay, so the defaults are put in front of an intact
    // list.
    std::erase_if(Dicts(),
                  [](const DictListEntry& e) { return e.kind != DK_BASIC && e.kind != DK_END; });
    std::string values[kDefaultDicts];
    for (int n = 0; n < kDefaultDicts; ++n) {
        char entry[8];
        std::snprintf(entry, sizeof entry, "DIC%d", n);
        values[n] = store_.ProfileString("DEFAULT_DIC", entry);
        // A default that repeats a lower-numbered one is cleared and later skipped, so no path is
        // listed twice.
        for (int lower = 0; lower < n; ++lower)
            if (path_same(values[n], values[lower]))
                values[n].clear();
    }
    list.ResetContent();
    // Each default is inserted at the front, so going from the highest number down leaves DIC0
    // first.
    for (int n = kDefaultDicts - 1; n >= 0; --n) {
        if (values[n].empty())
            continue;
        std::string extension;
        const std::string path = PathWithoutExtension(values[n], &extension);
        const std::string file =
            extension.empty() ? values[n] + store_.variant().userDicExtension : values[n];
        int kind = store_.GetDictKindOfFile(file.c_str());
        // Unlike OnAdd, this takes a missing file as a new writable dictionary without asking.
        if (kind == DK_NOT_FOUND)
            kind = DK_USER_WRITABLE;
        if (kind != DK_USER_WRITABLE && kind != DK_USER && kind != DK_TECHNICAL)
            continue;
        Dicts().insert(Dicts().begin(), DictListEntry{path, kind});
        if (kind == DK_USER_WRITABLE) {
            // The entry just put at index 0 wins over those behind it. If DIC1 and DIC3 are both
            // writable, DIC3 goes in first and becomes DK_USER when DIC1 arrives.
            for (size_t i = 1; i < Dicts().size(); ++i)
                if (Dicts()[i].kind == DK_USER_WRITABLE)
                    Dicts()[i].kind = DK_USER;
        }
    }
    FillList();
    Select(0);
}

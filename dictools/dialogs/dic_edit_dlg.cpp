/*
 * Lets the user edit one headword's entry as text and stores it in the user dictionary.
 * OnInitDialog fills the box with the owner's draft followed by the lines already in the
 * dictionary. OnOK clears the shared entry editor, feeds it the text through CheckLine, and sends
 * the finished image to the server only when no line was refused and the last accepted one was a
 * translation. CheckLine keeps its place between calls in the current head, current pattern and
 * previous kind, so ResetRegistration has to come before the first line. Both ways out go through
 * Close, which brings the hidden owner back.
 */
#include "dictools/dialogs/dic_edit_dlg.h"

#include <memory>

#include "dictools/dialogs/dialog_support.h"
#include "dictools/dialogs/dic_regist_dlg.h"
#include "dictools/dialogs/sem_feature_dlg.h"
#include "dictools/dicedit/dic_entry_editor.h"
#include "dictools/dicedit/dic_lookup.h"
#include "dictools/dicentry/dic_entry.h"
#include "dictools/host/host.h"
#include "dictools/res/resource.h"
#include "editor/sjis/sjis.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"

namespace {

constexpr std::size_t kMaxText = 32000, kMaxLine = 256;
constexpr char kWideSpace[] = "　";

// Half-width katakana widened to full width.
std::string widened(const std::string& s) {
    const auto n = static_cast<uint16_t>(std::min<std::size_t>(s.size(), 65535));
    std::string out(2 * static_cast<std::size_t>(n) + 1, '\0');
    out.resize(sjis_kana_to_full_width(out.data(), s.data(), n));
    return out;
}

// The full-width form of a mark is two bytes, so callers must drop one or two bytes depending on
// which form matched.
bool starts_with_mark(const std::string& s, char mark, const char* wide) {
    return (!s.empty() && s[0] == mark) || s.compare(0, 2, wide) == 0;
}

struct EntryDeleter {
    void operator()(DicEntry* e) const { dentry_free(e); }
};

}  // namespace

BEGIN_MESSAGE_MAP(CDicEditDlg, CDicSizedDlg)
ON_EN_CHANGE(1115, OnTextChange)
ON_BN_CLICKED(1123, OnFeatureButton)
END_MESSAGE_MAP()

CDicEditDlg::CDicEditDlg(const std::string& headword, CDicRegistDlg* owner, DicServer* server)
    : CDicSizedDlg(IDD_DIC_EDIT, owner), headword_(headword), owner_(owner), server_(server) {}

BOOL CDicEditDlg::OnInitDialog() {
    CDicSizedDlg::OnInitDialog();
    layout_.Start(m_hWnd, {IDC_TEXT}, {IDC_STATUS});
    SendDlgItemMessage(m_hWnd, IDC_KEYWORDS, CB_SETCURSEL, 0, 0);
    std::string text = owner_ ? owner_->BuildEntryText() : std::string();
    if (text.size() > kMaxText)
        Notify(dictools_notices(), Notice::Warning, IDS_TOO_BIG);
    text = widened(text);
    // Widening can double the size: 20000 bytes of half-width katakana pass the first check and
    // reach up to 40000 here.
    if (text.size() > kMaxText)
        Notify(dictools_notices(), Notice::Warning, IDS_TOO_BIG);
    // CheckLine compares widened heads with this headword, so it has to be widened as well.
    headword_ = widened(headword_);
    ::SetDlgItemText(m_hWnd, IDC_SOURCE_HEADWORD, headword_.c_str());
    CenterWindow();
    const int last = g_dicLookup.LookUp(headword_, DLOOK_GET | DLOOK_LISTING);
    if (last < 0)
        dic_report_status(last);
    // Listing lines count from 1; a result of zero or below adds none.
    for (int r = 1; r <= last; ++r)
        text += std::string(g_dicLookup.GetLine(r)) + "\r\n";
    ::SetDlgItemText(m_hWnd, IDC_TEXT, text.c_str());
    // A multi-line edit box sends no EN_CHANGE for text set by the program, so the OK button is
    // brought up to date here.
    OnTextChange();
    if (owner_ && owner_->GetSafeHwnd())
        ::ShowWindow(owner_->GetSafeHwnd(), SW_HIDE);
    return TRUE;
}

void CDicEditDlg::OnTextChange() {
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), !dic_blank_text(GetDlgItemString(m_hWnd, IDC_TEXT)));
}

void CDicEditDlg::ResetRegistration() {
    currentHead_ = currentPattern_ = 0;
    previousKind_ = -1;
    firstHeadword_.clear();
    g_dicEntryEditor.Clear();
}

int CDicEditDlg::CheckLine(std::string line, std::string* error) {
    line = widened(line);
    // Measured after widening: 130 half-width katakana without voiced marks become 260 bytes and
    // are refused.
    if (line.size() > kMaxLine)
        return ST_DICT_SOURCE_LINE;
    std::string spaced;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.compare(i, 2, kWideSpace) == 0)
            spaced += "  ", ++i;
        else
            spaced += line[i] == '\t' ? ' ' : line[i];
    }
    const std::size_t first = spaced.find_first_not_of(' ');
    line = first == std::string::npos
               ? std::string()
               : spaced.substr(first, spaced.find_last_not_of(' ') - first + 1);
    // The cast keeps double-byte lead bytes, negative in a signed char, from counting as control
    // characters.
    if (line.empty() || static_cast<unsigned char>(line[0]) < 0x20)
        return 0;
    DicEntry* entry = g_dicEntryEditor.GetEntry();
    bool existingHead = false;
    if (starts_with_mark(line, '*', "＊")) {
        std::string rest = line.substr(line[0] == '*' ? 1 : 2);
        rest.erase(0, rest.find_first_not_of(" \t"));
        std::string word;
        if (!rest.empty() && (rest[0] == '"' || rest[0] == '\'')) {
            const std::size_t close = rest.find(rest[0], 1);
            if (close == std::string::npos)
                return ST_DM_HEADWORD_TOO_LONG;
            word = rest.substr(1, close - 1);
        } else {
            word = rest.substr(0, rest.find('/'));
        }
        if (firstHeadword_.empty())
            firstHeadword_ = word;
        // The first head fixes the word for the whole text, and it must be the headword the dialog
        // was opened for.
        if (word != firstHeadword_ || firstHeadword_ != headword_)
            return ST_DM_HEADWORD_FIXED;
        // The head is parsed into a scratch entry first, so its part of speech and class can be
        // compared with the heads already present without changing the real entry.
        std::unique_ptr<DicEntry, EntryDeleter> probe(dentry_new());
        if (!probe) {
            dic_report_status(ST_NO_MEMORY);
            return ST_NO_MEMORY;
        }
        dentry_parse_line(probe.get(), line, 0);
        const int pos = probe->word(dentry::kHeads + dentry::kHPos);
        const int cls = probe->word(dentry::kHeads + dentry::kHClass);
        for (int h = 0; h < entry->word(dentry::kHeadCount) && !existingHead; ++h) {
            const int at = dentry_head_at(entry, h);
            if (pos != 0 && entry->word(at + dentry::kHPos) == pos &&
                entry->word(at + dentry::kHClass) == cls) {
                currentHead_ = h;
                existingHead = true;
            }
        }
    } else if (starts_with_mark(line, '=', "＝")) {
        const std::size_t mark = line[0] == '=' ? 1 : 2;
        if (line.size() <= mark || static_cast<unsigned char>(line[mark]) < 0x20)
            return ST_DM_NO_EQUIVALENT;
    }
    // A repeated head adds nothing; later patterns join the head found above. It may only follow a
    // translation, and it counts as a head line when the next line is checked.
    if (existingHead) {
        if (previousKind_ != 3)
            return ST_DM_LINE_ORDER;
        return previousKind_ = 1;
    }
    // An offset of zero means there is no such head yet, and the parser is then given part of
    // speech 0.
    const int headPos = entry->word(dentry_head_at(entry, currentHead_) + dentry::kHPos);
    const int kind =
        dentry_parse_line(entry, line, dentry_head_at(entry, currentHead_) ? headPos : 0);
    auto model_error = [&]() {
        if (const char* text = dentry_error_text())
            *error = text;
        return ST_SYNTAX;
    };
    if (kind == 0)
        return model_error();
    if (kind == 1) {
        // A head may open the text or follow a translation, so the head before it cannot be left
        // without one.
        if (previousKind_ != -1 && previousKind_ != 3)
            return ST_DM_LINE_ORDER;
        const int h = dentry_commit_head(entry);
        if (h < 0)
            return model_error();
        currentHead_ = h;
    } else if (kind == 2) {
        // Two patterns in a row are refused, since the first would have no translation.
        if (previousKind_ != 1 && previousKind_ != 3)
            return ST_DM_LINE_ORDER;
        const int p = dentry_add_pattern(entry, currentHead_, 999);
        if (p < 0)
            return model_error();
        currentPattern_ = p;
    } else if (kind == 3) {
        if (previousKind_ == -1)
            return ST_DM_LINE_ORDER;
        if (dentry_add_translation(entry, currentHead_, currentPattern_, 999) < 0)
            return model_error();
    }
    return previousKind_ = kind;
}

void CDicEditDlg::ShowLineError(int status, const std::string& text, std::size_t lineStart) {
    std::string message = text;
    // Without text from the entry model the status's own message is used, or an empty one when
    // there is no notice sink.
    if (message.empty()) {
        NoticeSink* notices = dictools_notices();
        Notice kind = Notice::Info;
        message = notices ? AfxLoadString(notices->StatusMessage(status, &kind), "") : "";
    }
    ::SetDlgItemText(m_hWnd, IDC_STATUS, message.c_str());
    const HWND box = ::GetDlgItem(m_hWnd, IDC_TEXT);
    ::SetFocus(box);
    ::SendMessage(box, EM_SETSEL, lineStart, static_cast<LPARAM>(lineStart));
}

void CDicEditDlg::OnOK() {
    ResetRegistration();
    const std::string text = GetDlgItemString(m_hWnd, IDC_TEXT);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty()) {
            std::string error;
            const int kind = CheckLine(line, &error);
            if (kind < 0) {
                ShowLineError(kind, error, start);
                return;
            }
        }
        start = end + 1;
    }
    // Also catches text from which nothing was accepted, where the previous kind is still -1.
    if (previousKind_ != 3) {
        ShowLineError(ST_DM_LINE_ORDER, "", text.size());
        return;
    }
    // The first call, given no buffer, returns the size; the second fills the image.
    std::string image(static_cast<std::size_t>(g_dicEntryEditor.SaveImage(nullptr)), '\0');
    g_dicEntryEditor.SaveImage(image.data());
    const int st = server_ ? server_->SetDict(headword_, image) : ST_NOT_INITIALISED;
    if (st < 0) {
        dic_report_status(st);
        return;
    }
    Close(IDOK);
}

void CDicEditDlg::OnCancel() {
    Close(IDCANCEL);
}

HWND CDicEditDlg::TextBox() const {
    return ::GetDlgItem(m_hWnd, IDC_TEXT);
}

// The 意味素性 button: the list is made on first use, then shown for this
// dialog while the button is checked and hidden when it is not.
void CDicEditDlg::OnFeatureButton() {
    if (g_semFeatureDlg == nullptr) {
        auto* list = new CSemFeatureDlg(this);
        CWinApp* app = AfxGetApp();
        // The main window is the parent, so the list outlives this dialog and is reused by the
        // next one. The global is set only after creation succeeds, so a later click can try
        // again.
        if (!list->Create(IDD_SEM_FEATURE, app != nullptr ? app->m_pMainWnd : nullptr)) {
            delete list;
            dic_report_status(ST_DM_NO_WINDOW);
            return;
        }
        g_semFeatureDlg = list;
    }
    if (SendDlgItemMessage(m_hWnd, IDC_FEATURES, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        g_semFeatureDlg->Bind(this);
        g_semFeatureDlg->ShowWindow(SW_SHOW);
    } else {
        g_semFeatureDlg->ShowWindow(SW_HIDE);
    }
}

void CDicEditDlg::SemFeatureClosed() {
    // BM_SETCHECK sends no BN_CLICKED, so the handler is called by hand to hide the list.
    SendDlgItemMessage(m_hWnd, IDC_FEATURES, BM_SETCHECK, BST_UNCHECKED, 0);
    OnFeatureButton();
}

void CDicEditDlg::Close(int result) {
    // The list outlives this dialog, so it must let go of the pointer before the dialog ends.
    if (g_semFeatureDlg != nullptr) {
        g_semFeatureDlg->ShowWindow(SW_HIDE);
        g_semFeatureDlg->Bind(nullptr);
    }
    if (owner_ && owner_->GetSafeHwnd())
        ::ShowWindow(owner_->GetSafeHwnd(), SW_SHOW);
    EndDialog(result);
}

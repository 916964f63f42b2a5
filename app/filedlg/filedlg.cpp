/*
 * Runs the file dialogs on top of CFileDialog by filling in m_ofn before the modal call and
 * reading it afterwards. DlgFile loads the folder and filter from the profile when it is built and
 * writes them back when it is destroyed, but only if its last run ended with OK. DlgTextFile adds
 * a child pane whose combo reports each selection to its owner, which turns the line into a file
 * kind and, for output, into a proposed name. DlgDir uses a save dialog only to learn the folder,
 * which PathFolder cuts from the resulting path.
 */
#include "app/filedlg/filedlg.h"

#include "app/settings/settings.h"
#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"
#include "platform/text/convert.h"

namespace {

// A line of the use combo and the file kind it stands for. Modes with three lines leave the fourth
// entry zeroed, and its null text marks it as absent.
struct UseLine {
    const char* text;
    int kind;
};

// The use combo's lines by mode.
constexpr UseLine kUseLines[3][4] = {
    {{"拡張子で自動判別", FK_BY_EXTENSION},
     {"ﾃｷｽﾄﾌｧｲﾙ", FK_TEXT},
     {"対訳ﾌｧｲﾙ", FK_PARALLEL},
     {"HTMLﾌｧｲﾙ", FK_HTML}},
    {{"拡張子で自動判別", FK_BY_EXTENSION}, {"対訳ﾌｧｲﾙ", FK_PARALLEL}, {"ﾃｷｽﾄﾌｧｲﾙ", FK_TEXT}},
    {{"対訳ﾌｧｲﾙ", FK_PARALLEL}, {"訳文ﾌｧｲﾙ", FK_TRANSLATION_SIDE}, {"原文ﾌｧｲﾙ", FK_SOURCE_SIDE}},
};
constexpr const char* kTitles[3] = {"開く", "ﾃｷｽﾄ挿入", "ﾃｷｽﾄ出力"};

}  // namespace

// Walks whole characters, so a later byte of a multibyte character that equals a separator is not
// taken for one. "/a/b.txt" gives "/a".
std::string PathFolder(const std::string& path) {
    std::size_t cut = std::string::npos;
    for (std::size_t i = 0; i < path.size(); i += text_char_bytes(path, i))
        if (path_is_separator(path[i]))
            cut = i;
    // "/b.txt" has its only separator at 0 and gives an empty string, the same as a path without
    // any folder.
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

DlgFile::DlgFile(const char* purpose, BOOL open, const char* defExt, const char* fileName,
                 DWORD flags, const char* filter, CWnd* parent)
    : CFileDialog(open, defExt, fileName, flags, filter, parent) {
    // The purpose "TEXT" would give the entries "TEXTDIR" and "TEXTFILTER". Without a purpose both
    // names stay empty, and the destructor takes that as nothing to store.
    if (purpose != nullptr) {
        folderEntry_ = std::string(purpose) + "DIR";
        filterEntry_ = std::string(purpose) + "FILTER";
    }
    if (CWinApp* app = AfxGetApp(); app != nullptr && purpose != nullptr) {
        m_ofn.initialDir = app->GetProfileString("DIR", folderEntry_.c_str(), "");
        m_ofn.nFilterIndex = app->GetProfileInt("DIR", filterEntry_.c_str(), 0);
    }
    m_ofn.flags |= OFN_NONETWORKBUTTON;
}

// Storing waits until here because m_ofn still holds the chosen path and filter; a cancelled
// dialog leaves the remembered values alone.
DlgFile::~DlgFile() {
    CWinApp* app = AfxGetApp();
    if (!chosen_ || folderEntry_.empty() || app == nullptr)
        return;
    std::string folder = PathFolder(m_ofn.file);
    // A drive root starts the next dialog in the current folder.
    if (!folder.empty() && folder.back() == ':')
        folder.clear();
    app->WriteProfileString("DIR", folderEntry_.c_str(), folder.c_str());
    app->WriteProfileInt("DIR", filterEntry_.c_str(), static_cast<int>(m_ofn.nFilterIndex));
}

INT_PTR DlgFile::DoModal() {
    INT_PTR result = CFileDialog::DoModal();
    // Set anew on each run, so a Cancel after an earlier OK stores nothing.
    chosen_ = result == IDOK;
    return result;
}

// The use label and combo, a child of the file dialog made from its own
// template.
class DlgTextFile::UsePane : public CDialog {
public:
    explicit UsePane(DlgTextFile& owner) : CDialog(IDD_USE_PANE), owner_(owner) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Absent lines stand only at the end of a row, so the positions in the combo equal the
        // table indices that OnUseChanged expects, as long as the combo does not sort.
        for (const UseLine& line : kUseLines[owner_.mode_])
            if (line.text != nullptr)
                use_.AddString(line.text);
        use_.SetCurSel(0);
        // SetCurSel sends no selection-change notice, so the owner is told of the first line by
        // hand; otherwise kind and proposed name would wait for the user's first change.
        OnSelChange();
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_USE, use_); }
    void OnSelChange() { owner_.OnUseChanged(use_.GetCurSel()); }
    DECLARE_MESSAGE_MAP()

private:
    DlgTextFile& owner_;
    CComboBox use_;
};

BEGIN_MESSAGE_MAP(DlgTextFile::UsePane, CDialog)
ON_CBN_SELCHANGE(IDC_USE, OnSelChange)
END_MESSAGE_MAP()

DlgTextFile::DlgTextFile(int mode, const char* purpose, BOOL open, const char* defExt,
                         const char* fileName, DWORD flags, const char* filter, CWnd* parent)
    : DlgFile(purpose, open, defExt, fileName, flags, filter, parent),
      mode_(mode >= TEXTDLG_OPEN && mode <= TEXTDLG_OUTPUT ? mode : TEXTDLG_OPEN),
      parent_(parent) {
    // The initializer list has turned an unknown mode into TEXTDLG_OPEN, so mode_ can index the
    // titles and use lines without a further check.
    m_ofn.title = kTitles[mode_];
    m_ofn.flags |= OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY;
    m_ofn.templateId = IDD_USE_PANE;
}

DlgTextFile::~DlgTextFile() = default;

INT_PTR DlgTextFile::DoModal() {
    // The pane lives on this stack frame, so its window handle is valid only during the call and
    // is taken out of m_ofn before returning.
    UsePane pane(*this);
    pane.Create(IDD_USE_PANE, parent_);
    m_ofn.hwndCustom = pane.m_hWnd;
    INT_PTR result = DlgFile::DoModal();
    m_ofn.hwndCustom = nullptr;
    // Only the line is reset on Cancel; fileKind keeps the last selection, so callers must look at
    // the result or at useIndex.
    if (result != IDOK)
        useIndex = -1;
    return result;
}

void DlgTextFile::OnUseChanged(int index) {
    // Rejects the -1 a combo gives without a selection, and the absent fourth line of the shorter
    // modes.
    if (index < 0 || index >= 4 || kUseLines[mode_][index].text == nullptr)
        return;
    useIndex = index;
    fileKind = kUseLines[mode_][index].kind;
    if (mode_ == TEXTDLG_OUTPUT)
        m_ofn.file = ProposeOutputName(baseName, index, htmlFlag);
}

std::string ProposeOutputName(const std::string& baseName, int line, int htmlFlag) {
    // The name and its suffix stay within 256 bytes.
    const std::string base = baseName.substr(0, text_fit(baseName, 254));
    if (line == 0)
        return base + ".out";
    const AppVariant& variant = g_settings.variant();
    return base + (line == 1 ? variant.translationSuffix : variant.sourceSuffix) +
           (htmlFlag == 1 ? ".html" : ".txt");
}

// "Junk" only fills the name field so that the dialog can be confirmed; GetFolder drops the name
// again.
DlgDir::DlgDir(const char* initialFolder)
    : CFileDialog(FALSE, nullptr, "Junk",
                  OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_SHOWHELP | OFN_ENABLETEMPLATE |
                      OFN_NONETWORKBUTTON) {
    m_ofn.initialDir = initialFolder != nullptr ? initialFolder : "";
    m_ofn.templateId = IDD_FOLDER;
    m_ofn.title = "ﾃﾞｨﾚｸﾄﾘ指定";
}

INT_PTR DlgDir::DoModal() {
    INT_PTR result = CFileDialog::DoModal();
    chosen_ = result == IDOK;
    return result;
}

// On FALSE the caller's string is left unchanged.
BOOL DlgDir::GetFolder(std::string& out) const {
    if (!chosen_)
        return FALSE;
    out = PathFolder(m_ofn.file);
    return TRUE;
}

/*
 * Collects the settings of a batch translation, names its output files and lets its stop buttons
 * wait for a running translation. The file dialog hosts a child pane whose check boxes are read
 * into the dialog's own fields when the selection is accepted. A stop button asks the main window
 * to end the run, pumps messages until g_batchStop leaves BATCH_RUNNING, and only then writes its
 * own stop value there. That order is what keeps a stop from overtaking the run it ends.
 */
#include "app/docview/batch_dlg.h"

#include "app/docview/morv_view.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/text/convert.h"
#include "platform/win/queue.h"

namespace {

constexpr size_t kPathLimit = 255;  // bytes of a path, without its NUL

}  // namespace

int PumpBatchMessage(const CMorvView* view) {
    MSG msg;
    // Looked at without blocking first, so that an idle view can be told from a run that is merely
    // quiet; only during a run does GetMessage block below.
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // An empty queue with no run going on: nothing will ever come.
        if (view == nullptr || view->runMode == RUN_IDLE)
            return 0;
        if (!GetMessage(&msg, nullptr, 0, 0))
            msg.message = WM_QUIT;
    }
    if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return -1;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    return 1;
}

std::string BatchOutputPath(const std::string& input, const std::string& folder,
                            const std::string& tail) {
    const std::string file = AfxGetFileName(input);
    // Only the last extension goes: "a.b.txt" gives "a.b". Without a dot rfind returns npos and
    // the whole name is kept.
    const std::string name = file.substr(0, file.rfind('.'));
    const std::string where = folder.empty() ? PathFolder(input) : folder;
    const size_t used = where.size() + 1 + tail.size();
    // With a folder of 240 bytes and the tail "_e.txt", used is 247 and 8 bytes are left for the
    // name. The comparison keeps the unsigned subtraction from wrapping when nothing is left.
    const size_t room = used < kPathLimit ? kPathLimit - used : 0;
    const std::string cut = name.substr(0, text_fit(name, room));
    std::string path;
    if (cut.empty() || !path_confine(where, cut + tail, path))
        return std::string();
    return path;
}

// The output kinds and the folder button, a child of the file dialog made
// from its own template.
class DlgBatchFile::OutputPane : public CDialog {
public:
    explicit OutputPane(DlgBatchFile& owner) : CDialog(IDD_BATCH_OUTPUT), owner_(owner) {}

protected:
    // The boxes are bound straight to the owner's fields, so UpdateData on the pane is what brings
    // Kinds up to date.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Check(dx, IDC_BATCH_TEXT, owner_.textCheck);
        DDX_Check(dx, IDC_BATCH_PARALLEL, owner_.parallelCheck);
        DDX_Check(dx, IDC_BATCH_TRANSLATION, owner_.translationCheck);
    }
    void OnFolder() { owner_.OnOutputFolder(); }
    DECLARE_MESSAGE_MAP()

private:
    DlgBatchFile& owner_;
};

BEGIN_MESSAGE_MAP(DlgBatchFile::OutputPane, CDialog)
ON_BN_CLICKED(IDC_BATCH_FOLDER, OnFolder)
END_MESSAGE_MAP()

DlgBatchFile::DlgBatchFile(const char* filter, CWnd* parent)
    : DlgFile("BACKGROUND", TRUE, nullptr, nullptr,
              OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER |
                  OFN_ENABLETEMPLATE | OFN_HIDEREADONLY,
              filter, parent),
      parent_(parent) {
    m_ofn.title = "連続ﾌｧｲﾙ翻訳";
    m_ofn.templateId = IDD_BATCH_OUTPUT;
    // Without an application object or a stored value the folder stays empty, which
    // BatchOutputPath takes as the input's own folder.
    if (CWinApp* app = AfxGetApp())
        outputFolder = app->GetProfileString("DIR", "BATCHOUTDIR", "");
}

DlgBatchFile::~DlgBatchFile() {
    // Written however the dialog ended; an empty folder leaves the stored value as it was.
    if (CWinApp* app = AfxGetApp(); app != nullptr && !outputFolder.empty())
        app->WriteProfileString("DIR", "BATCHOUTDIR", outputFolder.c_str());
}

INT_PTR DlgBatchFile::DoModal() {
    OutputPane pane(*this);
    // The pane's window must exist before the file dialog runs, since its handle is passed in
    // m_ofn. The pane is local, so the handle and pane_ are cleared before it goes out of scope.
    pane.Create(IDD_BATCH_OUTPUT, parent_);
    pane_ = &pane;
    m_ofn.hwndCustom = pane.m_hWnd;
    const INT_PTR result = DlgFile::DoModal();
    m_ofn.hwndCustom = nullptr;
    pane_ = nullptr;
    return result;
}

int DlgBatchFile::Kinds() const {
    return (textCheck != 0 ? BATCH_OUT_TEXT : 0) | (parallelCheck != 0 ? BATCH_OUT_PARALLEL : 0) |
           (translationCheck != 0 ? BATCH_OUT_TRANSLATION : 0);
}

// TRUE refuses the selection and keeps the file dialog open, FALSE accepts it. The boxes are read
// first, or Kinds would judge old values. A choice of 32 files passes, 33 are refused.
BOOL DlgBatchFile::OnFileNameOK() {
    if (pane_ != nullptr)
        pane_->UpdateData(TRUE);
    if (Kinds() == 0) {
        ShowWarningMessage(IDS_NO_OUTPUT_KIND);
        return TRUE;
    }
    if (GetPathNames().size() > kBatchMaxFiles) {
        ShowWarningMessage(IDS_TOO_MANY_FILES);
        return TRUE;
    }
    return FALSE;
}

void DlgBatchFile::OnOutputFolder() {
    DlgDir picker(outputFolder.c_str());
    std::string chosen;
    if (picker.DoModal() == IDOK && picker.GetFolder(chosen))
        outputFolder = chosen;
}

BEGIN_MESSAGE_MAP(CBatchProgressDlg, CDialog)
ON_BN_CLICKED(IDC_BATCH_STOP_ALL, OnStopAll)
END_MESSAGE_MAP()

CBatchProgressDlg::CBatchProgressDlg(CMorvView* view) : CDialog(IDD_BATCH_PROGRESS), view_(view) {}

CBatchProgressDlg::~CBatchProgressDlg() {
    // OnCancel may have destroyed the window already.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CBatchProgressDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_BATCH_PROGRESS, progress);
    DDX_Text(dx, IDC_BATCH_TEXT_LINE, text);
}

BOOL CBatchProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CBatchProgressDlg::StopRun(int32_t stop) {
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd != nullptr)
        app->m_pMainWnd->SendMessage(WM_COMMAND, ID_TRANS_STOP, 0);
    // Ends when the run has set the flag, when no run goes on, or at WM_QUIT. Setting the flag
    // before this loop would end it at once, with the run still going.
    while (g_batchStop == BATCH_RUNNING && PumpBatchMessage(view_) > 0) {
    }
    // Replaces what the run's end left: a stopped run sets BATCH_STOP_FILE, which "stop all" must
    // turn into BATCH_STOP_ALL.
    g_batchStop = stop;
}

void CBatchProgressDlg::OnStopAll() {
    StopRun(BATCH_STOP_ALL);
}

void CBatchProgressDlg::OnCancel() {
    StopRun(BATCH_STOP_FILE);
    // A modeless dialog is closed by DestroyWindow, not EndDialog. It comes last because StopRun
    // still dispatches messages while this window is open.
    DestroyWindow();
}

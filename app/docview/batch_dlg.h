// The dialogs of the batch translation: the file dialog that also asks for
// the output kinds and folder, and the modeless progress dialog with its two
// stop buttons. Also the batch's stop flag, the message pump the batch and
// the stop buttons wait in, and the names of the outputs. UI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "app/filedlg/filedlg.h"
#include "app/res/resource.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"

class CMorvView;

// Values of the batch's stop flag g_batchStop (morv_view.h). The batch sets
// BATCH_RUNNING before a file's run; while it is still so, the run's end
// sets BATCH_RUN_ENDED when the run went through and BATCH_STOP_FILE when it
// was stopped or failed (the engine could not be locked, an error ended it);
// the stop buttons set the two stops once the run has ended; a run that ends
// without saying how leaves the file BATCH_RUN_FAILED.
constexpr int32_t BATCH_RUNNING = 0;
constexpr int32_t BATCH_STOP_ALL = 1;
constexpr int32_t BATCH_STOP_FILE = 2;
constexpr int32_t BATCH_RUN_ENDED = 3;
constexpr int32_t BATCH_RUN_FAILED = 4;

// Output kinds of a batch (a mask).
constexpr int BATCH_OUT_TEXT = 1;
constexpr int BATCH_OUT_PARALLEL = 2;
constexpr int BATCH_OUT_TRANSLATION = 4;

// At most this many files in one batch.
constexpr size_t kBatchMaxFiles = 32;

// Runs one message of the thread, waiting for one while `view` runs a
// translation. 1 when a message ran; 0 when nothing is left to wait for
// (the queue is empty and no run goes on); -1 for WM_QUIT, which is posted
// again for the loop outside.
int PumpBatchMessage(const CMorvView* view);

// The path of an output of `input`: in `folder` (empty: the input's own
// folder), the input's file name without its extension followed by `tail`
// ("_e.txt", ".out" ...). The name is cut at a character boundary so that
// the whole path stays below 256 bytes; it never leaves the folder. Empty
// when no name fits.
std::string BatchOutputPath(const std::string& input, const std::string& folder,
                            const std::string& tail);

// The file dialog of the batch: several input files, the output kinds
// (translation text, parallel text, translation file) and the output
// folder, which the profile remembers (DIR, BATCHOUTDIR).
class DlgBatchFile : public DlgFile {
public:
    DlgBatchFile(const char* filter, CWnd* parent);
    // Remembers a chosen output folder.
    ~DlgBatchFile() override;
    INT_PTR DoModal() override;

    // The output kinds as a mask of BATCH_OUT_...
    int Kinds() const;

    std::string outputFolder;
    int textCheck = 0;
    int parallelCheck = 0;
    int translationCheck = 1;

protected:
    // Refuses no output kind (40442) and more than 32 files (40443).
    BOOL OnFileNameOK() override;

private:
    class OutputPane;
    friend class OutputPane;
    // The output-folder button: the folder picker, starting at the folder.
    void OnOutputFolder();

    CWnd* parent_;
    OutputPane* pane_ = nullptr;
};

// The progress of one file of a batch: its name, the sentences done, and
// the buttons that stop this file (also Esc) or the whole batch. Modeless;
// its buttons work while the batch pumps messages.
class CBatchProgressDlg : public CDialog {
public:
    explicit CBatchProgressDlg(CMorvView* view);
    ~CBatchProgressDlg() override;

    BOOL OnInitDialog() override;
    // Stops this file: the run is asked to stop, its end awaited, then the
    // batch goes on with the next file; the dialog closes.
    void OnCancel() override;

    CProgressCtrl progress;
    std::string text;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // Stops the whole batch after this file's run has ended.
    void OnStopAll();
    DECLARE_MESSAGE_MAP()

private:
    // Asks the run to stop, waits for its end, then sets the flag to `stop`.
    void StopRun(int32_t stop);

    CMorvView* view_;
};

// The editor's file dialogs. DlgFile remembers, per purpose, the folder and
// the filter last used (section DIR of the registry profile: purpose + "DIR"
// and purpose + "FILTER"); DlgTextFile adds the use combo through which the
// user says what kind of file is opened, inserted or written, and proposes
// output names; DlgDir picks a folder. UI thread only; each is modal.
#pragma once

#include <memory>
#include <string>

#include "app/res/resource.h"
#include "platform/mfc/commdlg.h"

class DlgFile : public CFileDialog {
public:
    // `purpose` null: nothing is remembered.
    DlgFile(const char* purpose, BOOL open, const char* defExt = nullptr,
            const char* fileName = nullptr, DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
            const char* filter = nullptr, CWnd* parent = nullptr);
    // Stores the folder and the filter of a chosen file.
    ~DlgFile() override;
    INT_PTR DoModal() override;

private:
    std::string folderEntry_;
    std::string filterEntry_;
    bool chosen_ = false;
};

// Modes of DlgTextFile.
constexpr int TEXTDLG_OPEN = 0;
constexpr int TEXTDLG_INSERT = 1;
constexpr int TEXTDLG_OUTPUT = 2;

class DlgTextFile : public DlgFile {
public:
    DlgTextFile(int mode, const char* purpose, BOOL open, const char* defExt = nullptr,
                const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);
    ~DlgTextFile() override;
    // Shows the use combo beside the standard dialog while it is asked.
    INT_PTR DoModal() override;

    // Results: the kind chosen through the use combo (0: by the file's
    // extension) and the line chosen (-1 after Cancel).
    int fileKind = 0;
    int useIndex = 0;
    // Set by the caller of the output mode: 1 proposes ".html" names, and
    // the document's name without extension.
    int htmlFlag = 0;
    std::string baseName;

private:
    class UsePane;
    friend class UsePane;
    // The use line `index` was selected.
    void OnUseChanged(int index);

    int mode_;
    CWnd* parent_;
};

class DlgDir : public CFileDialog {
public:
    explicit DlgDir(const char* initialFolder);
    // The folder the user ended in, without a trailing separator; FALSE
    // before a folder was chosen.
    BOOL GetFolder(std::string& out) const;

    INT_PTR DoModal() override;

private:
    bool chosen_ = false;
};

// The folder of a path: everything before its file name, without the
// separator (empty when there is none).
std::string PathFolder(const std::string& path);

// The name the output mode proposes for use line `line`.
std::string ProposeOutputName(const std::string& baseName, int line, int htmlFlag);

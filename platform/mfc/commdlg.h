// The common dialogs as objects: file (open or save), font, colour and print
// set-up. DoModal asks the installed responder (platform/win/commdlg.h) and
// gives IDOK with the answer or IDCANCEL. UI thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/wnd.h"
#include "platform/win/commdlg.h"
#include "platform/win/message_box.h"

class CFileDialog {
public:
    // `filter` is "name|patterns|...||" (the final "|" pair may be missing).
    CFileDialog(BOOL open, const char* defExt = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;
    // Asks again while OnFileNameOK refuses the answer.
    virtual INT_PTR DoModal();
    // The chosen path, its file name, extension (without the dot) and name
    // without extension.
    std::string GetPathName() const { return m_ofn.file; }
    // Every chosen path (OFN_ALLOWMULTISELECT), in the dialog's order.
    const std::vector<std::string>& GetPathNames() const { return m_ofn.files; }
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFileTitle() const;

    OPENFILENAME m_ofn;

protected:
    // The check of an answer before OK ends the dialog: TRUE refuses it
    // (the dialog stays and is asked again).
    virtual BOOL OnFileNameOK() { return FALSE; }

private:
    BOOL open_;
};

class CFontDialog {
public:
    explicit CFontDialog(const LOGFONT* initial = nullptr, DWORD flags = CF_SCREENFONTS,
                         CWnd* parent = nullptr);
    INT_PTR DoModal() { return ChooseFont(&m_cf) ? IDOK : IDCANCEL; }
    void GetCurrentFont(LOGFONT* font) const { *font = m_cf.logFont; }
    int GetSize() const { return m_cf.pointSize; }
    COLORREF GetColor() const { return m_cf.color; }

    CHOOSEFONT m_cf;
};

class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    INT_PTR DoModal() { return ChooseColor(&m_cc) ? IDOK : IDCANCEL; }
    COLORREF GetColor() const { return m_cc.rgbResult; }

    CHOOSECOLOR m_cc;
};

class CPrintDialog {
public:
    explicit CPrintDialog(BOOL setupOnly, DWORD flags = 0, CWnd* parent = nullptr);
    INT_PTR DoModal() { return PrintDlg(&m_pd) ? IDOK : IDCANCEL; }

    PRINTDLG m_pd;
};

/*
 * Fills the request structures of the common dialogs and runs the file dialog around its system
 * call. Each constructor stores the owner window, the flags and the starting values in a public
 * structure, which DoModal later hands to the dialog call, so a caller may still change it in
 * between. The file getters work on the path held in that same structure.
 */
#include "platform/mfc/commdlg.h"

#include "platform/mfc/app.h"

namespace {

HWND owner_of(CWnd* parent) {
    return parent != nullptr ? parent->m_hWnd : nullptr;
}

}  // namespace

CFileDialog::CFileDialog(BOOL open, const char* defExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : open_(open) {
    m_ofn.hwndOwner = owner_of(parent);
    m_ofn.defExt = defExt != nullptr ? defExt : "";
    m_ofn.file = fileName != nullptr ? fileName : "";
    m_ofn.flags = flags;
    m_ofn.filter = filter != nullptr ? filter : "";
}

INT_PTR CFileDialog::DoModal() {
    BOOL ok;
    // Cancel ends the loop before OnFileNameOK is asked. The check sees the name as answered,
    // before the default extension is added below.
    do
        ok = open_ ? GetOpenFileName(&m_ofn) : GetSaveFileName(&m_ofn);
    while (ok && OnFileNameOK());
    if (!ok)
        return IDCANCEL;
    // A name without an extension gets the default one.
    if (!m_ofn.defExt.empty() && GetFileExt().empty())
        m_ofn.file += "." + m_ofn.defExt;
    return IDOK;
}

std::string CFileDialog::GetFileName() const {
    return AfxGetFileName(m_ofn.file);
}

// Only the last dot counts: "a.tar.gz" gives "gz".
std::string CFileDialog::GetFileExt() const {
    std::string name = GetFileName();
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string CFileDialog::GetFileTitle() const {
    std::string name = GetFileName();
    // With no dot rfind gives npos, so substr keeps the whole name; "a.tar.gz" gives "a.tar".
    return name.substr(0, name.rfind('.'));
}

CFontDialog::CFontDialog(const LOGFONT* initial, DWORD flags, CWnd* parent) {
    m_cf.hwndOwner = owner_of(parent);
    m_cf.flags = flags | (initial != nullptr ? CF_INITTOLOGFONTSTRUCT : 0);
    if (initial != nullptr)
        m_cf.logFont = *initial;
}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) {
    m_cc.hwndOwner = owner_of(parent);
    m_cc.rgbResult = initial;
    m_cc.flags = flags | CC_RGBINIT;
}

CPrintDialog::CPrintDialog(BOOL setupOnly, DWORD flags, CWnd* parent) {
    m_pd.hwndOwner = owner_of(parent);
    m_pd.flags = flags | (setupOnly ? PD_PRINTSETUP : 0);
}

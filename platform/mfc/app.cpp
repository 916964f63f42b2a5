/*
 * Drives a program from start to exit: AfxWinMain calls InitInstance, Run pumps messages until the
 * quit message, and ExitInstance saves the recent files. The current application is held in g_app,
 * which the constructor sets and the free Afx functions read for texts and message boxes. Menu
 * commands arrive through the message map and end up in the single document template, in the main
 * window or in a dialog. Settings go through the profile functions, which build registry paths
 * from the registry key, the profile name and a section. The template, the recent list and the
 * main window may each be missing, so the handlers test for them first.
 */
#include "platform/mfc/app.h"

#include <unistd.h>

#include <cstring>

#include "platform/fs/path.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/bars.h"
#include "platform/mfc/commdlg.h"
#include "platform/reg/registry.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"

namespace {
CWinApp* g_app = nullptr;

// The keyboard's keys reach the main window's accelerators before the
// window with the focus, as they do through the message loop.
bool translate_key(MSG* msg) {
    CWnd* main = g_app != nullptr ? g_app->m_pMainWnd : nullptr;
    return main != nullptr && main->m_hWnd != nullptr && main->PreTranslateMessage(msg);
}
}  // namespace

// Keeps the text even when no bar is there to show it. The pane is looked up anew on each call
// through the main window's child with the status bar's id, so no pointer to a bar that may be
// destroyed is kept.
void StatusBar::SetWindowText(std::string_view text) {
    text_ = text;
    CWnd* main = app_ != nullptr ? app_->m_pMainWnd : nullptr;
    HWND pane = main != nullptr && main->m_hWnd != nullptr
                    ? ::GetDlgItem(main->m_hWnd, AFX_IDW_STATUS_BAR)
                    : nullptr;
    if (auto* bar = dynamic_cast<CStatusBar*>(CWnd::FromHandlePermanent(pane)))
        bar->SetPaneText(0, text_.c_str());
}

StatusBar* CWinApp::GetStatusBar() {
    const bool mainWindow = m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr;
    // Null until a main window exists, either as flagged by hasMainWindow_ or as a window object
    // that has a handle; callers must test the result.
    return hasMainWindow_ || mainWindow ? &statusBar_ : nullptr;
}

// Applications stack: the earlier g_app and resources are remembered here and put back by the
// destructor. previous_ has to be read before g_app is overwritten in the body.
CWinApp::CWinApp(std::string title)
    : m_pszProfileName(title), previous_(g_app), title_(std::move(title)) {
    previousResources_ = SetResources(&resources_);
    g_app = this;
    SetKeyFilter(translate_key);
}

CWinApp::~CWinApp() {
    // The template goes first, while g_app and the resources have not yet been switched back, so
    // code run by its destruction can still reach them.
    template_.reset();
    // Undone only if this object is still the current one; an application constructed later keeps
    // its place. The key filter is shared by all of them and goes when none is left.
    if (g_app == this)
        g_app = previous_;
    if (g_app == nullptr)
        SetKeyFilter(nullptr);
    if (GetResources() == &resources_)
        SetResources(previousResources_);
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui) {
    if (recent_ != nullptr)
        recent_->UpdateMenu(ui);
    else
        ui->Enable(FALSE);
}

int CWinApp::ExitInstance() {
    if (recent_ != nullptr)
        recent_->WriteList(*this);
    return 0;
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate) {
    template_ = std::move(docTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const char* path) {
    // Without a template the result is null and no message appears. A failure is reported only
    // when a path was given, since the text needs a name to put in.
    if (template_ == nullptr)
        return nullptr;
    CDocument* doc = template_->OpenDocumentFile(path);
    if (doc == nullptr && path != nullptr)
        AfxMessageBox(
            AfxFormatString1(AFX_IDP_FAILED_TO_OPEN_DOC, path, "Failed to open %1.").c_str(),
            MB_OK);
    return doc;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info, int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* param = argv[i];
        // A switch starts with '-' or '/'; an absolute path of this system
        // starts with '/' too, and is one when it has a folder in it or the
        // file exists.
        const bool path =
            param[0] == '/' && (std::strchr(param + 1, '/') != nullptr || access(param, F_OK) == 0);
        BOOL flag = param[0] == '-' || (param[0] == '/' && !path);
        // Switches are passed without their first character: "/p" arrives as "p" with the flag
        // set, provided no file /p exists, while "/home/a.txt" arrives whole as a path. A switch
        // with a second slash in it, such as "/x/y", counts as a path. The last argument is marked
        // as such.
        info.ParseParam(flag ? param + 1 : param, flag, i == argc - 1);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            return template_ != nullptr && template_->OpenDocumentFile(nullptr) != nullptr;
        case CCommandLineInfo::FileOpen:
            return OpenDocumentFile(info.m_strFileName.c_str()) != nullptr;
        default:
            // Any other command counts as success, so a caller that stops on FALSE goes on with
            // its start.
            return TRUE;
    }
}

void CWinApp::OnFileNew() {
    if (template_ != nullptr)
        template_->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    OPENFILENAME ofn;
    ofn.hwndOwner = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
    ofn.flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
    if (template_ != nullptr)
        ofn.filter = template_->GetDocString(3) + "|*" + template_->GetDocString(4) + "||";
    if (GetOpenFileName(&ofn))
        OpenDocumentFile(ofn.file.c_str());
}

void CWinApp::OnAppExit() {
    // Asks the window to close instead of ending the loop here, so its WM_CLOSE handling decides
    // what happens, as when the user closes it.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnFilePrintSetup() {
    CPrintDialog setup(TRUE, 0, m_pMainWnd);
    // The settings are kept only on OK; cancelling leaves the earlier printSetup_ as it was.
    if (setup.DoModal() == IDOK)
        printSetup_ = setup.m_pd;
}

void CWinApp::OnOpenRecentFile(UINT id) {
    // The command range maps to indexes 0 to 15: id 57618 gives 2. An id past the end of the list
    // is ignored.
    int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (recent_ == nullptr || index >= recent_->GetCount())
        return;
    // A copy, because the entry may be removed below while the path is still needed. A missing
    // file leaves the list but is still passed on, so that OpenDocumentFile reports the failure to
    // the user.
    std::string path = (*recent_)[index];
    std::string native;
    if (path_resolve(path, native) != 0 || access(native.c_str(), F_OK) != 0)
        recent_->Remove(index);
    OpenDocumentFile(path.c_str());
}

// The profile.

namespace {

// The key of `section` under `root`'s Software\<key>\<profile>; null when
// it cannot be opened (or made, with `create`).
HKEY section_key(HKEY root, const std::string& key, const std::string& profile, const char* section,
                 bool create) {
    // The section is the last part of the path, as in Software\Key\Program\Settings. The caller
    // must close the key it gets.
    std::string path = "Software\\" + key + "\\" + profile + "\\" + section;
    HKEY result = nullptr;
    LONG status = create ? RegCreateKeyEx(root, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE,
                                          nullptr, &result, nullptr)
                         : RegOpenKeyEx(root, path.c_str(), 0, KEY_READ, &result);
    return status == ERROR_SUCCESS ? result : nullptr;
}

// Reads a value of `type` from the user's profile, else the machine's.
bool read_profile(const std::string& key, const std::string& profile, const char* section,
                  const char* entry, DWORD type, std::string& data) {
    if (key.empty())
        return false;
    // The user's value wins. A missing key, a missing value, a value of another type or a failed
    // read moves on to the machine's.
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        HKEY k = section_key(root, key, profile, section, false);
        if (k == nullptr)
            continue;
        DWORD found = 0, size = 0;
        // The first query fetches only type and size, so that the buffer can be sized for the
        // second, which fetches the data and may change the size again.
        bool ok = RegQueryValueEx(k, entry, nullptr, &found, nullptr, &size) == ERROR_SUCCESS &&
                  found == type;
        if (ok) {
            data.assign(size, '\0');
            ok = RegQueryValueEx(k, entry, nullptr, &found, reinterpret_cast<BYTE*>(data.data()),
                                 &size) == ERROR_SUCCESS;
            data.resize(size);
        }
        RegCloseKey(k);
        if (ok)
            return true;
    }
    return false;
}

BOOL write_profile(const std::string& key, const std::string& profile, const char* section,
                   const char* entry, DWORD type, const void* data, DWORD size) {
    if (key.empty())
        return FALSE;
    // Writes go to the user's branch alone, creating the key if needed; the machine's values serve
    // as defaults for reading.
    HKEY k = section_key(HKEY_CURRENT_USER, key, profile, section, true);
    if (k == nullptr)
        return FALSE;
    LONG status = RegSetValueEx(k, entry, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(k);
    return status == ERROR_SUCCESS;
}

}  // namespace

void CWinApp::SetRegistryKey(const char* key) {
    // While the key is empty, as after a null, the profile is off: reads return their defaults and
    // writes return FALSE.
    registryKey_ = key != nullptr ? key : "";
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue) {
    std::string data;
    if (!read_profile(registryKey_, m_pszProfileName, section, entry, REG_DWORD, data) ||
        data.size() != 4)
        return static_cast<UINT>(defaultValue);
    DWORD value = 0;
    std::memcpy(&value, data.data(), 4);
    return value;
}

std::string CWinApp::GetProfileString(const char* section, const char* entry,
                                      const char* defaultValue) {
    std::string data;
    if (!read_profile(registryKey_, m_pszProfileName, section, entry, REG_SZ, data))
        return defaultValue != nullptr ? defaultValue : "";
    // The stored size counts the terminator: "abc" is written as 4 bytes and cut back to 3 here.
    // Data without a terminator is taken whole.
    return data.substr(0, data.find('\0'));
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value) {
    DWORD v = static_cast<DWORD>(value);
    return write_profile(registryKey_, m_pszProfileName, section, entry, REG_DWORD, &v, 4);
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
    std::string v = value != nullptr ? value : "";
    return write_profile(registryKey_, m_pszProfileName, section, entry, REG_SZ, v.c_str(),
                         static_cast<DWORD>(v.size() + 1));
}

void CWinApp::LoadStdProfileSettings(UINT maxFiles) {
    // Until this has run there is no recent list: its menu item is disabled, added paths are
    // dropped and ExitInstance writes nothing.
    recent_ = std::make_unique<CRecentFileList>(maxFiles);
    recent_->ReadList(*this);
}

void CWinApp::AddToRecentFileList(const char* path) {
    if (recent_ != nullptr)
        recent_->Add(path);
}

int CWinApp::DoMessageBox(const char* text, UINT type) {
    // Adds an icon only if the caller chose none: a question mark for yes/no boxes, an exclamation
    // mark for the rest.
    if ((type & MB_ICONMASK) == 0) {
        UINT buttons = type & MB_TYPEMASK;
        type |=
            buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    }
    // Windows do not exist yet, so the box has no owner.
    return MessageBox(nullptr, text, title_.c_str(), type);
}

int CWinApp::Run() {
    MSG msg;
    for (;;) {
        LONG idle = 0;
        // Idle work runs while the queue is empty and OnIdle asks for more; the count starts again
        // at 0 after each message. PM_NOREMOVE leaves the message in place for GetMessage, which
        // sleeps if there is none.
        while (!PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idle++))
            ;
        if (!GetMessage(&msg, nullptr, 0, 0))
            return static_cast<int>(msg.wParam);
        // The main window sees each message first; one it handles, such as an accelerator key,
        // must not be dispatched as well.
        if (m_pMainWnd != nullptr && m_pMainWnd->PreTranslateMessage(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

BOOL CWinApp::OnIdle(LONG count) {
    if (count == 0 && m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr) {
        m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd))
            frame->OnUpdateFrameTitle();
    }
    // No further passes are wanted, so bars and title are refreshed once before the loop sleeps.
    return FALSE;
}

CWinApp* AfxGetApp() {
    return g_app;
}

int AfxMessageBox(const char* text, UINT type) {
    if (g_app != nullptr)
        return g_app->DoMessageBox(text, type);
    return MessageBox(nullptr, text, "", type);
}

int AfxMessageBox(UINT id, UINT type) {
    return AfxMessageBox(AfxLoadString(id, "").c_str(), type);
}

std::string AfxLoadString(UINT id, const char* fallback) {
    const std::string* text = g_app != nullptr ? g_app->strings().Find(id) : nullptr;
    return text != nullptr ? *text : std::string(fallback);
}

std::string AfxFormatString1(UINT id, const char* arg, const char* fallback) {
    std::string text = AfxLoadString(id, fallback);
    std::size_t at = text.find("%1");
    // Only the first %1 is replaced, and a null argument leaves nothing in its place.
    if (at != std::string::npos)
        text.replace(at, 2, arg != nullptr ? arg : "");
    return text;
}

std::string AfxGetFileName(const std::string& path) {
    std::vector<std::string> parts = path_split(path);
    return parts.empty() ? std::string() : parts.back();
}

int AfxWinMain(CWinApp& app) {
    if (!app.InitInstance())
        return app.ExitInstance();
    app.Run();
    return app.ExitInstance();
}

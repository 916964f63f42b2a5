/*
 * Ties a document to its views and frame window, and carries files, commands and closing between
 * them. The template's OpenDocumentFile builds document, frame and view when it holds no document,
 * lets LoadFrame create the windows, then has the document load and the views update. Closing runs
 * the other way: OnCloseDocument destroys the frames, views and frames delete themselves in
 * PostNcDestroy, and a template's document goes last. Pointers to these objects are therefore
 * stale once such a close returns. Document and view point at each other, and AddView and
 * RemoveView change both ends together.
 */
#include "platform/mfc/doc.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/win/commdlg.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"
#include "platform/win/resources.h"

namespace {

// The Linux path of a program path; empty when it has none.
std::string native_of(const char* path) {
    // path_resolve reports success with 0; a null path and a failed resolve both give the empty
    // string, so callers test just for that.
    std::string native;
    if (path == nullptr || path_resolve(path, native) != 0)
        return {};
    return native;
}

}  // namespace

// Views.

CFrameWnd* CView::GetParentFrame() const {
    // Null when the view has no parent or the parent is not a CFrameWnd, so callers check the
    // result before using it.
    return dynamic_cast<CFrameWnd*>(GetParent());
}

void CView::PostNcDestroy() {
    // The view must leave the document's list before it is deleted, or SetTitle and
    // OnCloseDocument would walk over a dangling pointer.
    if (document_ != nullptr)
        document_->RemoveView(this);
    delete this;
}

BOOL CView::OnCmdMsg(UINT id, int code, void* extra) {
    if (CWnd::OnCmdMsg(id, code, extra))
        return TRUE;
    // The document is asked after the view's own handlers, so a view can override a document
    // command by handling the same id.
    return document_ != nullptr && document_->OnCmdMsg(id, code, extra);
}

// Documents.

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::~CDocument() {
    // Views still listed outlive the document here. Clearing their pointer keeps a later
    // PostNcDestroy from calling RemoveView on a deleted document.
    for (CView* view : views_)
        view->document_ = nullptr;
}

void CDocument::SetTitle(const char* title) {
    title_ = title != nullptr ? title : "";
    for (CView* view : views_)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle();
}

void CDocument::SetPathName(const char* path, BOOL addToRecent) {
    path_ = path != nullptr ? path : "";
    // Goes through SetTitle so the frames' captions follow the new name. A null path clears both
    // path and title and adds nothing to the recent list.
    SetTitle(AfxGetFileName(path_).c_str());
    if (addToRecent && AfxGetApp() != nullptr && !path_.empty())
        AfxGetApp()->AddToRecentFileList(path_.c_str());
}

BOOL CDocument::OnNewDocument() {
    // The flag is cleared after DeleteContents, so an override that marks the document modified
    // while emptying it does not leave a new document looking changed. The title is left for the
    // template to set.
    DeleteContents();
    path_.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* path) {
    std::string native = native_of(path);
    // Readability is checked before DeleteContents, so a missing or unreadable file fails with the
    // current contents still in place.
    if (native.empty() || access(native.c_str(), R_OK) != 0)
        return FALSE;
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char*) {
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // Loops over a copy because destroying a frame destroys its view, whose PostNcDestroy calls
    // RemoveView and shrinks views_ during the loop.
    std::vector<CView*> views = views_;
    for (CView* view : views)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->DestroyWindow();
    DeleteContents();
    if (template_ != nullptr) {
        // RemoveDocument makes the template forget this document and also nulls template_. It must
        // come before the delete, and nothing may touch the object afterwards. A document without
        // a template stays alive for its owner to delete.
        template_->RemoveDocument(this);
        delete this;
    }
}

BOOL CDocument::SaveModified() {
    if (!IsModified())
        return TRUE;
    std::string name = title_.empty() ? AfxLoadString(AFX_IDS_UNTITLED, "Untitled") : title_;
    std::string prompt = AfxFormatString1(AFX_IDP_ASK_TO_SAVE, name.c_str(), "Save changes to %1?");
    switch (AfxMessageBox(prompt.c_str(), MB_YESNOCANCEL)) {
        case IDYES:
            // The save's own result decides: a failed save or a cancelled save dialog returns
            // FALSE, so the caller does not go on to discard the changes.
            return DoFileSave();
        case IDNO:
            return TRUE;
        // Cancel and any answer other than Yes or No count as a refusal.
        default:
            return FALSE;
    }
}

BOOL CDocument::DoFileSave() {
    return DoSave(path_.empty() ? nullptr : path_.c_str());
}

BOOL CDocument::DoSave(const char* path, BOOL replace) {
    std::string name = path != nullptr ? path : "";
    // A null or empty path both lead to the dialog, which is how Save on a document that has no
    // path turns into Save As.
    if (name.empty()) {
        OPENFILENAME ofn;
        ofn.hwndOwner = AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd != nullptr
                            ? AfxGetApp()->m_pMainWnd->m_hWnd
                            : nullptr;
        std::string ext = template_ != nullptr ? template_->GetDocString(4) : std::string();
        // The offered name is the title up to the first character a file
        // name should not carry, with the document's extension.
        std::string base = title_.substr(0, title_.find_first_of(" #%;/\\"));
        // Compares the tail without regard to case, so with extension ".txt" the title "NOTES.TXT"
        // is offered unchanged and "notes" becomes "notes.txt". "My file.txt" was already cut at
        // the space to "My", giving "My.txt".
        const bool hasExt = !ext.empty() && base.size() > ext.size() &&
                            strcasecmp(base.c_str() + base.size() - ext.size(), ext.c_str()) == 0;
        ofn.file = base.empty() || hasExt ? base : base + ext;
        // The folder of the document's file, where it has one.
        if (!path_.empty())
            ofn.initialDir = path_.substr(0, path_.size() - AfxGetFileName(path_).size());
        ofn.defExt = ext;
        ofn.flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
        if (!GetSaveFileName(&ofn))
            return FALSE;
        name = ofn.file;
    }
    // Runs for names from the dialog and from the caller alike, and may edit name in place; the
    // save and SetPathName below use the edited name.
    if (!OnSaveNameChosen(name))
        return FALSE;
    if (!OnSaveDocument(name.c_str())) {
        // The file is left as the document's writer left it (documents write
        // through safe_save, so an old file stays whole); the changes stay
        // unsaved.
        SetModifiedFlag(TRUE);
        return FALSE;
    }
    // The path changes only after a successful save, so a failed Save As leaves the document under
    // its old name. With replace FALSE the file is written as a copy and the document keeps its
    // path.
    if (replace)
        SetPathName(name.c_str());
    return TRUE;
}

void CDocument::AddView(CView* view) {
    views_.push_back(view);
    view->document_ = this;
}

void CDocument::RemoveView(CView* view) {
    std::erase(views_, view);
    view->document_ = nullptr;
}

// Frames.

namespace {

// The frame LoadFrame is making on this thread, and whether its window was
// destroyed (the frame deleted) while it was being made.
thread_local CFrameWnd* t_loading = nullptr;
thread_local bool t_loadingGone = false;

// The frame's bars and view: what RecalcLayout arranges.
bool is_bar(HWND h) {
    UINT id = static_cast<UINT>(GetDlgCtrlID(h));
    return id == AFX_IDW_TOOLBAR || id == AFX_IDW_STATUS_BAR;
}

}  // namespace

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_KANA, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* ui) {
    // An id inside the handled range that matches none of the four gives 0, which leaves its
    // indicator disabled.
    int vk = ui->m_nID == ID_INDICATOR_CAPS   ? 0x14  // VK_CAPITAL
             : ui->m_nID == ID_INDICATOR_NUM  ? 0x90  // VK_NUMLOCK
             : ui->m_nID == ID_INDICATOR_SCRL ? 0x91  // VK_SCROLL
             : ui->m_nID == ID_INDICATOR_KANA ? 0x15  // VK_KANA
                                              : 0;
    // The low bit of GetKeyState is the toggle state, not whether the key is held down.
    ui->Enable(vk != 0 && (GetKeyState(vk) & 1) != 0);
}

BOOL CFrameWnd::LoadFrame(UINT id, DWORD style, CWnd* parent, CView* view) {
    resourceId_ = id;
    std::string title = AfxLoadString(id, "");
    // Takes the first part of the resource string; without a newline, find returns npos and substr
    // keeps the whole string.
    title = title.substr(0, title.find('\n'));
    if (title.empty() && AfxGetApp() != nullptr)
        title = AfxGetApp()->GetTitle();
    // A window refused while it was being made is destroyed at once, and
    // its destruction deletes the frame: this must not be touched then.
    t_loading = this;
    t_loadingGone = false;
    const BOOL made = CreateEx(0, nullptr, title.c_str(), style, RECT{0, 0, 640, 480}, parent, 0);
    // PostNcDestroy sets the flag when the frame being loaded dies. It is copied to a local
    // because after a failed CreateEx the object may already be deleted; if it is not, it is
    // deleted here.
    const bool gone = t_loadingGone;
    t_loading = nullptr;
    if (!made) {
        if (!gone)
            delete this;
        return FALSE;
    }
    if (menu_.LoadMenu(id))
        SetMenu(&menu_);
    if (view != nullptr) {
        RECT client;
        GetClientRect(&client);
        if (!view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, client, this, AFX_IDW_PANE_FIRST)) {
            DestroyWindow();  // deletes the frame
            return FALSE;
        }
        // Set after the view's window exists. The RecalcLayout below is needed because sizing
        // during CreateEx happened before there was an active view.
        SetActiveView(view);
    }
    RecalcLayout();
    return TRUE;
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return activeView_ != nullptr ? activeView_->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle() {
    std::string app = AfxLoadString(resourceId_, "");
    app = app.substr(0, app.find('\n'));
    if (app.empty() && AfxGetApp() != nullptr)
        app = AfxGetApp()->GetTitle();
    CDocument* doc = GetActiveDocument();
    if (doc == nullptr) {
        SetWindowText(app.c_str());
        return;
    }
    std::string name =
        doc->GetTitle().empty() ? AfxLoadString(AFX_IDS_UNTITLED, "Untitled") : doc->GetTitle();
    SetWindowText((name + " - " + app).c_str());
}

void CFrameWnd::RecalcLayout() {
    RECT client;
    GetClientRect(&client);
    // The client rectangle shrinks as bars are placed, and what remains goes to the view. In a 640
    // by 480 client area, a 30 high toolbar and a 20 high status bar leave the view at y 30 with
    // height 430. Hidden bars take no space.
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (!is_bar(h) || (::GetWindowLong(h, GWL_STYLE) & WS_VISIBLE) == 0)
            continue;
        RECT r;
        ::GetWindowRect(h, &r);
        int height = r.bottom - r.top;
        bool top = static_cast<UINT>(::GetDlgCtrlID(h)) == AFX_IDW_TOOLBAR;
        int y = top ? client.top : client.bottom - height;
        ::MoveWindow(h, 0, y, client.right, height, TRUE);
        (top ? client.top : client.bottom) += top ? height : -height;
    }
    if (activeView_ != nullptr)
        activeView_->MoveWindow(0, client.top, client.right,
                                std::max<LONG>(client.bottom - client.top, 0));
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
    if (msg->message != WM_KEYDOWN || (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)))
        return FALSE;
    // A negative GetKeyState means the modifier is held down.
    UINT command =
        FindAccelerator(resourceId_, static_cast<WORD>(msg->wParam), GetKeyState(VK_CONTROL) < 0,
                        GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_MENU) < 0);
    if (command == 0)
        return FALSE;
    // The 1 in the high word marks the command as coming from an accelerator. Returning TRUE then
    // tells the caller that the key has been used up.
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 1), 0);
    return TRUE;
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra) {
    // The window with the focus first, when it is a window of this frame
    // other than the view (an edit inside the view, a bar's control).
    CWnd* focus = CWnd::GetFocus();
    // The active view is excluded here because it is asked next; otherwise its handlers would be
    // tried twice.
    if (focus != nullptr && focus != this && focus != activeView_ &&
        ::IsChild(m_hWnd, focus->m_hWnd) && focus->OnCmdMsg(id, code, extra))
        return TRUE;
    if (activeView_ != nullptr && activeView_->OnCmdMsg(id, code, extra))
        return TRUE;
    if (CWnd::OnCmdMsg(id, code, extra))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(id, code, extra);
}

void CFrameWnd::UpdateMenuItems(CMenu* menu) {
    if (menu == nullptr)
        return;
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
        UINT id = menu->GetMenuItemID(i);
        // Items of a nested popup are updated when that popup opens and sends its own
        // WM_INITMENUPOPUP.
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;  // separators and popups
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_pMenu = menu;
        ui.DoUpdate(this, TRUE);
    }
}

LRESULT CFrameWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        // Not passed on to the base, so OnClose alone decides whether the window goes; returning
        // without destroying it is how a cancelled save keeps it open.
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_SIZE: {
            LRESULT r = CWnd::WindowProc(msg, wParam, lParam);
            RecalcLayout();
            return r;
        }
        case WM_DROPFILES:
            OnDropFiles(reinterpret_cast<HDROP>(wParam));
            return 0;
        case WM_INITMENUPOPUP:
            UpdateMenuItems(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)));
            return 0;
        case WM_IDLEUPDATECMDUI:
            SendMessageToDescendants(WM_IDLEUPDATECMDUI, wParam, lParam);
            return 0;
        case WM_SETFOCUS:
            // Hands the keyboard to the view, so that typing goes there when the frame is
            // activated.
            if (activeView_ != nullptr && activeView_->m_hWnd != nullptr)
                activeView_->SetFocus();
            return 0;
        default:
            return CWnd::WindowProc(msg, wParam, lParam);
    }
}

void CFrameWnd::OnClose() {
    CDocument* doc = GetActiveDocument();
    if (doc != nullptr && !doc->SaveModified())
        return;
    // The document destroys this frame through its view, and PostNcDestroy then deletes it, so no
    // member may be used after either branch.
    if (doc != nullptr)
        doc->OnCloseDocument();
    else
        DestroyWindow();
}

void CFrameWnd::OnDropFiles(HDROP drop) {
    const UINT count = DragQueryFile(drop, 0xFFFFFFFFu, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // The first call gives the length without the terminator, hence the extra byte; the resize
        // to the copied count drops it again. A name of 5 characters uses a buffer of 6 and ends
        // at size 5.
        std::string name(DragQueryFile(drop, i, nullptr, 0) + 1, '\0');
        name.resize(DragQueryFile(drop, i, name.data(), UINT(name.size())));
        OnDropFile(name);
    }
    DragFinish(drop);
}

void CFrameWnd::OnDropFile(const std::string& path) {
    if (AfxGetApp() != nullptr)
        AfxGetApp()->OpenDocumentFile(path.c_str());
}

void CFrameWnd::PostNcDestroy() {
    if (this == t_loading)
        t_loadingGone = true;
    CWinApp* app = AfxGetApp();
    // m_pMainWnd is cleared before the delete so the application does not keep a dangling pointer,
    // and the quit message ends its message loop.
    if (app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    delete this;
}

BOOL CMiniFrameWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect,
                           CWnd* parent, UINT id) {
    // The two MFS_ bits are removed before the window is created, and WS_POPUP is always added:
    // style 0x0500 arrives as WS_POPUP alone.
    return CreateEx(0, className, title, (style & ~(MFS_SYNCACTIVE | MFS_THICKFRAME)) | WS_POPUP,
                    rect, parent, id);
}

// The single-document template.

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, std::function<CDocument*()> makeDocument,
                                       std::function<CFrameWnd*()> makeFrame,
                                       std::function<CView*()> makeView)
    : resourceId_(resourceId),
      makeDocument_(std::move(makeDocument)),
      makeFrame_(std::move(makeFrame)),
      makeView_(std::move(makeView)) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    // Closes without asking to save. The document calls back RemoveDocument and then deletes
    // itself, so there is no delete here.
    if (document_ != nullptr)
        document_->OnCloseDocument();
}

std::string CSingleDocTemplate::GetDocString(int index) const {
    std::string all = AfxLoadString(resourceId_, "");
    // Each pass drops one leading part. For "A\nB\nC", index 1 gives "B", and index 3 gives an
    // empty string because the newlines run out.
    for (int i = 0; i < index; ++i) {
        std::size_t cut = all.find('\n');
        if (cut == std::string::npos)
            return {};
        all.erase(0, cut + 1);
    }
    return all.substr(0, all.find('\n'));
}

void CSingleDocTemplate::RemoveDocument(CDocument* document) {
    if (document_ == document) {
        document_ = nullptr;
        document->template_ = nullptr;
    }
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* path, BOOL makeVisible) {
    bool made = false;
    if (document_ != nullptr) {
        // A refusal leaves the open document untouched.
        if (!document_->SaveModified())
            return nullptr;
    } else {
        auto doc = std::unique_ptr<CDocument>(makeDocument_());
        CFrameWnd* frame = makeFrame_();
        CView* view = makeView_();
        doc->template_ = this;
        // Linked before LoadFrame, so the view already has its document while its window is being
        // created.
        doc->AddView(view);
        if (!frame->LoadFrame(resourceId_, WS_OVERLAPPEDWINDOW, nullptr, view)) {
            // The frame is gone; so is the view if it was made (it left the
            // document then), else it is still ours.
            if (std::find(doc->GetViews().begin(), doc->GetViews().end(), view) !=
                doc->GetViews().end()) {
                doc->RemoveView(view);
                delete view;
            }
            return nullptr;
        }
        CWinApp* app = AfxGetApp();
        if (app != nullptr && app->m_pMainWnd == nullptr)
            app->m_pMainWnd = frame;
        // Ownership leaves the unique_ptr only once the windows exist; earlier failures free the
        // document on return. From here it deletes itself in OnCloseDocument.
        document_ = doc.release();
        made = true;
    }
    CDocument* doc = document_;
    BOOL ok = path == nullptr ? doc->OnNewDocument() : doc->OnOpenDocument(path);
    if (!ok) {
        // A document made by this call is closed again along with its frame and view, while one
        // that was already open stays.
        if (made)
            doc->OnCloseDocument();
        return nullptr;
    }
    if (path == nullptr)
        doc->SetTitle(AfxLoadString(AFX_IDS_UNTITLED, "Untitled").c_str());
    else
        doc->SetPathName(path);
    // Path and title are set by now, so OnInitialUpdate can rely on them, and each view is updated
    // before its frame is shown.
    for (CView* view : doc->GetViews()) {
        view->OnInitialUpdate();
        if (CFrameWnd* frame = view->GetParentFrame(); frame != nullptr && makeVisible) {
            frame->OnUpdateFrameTitle();
            frame->ShowWindow(SW_SHOW);
        }
    }
    return doc;
}

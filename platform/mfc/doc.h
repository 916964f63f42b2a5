// Documents, views, frames and the single-document template.
//
// The template makes one document, its frame window and the view inside the
// frame; the frame's menu, accelerators and title come from the template's
// resource id. Commands reach, in this order: the window with the focus
// (when it is inside the frame and is not the view), the view, the
// document, the frame and the application. A menu's items take their states
// from the update handlers on the same route when the menu opens, and the
// bars' buttons and panes when the application becomes idle; an item nobody
// handles is disabled. Frames and views belong to their windows and delete
// themselves when the window goes (make them with new); a template's
// document is deleted when it closes. UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/wnd.h"
#include "platform/win/drop.h"

class CDocument;
class CFrameWnd;
class CSingleDocTemplate;

class CView : public CWnd {
public:
    CDocument* GetDocument() const { return document_; }
    CFrameWnd* GetParentFrame() const;
    // Called once the frame shows the document, and after each new or open.
    virtual void OnInitialUpdate() {}
    BOOL OnCmdMsg(UINT id, int code, void* extra) override;

protected:
    // A view belongs to its window: it leaves its document and deletes itself.
    void PostNcDestroy() override;

private:
    friend class CDocument;
    CDocument* document_ = nullptr;
};

class CDocument : public CCmdTarget {
public:
    ~CDocument() override;

    const std::string& GetTitle() const { return title_; }
    virtual void SetTitle(const char* title);
    const std::string& GetPathName() const { return path_; }
    // Sets the path and the title (the file name); with `addToRecent`, the
    // path goes to the application's recent-file list.
    virtual void SetPathName(const char* path, BOOL addToRecent = TRUE);
    BOOL IsModified() const { return modified_; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { modified_ = modified; }

    // New, open, save and close. The default open and save accept any file
    // that can be read or written and keep nothing; documents override them.
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(const char* path);
    virtual BOOL OnSaveDocument(const char* path);
    // Destroys the frames of the views; a template's document then deletes
    // itself.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    // Asks whether to save a modified document (Yes, No, Cancel); FALSE
    // when the user cancels or the save fails.
    virtual BOOL SaveModified();
    // Saves under `path`, or under a name the save dialog gives when null;
    // `replace` makes the name the document's. A save that fails keeps the
    // document modified and touches no file itself.
    virtual BOOL DoSave(const char* path, BOOL replace = TRUE);
    BOOL DoFileSave();
    // Called by DoSave with the name chosen for a save, before the save; a
    // document may change the name, or return FALSE to cancel the save.
    virtual BOOL OnSaveNameChosen(std::string&) { return TRUE; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return views_; }
    CSingleDocTemplate* GetDocTemplate() const { return template_; }

protected:
    void OnFileSave() { DoFileSave(); }
    void OnFileSaveAs() { DoSave(nullptr); }
    DECLARE_MESSAGE_MAP()

private:
    friend class CSingleDocTemplate;
    std::string title_;
    std::string path_;
    BOOL modified_ = FALSE;
    std::vector<CView*> views_;
    CSingleDocTemplate* template_ = nullptr;
};

class CFrameWnd : public CWnd {
public:
    // Creates the frame with its menu and accelerators of resource `id`, its
    // title the template's (or the application's); `view`, when given, is
    // created inside as the active view. FALSE when the frame or the view
    // cannot be made: the frame is then destroyed and deleted (a frame is
    // always made with new), and must not be used again.
    BOOL LoadFrame(UINT id, DWORD style, CWnd* parent, CView* view = nullptr);
    CView* GetActiveView() const { return activeView_; }
    void SetActiveView(CView* view) { activeView_ = view; }
    CDocument* GetActiveDocument() const;
    // "document - application" as the caption.
    virtual void OnUpdateFrameTitle();
    // Places the bars at the top and bottom and the view between.
    virtual void RecalcLayout();
    // Turns keys of the accelerator table into commands; TRUE when the
    // message was one.
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra) override;
    UINT GetResourceId() const { return resourceId_; }

    // Brings the items of `menu` up to date through the command route.
    void UpdateMenuItems(CMenu* menu);

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Asks to save the document, then destroys the frame; the main frame
    // ends the application.
    virtual void OnClose();
    // Opens each dropped file in turn (OnDropFile), then frees the drop.
    virtual void OnDropFiles(HDROP drop);
    // Opens one dropped file through the application.
    virtual void OnDropFile(const std::string& path);
    void PostNcDestroy() override;
    // The key indicators of the status bar: on while their lock key is on.
    void OnUpdateKeyIndicator(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

private:
    CView* activeView_ = nullptr;
    UINT resourceId_ = 0;
    CMenu menu_;
};

// A frame with a small caption that floats over its owner (a tool window).
constexpr DWORD MFS_SYNCACTIVE = 0x0100;
constexpr DWORD MFS_THICKFRAME = 0x0400;

class CMiniFrameWnd : public CFrameWnd {
public:
    BOOL Create(const char* className, const char* title, DWORD style, const RECT& rect,
                CWnd* parent = nullptr, UINT id = 0);
};

class CSingleDocTemplate : public CCmdTarget {
public:
    CSingleDocTemplate(UINT resourceId, std::function<CDocument*()> makeDocument,
                       std::function<CFrameWnd*()> makeFrame, std::function<CView*()> makeView);
    template <class Document, class Frame, class View>
    static std::unique_ptr<CSingleDocTemplate> Make(UINT resourceId) {
        return std::make_unique<CSingleDocTemplate>(
            resourceId, [] { return new Document; }, [] { return new Frame; },
            [] { return new View; });
    }
    ~CSingleDocTemplate() override;

    // Opens `path`, or a new document when null, in the one document (made
    // with its frame and view the first time). The current document is asked
    // to save first. Null when that is cancelled or the open fails.
    CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE);
    CDocument* GetDocument() const { return document_; }
    // Part `index` of the template's string (resource id): 0 window title,
    // 1 document name, 2 new-file name, 3 filter name, 4 file extension.
    std::string GetDocString(int index) const;
    UINT GetResourceId() const { return resourceId_; }
    // Called when the document goes (its frame was destroyed).
    void RemoveDocument(CDocument* document);

private:
    UINT resourceId_;
    std::function<CDocument*()> makeDocument_;
    std::function<CFrameWnd*()> makeFrame_;
    std::function<CView*()> makeView_;
    CDocument* document_ = nullptr;
};

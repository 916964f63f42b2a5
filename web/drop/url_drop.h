// Drops onto the floating bar and the editor view. CUrlDropTarget takes a
// dragged link, news article or piece of text: while one is over its window
// a hint beside the cursor (CHint) says what a drop will do; the drop puts
// the dragged plain text in dropped_text() and posts ID_DROP_HTTP,
// ID_DROP_NNTP or ID_DROP_TEXT to the main window, where the browser command
// target carries it out.
//
// The kind of a drag comes from its formats in the order offered: plain text
// (CF_TEXT) gives text while nothing else decided; each URL format (the
// registered names IEFORMNAME and NSFORMNAME of section BROWSER, by default
// "UniformResourceLocator" and "Netscape Bookmark") decides by its scheme,
// "http:" a URL, "news:" a news article, any other nothing; the last URL
// format decides. The text posted is the drag's plain text, and a URL or
// news drop is taken only when that text has the scheme its URL format
// named (so a link cannot smuggle a file: path or a quoted URL in).
//
// Nothing is taken while the main window is disabled or the active view is
// not idle. UI thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/mfc/app.h"
#include "platform/mfc/doc.h"
#include "platform/mfc/oledrop.h"

// The text of the last drop, read by the browser command target's drop
// commands. Program-wide, UI thread.
std::string& dropped_text();

// The kind of a drag.
enum DropKind : int {
    kDropText = 0,
    kDropNews = 1,
    kDropUrl = 2,
    kDropNone = 3,  // nothing that can be taken
};

// The hint beside the cursor: a hidden, parentless pop-up with a small text
// on the tooltip colour, shown without taking the activation.
class CHint : public CMiniFrameWnd {
public:
    // Creates the hidden hint window; FALSE when it cannot be made.
    BOOL CreateHint();
    // Shows `text` near the client point (x, y) of `window`: 10 and 25
    // pixels left of and above it for a top-level window, 20 and 50 for a
    // child; sized to the text plus 8 by 4. Called again at the position it
    // is shown at, it does nothing (no move, no redraw).
    void ShowAt(const std::string& text, CWnd* window, int x, int y);
    // Hides the hint; the next ShowAt shows it wherever it is asked.
    void Hide();
    const std::string& Text() const { return text_; }

protected:
    // WM_PAINT: the tooltip background, the text at (2, 1).
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The drop target owns the hint: it is not deleted with its window.
    void PostNcDestroy() override {}

private:
    void OnPaint();

    std::string text_;
    POINT last_{-1, -1};
    bool placed_ = false;
};

class CUrlDropTarget : public COleDropTarget {
public:
    // `app` is the application whose main window takes the posted commands
    // (the running one when null); the URL format names are read from its
    // profile.
    explicit CUrlDropTarget(CWinApp* app = nullptr);
    ~CUrlDropTarget() override;

    // Registers the target on `wnd` and creates the hint window; FALSE when
    // either fails.
    BOOL Register(CWnd* wnd);

    // Both classify the drag and answer DROPEFFECT_COPY with the hint shown,
    // or DROPEFFECT_NONE (nothing to take, main window disabled, view busy).
    DROPEFFECT OnDragEnter(CWnd* wnd, COleDataObject* data, DWORD keys, POINT point) override;
    DROPEFFECT OnDragOver(CWnd* wnd, COleDataObject* data, DWORD keys, POINT point) override;
    // Hides the hint.
    void OnDragLeave(CWnd* wnd) override;
    // Hides the hint, stores the plain text and posts the drop's command;
    // TRUE when it posted one.
    BOOL OnDrop(CWnd* wnd, COleDataObject* data, DROPEFFECT effect, POINT point) override;

    // The kind of the drag `data` offers (DropKind).
    int Classify(COleDataObject* data) const;
    // The kind of the drag in progress.
    int Kind() const { return kind_; }
    CHint* Hint() const { return hint_.get(); }

private:
    // No modal dialog is over the main window.
    bool MainWindowEnabled() const;
    // The main frame's active view is idle (no run, batch, example
    // application, spell check or scheduled run).
    bool ViewIdle() const;

    CWinApp* app_;
    int kind_ = kDropNone;
    std::string hints_[3];
    std::string ieFormat_;
    std::string nsFormat_;
    std::unique_ptr<CHint> hint_;
};

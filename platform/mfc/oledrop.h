// OLE drag and drop onto the programs' windows: COleDropTarget and
// COleDataObject as the programs use them.
//
// A window registers a drop target. A drag from outside (the display
// backend turns a browser's text/uri-list and text/plain drags into formats;
// tests call the delivery functions directly) reaches the target of the
// window under the point, or of its nearest ancestor that has one:
// OnDragEnter when it arrives over that window, OnDragOver as it moves,
// OnDragLeave when it leaves or is given up, OnDrop when it is dropped with
// an effect other than DROPEFFECT_NONE. The data object lists the drag's
// formats in the order they were offered.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/wnd.h"
#include "platform/win/clipboard.h"

using CLIPFORMAT = WORD;
using DROPEFFECT = DWORD;
constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;
constexpr DWORD TYMED_HGLOBAL = 1;
constexpr DWORD DVASPECT_CONTENT = 1;

struct FORMATETC {
    CLIPFORMAT cfFormat = 0;
    void* ptd = nullptr;
    DWORD dwAspect = DVASPECT_CONTENT;
    LONG lindex = -1;
    DWORD tymed = TYMED_HGLOBAL;
};

// One format of a drag and its bytes (CF_TEXT: Shift-JIS ending in a NUL).
struct DragFormat {
    CLIPFORMAT format;
    std::string bytes;
};

class COleDataObject {
public:
    COleDataObject() = default;
    explicit COleDataObject(std::vector<DragFormat> formats) : formats_(std::move(formats)) {}
    void BeginEnumFormats() { next_ = 0; }
    BOOL GetNextFormat(FORMATETC* format);
    BOOL IsDataAvailable(CLIPFORMAT format, FORMATETC* = nullptr) const;
    // A copy of the bytes of `format`; FALSE when the drag has none.
    BOOL GetGlobalData(CLIPFORMAT format, std::string* out) const;

private:
    std::vector<DragFormat> formats_;
    size_t next_ = 0;
};

class COleDropTarget {
public:
    virtual ~COleDropTarget() { Revoke(); }
    // FALSE when the window is gone or already has a target.
    BOOL Register(CWnd* wnd);
    void Revoke();
    virtual DROPEFFECT OnDragEnter(CWnd*, COleDataObject*, DWORD, POINT) { return DROPEFFECT_NONE; }
    virtual DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, POINT) { return DROPEFFECT_NONE; }
    virtual void OnDragLeave(CWnd*) {}
    virtual BOOL OnDrop(CWnd*, COleDataObject*, DROPEFFECT, POINT) { return FALSE; }

private:
    HWND hwnd_ = nullptr;
};

// A drag of `formats` at the desktop point `at`: enters or moves over the
// target there (leaving the one it was over before). The effect the target
// answers, DROPEFFECT_NONE where no target is.
DROPEFFECT OleDragOver(const std::vector<DragFormat>& formats, POINT at, DWORD keyState);
// Drops it there: OnDrop when the target's last answer was not
// DROPEFFECT_NONE, else OnDragLeave. TRUE when the target took it.
BOOL OleDrop(const std::vector<DragFormat>& formats, POINT at, DWORD keyState);
// The drag left the windows or was given up.
void OleDragLeave();
// The formats of a dragged URL and of dragged text: "UniformResourceLocator"
// then CF_TEXT for a URL; CF_TEXT for text. Shift-JIS bytes, each with a NUL.
std::vector<DragFormat> ole_url_formats(const std::string& url);
std::vector<DragFormat> ole_text_formats(const std::string& text);

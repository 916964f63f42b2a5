// The clipboard: data by format, copied in and out as bytes, one for the
// desktop: what one process sets when it closes the clipboard, the others
// read (clipboard_store.h keeps it in the desktop's folder; a process
// without a desktop has one of its own). A window opens it, and while it is
// open no other thread or process can: OpenClipboard fails at once for
// another thread, and after a short wait for another process.
// Standard text (CF_TEXT) is Shift-JIS with CR LF line ends and a NUL.
// With a display, the system clipboard's text takes the place of the
// layer's when another program set it, and the layer's text goes to the
// system clipboard when a window closes the clipboard after changing it.
#pragma once

#include <cstddef>
#include <string>

#include "platform/win/types.h"

constexpr UINT CF_TEXT = 1;
// The most bytes the clipboard holds, all formats together.
constexpr size_t kClipboardMaxBytes = size_t{16} << 20;

// A format number for `name` (letter case ignored), shared with the
// registered messages; 0 for an empty name.
UINT RegisterClipboardFormat(const char* name);
// The name of a registered format as this process first registered it,
// copied into `buffer` (cut to size - 1 bytes, NUL-terminated); its length,
// or 0 for a predefined format or a number this process did not register.
int GetClipboardFormatName(UINT format, char* buffer, int size);

BOOL OpenClipboard(HWND owner);
// FALSE when the clipboard was not open on this thread, or when what it
// set could not be stored for the desktop (the others keep the last data).
BOOL CloseClipboard();
// Removes every format; the clipboard must be open.
BOOL EmptyClipboard();
// Keeps a copy of `size` bytes as `format`, replacing what it had; the
// clipboard must be open. FALSE, keeping what it had, when the clipboard
// would hold more than kClipboardMaxBytes.
BOOL SetClipboardData(UINT format, const void* data, size_t size);
// A copy of the bytes of `format` into `out`; FALSE when the clipboard is not
// open or holds no such data.
BOOL GetClipboardData(UINT format, std::string* out);
BOOL IsClipboardFormatAvailable(UINT format);
// The format after `format` among those the clipboard holds, in ascending
// order (0 gives the first); 0 after the last or when the clipboard is not
// open on this thread.
UINT EnumClipboardFormats(UINT format);

// The system clipboard of a display.
class ClipboardBridge {
public:
    virtual ~ClipboardBridge() = default;
    // Text that another program put on the system clipboard since the last
    // call, as CF_TEXT bytes; false when there is none.
    virtual bool Take(std::string* cfText) = 0;
    // The layer's CF_TEXT bytes after a change (null: no text).
    virtual void Publish(const std::string* cfText) = 0;
};
// Installs the bridge (null removes it); it is called on the threads that
// use the clipboard, never with the clipboard's lock held.
void SetClipboardBridge(ClipboardBridge* bridge);

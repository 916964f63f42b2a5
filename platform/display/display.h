// The display backend: the layer's top-level windows as native windows on
// the desktop (Qt), drawn from what the windows paint, with the person's
// keyboard, mouse, input method and clipboard fed back as the layer's
// messages. The headless layer stays the truth: a program runs the same
// code with or without a display. UI thread only: the thread that starts
// the display shows the windows it owns.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win/types.h"

// Chooses at start: real windows when a display is present (DISPLAY or
// WAYLAND_DISPLAY set) and no "--headless" option was given; else the
// headless layer alone. The option is removed from the arguments. True when
// the display is up.
bool display_start(int* argc, char** argv);
// Closes the native windows and the display; the layer's windows stay.
void display_stop();
bool display_active();

// Handles what the display has for the layer (native events, windows to
// show, painting to put on screen), waiting at most `timeoutMs` for some.
void display_process(int timeoutMs);

// Whether the native window of a top-level window is on screen; its origin
// on the screen in `origin` (may be null).
bool display_shown(HWND top, POINT* origin);

// What a top-level window shows (its painting with the caret, the scroll
// bars and the input method's composition) written as a PNG file; a status.
int display_capture(HWND top, const std::string& pngPath);

// An input method's event for the window: `preedit` is the composition
// being typed (shown at the composition window's point), `commit` the
// result, both UTF-8. It reaches the window as a person's input method
// does; the result becomes WM_CHAR bytes in Shift-JIS.
void display_input_method(HWND top, const std::string& preedit, const std::string& commit);

// Local files (their native paths) dropped on the window at its client point
// `at`, as a person's file manager drops them; true when a window of the
// layer took them (WM_DROPFILES).
bool display_drop_files(HWND top, const std::vector<std::string>& paths, POINT at);
// Data of MIME type `type` ("text/uri-list", "text/plain"; UTF-8) dropped
// on the window at its client point `at`, as a browser drops a link or
// text; true when a window took it.
bool display_drop_data(HWND top, const std::string& type, const std::string& data, POINT at);

class Surface;
// Prints pages to a PDF file: `drawPage` draws page 1 .. `pages` on a
// surface of `pageSize` pixels (one pixel a point) as it draws on a window.
// Needs no display. A status: ST_FILE_WRITE when the file cannot be made.
int display_write_pdf(const std::string& path, SIZE pageSize, int pages,
                      const std::function<void(Surface* surface, int page)>& drawPage);

struct PrintedDocument;
struct PRINTDLG;
// Prints what a printer context recorded (platform/win/printer.h): to the
// set-up's output file as PDF when it names one, else to its printer's
// queue (the user's default queue when it names none) through the spooler's
// client `lp`. Needs no display. A status: ST_FILE_WRITE when the file cannot
// be made or the spooler refuses the job, ST_NO_FORK when there is no
// spooler to take it.
int display_print(const PrintedDocument& doc, const PRINTDLG& setup);

// Reporting status codes and messages to the user. A status code maps to a
// string-table message id and a severity; the message functions show a
// string-table text, formatted printf-style, in a message box whose buttons
// and icon follow from the function, or in the main window's status bar. The
// ...Text twins take a literal format instead of a message id. All run on the
// UI thread and reach the main window through the application object.
#pragma once

#include "app/res/resource.h"
#include "platform/mfc/notice.h"
#include "platform/status.h"
#include "platform/win/types.h"

// Every text is formatted into a buffer of this size and cut at a character
// boundary when it would not fit.
constexpr int MESSAGE_BUFFER_SIZE = 516;

// The message id of status `code`, 0 when the code has none. When `severity`
// is not null it receives the code's severity, SEVERITY_WARNING for a code
// without a message.
UINT GetStatusMessageId(int code, short* severity);

// Shows message `id` in a box by severity: warning and error boxes for
// SEVERITY_WARNING and SEVERITY_ERROR, an information box for every other
// value. No arguments are passed, so placeholders of the text (%s, %d ...)
// are shown as they stand and "%%" as "%".
void ShowMessageBySeverity(UINT id, short severity);

// A failed call's status: its message by its severity when the status has
// one, else the warning `fallback` formatted with `a` and `b`.
void ShowStatusOrWarning(long status, UINT fallback, long a, long b = 0);

// Message boxes by string-table id. A missing id shows the fallback message
// IDS_NO_MESSAGE with the id, or "No Message ID. ID = <id>" when that is
// missing too.
void ShowErrorMessage(UINT id, ...);    // OK, stop icon
void ShowWarningMessage(UINT id, ...);  // OK, exclamation icon
void ShowInfoMessage(UINT id, ...);     // OK, information icon
int AskYesNo(UINT id, ...);             // 1 for Yes, else 0
int AskYesNoCancel(UINT id, ...);       // 2 for Cancel, 1 for Yes, else 0

// Puts message `id` in the status bar and repaints it at once; does nothing
// while there is no main window.
void ShowStatusMessage(UINT id, ...);

// The same with a literal format.
void ShowStatusText(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ShowErrorText(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ShowWarningText(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ShowInfoText(const char* format, ...) __attribute__((format(printf, 1, 2)));
int AskYesNoText(const char* format, ...) __attribute__((format(printf, 1, 2)));
int AskYesNoCancelText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The notices of windows and tools below the application (the editing
// window, the dictionary tools), shown as the message boxes and status bar
// above.
NoticeSink& AppNotices();

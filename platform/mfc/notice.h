// What a window or tool tells the user, handed to whoever owns it: the
// owner decides how to show it (the application shows message boxes and the
// status bar). Messages are string-table ids whose text is formatted
// printf-style with the arguments given; the ...Text forms take a literal
// format. A window without an owner shows nothing and answers "no".
#pragma once

#include <cstdarg>

#include "platform/win/types.h"

enum class Notice {
    Status,   // the status bar
    Info,     // a box with an OK button and the information icon
    Warning,  // the same with the exclamation icon
    Error,    // the same with the stop icon
    YesNo,    // a question: 1 for yes, else 0
};

class NoticeSink {
public:
    virtual ~NoticeSink() = default;
    // Shows message `id` formatted with *args, or as it stands when `args`
    // is null. The answer of a question, else 0.
    virtual int Show(Notice kind, UINT id, va_list* args) = 0;
    virtual int ShowText(Notice kind, const char* format, va_list args) = 0;
    // The message id of status `code` (0 when it has none) and the notice
    // its severity calls for.
    virtual UINT StatusMessage(int code, Notice* kind) = 0;
};

// Sends a notice to `sink`; nothing and 0 when `sink` is null.
int Notify(NoticeSink* sink, Notice kind, UINT id, ...);
int NotifyText(NoticeSink* sink, Notice kind, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Shows the message of status `code` by its severity, or its number in an
// error box when it has no message.
void NotifyStatus(NoticeSink* sink, int code);

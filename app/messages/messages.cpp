/*
 * Turns a message id or a printf-style format into text in a fixed-size stack buffer and shows it
 * in a message box or the status bar. Messages by id go through resolve, which looks the text up
 * in the application's string table; literal formats go straight to format_v. Both routes then
 * meet in AfxMessageBox or show_status, and the answers of question boxes are reduced to small
 * numbers for the callers. Each variadic function starts and ends its own argument list and only
 * lends it to the helpers. The notice sink at the end feeds the same helpers, so its notices look
 * like the direct calls.
 */
#include "app/messages/messages.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/mfc/app.h"
#include "platform/text/convert.h"
#include "platform/win/message_box.h"

namespace {

using Buffer = char[MESSAGE_BUFFER_SIZE];

// Ends `buf` after its first `length` bytes, or earlier so that no two-byte
// character loses its trail byte.
void terminate(Buffer& buf, std::size_t length) {
    // One byte is kept for the NUL, so 515 bytes of text fit. A text of 600 bytes is looked at as
    // its first 515; if the last of those is a lead byte, the NUL goes to index 514 and the half
    // character is dropped.
    std::size_t room = MESSAGE_BUFFER_SIZE - 1;
    buf[text_fit(std::string_view(buf, std::min(length, room)), room)] = '\0';
}

// Uses up `args`: the caller may only call va_end on it afterwards, not format with it again.
void format_v(Buffer& buf, const char* format, va_list args) {
    int n = std::vsnprintf(buf, MESSAGE_BUFFER_SIZE, format, args);
    // vsnprintf returns the length the whole text would have had, which can exceed the buffer, so
    // terminate has to limit it. A negative result, a formatting error, gives an empty text.
    terminate(buf, n < 0 ? 0 : static_cast<std::size_t>(n));
}

void format(Buffer& buf, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    format_v(buf, fmt, args);
    va_end(args);
}

// A text shown without arguments: its placeholders stay as they stand, so
// nothing reads an argument that was never passed; "%%" becomes "%" as it
// would when formatted.
void copy_unformatted(Buffer& buf, const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // A two-byte character is stepped over whole. If a lead byte ends the text, append copies
        // the one byte left and the loop ends.
        std::size_t width = text_is_lead(static_cast<unsigned char>(text[i])) ? 2 : 1;
        if (text.compare(i, 2, "%%") == 0)
            width = 2;
        // A '%' with width 2 can only be the pair "%%", of which one byte is kept: "5%% of %s"
        // becomes "5% of %s". A single '%' has width 1 and is copied as it is.
        out.append(text, i, width == 2 && text[i] == '%' ? 1 : width);
        i += width;
    }
    std::size_t length = std::min(out.size(), sizeof(Buffer) - 1);
    // string::copy writes no NUL, so terminate must follow.
    out.copy(buf, length);
    terminate(buf, length);
}

// The text of message `id` in `buf`: the string-table text formatted with
// `args` (or, when `args` is null, unformatted), else the fallback message.
void resolve(Buffer& buf, UINT id, va_list* args) {
    // `args` is a pointer so that null can mean "no arguments". Without an application object
    // there is no string table, and both lookups below give null.
    CWinApp* app = AfxGetApp();
    const std::string* text = app != nullptr ? app->strings().Find(id) : nullptr;
    if (text != nullptr) {
        if (args != nullptr) {
            format_v(buf, text->c_str(), *args);
        } else {
            copy_unformatted(buf, *text);
        }
        return;
    }
    const std::string* fallback = app != nullptr ? app->strings().Find(IDS_NO_MESSAGE) : nullptr;
    // The fallback text is itself used as a format and gets the id as its one int argument, so it
    // may hold no other placeholder. With the built-in text, id 7 reads "No Message ID. ID = 7".
    format(buf, fallback != nullptr ? fallback->c_str() : "No Message ID. ID = %d",
           static_cast<int>(id));
}

int box_by_id(UINT type, UINT id, va_list* args) {
    Buffer buf;
    resolve(buf, id, args);
    return AfxMessageBox(buf, type);
}

int box_by_format(UINT type, const char* format, va_list args) {
    Buffer buf;
    format_v(buf, format, args);
    return AfxMessageBox(buf, type);
}

void show_status(const char* text) {
    CWinApp* app = AfxGetApp();
    StatusBar* bar = app != nullptr ? app->GetStatusBar() : nullptr;
    if (bar == nullptr)
        return;
    bar->SetWindowText(text);
    // Paints now, so the text is visible even when the caller goes on working without returning to
    // the message loop.
    bar->UpdateWindow();
}

int yes_no(int answer) {
    return answer == IDYES ? 1 : 0;
}

// An answer that is neither Yes nor Cancel comes out as 0, so callers treat it like No.
int yes_no_cancel(int answer) {
    if (answer == IDCANCEL)
        return 2;
    return answer == IDYES ? 1 : 0;
}

// The direct functions and the notice sink share these styles; a change here alters both.
constexpr UINT kErrorBox = MB_OK | MB_ICONSTOP;
constexpr UINT kWarningBox = MB_OK | MB_ICONEXCLAMATION;
constexpr UINT kInfoBox = MB_OK | MB_ICONINFORMATION;
constexpr UINT kYesNoBox = MB_YESNO | MB_ICONQUESTION;
constexpr UINT kYesNoCancelBox = MB_YESNOCANCEL | MB_ICONQUESTION;

}  // namespace

void ShowMessageBySeverity(UINT id, short severity) {
    UINT type = severity == SEVERITY_WARNING ? kWarningBox
                : severity == SEVERITY_ERROR ? kErrorBox
                                             : kInfoBox;
    box_by_id(type, id, nullptr);
}

void ShowStatusOrWarning(long status, UINT fallback, long a, long b) {
    short severity = SEVERITY_WARNING;
    // A status with its own message shows that text unformatted, and `a` and `b` are not used.
    // They reach only the fallback, as two long values, so its placeholders must be long
    // conversions in that order.
    if (const UINT id = GetStatusMessageId(int(status), &severity); id != 0)
        ShowMessageBySeverity(id, severity);
    else
        ShowWarningMessage(fallback, a, b);
}

// Here and in the other functions by id, the arguments must match the placeholders of the
// string-table text. The compiler cannot check this, as it does for the literal formats of the
// ...Text twins.
void ShowErrorMessage(UINT id, ...) {
    va_list args;
    va_start(args, id);
    box_by_id(kErrorBox, id, &args);
    va_end(args);
}

void ShowWarningMessage(UINT id, ...) {
    va_list args;
    va_start(args, id);
    box_by_id(kWarningBox, id, &args);
    va_end(args);
}

void ShowInfoMessage(UINT id, ...) {
    va_list args;
    va_start(args, id);
    box_by_id(kInfoBox, id, &args);
    va_end(args);
}

int AskYesNo(UINT id, ...) {
    va_list args;
    va_start(args, id);
    int answer = box_by_id(kYesNoBox, id, &args);
    va_end(args);
    return yes_no(answer);
}

int AskYesNoCancel(UINT id, ...) {
    va_list args;
    va_start(args, id);
    int answer = box_by_id(kYesNoCancelBox, id, &args);
    va_end(args);
    return yes_no_cancel(answer);
}

void ShowStatusMessage(UINT id, ...) {
    CWinApp* app = AfxGetApp();
    // Tested before resolving, so no text is looked up or formatted when there is no bar to show
    // it.
    if (app == nullptr || app->GetStatusBar() == nullptr)
        return;
    Buffer buf;
    va_list args;
    va_start(args, id);
    resolve(buf, id, &args);
    va_end(args);
    show_status(buf);
}

void ShowStatusText(const char* format, ...) {
    Buffer buf;
    va_list args;
    va_start(args, format);
    format_v(buf, format, args);
    va_end(args);
    show_status(buf);
}

// `format` is always interpreted, so text from elsewhere, such as a file name, has to be passed as
// an argument to "%s".
void ShowErrorText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    box_by_format(kErrorBox, format, args);
    va_end(args);
}

void ShowWarningText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    box_by_format(kWarningBox, format, args);
    va_end(args);
}

void ShowInfoText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    box_by_format(kInfoBox, format, args);
    va_end(args);
}

int AskYesNoText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int answer = box_by_format(kYesNoBox, format, args);
    va_end(args);
    return yes_no(answer);
}

int AskYesNoCancelText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int answer = box_by_format(kYesNoCancelBox, format, args);
    va_end(args);
    return yes_no_cancel(answer);
}

namespace {

// Maps each notice kind to a box style or the status bar. It holds no state, and its return value
// carries an answer only for YesNo; other kinds return 0.
class AppNoticeSink : public NoticeSink {
public:
    int Show(Notice kind, UINT id, va_list* args) override {
        if (kind == Notice::Status) {
            if (AfxGetApp() == nullptr || AfxGetApp()->GetStatusBar() == nullptr)
                return 0;
            Buffer buf;
            resolve(buf, id, args);
            show_status(buf);
            return 0;
        }
        const int answer = box_by_id(box_type(kind), id, args);
        return kind == Notice::YesNo ? yes_no(answer) : 0;
    }
    int ShowText(Notice kind, const char* format, va_list args) override {
        if (kind == Notice::Status) {
            Buffer buf;
            format_v(buf, format, args);
            show_status(buf);
            return 0;
        }
        const int answer = box_by_format(box_type(kind), format, args);
        return kind == Notice::YesNo ? yes_no(answer) : 0;
    }
    UINT StatusMessage(int code, Notice* kind) override {
        short severity = SEVERITY_WARNING;
        // A code without a message gives id 0 and the kind Warning, because the severity then
        // comes back as SEVERITY_WARNING.
        const UINT id = GetStatusMessageId(code, &severity);
        if (kind != nullptr)
            *kind = severity == SEVERITY_WARNING ? Notice::Warning
                    : severity == SEVERITY_ERROR ? Notice::Error
                                                 : Notice::Info;
        return id;
    }

private:
    // Status never gets here, since both callers handle it first. Kinds without a case of their
    // own get the information box.
    static UINT box_type(Notice kind) {
        switch (kind) {
            case Notice::Error:
                return kErrorBox;
            case Notice::Warning:
                return kWarningBox;
            case Notice::YesNo:
                return kYesNoBox;
            default:
                return kInfoBox;
        }
    }
};

}  // namespace

NoticeSink& AppNotices() {
    // Created on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static AppNoticeSink sink;
    return sink;
}

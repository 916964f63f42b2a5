#include "platform/win/message_box.h"

#include <cstdio>

#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

MessageBoxResponder* g_responder = nullptr;

// Shift-JIS made readable on a UTF-8 terminal; raw bytes when that fails.
std::string readable(const std::string& sjis) {
    std::string utf8;
    return text_to_utf8(sjis, utf8) == ST_OK ? utf8 : sjis;
}

}  // namespace

MessageBoxResponder* SetMessageBoxResponder(MessageBoxResponder* responder) {
    MessageBoxResponder* previous = g_responder;
    g_responder = responder;
    return previous;
}

int DefaultButton(UINT type) {
    UINT buttons = type & MB_TYPEMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    MessageBoxRequest box{owner, text != nullptr ? text : "", caption != nullptr ? caption : "",
                          type};
    if (g_responder != nullptr)
        return g_responder->Answer(box);
    int answer = DefaultButton(type);
    std::fprintf(stderr, "message box [%s] %s -> %d\n", readable(box.caption).c_str(),
                 readable(box.text).c_str(), answer);
    return answer;
}

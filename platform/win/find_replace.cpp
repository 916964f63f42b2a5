#include "platform/win/find_replace.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

struct Dialog {
    FINDREPLACE* fr;
    bool replace;
    std::string find;
    std::string replaceWith;
    DWORD options;
};

constexpr DWORD kOptions = FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD;
constexpr DWORD kButtons = FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;

std::mutex g_mu;
std::map<HWND, Dialog>& dialogs() {
    static std::map<HWND, Dialog> table;
    return table;
}

LRESULT dialog_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_NCDESTROY) {
        std::lock_guard lock(g_mu);
        dialogs().erase(hwnd);
    }
    return DefWindowProc(hwnd, msg, w, l);
}

// Copies `text` into a buffer of `room` bytes, NUL included, cut at a
// character boundary.
void copy_into(char* buffer, WORD room, const std::string& text) {
    if (buffer == nullptr || room == 0)
        return;
    size_t n = text_fit(text, room - 1u);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

constexpr const char* kFindDialogClass = "FindReplaceDialog";

HWND open_dialog(FINDREPLACE* fr, bool replace) {
    if (fr == nullptr || !IsWindow(fr->hwndOwner) || fr->lpstrFindWhat == nullptr ||
        fr->wFindWhatLen == 0 || (replace && fr->lpstrReplaceWith == nullptr))
        return nullptr;
    // A class of its own: the modal dialogs' class has a procedure of its
    // own, and whichever registered first would serve both.
    static const bool registered = [] {
        WNDCLASS wc{0, dialog_proc, nullptr, kFindDialogClass};
        return RegisterClass(&wc) != 0;
    }();
    (void)registered;
    HWND hwnd = CreateWindowEx(0, kFindDialogClass, replace ? "Replace" : "Find",
                               WS_POPUP | WS_VISIBLE, 0, 0, 360, 160, nullptr, 0, nullptr);
    if (hwnd == nullptr)
        return nullptr;
    std::string find(fr->lpstrFindWhat, strnlen(fr->lpstrFindWhat, fr->wFindWhatLen));
    std::string with = replace ? std::string(fr->lpstrReplaceWith,
                                             strnlen(fr->lpstrReplaceWith, fr->wReplaceWithLen))
                               : std::string();
    std::lock_guard lock(g_mu);
    dialogs()[hwnd] = Dialog{fr, replace, find, with, fr->Flags & kOptions};
    return hwnd;
}

}  // namespace

HWND FindText(FINDREPLACE* fr) {
    return open_dialog(fr, false);
}

HWND ReplaceText(FINDREPLACE* fr) {
    return open_dialog(fr, true);
}

BOOL FindReplaceIsReplace(HWND dialog) {
    std::lock_guard lock(g_mu);
    auto it = dialogs().find(dialog);
    return it != dialogs().end() && it->second.replace;
}

BOOL FindReplaceSetText(HWND dialog, const char* find, const char* replace) {
    std::lock_guard lock(g_mu);
    auto it = dialogs().find(dialog);
    if (it == dialogs().end())
        return FALSE;
    if (find != nullptr)
        it->second.find = find;
    if (replace != nullptr)
        it->second.replaceWith = replace;
    return TRUE;
}

BOOL FindReplaceSetOptions(HWND dialog, DWORD options) {
    std::lock_guard lock(g_mu);
    auto it = dialogs().find(dialog);
    if (it == dialogs().end())
        return FALSE;
    it->second.options = options & kOptions;
    return TRUE;
}

BOOL FindReplacePress(HWND dialog, DWORD button) {
    FINDREPLACE* fr;
    {
        std::lock_guard lock(g_mu);
        auto it = dialogs().find(dialog);
        if (it == dialogs().end() || (button & kButtons) != button ||
            (button & (button - 1)) != 0 || button == 0)
            return FALSE;
        Dialog& d = it->second;
        if (!d.replace && (button == FR_REPLACE || button == FR_REPLACEALL))
            return FALSE;
        fr = d.fr;
        copy_into(fr->lpstrFindWhat, fr->wFindWhatLen, d.find);
        if (d.replace)
            copy_into(fr->lpstrReplaceWith, fr->wReplaceWithLen, d.replaceWith);
        fr->Flags = (fr->Flags & ~(kOptions | kButtons)) | d.options | button;
        if (button == FR_DIALOGTERM)
            dialogs().erase(it);
    }
    SendMessage(fr->hwndOwner, RegisterWindowMessage(FINDMSGSTRING), 0,
                reinterpret_cast<LPARAM>(fr));
    if (button == FR_DIALOGTERM)
        DestroyWindow(dialog);
    return TRUE;
}

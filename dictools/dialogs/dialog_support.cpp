/*
 * Helpers for the dictionary dialogs: trimming and testing Shift-JIS text, widening katakana, and
 * keeping controls in place while a dialog is resized. CDicSizedDlg passes WM_SIZE and
 * WM_GETMINMAXINFO to its DicDlgLayout, which places the controls from the rectangles recorded by
 * Start. Until Start has run, the layout holds no controls and no dialog handle, so messages that
 * arrive during creation change nothing.
 */
#include "dictools/dialogs/dialog_support.h"

#include <algorithm>
#include <vector>

#include "dictools/host/host.h"
#include "editor/sjis/sjis.h"
#include "platform/win/messages.h"

void dic_report_status(int status) {
    NotifyStatus(dictools_notices(), status);
}

std::string dic_trim(std::string_view s, const char* blanks) {
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(blanks) - first + 1));
}

bool dic_blank_text(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A full-width space is two bytes, so the extra step skips its second byte.
        if (s.compare(i, 2, "　") == 0)
            ++i;
        else if (s[i] != ' ' && s[i] != '\t' && s[i] != '\r' && s[i] != '\n')
            return false;
    }
    return true;
}

std::string dic_widen_kana(std::string_view s) {
    const auto length = static_cast<uint16_t>(std::min<std::size_t>(s.size(), 0xFFFF));
    // One half-width byte can become a two-byte character, hence twice the length. Text past 65535
    // bytes is dropped, because the length is 16 bits wide.
    std::vector<char> wide(2 * static_cast<std::size_t>(length) + 1);
    return std::string(wide.data(), sjis_kana_to_full_width(wide.data(), s.data(), length));
}

RECT dic_client_rect(HWND dialog, HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
    ScreenToClient(dialog, &topLeft);
    ScreenToClient(dialog, &bottomRight);
    return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void DicDlgLayout::Start(HWND dialog, std::vector<int> stretched, std::vector<int> anchored) {
    dialog_ = dialog;
    RECT window, client;
    GetWindowRect(dialog, &window);
    GetClientRect(dialog, &client);
    minimum_ = SIZE{window.right - window.left, window.bottom - window.top};
    items_.clear();
    for (const bool stretch : {true, false})
        for (const int id : stretch ? stretched : anchored) {
            const RECT at = dic_client_rect(dialog, GetDlgItem(dialog, id));
            // With a client bottom of 300, a stretched control ending at 260 gets margin 40 and an
            // anchored one starting at 270 gets 30; at height 400 the first ends at 360 and the
            // second starts at 370.
            items_.push_back({id, stretch, at, client.bottom - (stretch ? at.bottom : at.top)});
        }
}

void DicDlgLayout::OnSize(int width, int height) const {
    // Positions are worked out from the opening rectangles on each call, so repeated resizing adds
    // up no error. The zero clamps serve a client area too small for a control, as when minimised.
    for (const Item& item : items_) {
        const HWND control = GetDlgItem(dialog_, item.id);
        const RECT& at = item.at;
        if (item.stretched)
            MoveWindow(control, at.left, at.top, std::max(0, width - static_cast<int>(at.left)),
                       std::max(0, height - item.margin - static_cast<int>(at.top)), TRUE);
        else
            MoveWindow(control, at.left, height - item.margin, at.right - at.left,
                       at.bottom - at.top, TRUE);
    }
}

void DicDlgLayout::OnGetMinMaxInfo(MINMAXINFO* info) const {
    if (info != nullptr && dialog_ != nullptr)
        info->ptMinTrackSize = POINT{minimum_.cx, minimum_.cy};
}

BEGIN_MESSAGE_MAP(CDicSizedDlg, CDialog)
ON_MESSAGE(WM_SIZE, OnSizeMessage)
ON_MESSAGE(WM_GETMINMAXINFO, OnGetMinMaxInfo)
END_MESSAGE_MAP()

LRESULT CDicSizedDlg::OnSizeMessage(WPARAM, LPARAM size) {
    layout_.OnSize(LOWORD(static_cast<uintptr_t>(size)), HIWORD(static_cast<uintptr_t>(size)));
    return 0;
}

LRESULT CDicSizedDlg::OnGetMinMaxInfo(WPARAM, LPARAM info) {
    layout_.OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(info));
    return 0;
}

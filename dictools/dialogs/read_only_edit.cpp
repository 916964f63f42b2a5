/*
 * Adds a right-button menu and a CF_TEXT copy of the selection to an edit box. Releasing the right
 * button opens the menu at the mouse, and the chosen command id goes to the parent window. The
 * menu code copies nothing itself, so CopySelection has to be called from outside this class.
 */
#include "dictools/dialogs/read_only_edit.h"

#include "platform/mfc/menu.h"
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"

std::string CReadOnlyEdit::GetSelectedText() const {
    DWORD start = 0, end = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::string text = GetWindowText();
    // A caret without a selection gives start equal to end.
    if (start >= end || start >= text.size())
        return {};
    return text.substr(start, end - start);
}

void CReadOnlyEdit::CopySelection() const {
    const std::string text = GetSelectedText();
    if (text.empty() || !OpenClipboard(m_hWnd))
        return;
    EmptyClipboard();
    // The extra byte takes the terminating NUL, which CF_TEXT data needs.
    SetClipboardData(CF_TEXT, text.c_str(), text.size() + 1);
    CloseClipboard();
}

void CReadOnlyEdit::ShowMenu(POINT at) {
    CMenu menu;
    if (menuId_ == 0 || !menu.LoadMenu(menuId_))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    const HWND parent = ::GetParent(m_hWnd);
    EnableMenuItem(popup->m_hMenu, copyId_,
                   MF_BYCOMMAND | (GetSelectedText().empty() ? MF_GRAYED : MF_ENABLED));
    const auto chosen = static_cast<UINT>(TrackPopupMenu(
        popup->m_hMenu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, parent, nullptr));
    if (chosen != 0)
        ::SendMessage(parent, WM_COMMAND, chosen, 0);
}

LRESULT CReadOnlyEdit::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_RBUTTONUP) {
        // Each half is sign-extended, since client coordinates can be negative: 0xFFFF is -1, not
        // 65535.
        POINT at{static_cast<short>(lParam & 0xFFFF), static_cast<short>((lParam >> 16) & 0xFFFF)};
        ::ClientToScreen(m_hWnd, &at);
        ShowMenu(at);
        return 0;
    }
    return CEdit::WindowProc(msg, wParam, lParam);
}

/*
 * Finds and runs command handlers by walking the message maps from an object's own class to its
 * bases. CCmdUI::DoUpdate sends a state request through OnCmdMsg, and the handler found there
 * calls back into the same CCmdUI. The wait cursor is one count shared by all targets, so begin
 * and end calls must pair.
 */
#include "platform/mfc/cmdtarget.h"

#include "platform/mfc/menu.h"
#include "platform/win/input.h"

namespace {

int g_waitCount = 0;
HCURSOR g_cursorBeforeWait = nullptr;

}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // Holds just the end entry; the null base below stops the walk in FindEntry.
    static const AFX_MSGMAP_ENTRY entries[] = {AFX_MSGMAP_ENTRY{}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const {
    // The nearest class wins: a derived entry hides a base entry for the same command.
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->base != nullptr ? map->base() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->entries; e->sig != AFX_MSGMAP_ENTRY::kEnd; ++e) {
            if (e->sig == AFX_MSGMAP_ENTRY::kMessage) {
                // Read through the pointer at each search, as the number is assigned at run time;
                // 0 never matches.
                UINT number = e->registered != nullptr ? *e->registered : e->message;
                if (number == message && number != 0)
                    return e;
                continue;
            }
            if (e->message == message && e->code == code && id >= e->id && id <= e->lastId)
                return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra) {
    // A query only looks the command up and runs nothing.
    if (code == CN_QUERY_HANDLER)
        return FindEntry(WM_COMMAND, CN_COMMAND, id) != nullptr;
    const AFX_MSGMAP_ENTRY* e = FindEntry(WM_COMMAND, static_cast<UINT>(code), id);
    if (e == nullptr)
        return FALSE;
    switch (e->sig) {
        case AFX_MSGMAP_ENTRY::kUpdate: {
            auto* ui = static_cast<CCmdUI*>(extra);
            if (ui == nullptr)
                return FALSE;
            (this->*e->update)(ui);
            return TRUE;
        }
        case AFX_MSGMAP_ENTRY::kCommandRange:
            (this->*e->commandRange)(id);
            return TRUE;
        default:
            (this->*e->command)();
            return TRUE;
    }
}

void CCmdTarget::BeginWaitCursor() {
    // Only the outermost call saves the cursor; a nested one would save the wait cursor itself.
    if (g_waitCount++ == 0)
        g_cursorBeforeWait = SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

void CCmdTarget::EndWaitCursor() {
    if (g_waitCount > 0 && --g_waitCount == 0)
        SetCursor(g_cursorBeforeWait);
}

void CCmdUI::Enable(BOOL on) {
    m_bEnabled = on;
    m_bEnableChanged = TRUE;
    if (m_pMenu != nullptr)
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
}

void CCmdUI::SetCheck(int check) {
    m_nCheck = check;
    if (m_pMenu != nullptr)
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check != 0 ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetText(const char* text) {
    if (m_pMenu != nullptr)
        ModifyMenuText(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION, text);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
    m_bEnableChanged = FALSE;
    BOOL handled = target != nullptr && target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    // A command with a handler but no update entry is enabled by the query below. An Enable call
    // made by the target is left standing even if it answered FALSE.
    if (!handled && disableIfNoHandler && !m_bEnableChanged && m_nID != ID_SEPARATOR) {
        // A command nobody handles cannot run: show it disabled.
        Enable(target != nullptr && target->OnCmdMsg(m_nID, CN_QUERY_HANDLER, nullptr));
    }
    return handled;
}

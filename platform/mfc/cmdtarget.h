// Command targets, message maps and the update of command states.
//
// A class declares its map with DECLARE_MESSAGE_MAP() and defines it between
// BEGIN_MESSAGE_MAP(Class, Base) and END_MESSAGE_MAP(); the map names the
// handlers of commands (ON_COMMAND, ON_COMMAND_RANGE), of command states
// (ON_UPDATE_COMMAND_UI, ..._RANGE), of control notifications (ON_CONTROL,
// ON_BN_CLICKED, ON_NOTIFY ...) and of window messages (ON_MESSAGE,
// ON_REGISTERED_MESSAGE). A map that has no entry for a message asks its
// base class's map. Command targets live on the UI thread.
#pragma once

#include <string>

#include "platform/mfc/afxres.h"
#include "platform/win/messages.h"
#include "platform/win/types.h"

class CCmdTarget;
class CCmdUI;
class CMenu;
class CWnd;
struct NMHDR;

// One entry of a map. `registered` names the variable holding a registered
// message number (ON_REGISTERED_MESSAGE); the handler is the one member that
// fits `sig`.
struct AFX_MSGMAP_ENTRY {
    enum Sig { kEnd, kCommand, kCommandRange, kUpdate, kNotify, kMessage };
    Sig sig = kEnd;
    UINT message = 0;
    UINT code = 0;
    UINT id = 0;
    UINT lastId = 0;
    const UINT* registered = nullptr;
    void (CCmdTarget::*command)() = nullptr;
    void (CCmdTarget::*commandRange)(UINT) = nullptr;
    void (CCmdTarget::*update)(CCmdUI*) = nullptr;
    void (CCmdTarget::*notify)(NMHDR*, LRESULT*) = nullptr;
    LRESULT (CCmdTarget::*handler)(WPARAM, LPARAM) = nullptr;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*base)();
    const AFX_MSGMAP_ENTRY* entries;
};

#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        using ThisClass = theClass;                     \
        using TheBaseClass = baseClass;                 \
        static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                      \
    AFX_MSGMAP_ENTRY {}                                                        \
    }                                                                          \
    ;                                                                          \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                               \
    }

#define AFX_MAP_COMMAND(msg, ncode, first, last, fn)    \
    AFX_MSGMAP_ENTRY{.sig = AFX_MSGMAP_ENTRY::kCommand, \
                     .message = msg,                    \
                     .code = ncode,                     \
                     .id = first,                       \
                     .lastId = last,                    \
                     .command = static_cast<void (CCmdTarget::*)()>(&ThisClass::fn)},
#define ON_COMMAND(id, fn) AFX_MAP_COMMAND(WM_COMMAND, CN_COMMAND, id, id, fn)
#define ON_CONTROL(ncode, id, fn) AFX_MAP_COMMAND(WM_COMMAND, ncode, id, id, fn)
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_COMMAND_RANGE(first, last, fn)                    \
    AFX_MSGMAP_ENTRY{.sig = AFX_MSGMAP_ENTRY::kCommandRange, \
                     .message = WM_COMMAND,                  \
                     .code = CN_COMMAND,                     \
                     .id = first,                            \
                     .lastId = last,                         \
                     .commandRange = static_cast<void (CCmdTarget::*)(UINT)>(&ThisClass::fn)},
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, fn)                   \
    AFX_MSGMAP_ENTRY{.sig = AFX_MSGMAP_ENTRY::kUpdate,                \
                     .message = WM_COMMAND,                           \
                     .code = static_cast<UINT>(CN_UPDATE_COMMAND_UI), \
                     .id = first,                                     \
                     .lastId = last,                                  \
                     .update = static_cast<void (CCmdTarget::*)(CCmdUI*)>(&ThisClass::fn)},
#define ON_UPDATE_COMMAND_UI(id, fn) ON_UPDATE_COMMAND_UI_RANGE(id, id, fn)
#define ON_NOTIFY(ncode, nid, fn)         \
    AFX_MSGMAP_ENTRY{                     \
        .sig = AFX_MSGMAP_ENTRY::kNotify, \
        .message = WM_NOTIFY,             \
        .code = static_cast<UINT>(ncode), \
        .id = nid,                        \
        .lastId = nid,                    \
        .notify = static_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(&ThisClass::fn)},
#define ON_MESSAGE(msg, fn)                \
    AFX_MSGMAP_ENTRY{                      \
        .sig = AFX_MSGMAP_ENTRY::kMessage, \
        .message = msg,                    \
        .handler = static_cast<LRESULT (CCmdTarget::*)(WPARAM, LPARAM)>(&ThisClass::fn)},
#define ON_REGISTERED_MESSAGE(var, fn)     \
    AFX_MSGMAP_ENTRY{                      \
        .sig = AFX_MSGMAP_ENTRY::kMessage, \
        .registered = &var,                \
        .handler = static_cast<LRESULT (CCmdTarget::*)(WPARAM, LPARAM)>(&ThisClass::fn)},

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // Handles a command (`code` CN_COMMAND or a control's notification code)
    // or its state (CN_UPDATE_COMMAND_UI, `extra` the CCmdUI) through the
    // message map; TRUE when handled. Frames, views and documents extend the
    // route to the objects behind them.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra);
    // The wait cursor while long work runs; the calls nest.
    void BeginWaitCursor();
    void EndWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // The entry for a message, a command or a notification, searched from
    // this class's map to the base classes' maps; null when there is none.
    const AFX_MSGMAP_ENTRY* FindEntry(UINT message, UINT code, UINT id) const;
};

// The state of one command as its update handler sets it: for a menu item
// (`m_pMenu`, the item at `m_nIndex`), a bar's button or pane (`m_pOther`),
// or a command about to run (neither).
class CCmdUI {
public:
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
    virtual void SetText(const char* text);

    // Asks `target` for the state. Nothing answering and `disableIfNoHandler`
    // disables the command (except the bar's own separators). TRUE when a
    // handler answered.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    CWnd* m_pOther = nullptr;
    // What the handler set.
    BOOL m_bEnabled = TRUE;
    BOOL m_bEnableChanged = FALSE;
    int m_nCheck = 0;
};

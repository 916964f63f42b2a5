// The grammar and spelling checker client: one checker per process, started
// by the settings, set to a level, stopped at exit, and the check of one
// translation text with its corrections handed back to the view. UI thread
// only.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

struct GcLibrary;

// Values shared with the view. The view stores its two command ids in
// g_gcSelectId and g_gcReplaceId; the checker sends them as WM_COMMAND to
// the view: select g_gcSpanStart..g_gcSpanEnd of the current sentence (0-based
// byte offsets, end exclusive; equal offsets clear the selection), or
// replace that span with g_gcReplaceText. The view sets g_gcReplaced to 1
// when it made the replacement; left at 0, the checker takes it as declined.
// g_gcAborted is 1 after the user stopped the check.
extern UINT g_gcSelectId;
extern UINT g_gcReplaceId;
extern uint32_t g_gcSpanStart;
extern uint32_t g_gcSpanEnd;
extern const char* g_gcReplaceText;
extern int32_t g_gcReplaced;
extern int32_t g_gcAborted;

// Starts the checker on the data files of `folder` (the common folder with
// its trailing separator) at `level` (0 casual, 1 standard, 2 formal); the
// correction dialog is template `dialogId`. 0 started; -1 no memory for the
// personal dictionary; -2 a data file is missing or the checker did not start.
int GcInitialize(HWND owner, const char* folder, int level, int dialogId);
// Starts the checker again at `level`: 1 when it started, else 0.
int GcSetLevel(int level);
// Stops the checker and frees what exists; safe to call again. Returns 1.
int GcTerminate();
// Checks text[start, end) sentence by sentence, runs the correction dialog
// for each error and hands corrections to `parent`. `spell` 0 checks the
// spelling only. 0 done, ST_GC_ABORTED when the user stopped, ST_GC_NOT_STARTED
// without a started checker, or a status of the library.
int GcCheckText(void* instance, HWND parent, const char* text, int length, int start, int end,
                int spell);

// The library the client calls: the checker's own unless a test installs
// another (null puts the checker's own back).
void GcSetLibrary(const GcLibrary* library);

// The DDE layer between ejdesk and the browser (platform/net/ddeml.h).
//
// Client: one conversation per browser verb with the browser's service
// ("Netscape" for kind 0, "IEXPLORE" for kinds 1 and 2), opened for one
// asynchronous request or poke and closed after it. While it waits the
// layer runs the thread's messages, except the user's close commands
// (ID_APP_EXIT, WM_CLOSE, SC_CLOSE): those end the wait, and ID_APP_EXIT is
// posted again so the program still closes. The wait's time-out runs on the
// message layer's clock (queue.h), so a test's manual clock drives it.
// Only one transaction runs at a time: one started from a message the wait
// dispatched is refused.
//
// Server: ejdesk's own service "TARNU", on whose five topics the browser
// reports the progress of a page load (tarnu.cpp).
//
// The transfer buffer holds the last answer or poke data: at most 2047 bytes
// and always a terminating zero. A caller copies what it needs before the
// next transaction. UI thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/net/ddeml.h"

// The browser verbs, in the order of the layer's topic table.
enum ZddeVerb {
    ZV_ACTIVATE,
    ZV_GETWINDOWINFO,
    ZV_LISTWINDOWS,
    ZV_OPENURL,
    ZV_SHOWFILE,
    ZV_REGISTERPROTOCOL,
    ZV_EXIT,
    ZV_VERSION,
    ZV_COUNT
};

// The progress the browser reported to TARNU.
enum ZddeProgress { ZP_NONE, ZP_BEGUN, ZP_PROGRESSING, ZP_ENDED, ZP_ALERT };

constexpr size_t kZddeBufferSize = 2048;
constexpr size_t kZddeMaxItem = 254;  // longest request item sent
constexpr int kZddeDefaultTimeOut = 30;

// The service name of a browser kind (0, 1, 2).
const char* ZDDE_service_name(int browserKind);
// The verb's topic name.
const char* ZDDE_verb_name(int verb);

// Starts both sides for `browserKind`, with `timeOutSeconds` for each wait
// (BROWSER TimeOut). 1, or 0 with nothing left started.
int ZDDE_init(int browserKind, int timeOutSeconds = kZddeDefaultTimeOut);
void ZDDE_uninit();
// 1 when a conversation with the browser on WWW_Activate can be opened.
int ZDDE_IsRunning();
// On: keeps a conversation on WWW_Version, whose end by the browser makes
// the program exit. Off: closes it.
void ZDDE_WatchExit(int on);
// 1 when the browser acknowledged the poke, else 0. An item longer than
// kZddeMaxItem or holding a control character (CR, LF, tab...) is refused
// unsent, by both calls.
int ZDDE_poke(int verb, const char* item);
// The answer in the transfer buffer (terminated), or null.
const char* ZDDE_req(int verb, const char* item);
// The number of answer bytes the last request put in the buffer.
size_t ZDDE_answer_length();

int ZDDE_progress();
void ZDDE_set_progress(int state);
// The transfer buffer (for the data of TARNU's pokes).
const char* ZDDE_buffer();

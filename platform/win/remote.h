// Windows of other processes on the desktop.
//
// A window handle is 32 bits: the process's desktop slot (1..4095) above,
// a serial number of the process (20 bits) below, so a handle names one
// window on the whole desktop and survives a 32-bit field. A process takes
// its slot on its first window, by locking "<desktop>/win/<slot>.lock" for
// its lifetime; without a usable desktop it takes slot 0 and its windows
// are its own. The folder is made once per desktop; when it is removed
// under a running process, the next listen, connect or lock that fails in it
// makes it again, and the slot's lock file with it.
//
// PostMessage and SendMessage to a window of another process travel to
// that process's endpoint "<desktop>/win/<slot>" and reach the window's
// thread through its queue. wParam and lParam cross as integers, so only
// messages that carry no pointer may cross: a process takes from others
// WM_NULL, WM_COMMAND (the servers' completions), application messages (from WM_USER) and
// registered ones, except the find dialog's; WM_CLOSE and WM_QUIT only while it is not busy serving
// clients; every other message from outside is dropped (a sent one gives 0). A few workers run the
// sent ones; beyond a bounded queue they give 0 at once. PostMessage does not wait and may be
// called from any thread. SendMessage waits for the result, and meanwhile runs the messages sent to
// its own thread, so two processes that send to each other do not deadlock; a process that is gone
// gives 0 at once. RegisterWindowMessage gives one number for one name in every process of the
// desktop ("<desktop>/messages", one name a line).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ipc/hub.h"
#include "platform/win/types.h"

// Opens this process's windows to the other processes of the desktop.
// Idempotent; the automation layer calls it for its clients and servers.
// ST_OK, or the status of the desktop or the endpoint.
int StartWindowEndpoint();
// The window endpoint's connections (one a process that posts or sends to
// us), which a thread waiting for its messages may read itself instead of
// the hub (platform/ole's loop reader). The number changes whenever one
// opens or ends.
uint64_t RemoteConnectionsGeneration();
void RemoteConnections(std::vector<ConnId>* out);
// Takes a frame read from one of them as the hub does: a posted message is
// queued for its window's thread, a sent one handed to the workers. Never
// waits.
void RemoteTake(ConnId conn, const FrameView& frame);

// Sets the check that WM_CLOSE and WM_QUIT from another process make
// before they are let in: while it returns true they are dropped.
void SetRemoteBusyCheck(bool (*busy)());

namespace winstate {

// The process's desktop slot, taken on first use; 0 without a desktop.
uint32_t desktop_slot();
// Whether a handle belongs to another process of the desktop.
bool remote_handle(HWND hwnd);
// The desktop slot a handle names.
uint32_t handle_slot(HWND hwnd);
// Whether a live process holds the slot (ours counts).
bool slot_taken(uint32_t slot);
// Forwards to the window's process. FALSE (or 0) when it cannot be reached.
BOOL remote_post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT remote_send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// The body of a posted or sent message's frame, as another process reads it.
std::string remote_message_body(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// The desktop's number for a folded name; 0 when the desktop cannot be used.
UINT remote_register_message(const std::string& folded);

}  // namespace winstate

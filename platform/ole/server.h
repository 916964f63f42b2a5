// Serving automation objects: the running-object table of the desktop.
//
// RegisterActiveObject makes an object the one running object of its class
// on the desktop: it listens at "<desktop>/rot/<class id>", and the calls of
// every client run on the calling thread, which must run a message loop
// (GetMessage and DispatchMessage), one at a time in arrival order: inside
// its GetMessage, which reads the clients' sockets while it waits, or, when
// the thread waits elsewhere, through a hidden window's message. An object that answers them on the
// reading thread (CDispatchTarget::AnswersOnReadingThread) needs no loop
// for its calls; a weak registration's end still comes through the loop. When another process
// already serves the class, registration fails with CO_E_WRONG_SERVER_IDENTITY and nothing is
// served, so of two servers started at once one loses cleanly.
//
// Weak registration: when the program runs for automation
// (AfxOleSetUserCtrl(FALSE), as a program started with "-Embedding" or
// "-Automation" sets it), the thread is sent WM_QUIT after the last client
// that called has gone, so a server started for its clients ends with them;
// one whose first client never calls within a minute (or the wait set by
// ole_set_first_client_wait before registering) ends then.
#pragma once

#include "platform/ole/dispatch.h"

constexpr DWORD ACTIVEOBJECT_STRONG = 0;
constexpr DWORD ACTIVEOBJECT_WEAK = 1;
constexpr HRESULT CO_E_WRONG_SERVER_IDENTITY = static_cast<HRESULT>(0x80004015);

// `object` is not owned and must outlive its registration. *registration
// gets the number RevokeActiveObject takes.
HRESULT RegisterActiveObject(CDispatchTarget* object, REFCLSID clsid, DWORD flags,
                             DWORD* registration);
// Stops serving: the endpoint is removed and its connections are closed.
HRESULT RevokeActiveObject(DWORD registration, void* reserved);

// Whether a person controls the program (TRUE, the default) or it runs for
// its automation clients only.
void AfxOleSetUserCtrl(BOOL userCtrl);
BOOL AfxOleGetUserCtrl();
void ole_set_first_client_wait(UINT ms);

// The desktop's folder of running objects, made when missing. ST_OK or
// ST_FILE_OPEN.
int ole_rot_dir(std::string* dir);

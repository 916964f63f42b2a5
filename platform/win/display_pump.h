// What a display backend needs of the window layer: a share of the message
// loop and the top-level windows to show.
#pragma once

#include <vector>

#include "platform/win/types.h"

// A display's share of the message loop. A thread with a pump waits for its
// messages inside the pump, so that the display's own events (input,
// exposure) are handled meanwhile and turned into messages.
class DisplayPump {
public:
    virtual ~DisplayPump() = default;
    // Handles the display's events until some arrived, Wake was called or
    // `timeoutMs` passed (-1: no limit). Called on the pump's thread without
    // the layer's lock.
    virtual void Wait(int timeoutMs) = 0;
    // Ends a Wait from any thread; a Wake before the Wait ends the next one.
    virtual void Wake() = 0;
};

// Installs the pump of the calling thread (null removes it).
void SetDisplayPump(DisplayPump* pump);

// The top-level windows of the calling thread, oldest first.
std::vector<HWND> GetThreadTopLevelWindows();

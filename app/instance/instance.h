// One interactive editor per desktop. The first start holds a lock named
// after the version string and publishes a window of its own; a later start
// that names a file hands the file and its forced kind to that window and
// ends. What crosses between the two is a file in the desktop's private
// folder, named after the sender's process, and a registered message that
// carries only that process number.
#pragma once

#include <string>

#include "platform/win/types.h"

class SingleInstance {
public:
    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock `name` (or joins it when another process holds it).
    // FALSE when the desktop cannot hold it.
    BOOL Open(const char* name);
    // Whether another process held the lock when it was opened.
    bool AlreadyRunning() const { return existed_; }

    // The first instance: `onOpen` runs for each file a later start hands
    // over, on this thread, from its message loop.
    using OpenHandler = void (*)(const std::string& path, int kind);
    BOOL Publish(OpenHandler onOpen);
    // A later start: hands `path` (made absolute) and `kind` to the first
    // instance. FALSE when no first instance has published a window yet or
    // it has gone.
    BOOL HandOver(const std::string& path, int kind);

private:
    static LRESULT ReceiverProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    std::string base_;  // the lock's path without its extension
    int fd_ = -1;
    bool existed_ = false;
    HWND receiver_ = nullptr;
};

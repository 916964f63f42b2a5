/*
 * Lets the first process on a desktop receive the files that later starts are asked to open. Open
 * must come first, because it sets the base path from which the lock, window and handover files
 * are named, and it finds out whether another holder exists. The first process then calls Publish,
 * which writes its window's number to a file; a later one calls HandOver, which writes kind and
 * path to a file of its own and posts its process number to that window. ReceiverProc rebuilds the
 * file name from the number, reads and removes the file and calls the handler.
 */
#include "app/instance/instance.h"

#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fs/safe_save.h"
#include "platform/ipc/desktop.h"
#include "platform/status.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

constexpr char kReceiverClass[] = "SingleInstanceReceiver";
// Sender and receiver register this same string, which gives both processes the same message
// number.
constexpr char kOpenMessage[] = "SingleInstanceOpenFile";

// The window procedure is static and gets no object, so handler and base path are kept here; a
// process can therefore serve only one published instance at a time.
SingleInstance::OpenHandler g_onOpen = nullptr;
std::string g_base;

// The lock's name as a file name: its bytes in hexadecimal.
std::string hex_name(const char* name) {
    std::string out;
    char two[3];
    for (const char* p = name; *p != '\0'; ++p) {
        // Hexadecimal keeps separators and other special bytes out of the path: "v1" becomes
        // "7631". The cast stops bytes above 0x7f from being sign-extended.
        std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(*p));
        out += two;
    }
    return out;
}

std::string handover_file(const std::string& base, unsigned long pid) {
    return base + "." + std::to_string(pid) + ".open";
}

}  // namespace

SingleInstance::~SingleInstance() {
    if (receiver_ != nullptr) {
        // Only the publisher has a receiver and removes the file, and does so before the window
        // goes, so later starts stop finding it first.
        std::remove((base_ + ".wnd").c_str());
        DestroyWindow(receiver_);
        g_onOpen = nullptr;
    }
    if (fd_ >= 0)
        close(fd_);
}

BOOL SingleInstance::Open(const char* name) {
    std::string desk;
    if (desktop_dir(&desk) != ST_OK || private_dir(desk + "/instance") != ST_OK)
        return FALSE;
    base_ = desk + "/instance/" + hex_name(name);
    // Holders keep a shared lock; the first is the one that could take it
    // whole. Checks take turns under a guard, so two starts at once cannot
    // both find themselves first.
    const int guard = ::open((base_ + ".guard").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    fd_ = ::open((base_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (guard < 0 || fd_ < 0) {
        if (guard >= 0)
            close(guard);
        return FALSE;
    }
    flock(guard, LOCK_EX);
    // The exclusive try fails while another process holds its shared lock, and that failure is the
    // answer kept in existed_.
    existed_ = flock(fd_, LOCK_EX | LOCK_NB) != 0;
    // Every holder ends with a shared lock, which makes the next start's exclusive try fail. It
    // must be in place before the guard is closed, since closing lets the next check begin.
    flock(fd_, LOCK_SH);
    close(guard);
    return TRUE;
}

BOOL SingleInstance::Publish(OpenHandler onOpen) {
    WNDCLASS wc;
    wc.lpfnWndProc = &SingleInstance::ReceiverProc;
    wc.lpszClassName = kReceiverClass;
    RegisterClass(&wc);
    receiver_ = CreateWindowEx(0, kReceiverClass, "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
    if (receiver_ == nullptr)
        return FALSE;
    // Handler and base path are set before the window number is written, so they are ready when
    // the first message arrives.
    g_onOpen = onOpen;
    g_base = base_;
    const std::string number = std::to_string(reinterpret_cast<uintptr_t>(receiver_));
    return safe_save(base_ + ".wnd", [&](std::FILE* f) {
               return std::fputs(number.c_str(), f) >= 0 ? ST_OK : ST_FILE_WRITE;
           }) == ST_OK;
}

BOOL SingleInstance::HandOver(const std::string& path, int kind) {
    std::ifstream in(base_ + ".wnd");
    uintptr_t window = 0;
    if (!(in >> window) || window == 0)
        return FALSE;
    std::error_code error;
    // Made absolute here because the receiving process may have a different current folder.
    const std::string absolute = std::filesystem::absolute(path, error).string();
    const unsigned long pid = static_cast<unsigned long>(getpid());
    const std::string file = handover_file(base_, pid);
    if (error || safe_save(file, [&](std::FILE* f) {
                     return std::fprintf(f, "%d\n%s", kind, absolute.c_str()) > 0 ? ST_OK
                                                                                  : ST_FILE_WRITE;
                 }) != ST_OK)
        return FALSE;
    // If the message cannot be posted, nobody will collect the file, so the sender removes it.
    if (!PostMessage(reinterpret_cast<HWND>(window), RegisterWindowMessage(kOpenMessage), pid, 0)) {
        std::remove(file.c_str());
        return FALSE;
    }
    return TRUE;
}

LRESULT SingleInstance::ReceiverProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != RegisterWindowMessage(kOpenMessage) || g_onOpen == nullptr)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    // Only a file the sender left for us in the private folder is read, and
    // it is taken away at once.
    const std::string file = handover_file(g_base, static_cast<unsigned long>(wParam));
    std::ifstream in(file);
    int kind = 0;
    std::string path;
    // For "2", a newline and "/a/b.txt", this reads kind 2, consumes the newline and takes the
    // next line as the path.
    const bool read = static_cast<bool>(in >> kind) && in.get() == '\n' &&
                      static_cast<bool>(std::getline(in, path));
    in.close();
    std::remove(file.c_str());
    // The file is gone by now even if it was malformed; the handler sees only a non-negative kind
    // with a non-empty path.
    if (read && kind >= 0 && !path.empty())
        g_onOpen(path, kind);
    return 0;
}

// Blocking stream sockets with the names of MFC's CSocket.
//
// Connect takes a host name or a dotted address. A blocking call (Connect,
// Send, Receive) runs the calling thread's posted and sent messages while
// it waits, as the original did, so a window stays alive during a slow
// server; WM_QUIT taken meanwhile is posted again for the outer loop. A
// call that waits longer than the socket's time-out (default 60 s) fails
// with WSAETIMEDOUT instead of blocking for ever.
#pragma once

#include <string>

#include "platform/win/types.h"

constexpr int SOCK_STREAM_KIND = 1;
constexpr long FD_READ = 0x01;
constexpr long FD_WRITE = 0x02;
constexpr long FD_OOB = 0x04;
constexpr long FD_ACCEPT = 0x08;
constexpr long FD_CONNECT = 0x10;
constexpr long FD_CLOSE = 0x20;
constexpr int SOCKET_ERROR = -1;

constexpr int WSAEINVAL = 10022;
constexpr int WSAEISCONN = 10056;
constexpr int WSAENOTCONN = 10057;
constexpr int WSAETIMEDOUT = 10060;
constexpr int WSAECONNREFUSED = 10061;
constexpr int WSAECONNRESET = 10054;
constexpr int WSAHOST_NOT_FOUND = 11001;

BOOL AfxSocketInit();

class CSocket {
public:
    CSocket() = default;
    virtual ~CSocket() { Close(); }
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;

    // Port 0 and a stream socket are all the web functions ask for; the
    // descriptor is made by Connect.
    BOOL Create(UINT port = 0, int type = SOCK_STREAM_KIND,
                long events = FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE,
                const char* address = nullptr);
    BOOL Connect(const char* host, UINT port);
    // Bytes sent (all of them) or SOCKET_ERROR.
    int Send(const void* data, int size, int flags = 0);
    // Bytes received (0 when the peer closed) or SOCKET_ERROR.
    int Receive(void* data, int size, int flags = 0);
    void Close();
    // The error of the last failed call on this socket.
    int GetLastError() const { return error_; }
    void SetTimeout(UINT ms) { timeoutMs_ = ms; }

private:
    // Waits until the descriptor is ready for `events` (poll's), running
    // messages meanwhile; false on time-out (error_ is set).
    bool Wait(short events);
    int fd_ = -1;
    bool created_ = false;
    int error_ = 0;
    UINT timeoutMs_ = 60000;
};

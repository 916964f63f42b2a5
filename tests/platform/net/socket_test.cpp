// The blocking socket against a scripted news server on 127.0.0.1.
#include <gtest/gtest.h>

#include <unistd.h>
#include <string>

#include "loopback_server.h"
#include "platform/net/socket.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"

namespace {

// Greets, answers "article <id>" with the article or 430, "QUIT" with 205.
// Answers wait `delayMs` first, as a slow server does.
LoopbackServer::Session news_session(int delayMs) {
    return [delayMs](int fd) {
        write_all(fd, "200 news.test ready\r\n");
        for (;;) {
            const std::string line = read_until(fd, "\r\n");
            // Nothing was read, so the client has closed or stayed silent for the 5 s that
            // read_until waits.
            if (line.empty())
                return;
            usleep(static_cast<useconds_t>(delayMs) * 1000);
            if (line == "QUIT\r\n") {
                write_all(fd, "205 bye\r\n");
                return;
            }
            if (line == "article <1@test>\r\n")
                write_all(fd, "220 0 <1@test>\r\nSubject: hi\r\n\r\nbody\r\n.\r\n");
            else
                write_all(fd, "430 no such article\r\n");
        }
    };
}

// Receives until the text ends with `end`.
std::string receive_until(CSocket& s, const std::string& end) {
    // The small buffer splits both text and end marker over several reads, so the tail of the
    // whole text is checked each time. This works because the server sends nothing beyond `end`
    // until the next command. On a close or an error the text stays short, and the caller's
    // comparison shows it.
    std::string got;
    char buffer[5];
    // The size is tested first, since the subtraction would wrap around on a shorter text.
    while (got.size() < end.size() || got.compare(got.size() - end.size(), end.size(), end)) {
        const int n = s.Receive(buffer, sizeof buffer);
        if (n <= 0)
            break;
        got.append(buffer, n);
    }
    return got;
}

// Expects the line to be taken in one call. A failed ASSERT leaves only this helper, and the test
// goes on.
void say(CSocket& s, const std::string& line) {
    ASSERT_EQ(s.Send(line.data(), static_cast<int>(line.size())), static_cast<int>(line.size()));
}

TEST(CSocketNews, ConnectsByNameAndAddressAndTalks) {
    LoopbackServer server(news_session(0));
    ASSERT_TRUE(server.ok());
    ASSERT_TRUE(AfxSocketInit());
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        CSocket s;
        ASSERT_TRUE(s.Create(0, SOCK_STREAM_KIND,
                             FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE));
        ASSERT_TRUE(s.Connect(host, server.port())) << s.GetLastError();
        EXPECT_EQ(receive_until(s, "\r\n"), "200 news.test ready\r\n");
        say(s, "article <1@test>\r\n");
        EXPECT_EQ(receive_until(s, "\r\n.\r\n"),
                  "220 0 <1@test>\r\nSubject: hi\r\n\r\nbody\r\n.\r\n");
        say(s, "article <2@test>\r\n");
        EXPECT_EQ(receive_until(s, "\r\n"), "430 no such article\r\n");
        say(s, "QUIT\r\n");
        EXPECT_EQ(receive_until(s, "\r\n"), "205 bye\r\n");
        char c;
        EXPECT_EQ(s.Receive(&c, 1), 0);  // the server closed
    }
}

TEST(CSocketNews, FailuresCarryTheirReason) {
    int deadPort;
    {
        LoopbackServer gone([](int) {});
        deadPort = gone.port();
    }
    // The same socket goes through all three failures, so each error must replace the one before
    // it, and a failed Connect must allow another.
    CSocket s;
    ASSERT_TRUE(s.Create());
    EXPECT_FALSE(s.Connect("127.0.0.1", deadPort));
    EXPECT_EQ(s.GetLastError(), WSAECONNREFUSED);
    EXPECT_FALSE(s.Connect("host.invalid", 119));
    EXPECT_EQ(s.GetLastError(), WSAHOST_NOT_FOUND);
    char c;
    EXPECT_EQ(s.Receive(&c, 1), SOCKET_ERROR);
    EXPECT_EQ(s.GetLastError(), WSAENOTCONN);

    LoopbackServer silent([](int fd) { read_until(fd, "never"); });
    CSocket t;
    // The server stays silent for up to 5 s, so an error after about 200 ms must come from this
    // timeout.
    t.SetTimeout(200);
    ASSERT_TRUE(t.Create());
    ASSERT_TRUE(t.Connect("127.0.0.1", silent.port()));
    EXPECT_EQ(t.Receive(&c, 1), SOCKET_ERROR);
    EXPECT_EQ(t.GetLastError(), WSAETIMEDOUT);
}

int g_handled = 0;
LRESULT counting_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND)
        ++g_handled;
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// While Receive waits for the answer, which comes 300 ms after QUIT, it must dispatch posted
// messages. The command is therefore counted before the loop at the end of the test looks at the
// queue.
TEST(CSocketNews, BlockedReceiveRunsPostedMessages) {
    WNDCLASS wc;
    wc.lpfnWndProc = counting_proc;
    wc.lpszClassName = "SocketTestWindow";
    RegisterClass(&wc);
    HWND w = CreateWindowEx(0, "SocketTestWindow", "", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    LoopbackServer server(news_session(300));
    CSocket s;
    ASSERT_TRUE(s.Create());
    ASSERT_TRUE(s.Connect("127.0.0.1", server.port()));
    EXPECT_EQ(receive_until(s, "\r\n"), "200 news.test ready\r\n");
    say(s, "QUIT\r\n");
    g_handled = 0;
    PostMessage(w, WM_COMMAND, 1, 0);
    // The quit is pending during the wait. Receive must neither give up because of it nor swallow
    // it: the answer still arrives, and the exit code 3 is found in wParam afterwards.
    PostQuitMessage(3);
    EXPECT_EQ(receive_until(s, "\r\n"), "205 bye\r\n");
    EXPECT_EQ(g_handled, 1);  // handled while the server was slow
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));  // the quit stays for the loop
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
    DestroyWindow(w);
}

}  // namespace

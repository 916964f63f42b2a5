#include "platform/ipc/endpoint.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

TEST(EndpointTest, OneListenerPerNameAndDeadOnesReplaced) {
    TempDir tmp;
    const std::string path = tmp.file("ep");
    int first = -1, second = -1;
    ASSERT_EQ(endpoint_listen(path, &first), ST_OK);
    EXPECT_EQ(endpoint_listen(path, &second), ST_SOCK_BIND);  // a live endpoint is kept
    int probe = -1;
    ASSERT_EQ(endpoint_accept(first, &probe), ST_OK);  // the rival's look, closed at once
    Frame f;
    EXPECT_LT(Channel(probe).Receive(&f, 5000), 0);
    int client = -1;
    ASSERT_EQ(endpoint_connect(path, &client), ST_OK);
    int served = -1;
    ASSERT_EQ(endpoint_accept(first, &served), ST_OK);

    Channel a(client), b(served);
    ASSERT_EQ(a.Send(Frame{FRAME_CALL, 9, "ping"}), ST_OK);
    ASSERT_EQ(b.Receive(&f, 5000), 1);
    EXPECT_EQ(f.body, "ping");
    EXPECT_EQ(b.Receive(&f, 0), 0);  // nothing more: the time ran out

    close(first);  // the file stays behind, dead
    ASSERT_EQ(endpoint_listen(path, &second), ST_OK);
    close(second);
    EXPECT_EQ(endpoint_connect(tmp.file("none"), &client), ST_SOCK_CONNECT);
    EXPECT_EQ(endpoint_listen(tmp.file(std::string(120, 'n')), &second), ST_NAME_TOO_LONG);
}

TEST(EndpointTest, ReceiveKeepsPartFramesAndFramesThatCameTogether) {
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    Channel reader(pair[1]);
    const std::string one = frame_encode(Frame{FRAME_CALL, 1, "first"});
    const std::string two = frame_encode(Frame{FRAME_REPLY, 2, "second"});
    Frame f;
    // Half a frame: the wait runs out, and what came is kept for the rest.
    ASSERT_EQ(fd_write_all(pair[0], one.substr(0, 6)), ST_OK);
    EXPECT_EQ(reader.Receive(&f, 20), 0);
    ASSERT_EQ(fd_write_all(pair[0], one.substr(6) + two), ST_OK);
    ASSERT_EQ(reader.Receive(&f, 5000), 1);
    EXPECT_EQ(f.id, 1u);
    EXPECT_EQ(f.body, "first");
    // The second came with the first's rest: no wait is needed for it.
    ASSERT_EQ(reader.Receive(&f, 0), 1);
    EXPECT_EQ(f.id, 2u);
    EXPECT_EQ(f.body, "second");
    close(pair[0]);
    EXPECT_LT(reader.Receive(&f, 5000), 0);  // the peer closed
}

TEST(EndpointTest, FramesLargerThanTheSocketTakesArriveWhole) {
    // A small send buffer: the writer's first sendmsg takes only part of the
    // frame, sometimes not even its header, and the rest follows.
    for (int sendBuffer : {4096, 65536}) {
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        setsockopt(pair[0], SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        std::string body(300000, '\0');
        for (size_t i = 0; i < body.size(); ++i)
            body[i] = char(i * 7 + i / 251);
        Channel writer(pair[0]), reader(pair[1]);
        // The last is written from pieces: the body cut where a gathered
        // write's pieces end, empty ones among them.
        const std::string_view b = body;
        const std::vector<std::string_view> pieces = {b.substr(0, 3), b.substr(3, 0),
                                                      b.substr(3, 70000), b.substr(70003, 1),
                                                      b.substr(70004)};
        const Frame sent[] = {{FRAME_CALL, 1, body},
                              {FRAME_REPLY, 2, "x"},
                              {FRAME_POST, 3, body},
                              {FRAME_REPLY, 4, body}};
        std::thread writing([&] {
            for (const Frame& f : sent)
                EXPECT_EQ(
                    f.id == 4 ? fd_write_pieces(pair[0], f.kind, f.id, pieces) : writer.Send(f),
                    ST_OK);
        });
        for (const Frame& expected : sent) {
            FrameView got;
            ASSERT_EQ(reader.Receive(&got, 10000), 1);
            EXPECT_EQ(got.id, expected.id);
            EXPECT_TRUE(got.body == expected.body) << sendBuffer << " " << expected.id;
        }
        writing.join();
    }
}

TEST(EndpointTest, AGatheredFrameCutShortLeavesExactlyItsRest) {
    // A socket with no room for the whole frame takes part of it; what is
    // left, added to a string, completes the frame byte for byte, wherever
    // the cut falls (in the header, in a piece, between pieces).
    std::string large(200000, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = char(i * 13 + i / 509);
    const std::vector<std::string_view> pieces = {"head", large, "", "tail"};
    std::string body;
    for (std::string_view p : pieces)
        body += p;
    const std::string whole = frame_encode(Frame{FRAME_REPLY, 77, body});
    for (size_t already : {size_t{0}, size_t{5}, size_t{4000}}) {
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        const int small = 4096;
        setsockopt(pair[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        // Room taken beforehand moves where the gathered write is cut.
        ASSERT_EQ(fd_write_all(pair[0], std::string(already, 'p')), ST_OK);
        FrameGather frame(FRAME_REPLY, 77, pieces);
        ASSERT_EQ(frame.Left(), whole.size());
        const ssize_t n = frame.Send(pair[0], MSG_DONTWAIT);
        ASSERT_GT(n, 0) << already;
        ASSERT_LT(static_cast<size_t>(n), whole.size());
        EXPECT_EQ(frame.Left(), whole.size() - static_cast<size_t>(n));
        std::string rest;
        frame.AppendLeft(&rest);
        std::string got(already + static_cast<size_t>(n), '\0');
        for (size_t at = 0; at < got.size();) {
            const ssize_t r = read(pair[1], got.data() + at, got.size() - at);
            ASSERT_GT(r, 0);
            at += static_cast<size_t>(r);
        }
        EXPECT_TRUE(got.substr(already) + rest == whole) << already;
        close(pair[0]);
        close(pair[1]);
    }
}

TEST(EndpointTest, PeersOfAnotherUserAreRefused) {
    EXPECT_TRUE(peer_allowed(1000, 1000));
    EXPECT_FALSE(peer_allowed(1001, 1000));
    EXPECT_FALSE(peer_allowed(0, 1000));

    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_EQ(endpoint_check_peer(pair[0]), ST_OK);
    close(pair[0]);
    close(pair[1]);

    // With the right to change users, a real peer of another user.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    TempDir tmp;
    chmod(tmp.path().c_str(), 0777);
    const std::string path = tmp.file("ep");
    int listener = -1;
    ASSERT_EQ(endpoint_listen(path, &listener), ST_OK);
    chmod(path.c_str(), 0777);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int fd = -1;
        // The child's own check refuses the listener (root) as well.
        const bool refused = setuid(65534) == 0 && endpoint_connect(path, &fd) == ST_SOCK_CONNECT;
        _exit(refused ? 0 : 1);
    }
    int served = -1;
    EXPECT_EQ(endpoint_accept(listener, &served), ST_SOCK_ACCEPT);
    EXPECT_EQ(served, -1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(listener);
}

}  // namespace

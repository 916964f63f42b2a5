#include "platform/ipc/hub.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/ipc/endpoint.h"
#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

uint64_t now_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000 + uint64_t(ts.tv_nsec) / 1000000;
}

// In a child: serves an endpoint of its own and sends itself a frame, which
// its hub must hand on. The exit code says whether it came.
int child_serves_itself(const std::string& path) {
    static std::atomic<bool> got{false};
    int listener = -1, id = 0, client = -1;
    if (endpoint_listen(path, &listener) != ST_OK)
        return 2;
    Hub::Get().Listen(listener, HubHandlers{[](ConnId, Frame&&) { got = true; }, nullptr, nullptr},
                      &id);
    if (endpoint_connect(path, &client) != ST_OK ||
        fd_write_frame(client, Frame{FRAME_POST, 1, "x"}) != ST_OK)
        return 3;
    for (const uint64_t end = now_ms() + 5000; !got && now_ms() < end;)
        usleep(1000);
    return got ? 0 : 1;
}

TEST(HubTest, AChildMadeByForkServesEndpointsOfItsOwn) {
    TempDir tmp;
    ASSERT_FALSE(tmp.path().empty());
    // The parent's hub is kept busy (accepting and dropping connections) while
    // it forks, so that its lock is often taken at the moment of a fork.
    int listener = -1, id = 0;
    ASSERT_EQ(endpoint_listen(tmp.file("parent"), &listener), ST_OK);
    Hub::Get().Listen(listener, HubHandlers{[](ConnId, Frame&&) {}, nullptr, nullptr}, &id);
    std::atomic<bool> stop{false};
    std::thread busy([&] {
        while (!stop) {
            int fd = -1;
            if (endpoint_connect(tmp.file("parent"), &fd) == ST_OK)
                close(fd);
        }
    });
    std::vector<pid_t> children;
    for (int i = 0; i < 40; ++i) {
        const std::string path = tmp.file("child" + std::to_string(i));
        const pid_t pid = fork();
        if (pid == 0)
            _exit(child_serves_itself(path));
        children.push_back(pid);
    }
    stop = true;
    busy.join();
    const uint64_t end = now_ms() + 60000;
    for (pid_t pid : children) {
        int status = 0;
        pid_t got;
        while ((got = waitpid(pid, &status, WNOHANG)) == 0 && now_ms() < end)
            usleep(2000);
        if (got == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "child " << pid << " never ended";
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << pid;
    }
    Hub::Get().StopListening(id);
}

}  // namespace

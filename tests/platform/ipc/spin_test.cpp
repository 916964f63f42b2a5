#include "platform/ipc/spin.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/clock.h"

namespace {

double seconds_since(int64_t startNs) {
    return static_cast<double>(monotonic_ns() - startNs) / 1e9;
}

TEST(SpinTest, NoSpinOnOneProcessorAndNeverBeyondASecond) {
    struct Case {
        int processors, wanted, expected;
    } cases[] = {
        {1, 500, 0}, {0, -1, 0},  {2, -1, ipc_default_spin_us()},
        {4, 0, 0},   {8, 40, 40}, {8, 5000000, 1000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ipc_spin_budget(c.processors, c.wanted), c.expected)
            << c.processors << " processors, " << c.wanted << " us wanted";
}

// A spin long enough to be seen: it must end as soon as the peer writes or
// goes away, and never outlast the caller's time-out when nothing comes.
TEST(SpinTest, APollThatSpinsEndsWithThePeersInputItsEndOrTheTimeOut) {
    enum class Peer { kWrites, kCloses, kHalfCloses, kSilent };
    struct Case {
        Peer peer;
        int timeoutMs;
        int expected;  // poll's result
        short events;  // of those, one at least is reported
    } cases[] = {
        {Peer::kWrites, -1, 1, POLLIN},
        {Peer::kCloses, -1, 1, POLLIN | POLLHUP},
        {Peer::kHalfCloses, -1, 1, POLLIN},
        {Peer::kSilent, 30, 0, 0},
    };
    constexpr int kLongSpinUs = 20000000;  // 20 s: only an event or the time-out ends it
    for (const Case& c : cases) {
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        std::thread peer([&] {
            usleep(20000);  // the poll is spinning by then
            if (c.peer == Peer::kWrites)
                EXPECT_EQ(write(pair[1], "x", 1), 1);
            else if (c.peer == Peer::kHalfCloses)
                shutdown(pair[1], SHUT_WR);
            else if (c.peer == Peer::kCloses)
                close(pair[1]);
        });
        pollfd p{pair[0], POLLIN, 0};
        const int64_t start = monotonic_ns();
        EXPECT_EQ(poll_spin(&p, 1, c.timeoutMs, kLongSpinUs), c.expected)
            << static_cast<int>(c.peer);
        EXPECT_LT(seconds_since(start), 10.0) << static_cast<int>(c.peer);
        if (c.events != 0) {
            EXPECT_NE(p.revents & c.events, 0) << static_cast<int>(c.peer);
        }
        peer.join();
        close(pair[0]);
        if (c.peer != Peer::kCloses)
            close(pair[1]);
    }
}

TEST(SpinTest, SpinUntilEndsWhenTheConditionHoldsOrTheTimeIsUp) {
    std::atomic<bool> flag{false};
    std::thread setter([&] {
        usleep(5000);
        flag = true;
    });
    const int64_t start = monotonic_ns();
    EXPECT_TRUE(spin_until([&] { return flag.load(); }, 20000000));
    EXPECT_LT(seconds_since(start), 10.0);
    setter.join();

    EXPECT_FALSE(spin_until([] { return false; }, 2000));
    EXPECT_FALSE(spin_until([] { return false; }, 0));
    EXPECT_TRUE(spin_until([] { return true; }, 0));
}

}  // namespace

// DDEML between the test and a server process of its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/ipc/desktop.h"
#include "platform/ipc/endpoint.h"
#include "platform/net/ddeml.h"
#include "platform/status.h"
#include "platform/win/queue.h"
#include "support/pump.h"
#include "support/run.h"

namespace {

using suite_test::pump_until;
using suite_test::real_ms;

// One callback as the client saw it. For a completed transaction, the number is the id that
// DdeClientTransaction gave out.
struct Seen {
    UINT type;
    DWORD transaction;
    std::string data;  // the answer's bytes; "<none>" without data
};
// Filled by client_callback, which has no object to write to, and emptied in the constructor of
// DdeTest.
std::vector<Seen> g_seen;

HDDEDATA client_callback(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA data, ULONG_PTR d1, ULONG_PTR) {
    std::string bytes = "<none>";
    DWORD size = 0;
    if (const BYTE* p = DdeAccessData(data, &size))
        bytes.assign(reinterpret_cast<const char*>(p), size);
    else if (data != nullptr)
        bytes = "<ack>";
    g_seen.push_back(Seen{type, static_cast<DWORD>(d1), bytes});
    return nullptr;
}

// The server process, serving `service` until the fixture ends.
class Peer {
public:
    explicit Peer(const std::string& service) {
        int out[2];
        if (pipe(out) != 0)
            return;
        pid_ = spawn_program(DDE_TEST_PEER, {service}, -1, out[1]);
        // With the parent's copy of the write end closed, the read below sees the end of the pipe
        // if the child dies early, instead of waiting forever.
        close(out[1]);
        char line[16] = {};
        ssize_t n = 0, got;
        // Both greetings, "ready\n" and "taken\n", are six bytes, and the loop collects them even
        // if they arrive in pieces. Reading at most 15 bytes keeps the ending zero of line.
        while (n < 6 && (got = read(out[0], line + n, sizeof line - 1 - n)) > 0)
            n += got;
        close(out[0]);
        said_ = line;
    }
    ~Peer() { Kill(); }
    void Kill() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            // Collects the killed child, so no zombie is left and the process is really gone when
            // Kill returns.
            waitpid(pid_, nullptr, 0);
        }
        // Marks the process as gone, so a later Kill, such as the one from the destructor, does
        // not signal an id that may have been reused.
        pid_ = -1;
    }
    const std::string& said() const { return said_; }

private:
    pid_t pid_ = -1;
    std::string said_;
};

class DdeTest : public ::testing::Test {
protected:
    // The process id makes the name unique among test processes running at once. Building peer
    // waits for its greeting, so the server has spoken before the client is initialized.
    DdeTest() : service("DdeTest" + std::to_string(getpid())), peer(service) {
        g_seen.clear();
        DdeInitialize(&inst, client_callback, APPCMD_CLIENTONLY, 0);
    }
    // Runs while peer is still alive, since members are destroyed after this body.
    ~DdeTest() override { DdeUninitialize(inst); }

    HSZ Name(const std::string& s) {
        names.push_back(DdeCreateStringHandle(inst, s.c_str(), CP_WINANSI));
        return names.back();
    }
    HCONV Connect(const std::string& topic) {
        return DdeConnect(inst, Name(service), Name(topic), nullptr);
    }
    // A synchronous request's answer as text; "<failed>" when there is none.
    std::string Request(HCONV conv, const std::string& item, DWORD timeout = 5000) {
        // A time-out in milliseconds makes the call synchronous: it returns the answer itself, or
        // null when the request fails or time runs out.
        HDDEDATA data = DdeClientTransaction(nullptr, 0, conv, Name(item), CF_TEXT, XTYP_REQUEST,
                                             timeout, nullptr);
        if (data == nullptr)
            return "<failed>";
        // Zero-filled, and read with one byte to spare, so the text is ended even when an answer
        // is cut at 63 bytes.
        char buffer[64] = {};
        DdeGetData(data, reinterpret_cast<BYTE*>(buffer), sizeof buffer - 1, 0);
        // The answer of a synchronous request belongs to the caller, so it is released once its
        // bytes are copied.
        DdeFreeDataHandle(data);
        return buffer;
    }

    DWORD inst = 0;
    // Declared ahead of peer because members are built in this order and peer needs the finished
    // name.
    std::string service;
    Peer peer;
    std::vector<HSZ> names;
};

TEST(DdeStrings, HandlesCompareWithoutLetterCase) {
    DWORD inst = 0;
    ASSERT_EQ(DdeInitialize(&inst, client_callback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
    struct Case {
        const char* a;
        const char* b;
        int cmp;
    };
    // The sign gives the order: "IEXPLORE" sorts before "Netscape", hence -1, and "WWW_Exit" after
    // its own beginning "WWW_Exi", hence 1.
    const Case cases[] = {
        {"WWW_OpenURL", "www_openurl", 0}, {"TARNU", "tarnu", 0},      {"IEXPLORE", "Netscape", -1},
        {"Netscape", "IEXPLORE", 1},       {"WWW_Exit", "WWW_Exi", 1},
    };
    for (const Case& c : cases) {
        const HSZ a = DdeCreateStringHandle(inst, c.a, CP_WINANSI);
        const HSZ b = DdeCreateStringHandle(inst, c.b, CP_WINANSI);
        EXPECT_EQ(DdeCmpStringHandles(a, b), c.cmp) << c.a << " " << c.b;
        // Strings that differ only in letter case share one handle, so handles can be compared
        // directly for equality.
        EXPECT_EQ(a == b, c.cmp == 0);
        char buffer[8];
        // Without a buffer the call gives the full length, which does not count the ending zero.
        EXPECT_EQ(DdeQueryString(inst, a, nullptr, 0, CP_WINANSI), std::strlen(c.a));
        EXPECT_EQ(DdeQueryString(inst, a, buffer, sizeof buffer, CP_WINANSI),
                  std::min<size_t>(std::strlen(c.a), 7));
        EXPECT_EQ(std::string(c.a).substr(0, 7), buffer);  // cut, and always ended
        // Each creation is matched by one free, also where a and b are the same handle.
        DdeFreeStringHandle(inst, a);
        DdeFreeStringHandle(inst, b);
    }
    EXPECT_EQ(DdeCreateStringHandle(inst, "", CP_WINANSI), nullptr);
    // 256 characters are one more than a DDE string may have.
    EXPECT_EQ(DdeCreateStringHandle(inst, std::string(256, 'x').c_str(), CP_WINANSI), nullptr);
    DdeUninitialize(inst);
}

TEST(DdeData, HandlesAreCheckedOnEveryUse) {
    // The zero in the middle shows that the size comes from the count, not from where a string
    // would end.
    const BYTE bytes[] = {'a', 0, 'b'};
    HDDEDATA h = DdeCreateDataHandle(1, bytes, 3, 0, nullptr, CF_TEXT, 0);
    BYTE out[8];
    EXPECT_EQ(DdeGetData(h, nullptr, 0, 0), 3u);
    EXPECT_EQ(DdeGetData(h, out, 2, 0), 2u);  // never beyond the buffer
    // Offset 1 leaves two of the three bytes, so two are copied although eight would fit. Offset 4
    // on the next line lies past the end and yields nothing.
    EXPECT_EQ(DdeGetData(h, out, 8, 1), 2u);
    EXPECT_EQ(DdeGetData(h, out, 8, 4), 0u);
    EXPECT_TRUE(DdeFreeDataHandle(h));
    // The first free made the handle invalid, so the later uses are refused rather than reading
    // released memory.
    EXPECT_FALSE(DdeFreeDataHandle(h));
    EXPECT_EQ(DdeAccessData(h, nullptr), nullptr);
    // A value that was not given out as a handle is looked up and rejected, not followed as a
    // pointer.
    EXPECT_EQ(DdeGetData(reinterpret_cast<HDDEDATA>(0x1234), out, 8, 0), 0u);
}

TEST_F(DdeTest, RequestsAndPokesRoundTrip) {
    ASSERT_EQ(peer.said(), "ready\n");
    HCONV conv = Connect("WWW_OpenURL");
    ASSERT_NE(conv, nullptr);
    // The server answers with the topic, a bar and the item, so the text proves that both arrived
    // unchanged, quotes and commas included.
    EXPECT_EQ(Request(conv, "\"http://x/\",,0"), "WWW_OpenURL|\"http://x/\",,0");
    EXPECT_EQ(Request(conv, "none"), "<failed>");
    EXPECT_EQ(DdeGetLastError(inst), DMLERR_NOTPROCESSED);
    struct Case {
        const char* item;
        const char* data;
        bool acked;
    };
    // The server accepts the item "ok" and refuses "no", and a refused poke returns null. The item
    // "last" then shows that the data reached the server in both cases.
    for (const Case& c : {Case{"ok", "first", true}, Case{"no", "second", false}}) {
        const HDDEDATA r =
            DdeClientTransaction(reinterpret_cast<const BYTE*>(c.data), std::strlen(c.data), conv,
                                 Name(c.item), CF_TEXT, XTYP_POKE, 5000, nullptr);
        EXPECT_EQ(r != nullptr, c.acked) << c.item;
        EXPECT_EQ(Request(conv, "last").substr(0, std::strlen(c.data)), c.data);
    }
    EXPECT_TRUE(DdeDisconnect(conv));
    // The handle is no longer valid after the first disconnect, so a second one and the request
    // below both fail.
    EXPECT_FALSE(DdeDisconnect(conv));
    EXPECT_EQ(Request(conv, "x"), "<failed>");
    EXPECT_EQ(Connect("refused"), nullptr);
    EXPECT_EQ(DdeGetLastError(inst), DMLERR_NO_CONV_ESTABLISHED);
}

TEST_F(DdeTest, AsynchronousAnswersComeOnlyWhileTheClientPumps) {
    HCONV conv = Connect("www_getwindowinfo");
    ASSERT_NE(conv, nullptr);
    DWORD first = 0, second = 0;
    ASSERT_TRUE(DdeClientTransaction(nullptr, 0, conv, Name("4294967295"), CF_TEXT, XTYP_REQUEST,
                                     TIMEOUT_ASYNC, &first));
    // A length of 1 sends just the ending zero, the smallest text there is.
    ASSERT_TRUE(DdeClientTransaction(reinterpret_cast<const BYTE*>(""), 1, conv, Name("ok"),
                                     CF_TEXT, XTYP_POKE, TIMEOUT_ASYNC, &second));
    EXPECT_NE(first, second);
    // Gives the server real time to answer both transactions, so an empty log means that the
    // answers are waiting, not that they are late.
    usleep(300 * 1000);
    EXPECT_TRUE(g_seen.empty());  // nothing without a message loop
    ASSERT_TRUE(pump_until([] { return g_seen.size() == 2; }, 5000));
    EXPECT_EQ(g_seen[0].type, XTYP_XACT_COMPLETE);
    EXPECT_EQ(g_seen[0].transaction, first);
    // The topic has 17 characters, the bar 1 and the item 10; the ending zero makes 29. The length
    // is given because a plain literal would be cut at that zero.
    EXPECT_EQ(g_seen[0].data, std::string("www_getwindowinfo|4294967295\0", 29));
    EXPECT_EQ(g_seen[1].transaction, second);
    EXPECT_EQ(g_seen[1].data, "<ack>");
    DdeDisconnect(conv);
}

TEST_F(DdeTest, AbandonedTransactionIsNeverCompleted) {
    ManualClock clock;
    Clock* old = SetClock(&clock);
    HCONV conv = Connect("slow");
    ASSERT_NE(conv, nullptr);
    DWORD id = 0;
    ASSERT_TRUE(DdeClientTransaction(nullptr, 0, conv, Name("page"), CF_TEXT, XTYP_REQUEST,
                                     TIMEOUT_ASYNC, &id));
    // The caller's wait: pumps until its time-out passes on the layer's clock.
    const DWORD start = GetTickCount();
    // Moves the layer's clock past the time-out at once, so the wait below depends solely on
    // whether an answer has come, and none has from the topic "slow".
    clock.Advance(10000);
    EXPECT_FALSE(
        pump_until([&] { return GetTickCount() - start >= 10000 && !g_seen.empty(); }, 50));
    EXPECT_TRUE(DdeAbandonTransaction(inst, conv, id));
    // The first call removed the transaction, so there is nothing left to abandon.
    EXPECT_FALSE(DdeAbandonTransaction(inst, conv, id));
    EXPECT_FALSE(pump_until([] { return !g_seen.empty(); }, 2500));  // the late answer is dropped
    EXPECT_EQ(Request(conv, "after"), "slow|after");  // the conversation still serves
    // The manual clock is a local object, so the old one goes back before it leaves scope.
    SetClock(old);
    DdeDisconnect(conv);
}

TEST_F(DdeTest, PeerThatDiesDisconnectsAndNeverHangs) {
    HCONV conv = Connect("die");
    // This conversation asks nothing of the server, yet it must end too, because both run to the
    // same process.
    HCONV other = Connect("WWW_Version");
    ASSERT_NE(conv, nullptr);
    ASSERT_NE(other, nullptr);
    DWORD id = 0;
    ASSERT_TRUE(DdeClientTransaction(nullptr, 0, conv, Name("x"), CF_TEXT, XTYP_REQUEST,
                                     TIMEOUT_ASYNC, &id));
    // Two callbacks are expected, a disconnect for each conversation. The open request gets no
    // completion of its own.
    ASSERT_TRUE(pump_until([] { return g_seen.size() == 2; }, 5000));
    for (const Seen& s : g_seen)
        EXPECT_EQ(s.type, XTYP_DISCONNECT);  // both conversations, no completion
    const uint64_t start = real_ms();
    // The time-out of 60 seconds is far above the 5 seconds allowed below, so a call that waited
    // for it would fail the test.
    EXPECT_EQ(Request(other, "x", 60000), "<failed>");
    EXPECT_EQ(DdeGetLastError(inst), DMLERR_SERVER_DIED);
    EXPECT_EQ(Connect("WWW_Activate"), nullptr);
    EXPECT_EQ(DdeGetLastError(inst), DMLERR_NO_CONV_ESTABLISHED);
    EXPECT_LT(real_ms() - start, 5000u);  // at once, not after the time-out
}

TEST_F(DdeTest, ServiceNamesAreOneServersAndMalformedFramesEndOnlyTheirSender) {
    ASSERT_EQ(peer.said(), "ready\n");
    // A second process asks for the same service name while the first still holds it.
    Peer rival(service);
    EXPECT_EQ(rival.said(), "taken\n");
    std::string lower = service;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    HCONV conv = DdeConnect(inst, Name(lower), Name("t"), nullptr);  // any letter case
    ASSERT_NE(conv, nullptr);
    DWORD self = 0;
    ASSERT_EQ(DdeInitialize(&self, client_callback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
    // An instance set up with APPCMD_CLIENTONLY may not offer services, so registering fails with
    // a usage error.
    EXPECT_EQ(DdeNameService(self, Name("ClientOnly"), nullptr, DNS_REGISTER), nullptr);
    EXPECT_EQ(DdeGetLastError(self), DMLERR_DLL_USAGE);
    DdeUninitialize(self);
    // A peer that sends a transaction before connecting, or bytes that are no
    // frame, is cut off; the server goes on serving the others.
    std::string path;
    ASSERT_EQ(desktop_dir(&path), ST_OK);
    path += "/dde/";
    // The endpoint's file name is the lower-case service name with each byte as two hex digits, so
    // "dde" becomes "646465". Using lower is what lets all spellings lead to one endpoint.
    for (unsigned char c : lower) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", c);
        path += two;
    }
    // The lengths are spelled out because the first frame contains zero bytes, at which a string
    // built from the literal alone would stop.
    for (const std::string& junk :
         {std::string("\x09\0\0\0\x06\x01\0\0\0\x02\0\0\0", 13), std::string(12, '\xff')}) {
        int fd = -1;
        ASSERT_EQ(endpoint_connect(path, &fd), ST_OK);
        ASSERT_EQ(fd_write_all(fd, junk), ST_OK);
        Channel channel(fd);
        Frame f;
        // The status says that the connection was closed; a server that merely ignored the bytes
        // would let the 5000 run out instead.
        EXPECT_EQ(channel.Receive(&f, 5000), ST_SOCK_CONNECT);
    }
    // The conversation opened before the bad peers came still gets its answer, the topic "t" and
    // the item "y".
    EXPECT_EQ(Request(conv, "y"), "t|y");
    DdeDisconnect(conv);
}

}  // namespace

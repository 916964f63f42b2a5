// morvsrv as its own process, started by its clients' activation: clients
// that die holding the lock or in the middle of a job, the end after the last
// client, the command line, and a soak of 128 clients with some killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/fs/path.h"
#include "platform/ole/server.h"
#include "platform/status.h"
#include "platform/win/window.h"
#include "server/tsapi/tsapi.h"
#include "support/corpus.h"
#include "support/eventually.h"
#include "support/run.h"
#include "support/temp_dir.h"
#include "support/trn_client.h"
#include "support/xvfb.h"
#include "trn_child.h"

namespace {

bool alive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    const size_t paren = line.rfind(')');
    return paren + 2 < line.size() && line[paren + 2] != 'Z' && line[paren + 2] != 'X';
}

// The translation of the in-process engine, set up as every client sets the server.
std::string reference(const std::string& text) {
    static const bool started = [] {
        std::string root;
        path_from_native(SUITE_STAGE_DIR, root);
        TS_init(root.c_str());
        TS_set_owner(1);
        return TS_setdicname(1, "S") == 0 && TS_setmode(1, "K") == 0;
    }();
    EXPECT_TRUE(started);
    std::vector<char> out(TrnClient::kRoom);
    unsigned char info[kInfoBlockBytes] = {};
    int32_t length = TrnClient::kRoom;
    const int status = TS_translatesimple(1, 1, text.c_str(), &length, out.data(), info);
    return status < 0 ? "status " + std::to_string(status) : std::string(out.data());
}

// Starts the client program with arguments; its standard output goes to
// `out` when that is not -1.
pid_t spawn_client(std::vector<std::string> args, int out = -1) {
    return spawn_program(TRN_CHILD, std::move(args), -1, out);
}

// Starts the client program in a role that says one byte on standard output
// when it is ready, and waits for that byte: the client's process, or -1
// when it ended without saying it.
pid_t spawn_ready_client(const char* role) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
        return -1;
    const pid_t pid = spawn_client({role}, ready[1]);
    close(ready[1]);  // the client's end only: its death ends the read
    char mark = 0;
    const bool said = pid > 0 && read(ready[0], &mark, 1) == 1;
    close(ready[0]);
    if (pid > 0 && !said)
        waitpid(pid, nullptr, 0);
    return said ? pid : -1;
}

// What a process is blocked in, for the report of one that never ended.
std::string blocked_in(pid_t pid) {
    std::ifstream wchan("/proc/" + std::to_string(pid) + "/wchan");
    std::string where;
    std::getline(wchan, where);
    return where.empty() ? "(running)" : where;
}

// Waits, bounded, for a child to end: its exit code, 128 + signal, or -1 when
// it was still running at the deadline (it is then killed, and what it was
// blocked in is reported).
int wait_exit(pid_t pid, int ms = 120000) {
    int status = 0;
    const uint64_t end = monotonic_ms() + ms;
    pid_t got;
    while ((got = waitpid(pid, &status, WNOHANG)) == 0 && monotonic_ms() < end)
        usleep(5000);
    if (got == 0) {
        ADD_FAILURE() << "process " << pid << " still running, blocked in " << blocked_in(pid);
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class Morvsrv : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        setenv("SUITE_DESKTOP", dir_.file("desk").c_str(), 1);
        unsetenv("SUITE_PROFILE");
        setenv("SUITE_STAGE_DIR", SUITE_STAGE_DIR, 1);
        CLSID clsid;
        ASSERT_EQ(CLSIDFromString(kMorvsrvClsid, &clsid), S_OK);
        ASSERT_EQ(RegisterServerClass(clsid, kMorvsrvProgId, "morvsrv"), S_OK);
        AfxOleGetMessageFilter()->SetMessagePendingDelay(60000);
    }
    void TearDown() override {
        if (server_ > 0 && alive(server_))
            kill(server_, SIGKILL);
        unsetenv("SUITE_DESKTOP");
    }
    pid_t server_pid() { return server_ = trn_server_pid(); }
    void attach(TrnClient& c) {
        HRESULT hr = S_OK;
        ASSERT_TRUE(c.Attach(&hr)) << std::hex << hr;
        ASSERT_EQ(c.Init(), 0);
        ASSERT_EQ(c.Prepare(), 0);
    }

    TempDir dir_;
    pid_t server_ = 0;
};

TEST_F(Morvsrv, StartedForAutomationItServesAndEndsAfterItsLastClient) {
    auto client = std::make_unique<TrnClient>();
    attach(*client);
    const pid_t pid = server_pid();
    ASSERT_GT(pid, 0);
    long length = 0;
    BSTR version = SysAllocStringLen(nullptr, 19);
    EXPECT_EQ(client->Call(TRN_VERSION, &length, &version), 0);
    EXPECT_EQ(length, 19);
    SysFreeString(version);
    std::string out;
    EXPECT_EQ(client->Translate("This is a pen.", &out), 0);
    EXPECT_EQ(out, reference("This is a pen."));
    EXPECT_EQ(client->Call(TRN_END, client->handle), 0);
    client.reset();
    EXPECT_TRUE(eventually([&] { return !alive(pid); }));
}

TEST_F(Morvsrv, AClientThatDiesHoldingTheLockDoesNotBlockTheOthers) {
    const pid_t holder = spawn_ready_client("hold-lock");
    ASSERT_GT(holder, 0);
    TrnClient other;
    attach(other);
    EXPECT_EQ(other.Call(TRN_CLEAR_CACHE, other.handle), ST_SRV_BUSY);
    kill(holder, SIGKILL);
    EXPECT_EQ(wait_exit(holder), 128 + SIGKILL);
    EXPECT_TRUE(eventually([&] { return other.Call(TRN_CLEAR_CACHE, other.handle) == 0; }));
    std::string out;
    EXPECT_EQ(other.Translate("The cat sleeps.", &out), 0);
    EXPECT_EQ(out, reference("The cat sleeps."));
}

TEST_F(Morvsrv, AClientThatDiesDuringAnAsynchronousJobLeavesTheServerServing) {
    const std::string text = kAsyncJobText;
    const pid_t dying = spawn_ready_client("async-job");
    ASSERT_GT(dying, 0);
    kill(dying, SIGKILL);  // the job runs or has just ended
    EXPECT_EQ(wait_exit(dying), 128 + SIGKILL);
    TrnClient next;
    attach(next);
    std::string out;
    long status = ST_SRV_BUSY;
    EXPECT_TRUE(eventually([&] { return (status = next.Translate(text, &out)) != ST_SRV_BUSY; }));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, reference(text));
}

// Runs the program with arguments and input; its exit code, with its
// standard output and error in *out.
int run(const std::string& args, const std::string& input, std::string* out) {
    TempDir dir;
    std::ofstream(dir.file("in")) << input;
    const std::string command = std::string(SUITE_STAGE_DIR) + "/bin/morvsrv " + args + " <" +
                                dir.file("in") + " >" + dir.file("out") + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream result(dir.file("out"));
    out->assign(std::istreambuf_iterator<char>(result), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Morvsrv, TheCommandLine) {
    std::string out;
    EXPECT_EQ(run("--help", "", &out), 2);
    EXPECT_NE(out.find("usage: morvsrv"), std::string::npos);
    EXPECT_EQ(run("--frobnicate", "", &out), 2);
    EXPECT_NE(out.find("unknown option --frobnicate"), std::string::npos);
    EXPECT_EQ(run("--stage", "", &out), 2);
    EXPECT_NE(out.find("--stage needs a folder"), std::string::npos);

    EXPECT_EQ(run("--test", "", &out), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(run("--test --stage " + std::string(SUITE_STAGE_DIR), "This is a pen.\n", &out), 0);
    std::string expected;
    text_to_utf8(reference("This is a pen."), expected);
    // The engine's own test mode, not the comparison's: only the layout is fixed.
    EXPECT_EQ(out.rfind("This is a pen.\n------\n", 0), 0u) << out;
    EXPECT_GT(out.size(), std::string("This is a pen.\n------\n\n").size());
    EXPECT_NE(run("--test --stage /nonexistent", "This is a pen.\n", &out), 0);
}

// The names of the windows on the X server DISPLAY names.
std::string x_window_names() {
    TempDir dir;
    const std::string command = "xwininfo -root -tree >" + dir.file("tree") + " 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        return {};
    std::ifstream in(dir.file("tree"));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Started by hand where a display is present, the server shows its window
// there; it then ends on SIGTERM like any program.
TEST_F(Morvsrv, StartedByHandOnADisplayItShowsItsWindow) {
    if (!Xvfb::Installed() || std::system("command -v xwininfo >/dev/null") != 0)
        GTEST_SKIP() << "no Xvfb or xwininfo";
    Xvfb xvfb;
    std::string why;
    ASSERT_TRUE(xvfb.Start(&why)) << why;
    const std::string program = std::string(SUITE_STAGE_DIR) + "/bin/morvsrv";
    server_ = spawn_program(program.c_str(), {"--stage", SUITE_STAGE_DIR});
    ASSERT_GT(server_, 0);
    EXPECT_TRUE(eventually([] {
        return x_window_names().find("PC-VerbantEJ") != std::string::npos;
    })) << x_window_names();
    kill(server_, SIGTERM);
    wait_exit(server_);
    server_ = 0;
    unsetenv("DISPLAY");
}

TEST_F(Morvsrv, SoakOf128ClientsWithSomeKilled) {
    std::vector<std::string> sentences = corpus_english(SUITE_SOURCE_DIR);
    ASSERT_GE(sentences.size(), 64u);
    sentences.resize(64);
    std::vector<std::string> expected;
    for (const std::string& s : sentences)
        expected.push_back(reference(s));

    // The sanitizers keep freed memory in quarantine, which would hide whether
    // the server's memory stays flat: the server started here keeps little.
    const char* options = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS",
           (std::string(options != nullptr ? options : "") + ":quarantine_size_mb=4").c_str(), 1);
    TrnClient watcher;  // keeps the server between the rounds
    attach(watcher);
    const pid_t server = server_pid();
    std::mt19937 random(47);
    std::vector<long> memory;
    for (int round = 0; round < 2; ++round) {
        std::vector<pid_t> clients;
        for (int i = 0; i < 127; ++i) {  // with the watcher, every slot
            const std::string file = dir_.file("c" + std::to_string(i));
            clients.push_back(spawn_client({"soak", std::to_string(i), file}));
            ASSERT_GT(clients.back(), 0);
        }
        // Some clients die at a random moment of their work.
        std::vector<bool> killed(clients.size());
        for (int k = 0; k < 16; ++k) {
            const size_t victim = random() % clients.size();
            usleep(useconds_t(random() % 20000));
            kill(clients[victim], SIGKILL);
            killed[victim] = true;
        }
        // One bound for the whole round: a stuck client is reported, not waited for.
        const uint64_t end = monotonic_ms() + 180000;
        for (size_t i = 0; i < clients.size(); ++i) {
            const int code = wait_exit(clients[i], int(std::max<int64_t>(0, end - monotonic_ms())));
            if (!killed[i]) {
                EXPECT_EQ(code, 0)
                    << "client " << i << "; the server is blocked in " << blocked_in(server);
            }
        }
        // Every translation that was completed is the in-process engine's.
        for (size_t i = 0; i < clients.size(); ++i) {
            std::ifstream log(dir_.file("c" + std::to_string(i)), std::ios::binary);
            std::string line;
            while (std::getline(log, line)) {
                const size_t a = line.find('\t'), b = line.find('\t', a + 1);
                if (b == std::string::npos)
                    continue;  // a line cut by the kill
                EXPECT_EQ(line.substr(a + 1, b - a - 1), "0") << line;
                EXPECT_EQ(line.substr(b + 1), expected[std::stoul(line.substr(0, a))]);
            }
        }
        std::string out;
        EXPECT_EQ(watcher.Translate(sentences[0], &out), 0);  // no deadlock
        EXPECT_EQ(out, expected[0]);
        memory.push_back(rss_kilobytes(server));
    }
    // The second round leaves the server no larger than the first did.
    std::printf("server memory after each round: %ld kB, %ld kB\n", memory[0], memory[1]);
    EXPECT_LE(memory[1], memory[0] + memory[0] / 10);
}

}  // namespace

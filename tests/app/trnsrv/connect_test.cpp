// Transrv's connection against the scriptable server as a program of the
// program folder's bin/: attaching, creating, starting jedesk.srv or
// ejdesk.srv and the messages when none of it works; and a server that dies
// in a run.
#include <signal.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "app/trnsrv/transrv.h"
#include "editor/phrase/phrase_table.h"
#include "platform/status.h"
#include "tests/app/trnsrv/trnsrv_env.h"

namespace {

class ConnectTest : public TrnSrvEnv {
protected:
    void TearDown() override {
        for (pid_t pid : servers_)
            kill(pid, SIGKILL);
        TrnSrvEnv::TearDown();
    }
    void Link(const std::string& name, const std::string& folder) {
        ASSERT_EQ(symlink(FAKE_TRNSRV, (folder + "/" + name).c_str()), 0) << name;
    }
    // The name and process id the server answers Version with.
    std::string Serving(Transrv& trn) {
        char text[256] = {};
        long length = sizeof text;
        if (trn.Version(&length, text) != 0)
            return "";
        std::string name = text;
        const size_t blank = name.find(' ');
        if (blank != std::string::npos)
            servers_.push_back(std::atoi(name.c_str() + blank + 1));
        return name.substr(0, blank);
    }

    std::vector<pid_t> servers_;
};

TEST_F(ConnectTest, EachWayToTheServer) {
    // Where a case names "program", the server's own program serves; "fake"
    // is the scriptable server under the name it serves that class with.
    struct Case {
        const char* name;
        const char* registered;  // LocalServer32 of the class, null when unregistered
        bool program;            // the server's program in bin/
        bool folder;             // the program's name in bin/ is a folder
        const char* serving;     // the program that serves, null for none
        const char* box;         // the message shown, null for none
    } cases[] = {
        {"registered, not running", "fake", true, false, "fake", nullptr},
        {"unknown class: the program", nullptr, true, false, "program", nullptr},
        {"unknown class, no program", nullptr, false, false, nullptr, "no program"},
        {"unknown class, a folder", nullptr, false, true, nullptr, "no program"},
        {"registered program gone: the program", "gone", true, false, "program", nullptr},
        {"registered program gone, no program", "gone", false, false, nullptr, "start failed"},
    };
    const struct {
        const TrnServerId& id;
        const char* clsid;
        const char* fake;
    } servers[] = {{kJedeskServer, kJesrvClsid, "fake_trnsrv"},
                   {kEjdeskServer, kMorvsrvClsid, "fake_morvsrv"}};
    int n = 0;
    for (const auto& server : servers) {
        CLSID clsid;
        ASSERT_EQ(CLSIDFromString(server.clsid, &clsid), S_OK);
        for (const Case& c : cases) {
            const std::string name = std::string(server.id.program) + ": " + c.name;
            // A desktop and registry of the case's own.
            const std::string desk = dir_.file("desk" + std::to_string(++n));
            setenv("SUITE_DESKTOP", desk.c_str(), 1);
            const std::string stage = dir_.file("stage" + std::to_string(n));
            ASSERT_EQ(std::system(("mkdir -p " + stage + "/bin").c_str()), 0);
            setenv("SUITE_STAGE_DIR", stage.c_str(), 1);
            Link(server.fake, stage + "/bin");
            if (c.program) {
                Link(server.id.program, stage + "/bin");
            }
            if (c.folder) {
                ASSERT_EQ(mkdir((stage + "/bin/" + server.id.program).c_str(), 0700), 0);
            }
            const auto named = [&](const std::string& program) {
                return program == "program" ? std::string(server.id.program)
                       : program == "fake"  ? std::string(server.fake)
                                            : program;
            };
            if (c.registered != nullptr) {
                ASSERT_EQ(RegisterServerClass(clsid, server.id.progId, named(c.registered).c_str()),
                          S_OK);
            }
            const size_t boxes = Boxes().size();
            {
                Transrv trn(server.id);
                EXPECT_EQ(trn.Attached(), c.serving != nullptr) << name;
                if (c.serving != nullptr) {
                    EXPECT_EQ(Serving(trn), named(c.serving)) << name;
                }
            }
            if (c.box == nullptr) {
                EXPECT_EQ(Boxes().size(), boxes) << name;
            } else {
                EXPECT_EQ(Boxes().back(), c.box) << name;
            }
        }
    }
}

TEST_F(ConnectTest, EachProgramFindsOnlyItsOwnServer) {
    Link(kJesrvProgram, bin_);
    Link(kMorvsrvProgram, bin_);
    Transrv ejdesk(kEjdeskServer);
    EXPECT_EQ(Serving(ejdesk), kMorvsrvProgram);
    EXPECT_EQ(ejdesk.Server().phraseCode, &EjPhraseServerCode);
    Transrv jedesk;
    EXPECT_EQ(Serving(jedesk), kJesrvProgram);
    EXPECT_EQ(jedesk.Server().phraseCode, &PhraseServerCode);
    Transrv ejdeskAgain(kEjdeskServer);  // attached to the running one
    EXPECT_EQ(Serving(ejdeskAgain), kMorvsrvProgram);
    ASSERT_EQ(servers_.size(), 3u);
    EXPECT_NE(servers_[0], servers_[1]);
    EXPECT_EQ(servers_[0], servers_[2]);
}

TEST_F(ConnectTest, ARunningServerIsSharedAndTheCurrentFolderIsNotSearched) {
    // The servers' programs only in the current folder: not started.
    const std::string here = dir_.file("here");
    ASSERT_EQ(mkdir(here.c_str(), 0700), 0);
    Link(kJesrvProgram, here);
    Link(kMorvsrvProgram, here);
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(here.c_str()), 0);
    for (const TrnServerId* server : {&kJedeskServer, &kEjdeskServer}) {
        Transrv trn(*server);
        EXPECT_FALSE(trn.Attached()) << server->program;
    }
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>({"no program", "no program"}));

    Link(kJesrvProgram, bin_);
    Transrv first;
    const std::string name = Serving(first);
    ASSERT_EQ(name, kJesrvProgram);
    Transrv second;  // attached to the running one: the same process
    ASSERT_EQ(Serving(second), kJesrvProgram);
    ASSERT_EQ(servers_.size(), 2u);
    EXPECT_EQ(servers_[0], servers_[1]);
}

TEST_F(ConnectTest, AServerThatDiesInARunGivesStatusesAndAnEnd) {
    Link(kJesrvProgram, bin_);
    auto trn = std::make_unique<Transrv>();
    ASSERT_EQ(Serving(*trn), kJesrvProgram);
    ASSERT_EQ(trn->Init("/stage/", 30000), 0);
    ASSERT_EQ(trn->SetClientWnd(window_), 0);
    char out[1024];
    long length = 4;
    ASSERT_EQ(trn->TranslateSimple(0, "s", &length, out, nullptr, TRN_CMD_TRANSLATED), 0);
    ASSERT_EQ(kill(servers_.at(0), SIGKILL), 0);
    length = sizeof out;
    long st = 0;
    for (const uint64_t end = trn_now_ms() + 10000; trn_now_ms() < end; usleep(5000)) {
        st = trn->GetTranData(&length, out);  // until the connection is seen closed
        if (st == ST_SRV_CONNECT)
            break;
    }
    EXPECT_EQ(st, ST_SRV_CONNECT);
    EXPECT_EQ(trn->Lock(), ST_SRV_CONNECT);
    EXPECT_NO_THROW(trn.reset());
}

}  // namespace

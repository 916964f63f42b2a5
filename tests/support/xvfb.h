// A virtual X server for one test: Xvfb on a free display number, which it
// reports itself (-displayfd); DISPLAY names it while it runs. Every wait is
// bounded.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

// The argument vector of a program for posix_spawn: pointers into `args`.
inline std::vector<char*> spawn_argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

class Xvfb {
public:
    static constexpr const char* kProgram = "/usr/bin/Xvfb";
    static bool Installed() { return access(kProgram, X_OK) == 0; }

    Xvfb() = default;
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    ~Xvfb() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
            usleep(20000);
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Starts the server and sets DISPLAY; false (with the reason) when it did
    // not come up within a minute (a loaded machine can take many seconds).
    bool Start(std::string* why) {
        int fds[2];
        if (pipe(fds) != 0) {
            *why = "no pipe";
            return false;
        }
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args{"Xvfb",        "-displayfd", fd,    "-screen", "0",
                                      "1024x768x24", "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv = spawn_argv(args);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&pid_, kProgram, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            pid_ = 0;
            close(fds[0]);
            *why = "Xvfb did not start";
            return false;
        }
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (number.find('\n') == std::string::npos && poll(&p, 1, 60000) == 1 &&
               read(fds[0], &c, 1) == 1)
            number.push_back(c);
        close(fds[0]);
        if (number.empty() || number.back() != '\n') {
            *why = "Xvfb gave no display number within a minute";
            return false;
        }
        number.pop_back();
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        return true;
    }

private:
    pid_t pid_ = 0;
};

// Runs a program of the system for a test, with an argument vector: its exit
// status (as waitpid gives it) and its error output.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/xvfb.h"

inline int run(std::vector<std::string> args, std::string* errors) {
    TempDir dir;
    const std::string errFile = dir.file("err");
    std::vector<char*> argv = spawn_argv(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errFile);
    errors->assign(std::istreambuf_iterator<char>(in), {});
    return status;
}

// Starts `program` with `args` (after its name), its standard input and
// output `in` and `out` (-1: the test's own), without a shell: its process,
// or -1.
inline pid_t spawn_program(const char* program, std::vector<std::string> args, int in = -1,
                           int out = -1) {
    args.insert(args.begin(), program);
    std::vector<char*> argv = spawn_argv(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in >= 0)
        posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    if (out >= 0)
        posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Runs `args` (the program's path first) without a shell: its standard
// output, and its exit status in *status (-1 when it did not end within
// `seconds` and was killed, -2 when it could not start, -3 when a signal
// ended it).
inline std::string run_for_output(std::vector<std::string> args, int* status, int seconds = 300) {
    std::vector<char*> argv = spawn_argv(args);
    int out[2];
    *status = -2;
    if (pipe2(out, O_CLOEXEC) != 0)
        return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    const time_t end = time(nullptr) + seconds;
    char buffer[4096];
    while (spawned && time(nullptr) < end) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0)
            continue;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    if (!spawned)
        return text;
    int raw = 0;
    bool ended = false;
    while (!(ended = waitpid(pid, &raw, WNOHANG) == pid) && time(nullptr) < end)
        usleep(10000);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &raw, 0);
        *status = -1;
        return text;
    }
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -3;
    return text;
}

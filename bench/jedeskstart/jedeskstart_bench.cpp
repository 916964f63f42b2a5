// jedesk's start until its main window is on the screen (mapped, with its
// title), against the floor of a process that opens and maps the files that
// jedesk and jedesk.srv have mapped by then. Each round runs under one
// virtual X server with a fresh desktop (the profile is kept), so jedesk.srv
// starts too: jedesk makes its window only after jedesk.srv answered its
// Init.
// Besides the wall time, the processor time each of the two had used when
// the window came. Medians of the rounds, run in turns with the floor.
//   jedeskstart_bench [rounds]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "bench/support/bench_clock.h"
#include "bench/support/bench_floor.h"
#include "support/temp_dir.h"
#include "support/xvfb.h"

namespace {

constexpr double kWindowLimit = 120;  // seconds for a start on a loaded machine

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether a mapped top-level window carries the main window's title
// ("<document> - <program>"; a message box has the program's name alone).
bool window_shown(Display* display) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return false;
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    bool shown = false;
    for (unsigned i = 0; i < count && !shown; ++i) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(display, children[i], &a) == 0 || a.map_state != IsViewable)
            continue;
        Atom type;
        int format;
        unsigned long n = 0, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], name, 0, 256, False, utf8, &type, &format, &n,
                               &after, &data) == Success &&
            data != nullptr)
            shown = std::string(reinterpret_cast<char*>(data), n).find(" - CompaVerbant") !=
                    std::string::npos;
        if (data != nullptr)
            XFree(data);
    }
    if (children != nullptr)
        XFree(children);
    return shown;
}

// jedesk.srv processes started for the desktop `desk`.
std::vector<pid_t> servers_of(const std::string& desk) {
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    while (proc != nullptr) {
        dirent* e = readdir(proc);
        if (e == nullptr)
            break;
        const pid_t pid = std::atoi(e->d_name);
        if (pid <= 0)
            continue;
        const std::string base = std::string("/proc/") + e->d_name;
        const std::string cmd = slurp(base + "/cmdline");
        if (cmd.find("jedesk.srv") == std::string::npos)
            continue;
        const std::string env = slurp(base + "/environ");
        if (env.find("SUITE_DESKTOP=" + desk + '\0') != std::string::npos)
            found.push_back(pid);
    }
    if (proc != nullptr)
        closedir(proc);
    return found;
}

// Processor seconds a process has used (user and system).
double cpu_of(pid_t pid) {
    const std::string stat = slurp("/proc/" + std::to_string(pid) + "/stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::vector<std::string> fields;
    size_t at = close + 2;
    for (size_t space; (space = stat.find(' ', at)) != std::string::npos; at = space + 1)
        fields.push_back(stat.substr(at, space - at));
    if (fields.size() < 13)
        return 0;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) / ticks;
}

void add_mapped_files(pid_t pid, std::set<std::string>& files) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.find('/');
        struct stat st;
        if (slash != std::string::npos && stat(line.c_str() + slash, &st) == 0 &&
            S_ISREG(st.st_mode))
            files.insert(line.substr(slash));
    }
}

struct Round {
    double wall = 0, jedeskCpu = 0, serverCpu = 0;
};

// One start of jedesk on the sample; false when no window came.
bool start_round(const std::string& listPath, Round* out) {
    TempDir dir;
    const std::string desk = dir.file("desk");
    setenv("SUITE_DESKTOP", desk.c_str(), 1);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    std::vector<std::string> args{std::string(SUITE_STAGE_DIR) + "/bin/jedesk",
                                  std::string(SUITE_SOURCE_DIR) + "/data/samples/oshirase.txt"};
    std::vector<char*> argv = spawn_argv(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const double start = bench_now_seconds();
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    bool shown = false;
    while (pid > 0 && !shown && bench_now_seconds() - start < kWindowLimit &&
           waitpid(pid, nullptr, WNOHANG) == 0) {
        shown = window_shown(display);
        if (!shown)
            usleep(2000);
    }
    out->wall = bench_now_seconds() - start;
    std::set<std::string> files;
    const std::vector<pid_t> servers = servers_of(desk);
    if (shown) {
        out->jedeskCpu = cpu_of(pid);
        add_mapped_files(pid, files);
        for (pid_t server : servers) {
            out->serverCpu += cpu_of(server);
            add_mapped_files(server, files);
        }
    }
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    for (pid_t server : servers_of(desk))
        kill(server, SIGKILL);
    XCloseDisplay(display);
    if (std::FILE* list = std::fopen(listPath.c_str(), "w")) {
        for (const std::string& f : files)
            std::fprintf(list, "%s\n", f.c_str());
        std::fclose(list);
    }
    return shown;
}

double floor_round(const std::string& listPath) {
    const double start = bench_now_seconds();
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/proc/self/exe", "jedeskstart_bench", "--floor", listPath.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return bench_now_seconds() - start;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--floor") == 0)
        return bench_map_files(argv[2], true);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    if (!Xvfb::Installed()) {
        std::fprintf(stderr, "jedeskstart_bench: no Xvfb\n");
        return 1;
    }
    Xvfb xvfb;
    std::string why;
    if (!xvfb.Start(&why)) {
        std::fprintf(stderr, "jedeskstart_bench: %s\n", why.c_str());
        return 1;
    }
    // One profile for every round, as a person's persists; a desktop of
    // each round's own, so that jedesk.srv starts each time.
    TempDir dir;
    setenv("SUITE_PROFILE", dir.file("profile").c_str(), 1);
    const std::string listPath = dir.file("mapped");
    std::vector<double> wall, jedeskCpu, serverCpu, floors;
    for (int i = 0; i < rounds; ++i) {
        Round r;
        if (!start_round(listPath, &r)) {
            std::fprintf(stderr, "jedeskstart_bench: no window within %.0f s\n", kWindowLimit);
            return 1;
        }
        wall.push_back(r.wall);
        jedeskCpu.push_back(r.jedeskCpu);
        serverCpu.push_back(r.serverCpu);
        floors.push_back(floor_round(listPath));
    }
    size_t files = 0;
    std::ifstream list(listPath);
    for (std::string line; std::getline(list, line);)
        ++files;
    std::printf("jedesk until its main window (jedesk.srv answered), median of %d: %.1f ms\n",
                rounds, median(wall) * 1e3);
    std::printf("  processor time by then: jedesk %.1f ms, jedesk.srv %.1f ms\n",
                median(jedeskCpu) * 1e3, median(serverCpu) * 1e3);
    std::printf("floor (the %zu files both had mapped, opened and mapped): %.1f ms\n", files,
                median(floors) * 1e3);
    std::printf("ratio: %.2f\n", median(wall) / median(floors));
    return 0;
}

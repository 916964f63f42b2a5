/*
 * Picks the desktop and profile folders from environment variables and has them made or checked
 * before they are used. desktop_path only computes a string, while desktop_dir and profile_dir
 * pass theirs through private_dir and leave *out empty when it refuses the folder. Nothing is
 * cached, so a changed environment shows in the next call.
 */
#include "platform/ipc/desktop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/status.h"

namespace {

// An unset variable and one set to nothing both come back empty, so the empty() tests below treat
// them alike.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::string(v) : std::string();
}

// Whether path is a folder of this user's that no one else may enter.
bool is_private_dir(const std::string& path) {
    struct stat st;
    // lstat does not follow a link at the path itself, so a link fails S_ISDIR. Mode 0700 passes
    // and 0750 does not.
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 077) == 0;
}

}  // namespace

int private_dir(const std::string& path) {
    if (path.empty() || path[0] != '/')
        return ST_FILE_OPEN;
    // Asked for at every registry key and connection: a folder already in
    // place is taken as it is, without creating its parents again.
    if (is_private_dir(path))
        return ST_OK;
    // Starting at 1 skips the root slash: /a/b/c makes /a, then /a/b, and leaves the whole path to
    // the mkdir below.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        if (mkdir(path.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST)
            return ST_FILE_OPEN;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return ST_FILE_OPEN;
    // EEXIST above may stand for a file, a link or another user's folder, so the result is checked
    // again.
    return is_private_dir(path) ? ST_OK : ST_FILE_OPEN;
}

std::string desktop_path() {
    std::string dir = env("SUITE_DESKTOP");
    if (dir.empty()) {
        const std::string runtime = env("XDG_RUNTIME_DIR");
        dir = !runtime.empty() ? runtime + "/suite-desktop"
                               : "/tmp/suite-desktop-" + std::to_string(geteuid());
    }
    return dir;
}

int desktop_dir(std::string* out) {
    const std::string dir = desktop_path();
    int st = private_dir(dir);
    *out = st == ST_OK ? dir : std::string();
    return st;
}

int profile_dir(std::string* out) {
    std::string dir = env("SUITE_PROFILE");
    if (dir.empty()) {
        const std::string desktop = env("SUITE_DESKTOP");
        const std::string config = env("XDG_CONFIG_HOME");
        if (!desktop.empty())
            dir = desktop + "/profile";
        else if (!config.empty())
            dir = config + "/suite";
        else
            dir = env("HOME") + "/.config/suite";
    }
    int st = private_dir(dir);
    *out = st == ST_OK ? dir : std::string();
    return st;
}

// The cache folder's files: the folder, temporary names, listing, pruning,
// clearing, the disk check and the file helpers.
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>

#include "platform/fs/path.h"
#include "platform/status.h"
#include "web/cache/cache_internal.h"
#include "web/cache/page_cache.h"

namespace {

// Finds and creates the cache folder, makes and recognises the cache's file names, and deletes or
// exchanges the files behind them. Paths keep the programs' form and pass through cache_native
// just before a system call, so listings can be handed back to callers unchanged. Pruning and
// clearing both start from cache_list_files and drop what cache_owns_name rejects before
// unlinking. Time and free space come through g_cacheSystem, whose null members fall back to the
// real calls.
time_t real_now(const void*) {
    return time(nullptr);
}

// Both factors are widened to 64 bits before the product, which would otherwise overflow on large
// disks where the fields are narrower. `*bytes` is left alone on failure.
bool real_free_bytes(const void*, const std::string& folder, uint64_t* bytes) {
    struct statvfs fs {};
    if (statvfs(folder.c_str(), &fs) != 0)
        return false;
    *bytes = static_cast<uint64_t>(fs.f_bavail) * static_cast<uint64_t>(fs.f_frsize);
    return true;
}

// One instance for the whole process, read by cache_now and disk_has_room at each call. Its
// `context` is handed on as a bare pointer, so whoever installs it must keep the object alive
// while installed.
CacheSystem g_cacheSystem;

bool ends_with_separator(const std::string& path) {
    return !path.empty() && path_is_separator(path.back()) && cache_name_start(path) == path.size();
}

// Empty stays empty: turning it into "/" would name the root folder and hide from cache_folder
// that no value was set.
std::string with_separator(std::string path) {
    if (!path.empty() && !ends_with_separator(path))
        path += '/';
    return path;
}

bool is_hex(const std::string& s, size_t from, size_t count) {
    if (s.size() < from + count)
        return false;
    return std::all_of(s.begin() + from, s.begin() + from + count,
                       [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Only `s` is folded, so `prefix` must already be lower case.
bool has_prefix_folded(const std::string& s, const char* prefix) {
    const size_t n = std::char_traits<char>::length(prefix);
    if (s.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    return true;
}

bool same_folded(const std::string& s, const char* text) {
    return s.size() == std::char_traits<char>::length(text) && has_prefix_folded(s, text);
}

}  // namespace

// Counts back from the end by the length of the last part: "Cache/x0001.tmp" has 15 characters and
// a name of 9, giving 6. A path ending in a separator has no name and gives its full length, so
// that substr at the result yields an empty string.
size_t cache_name_start(const std::string& path) {
    const std::vector<std::string> parts = path_split(path);
    if (parts.empty() || (!path.empty() && path_is_separator(path.back())))
        return path.size();
    return path.size() - parts.back().size();
}

std::string cache_name_stem(const std::string& path) {
    const std::string name = path.substr(cache_name_start(path));
    // The last dot decides: "a.b.htm" gives "a.b", and a name without a dot is its own stem.
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string cache_native(const std::string& path) {
    std::string native;
    const int st = path_resolve(path, native);
    // Any other status gives an empty string, which open, stat and unlink reject as a missing
    // file.
    return st == ST_OK || st == ST_FILE_OPEN ? native : std::string();
}

time_t cache_now() {
    return g_cacheSystem.now != nullptr ? g_cacheSystem.now(g_cacheSystem.context)
                                        : real_now(nullptr);
}

// Replaces all members together; passing the returned value to a second call restores the former
// state.
CacheSystem cache_set_system(const CacheSystem& system) {
    const CacheSystem previous = g_cacheSystem;
    g_cacheSystem = system;
    return previous;
}

std::string cache_folder(const CacheConfig& config) {
    // A value without its final separator still names the folder itself.
    std::string folder = with_separator(config.cacheDir);
    if (folder.empty())
        folder = with_separator(config.programFolder) + "Cache/";
    const std::string native = cache_native(folder);
    struct stat st {};
    // stat follows links, so a link to a directory counts as the folder. mkdir makes just the last
    // level, for the owner alone; a failure shows in the later calls that use the folder.
    if (!native.empty() && (stat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
        mkdir(native.c_str(), 0700);
    return folder;
}

std::string cache_temp_name(const CacheConfig& config, const std::string& prefix,
                            const std::string& extension) {
    const std::string folder = cache_folder(config);
    const time_t now = cache_now();
    std::string name;
    // Walks through the 65536 possible endings once each, starting at the low 16 bits of the time.
    // A time ending in hex 5678 with "x" and "tmp" tries "x5678.tmp", then "x5679.tmp"; after ffff
    // comes 0000.
    for (unsigned counter = 0; counter < 0x10000; ++counter) {
        char text[64];
        std::snprintf(text, sizeof text, "%.4s%04x.%.4s", prefix.c_str(),
                      static_cast<unsigned>((static_cast<uint64_t>(now) + counter) % 0x10000),
                      extension.c_str());
        name = folder + text;
        // Made at once, and only when new, so that no other program can
        // plant a file or a link under the name between choice and use.
        const int fd =
            open(cache_native(name).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            // The empty file itself reserves the name, so the descriptor is not needed any longer.
            close(fd);
            return name;
        }
        // Only a name already taken is worth another try; an error such as a missing folder would
        // repeat for each counter value.
        if (errno != EEXIST)
            break;
    }
    return name;
}

bool cache_owns_name(const std::string& name) {
    if (name.size() == 16 && is_hex(name, 0, 12) && same_folded(name.substr(12), ".htm"))
        return true;
    if (same_folded(name, "sch.log"))
        return true;
    // The four-character entries are what the "%.4s" of cache_temp_name leaves of a longer prefix:
    // "~plin" becomes "~pli". A prefix added for temporary files needs an entry here, in lower
    // case, or pruning and clearing will pass its files by.
    static const char* const kPrefixes[] = {"~ple", "~pli", "~plo", "~plj", "~c", "cnv", "x"};
    for (const char* prefix : kPrefixes) {
        const size_t n = std::char_traits<char>::length(prefix);
        // Four hex digits must follow the prefix: in "~c1a2b.tmp" they are "1a2b", and the rest,
        // ".tmp", is tested as the extension.
        if (!has_prefix_folded(name, prefix) || !is_hex(name, n, 4))
            continue;
        const std::string ext = name.substr(n + 4);
        if (same_folded(ext, ".htm") || same_folded(ext, ".tmp"))
            return true;
    }
    return false;
}

CacheListing cache_list_files(const std::string& folder, const std::string& pattern) {
    CacheListing files;
    const std::string dirPath = with_separator(folder);
    DIR* dir = opendir(cache_native(dirPath).c_str());
    if (dir == nullptr)
        return files;
    while (const dirent* entry = readdir(dir)) {
        std::string name;
        if (path_from_native(entry->d_name, name) != ST_OK ||
            fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0)
            continue;
        struct stat st {};
        const std::string path = dirPath + name;
        // lstat looks at the entry itself, so a link is skipped even when it leads to a plain
        // file; "." and ".." drop out here as directories.
        if (lstat(cache_native(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Capped instead of truncated: a file of 5 GiB counts as 4294967295 bytes, where a plain
        // cast would leave 1 GiB.
        const uint64_t size = static_cast<uint64_t>(st.st_size);
        files.push_back(
            {path, static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX)), st.st_mtime, 0, 0});
    }
    closedir(dir);
    std::sort(files.begin(), files.end(),
              [](const CacheFileInfo& a, const CacheFileInfo& b) { return a.path < b.path; });
    return files;
}

int cache_prune(const CacheConfig& config, uint32_t maxMegabytes, const std::string& folder,
                const CacheForget& forget) {
    // With keepDays 2 this lies 172800 seconds back; a file exactly that old is still kept.
    const time_t cutoff = cache_now() - static_cast<time_t>(config.keepDays) * 86400;
    CacheListing files = cache_list_files(folder, "*");
    // Done before the sizes are added up, so foreign files neither count towards the limit nor get
    // deleted.
    std::erase_if(files, [](const CacheFileInfo& f) {
        return !cache_owns_name(f.path.substr(cache_name_start(f.path)));
    });
    // Oldest first; being stable, it leaves files of equal time in path order.
    std::stable_sort(
        files.begin(), files.end(),
        [](const CacheFileInfo& a, const CacheFileInfo& b) { return a.mtime < b.mtime; });
    // Widened before the shift, as 4096 MB would already overflow 32 bits. A limit of 0 is never
    // undercut, so every file past the cutoff goes.
    const uint64_t limit = static_cast<uint64_t>(maxMegabytes) << 20;
    uint64_t total = 0;
    for (const CacheFileInfo& f : files)
        total += f.size;
    // Three old files of 40 MB against a limit of 100 start at 120; marking the oldest leaves 80,
    // and the loop stops.
    for (CacheFileInfo& f : files) {
        if (total < limit)
            break;
        if (f.mtime < cutoff) {
            f.mark = 1;
            total -= f.size;
        }
    }
    for (const CacheFileInfo& f : files) {
        if (f.mark == 0)
            continue;
        unlink(cache_native(f.path).c_str());
        if (forget)
            forget(f.path);
    }
    return 1;
}

// Age and size play no part here, and a file that could not be unlinked is not counted.
int cache_clear(const CacheConfig& config) {
    const std::string folder = cache_folder(config);
    int deleted = 0;
    for (const CacheFileInfo& f : cache_list_files(folder, "*"))
        if (cache_owns_name(f.path.substr(cache_name_start(f.path))) &&
            unlink(cache_native(f.path).c_str()) == 0)
            ++deleted;
    return deleted;
}

int touch_file(const std::string& path) {
    const std::string native = cache_native(path);
    if (native.empty())
        return 0;
    // Without O_TRUNC an existing file keeps its contents. O_NOFOLLOW makes the call fail when the
    // last part of the path is a link.
    const int fd = open(native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return 0;
    // File times are absolute: the present time as it is, no zone applied.
    const timespec times[2] = {{cache_now(), 0}, {cache_now(), 0}};
    const bool ok = futimens(fd, times) == 0;
    close(fd);
    return ok ? 1 : 0;
}

int disk_has_room(const CacheConfig& config, uint32_t minMegabytes) {
    const std::string native = cache_native(cache_folder(config));
    uint64_t bytes = 0;
    const bool known = g_cacheSystem.freeBytes != nullptr
                           ? g_cacheSystem.freeBytes(g_cacheSystem.context, native, &bytes)
                           : real_free_bytes(nullptr, native, &bytes);
    // The shift rounds down, so 10.9 MB free counts as 10. An unknown amount counts as no room.
    return known && (bytes >> 20) >= minMegabytes ? 1 : 0;
}

int swap_files(const CacheConfig& config, const std::string& a, const std::string& b) {
    const std::string na = cache_native(a), nb = cache_native(b);
    // The temporary file already exists, empty, and the first rename replaces it. As rename cannot
    // cross file systems, both files must lie on that of the cache folder.
    const std::string temp = cache_native(cache_temp_name(config, "x", "tmp"));
    if (rename(na.c_str(), temp.c_str()) != 0) {
        unlink(temp.c_str());
        return 0;
    }
    if (rename(nb.c_str(), na.c_str()) != 0) {
        // `a` is free again at this point, so its contents can simply go back.
        rename(temp.c_str(), na.c_str());
        return 0;
    }
    if (rename(temp.c_str(), nb.c_str()) != 0) {
        // Here `a` holds the contents of `b`. They must move back first, since restoring `a` from
        // the temporary name would overwrite them.
        rename(na.c_str(), nb.c_str());
        rename(temp.c_str(), na.c_str());
        return 0;
    }
    return 1;
}

/*
 * Takes paths apart, compares them, converts them and finds them on disk. Program paths are walked
 * a character at a time, while the native helpers can search for '/' bytewise because they run
 * after the conversion to UTF-8. Opening a file goes through all the stages: separators and text
 * are converted, the spelling on disk is looked up, and the result goes to fopen. Comparing,
 * joining and confining work on the text alone and do not look at the disk.
 */
#include "platform/fs/path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// Byte offsets of the separators of `path`.
template <typename F>
void for_each_separator(std::string_view path, F f) {
    for (std::size_t i = 0; i < path.size(); i += text_char_bytes(path, i)) {
        if (path_is_separator(path[i]))
            f(i);
    }
}

bool ends_with_separator(std::string_view path) {
    // The last byte alone could be the second half of a character, so the walk starts at the front
    // and keeps the verdict on the last character. An empty path gives false.
    bool last = false;
    for (std::size_t i = 0; i < path.size(); i += text_char_bytes(path, i)) {
        last = path_is_separator(path[i]);
    }
    return last;
}

bool exists(const std::string& native) {
    struct stat st;
    // lstat does not follow a link at the end of the path, so a link whose target is gone still
    // counts as existing.
    return lstat(native.c_str(), &st) == 0;
}

char ascii_lower(char c) {
    // Bytes outside A to Z pass unchanged, so non-ASCII letters in UTF-8 names must match exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i]))
            return false;
    }
    return true;
}

// The entry of folder `dir` whose name equals `name` but for letter case;
// the smallest such name when there are several, empty when there is none.
std::string find_entry(const std::string& dir, const std::string& name) {
    // An empty `dir` is the start of a relative path, hence the current folder.
    std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(dir.empty() ? "." : dir.c_str()), closedir);
    std::string best;
    if (!d)
        return best;
    while (dirent* e = readdir(d.get())) {
        std::string_view entry(e->d_name);
        // readdir gives no fixed order; taking the smallest name makes the choice repeatable. Of
        // "Readme" and "README", "readme" finds "README".
        if (equal_ignoring_case(entry, name) && (best.empty() || entry < best))
            best = entry;
    }
    return best;
}

// Linux paths are UTF-8, where '/' is always a separator by itself.
std::vector<std::string> split_native(std::string_view native) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= native.size()) {
        std::size_t end = native.find('/', start);
        if (end == std::string_view::npos)
            end = native.size();
        if (end > start)
            parts.emplace_back(native.substr(start, end - start));
        // After the last part this passes the size and ends the loop. "a//b/" gives "a" and "b".
        start = end + 1;
    }
    return parts;
}

std::string join_native(const std::string& dir, const std::string& name) {
    if (dir.empty())
        return name;
    return dir.back() == '/' ? dir + name : dir + '/' + name;
}

}  // namespace

std::vector<std::string> path_split(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Called at each separator and once more at the end of the path for the last component. A
    // drive letter stays a component: "C:\a" gives "C:" and "a".
    auto take = [&](std::size_t end) {
        if (end > start)
            parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    };
    for_each_separator(path, take);
    take(path.size());
    return parts;
}

bool path_is_absolute(std::string_view path) {
    if (path.empty())
        return false;
    if (path_is_separator(path[0]))
        return true;
    char c = ascii_lower(path[0]);
    // The colon is enough: "C:name" counts as absolute even without a separator after it.
    return path.size() >= 2 && c >= 'a' && c <= 'z' && path[1] == ':';
}

std::string path_join(std::string_view dir, std::string_view name) {
    std::string out(dir);
    if (!dir.empty() && !ends_with_separator(dir))
        out += '/';
    // `name` is appended as it stands, even when it starts with a separator: "a" and "/b" give
    // "a//b".
    out += name;
    return out;
}

namespace {

// The first `n` components of `a` and `b` are equal but for letter case.
bool same_components(const std::vector<std::string>& a, const std::vector<std::string>& b,
                     std::size_t n) {
    // Both lists must hold at least `n` components; callers compare the sizes first.
    for (std::size_t i = 0; i < n; ++i)
        if (!equal_ignoring_case(a[i], b[i]))
            return false;
    return true;
}

}  // namespace

bool path_same(std::string_view a, std::string_view b) {
    const std::vector<std::string> pa = path_split(a), pb = path_split(b);
    // Splitting drops the leading separator, so "/a" and "a" have equal components and differ only
    // in this test. "." and ".." are compared as ordinary names.
    return path_is_absolute(a) == path_is_absolute(b) && pa.size() == pb.size() &&
           same_components(pa, pb, pa.size());
}

bool path_within(std::string_view folder, std::string_view path) {
    const std::vector<std::string> pf = path_split(folder), pp = path_split(path);
    // The size test must come before the comparison, which would otherwise read past the end of
    // `pp`. It also makes a folder not lie within itself. "Data\x" is within "data", but
    // "data/x/../y" is refused although it would end up inside.
    if (path_is_absolute(folder) != path_is_absolute(path) || pp.size() <= pf.size() ||
        !same_components(pf, pp, pf.size()))
        return false;
    return std::none_of(pp.begin() + long(pf.size()), pp.end(),
                        [](const std::string& part) { return part == ".."; });
}

int path_to_native(std::string_view path, std::string& native) {
    std::string slashed(path);
    // One byte replaces one byte, so the offsets found in `path` hold in `slashed`. This has to
    // happen before the conversion, which can change the length of the text.
    for_each_separator(path, [&](std::size_t i) { slashed[i] = '/'; });
    return text_to_utf8(slashed, native);
}

int path_from_native(std::string_view native, std::string& path) {
    return text_to_sjis(native, path);
}

int path_find_case(std::string_view native, std::string& found) {
    // `native` must not be a view of `found`, which is emptied before `native` is read.
    found.clear();
    bool absolute = !native.empty() && native[0] == '/';
    bool trailing = !native.empty() && native.back() == '/';
    std::vector<std::string> parts = split_native(native);
    std::string dir = absolute ? "/" : "";
    // A path without components, "" or "/", is reported as not found.
    bool missing = parts.empty();
    // A path that names an entry as written is resolved by the system in one
    // call; only a path that does not is searched a component at a time.
    const bool whole = !missing && exists(std::string(native));
    for (const std::string& part : parts) {
        std::string name = part;
        // Once a component is missing, the rest is appended as given without looking at the disk.
        // With "/srv/Data" on disk, "/srv/data/new.txt" gives "/srv/Data/new.txt" and
        // ST_FILE_OPEN.
        if (!missing && !whole && !exists(join_native(dir, part))) {
            name = find_entry(dir, part);
            if (name.empty()) {
                missing = true;
                name = part;
            }
        }
        dir = join_native(dir, name);
    }
    found = dir;
    if (trailing && !parts.empty())
        found += '/';
    return missing ? ST_FILE_OPEN : ST_OK;
}

int path_resolve(std::string_view path, std::string& native) {
    std::string mapped;
    int st = path_to_native(path, mapped);
    if (st != ST_OK) {
        native.clear();
        return st;
    }
    return path_find_case(mapped, native);
}

std::FILE* path_fopen(std::string_view path, const char* mode) {
    std::string native;
    // ST_FILE_OPEN is let through because a writing mode may create the file at the path found; a
    // reading mode then fails in fopen.
    if (path_resolve(path, native) == ST_BAD_ARG)
        return nullptr;
    return std::fopen(native.c_str(), mode);
}

bool path_confine(std::string_view folder, std::string_view name, std::string& out) {
    out.clear();
    // A NUL would end the path early once it is passed on as a C string, so the name opened would
    // not be the one checked here.
    if (name.empty() || path_is_absolute(name) || name.find('\0') != std::string_view::npos)
        return false;
    for (const std::string& part : path_split(name)) {
        if (part == "..")
            return false;
    }
    out = path_join(folder, name);
    return true;
}

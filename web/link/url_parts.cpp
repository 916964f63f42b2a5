// URL kinds and parts, URL paths as local paths, and local file copies.
#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fs/path.h"
#include "platform/fs/safe_save.h"
#include "platform/net/url.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "web/link/browser_link.h"
#include "web/link/link_internal.h"

namespace brws_url {

// Sorts URLs by scheme, splits them into host, port, path and fragment, and converts between URL
// paths and local paths for file copies. A scheme's position in this table is its kind number,
// which Brws_UrlKind returns and Brws_SplitUrl compares with literals (1 http, 4 news, 8 file), so
// the order must not change. A path from Brws_SplitUrl can go on to Brws_CopyLocalFile, which
// decodes it before copying.
const char* const kSchemes[] = {"ftp:",    "http:", "gopher:", "mailto:",   "news:",   "nntp:",
                                "telnet:", "wais:", "file:",   "prospero:", "mailbox:"};

// Host and port of "//host:port/..." at the front of `rest` (a "//" further
// on is part of the path); `rest` is left
// after the host's "/". False for a port that is not a number 0-65535.
bool split_host(std::string& rest, BrwsUrlParts* parts, bool* slashAfterHost) {
    *slashAfterHost = true;
    if (rest.compare(0, 2, "//") != 0)
        return true;
    rest.erase(0, 2);
    // Four slashes in a row mean an empty host: the remaining "//..." is kept whole as the path.
    if (rest.compare(0, 2, "//") == 0)
        return true;
    // The host is cut at the slash before the colon is sought, so a colon in the path is not taken
    // for a port. "//h:80/a/b" gives host h, port 80 and rest "a/b".
    const size_t slash = rest.find('/');
    std::string host = rest.substr(0, slash);
    rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    *slashAfterHost = slash != std::string::npos;
    const size_t colon = host.find(':');
    if (colon != std::string::npos) {
        const std::string port = host.substr(colon + 1);
        char* end = nullptr;
        const long value = std::strtol(port.c_str(), &end, 10);
        if (port.empty() || *end != '\0' || value < 0 || value > 65535)
            return false;
        parts->port = static_cast<int>(value);
        host.resize(colon);
    }
    parts->host = host;
    return true;
}

}  // namespace brws_url

int Brws_UrlKind(const char* url, const char** rest) {
    for (int kind = 0; kind < static_cast<int>(std::size(brws_url::kSchemes)); ++kind) {
        const char* scheme = brws_url::kSchemes[kind];
        // Without a linked browser http is not recognised: the result is -1 and *rest is the
        // entire URL.
        if (kind == 1 && g_browserLink.kind == BK_NONE)
            continue;
        if (strncasecmp(url, scheme, std::strlen(scheme)) == 0) {
            if (rest != nullptr)
                *rest = url + std::strlen(scheme);
            return kind;
        }
    }
    if (rest != nullptr)
        *rest = url;
    return -1;
}

// Accepts http, news, file and URLs without a known scheme; others return 0 with just the kind
// filled in.
int Brws_SplitUrl(const char* url, BrwsUrlParts* parts) {
    const char* after = nullptr;
    *parts = BrwsUrlParts{};
    parts->kind = Brws_UrlKind(url, &after);
    if (parts->kind != -1 && parts->kind != 1 && parts->kind != 4 && parts->kind != 8)
        return 0;
    std::string rest = after;
    bool slashAfterHost = true;
    if (!brws_url::split_host(rest, parts, &slashAfterHost))
        return 0;
    if (parts->kind != 4) {
        // The query goes first, then the fragment is split off with its "#": "a#b?c" leaves path
        // "a" and fragment "#b". News URLs skip this and keep both characters.
        rest = rest.substr(0, rest.find('?'));
        const size_t hash = slashAfterHost ? rest.find('#') : std::string::npos;
        if (hash != std::string::npos) {
            parts->fragment = rest.substr(hash);
            rest.resize(hash);
        }
    }
    parts->path = rest;
    return 1;
}

bool Brws_UrlPathToLocal(const std::string& urlPath, std::string* local) {
    std::string decoded;
    // The quote is sought after decoding so that %22 is caught too. On failure *local is
    // unchanged. Brws_SplitUrl has removed the slash after the host, and it is put back here:
    // "C:/a%20b" becomes "/C:/a b".
    if (!url_percent_decode(urlPath, &decoded, std::string::npos) ||
        decoded.find('"') != std::string::npos)
        return false;
    *local = (urlPath.empty() || urlPath[0] != '/' ? "/" : "") + decoded;
    return true;
}

std::string Brws_LocalToUrlPath(const std::string& path) {
    std::string out = path.empty() || path_is_separator(path[0]) ? "" : "/";
    for (size_t i = 0; i < path.size();) {
        const size_t n = text_char_bytes(path, i);
        // Stepping by whole characters leaves a backslash byte inside a multi-byte character
        // alone; only a single-byte one becomes "/".
        out += n == 1 && path[i] == '\\' ? std::string("/") : path.substr(i, n);
        i += n;
    }
    return out;
}

// -1 stands for a missing, unresolvable or non-regular file, since 0 is the size of an empty one.
long long Brws_FileSize(const std::string& path) {
    std::string native;
    struct stat st {};
    if (path_resolve(path, native) != ST_OK || stat(native.c_str(), &st) != 0 ||
        !S_ISREG(st.st_mode))
        return -1;
    return static_cast<long long>(st.st_size);
}

bool brws_copy_file(const std::string& from, const std::string& to) {
    std::string source, target;
    if (path_resolve(from, source) != ST_OK || path_to_native(to, target) != ST_OK)
        return false;
    struct stat st {};
    if (stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    std::FILE* in = std::fopen(source.c_str(), "rb");
    if (in == nullptr)
        return false;
    const int saved = safe_save(target, [in](std::FILE* out) {
        char buffer[8192];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            if (std::fwrite(buffer, 1, n, out) != n)
                return ST_FILE_WRITE;
        // fread returns 0 at the end of the file and on an error alike; ferror tells them apart,
        // so a partly read source is reported as a failure.
        return std::ferror(in) ? ST_FILE_READ : ST_OK;
    });
    std::fclose(in);
    return saved == ST_OK;
}

int Brws_CopyLocalFile(const std::string& urlPath, const std::string& file) {
    std::string local;
    return Brws_UrlPathToLocal(urlPath, &local) && brws_copy_file(local, file) ? 1 : 0;
}

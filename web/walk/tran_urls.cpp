// TranURLs: the walk over one page's links and the rewriting of the page.
#include "web/walk/tran_urls.h"

#include <strings.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "app/settings/settings.h"
#include "editor/htmllinks/htmllinks.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "web/cache/cache_settings.h"
#include "web/link/browser_link.h"

namespace tran_urls {

constexpr int kHttp = 1;
constexpr int kFile = 8;
constexpr int kNoScheme = -1;
// The absolute URL of a link fits the page road's 1024-byte buffers.
constexpr size_t kUrlMax = 1023;

// The length of `url` up to its last "/", or npos when that "/" follows
// another "/" (only the scheme and host are left) or there is none.
size_t last_segment(const std::string& url) {
    const size_t slash = url.rfind('/');
    if (slash == std::string::npos || (slash > 0 && url[slash - 1] == '/'))
        return std::string::npos;
    return slash;
}

}  // namespace tran_urls

TranURLs::TranURLs(WalkFetch fetch, int useCacheFlag, int sameHostFlag)
    : useCache(useCacheFlag), sameHostOnly(sameHostFlag), fetch_(std::move(fetch)) {}

int TranURLs::TranOnePage(unsigned, const std::vector<std::string>& found, int noHttp) {
    using namespace tran_urls;
    BrwsUrlParts page;
    Brws_SplitUrl(baseUrl.c_str(), &page);
    int status = 0;
    for (const std::string& text : found) {
        // An empty link or a bare fragment names this page itself.
        if (text.empty() || text[0] == '#')
            continue;
        BrwsUrlParts link;
        if (Brws_SplitUrl(text.c_str(), &link) == 0 ||
            (link.kind != kHttp && link.kind != kFile && link.kind != kNoScheme))
            continue;
        std::string target = text;
        if (link.kind == kNoScheme && !link.host.empty()) {
            // "//host/x" has the page's scheme; only an http page's is
            // known to mean a host.
            if (page.kind != kHttp)
                continue;
            link.kind = kHttp;
            target = "http:" + text;
        } else if (link.kind == kNoScheme) {
            target = resolve_relative_url(baseUrl, text);
        }
        if (sameHostOnly != 0 && link.kind == kHttp && link.host != page.host)
            continue;
        // A remote page never has a local file fetched into the cache.
        if (link.kind == kFile && page.kind != kFile)
            continue;
        if (target.size() > kUrlMax)
            continue;
        if (trace != nullptr)
            trace("TranURLs::TranOnePage %s ", target.c_str());
        WalkLink entry{text, target, {}, {}};
        status = fetch_(target, useCache, noHttp, &entry.source, &entry.result);
        if (status == 0) {
            if (trace != nullptr)
                trace("TranURLs::TranOnePage OK %s ", target.c_str());
            links.push_back(std::move(entry));
        } else if (status == 1) {
            break;
        } else if (trace != nullptr) {
            trace("TranURLs::TranOnePage NG!! %s %d", target.c_str(), status);
        }
    }
    return status;
}

int TranURLs::ConvertLinks(unsigned mask) {
    const CacheConfig config = cache_config_from(g_settings);
    const std::string temp = cache_temp_name(config, "cnv", "tmp");
    if (temp.empty())
        return 0;
    const auto rewrite = [this](std::string_view value, unsigned) {
        for (const WalkLink& link : links)
            if (link.text.size() == value.size() &&
                strncasecmp(link.text.data(), value.data(), value.size()) == 0)
                return "file://" + Brws_LocalToUrlPath(link.result);
        return std::string(value);
    };
    const bool done = html_rewrite_links(result.c_str(), mask, temp.c_str(), rewrite) == 1 &&
                      swap_files(config, result, temp) == 1;
    // The temporary name now holds the old page (or the unfinished copy).
    std::string native;
    std::error_code error;
    if (path_to_native(temp, native) == ST_OK)
        std::filesystem::remove(native, error);
    return done ? 1 : 0;
}

std::string resolve_relative_url(const std::string& base, const std::string& link) {
    using tran_urls::last_segment;
    std::string b = base;
    if (!b.empty() && b.back() == '/')
        b.pop_back();
    std::string l = link;
    for (;;) {
        if (l.rfind("./", 0) == 0) {
            l.erase(0, 2);
        } else if (l.rfind("../", 0) == 0) {
            l.erase(0, 3);
            const size_t cut = last_segment(b);
            if (cut != std::string::npos)
                b.resize(cut);
        } else if (l.rfind('/', 0) == 0) {
            l.erase(0, 1);
            for (size_t cut = last_segment(b); cut != std::string::npos; cut = last_segment(b))
                b.resize(cut);
        } else {
            break;
        }
    }
    return b + "/" + l;
}

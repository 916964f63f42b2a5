// The link walk: one translated page with the pages its links name, each
// fetched and translated through the cache, and the page rewritten so that
// its links point at the local translated pages. The page road walks a
// page's frames one level deep; the fetch and translation of one page is
// the road's, handed in as a function.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Fetches and translates the page at `url` into `result` (its source into
// `source`); the page road's status (0 done, 1 stopped by the user, other
// values a failure).
using WalkFetch = std::function<int(const std::string& url, int useCache, int noHttp,
                                    std::string* source, std::string* result)>;

// A link of a page that was translated.
struct WalkLink {
    std::string text;    // as written in the page
    std::string url;     // absolute
    std::string source;  // the fetched source's file name
    std::string result;  // the translated file
};

class TranURLs {
public:
    TranURLs(WalkFetch fetch, int useCache, int sameHostOnly);
    virtual ~TranURLs() = default;

    // Fetches and translates the pages `links` name (the link values of
    // kinds `mask`); the status of the last link handled (1: the user
    // stopped and the walk ended there). Kinds other than http, file and
    // none are skipped; with same host only, http links to other hosts; a
    // file link from a page that is not itself a local file; an empty link
    // or a bare "#fragment"; a link whose URL is longer than 1023 bytes. A
    // link with a scheme is taken whole, "//host/x" from an http page as
    // an http link, one without a host is resolved against the base URL.
    int TranOnePage(unsigned mask, const std::vector<std::string>& links, int noHttp);
    // Rewrites the translated file so that each translated link points at
    // its local translated page; 1 done, 0 when the page stays as it was.
    int ConvertLinks(unsigned mask);

    std::string url;      // the page
    std::string source;   // its source's file name
    std::string result;   // its translated file
    std::string baseUrl;  // for relative links
    int useCache;
    int sameHostOnly;
    int converted = 0;  // the links were walked: the file is to be rewritten
    std::vector<WalkLink> links;
    // Told each link's URL and how its fetch ended; null: nothing.
    void (*trace)(const char* format, ...) = nullptr;

private:
    WalkFetch fetch_;
};

// `link` made absolute against `base`: "./" dropped, "/" keeps only the
// base's scheme and host, "../" climbs one folder.
std::string resolve_relative_url(const std::string& base, const std::string& link);

// TranURLs: the walk over one page's links and the rewriting of the page.
#include "web/walk/tran_urls.h"

#include <utility>

TranURLs::TranURLs(WalkFetch fetch, int useCacheFlag, int sameHostFlag)
    : useCache(useCacheFlag), sameHostOnly(sameHostFlag), fetch_(std::move(fetch)) {}

int TranURLs::TranOnePage(unsigned, const std::vector<std::string>&, int) {
    return 0;
}

int TranURLs::ConvertLinks(unsigned) {
    return 0;
}

std::string resolve_relative_url(const std::string& base, const std::string& link) {
    return base + "/" + link;
}

// The bridge's page cache and the pages that describe it, as Netscape
// wrote them: "about:" + URL names the local file holding a page, and
// "about:cache" lists every cached page. Clients find the fields by fixed
// markers ("<B>Local cache file:</B></TD><TD>" up to "</TD>"; a "URL: "
// line whose third line after begins "<tt>&nbsp;Local filename: </tt>"),
// so the layout is kept exactly. File names are relative to the cache
// folder, which the bridge publishes as Netscape's "Cache Dir".
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CachedPage {
    std::string url;
    std::string name;  // a file directly inside the cache folder
};

// The name a page's copy has in the cache folder: 16 hex digits of the
// URL's FNV-1a hash and ".htm".
std::string cache_file_name(std::string_view url);

// The pages of the URL cache whose local file lies directly inside
// `folder` (a Linux path), newest first. A URL holding '<', '>' or '"'
// is left out: it would break the pages' markers.
std::vector<CachedPage> cached_pages(const std::string& folder);

// The page "about:" + `url`: its local cache file, or "none".
std::string about_url_page(std::string_view url, const std::vector<CachedPage>& pages);
// The page "about:cache": one entry of four lines per cached page.
std::string about_cache_page(const std::vector<CachedPage>& pages);

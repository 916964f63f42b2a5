// The bridge's about: pages, read back the way the browser link's clients
// read Netscape's: by the markers, line by line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "browser/cache_pages.h"
#include "platform/ipc/desktop.h"
#include "platform/net/urlcache.h"
#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

// The markers are matched byte for byte, with the number of &nbsp; entities and the spaces
// included, so a change in the pages' layout shows up as "<no marker>" or as entries missing from
// the listing.
const std::string kLocalMarker = "<B>Local cache file:</B></TD><TD>";
const std::string kUrlMarker =
    "<tt>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;URL: </tt><A "
    "TARGET=Internal_URL_Info HREF=";
const std::string kFileMarker = "<tt>&nbsp;Local filename: </tt>";

// The local file an "about:" + URL page names, from its first 2048 bytes.
std::string local_file_of(const std::string& page) {
    // The cut applies to the closing tag as well: a name that runs past byte 2048 gives "<no
    // end>". Both failure strings differ from the page's own "none", so a failed comparison tells
    // which part was not found.
    const std::string head = page.substr(0, 2048);
    const size_t at = head.find(kLocalMarker);
    if (at == std::string::npos)
        return "<no marker>";
    const size_t from = at + kLocalMarker.size();
    const size_t end = head.find("</TD>", from);
    return end == std::string::npos ? "<no end>" : head.substr(from, end - from);
}

// The entries of an "about:cache" page: a URL line, and its local file on
// the third line after it.
std::vector<CachedPage> listing_of(const std::string& page) {
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::vector<CachedPage> out;
    // Adding 3 to i, rather than taking 3 from the size, keeps lines[i + 3] in range without
    // wrapping below zero on a page of fewer than three lines. rfind with position 0 matches at
    // the start of the line only.
    for (size_t i = 0; i + 3 < lines.size(); ++i) {
        if (lines[i].rfind(kUrlMarker, 0) != 0 || lines[i + 3].rfind(kFileMarker, 0) != 0)
            continue;
        // The search starts after the marker because the marker's own <tt> and </tt> hold a '>'.
        // The next one closes the A tag, and the link text follows it.
        const size_t gt = lines[i].find('>', kUrlMarker.size());
        const size_t end = lines[i].find("</A><BR>", gt);
        const std::string& f = lines[i + 3];
        // The file marker is 31 characters long, so with a 20-character name <BR> stands at 51 and
        // the length is 51 - 31 = 20.
        out.push_back({lines[i].substr(gt + 1, end - gt - 1),
                       f.substr(kFileMarker.size(), f.find("<BR>") - kFileMarker.size())});
    }
    return out;
}

TEST(CachePages, AboutUrlNamesTheCachedFileOrNone) {
    const std::vector<CachedPage> pages = {{"http://h/a.html", "0123456789abcdef.htm"},
                                           {"http://h/b/", "fedcba9876543210.htm"}};
    EXPECT_EQ(local_file_of(about_url_page("http://h/a.html", pages)), "0123456789abcdef.htm");
    EXPECT_EQ(local_file_of(about_url_page("http://h/b/", pages)), "fedcba9876543210.htm");
    EXPECT_EQ(local_file_of(about_url_page("http://h/other.html", pages)), "none");
    // A URL is text in the page, never markup.
    const std::string page = about_url_page("http://h/<B>Local cache file:</B></TD><TD>x", {});
    EXPECT_EQ(local_file_of(page), "none");
    EXPECT_EQ(page.find("<B>Local cache file:</B></TD><TD>x"), std::string::npos);
}

TEST(CachePages, AboutCacheListsEveryEntryByTheMarkers) {
    const std::vector<CachedPage> pages = {{"http://h/a.html", "0123456789abcdef.htm"},
                                           {"http://h/q?x=1&y=2", "fedcba9876543210.htm"}};
    const std::vector<CachedPage> read = listing_of(about_cache_page(pages));
    ASSERT_EQ(read.size(), pages.size());
    // listing_of decodes no entities, so the & of q?x=1&y=2 has to stand as it is in the link
    // text.
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(read[i].url, pages[i].url);
        EXPECT_EQ(read[i].name, pages[i].name);
    }
    EXPECT_TRUE(listing_of(about_cache_page({})).empty());
}

TEST(CachePages, ListsOnlyFilesInsideTheCacheFolder) {
    TempDir dir;
    const char* saved = std::getenv("SUITE_DESKTOP");
    // The value is copied because setenv may invalidate the pointer getenv returned.
    const std::string restore = saved != nullptr ? saved : "";
    setenv("SUITE_DESKTOP", dir.file("desktop").c_str(), 1);
    const std::string folder = dir.file("cache");
    struct Record {
        std::string url, file;
        bool listed;
    };
    // The "/../" and "/sub/" paths both begin with the folder's name, so comparing prefixes would
    // not be enough to leave them out.
    const Record records[] = {
        {"http://h/in.html", folder + "/" + cache_file_name("http://h/in.html"), true},
        {"http://h/outside.html", "/etc/passwd", false},
        {"http://h/up.html", folder + "/../x.htm", false},
        {"http://h/deeper.html", folder + "/sub/x.htm", false},
        {"http://h/<b>.html", folder + "/y.htm", false},
    };
    for (const Record& r : records)
        ASSERT_EQ(urlcache_record(r.url, r.file), ST_OK) << r.url;
    const std::vector<CachedPage> pages = cached_pages(folder);
    // Put back after cached_pages has run under the same value as the recording, and before the
    // size check, which leaves the test when it fails.
    setenv("SUITE_DESKTOP", restore.c_str(), 1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].url, "http://h/in.html");
    EXPECT_EQ(pages[0].name, cache_file_name("http://h/in.html"));
}

TEST(CachePages, FileNamesAreFixedPerUrl) {
    EXPECT_EQ(cache_file_name("http://h/a"), cache_file_name("http://h/a"));
    EXPECT_NE(cache_file_name("http://h/a"), cache_file_name("http://h/b"));
    // Even the empty URL gets a name of full length, as long as 0123456789abcdef.htm.
    EXPECT_EQ(cache_file_name("").size(), 20u);
}

}  // namespace

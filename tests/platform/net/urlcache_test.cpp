// The URL cache over a history database made like the browser's and the
// suite's own index, in a profile of the test's own.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ipc/desktop.h"
#include "platform/net/urlcache.h"
#include "platform/status.h"
#include "platform/win/last_error.h"
#include "support/temp_dir.h"

namespace {

// Points SUITE_DESKTOP into a temporary directory for each test, so that history and index start
// empty, and puts the saved value back afterwards.
class UrlCacheTest : public ::testing::Test {
protected:
    UrlCacheTest() {
        // The value is copied before setenv runs, because the pointer from getenv may not survive
        // the change.
        saved_ = std::getenv("SUITE_DESKTOP") ? std::getenv("SUITE_DESKTOP") : "";
        setenv("SUITE_DESKTOP", dir_.file("desktop").c_str(), 1);
    }
    ~UrlCacheTest() override { setenv("SUITE_DESKTOP", saved_.c_str(), 1); }

    // The browser's history with `urls` (url, last visit), as Chromium keeps it.
    void History(const std::vector<std::pair<std::string, int64_t>>& urls) {
        std::string profile;
        ASSERT_EQ(profile_dir(&profile), ST_OK);
        // sqlite3_open creates the database file but not the directories above it.
        std::filesystem::create_directories(profile + "/browser/Default");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((profile + "/browser/Default/History").c_str(), &db), SQLITE_OK);
        sqlite3_exec(db,
                     "CREATE TABLE urls(id INTEGER PRIMARY KEY, url LONGVARCHAR, title "
                     "LONGVARCHAR, visit_count INTEGER, last_visit_time INTEGER)",
                     nullptr, nullptr, nullptr);
        for (auto& [url, t] : urls) {
            const std::string sql =
                "INSERT INTO urls(url, title, visit_count, last_visit_time) "
                "VALUES('" +
                url + "', '', 1, " + std::to_string(t) + ")";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
    }

    TempDir dir_;
    std::string saved_;
    // The bytes are read through a structure pointer, hence the alignment. The two strings of an
    // entry lie in the same buffer behind the structure.
    alignas(8) char buffer_[4096];
    INTERNET_CACHE_ENTRY_INFOA* info_ = reinterpret_cast<INTERNET_CACHE_ENTRY_INFOA*>(buffer_);
};

// No history file exists here, and that must count as an empty cache. The two calls report it
// differently: the enumeration has no more items, the lookup finds no file.
TEST_F(UrlCacheTest, EmptyCacheHasNoEntries) {
    DWORD size = 4090;
    EXPECT_EQ(FindFirstUrlCacheEntryA("*.*", info_, &size), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_ITEMS));
    EXPECT_FALSE(GetUrlCacheEntryInfoA("http://h/", info_, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(UrlCacheTest, EntriesJoinVisitedAndFetchedPages) {
    // The three pages cover each origin: a.html is only visited, b.html is visited and fetched,
    // c.txt is only fetched. b.html must come out as one entry, not two.
    History({{"http://h/a.html", 30}, {"http://h/b.html", 20}});
    ASSERT_EQ(urlcache_record("http://h/b.html", "/tmp/cache/b.htm"), ST_OK);
    ASSERT_EQ(urlcache_record("http://h/c.txt", "/tmp/cache/c.txt"), ST_OK);
    // Refused records must leave no trace: the enumeration below finds only the three good URLs.
    for (const char* bad : {"http://h/\tx", "http://h/\n"})
        EXPECT_EQ(urlcache_record(bad, "/tmp/x"), ST_BAD_ARG);
    EXPECT_EQ(urlcache_record("http://h/d", ""), ST_BAD_ARG);

    struct Case {
        const char* url;
        const char* file;
    };
    const Case cases[] = {
        {"http://h/a.html", ""},
        {"http://h/b.html", "/tmp/cache/b.htm"},
        {"http://h/c.txt", "/tmp/cache/c.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        DWORD size = 10;
        EXPECT_FALSE(GetUrlCacheEntryInfoA(c.url, info_, &size));
        EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
        // A buffer that is too small reports the full need: the structure, both strings and their
        // two NULs. For b.html that is 15 + 16 + 2 = 33 bytes beyond the structure.
        EXPECT_EQ(size, sizeof *info_ + std::strlen(c.url) + std::strlen(c.file) + 2);
        // The failed call changed the size, so it is set again.
        size = 4090;
        ASSERT_TRUE(GetUrlCacheEntryInfoA(c.url, info_, &size));
        EXPECT_STREQ(info_->lpszSourceUrlName, c.url);
        EXPECT_STREQ(info_->lpszLocalFileName, c.file);
        // The local file name must end, NUL included, within the size given back.
        EXPECT_LE(info_->lpszLocalFileName + std::strlen(c.file) + 1, buffer_ + size);
    }
    EXPECT_EQ(info_->LastAccessTime.dwLowDateTime, 0u);  // c was fetched, never visited

    // Enumeration: newest visit first, then the fetched pages; a small
    // buffer gives the same entry again.
    std::vector<std::string> urls;
    DWORD size = 4090;
    HINTERNET find = FindFirstUrlCacheEntryA("*.*", info_, &size);
    ASSERT_NE(find, nullptr);
    urls.push_back(info_->lpszSourceUrlName);
    // 30 microseconds are 300 units of 100 ns. Chromium's times and FILETIME both count from 1601,
    // so only the unit changes.
    EXPECT_EQ(info_->LastAccessTime.dwLowDateTime, 300u);  // microseconds to 100 ns
    // 20 bytes cannot hold an entry. The failed call must not move on, or b.html would be missing
    // from the list below.
    size = 20;
    EXPECT_FALSE(FindNextUrlCacheEntryA(find, info_, &size));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // The size is both input and output, so it is set to the full buffer before each call.
    for (size = 4090; FindNextUrlCacheEntryA(find, info_, &size); size = 4090)
        urls.push_back(info_->lpszSourceUrlName);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_ITEMS));
    EXPECT_TRUE(FindCloseUrlCache(find));
    // A closed handle must be recognised as such, both by a second close and by a further step.
    EXPECT_FALSE(FindCloseUrlCache(find));
    EXPECT_FALSE(FindNextUrlCacheEntryA(find, info_, &size));
    // Visit time 30 comes before 20, and c.txt, which has no visit, comes last.
    EXPECT_EQ(urls,
              (std::vector<std::string>{"http://h/a.html", "http://h/b.html", "http://h/c.txt"}));
}

// The module must hand out the program's own functions, so the addresses are compared, not just
// tested for null. A name it does not offer gives null, and so does loading a library other than
// this one, as kernel32.dll shows.
TEST(UrlCacheModule, WininetOffersTheFourCallsByName) {
    HMODULE wininet = LoadLibrary("WININET.DLL");
    ASSERT_NE(wininet, nullptr);
    struct Case {
        const char* name;
        FARPROC proc;
    };
    const Case cases[] = {
        {"GetUrlCacheEntryInfoA", reinterpret_cast<FARPROC>(&GetUrlCacheEntryInfoA)},
        {"FindFirstUrlCacheEntryA", reinterpret_cast<FARPROC>(&FindFirstUrlCacheEntryA)},
        {"FindNextUrlCacheEntryA", reinterpret_cast<FARPROC>(&FindNextUrlCacheEntryA)},
        {"FindCloseUrlCache", reinterpret_cast<FARPROC>(&FindCloseUrlCache)},
        {"InternetOpenA", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetProcAddress(wininet, c.name), c.proc) << c.name;
    EXPECT_EQ(LoadLibrary("kernel32.dll"), nullptr);
    EXPECT_TRUE(FreeLibrary(wininet));
}

}  // namespace

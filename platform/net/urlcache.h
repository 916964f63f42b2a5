// The URL cache: the pages the browser has visited and the pages the suite
// fetched, each with the local file that holds it when there is one, behind
// the names of WinINet's URL-cache calls.
//
// Visited pages come from the bridge's Chromium history (the "urls" table
// of <profile>/browser/Default/History), read from a copy, read-only, so
// the running browser's database is never touched or locked. Fetched pages
// come from the suite's own index (<profile>/urlcache.idx, one "url TAB
// local file" a line), written by urlcache_record. A URL in both is one
// entry with the fetched file. Entries are listed newest first.
//
// An entry is copied into the caller's buffer: the structure, then its
// strings, all within *size bytes. A buffer too small gives FALSE with
// ERROR_INSUFFICIENT_BUFFER and the size needed in *size.
#pragma once

#include <string>

#include "platform/reg/registry.h"
#include "platform/win/types.h"

constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD NORMAL_CACHE_ENTRY = 0x00000001;

struct INTERNET_CACHE_ENTRY_INFOA {
    DWORD dwStructSize;
    char* lpszSourceUrlName;
    char* lpszLocalFileName;  // "" when no local copy is kept
    DWORD CacheEntryType;
    DWORD dwUseCount;
    DWORD dwHitRate;
    DWORD dwSizeLow;
    DWORD dwSizeHigh;
    FILETIME LastModifiedTime;
    FILETIME ExpireTime;
    FILETIME LastAccessTime;  // the last visit
    FILETIME LastSyncTime;
    char* lpHeaderInfo;
    DWORD dwHeaderInfoSize;
    char* lpszFileExtension;
    DWORD dwExemptDelta;
};

struct HINTERNET__;
using HINTERNET = HINTERNET__*;

// FALSE with ERROR_FILE_NOT_FOUND for a URL the cache does not hold.
BOOL GetUrlCacheEntryInfoA(const char* url, INTERNET_CACHE_ENTRY_INFOA* info, DWORD* size);
// The pattern is "*.*" or null (every entry). Null with ERROR_NO_MORE_ITEMS
// when the cache is empty, or ERROR_INSUFFICIENT_BUFFER (call again with
// the size given).
HINTERNET FindFirstUrlCacheEntryA(const char* pattern, INTERNET_CACHE_ENTRY_INFOA* info,
                                  DWORD* size);
// The next entry; FALSE with ERROR_NO_MORE_ITEMS after the last, or with
// ERROR_INSUFFICIENT_BUFFER (the same entry comes on the next call).
BOOL FindNextUrlCacheEntryA(HINTERNET find, INTERNET_CACHE_ENTRY_INFOA* info, DWORD* size);
BOOL FindCloseUrlCache(HINTERNET find);

// Records that the suite fetched `url` into `localFile` (a path of the
// programs). ST_OK, ST_BAD_ARG for a URL or file with a tab or a control
// byte, or the status of the profile or the write.
int urlcache_record(const std::string& url, const std::string& localFile);

// The built-in module table: "wininet.dll" (letter case ignored) offers
// the four calls above by their names.
struct HINSTANCE__;
using HMODULE = HINSTANCE__*;
using FARPROC = void (*)();
HMODULE LoadLibrary(const char* name);
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);

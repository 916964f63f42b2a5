// The translated-page cache. Every translated page is an HTML file in one
// folder named "<crc><mask>.htm": the CRC-32/BZIP2 of the page's source as 8
// lower-case hex digits and the translation options it was made with as 4.
// The same source met again is shown from the cache; with other options the
// closest earlier translation may serve, as far as the match mask allows.
// The folder has no index and also holds the web functions' temporary files.
//
// Deletion (pruning, clearing) only ever touches names of the cache's own
// kinds (cache_owns_name): a folder the settings name may hold other files.
// Paths are the programs' (Shift-JIS, either separator). UI thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

struct EjTranslationMode;

// Where the cache lives and how it matches, taken from the settings.
struct CacheConfig {
    std::string cacheDir;        // SYSTEM CacheDir as stored; empty: default
    std::string programFolder;   // the default is its "Cache" folder
    uint32_t options = 0;        // cache_option_mask of the present settings
    uint32_t matchMask = 65535;  // BROWSER TranCacheMask
    int32_t keepDays = 2;        // BROWSER TranCacheDay
};

// The option bits of a cache name.
enum CacheOption : uint32_t {
    CO_UP = 1,
    CO_LONG = 2,
    CO_MEIREI = 4,
    CO_DESUMASU = 8,
    CO_NAKAGURO = 16,
    CO_LINK = 32,
    CO_HEADONLY = 64,
    CO_ADDORG = 128,
};

// One file of a folder listing.
struct CacheFileInfo {
    std::string path;
    uint32_t size = 0;
    time_t mtime = 0;
    uint32_t mark = 0;  // pruning: to be deleted
    int32_t score = 0;  // best match: this candidate's score
};
using CacheListing = std::vector<CacheFileInfo>;

// Called with each file pruning deletes, so the schedule forgets results
// naming it.
using CacheForget = std::function<void(const std::string& path)>;

// The folder, ending with a separator; created when it is not a directory.
std::string cache_folder(const CacheConfig& config);
// A fresh name in the cache folder: folder + first four characters of
// `prefix` + 4 hex digits + "." + first four of `extension`. The file is
// created empty (exclusively, owner only) so nobody else takes the name.
std::string cache_temp_name(const CacheConfig& config, const std::string& prefix,
                            const std::string& extension);

// One step of CRC-32/BZIP2 (polynomial 0x04C11DB7, MSB first, no
// reflection); the caller starts with 0xFFFFFFFF and complements the end.
uint32_t crc32_update(uint32_t crc, size_t length, const unsigned char* bytes);
// The checksum of a whole file; false when it cannot be read.
bool cache_file_crc(const std::string& path, uint32_t* crc);
// The 8-bit option mask of the translation mode and the three page options.
uint32_t cache_option_mask(const EjTranslationMode& mode, int32_t link, int32_t headOnly,
                           int32_t addOrg);

// The cache file name of `source` under the present options; empty when the
// source cannot be read.
std::string cache_page_name(const CacheConfig& config, const std::string& source);
// The best cached translation of the same source under other options,
// allowed by the match mask; empty when there is none.
std::string cache_best_match(const CacheConfig& config, const std::string& exact);
// The option mask of a cache file's name; 0 unless its stem is 12 long.
uint32_t cache_file_mask(const std::string& path);
// The number of bits 0-7 where the masks agree and `notMatchMask` is set.
int32_t cache_score(uint32_t fileMask, uint32_t currentMask, uint32_t notMatchMask);

// The plain files of `folder` (not links or folders) whose names match the
// shell pattern, letter case ignored, sorted by name (which decides ties in
// the best match).
CacheListing cache_list_files(const std::string& folder, const std::string& pattern);
// True for the names the cache makes: 12 hex digits + ".htm", its temporary
// names ("~ple", "~plin", "~plon", "~plj", "~c", "cnv", "x" + 4 hex digits
// and an extension) and "sch.log".
bool cache_owns_name(const std::string& name);

// Deletes the oldest cache files older than the day limit until the cache
// is below `maxMegabytes`; younger files stay whatever the size. 1.
int cache_prune(const CacheConfig& config, uint32_t maxMegabytes, const std::string& folder,
                const CacheForget& forget);
// Deletes every file of the cache's own names in the cache folder (the
// caller then has the schedule forget all results); the number deleted.
int cache_clear(const CacheConfig& config);

// Sets the file's last-write time to the present time (creating the file
// when missing); 1 on success, else 0.
int touch_file(const std::string& path);
// 1 when the cache folder's file system has at least `minMegabytes` free.
int disk_has_room(const CacheConfig& config, uint32_t minMegabytes);
// Exchanges the contents of two files by renaming through a temporary name;
// 1, or 0 with both files as they were.
int swap_files(const CacheConfig& config, const std::string& a, const std::string& b);

// What the cache asks of the system, replaceable by tests: the present time
// in seconds, and the free bytes of the file system holding a (native)
// folder (false when unknown).
struct CacheSystem {
    time_t (*now)(const void* context) = nullptr;
    bool (*freeBytes)(const void* context, const std::string& nativeFolder,
                      uint64_t* bytes) = nullptr;
    const void* context = nullptr;
};
// Installs `system` (null members: the real ones); returns the previous.
CacheSystem cache_set_system(const CacheSystem& system);

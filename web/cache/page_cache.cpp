// Names of the cache: checksums, option masks and the best match.
#include "web/cache/page_cache.h"

#include <array>
#include <bit>
#include <cstdio>

#include "app/settings/settings.h"
#include "platform/fs/path.h"
#include "web/cache/cache_internal.h"

namespace {

// Forms a page's cache name from its source's checksum and option mask, and finds the nearest
// translation made under other options. cache_page_name builds the name; cache_best_match takes
// such a name, drops the four mask digits to list files with the same checksum, and scores each by
// the option bits it shares with the present ones.
constexpr std::array<uint32_t, 256> crc_table() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = crc_table();

}  // namespace

uint32_t crc32_update(uint32_t crc, size_t length, const unsigned char* bytes) {
    for (size_t i = 0; i < length; ++i)
        crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ bytes[i]) & 0xFF];
    return crc;
}

bool cache_file_crc(const std::string& path, uint32_t* crc) {
    std::FILE* f = path_fopen(path, "rb");
    if (f == nullptr)
        return false;
    uint32_t c = 0xFFFFFFFFu;
    unsigned char piece[1024];
    size_t n;
    while ((n = std::fread(piece, 1, sizeof piece, f)) > 0)
        c = crc32_update(c, n, piece);
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    *crc = ~c;
    return ok;
}

uint32_t cache_option_mask(const EjTranslationMode& mode, int32_t link, int32_t headOnly,
                           int32_t addOrg) {
    using F = EjTranslationMode::Flag;
    // The position gives the bit, so this order must follow CO_UP to CO_NAKAGURO: NAKAGURO, at
    // index 4, sets 16.
    const F flags[] = {F::UP, F::LONG, F::MEIREI, F::DESUMASU, F::NAKAGURO};
    uint32_t mask = 0;
    for (size_t i = 0; i < std::size(flags); ++i)
        if (mode.flag[flags[i]] != 0)
            mask |= 1u << i;
    if (link != 0)
        mask |= CO_LINK;
    if (headOnly != 0)
        mask |= CO_HEADONLY;
    if (addOrg != 0)
        mask |= CO_ADDORG;
    return mask;
}

std::string cache_page_name(const CacheConfig& config, const std::string& source) {
    uint32_t crc = 0;
    if (!cache_file_crc(source, &crc))
        return {};
    char name[32];
    std::snprintf(name, sizeof name, "%08x%04x.htm", crc, config.options & 0xFFFF);
    return cache_folder(config) + name;
}

uint32_t cache_file_mask(const std::string& path) {
    const std::string stem = cache_name_stem(path);
    if (stem.size() != 12)
        return 0;
    unsigned mask = 0;
    // Reads from the ninth character on: "0123456700a1" gives 0xa1.
    if (std::sscanf(stem.c_str() + 8, "%x", &mask) != 1)
        return 0;
    return mask;
}

int32_t cache_score(uint32_t fileMask, uint32_t currentMask, uint32_t notMatchMask) {
    // Masks 0x21 and 0x23 differ in one bit, so with all eight bits counted the score is 7.
    return std::popcount(~(fileMask ^ currentMask) & notMatchMask & 0xFFu);
}

std::string cache_best_match(const CacheConfig& config, const std::string& exact) {
    const uint32_t cur = config.options;
    const uint32_t m = config.matchMask & 0xFFFF;
    const size_t cut = cache_name_start(exact);
    const std::string stem = cache_name_stem(exact);
    if (stem.size() < 4)
        return {};
    const std::string ext = exact.substr(cut + stem.size());
    // "0123456700a1.htm" becomes the pattern "01234567*.htm".
    CacheListing files =
        cache_list_files(exact.substr(0, cut), stem.substr(0, stem.size() - 4) + "*" + ext);
    const CacheFileInfo* best = nullptr;
    for (CacheFileInfo& file : files) {
        const uint32_t f = cache_file_mask(file.path);
        if (m != 0 && (~(cur ^ f) & m) == 0)
            continue;
        // Only bits outside `m` score, so a match mask of 65535 gives each candidate 0 and no
        // match.
        file.score = cache_score(f, cur, ~m);
        // Strictly greater, so the first path wins a tie. `best` points into `files`, which must
        // not change size meanwhile.
        if (file.score > 0 && (best == nullptr || file.score > best->score))
            best = &file;
    }
    return best != nullptr ? best->path : std::string();
}

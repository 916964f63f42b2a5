#include "web/cache/page_cache.h"

std::string cache_folder(const CacheConfig&) {
    return {};
}
std::string cache_temp_name(const CacheConfig&, const std::string&, const std::string&) {
    return {};
}
uint32_t crc32_update(uint32_t crc, size_t, const unsigned char*) {
    return crc;
}
bool cache_file_crc(const std::string&, uint32_t*) {
    return false;
}
uint32_t cache_option_mask(const EjTranslationMode&, int32_t, int32_t, int32_t) {
    return 0;
}
std::string cache_page_name(const CacheConfig&, const std::string&) {
    return {};
}
std::string cache_best_match(const CacheConfig&, const std::string&) {
    return {};
}
uint32_t cache_file_mask(const std::string&) {
    return 0;
}
int32_t cache_score(uint32_t, uint32_t, uint32_t) {
    return 0;
}

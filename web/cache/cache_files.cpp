#include "web/cache/page_cache.h"

CacheListing cache_list_files(const std::string&, const std::string&) {
    return {};
}
bool cache_owns_name(const std::string&) {
    return false;
}
int cache_prune(const CacheConfig&, uint32_t, const std::string&, const CacheForget&) {
    return 1;
}
void cache_clear(const CacheConfig&, const CacheForget&) {}
int touch_file(const std::string&) {
    return -1;
}
int disk_has_room(const CacheConfig&, uint32_t) {
    return 0;
}
int swap_files(const CacheConfig&, const std::string&, const std::string&) {
    return 0;
}
CacheSystem cache_set_system(const CacheSystem& system) {
    return system;
}

// What the link's sources share among themselves.
#pragma once

#include <string>

// Strings of ejdesk's table the link uses.
constexpr unsigned kIdsNoSource = 40503;         // "ソースが取れません"
constexpr unsigned kIdsLocalFileMarkJa = 40510;  // about: page, local file
constexpr unsigned kIdsLocalFileMarkEn = 40511;
constexpr unsigned kIdsLocalFileEnd = 40512;
constexpr unsigned kIdsNotCachedJa = 40513;
constexpr unsigned kIdsNotCachedEn = 40514;

// Copies a local file (a path of the programs) over `to`; false when it is
// missing or a step fails (the target is then left as it was).
bool brws_copy_file(const std::string& from, const std::string& to);
// The application's profile values, or the default without an application.
int brws_profile_int(const char* section, const char* entry, int defaultValue);
std::string brws_profile_string(const char* section, const char* entry, const char* defaultValue);
// Has the browser load `url` and save it into `file` (a save through the
// browser with its progress reported to TARNU): a status.
int brws_open_url_to_file(const std::string& url, const std::string& file, bool newWindow,
                          int loadCheckSeconds);
// Netscape's cache folder as its settings in the registry name it, or empty.
std::string brws_netscape_cache_folder();
// Takes one message off the queue and dispatches it; sleeps a little when
// there was none, so waits do not spin.
void brws_pump_one(unsigned sleepMs);
void brws_warn(const std::string& text);

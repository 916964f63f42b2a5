// What the end-to-end test, the bench and the picture of ejdesk's page road
// share: the settings of a start linked to the bridge as Netscape with the
// translated-page cache in a folder of the caller's, ejdesk started from the
// stage with its web parts outside a test, and a test of Japanese in the
// browser's answers.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "ejdesk/ejdesk_app.h"
#include "ejdesk/web_bar_hooks.h"
#include "ejdesk/web_drop_hooks.h"
#include "ejdesk/web_link_hooks.h"
#include "ejdesk/web_road_hooks.h"
#include "platform/ole/driver.h"
#include "platform/reg/registry.h"
#include "platform/status.h"
#include "server/trnproto/trnproto.h"

namespace page_road {

// A program outside the tests (the bench, the picture) on a desktop and
// profile of its own under `folder`, the stage's programs and no proxy.
inline void use_own_desktop(const std::string& folder) {
    setenv("SUITE_DESKTOP", (folder + "/desk").c_str(), 1);
    setenv("SUITE_PROFILE", (folder + "/profile").c_str(), 1);
    setenv("SUITE_STAGE_DIR", SUITE_STAGE_DIR, 1);
    unsetenv("http_proxy");
}

// Writes a value of ejdesk's registry section; false when the key cannot be
// made.
inline bool set_value(const char* section, const char* name, DWORD type, const void* data,
                      DWORD size) {
    HKEY key = nullptr;
    const std::string path = std::string("Software\\Zenk\\CompaVerbant/ej\\") + section;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                       &key, nullptr) != ERROR_SUCCESS)
        return false;
    const bool set =
        RegSetValueEx(key, name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return set;
}

// Netscape's kind (the bridge answers its DDE names), the cache on, kept in
// `cacheDir` (a Linux path).
inline bool write_settings(const std::string& cacheDir) {
    const DWORD netscape = 0, on = 1;
    const std::string folder = cacheDir + "/";
    return set_value("BROWSER", "TYPE", REG_DWORD, &netscape, 4) &&
           set_value("BROWSER", "UseTranCache", REG_DWORD, &on, 4) &&
           set_value("SYSTEM", "CacheDir", REG_SZ, folder.c_str(),
                     static_cast<DWORD>(folder.size() + 1));
}

// ejdesk's web parts, installed as the program installs them.
inline void install_web_hooks() {
    InstallWebDropHooks();
    InstallWebLinkHooks();
    InstallWebRoadHooks();
    InstallWebBarHooks();
}

// ejdesk from the stage (SUITE_STAGE_DIR) with its server and web parts, as
// the program starts; null, with the reason printed after `who`, when it
// could not start.
inline std::unique_ptr<CEjdeskApp> start_ejdesk(const char* who) {
    const std::string bin = std::string(SUITE_STAGE_DIR) + "/bin/";
    CLSID clsid;
    CLSIDFromString(kMorvsrvClsid, &clsid);
    LPDISPATCH running = nullptr;
    if (ole_start_program(bin + kMorvsrvProgram))
        for (int i = 0; i < 3000 && GetActiveObject(clsid, nullptr, &running) != S_OK; ++i)
            usleep(10000);
    if (running == nullptr) {
        std::fprintf(stderr, "%s: morvsrv does not serve from %s\n", who, bin.c_str());
        return nullptr;
    }
    install_web_hooks();
    auto app = std::make_unique<CEjdeskApp>();
    bool started = app->strings().Load(bin + "ejdesk.str") == ST_OK &&
                   app->resources().Load(bin + "ejdesk.rct") == ST_OK;
    if (started) {
        app->SetModuleFile(bin + "ejdesk");
        app->SetCommandLine({"ejdesk"});
        started = app->InitInstance() != FALSE;
    }
    running->Release();
    if (!started) {
        std::fprintf(stderr, "%s: ejdesk did not start\n", who);
        return nullptr;
    }
    return app;
}

// Whether Shift-JIS text holds kana or kanji (lead bytes 0x82-0x9F and
// 0xE0-0xEA; other two-byte characters are skipped whole).
inline bool has_japanese(const std::string& sjis) {
    for (size_t i = 0; i < sjis.size(); ++i) {
        const auto c = static_cast<unsigned char>(sjis[i]);
        if ((c >= 0x82 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEA))
            return true;
        if (c == 0x81 || c > 0xEA)
            ++i;
    }
    return false;
}

}  // namespace page_road

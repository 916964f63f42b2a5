/*
 * Connects the dictionary tools to the application through a single adapter object. Installing it
 * points the adapter at a settings store and registers it; from then on the tools' requests for
 * window positions, folder, font and start page go to that store, and their notices to the
 * application's messages.
 */
#include "app/settings/dictools_host.h"

#include "app/messages/messages.h"
#include "app/settings/settings.h"
#include "dictools/host/host.h"

namespace {

// The dictionary tools' view of a settings store and the application's
// messages.
class SettingsHost : public DictoolsHost {
public:
    void Use(CSettings& store) { store_ = &store; }
    NoticeSink* Notices() override { return &AppNotices(); }
    bool LoadWindowRect(const char* name, CWnd* window) override {
        return store_->LoadWindowRect(name, window) != FALSE;
    }
    void SaveWindowRect(const char* name, CWnd* window) override {
        store_->SaveWindowRect(name, window);
    }
    std::string ProgramFolder() override { return store_->programFolder; }
    LOGFONT CorpusFont() override { return store_->corpusFont; }
    void SetSetupStartPage(int page) override { store_->setupStartPage = page; }

private:
    // Not owned, and null until Use runs, so the store must outlive the tools' calls.
    CSettings* store_ = nullptr;
};

}  // namespace

void InstallDictoolsHost(CSettings& store) {
    // Static, so the registered pointer stays valid after the return; installing again redirects
    // the same object.
    static SettingsHost host;
    host.Use(store);
    SetDictoolsHost(&host);
}

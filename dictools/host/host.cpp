/*
 * Holds one process-wide host pointer, which it does not own, and falls back to a do-nothing
 * object while that pointer is null, so callers can use the returned reference without a check.
 */
#include "dictools/host/host.h"

namespace {

class NoHost : public DictoolsHost {
public:
    NoticeSink* Notices() override { return nullptr; }
    bool LoadWindowRect(const char*, CWnd*) override { return false; }
    void SaveWindowRect(const char*, CWnd*) override {}
    std::string ProgramFolder() override { return {}; }
    LOGFONT CorpusFont() override { return LOGFONT{}; }
    void SetSetupStartPage(int) override {}
};

NoHost g_noHost;
DictoolsHost* g_host = nullptr;

}  // namespace

void SetDictoolsHost(DictoolsHost* host) {
    g_host = host;
}

DictoolsHost& dictools_host() {
    return g_host != nullptr ? *g_host : g_noHost;
}

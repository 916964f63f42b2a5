// CMorvView: page translation. The page translator's server hooks, the
// page request of the document's TranHtml (ejdesk's command 32861, with
// progress and completion messages to the client window), the stop message
// and the run mode.
#include <filesystem>

#include "app/docview/common.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "editor/variant/program_variant.h"
#include "platform/mfc/app.h"
#include "platform/status.h"

int g_scheduleRunning = 0;

namespace {

Transrv* app_server() {
    auto* owner = dynamic_cast<CServerClientOwner*>(AfxGetApp());
    return owner != nullptr ? owner->GetServerClient() : nullptr;
}

long page_hook_translate(long kind, const char* text, long* length, char* out,
                         unsigned char* info) {
    Transrv* server = app_server();
    return server != nullptr ? server->TranslateSimple(kind, text, length, out, info, 0)
                             : ST_SRV_CONNECT;
}

long page_hook_get_info(long* length, char* out, unsigned char* info) {
    Transrv* server = app_server();
    return server != nullptr ? server->GetInfo(length, out, info) : ST_SRV_CONNECT;
}

// Posts the percentage to the client of the page request; its stop flag
// answers.
int page_progress_to_client(int percent, void* arg) {
    auto* view = static_cast<CMorvView*>(arg);
    HWND client = reinterpret_cast<HWND>(static_cast<uintptr_t>(view->htmlNumber2));
    if (client != nullptr)
        ::PostMessage(client, WM_PAGETRANSRATE, WPARAM(percent), 0);
    return view->pageTransStop;
}

// ejdesk, the editor with English source text, translates web pages.
bool translates_pages() {
    return program_variant().englishSource;
}

// The colour order of the settings (0x00BBGGRR) as red, green, blue.
uint32_t rgb_of(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

}  // namespace

void CMorvView::BindPageHooks() {
    page_set_hooks(page_hook_translate, page_hook_get_info);
}

int CMorvView::TranslateHtmlFile(const char* inPath, const char* outPath, const char* baseUrl,
                                 const SplitSettings* settings, PageProgress progress, void* arg,
                                 unsigned options) {
    if (pane_)
        pane_->CommitCurrent();
    CWinApp* app = AfxGetApp();
    page_set_parallel(app != nullptr && app->GetProfileInt("BROWSER", "AddOrg", 0) != 0);
    page_set_source_colour(rgb_of(g_settings.colors.html));
    return html_translate_page(inPath, outPath, baseUrl, settings, progress, arg, options);
}

void CMorvView::OnTranslateHtml() {
    if (!translates_pages())
        return;
    SplitSettings settings;
    split_settings_init(&settings);
    const int result =
        TranslateHtmlFile(htmlText1.c_str(), htmlText2.c_str(), htmlText3.c_str(), &settings,
                          page_progress_to_client, this, unsigned(htmlNumber1));
    // The client learns of a failure only from the output file: a page an
    // earlier request left there must not pass for this one.
    std::error_code error;
    if (result != 1 && std::filesystem::is_regular_file(htmlText2, error))
        std::filesystem::remove(htmlText2, error);
    HWND client = reinterpret_cast<HWND>(static_cast<uintptr_t>(htmlNumber2));
    if (client != nullptr)
        ::SendMessage(client, WM_PAGETRANSCOMPLETE, 0, 0);
}

void CMorvView::OnFloatingBarToggle() {
    if (auto* owner = dynamic_cast<CServerClientOwner*>(AfxGetApp()))
        owner->ToggleFloatingBar();
}

LRESULT CMorvView::OnPageTransStop(WPARAM, LPARAM) {
    // ejdesk answers with a notice and stops nothing (the page run holds
    // the thread, so the message is seen only after it); jedesk takes it as
    // the stop request of a page translation, with no box.
    if (translates_pages())
        AfxMessageBox("Recieve WM_PAGETRANSSTOP message", MB_OK | MB_ICONINFORMATION);
    else
        pageTransStop = 1;
    return 0;
}

int16_t CMorvView::SetRunMode(int16_t mode) {
    runMode = mode;
    UpdateCommandUiNow();
    return mode;
}

/*
 * Wraps the bar's window in the FloatingBar interface. make_bar creates the window and hands it to
 * an adapter, the installer puts make_bar in g_webHooks, and BarWindowOf leads back from the
 * interface to the window.
 */
#include "ejdesk/web_bar_hooks.h"

#include "ejdesk/web_hooks.h"
#include "web/bar/bwin.h"

namespace ejdesk_bar {

class BwinBar : public FloatingBar {
public:
    explicit BwinBar(CBwin* window) : window_(window) {}
    // The window deletes itself when destroyed.
    ~BwinBar() override {
        if (window_->GetSafeHwnd() != nullptr)
            window_->DestroyWindow();
    }
    // A copy would destroy the same window a second time.
    BwinBar(const BwinBar&) = delete;
    BwinBar& operator=(const BwinBar&) = delete;

    // SW_SHOWNA shows the bar without activating it.
    void Show(bool show) override { window_->ShowWindow(show ? SW_SHOWNA : SW_HIDE); }
    void RequestStop() override { window_->SetStopRequest(1); }
    void EnableButtons(bool enable) override { window_->EnableButtons(enable ? TRUE : FALSE); }
    void RestorePosition() override { window_->RestorePosition(); }
    void MoveToBrowserCaption() override { window_->MoveToBrowserCaption(); }
    void Relayout() override { window_->Relayout(FALSE); }
    CBwin* Window() const { return window_; }

private:
    CBwin* window_;
};

std::unique_ptr<FloatingBar> make_bar(CWnd*) {
    auto* window = new CBwin;
    // A bar whose drop target could not be registered still takes clicks.
    window->CreateBar();
    // Without a handle there is no window whose destruction would free the object, so it is
    // deleted here.
    if (window->GetSafeHwnd() == nullptr) {
        delete window;
        return nullptr;
    }
    return std::make_unique<BwinBar>(window);
}

}  // namespace ejdesk_bar

void InstallWebBarHooks() {
    g_webHooks.makeBar = &ejdesk_bar::make_bar;
}

CBwin* BarWindowOf(FloatingBar* bar) {
    auto* adapter = dynamic_cast<ejdesk_bar::BwinBar*>(bar);
    return adapter != nullptr ? adapter->Window() : nullptr;
}

/*
 * Turns a drag over a registered window into a hint beside the cursor, and its drop into a command
 * for the main window. Each drag-over classifies the offered formats afresh, then asks whether the
 * main window is enabled and the view idle before it shows or hides the hint. The drop classifies
 * once more, checks the plain text against that kind, stores it in dropped_text() and posts the
 * command. The command carries no text of its own, so the shared string has to be filled before
 * the post.
 */
#include "web/drop/url_drop.h"

#include <cstring>

#include "app/docview/morv_view.h"
#include "app/res/resource.h"
#include "platform/net/url.h"
#include "platform/win/clipboard.h"
#include "web/link/browser_link.h"

namespace url_drop {

// Indexed by DropKind, like kHintTexts and hints_: the order must stay text 0, news 1, URL 2.
// kDropNone (3) lies past the end, so callers filter it out before indexing.
constexpr UINT kDropCommands[3] = {ID_DROP_TEXT, ID_DROP_NNTP, ID_DROP_HTTP};
constexpr UINT kHintTexts[3] = {IDS_DROP_HINT_TEXT, IDS_DROP_HINT_NEWS, IDS_DROP_HINT_URL};
constexpr int kFormatNameLimit = 256;  // a registered name of at most 255 bytes

// The text of a format's bytes: up to the first NUL.
std::string format_text(const COleDataObject* data, CLIPFORMAT format) {
    std::string bytes;
    if (!data->GetGlobalData(format, &bytes))
        return {};
    // The memory block may be larger than its text. Without a NUL, find gives npos and the whole
    // block is kept.
    return bytes.substr(0, bytes.find('\0'));
}

// The drop kind a URL's scheme gives.
int kind_of_url(const std::string& url) {
    // Brws_UrlKind does not report http while the browser kind is BK_NONE, so web links are not
    // taken then.
    switch (Brws_UrlKind(url.c_str(), nullptr)) {
        case 1:
            return kDropUrl;
        case 4:
            return kDropNews;
        default:
            return kDropNone;
    }
}

}  // namespace url_drop

std::string& dropped_text() {
    static std::string text;
    return text;
}

// The hint window.

BOOL CHint::CreateHint() {
    const RECT none{0, 0, 0, 0};
    return Create(nullptr, "", WS_POPUP, none, nullptr, 0);
}

void CHint::ShowAt(const std::string& text, CWnd* window, int x, int y) {
    // Drag-over repeats while the mouse rests, and returning here avoids flicker. Hide clears
    // placed_, so the first call after it goes through even at the same point.
    if (placed_ && x == last_.x && y == last_.y)
        return;
    text_ = text;
    last_ = {x, y};
    placed_ = true;
    RECT target;
    window->GetWindowRect(&target);
    const bool topLevel = ::GetParent(window->GetSafeHwnd()) == nullptr;
    const int dx = topLevel ? 10 : 20;
    const int dy = topLevel ? 25 : 50;
    SIZE size{0, 0};
    // No font is selected here or in OnPaint, so the measured width matches the text as drawn.
    HDC dc = ::GetDC(m_hWnd);
    GetTextExtentPoint32(dc, text_.c_str(), static_cast<int>(text_.size()), &size);
    ::ReleaseDC(m_hWnd, dc);
    // For a child window at screen (300, 200) and the point (100, 60), the hint goes to left 300 -
    // 20 + 100 = 380 and top 200 - 50 + 60 = 210.
    const int left = target.left - dx + x;
    const int top = target.top - dy + y;
    MoveWindow(left, top, size.cx + 8, size.cy + 4, FALSE);
    ShowWindow(SW_SHOWNA);
    Invalidate();
    // Paints at once instead of waiting for a queued WM_PAINT during the drag.
    UpdateWindow();
}

void CHint::Hide() {
    ShowWindow(SW_HIDE);
    placed_ = false;
}

LRESULT CHint::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT) {
        OnPaint();
        return 0;
    }
    return CMiniFrameWnd::WindowProc(msg, wParam, lParam);
}

void CHint::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hWnd, &ps);
    RECT client;
    GetClientRect(&client);
    HBRUSH background = CreateSolidBrush(GetSysColor(COLOR_INFOBK));
    FillRect(dc, &client, background);
    DeleteObject(background);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 2, 1, text_.c_str(), static_cast<int>(text_.size()));
    EndPaint(m_hWnd, &ps);
}

// The drop target.

CUrlDropTarget::CUrlDropTarget(CWinApp* app) : app_(app != nullptr ? app : AfxGetApp()) {
    for (int kind = 0; kind < 3; ++kind)
        hints_[kind] = AfxLoadString(url_drop::kHintTexts[kind], "");
    // The names are read once, so a changed profile counts only for targets made later.
    ieFormat_ = app_ != nullptr
                    ? app_->GetProfileString("BROWSER", "IEFORMNAME", "UniformResourceLocator")
                    : "UniformResourceLocator";
    nsFormat_ = app_ != nullptr
                    ? app_->GetProfileString("BROWSER", "NSFORMNAME", "Netscape Bookmark")
                    : "Netscape Bookmark";
}

CUrlDropTarget::~CUrlDropTarget() {
    // Ends the registration while the hint and strings that the callbacks use still exist.
    Revoke();
}

BOOL CUrlDropTarget::Register(CWnd* wnd) {
    if (!COleDropTarget::Register(wnd))
        return FALSE;
    hint_ = std::make_unique<CHint>();
    // Without a hint window the registration is undone, so a FALSE result leaves nothing
    // registered.
    if (!hint_->CreateHint()) {
        hint_.reset();
        Revoke();
        return FALSE;
    }
    return TRUE;
}

int CUrlDropTarget::Classify(COleDataObject* data) const {
    int kind = kDropNone;
    FORMATETC format;
    data->BeginEnumFormats();
    while (data->GetNextFormat(&format)) {
        // Text never replaces a decided kind, but a later URL format replaces text: CF_TEXT
        // followed by an "http:" format gives kDropUrl, and CF_TEXT followed by an "ftp:" one
        // gives kDropNone.
        if (kind == kDropNone && format.cfFormat == CF_TEXT) {
            kind = kDropText;
            continue;
        }
        char name[url_drop::kFormatNameLimit] = {};
        // Predefined formats have no registered name, so the call fails for them and they are
        // skipped.
        if (GetClipboardFormatName(format.cfFormat, name, sizeof name) <= 0)
            continue;
        if (ieFormat_ != name && nsFormat_ != name)
            continue;
        kind = url_drop::kind_of_url(url_drop::format_text(data, format.cfFormat));
    }
    return kind;
}

bool CUrlDropTarget::MainWindowEnabled() const {
    CWnd* main = app_ != nullptr ? app_->m_pMainWnd : nullptr;
    return main != nullptr && main->IsWindowEnabled();
}

bool CUrlDropTarget::ViewIdle() const {
    // A main window that is no frame, or an active view of another class, casts to null and counts
    // as not idle.
    auto* frame = dynamic_cast<CFrameWnd*>(app_ != nullptr ? app_->m_pMainWnd : nullptr);
    auto* view = frame != nullptr ? dynamic_cast<CMorvView*>(frame->GetActiveView()) : nullptr;
    return view != nullptr && view->OnUpdateIdleCommand();
}

DROPEFFECT CUrlDropTarget::OnDragEnter(CWnd* wnd, COleDataObject* data, DWORD keys, POINT point) {
    return OnDragOver(wnd, data, keys, point);
}

DROPEFFECT CUrlDropTarget::OnDragOver(CWnd* wnd, COleDataObject* data, DWORD, POINT point) {
    kind_ = MainWindowEnabled() ? Classify(data) : kDropNone;
    if (kind_ == kDropNone || !ViewIdle()) {
        // A refused drag shows nothing, also when it was taken a moment ago.
        if (hint_ != nullptr)
            hint_->Hide();
        return DROPEFFECT_NONE;
    }
    if (hint_ != nullptr)
        hint_->ShowAt(hints_[kind_], wnd, point.x, point.y);
    return DROPEFFECT_COPY;
}

void CUrlDropTarget::OnDragLeave(CWnd*) {
    if (hint_ != nullptr)
        hint_->Hide();
}

BOOL CUrlDropTarget::OnDrop(CWnd*, COleDataObject* data, DROPEFFECT, POINT) {
    if (hint_ != nullptr)
        hint_->Hide();
    kind_ = Classify(data);
    if (kind_ == kDropNone)
        return FALSE;
    // Cleared before the checks below, so a drop they refuse leaves no text from an earlier one.
    dropped_text().clear();
    if (!data->IsDataAvailable(CF_TEXT))
        return FALSE;
    const std::string text = url_drop::format_text(data, CF_TEXT);
    // A link or article is taken by its plain text: it must be a URL of the
    // same kind, fit for a request.
    if (kind_ != kDropText && (url_drop::kind_of_url(text) != kind_ || !url_is_safe(text)))
        return FALSE;
    dropped_text() = text;
    CWnd* main = app_ != nullptr ? app_->m_pMainWnd : nullptr;
    return main != nullptr && main->PostMessage(WM_COMMAND, url_drop::kDropCommands[kind_], 0);
}

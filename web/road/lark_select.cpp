// CLarkCmd: the selection of the browser or another window looked up or
// translated, text loaded into the editor, news and text drops.
//
// The capture of a selection borrows the clipboard: the commands keep the
// user's clipboard and put it back once they have taken the captured text.
// Keys go only to a visible foreground window that is not a terminal.
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/mainfrm/mainfrm.h"
#include "app/settings/settings.h"
#include "editor/newstext/newstext.h"
#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/clipboard.h"
#include "platform/win/foreground.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/window.h"
#include "web/cache/cache_settings.h"
#include "web/link/browser_link.h"
#include "web/news/news_socket.h"
#include "web/road/lark_cmd.h"
#include "web/road/lark_text.h"

namespace lark_select {

// Windows whose Ctrl+C interrupts a program instead of copying.
const char* const kTerminalClasses[] = {"ConsoleWindowClass", "tty"};
// Each round sleeps at least 1 ms, so the default waits about 50 ms before the keys and again
// after them.
constexpr int kCtrlCWaitRounds = 50;
constexpr int kCtrlCWaitMax = 5000;  // a stored count beyond waits 5 s at most
// Only this much of the captured text is cleaned for a look-up, however large the selection was.
constexpr size_t kSelectionBytes = 256;
constexpr size_t kLookupWordBytes = 200;
// The standard NNTP port, used when the URL gives none.
constexpr UINT kNewsPort = 119;

// True while CaptureSelection runs. A plain flag is enough because the commands run on the UI
// thread alone.
bool g_capturing = false;

// The bar's window enabled or disabled (a program without a bar: nothing).
void enable_bar(CBwin* bar, BOOL enable) {
    if (bar != nullptr && bar->m_hWnd != nullptr)
        bar->EnableWindow(enable);
}

// Lets the clipboard helpers be called when there is no main window.
HWND hwnd_of(CWnd* wnd) {
    return wnd != nullptr ? wnd->m_hWnd : nullptr;
}

// The clipboard's formats, kept when made and put back when it goes.
class ClipboardKeeper {
public:
    // If the clipboard cannot be opened, `saved_` stays false and the destructor leaves the
    // clipboard alone. A clipboard that was merely empty does count as saved, and is emptied again
    // at the end.
    explicit ClipboardKeeper(HWND owner) : owner_(owner) {
        if (!OpenClipboard(owner_))
            return;
        // The enumeration starts from 0 and ends when 0 comes back; a format whose data cannot be
        // read is left out.
        for (UINT format = EnumClipboardFormats(0); format != 0;
             format = EnumClipboardFormats(format)) {
            std::string bytes;
            if (GetClipboardData(format, &bytes))
                kept_.emplace_back(format, std::move(bytes));
        }
        CloseClipboard();
        saved_ = true;
    }
    // Runs at the end of the block that holds the keeper, so the captured text must be used or
    // copied before that point.
    ~ClipboardKeeper() {
        if (!saved_ || !OpenClipboard(owner_))
            return;
        // Without this, formats put there by the capture would remain beside the restored ones.
        EmptyClipboard();
        for (const auto& [format, bytes] : kept_)
            SetClipboardData(format, bytes.data(), bytes.size());
        CloseClipboard();
    }
    // A copy would put the same contents back a second time.
    ClipboardKeeper(const ClipboardKeeper&) = delete;
    ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;

private:
    HWND owner_;
    bool saved_ = false;
    std::vector<std::pair<UINT, std::string>> kept_;
};

// The clipboard's text up to its ending zero; false when it holds none.
bool clipboard_text(HWND owner, std::string* text) {
    if (!OpenClipboard(owner))
        return false;
    std::string bytes;
    // The result is kept aside so that the clipboard is closed on both paths.
    const BOOL got = GetClipboardData(CF_TEXT, &bytes);
    CloseClipboard();
    if (!got)
        return false;
    // find gives npos when there is no zero, and min then keeps the full size. The 7 bytes "word",
    // zero, "xx" are cut to 4.
    bytes.resize(std::min(bytes.find('\0'), bytes.size()));
    *text = std::move(bytes);
    return true;
}

void set_clipboard_text(HWND owner, const std::string& text) {
    if (!OpenClipboard(owner))
        return;
    // The clipboard is not emptied first, so this replaces the text alone. The extra byte is the
    // ending zero that readers of CF_TEXT expect.
    SetClipboardData(CF_TEXT, text.c_str(), text.size() + 1);
    CloseClipboard();
}

// `rounds` rounds of a 1 ms sleep and the messages waiting (with
// `sleepBetween`, a 1 ms sleep also between two of them). False when the
// quit message came: it is posted again for the loop that ends the program.
bool pump_rounds(int rounds, bool sleepBetween) {
    // Each round sleeps and then empties the message queue, so the program stays responsive while
    // another window gets time to act. Zero rounds return true at once.
    CWinApp* app = AfxGetApp();
    for (int round = 0; round < rounds; ++round) {
        usleep(1000);
        MSG msg;
        for (bool first = true; PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE); first = false) {
            if (!first && sleepBetween)
                usleep(1000);
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                return false;
            }
            // The main window sees each message first, as in the normal loop; one it handles is
            // not dispatched again.
            if (app != nullptr && app->m_pMainWnd != nullptr &&
                app->m_pMainWnd->PreTranslateMessage(&msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return true;
}

// The class name is compared whole and without regard to case: "TTY" is refused, "ttyX" is not.
bool takes_keys(HWND window) {
    if (window == nullptr || !IsWindowVisible(window))
        return false;
    char name[256] = {};
    GetClassName(window, name, sizeof name);
    for (const char* terminal : kTerminalClasses)
        if (strcasecmp(name, terminal) == 0)
            return false;
    return true;
}

int ctrl_c_wait_rounds() {
    CWinApp* app = AfxGetApp();
    const UINT stored = app != nullptr
                            ? app->GetProfileInt("SYSTEM", "CtrlCWaitCnt", kCtrlCWaitRounds)
                            : kCtrlCWaitRounds;
    // The comparison is unsigned and comes before the cast, so a huge stored count, or a negative
    // one read as huge, becomes 5000 and not a negative number. A stored 0 means no wait.
    return static_cast<int>(std::min<UINT>(stored, kCtrlCWaitMax));
}

// Control goes down first and up last, so that C is pressed while it is held. The keys reach
// whichever window is in the foreground, which the caller must have set up.
void send_ctrl_c() {
    keybd_event(VK_CONTROL, 0, 0, 0);
    keybd_event('C', 0, 0, 0);
    keybd_event('C', 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
}

// A negative `show` leaves the window's show state as it is; SW_HIDE is 0, so it still counts as a
// real state.
void bring_to_front(CWnd* main, int show) {
    if (main == nullptr)
        return;
    if (show >= 0)
        main->ShowWindow(show);
    SetForegroundWindow(main->m_hWnd);
}

// The news article of a decoded "news://host[:port]/id" URL converted to
// text in `textFile`; false when there is none.
bool fetch_news_text(const std::string& url, const std::string& articleFile,
                     const std::string& textFile) {
    BrwsUrlParts parts;
    if (!Brws_SplitUrl(url.c_str(), &parts) || parts.kind != 4 || parts.host.empty())
        return false;
    CNewsSocket socket;
    const UINT port = parts.port > 0 ? static_cast<UINT>(parts.port) : kNewsPort;
    const auto article = socket.FetchArticle(parts.path.c_str(), parts.host.c_str(), port);
    std::string in, out;
    if (!article || path_resolve(articleFile, in) != ST_OK || path_resolve(textFile, out) != ST_OK)
        return false;
    {
        // The inner block closes the file before news_to_text opens it. Binary mode keeps the
        // article's line ends as received.
        std::ofstream file(in, std::ios::binary | std::ios::trunc);
        file.write(article->data(), static_cast<std::streamsize>(article->size()));
        // Buffered write errors, such as a full disk, show up only at the flush.
        if (!file.flush())
            return false;
    }
    return news_to_text(in.c_str(), out.c_str()) == 1;
}

// An empty or never created file is accepted, so the caller can clean up after any outcome.
void remove_temp_file(const std::string& path) {
    std::string native;
    std::error_code error;
    if (!path.empty() && path_resolve(path, native) == ST_OK)
        std::filesystem::remove(native, error);
}

}  // namespace lark_select

void CLarkCmd::OnDictLookup() {
    using namespace lark_select;
    if (!host_.IsMainWndEnabled())
        return;
    CWnd* main = host_.MainWnd();
    // Declared outside the block because the word must outlive the keeper: the user's clipboard is
    // already back when the look-up starts. With no captured text the word stays empty and the
    // look-up still goes ahead.
    std::string word;
    {
        ClipboardKeeper keeper(hwnd_of(main));
        CaptureSelection();
        std::string text;
        if (clipboard_text(hwnd_of(main), &text))
            word = clean_lookup_word(std::string_view(text).substr(0, kSelectionBytes),
                                     kLookupWordBytes);
    }
    if (g_settings.browser.dicFunction != 0) {
        // The posted command is handled after this function has returned, so the word travels in a
        // global that is set before the post.
        g_dictLookupWord = word;
        if (main != nullptr)
            main->PostMessage(WM_COMMAND, ID_DICT_LOOKUP);
    } else if (view_ != nullptr) {
        view_->ShowRefDic(word);
    }
    bring_to_front(main, -1);
}

void CLarkCmd::OnSelectionTrans() {
    using namespace lark_select;
    if (!host_.IsMainWndEnabled() || view_ == nullptr || !view_->IsIdle())
        return;
    CWnd* main = host_.MainWnd();
    // Set before CaptureSelection, which pumps messages, and returned to idle at the end; there is
    // no early return in between.
    view_->SetRunMode(RUN_ALL);
    enable_bar(bar_, FALSE);
    {
        // The load has to happen inside this block: LoadIntoEditor with a null text pastes from
        // the clipboard, which holds the selection only until the keeper goes.
        ClipboardKeeper keeper(hwnd_of(main));
        CaptureSelection();
        // CaptureSelection empties the clipboard first, so text found here should be the new
        // selection. If nothing was copied, the editor is left untouched.
        if (IsClipboardFormatAvailable(CF_TEXT)) {
            if (g_settings.browser.kind == BK_IE)
                RemoveImageMarks();
            LoadIntoEditor(nullptr, FALSE);
        }
    }
    bring_to_front(main, SW_SHOWNORMAL);
    enable_bar(bar_, TRUE);
    view_->SetRunMode(RUN_IDLE);
}

// The dropped URL is decoded, the article fetched into one temporary file and converted into a
// second, and that one is loaded. Every failure falls through to the same clean-up and return to
// idle.
void CLarkCmd::OnDropNntp() {
    using namespace lark_select;
    if (view_ == nullptr || !view_->IsIdle())
        return;
    view_->SetRunMode(RUN_ALL);
    enable_bar(bar_, FALSE);
    std::string url;
    if (url_percent_decode(host_.DroppedText(), &url, kLarkUrlMax)) {
        const CacheConfig config = cache_config_from(g_settings);
        const std::string articleFile = cache_temp_name(config, "~plin", "htm");
        const std::string textFile = cache_temp_name(config, "~plon", "htm");
        if (!articleFile.empty() && !textFile.empty() &&
            fetch_news_text(url, articleFile, textFile)) {
            // The main window comes forward only once there is an article to show.
            bring_to_front(host_.MainWnd(), SW_SHOWNORMAL);
            LoadIntoEditor(textFile.c_str(), TRUE);
        }
        remove_temp_file(articleFile);
        remove_temp_file(textFile);
    }
    enable_bar(bar_, TRUE);
    view_->SetRunMode(RUN_IDLE);
}

void CLarkCmd::OnDropText() {
    using namespace lark_select;
    if (view_ == nullptr || !view_->IsIdle())
        return;
    view_->SetRunMode(RUN_ALL);
    enable_bar(bar_, FALSE);
    bring_to_front(host_.MainWnd(), SW_SHOWNORMAL);
    // A copy, so a change to the host's string during the load cannot alter the text being
    // imported.
    const std::string text = host_.DroppedText();
    LoadIntoEditor(text.c_str(), FALSE);
    enable_bar(bar_, TRUE);
    view_->SetRunMode(RUN_IDLE);
}

// Loads at the caret and returns it to where the text went in. A missing pane gives 0, as does a
// refused clearing; an empty text changes nothing more but still gives 1.
int CLarkCmd::LoadIntoEditor(const char* text, BOOL isFile) {
    CWnd* main = host_.MainWnd();
    lark_select::bring_to_front(main, -1);
    CMorvEdit* pane = view_ != nullptr ? view_->GetPane() : nullptr;
    if (pane == nullptr)
        return 0;
    const BrowserGroup& browser = g_settings.browser;
    if (browser.clearBeforeLoad != 0) {
        auto* frame = dynamic_cast<CFrameWnd*>(main);
        CDocument* doc = frame != nullptr ? frame->GetActiveDocument() : nullptr;
        // SaveModified asks about unsaved changes and is false when the user cancels, so the check
        // must come before the content is reset.
        if (doc != nullptr && !doc->SaveModified())
            return 0;
        pane->ResetContent(0);
    }
    uint32_t sentence = 0;
    int position = 0, side = 0;
    // Read after the clearing, so that the position belongs to the content the text is imported
    // into.
    pane->GetCaretPos(&sentence, &position, &side);
    // An empty text imports nothing: a length of 0 would name a file.
    if (isFile && text != nullptr && *text != '\0')
        pane->ImportText(-1, text, sentence, 0);
    else if (!isFile && text != nullptr && *text != '\0')
        pane->ImportText(static_cast<int>(std::strlen(text)), text, sentence, 0);
    else if (!isFile && text == nullptr)
        pane->PasteAll(browser.clearBeforeLoad != 0 ? 1 : 0, 0);
    pane->SetCaretPos(sentence, position, side);
    // Posted, not sent, so the translation does not start inside this call, while the callers
    // still hold the view in RUN_ALL.
    if (browser.translateAfterLoad == 1 && main != nullptr)
        main->PostMessage(WM_COMMAND, ID_TRANS_ALL);
    return 1;
}

// Hides this program's windows so that the user's window comes to the front, sends it Ctrl+C and
// shows the windows again. The selection is left on the clipboard; keeping the user's contents is
// the caller's task.
void CLarkCmd::CaptureSelection() {
    using namespace lark_select;
    // A command that arrives during the waits does not capture again.
    if (g_capturing)
        return;
    g_capturing = true;
    CWnd* main = host_.MainWnd();
    // Emptied so that old text cannot pass for the selection when the other window copies nothing.
    if (OpenClipboard(hwnd_of(main))) {
        EmptyClipboard();
        CloseClipboard();
    }
    host_.HideFloatingBar();
    if (main != nullptr)
        main->ShowWindow(SW_HIDE);
    // Must be read after the hiding above, or it could be this program's own window.
    const HWND front = GetForegroundWindow();
    if (takes_keys(front)) {
        SendMessage(front, WM_ACTIVATE, WA_ACTIVE, 0);
        SetForegroundWindow(front);
        const int rounds = ctrl_c_wait_rounds();
        // The first wait lets the window take its activation before the keys arrive; the second
        // gives it time to copy.
        bool quit = !pump_rounds(rounds, false);
        if (!quit) {
            send_ctrl_c();
            quit = !pump_rounds(rounds, true);
        }
        // The program is ending, so the windows are not shown again, but the flag is still
        // cleared.
        if (quit) {
            g_capturing = false;
            return;
        }
    }
    // Also reached when the front window takes no keys; the callers then find no text on the
    // clipboard.
    host_.ShowFloatingBar();
    if (main != nullptr)
        main->ShowWindow(SW_SHOW);
    bring_to_front(main, -1);
    g_capturing = false;
}

void CLarkCmd::RemoveImageMarks() {
    using namespace lark_select;
    const HWND owner = hwnd_of(host_.MainWnd());
    std::string text;
    if (!clipboard_text(owner, &text))
        return;
    const std::string cleaned = remove_image_marks(text);
    // When nothing is left after the marks are removed, the clipboard keeps its text as it was.
    if (!cleaned.empty())
        set_clipboard_text(owner, cleaned);
}

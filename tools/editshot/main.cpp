// editshot: shows a translated document in the editing window of a frame on
// the desktop and writes a PNG of the frame.
//
//   editshot <source lines> <translation lines> <picture.png>
//
// Both files are UTF-8 text; the non-empty lines of the first and the lines
// of the second pair up in order. Runs only where a display is present (under
// xvfb-run on a machine without one).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "editor/zedit/zedit.h"
#include "platform/display/display.h"
#include "platform/mfc/app.h"
#include "platform/mfc/bars.h"
#include "platform/mfc/doc.h"
#include "platform/status.h"
#include "platform/win/menu.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"

namespace {

constexpr uint16_t kPaneStyle = 0x12FE;
constexpr UINT kFirstCommand = 32771;

// The lines of a UTF-8 file as Shift-JIS; `skipEmpty` leaves blank ones out.
bool read_lines(const char* path, bool skipEmpty, std::vector<std::string>* out) {
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (skipEmpty && line.empty())
            continue;
        std::string sjis;
        if (text_to_sjis(line, sjis) != ST_OK)
            return false;
        out->push_back(sjis);
    }
    return true;
}

// Runs the layer and the display until the window is on screen and its
// painting settled; false after ten seconds.
bool show(HWND top) {
    for (int round = 0; round < 500; ++round) {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&m);
        if (display_shown(top, nullptr) && round > 20)
            return true;
        display_process(20);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool windows = display_start(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: editshot <source lines> <translation lines> <picture.png>\n");
        return 2;
    }
    if (!windows) {
        std::fprintf(stderr, "editshot: no display (run it under xvfb-run)\n");
        return 1;
    }
    std::vector<std::string> sources, translations;
    if (!read_lines(argv[1], true, &sources) || !read_lines(argv[2], false, &translations)) {
        std::fprintf(stderr, "editshot: cannot read %s or %s as UTF-8 Japanese text\n", argv[1],
                     argv[2]);
        return 1;
    }
    CWinApp app("jedesk");
    // The frame as the editor's main window has it: menu, toolbar, the
    // two-sided pane and the status bar.
    CFrameWnd& frame = *new CFrameWnd;  // deletes itself with its window
    frame.CreateEx(0, nullptr, "oshirase.txt - jedesk", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                   RECT{0, 0, 800, 340}, nullptr, 0);
    HMENU bar = CreateMenu();
    UINT command = kFirstCommand;
    for (const char* title : {"ファイル(&F)", "編集(&E)", "翻訳(&T)", "辞書(&D)", "ヘルプ(&H)"}) {
        HMENU popup = CreatePopupMenu();
        AppendMenu(popup, MF_STRING, command++, title);
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), title);
    }
    ::SetMenu(frame.m_hWnd, bar);
    CToolBar tools;
    tools.Create(&frame);
    const UINT buttons[] = {kFirstCommand, kFirstCommand + 1, ID_SEPARATOR, kFirstCommand + 2,
                            kFirstCommand + 3};
    tools.SetButtons(buttons, 5);
    CStatusBar status;
    status.Create(&frame);
    const UINT panes[] = {ID_SEPARATOR};
    status.SetIndicators(panes, 1);
    status.SetPaneText(0, "翻訳が終わりました。");
    frame.RecalcLayout();
    ZEdit edit(nullptr, 0, 0, 0, 0, 0);
    edit.Create(&frame, kPaneStyle, 0, tools.GetButtonSize().cy + 6, 0, 24);
    LOGFONT font;
    font.lfHeight = 18;
    edit.SetFont(font);
    for (size_t i = 0; i < sources.size(); ++i)
        edit.InsertSentence(static_cast<uint32_t>(i), sources[i].c_str(),
                            i < translations.size() ? translations[i].c_str() : "");
    edit.ScrollToSentence(1);
    SetFocus(edit.m_hWnd);
    edit.SetSelection(2, 1, 1, 2, 11, 1, 2);
    if (!show(frame.m_hWnd)) {
        std::fprintf(stderr, "editshot: the window did not come up\n");
        return 1;
    }
    const int written = display_capture(frame.m_hWnd, argv[3]);
    if (written != ST_OK)
        std::fprintf(stderr, "editshot: cannot write %s\n", argv[3]);
    frame.DestroyWindow();
    DestroyMenu(bar);
    display_stop();
    return written == ST_OK ? 0 : 1;
}

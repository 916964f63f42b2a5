// The frame's bars: the toolbar (a row of command buttons from a toolbar
// resource) and the status bar (a message pane and indicator panes). When
// the application becomes idle each button and indicator asks the frame's
// command route for its state; a button nobody handles is disabled. A
// pressed button sends its command to the frame as a menu item does, so a
// disabled command is dropped there too. UI thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/wnd.h"
#include "platform/win/resources.h"

// Bar styles.
constexpr DWORD CBRS_ALIGN_TOP = 0x1000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x4000;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0080;

class CControlBar : public CWnd {
public:
    void SetBarStyle(DWORD style) { barStyle_ = style; }
    DWORD GetBarStyle() const { return barStyle_; }
    // Brings the bar's items up to date through the owner's command route;
    // `disableIfNoHandler` disables what nobody handles.
    virtual void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) = 0;

protected:
    BOOL CreateBar(CWnd* parent, DWORD style, UINT id, int height);
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    DWORD barStyle_ = 0;
};

// Toolbar button styles and states.
constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;
constexpr UINT TBBS_CHECKED = 0x0100;
constexpr UINT TBBS_DISABLED = 0x0400;

class CToolBar : public CControlBar {
public:
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT id = AFX_IDW_TOOLBAR);
    // The buttons of toolbar resource `id`, replacing those shown, with the
    // images of the bitmap of the same id when there is one.
    BOOL LoadToolBar(UINT id);
    // Buttons by command (ID_SEPARATOR for a gap).
    BOOL SetButtons(const UINT* ids, int count);
    // Sizes of a button and of its image.
    void SetSizes(SIZE button, SIZE image);
    SIZE GetButtonSize() const { return button_; }
    int GetCount() const { return static_cast<int>(buttons_.size()); }
    UINT GetItemID(int index) const { return buttons_.at(index).id; }
    UINT GetButtonStyle(int index) const { return buttons_.at(index).style; }
    SIZE GetImageSize() const { return image_; }
    // The image strip (none: width 0) and button `index`'s image in it: its
    // left edge, or -1 when the strip has no image for the button.
    const BitmapTemplate& GetImages() const { return images_; }
    int GetImageLeft(int index) const;
    // A person presses button `index`: an enabled button sends its command.
    void PressButton(int index);
    void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;
    // Where item `index` stands in the bar's client area, and the button
    // (not a separator) at a client point, -1 for none.
    RECT GetItemRect(int index) const;
    int HitTest(POINT local) const;
    // The button the left button went down on while the pointer is still on
    // it (drawn pressed), and the button under the pointer; -1 for none.
    int GetPressed() const { return pressed_ == hot_ ? pressed_ : -1; }
    int GetHot() const { return hot_; }
    // The tip of button `index`: the text after "\n" of its command's string,
    // else its menu item's text without the access key and shortcut.
    std::string GetTipText(int index) const;

protected:
    // The mouse: a click (press and release on the same enabled button)
    // presses the button.
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    struct Button {
        UINT id;
        UINT style;
    };
    std::vector<Button> buttons_;
    SIZE button_{23, 22};
    SIZE image_{16, 15};
    BitmapTemplate images_;
    int pressed_ = -1;
    int hot_ = -1;
};

class CStatusBar : public CControlBar {
public:
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);
    // The panes: ID_SEPARATOR for the message pane, else an indicator whose
    // text is its string in the string table (else blank).
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const { return static_cast<int>(panes_.size()); }
    UINT GetItemID(int index) const { return panes_.at(index).id; }
    BOOL SetPaneText(int index, const char* text);
    // The text shown: an indicator that is off shows nothing.
    std::string GetPaneText(int index) const;
    void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;

private:
    friend class CStatusCmdUI;
    struct Pane {
        UINT id;
        std::string text;
        bool on;
    };
    std::vector<Pane> panes_;
};

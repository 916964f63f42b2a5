// The floating button bar: a small topmost tool window over the browser
// with ejdesk's web commands (page translation, bilingual selection,
// dictionary look-up, schedule, settings) as four-state bitmap buttons, and
// in busy mode a stop button, an animation and a progress strip. URLs, news
// items and text dropped on it go to the drop target. UI thread only.
//
// The button mask is the BROWSER value BUTTON (bits in
// app/settings/browser_settings.h): bit 0 TRANS, 1 TARNU, 2 DICT, 3 SET,
// 4 SCHEDULE, 7 vertical layout. Sizes are pixels; the window's frame adds
// what the desktop draws around the client area (nothing headless).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/mfc/controls.h"
#include "platform/mfc/doc.h"

// The commands of the bar's buttons.
constexpr UINT ID_BROWSER_DICT_LOOKUP = 32862;
constexpr UINT ID_BROWSER_PAGE_TRANS = 32863;
constexpr UINT ID_BROWSER_TRANS_STOP = 32864;
constexpr UINT ID_BROWSER_SELECTION_TRANS = 32865;
constexpr UINT ID_SCHEDULE_ADD_PAGE = 32868;
constexpr UINT ID_TOOL_SETUP = 32771;

// A four-state owner-drawn bitmap button. Its images are bitmap resources
// named "<button>U" (normal), "D" (pressed), "F" (focused), "X" (disabled),
// loaded with the 3-D greys mapped to the system colours.
class CBwinButton : public CBitmapButton {
public:
    // Keeps the names given (a null or empty name keeps the stored one) and
    // loads the four images again; FALSE when the normal image or any other
    // named one is missing.
    BOOL LoadBitmaps(const char* normal, const char* selected = nullptr,
                     const char* focused = nullptr, const char* disabled = nullptr);
    const std::string& ImageName(int state) const { return names_[state]; }
    // Whether image `state` (0 normal .. 3 disabled) is loaded.
    bool HasImage(int state) const { return !images_[state].empty(); }

protected:
    // WM_SYSCOLORCHANGE loads the images again by their stored names.
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    std::array<std::string, 4> names_;
    // The loaded images, as the resource names found (empty: none).
    std::array<std::string, 4> images_;
};

class CBwin : public CMiniFrameWnd {
public:
    // The buttons in member order.
    enum Button { kTrans, kTarnu, kDict, kSchedule, kSet, kStop, kButtons };
    static constexpr int kButtonWidth = 44;
    static constexpr int kButtonHeight = 37;
    static constexpr int kFrameSize = 38;  // an animation frame, square
    static constexpr int kFrames = 28;     // "BM0".."BM27"; "BM-1" is kept beside them
    static constexpr int kProgressHeight = 15;
    static constexpr UINT_PTR kAnimationTimer = 1;
    static constexpr UINT kAnimationMs = 1000;
    static constexpr int kOutOfSight = 999;  // y of a hidden button

    CBwin();
    ~CBwin() override;

    // Creates the window (made with new: it deletes itself when destroyed),
    // its buttons and animation, lays it out and registers the drop target.
    // A BUTTON value without any button becomes 31, in the setting too.
    // 1, or 0 when the window could not be made or the drop target not be
    // registered.
    int CreateBar();
    // Lays the buttons out from the BUTTON setting (with no browser, TYPE 2,
    // without page translation and schedule; SET alone when nothing is
    // left); unless `force`, only when the mask changed.
    void Relayout(BOOL force);
    // Busy mode: only the stop button, the animation and the progress strip.
    void SetBusy(BOOL busy);
    // Draws the progress strip at `percent` (0-100).
    void ShowProgress(int percent);
    // Enables or disables every button but the stop button.
    void EnableButtons(BOOL enable);
    // Enables or disables the page-translation button alone.
    void EnableTransButton(BOOL enable);
    // Puts the top-left corner at (x, y), pulled back onto the desktop, and
    // shows the window without activating it.
    void MoveTo(int x, int y);
    // Brings the browser forward, then moves to BTNX, BTNY.
    void RestorePosition();
    // Brings the browser forward and sits at the right of its caption (the
    // saved place when the browser gives none).
    void MoveToBrowserCaption();

    // The stop request the page road and the link walk read: 1 when the
    // person asked to stop.
    int StopRequested() const { return stopRequest_; }
    void SetStopRequest(int request) { stopRequest_ = request; }

    int Mask() const { return mask_; }
    BOOL IsBusy() const { return busy_; }
    int Progress() const { return progress_; }
    int Frame() const { return frame_; }
    CBwinButton& ButtonAt(Button b) { return buttons_[b]; }
    // The number of buttons (bits 0-4) of a mask.
    static int ButtonCount(int mask);

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnTimer(UINT_PTR id);
    void OnNcLButtonDblClk(UINT hit);
    void OnDestroy();
    // FALSE when the command was left to the base class.
    BOOL OnSysCommand(UINT command);

private:
    void LayOutNormal();
    void LayOutBusy();
    void DrawFrame(int index);
    void ResizeClient(int width, int height);

    int mask_ = 0;
    std::array<CBwinButton, kButtons> buttons_;
    // web/drop's target sits here once that module lands.
    int stopRequest_ = 0;
    int progress_ = 0;
    BOOL busy_ = FALSE;
    UINT_PTR timer_ = 0;
    // The animation frames by resource name; the last is "BM-1".
    std::vector<std::string> frames_;
    int frame_ = 0;
    int frameWidth_ = kFrameSize;
    int frameHeight_ = kFrameSize;
    int frameCount_ = kFrames;
};

#include "web/bar/bwin.h"

BOOL CBwinButton::LoadBitmaps(const char*, const char*, const char*, const char*) {
    return FALSE;
}

LRESULT CBwinButton::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return CBitmapButton::WindowProc(msg, wParam, lParam);
}

CBwin::CBwin() = default;
CBwin::~CBwin() = default;

int CBwin::CreateBar() {
    return 0;
}
void CBwin::Relayout(BOOL) {}
void CBwin::SetBusy(BOOL) {}
void CBwin::ShowProgress(int) {}
void CBwin::EnableButtons(BOOL) {}
void CBwin::EnableTransButton(BOOL) {}
void CBwin::MoveTo(int, int) {}
void CBwin::RestorePosition() {}
void CBwin::MoveToBrowserCaption() {}
int CBwin::ButtonCount(int) {
    return 0;
}
LRESULT CBwin::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return CMiniFrameWnd::WindowProc(msg, wParam, lParam);
}
void CBwin::OnPaint() {}
void CBwin::OnTimer(UINT_PTR) {}
void CBwin::OnNcLButtonDblClk(UINT) {}
void CBwin::OnDestroy() {}
BOOL CBwin::OnSysCommand(UINT) {
    return FALSE;
}
void CBwin::LayOutNormal() {}
void CBwin::LayOutBusy() {}
void CBwin::DrawFrame(int) {}
void CBwin::ResizeClient(int, int) {}

// The schedule's dialog hooks: the window made once and brought to the
// top, its list filled, selected and redrawn on the schedule's request.
#include "platform/win/foreground.h"
#include "web/schedule_dlg/schedule_dlg.h"

namespace {

void show(CScheduleCmd& schedule, CWnd* parent) {
    if (g_scheduleDlg == nullptr) {
        auto* dialog = new CScheduleDlg(schedule, parent);
        // Create fails only before a window is made (no template).
        if (!dialog->Create()) {
            delete dialog;
            return;
        }
        g_scheduleDlg = dialog;
    }
    g_scheduleDlg->ShowWindow(SW_SHOW);
    SetForegroundWindow(g_scheduleDlg->m_hWnd);
}

void refill(CScheduleDlg* dialog) {
    dialog->FillList();
}

void select(CScheduleDlg* dialog, int index) {
    dialog->SelectItem(index);
}

void redraw(CScheduleDlg* dialog) {
    dialog->List().Invalidate();
}

}  // namespace

void schedule_dlg_install() {
    g_scheduleDialogHooks.show = show;
    g_scheduleDialogHooks.refill = refill;
    g_scheduleDialogHooks.select = select;
    g_scheduleDialogHooks.redraw = redraw;
}

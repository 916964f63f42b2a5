// The windows of the correction dialog and its secondary dialogs, built from
// the templates of grammar/res/grammar.res, which the editors' resources
// carry. The correction dialog shows a GcCorrection and routes its controls
// to it.
#pragma once

#include "grammar/res/resource.h"
#include "platform/win/dialog.h"

class GcCorrection;

// The correction dialog's procedure; WM_INITDIALOG's lParam is the correction.
INT_PTR GcCorrectionDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
// The correction a correction dialog shows.
GcCorrection* gc_dialog_model(HWND dialog);
// Shows the correction's state in the dialog's controls, or ends the dialog
// when the correction has ended.
void gc_dialog_update(HWND dialog);

/*
 * Shows a GcCorrection in the correction dialog's controls and sends what the user does back to
 * it. The window takes no decisions: a command changes the model, and then either the controls are
 * filled again from it or, when it has ended, the dialog closes with its result. The model's
 * address comes in with WM_INITDIALOG and is kept in the window's user data, where later messages
 * find it. Explanation, part of speech and rule status open as further modal dialogs above this
 * one, the last of them working on the same model.
 */
#include "grammar/gc_dialog.h"

#include <string>

#include "grammar/gc_check.h"
#include "grammar/gc_correction.h"
#include "grammar/gc_state.h"
#include "grammar/res/resource.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"

namespace {

// True while the dialog fills its own controls: their notifications are not the user's.
bool g_filling = false;

void enable(HWND d, int id, bool on) {
    EnableWindow(GetDlgItem(d, id), on ? TRUE : FALSE);
}
void show(HWND d, int id, bool on) {
    ShowWindow(GetDlgItem(d, id), on ? SW_SHOW : SW_HIDE);
}

// Line ends of the checker's texts as an edit box shows them.
std::string crlf(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A bare line feed gains a carriage return and an existing pair stays as it is:
        // "a\nb\r\nc" becomes "a\r\nb\r\nc".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

void fill(HWND d, const GcCorrection& m) {
    // Setting an edit box's text can send EN_CHANGE at once; without the flag OnSentenceChanged
    // would take that for typing and switch to edit mode.
    g_filling = true;
    // The model cuts typed text to GC_CORRECTED_SIZE - 1, which is 3519 bytes, so a longer entry
    // differs here and the box is set back to the cut text.
    if (GetDlgItemString(d, IDC_GC_SENTENCE) != m.box)
        SetDlgItemText(d, IDC_GC_SENTENCE, m.box.c_str());
    SendDlgItemMessage(d, IDC_GC_SENTENCE, EM_SETSEL, WPARAM(m.selStart), LPARAM(m.selEnd));
    // Only two or more corrections need the radio layout; a single one is shown in the information
    // box like an ungrouped error.
    const bool alternatives = m.corrections >= 2;
    SetDlgItemText(d, IDC_GC_INFO, m.corrections == 1 ? m.groups[0].text.c_str() : m.info.c_str());
    show(d, IDC_GC_INFO, !alternatives);
    // The third alternative correction stays hidden, as in the template.
    for (int k = 0; k < 2; ++k) {
        SetDlgItemText(d, IDC_GC_ALT_TEXT[k], k < m.corrections ? m.groups[k].text.c_str() : "");
        show(d, IDC_GC_ALT_TEXT[k], alternatives);
        show(d, IDC_GC_ALT_RADIO[k], alternatives);
        show(d, IDC_GC_FRAMES[k], alternatives);
    }
    for (int id : {IDC_GC_ALT_TEXT[2], IDC_GC_ALT_RADIO[2], IDC_GC_FRAMES[2], IDC_GC_FRAMES[3]})
        show(d, id, false);
    show(d, IDC_GC_OR, alternatives);
    if (alternatives)
        CheckRadioButton(d, IDC_GC_ALT_RADIO[0], IDC_GC_ALT_RADIO[1], IDC_GC_ALT_RADIO[m.chosen]);
    SendDlgItemMessage(d, IDC_GC_LIST, LB_RESETCONTENT, 0, 0);
    for (const std::string& entry : m.list)
        SendDlgItemMessage(d, IDC_GC_LIST, LB_ADDSTRING, 0, LPARAM(entry.c_str()));
    // The list was just rebuilt, so its selection has to come from the model; -1 selects nothing.
    SendDlgItemMessage(d, IDC_GC_LIST, LB_SETCURSEL, WPARAM(m.listSelection), 0);
    enable(d, IDC_GC_LIST, m.listEnabled);
    SetDlgItemText(d, IDC_GC_REPLACE, m.replaceCaption.c_str());
    enable(d, IDC_GC_REPLACE, m.replaceEnabled);
    enable(d, IDC_GC_DELETE, m.deleteEnabled);
    enable(d, IDC_GC_IGNORE, m.ignoreEnabled);
    enable(d, IDC_GC_EXPLAIN, m.explainEnabled);
    enable(d, IDC_GC_PART_OF_SPEECH, m.partOfSpeechEnabled);
    g_filling = false;
}

// The explanation and part-of-speech dialogs: a text, OK and Cancel.
INT_PTR text_proc(HWND d, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_INITDIALOG) {
        // The template tells which of the two text boxes this dialog has. The string behind `l` is
        // read only here, while the caller waits in DialogBoxParam.
        const int box = GetDialogTemplateId(d) == IDD_GC_EXPLAIN ? IDC_GC_EXPLANATION : IDC_GC_TAGS;
        SetDlgItemText(d, box, crlf(*reinterpret_cast<const std::string*>(l)).c_str());
        return TRUE;
    }
    if (msg == WM_COMMAND && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)) {
        EndDialog(d, LOWORD(w) == IDOK ? 1 : 0);
        return TRUE;
    }
    return FALSE;
}

INT_PTR rule_status_proc(HWND d, UINT msg, WPARAM w, LPARAM l) {
    auto* m = reinterpret_cast<GcCorrection*>(GetWindowLongPtr(d, GWLP_USERDATA));
    if (msg == WM_INITDIALOG) {
        SetWindowLongPtr(d, GWLP_USERDATA, l);
        m = reinterpret_cast<GcCorrection*>(l);
        const GcRuleInfo info = m->RuleInfo();
        SetDlgItemText(d, IDC_GC_TYPE_NAME, info.typeName.c_str());
        SetDlgItemText(d, IDC_GC_RULE_NAME, info.name.c_str());
        SetDlgItemText(d, IDC_GC_CODE1, info.code.substr(0, 1).c_str());
        SetDlgItemText(d, IDC_GC_CODE2, info.code.substr(1, 1).c_str());
        CheckDlgButton(d, IDC_GC_RULE_SESSION, BST_CHECKED);
        // Status 16 leaves only the lasting box unchecked; the session box starts checked whatever
        // the status.
        CheckDlgButton(d, IDC_GC_RULE_LASTING, m->RuleStatus() == 16 ? BST_UNCHECKED : BST_CHECKED);
        return TRUE;
    }
    if (msg != WM_COMMAND)
        return FALSE;
    switch (LOWORD(w)) {
        case IDC_GC_RULE_LASTING:
            // Notes that the box was clicked; the statuses themselves are written on OK.
            gc_state().lastingChanged = true;
            return TRUE;
        case IDOK:
            m->OnRuleStatus(IsDlgButtonChecked(d, IDC_GC_RULE_LASTING) == BST_CHECKED,
                            IsDlgButtonChecked(d, IDC_GC_RULE_SESSION) == BST_CHECKED);
            EndDialog(d, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(d, 0);
            return TRUE;
        default:
            return FALSE;
    }
}

// A control of the correction dialog was used.
void command(HWND d, GcCorrection& m, int id, WORD code) {
    switch (id) {
        case IDC_GC_SENTENCE:
            if (code == EN_CHANGE)
                m.OnSentenceChanged(GetDlgItemString(d, IDC_GC_SENTENCE));
            break;
        case IDC_GC_SKIP:
            m.OnSkip();
            break;
        case IDC_GC_REPLACE:
            m.OnReplace();
            break;
        case IDC_GC_DELETE:
            m.OnDelete();
            break;
        case IDC_GC_IGNORE:
            m.OnIgnore();
            break;
        case IDC_GC_SKIP_SENTENCE:
            m.OnSkipSentence();
            break;
        case IDC_GC_ABORT:
            m.OnAbort();
            break;
        case IDC_GC_LIST:
            // The choice must reach the model, because the update that follows this command
            // rebuilds the list and would lose it.
            if (code == LBN_SELCHANGE)
                m.SelectAlternative(int(SendDlgItemMessage(d, IDC_GC_LIST, LB_GETCURSEL, 0, 0)));
            else if (code == LBN_DBLCLK)
                m.OnReplace();
            break;
        case IDC_GC_EXPLAIN: {
            const std::string text = m.ExplanationText();
            // A failed fetch has already shown its message and ended the model, so no further
            // dialog opens on top.
            if (!m.ended)
                DialogBoxParam(IDD_GC_EXPLAIN, d, text_proc, LPARAM(&text));
            break;
        }
        case IDC_GC_PART_OF_SPEECH:
            DialogBoxParam(IDD_GC_PART_OF_SPEECH, d, text_proc, LPARAM(&gc_check().partOfSpeech));
            break;
        case IDC_GC_RULE_STATUS:
            DialogBoxParam(IDD_GC_RULE_STATUS, d, rule_status_proc, LPARAM(&m));
            break;
        case IDC_GC_INFO:
        case IDC_GC_ALT_TEXT[0]:
        case IDC_GC_ALT_TEXT[1]:
        case IDC_GC_ALT_TEXT[2]:
            // Entering a read-only text puts the caret at its start.
            if (code == EN_SETFOCUS)
                SendDlgItemMessage(d, id, EM_SETSEL, 0, 0);
            break;
        default:
            // The button's index is the correction's number; OnChooseCorrection ignores one beyond
            // the count, and a click after the sentence was edited.
            for (int k = 0; k < GC_MAX_CORRECTIONS; ++k)
                if (id == IDC_GC_ALT_RADIO[k] && code == BN_CLICKED)
                    m.OnChooseCorrection(k);
            break;
    }
}

}  // namespace

GcCorrection* gc_dialog_model(HWND dialog) {
    return reinterpret_cast<GcCorrection*>(GetWindowLongPtr(dialog, GWLP_USERDATA));
}

void gc_dialog_update(HWND dialog) {
    GcCorrection* m = gc_dialog_model(dialog);
    // The correction dialog is closed here: the model's methods only mark it ended, so a call that
    // may end it must be followed by this one.
    if (m && m->ended)
        EndDialog(dialog, m->result);
    else if (m)
        fill(dialog, *m);
}

INT_PTR GcCorrectionDlgProc(HWND d, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_INITDIALOG) {
        auto* m = reinterpret_cast<GcCorrection*>(l);
        // Stored before Open runs, as gc_dialog_update looks the model up in the user data, also
        // to close the dialog when Open returns false.
        SetWindowLongPtr(d, GWLP_USERDATA, l);
        if (m->Open())
            fill(d, *m);
        gc_dialog_update(d);
        // Returning FALSE keeps the focus set here; TRUE would let the system give it to the
        // default control.
        SetFocus(GetDlgItem(d, IDC_GC_SENTENCE));
        return FALSE;
    }
    GcCorrection* m = gc_dialog_model(d);
    // Messages that arrive before WM_INITDIALOG find no model and are left to default handling.
    if (msg != WM_COMMAND || !m || g_filling)
        return FALSE;
    command(d, *m, LOWORD(w), HIWORD(w));
    gc_dialog_update(d);
    return TRUE;
}

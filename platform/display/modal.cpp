/*
 * Answers the layer's requests for modal interaction on a real display. The layer's own dialogs
 * run in a nested message loop, with a stack of the running ones steering the key filter, while
 * file, font, colour and print requests open Qt's dialogs and copy the result back into the
 * request once accepted. Menus and Qt dialogs first bring the layer's windows up to date. One
 * responder object serves all of this; installing it yields to a responder already present, and
 * removing it withdraws only its own registration.
 */
#include "platform/display/modal.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <vector>

#include "platform/display/chrome.h"
#include "platform/display/display.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/commdlg.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_keys.h"
#include "platform/win/input.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/responder.h"
#include "platform/win/window.h"

namespace {

// Text that does not convert is shown with its bytes unchanged rather than lost; sjis_text, the
// other way, gives an empty string instead.
QString qt_text(const std::string& sjis) {
    std::string utf8;
    return QString::fromStdString(text_to_utf8(sjis, utf8) == ST_OK ? utf8 : sjis);
}

std::string sjis_text(const QString& text) {
    std::string sjis;
    return text_to_sjis(text.toStdString(), sjis) == ST_OK ? sjis : std::string();
}

// Empty parts between bars are kept, so names and patterns stay paired, but a closing bar adds
// none: "Text|*.txt|" gives two parts and "a||b" three.
std::vector<std::string> split_bars(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t bar; (bar = s.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(s.substr(start, bar - start));
    if (start < s.size())
        parts.push_back(s.substr(start));
    return parts;
}

// Ctrl+Tab (Ctrl+Shift+Tab back) chooses the next tab of the dialog's tab
// control, round the row; false when the dialog has none.
bool next_tab(HWND dialog, int step) {
    // Only direct children are searched, and the first tab control found decides.
    for (HWND h = GetWindow(dialog, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
        char name[32];
        GetClassName(h, name, sizeof name);
        if (std::string(name) != "SysTabControl32")
            continue;
        const int count = static_cast<int>(SendMessage(h, TCM_GETITEMCOUNT, 0, 0));
        // With no other tab to turn to, the key still counts as handled.
        if (count < 2)
            return true;
        const int current = static_cast<int>(SendMessage(h, TCM_GETCURSEL, 0, 0));
        // The remainder of a negative number is negative in C++, hence the second one: from tab 0
        // of 3 with step -1, -1 % 3 + 3 is 2, the last tab.
        ControlChoose(h, ((current + step) % count + count) % count);
        return true;
    }
    return false;
}

// Keys of a modal dialog that the dialog manager (IsDialogMessage) leaves
// to it: Ctrl+Tab (Ctrl+Shift+Tab back) turns its tabs.
bool dialog_key(HWND dialog, const MSG& m) {
    // Messages for windows outside the dialog are left alone, as the loop also receives those.
    if (m.message != WM_KEYDOWN || (m.hwnd != dialog && !IsChild(dialog, m.hwnd)))
        return false;
    return m.wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0 &&
           next_tab(dialog, GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
}

// Gives an empty string for an empty or unresolvable path, which callers take as none given. It
// serves the print dialog's output file as well as directories.
QString native_dir(const std::string& path) {
    std::string native;
    if (path.empty() || path_resolve(path, native) != ST_OK)
        return QString();
    return QString::fromStdString(native);
}

// Qt's dialogs run their own event loop, where the layer's windows are not
// brought up to date: what changed before (a box just answered and hidden)
// goes to the screen first, so that no answered box stays over the dialog.
void show_layer_now() {
    display_process(0);
}

// The modal dialogs running, innermost last. While one runs, the keys
// typed go to it as the dialog manager takes them (Enter, Esc, Tab, access
// keys, Ctrl+Tab), the rest to the window with the focus; the main
// window's accelerators wait until it ends.
std::vector<HWND> g_modal;

// Looks only at the innermost dialog. The test for an empty stack must come first, since back()
// needs an element.
bool modal_key(MSG* m) {
    return !g_modal.empty() && dialog_key(g_modal.back(), *m);
}

class DisplayResponder : public DialogResponder, public MessageBoxResponder {
public:
    // Dialogs can nest: a box opened over a dialog is pushed above it and takes the keys, and the
    // dialog gets them back when the box ends. The push comes before the filter is set and the pop
    // after the outer one is restored, so modal_key does not meet a dialog that has already ended.
    void DriveDialog(HWND dialog, UINT) override {
        g_modal.push_back(dialog);
        const KeyFilter outer = SetKeyFilter(modal_key);
        Drive(dialog);
        SetKeyFilter(outer);
        g_modal.pop_back();
    }

    // Runs until the dialog is hidden or destroyed. The loop takes messages for all of the
    // thread's windows, so the others go on being served meanwhile.
    void Drive(HWND dialog) {
        MSG m;
        // EndDialog hides the dialog; the layer's dialog code destroys it.
        while (IsWindow(dialog) && IsWindowVisible(dialog)) {
            if (!GetMessage(&m, nullptr, 0, 0)) {
                // The program ends under the dialog: it is cancelled, never
                // answered with its default button (a box's Yes would save).
                EndDialog(dialog, IDCANCEL);
                // GetMessage has consumed the quit message, so it is posted again with its exit
                // code for the loop outside, which may be another Drive, to end as well.
                PostQuitMessage(static_cast<int>(m.wParam));
                return;
            }
            // A key that either call handles must not be translated and dispatched too, or it
            // would act twice.
            if (IsDialogMessage(dialog, &m) || dialog_key(dialog, m))
                continue;
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }

    UINT ChooseMenuItem(const PopupMenuRequest& popup) override {
        show_layer_now();
        HWND top = popup.owner;
        // Native windows exist only for top-level windows, so the owner's top one is looked up.
        while (GetParent(top) != nullptr)
            top = GetParent(top);
        // The request's point is in the layer's screen coordinates, while the native window may
        // stand elsewhere. The point moves by the difference of the two client origins: with the
        // layer's at (100, 50), the real one at (400, 300) and a request at (120, 80), the menu
        // opens at (420, 330). When the window is not shown both origins are equal and the point
        // is unchanged.
        POINT screen{0, 0};
        POINT layer{0, 0};
        ClientToScreen(top, &layer);
        if (!display_shown(top, &screen))
            screen = layer;
        return menu_popup_choose(
            popup.owner, popup.menu,
            QPoint(screen.x + popup.at.x - layer.x, screen.y + popup.at.y - layer.y));
    }

    BOOL AnswerFileDialog(OPENFILENAME& ofn, bool save) override {
        show_layer_now();
        QFileDialog dialog(nullptr, qt_text(ofn.title));
        if (ofn.title.empty())
            dialog.setWindowTitle(save ? "Save As" : "Open");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save                                      ? QFileDialog::AnyFile
                           : (ofn.flags & OFN_ALLOWMULTISELECT) != 0 ? QFileDialog::ExistingFiles
                                                                     : QFileDialog::ExistingFile);
        if ((ofn.flags & OFN_OVERWRITEPROMPT) == 0)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        int count = 0;
        const QStringList filters =
            QString::fromStdString(modal_qt_filter(ofn.filter, &count)).split(";;");
        // The count decides, not the list's size: splitting an empty string still gives one empty
        // entry.
        if (count > 0) {
            dialog.setNameFilters(filters);
            // nFilterIndex counts from 1; zero or a number past the end leaves the dialog's own
            // choice.
            if (ofn.nFilterIndex >= 1 && static_cast<int>(ofn.nFilterIndex) <= count)
                dialog.selectNameFilter(filters[static_cast<int>(ofn.nFilterIndex) - 1]);
        }
        std::string ext = ofn.defExt;
        if (!ext.empty() && ext[0] == '.')
            ext.erase(0, 1);
        dialog.setDefaultSuffix(QString::fromStdString(ext));
        const QString dir = native_dir(ofn.initialDir);
        if (!dir.isEmpty())
            dialog.setDirectory(dir);
        if (!ofn.file.empty()) {
            std::string native;
            path_to_native(ofn.file, native);
            dialog.selectFile(QString::fromStdString(native));
        }
        if (dialog.exec() != QDialog::Accepted)
            return FALSE;
        // Cleared only after acceptance, so cancelling leaves the caller's list alone.
        ofn.files.clear();
        for (const QString& chosen : dialog.selectedFiles()) {
            std::string path;
            // One name that does not convert refuses the whole answer; the file and filter index
            // are set only after every name has passed.
            if (path_from_native(chosen.toStdString(), path) != ST_OK) {
                QMessageBox::warning(nullptr, dialog.windowTitle(),
                                     "The name cannot be written in Shift-JIS: " + chosen);
                return FALSE;
            }
            ofn.files.push_back(path);
        }
        if (ofn.files.empty())
            return FALSE;
        ofn.file = ofn.files.front();
        // Back to counting from 1; indexOf gives -1 for a filter not in the list, and the old
        // index then stays.
        const int chosenFilter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
        if (count > 0 && chosenFilter >= 0)
            ofn.nFilterIndex = static_cast<DWORD>(chosenFilter + 1);
        return TRUE;
    }

    BOOL AnswerFontDialog(CHOOSEFONT& cf) override {
        show_layer_now();
        QFont initial(qt_text(cf.logFont.lfFaceName));
        // The height's sign only tells how it is measured, so its size is taken; zero leaves Qt's
        // default.
        if (cf.logFont.lfHeight != 0)
            initial.setPixelSize(std::abs(static_cast<int>(cf.logFont.lfHeight)));
        initial.setBold(cf.logFont.lfWeight >= FW_BOLD);
        initial.setItalic(cf.logFont.lfItalic != 0);
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, initial);
        if (!ok)
            return FALSE;
        text_copy(cf.logFont.lfFaceName, sizeof cf.logFont.lfFaceName, sjis_text(font.family()));
        // A QFont sized in points has no pixel size (-1), so it is worked out at 96 dots an inch:
        // 12 points give 16 pixels.
        const int pixels =
            font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(font.pointSizeF() * 96 / 72);
        // Negative, as a LOGFONT gives the character height rather than the cell height.
        cf.logFont.lfHeight = -pixels;
        cf.logFont.lfWidth = 0;
        cf.logFont.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
        cf.logFont.lfItalic = font.italic() ? 1 : 0;
        // In tenths of a point: a font sized by 16 pixels gives 16 * 720 / 96 = 120, that is 12
        // points.
        cf.pointSize = font.pointSizeF() > 0 ? static_cast<int>(font.pointSizeF() * 10)
                                             : pixels * 72 * 10 / 96;
        return TRUE;
    }

    BOOL AnswerColorDialog(CHOOSECOLOR& cc) override {
        show_layer_now();
        // A COLORREF holds red in its lowest byte, then green, then blue: 0x0000FF is pure red.
        const COLORREF c = cc.rgbResult;
        const QColor chosen =
            QColorDialog::getColor(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        // Cancelling yields an invalid colour, and the caller's stays.
        if (!chosen.isValid())
            return FALSE;
        cc.rgbResult = RGB(static_cast<BYTE>(chosen.red()), static_cast<BYTE>(chosen.green()),
                           static_cast<BYTE>(chosen.blue()));
        return TRUE;
    }

    BOOL AnswerPrintDialog(PRINTDLG& pd) override {
        show_layer_now();
        QPrinter printer;
        if (!pd.printer.empty())
            printer.setPrinterName(QString::fromStdString(pd.printer));
        if (!pd.outputFile.empty())
            printer.setOutputFileName(native_dir(pd.outputFile));
        printer.setPageOrientation(pd.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Paper is kept in tenths of a millimetre: 2100 by 2970 is 210 by 297 mm.
        printer.setPageSize(
            QPageSize(QSizeF(pd.paperWidth / 10.0, pd.paperHeight / 10.0), QPageSize::Millimeter));
        QPrintDialog dialog(&printer);
        if (dialog.exec() != QDialog::Accepted)
            return FALSE;
        pd.printer = printer.printerName().toStdString();
        // Stays empty when no file was chosen, which clears an earlier output file so that the job
        // goes to the printer.
        std::string out;
        if (!printer.outputFileName().isEmpty())
            path_from_native(printer.outputFileName().toStdString(), out);
        pd.outputFile = out;
        pd.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
        const QSizeF mm = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
        // Adding a half rounds to the nearest tenth: 209.97 mm becomes 2100, where plain
        // truncation would give 2099.
        pd.paperWidth = static_cast<int>(mm.width() * 10 + 0.5);
        pd.paperHeight = static_cast<int>(mm.height() * 10 + 0.5);
        return TRUE;
    }

    // A box is the layer's own dialog, shown and run as modal dialogs are.
    int Answer(const MessageBoxRequest& box) override { return MessageBoxDialog(box.owner, box); }
};

DisplayResponder g_responder;
// These two flags record which registrations modal_install really made, so that modal_remove
// undoes no one else's.
bool g_dialogs = false;
bool g_boxes = false;
MessageBoxResponder* g_boxesBefore = nullptr;

}  // namespace

// Turns name and pattern pairs into Qt's form, counting them in count: "Text
// (*.txt)|*.txt;*.log|All|*.*" gives "Text (*.txt *.log);;All (*.*)" and 2. A last name without
// patterns is dropped.
std::string modal_qt_filter(const std::string& sjisFilter, int* count) {
    const std::vector<std::string> parts = split_bars(sjisFilter);
    std::string out;
    *count = 0;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns = parts[i + 1];
        for (char& c : patterns)
            if (c == ';')
                c = ' ';
        if (!out.empty())
            out += ";;";
        // A name that shows its patterns already keeps them once.
        std::string name = qt_text(parts[i]).toStdString();
        // Cuts at the last parenthesis and the spaces before it, so "Text (*.txt)" becomes "Text".
        // A name that is nothing but a parenthesis is kept whole.
        if (const size_t open = name.rfind('(');
            open != std::string::npos && open > 0 && name.back() == ')')
            name = name.substr(0, name.find_last_not_of(' ', open - 1) + 1);
        out += name + " (" + patterns + ")";
        ++*count;
    }
    return out;
}

void modal_install() {
    // A responder installed before the display (a test's) keeps answering.
    if (GetDialogResponder() == nullptr) {
        SetDialogResponder(&g_responder);
        g_dialogs = true;
    }
    // Setting returns the responder that was there, so the swap also serves as the query; an
    // earlier one is put straight back.
    g_boxesBefore = SetMessageBoxResponder(&g_responder);
    if (g_boxesBefore != nullptr)
        SetMessageBoxResponder(g_boxesBefore);
    else
        g_boxes = true;
}

void modal_remove() {
    if (g_dialogs && GetDialogResponder() == &g_responder)
        SetDialogResponder(nullptr);
    if (g_boxes) {
        // The same swap shows who is registered now; one that replaced ours in the meantime is put
        // back.
        MessageBoxResponder* current = SetMessageBoxResponder(nullptr);
        if (current != &g_responder)
            SetMessageBoxResponder(current);
    }
    // With both flags down, a second call does nothing.
    g_dialogs = g_boxes = false;
}

/*
 * Answers the common dialogs by passing each request to the installed responder; with none
 * installed, a line goes to stderr and the dialog counts as cancelled. The two file dialogs share
 * one routine that checks and evens out the answer, while the font, colour and print dialogs
 * return the responder's result as it is.
 */
#include "platform/win/commdlg.h"

#include <unistd.h>

#include <cstdio>

#include "platform/fs/path.h"
#include "platform/win/responder.h"

namespace {

BOOL cancelled(const char* what) {
    std::fprintf(stderr, "%s dialog cancelled (no responder)\n", what);
    return FALSE;
}

BOOL file_dialog(OPENFILENAME* ofn, bool save) {
    if (ofn == nullptr)
        return FALSE;
    DialogResponder* responder = GetDialogResponder();
    if (responder == nullptr)
        return cancelled(save ? "save file" : "open file");
    // The responder fills a copy, so the caller's structure is unchanged on every FALSE return.
    OPENFILENAME answer = *ofn;
    answer.files.clear();
    if (!responder->AnswerFileDialog(answer, save))
        return FALSE;
    if (answer.files.empty())
        answer.files.assign(1, answer.file);
    else if ((ofn->flags & OFN_ALLOWMULTISELECT) == 0)
        answer.files.resize(1);
    // The responder may fill `file` or `files`; from here on `file` is the first entry of `files`.
    answer.file = answer.files.front();
    if (answer.file.empty())
        return FALSE;
    for (const std::string& path : answer.files) {
        std::string native;
        // The caller's own flags are tested, not the answer's. One path that does not resolve or
        // cannot be read refuses the whole selection; saving skips the test, since a new file need
        // not exist.
        if ((ofn->flags & OFN_FILEMUSTEXIST) != 0 && !save &&
            (path_resolve(path, native) != 0 || access(native.c_str(), R_OK) != 0))
            return FALSE;
    }
    *ofn = answer;
    return TRUE;
}

}  // namespace

BOOL GetOpenFileName(OPENFILENAME* ofn) {
    return file_dialog(ofn, false);
}

BOOL GetSaveFileName(OPENFILENAME* ofn) {
    return file_dialog(ofn, true);
}

BOOL ChooseFont(CHOOSEFONT* cf) {
    DialogResponder* responder = GetDialogResponder();
    if (cf == nullptr)
        return FALSE;
    return responder != nullptr ? responder->AnswerFontDialog(*cf) : cancelled("font");
}

BOOL ChooseColor(CHOOSECOLOR* cc) {
    DialogResponder* responder = GetDialogResponder();
    if (cc == nullptr)
        return FALSE;
    return responder != nullptr ? responder->AnswerColorDialog(*cc) : cancelled("colour");
}

BOOL PrintDlg(PRINTDLG* pd) {
    DialogResponder* responder = GetDialogResponder();
    if (pd == nullptr)
        return FALSE;
    return responder != nullptr ? responder->AnswerPrintDialog(*pd) : cancelled("print set-up");
}

// CMorvDoc: new, open by file kind, save and the save name.
#include "app/docview/morv_doc.h"

#include <strings.h>

#include <cstdio>

#include "app/docview/common.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "platform/fs/path.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/app.h"

namespace {

bool readable(const char* path) {
    std::FILE* f = path != nullptr ? path_fopen(path, "rb") : nullptr;
    if (f == nullptr)
        return false;
    std::fclose(f);
    return true;
}

// Where the extension of a path starts (its end when it has none).
size_t extension_start(const std::string& path) {
    size_t dot = path.rfind('.');
    size_t separator = path.find_last_of("\\/");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
        return path.size();
    return dot;
}

// The path with the program's translation-file extension.
std::string with_extension(const std::string& path) {
    return path.substr(0, extension_start(path)) +
           KindExtension(g_settings.variant(), FK_TRANSLATION);
}

std::string title_of(const std::string& path) {
    std::string name = AfxGetFileName(path);
    return name.substr(0, extension_start(name));
}

}  // namespace

CMorvView* CMorvDoc::GetView() const {
    return GetViews().empty() ? nullptr : dynamic_cast<CMorvView*>(GetViews().front());
}

CMorvEdit* CMorvDoc::GetPane() const {
    CMorvView* view = GetView();
    return view != nullptr ? view->GetPane() : nullptr;
}

void CMorvDoc::SetPathName(const char* path, BOOL addToRecent) {
    // The framework names the document after the file it opened; the open
    // has decided the name already.
    if (path != nullptr && !openedPath_.empty() && openedPath_ == path) {
        openedPath_.clear();
        return;
    }
    CDocument::SetPathName(path, addToRecent && readable(path));
}

BOOL CMorvDoc::OnNewDocument() {
    CMorvEdit* pane = GetPane();
    if (pane == nullptr)
        return FALSE;
    GetView()->AbandonRun();
    pane->ResetContent(0);
    pane->ClearModified();
    return CDocument::OnNewDocument();
}

BOOL CMorvDoc::OnOpenDocument(const char* path) {
    CMorvEdit* pane = GetPane();
    if (pane == nullptr || path == nullptr)
        return FALSE;
    GetView()->AbandonRun();
    pane->ResetContent(0);
    if (!readable(path)) {
        ShowWarningMessage(IDS_FILE_NOT_FOUND);
        return FALSE;
    }
    DeleteContents();
    if (g_settings.forcedFileKind == FK_BY_EXTENSION)
        g_settings.forcedFileKind = g_settings.FileKindFromPath(path);
    const int kind = g_settings.forcedFileKind;
    g_settings.lastFileKind = kind;
    switch (kind) {
        case FK_TRANSLATION:
        case FK_OLD_TRANSLATION:
            pane->ReadTranslationFile(path, 0, kind == FK_OLD_TRANSLATION ? 1 : 0);
            break;
        case FK_PARALLEL:
            pane->ImportParallelTextFile(path, 0);
            break;
        case FK_TEXT:
            pane->ImportTextFile(path, 0);
            break;
        case FK_HTML:
            pane->ImportHtml(path, 0);
            break;
        case FK_OLDEST_TRANSLATION:
            pane->ReadOldTranslationFile(path, 0);
            break;
        case FK_TEMPLATE:
            pane->ImportTemplate(path, 0);
            break;
        default:
            ShowWarningMessage(IDS_KIND_REFUSED);
            return FALSE;
    }
    const bool failed =
        (kind == FK_TRANSLATION || kind == FK_OLD_TRANSLATION || kind == FK_OLDEST_TRANSLATION) &&
        pane->LastReadStatus() < 0;
    if (CWinApp* app = AfxGetApp())
        app->AddToRecentFileList(path);
    // A file read only in part, or a translation file of the new name that
    // already exists, is never replaced by a plain Save: the document then
    // has no file name and saves through the save dialog.
    const std::string named = with_extension(path);
    const bool other = strcasecmp(named.c_str(), path) != 0;
    openedPath_ = path;
    namedPath_ = failed || (other && readable(named.c_str())) ? std::string() : named;
    namedTitle_ = title_of(path);
    CDocument::SetPathName(namedPath_.c_str(), FALSE);
    if (namedPath_.empty())
        SetTitle(namedTitle_.c_str());
    SetModifiedFlag(failed ? TRUE : FALSE);
    if (!failed)
        pane->ClearModified();
    return TRUE;
}

BOOL CMorvDoc::OpenRecovered(const char* path) {
    CMorvEdit* pane = GetPane();
    if (pane == nullptr || !readable(path))
        return FALSE;
    GetView()->AbandonRun();
    pane->ResetContent(0);
    DeleteContents();
    pane->ReadCopy(path);
    openedPath_.clear();
    namedPath_.clear();
    CDocument::SetPathName("", FALSE);
    SetTitle(AfxLoadString(AFX_IDS_UNTITLED, "Untitled").c_str());
    SetModifiedFlag(TRUE);
    return pane->LastReadStatus() >= 0;
}

BOOL CMorvDoc::OnSaveDocument(const char* path) {
    CMorvEdit* pane = GetPane();
    if (pane == nullptr)
        return FALSE;
    // The file is written beside its place and renamed over it, so a save
    // that fails leaves the previous file as it was and the document
    // modified.
    if (pane->WriteTranslationFile(path, 0, kAllSentences) < 0)
        return FALSE;
    openedPath_.clear();
    SetModifiedFlag(FALSE);
    pane->ClearModified();
    return TRUE;
}

BOOL CMorvDoc::SaveModified() {
    if (CMorvEdit* pane = GetPane();
        pane != nullptr && pane->Model() != nullptr && pane->Model()->modified != 0)
        SetModifiedFlag(TRUE);
    return CDocument::SaveModified();
}

BOOL CMorvDoc::OnSaveNameChosen(std::string& name) {
    const size_t start = extension_start(name);
    if (strcasecmp(name.c_str() + start, KindExtension(g_settings.variant(), FK_TRANSLATION)) == 0)
        return TRUE;
    name = with_extension(name);
    ShowInfoMessage(IDS_EXTENSION_JTW, name.c_str());
    if (readable(name.c_str()) &&
        AskYesNoText("%s は既に存在します。\n上書きしますか？", name.c_str()) == 0)
        return FALSE;
    return TRUE;
}

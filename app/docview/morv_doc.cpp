// CMorvDoc: the document's file operations and its automation interface.
#include "app/docview/morv_doc.h"

#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/res/resource.h"

UINT WM_VERBANTCLOSE = 0;
int g_clientWaiting = 0;
std::string g_dictLookupWord;

BEGIN_MESSAGE_MAP(CMorvDoc, CDocument)
ON_COMMAND(ID_RETURN_TO_CLIENT, OnReturnToClient)
END_MESSAGE_MAP()

CMorvDoc::CMorvDoc() = default;
CMorvDoc::~CMorvDoc() = default;

void CMorvDoc::SetPathName(const char* path, BOOL addToRecent) {
    CDocument::SetPathName(path, addToRecent);
}

BOOL CMorvDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

BOOL CMorvDoc::OnOpenDocument(const char* path) {
    return CDocument::OnOpenDocument(path);
}

BOOL CMorvDoc::OnSaveDocument(const char* path) {
    return CDocument::OnSaveDocument(path);
}

BOOL CMorvDoc::DoSave(const char* path, BOOL replace) {
    return CDocument::DoSave(path, replace);
}

const DispatchMap& CMorvDoc::GetDispatchMap() const {
    static const DispatchMap map = {DISP_METHOD(CMorvDoc, 1, "GetVisible", GetVisible),
                                    DISP_METHOD(CMorvDoc, 2, "SetVisible", SetVisible),
                                    DISP_METHOD(CMorvDoc, 3, "TranClose", TranClose),
                                    DISP_METHOD(CMorvDoc, 4, "TranSetup", TranSetup),
                                    DISP_METHOD(CMorvDoc, 5, "TranVersion", TranVersion),
                                    DISP_METHOD(CMorvDoc, 6, "TranDict", TranDict),
                                    DISP_METHOD(CMorvDoc, 7, "TranGet", TranGet),
                                    DISP_METHOD(CMorvDoc, 8, "TranOpen", TranOpen),
                                    DISP_METHOD(CMorvDoc, 9, "TranStart", TranStart),
                                    DISP_METHOD(CMorvDoc, 10, "TranHtml", TranHtml)};
    return map;
}

void CMorvDoc::OnClientClosed(ConnId) {}

BOOL CMorvDoc::GetVisible() {
    return FALSE;
}
void CMorvDoc::SetVisible(BOOL) {}
void CMorvDoc::TranClose() {}
long CMorvDoc::TranSetup() {
    return TRAN_NOT_OPENED;
}
BSTR CMorvDoc::TranVersion() {
    return nullptr;
}
long CMorvDoc::TranDict(const char*) {
    return TRAN_NOT_OPENED;
}
BSTR CMorvDoc::TranGet(long, long* status, const char*) {
    *status = TRAN_NOT_OPENED;
    return nullptr;
}
long CMorvDoc::TranOpen(long, long, const char*) {
    return TRAN_BAD_MODE;
}
long CMorvDoc::TranStart(long, const char*, BOOL, BOOL, BOOL) {
    return TRAN_NOT_OPENED;
}
long CMorvDoc::TranHtml(const char*, const char*, const char*, long, long, long*) {
    return TRAN_NO_VIEW;
}

CMorvView* CMorvDoc::GetView() const {
    return GetViews().empty() ? nullptr : static_cast<CMorvView*>(GetViews().front());
}

CMorvEdit* CMorvDoc::GetPane() const {
    CMorvView* view = GetView();
    return view != nullptr ? view->GetPane() : nullptr;
}

void CMorvDoc::OnReturnToClient() {}

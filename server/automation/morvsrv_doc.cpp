// The automation object's life, its dispatch map and the methods the client
// slots answer.
#include "server/automation/morvsrv_doc.h"

#include <cstdio>
#include <vector>

#include "platform/fs/path.h"
#include "platform/mfc/afxres.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "server/automation/buffers.h"
#include "server/engctl/engctl.h"
#include "server/trnproto/trn_dispatch.h"
#include "server/trnproto/trnproto.h"
#include "server/tsapi/tsapi.h"

namespace {

// Posting returns without waiting for the window to handle the message, so a slow client does not
// hold up whoever reports the completion. The 32-bit handle is widened through uintptr_t to
// pointer size before the cast.
void post_completion(uint32_t window, uint32_t commandId) {
    // A window that has gone drops the message, as a dead window would.
    PostMessage(reinterpret_cast<HWND>(uintptr_t(window)), WM_COMMAND, commandId, 0);
}


}  // namespace

CMorvsrvDoc::CMorvsrvDoc() : CMorvsrvDoc(slot_call_layer(), slot_system_clock()) {}

// Both constructors end here, so completions go out through post_completion even when the engine
// and the clock are replaced.
CMorvsrvDoc::CMorvsrvDoc(SlotEngine engine, SlotClock clock)
    : server_(std::make_unique<ServerState>(engine, std::move(clock), &post_completion)) {}

CMorvsrvDoc::~CMorvsrvDoc() = default;

// The flag is cleared first because the base class asks about saving only when the document is
// marked as modified.
BOOL CMorvsrvDoc::SaveModified() {
    SetModifiedFlag(FALSE);
    return CDocument::SaveModified();
}

// Null when the document has no view or the view has no such child, so callers have to test it.
CWnd* CMorvsrvDoc::Pane() const {
    return GetViews().empty() ? nullptr : GetViews().front()->GetDlgItem(AFX_IDW_PANE_FIRST);
}

BOOL CMorvsrvDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return FALSE;
    // A document without a pane still counts as created; opening and saving, in contrast, fail
    // without one.
    if (CWnd* pane = Pane())
        pane->SetWindowText("");
    return TRUE;
}

BOOL CMorvsrvDoc::OnOpenDocument(const char* path) {
    CWnd* pane = Pane();
    if (pane == nullptr || !CDocument::OnOpenDocument(path))
        return FALSE;
    std::FILE* file = path_fopen(path, "rb");
    if (file == nullptr)
        return FALSE;
    // One byte more than the pane's limit is asked for, which shows up a file that is too long
    // without measuring it. With a limit of 100, a 100-byte file reads as 100 and is taken, while
    // a 150-byte file fills all 101 and is refused. The pane keeps its old text until the whole
    // file has been accepted.
    const auto limit = size_t(pane->SendMessage(EM_GETLIMITTEXT, 0, 0));
    std::string text(limit + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    const bool whole = std::ferror(file) == 0 && text.size() <= limit;
    std::fclose(file);
    if (!whole)
        return FALSE;
    pane->SetWindowText(text.c_str());
    return TRUE;
}

BOOL CMorvsrvDoc::OnSaveDocument(const char* path) {
    CWnd* pane = Pane();
    // Without a pane the file is not opened, as opening it for writing would empty it. The null
    // test below then covers both failures.
    std::FILE* file = pane != nullptr ? path_fopen(path, "wb") : nullptr;
    if (file == nullptr)
        return FALSE;
    const std::string text = pane->GetWindowText();
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose comes first in the condition so that the file is closed after a short write too. Its
    // result counts because buffered data may fail to reach the disk only at this point.
    if (std::fclose(file) != 0 || !written)
        return FALSE;
    return CDocument::OnSaveDocument(path);
}

int CMorvsrvDoc::TestTranslate(const char* text, std::string* translation) {
    static constexpr char kMode[] = "WPIK/0000000000000000000000060";
    // Held until the function returns, so no client's call is answered between the steps below.
    auto serving = Serving();
    int32_t handle = 0;
    // Having no slot free is reported as busy, and since no handle was given out there is nothing
    // to end.
    int status = server_->Init("", server_->TimeOut(), &handle, CurrentClient());
    if (status == ST_SRV_NO_FREE_SLOT)
        return ST_SRV_BUSY;
    // Each step runs only while the status is not negative, so the first failure skips the rest
    // and is the status returned.
    if (status >= 0)
        status = server_->SetDictName(handle, "S", 1);
    if (status >= 0)
        status = server_->SetMode(handle, kMode);
    std::vector<char> out(SLOT_BUFFER_BYTES);
    int32_t length = SLOT_BUFFER_BYTES;
    unsigned char info[kInfoBlockBytes] = {};
    if (status >= 0)
        status = server_->TranslateSimple(handle, ENG_KIND_SENTENCE, text, &length,
                                          SlotText{out.data(), SLOT_BUFFER_BYTES}, info, 0);
    // Runs after a failed step as well, so the test does not keep its slot. The result is dropped
    // to preserve the status of the work itself.
    server_->End(handle);
    if (status >= 0)
        translation->assign(out.data());
    return status;
}

// The connection is passed on, not a handle, because one connection may have taken several slots.
void CMorvsrvDoc::OnClientClosed(ConnId client) {
    server_->EndConnection(client);
}

long CMorvsrvDoc::Bound(int32_t client) const {
    return server_->Owns(client, CurrentClient()) ? 0 : ST_BAD_ARG;
}

long CMorvsrvDoc::Switch(int32_t client) {
    // The binding is tested before the activation, so a handle from another connection cannot
    // change which client is active.
    if (long status = Bound(client); status != 0)
        return status;
    return server_->ActivateClient(client);
}

const DispatchMap& CMorvsrvDoc::GetDispatchMap() const {
    return trn_dispatch_map<CMorvsrvDoc>();
}

// --- The methods the slots answer ----------------------------------------------------

long CMorvsrvDoc::Init(const char* root, int32_t timeoutMs, int32_t* window) {
    return server_->Init(root, timeoutMs, window, CurrentClient());
}

long CMorvsrvDoc::End(int32_t client) {
    if (long status = Bound(client); status != 0)
        return status;
    return server_->End(client);
}

long CMorvsrvDoc::TranslateSimple(int32_t client, int32_t kind, const char* text, int32_t* length,
                                  BSTR* result, BSTR* info, int32_t commandId) {
    // Only the binding is checked; this method does not switch clients itself. The room travels
    // with the pointer in the SlotText, and an info buffer under 200 bytes is passed on as null.
    if (long status = Bound(client); status != 0)
        return status;
    return server_->TranslateSimple(client, kind, text, length, slot_text(result), info_of(info),
                                    commandId);
}

long CMorvsrvDoc::GetTranData(int32_t client, int32_t* length, BSTR* result) {
    // A handle this connection does not own gets ST_SRV_NOT_ACTIVE here, not the ST_BAD_ARG of the
    // neighbouring methods.
    if (Bound(client) != 0)
        return ST_SRV_NOT_ACTIVE;
    return server_->GetTranData(client, length, slot_text(result));
}

long CMorvsrvDoc::TranStop(int32_t client) {
    if (long status = Bound(client); status != 0)
        return status;
    return server_->TranStop(client);
}

long CMorvsrvDoc::IsBusy() {
    return server_->IsBusy();
}

long CMorvsrvDoc::GetInfo(int32_t client, int32_t* length, BSTR* state, BSTR* info) {
    if (long status = Bound(client); status != 0)
        return status;
    return server_->GetInfo(client, length, slot_text(state), info_of(info));
}

long CMorvsrvDoc::SetDictName(int32_t client, const char* list, int32_t apply) {
    if (long status = Bound(client); status != 0)
        return status;
    return server_->SetDictName(client, list, apply);
}

long CMorvsrvDoc::SetMode(int32_t client, const char* mode) {
    if (long status = Bound(client); status != 0)
        return status;
    return server_->SetMode(client, mode);
}

long CMorvsrvDoc::SetClientWnd(int32_t client, int32_t* window) {
    if (long status = Bound(client); status != 0)
        return status;
    return server_->SetClientWnd(client, window);
}

// CMorvDoc: the automation interface other programs use to have a text
// translated in the editor, and the messages it sends them.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/docview/common.h"
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "platform/fs/path.h"
#include "platform/mfc/app.h"
#include "platform/ole/oleauto.h"
#include "platform/status.h"
#include "platform/win/display_pump.h"
#include "platform/win/message_box.h"

// Lets one outside program at a time drive the editor. TranOpen records the client, TranStart
// loads text and may start a run, TranGet hands back the result and TranClose drops the session;
// `opened_` guards the steps between. Commands are posted to a window rather than run inside the
// call, so a TRAN_OK from such a method means the request was queued, not that it is finished.
// Files a client names pass through ClientFileAllowed first.
UINT WM_VERBANTCLOSE = 0;
int g_clientWaiting = 0;
// Held in a global because the posted command carries no text; TranDict fills it before posting.
std::string g_dictLookupWord;

namespace fs = std::filesystem;

namespace {

constexpr int kClientMenu = 4;  // the main menu's fifth popup
constexpr int kCancelWaitRounds = 10;

std::vector<std::string>& client_folders() {
    // Built on the first call, so SetClientFolders can replace the list at any time. A missing or
    // empty HOME, or a failing temporary folder, simply adds no entry.
    static std::vector<std::string> folders = [] {
        std::vector<std::string> out;
        if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0)
            out.emplace_back(home);
        std::error_code error;
        fs::path temp = fs::temp_directory_path(error);
        if (!error)
            out.push_back(temp.string());
        return out;
    }();
    return folders;
}

// Whether `path` (canonical) lies in the folder `root` or below it.
bool inside(const fs::path& path, const std::string& root) {
    std::error_code error;
    fs::path folder = fs::weakly_canonical(root, error);
    if (error || folder.empty())
        return false;
    // Compares whole path components, not characters: "/home/u/a.txt" is inside "/home/u", but
    // "/home/u2/a.txt" is not. The folder itself counts as inside.
    auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

void post_to_main(UINT command) {
    if (CWnd* main = main_window())
        main->PostMessage(WM_COMMAND, command, 0);
}

BSTR make_bstr(const std::string& text) {
    // Passes a byte count, so the string holds the text's bytes unconverted and may contain NULs.
    // The receiver owns the result and frees it.
    return SysAllocStringByteLen(text.data(), static_cast<UINT>(text.size()));
}

}  // namespace

void SetClientFolders(std::vector<std::string> folders) {
    // Replaces the defaults instead of adding to them; with an empty list every client file is
    // refused.
    client_folders() = std::move(folders);
}

bool ClientFileAllowed(const char* path, std::string* native) {
    // A file that does not exist yet resolves to where it would be made.
    std::string given, resolved;
    if (path == nullptr || !path_is_absolute(path) || path_to_native(path, given) != ST_OK ||
        given.empty() || given[0] != '/')
        return false;
    path_find_case(given, resolved);
    std::error_code error;
    // Resolves links and ".." in the part of the path that exists, so a link inside an allowed
    // folder is judged by where it leads.
    fs::path real = fs::weakly_canonical(resolved, error);
    if (error)
        return false;
    // Tested before the allowed folders, because the program's folder may itself lie below one of
    // them, such as the home folder.
    if (!g_settings.programFolder.empty()) {
        std::string program;
        if (path_to_native(g_settings.programFolder, program) == ST_OK && inside(real, program))
            return false;
    }
    for (const std::string& folder : client_folders())
        if (inside(real, folder)) {
            *native = real.string();
            return true;
        }
    return false;
}

BEGIN_MESSAGE_MAP(CMorvDoc, CDocument)
ON_COMMAND(ID_RETURN_TO_CLIENT, OnReturnToClient)
END_MESSAGE_MAP()

CMorvDoc::CMorvDoc() : transComplete_(RegisterWindowMessage("WM_TRANSCOMPLETE")) {}

CMorvDoc::~CMorvDoc() {
    // Sent, not posted, so the client has handled the message before the document is gone. After
    // TranClose the handle is null and nothing is sent.
    if (clientWindow_ != nullptr)
        ::SendMessage(clientWindow_, WM_VERBANTCLOSE, 0, 0);
    clientWindow_ = nullptr;
}

const DispatchMap& CMorvDoc::GetDispatchMap() const {
    // A client may bind to a method by its number, so existing numbers have to stay as they are.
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

void CMorvDoc::OnClientClosed(ConnId client) {
    // A client that went without TranClose leaves nothing behind.
    if (opened_ != 0 && client == client_)
        TranClose();
}

BOOL CMorvDoc::GetVisible() {
    CWnd* main = main_window();
    return main != nullptr && main->IsWindowVisible();
}

void CMorvDoc::SetVisible(BOOL show) {
    // SW_SHOWNA shows the window without activating it, so the client's own window keeps the
    // focus.
    if (CWnd* main = main_window())
        main->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
}

void CMorvDoc::RemoveClientItem() {
    if (menuItem_ == 0)
        return;
    CWnd* main = main_window();
    if (CMenu* bar = main != nullptr ? main->GetMenu() : nullptr) {
        if (CMenu* popup = bar->GetSubMenu(kClientMenu))
            popup->DeleteMenu(ID_RETURN_TO_CLIENT, MF_BYCOMMAND);
        main->DrawMenuBar();
    }
    menuItem_ = 0;
}

void CMorvDoc::HoldRedraw(bool hold) {
    CMorvEdit* pane = GetPane();
    // Repeated calls with the same value do nothing, which keeps locks and unlocks paired
    // whichever of TranStart, OnReturnToClient or TranClose comes first.
    if (pane == nullptr || hold == redrawHeld_)
        return;
    if (hold)
        pane->LockRedraw();
    else
        pane->UnlockRedraw();
    redrawHeld_ = hold;
}

// Has no check of `opened_`: called without a session it still cancels dialogs and clears the
// state.
void CMorvDoc::TranClose() {
    RemoveClientItem();
    HoldRedraw(false);
    // Dialogs the client's requests opened are waiting: cancel them and let
    // them close.
    for (HWND window : GetThreadTopLevelWindows()) {
        // "#32770" is the window class of standard dialogs. It fits the buffer; a longer class
        // name is cut and cannot match.
        char name[16] = {};
        GetClassName(window, name, sizeof name);
        if (std::string(name) == "#32770")
            ::PostMessage(window, WM_COMMAND, IDCANCEL, 0);
    }
    CWinApp* app = AfxGetApp();
    const int rounds =
        app != nullptr
            ? static_cast<int>(app->GetProfileInt("SYSTEM", "CancelWaitCnt", kCancelWaitRounds))
            : kCancelWaitRounds;
    // Each round takes at most one message and does not wait, so 10 rounds handle up to 10
    // messages and an empty queue ends the loop at once in effect. `opened_` is still set here, so
    // a TranOpen arriving through one of these messages is turned away.
    for (int round = 0; round < rounds; ++round) {
        MSG msg;
        if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    clientName_.clear();
    clientWindow_ = nullptr;
    client_ = 0;
    opened_ = 0;
    g_clientWaiting = 0;
}

long CMorvDoc::TranSetup() {
    if (opened_ == 0)
        return TRAN_NOT_OPENED;
    post_to_main(ID_SETUP_SHEET);
    return TRAN_OK;
}

BSTR CMorvDoc::TranVersion() {
    return make_bstr(AfxLoadString(IDS_VERSION, "CompaVerbant/je Ver. 2.02"));
}

long CMorvDoc::TranDict(const char* word) {
    if (opened_ == 0)
        return TRAN_NOT_OPENED;
    // A null word becomes an empty one, so the previous word is not looked up again.
    g_dictLookupWord = word != nullptr ? word : "";
    post_to_main(ID_DICT_LOOKUP);
    return TRAN_OK;
}

BSTR CMorvDoc::TranGet(long mode, long* status, const char* path) {
    long ignored = 0;
    if (status == nullptr)
        status = &ignored;
    CMorvEdit* pane = GetPane();
    std::string text;
    if (pane == nullptr) {
        *status = TRAN_NO_VIEW;
    } else if (opened_ == 0) {
        *status = TRAN_NOT_OPENED;
    } else if (mode == 0) {
        // The buffer is made to the reported length and then cut to what GetText says it wrote:
        // 100 reported and 99 written leave 99 bytes. A length of zero or less skips the call.
        const int size = pane->GetTextLength(1);
        text.assign(static_cast<size_t>(size > 0 ? size : 0), '\0');
        const int written = size > 0 ? pane->GetText(size, text.data(), 1) : 0;
        text.resize(static_cast<size_t>(written > 0 ? written : 0));
        *status = TRAN_OK;
    } else if (mode == 1) {
        std::string native;
        // Only the status tells how the export went; the returned string is empty in this mode.
        if (!ClientFileAllowed(path, &native))
            *status = TRAN_FILE_NOT_FOUND;
        else
            *status = pane->ExportText(path, 1, 0, 9999) < 0 ? TRAN_FILE_NOT_FOUND : TRAN_OK;
    } else if (mode == 2) {
        pane->CopyAllTranslations();
        *status = TRAN_OK;
    } else {
        *status = TRAN_BAD_MODE;
    }
    // Every path returns a string, empty on an error, so the client has to read the status to tell
    // an error from an empty text.
    return make_bstr(text);
}

long CMorvDoc::TranOpen(long kind, long window, const char* clientName) {
    if (opened_ != 0)
        return TRAN_ALREADY_OPENED;
    if (kind != 1)
        return TRAN_BAD_MODE;
    // The handle arrives as a signed long. Going through uint32_t stops sign extension in a 64-bit
    // build: -1 becomes 0xFFFFFFFF, not a value with all 64 bits set.
    clientWindow_ = reinterpret_cast<HWND>(static_cast<uintptr_t>(static_cast<uint32_t>(window)));
    clientName_ = clientName != nullptr ? clientName : "";
    // Remembered so that OnClientClosed ends the session only when this client goes, not when
    // another one does.
    client_ = CurrentClient();
    opened_ = 1;
    return TRAN_OK;
}

long CMorvDoc::TranStart(long mode, const char* text, BOOL addMenuItem, BOOL clear,
                         BOOL translate) {
    if (opened_ == 0)
        return TRAN_NOT_OPENED;
    CMorvEdit* pane = GetPane();
    if (pane == nullptr)
        return TRAN_NO_VIEW;
    if (clear)
        GetView()->AbandonRun();
    // Removes the item of an earlier TranStart first, so repeated calls do not pile up entries.
    RemoveClientItem();
    CWnd* main = main_window();
    if (addMenuItem) {
        CMenu* bar = main != nullptr ? main->GetMenu() : nullptr;
        CMenu* popup = bar != nullptr ? bar->GetSubMenu(kClientMenu) : nullptr;
        // The name is the item's text and the window is where OnReturnToClient posts, so the item
        // needs both.
        if (!clientName_.empty() && clientWindow_ != nullptr && popup != nullptr) {
            popup->AppendMenu(MF_STRING, ID_RETURN_TO_CLIENT, clientName_.c_str());
            main->DrawMenuBar();
            menuItem_ = 1;
        }
        g_clientWaiting = 0;
        HoldRedraw(false);
    } else {
        // The client waits for the run it starts; the pane does not repaint
        // meanwhile. Without a run there is nothing to wait for.
        g_clientWaiting = translate ? 1 : 0;
        HoldRedraw(translate != FALSE);
    }
    if (clear)
        pane->ResetContent(0);
    uint32_t sentence;
    int position, side;
    // Read after the reset, so with `clear` the caret is that of the emptied pane, and before the
    // import, so it marks where the new text goes in.
    pane->GetCaretPos(&sentence, &position, &side);
    const std::string given = text != nullptr ? text : "";
    std::string native;
    switch (mode) {
        case 0:
            if (!given.empty())
                pane->ImportText(static_cast<int>(given.size()), given.c_str(), sentence, 0);
            break;
        case 1:
            // A null path is refused by ClientFileAllowed, and a folder or a missing file by the
            // second test.
            if (!ClientFileAllowed(text, &native) || !fs::is_regular_file(native))
                return TRAN_FILE_NOT_FOUND;
            pane->ImportTextFile(given.c_str(), sentence);
            break;
        case 2:
            pane->PasteAll(clear ? 1 : 0, 0);
            break;
        default:
            return TRAN_BAD_MODE;
    }
    if (translate) {
        // The client's run goes from its caret's sentence to the end, as a
        // selection, since a run without one takes the whole document.
        pane->SetCaretPos(sentence, position, side);
        // Sentences to translate count from 1, so a caret at sentence 0 starts at 1. The count is
        // taken after the import and so covers the text just added.
        pane->SelectSentences(std::max<uint32_t>(sentence, 1), pane->GetSentenceCount());
        post_to_main(ID_TRANS_ALL);
    }
    return TRAN_OK;
}

long CMorvDoc::TranHtml(const char* text1, const char* text2, const char* text3, long number1,
                        long number2, long* token) {
    CMorvView* view = GetView();
    if (view == nullptr)
        return TRAN_NO_VIEW;
    // The posted message cannot carry the texts, so they are copied into the view first; the
    // client's pointers need not outlive the call. Unlike the session methods this one does not
    // ask for TranOpen.
    view->htmlText1 = text1 != nullptr ? text1 : "";
    view->htmlText2 = text2 != nullptr ? text2 : "";
    view->htmlText3 = text3 != nullptr ? text3 : "";
    view->htmlNumber1 = number1;
    view->htmlNumber2 = number2;
    view->pageTransStop = 0;
    view->PostMessage(WM_COMMAND, ID_TRANS_HTML, 0);
    *token = static_cast<long>(reinterpret_cast<uintptr_t>(view->m_hWnd));
    return TRAN_OK;
}

void CMorvDoc::OnReturnToClient() {
    g_clientWaiting = 0;
    // Repainting resumes before the client is told. The message is posted, so a busy client does
    // not hold up the editor, and the session stays open for TranGet.
    HoldRedraw(false);
    if (clientWindow_ != nullptr)
        ::PostMessage(clientWindow_, transComplete_, 0, 0);
}

/*
 * Asks a person for a user name and password through a modal dialog whose template is built in
 * memory. auth_dialog fills an AuthAnswer from the address and the challenge and passes a pointer
 * to it through DialogBoxIndirectParam to auth_proc, which shows the site and realm and writes the
 * typed text back before it ends the dialog. That one AuthAnswer on auth_dialog's stack carries
 * the data both ways, which works because the call returns only after the dialog has ended.
 */
#include "platform/net/auth_dialog.h"

#include "platform/net/url.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/messages.h"
#include "platform/win/resources.h"
#include "platform/win/window.h"

namespace {

struct AuthAnswer {
    std::string site, realm, user, password;
};

// The realm="..." of a challenge, without control bytes, at most 128 bytes.
std::string realm_of(const std::string& challenge) {
    const size_t at = challenge.find("realm=\"");
    if (at == std::string::npos)
        return {};
    std::string out;
    // Adding 7 steps over the key, the equals sign and the opening quote. Dropped control bytes do
    // not count toward the 128, and a value without a closing quote runs to the end of the
    // challenge or to that limit.
    for (size_t i = at + 7; i < challenge.size() && challenge[i] != '"' && out.size() < 128; ++i)
        if (static_cast<unsigned char>(challenge[i]) >= 0x20)
            out.push_back(challenge[i]);
    return out;
}

INT_PTR auth_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    auto* answer = reinterpret_cast<AuthAnswer*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    if (msg == WM_INITDIALOG) {
        answer = reinterpret_cast<AuthAnswer*>(l);
        // Messages that arrive before this is stored find a null answer, and the check below
        // leaves them to default handling.
        SetWindowLongPtr(hwnd, GWLP_USERDATA, l);
        SetDlgItemText(hwnd, IDC_AUTH_SITE, answer->site.c_str());
        SetDlgItemText(hwnd, IDC_AUTH_REALM, answer->realm.c_str());
        return TRUE;
    }
    if (msg != WM_COMMAND || HIWORD(w) != BN_CLICKED || answer == nullptr)
        return FALSE;
    if (LOWORD(w) == IDOK) {
        answer->user = GetDlgItemString(hwnd, IDC_AUTH_USER);
        answer->password = GetDlgItemString(hwnd, IDC_AUTH_PASSWORD);
        EndDialog(hwnd, IDOK);
    } else if (LOWORD(w) == IDCANCEL) {
        EndDialog(hwnd, IDCANCEL);
    }
    return TRUE;
}

// Dialog units are half pixels across and down (GetDialogBaseUnits).
RECT auth_units(int x, int y, int width, int height) {
    // Right and bottom are halved as sums: the user name field at x 120 with width 284 runs from
    // 60 to 202.
    return RECT{x / 2, y / 2, (x + width) / 2, (y + height) / 2};
}

DialogTemplate auth_template() {
    DialogTemplate t;
    t.id = kAuthDialogTemplateId;
    t.caption = "ネットワーク パスワードの入力";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    t.rect = auth_units(0, 0, 420, 220);
    const struct {
        int id;
        const char* cls;
        const char* text;
        int x, y, w;
        DWORD style;
    } items[] = {
        {-1, "Static", "サイト:", 16, 16, 100, SS_LEFT},
        {IDC_AUTH_SITE, "Static", "", 120, 16, 284, SS_LEFT},
        {-1, "Static", "領域:", 16, 44, 100, SS_LEFT},
        {IDC_AUTH_REALM, "Static", "", 120, 44, 284, SS_LEFT},
        {-1, "Static", "ユーザー名:", 16, 78, 100, SS_LEFT},
        {IDC_AUTH_USER, "Edit", "", 120, 74, 284, WS_TABSTOP | ES_AUTOHSCROLL},
        {-1, "Static", "パスワード:", 16, 114, 100, SS_LEFT},
        {IDC_AUTH_PASSWORD, "Edit", "", 120, 110, 284, WS_TABSTOP | ES_AUTOHSCROLL | ES_PASSWORD},
        {IDOK, "Button", "OK", 196, 170, 100, WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "キャンセル", 304, 170, 100, WS_TABSTOP | BS_PUSHBUTTON},
    };
    for (const auto& i : items)
        t.items.push_back(
            DialogItemTemplate{i.id, i.cls, i.text, auth_units(i.x, i.y, i.w, 26), i.style});
    return t;
}

}  // namespace

bool auth_dialog(HWND owner, const std::string& url, const std::string& challenge,
                 std::string* user, std::string* password) {
    AuthAnswer answer;
    std::string server, object;
    INTERNET_PORT port = 0;
    DWORD service = 0;
    // An address that cannot be parsed leaves the site line blank, and the dialog is shown all the
    // same.
    if (AfxParseURL(url.c_str(), service, server, object, port))
        answer.site = server;
    answer.realm = realm_of(challenge);
    const DialogTemplate t = auth_template();
    // OK with an empty user name counts as a cancel, and the caller's strings then stay as they
    // were. An empty password is accepted.
    if (DialogBoxIndirectParam(t, owner, auth_proc, reinterpret_cast<LPARAM>(&answer)) != IDOK ||
        answer.user.empty())
        return false;
    *user = std::move(answer.user);
    *password = std::move(answer.password);
    return true;
}

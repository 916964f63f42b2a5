/*
 * Lets the user edit all source lines of one headword and sends them to the server as one
 * replacement. On opening, the registration dialog's entry line is put in the text box first and
 * the dictionary's stored lines are appended. OnOK normalises and checks every line before
 * anything is sent, so the first bad line leaves the dictionary untouched. Because sending
 * replaces the stored entry, `whole_` blocks OK once that entry could not be read completely.
 * Errors found here and errors the server reports both end in ShowLineError, which moves the caret
 * to the line concerned.
 */
#include "app/dicreg/dic_edit_dlg_ej.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "app/dicreg/dic_regist_dlg_ej.h"
#include "app/messages/messages.h"
#include "app/trnsrv/transrv.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/messages.h"

namespace {

constexpr int kText = 1034, kHeadword = 1037, kStatus = 1032, kKeywords = 1035;
constexpr std::size_t kMaxText = 32000, kMaxLine = 256, kHeadwordMax = 120;
// The buffer is larger than what is accepted, so an entry over 65535 bytes can be noticed and
// refused instead of passing as a complete one.
constexpr long kExistingRoom = 131072, kExistingTaken = 65535;
constexpr UINT kMsgTooBig = 40841;
constexpr WORD kCbnSetFocus = 3, kCbnKillFocus = 4;  // the list's focus notifications

struct Keyword {
    const char* item;
    const char* keyword;
};
// The list box is filled in this order and OnKeywordCloseUp uses the selected index directly on
// this table, so both must keep the same order. Index 0 is the caption and is never inserted.
constexpr Keyword kKeywordItems[] = {
    {"<<意味素性>>", ""},
    {"行為", "ACTION"},
    {"動物", "ANIMAL"},
    {"生物", "ANIMATE"},
    {"建造物", "BUILDING"},
    {"色", "COLOR"},
    {"コンピュータ", "COMPUTER"},
    {"条件", "CONDITION"},
    {"食物", "FOOD"},
    {"ガス", "GAS"},
    {"人間", "HUMAN"},
    {"思考", "IDEA"},
    {"形式主語のit", "it"},
    {"法律", "LAW"},
    {"場所", "LOCATION"},
    {"原料", "MATERIAL"},
    {"物質", "MATTER"},
    {"薬", "MEDICINE"},
    {"方法", "METHOD"},
    {"国", "NATION"},
    {"数", "NUMBER"},
    {"oneself", "oneself"},
    {"組織／機関", "ORGANIZATION"},
    {"期間", "PERIOD"},
    {"絵", "PICTURE"},
    {"植物", "PLANT"},
    {"遊び", "PLAY"},
    {"位置", "POSITION"},
    {"関係", "RELATION"},
    {"音", "SOUND"},
    {"こと", "THING"},
    {"時間", "TIME"},
    {"単位", "UNIT"},
    {"乗り物", "VEHICLE"},
    {"天気", "WEATHER"},
};

// The lines of a text (CR LF or LF) and where each starts.
struct TextLines {
    std::vector<std::string> lines;
    std::vector<std::size_t> starts;
};
// There is always at least one line: an empty text gives one empty line starting at 0, and
// ShowLineError relies on that. "a\r\nb" gives the lines "a" and "b" with starts 0 and 3, counted
// in the original text with its CR.
TextLines split_lines(const std::string& text) {
    TextLines out;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.lines.push_back(line);
        out.starts.push_back(at);
        at = end + 1;
    }
    return out;
}

// The byte of `s` at or after `from` that is one of `stops` with no
// backslash before it; double-byte characters are passed whole.
std::size_t find_unescaped(std::string_view s, const char* stops, std::size_t from = 0) {
    // Stepping by whole characters matters because the second byte of a Shift-JIS character can
    // have the value of a backslash or of "|".
    for (std::size_t i = from; i < s.size(); i += text_char_bytes(s, i)) {
        if (s[i] == '\\') {
            // Moves onto the escaped character, and the loop's own step then passes it, whether it
            // has one byte or two. A backslash at the very end is simply passed.
            if (i + 1 < s.size())
                i += 1;  // the escaped character is passed with it
            continue;
        }
        // strchr also finds the terminating NUL of `stops`, so a NUL byte in the text has to be
        // excluded separately.
        if (std::strchr(stops, s[i]) != nullptr && s[i] != '\0')
            return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::string ej_edit_normalise_line(std::string_view line) {
    const std::string wide = dic_widen_kana(line);
    std::string spaced;
    for (std::size_t i = 0; i < wide.size(); i += text_char_bytes(wide, i)) {
        if (wide.compare(i, 2, "　") == 0)
            spaced += "  ";
        else if (wide[i] == '\t')
            spaced += ' ';
        else
            spaced.append(wide, i, text_char_bytes(wide, i));
    }
    // Trimmed last, so that blanks made from full-width spaces at either end go too.
    return dic_trim(spaced, " \t");
}

int ej_edit_line_headword(std::string_view line, std::string* headword) {
    headword->clear();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '|' || line[first] == '\n')
        return ST_OK;
    // The comment is cut off first, so a ":" or "(" inside it cannot end the headword. "run : v |
    // x" leaves "run : v ", then "run ", and gives the headword "run". A backslash that escapes a
    // stop stays in the headword.
    const std::string_view body = line.substr(0, find_unescaped(line, "|"));
    const std::size_t end = std::min(find_unescaped(body, ":("), body.size());
    std::string_view head = body.substr(0, end);
    if (!head.empty() && head.back() == '\n')
        head.remove_suffix(1);
    // Measured before trimming, so blanks in front of the separator count towards the limit.
    if (head.size() >= kHeadwordMax)
        return ST_DM_HEADWORD_TOO_LONG;
    *headword = dic_trim(head, " \t");
    return ST_OK;
}

BEGIN_MESSAGE_MAP(CDicEditDlgEj, CDicSizedDlg)
ON_EN_CHANGE(kText, OnTextChange)
ON_CONTROL(kCbnSetFocus, kKeywords, OnKeywordFocus)
ON_CBN_SELCHANGE(kKeywords, OnKeywordChange)
ON_CONTROL(CBN_CLOSEUP, kKeywords, OnKeywordCloseUp)
ON_CONTROL(kCbnKillFocus, kKeywords, OnKeywordKillFocus)
ON_MESSAGE(WM_SHOWWINDOW, OnShowWindowMessage)
END_MESSAGE_MAP()

CDicEditDlgEj::CDicEditDlgEj(const std::string& headword, CDicRegistDlgEj* owner, Transrv* server,
                             HFONT font)
    : CDicSizedDlg(143, owner), headword_(headword), owner_(owner), server_(server), font_(font) {}

BOOL CDicEditDlgEj::OnInitDialog() {
    CDicSizedDlg::OnInitDialog();
    const HWND d = m_hWnd;
    layout_.Start(d, {kText}, {kStatus});
    for (const Keyword& k : kKeywordItems)
        SendDlgItemMessage(d, kKeywords, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(k.item));
    SendDlgItemMessage(d, kKeywords, CB_SETCURSEL, 0, 0);
    text.clear();
    if (owner_ != nullptr)
        owner_->BuildEntryText(text);
    // Only a warning: the text is shown all the same. The size is tested again below because
    // widening turns one-byte katakana into two-byte characters.
    if (text.size() > kMaxText)
        ShowWarningMessage(kMsgTooBig);
    text = dic_widen_kana(text);
    if (text.size() > kMaxText)
        ShowWarningMessage(kMsgTooBig);
    ::SetDlgItemText(d, kText, text.c_str());
    // OnOK compares this with headwords taken from widened lines, so an unwidened headword would
    // make its own lines fail the check. The server is asked for the widened form too.
    headword_ = dic_widen_kana(headword_);
    ::SetDlgItemText(d, kHeadword, headword_.c_str());
    CenterWindow();
    if (font_ != nullptr)
        SendDlgItemMessage(d, kText, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    // Must follow the setting of the text, since it reads the box and appends to it. OnTextChange
    // comes last because the reading may have cleared `whole_`, which decides whether OK is
    // enabled.
    AppendExisting();
    OnTextChange();
    return TRUE;
}

// The dictionary's lines of the headword after the text. An entry that
// cannot be read whole is not offered for replacing: registering would lose
// the rest.
void CDicEditDlgEj::AppendExisting() {
    if (server_ == nullptr)
        return;
    std::vector<char> buffer(kExistingRoom, '\0');
    long length = kExistingRoom;
    const long st = server_->GetDict(headword_.c_str(), &length, buffer.data());
    // A headword the dictionary does not hold yet is the normal case for a new word: nothing is
    // appended and OK stays possible.
    if (st == ST_RESERVED_MISSING)
        return;
    // The server may fill the room completely, so the search for the NUL is bounded by the buffer.
    const std::string existing(buffer.data(), strnlen(buffer.data(), buffer.size()));
    if (st < 0 || existing.size() > static_cast<std::size_t>(kExistingTaken)) {
        // Nothing sets this back, so OK stays disabled for as long as the dialog is open.
        whole_ = false;
        ShowWarningMessage(kMsgTooBig);
        return;
    }
    std::string crlf;
    // The edit control breaks lines only at CR LF, while the stored lines end with LF alone.
    for (char c : existing)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ::SetDlgItemText(m_hWnd, kText, (GetDlgItemString(m_hWnd, kText) + crlf).c_str());
}

void CDicEditDlgEj::OnTextChange() {
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK),
                   whole_ && !dic_blank_text(GetDlgItemString(m_hWnd, kText)));
}

void CDicEditDlgEj::OnKeywordFocus() {
    SendDlgItemMessage(m_hWnd, kKeywords, CB_SHOWDROPDOWN, TRUE, 0);
}

// Reopens the list while a keyword is selected, so the insertion is left to OnKeywordCloseUp.
void CDicEditDlgEj::OnKeywordChange() {
    if (SendDlgItemMessage(m_hWnd, kKeywords, CB_GETCURSEL, 0, 0) > 0)
        SendDlgItemMessage(m_hWnd, kKeywords, CB_SHOWDROPDOWN, TRUE, 0);
}

void CDicEditDlgEj::OnKeywordCloseUp() {
    const LRESULT sel = SendDlgItemMessage(m_hWnd, kKeywords, CB_GETCURSEL, 0, 0);
    // Leaves out the caption at 0 and the -1 of an empty selection. The keyword replaces the
    // selected text or goes in at the caret, and the insertion can be undone.
    if (sel > 0 && sel < static_cast<LRESULT>(std::size(kKeywordItems)))
        SendDlgItemMessage(m_hWnd, kText, EM_REPLACESEL, TRUE,
                           reinterpret_cast<LPARAM>(kKeywordItems[sel].keyword));
    ::SetFocus(::GetDlgItem(m_hWnd, kText));
    // Back to the caption, so the same keyword can be picked again.
    SendDlgItemMessage(m_hWnd, kKeywords, CB_SETCURSEL, 0, 0);
}

void CDicEditDlgEj::OnKeywordKillFocus() {
    SendDlgItemMessage(m_hWnd, kKeywords, CB_SETCURSEL, 0, 0);
}

LRESULT CDicEditDlgEj::OnShowWindowMessage(WPARAM shown, LPARAM) {
    if (shown) {
        // The owner is hidden only once this dialog appears. OnCancel shows it again; after OK the
        // owner closes itself, so it stays hidden.
        if (owner_ != nullptr && owner_->GetSafeHwnd() != nullptr)
            ::ShowWindow(owner_->GetSafeHwnd(), SW_HIDE);
        ::SetFocus(::GetDlgItem(m_hWnd, kText));
    }
    return 0;
}

void CDicEditDlgEj::ShowLineError(int status, int line) {
    const std::string message = AfxLoadString(GetStatusMessageId(status, nullptr), "");
    ::SetDlgItemText(m_hWnd, kStatus, message.c_str());
    // `line` counts from 0 in the text as it stands in the box, empty lines included. It is
    // clamped to the existing lines, so an index out of range still puts the caret somewhere
    // valid.
    const TextLines lines = split_lines(GetDlgItemString(m_hWnd, kText));
    const std::size_t at =
        lines
            .starts[std::min(static_cast<std::size_t>(std::max(line, 0)), lines.starts.size() - 1)];
    const HWND box = ::GetDlgItem(m_hWnd, kText);
    ::SetFocus(box);
    ::SendMessage(box, EM_SETSEL, at, static_cast<LPARAM>(at));
}

void CDicEditDlgEj::OnOK() {
    const std::string all = GetDlgItemString(m_hWnd, kText);
    // Repeats the condition of the OK button, so a call that does not come through the button is
    // held to it as well.
    if (!whole_ || dic_blank_text(all))
        return;
    const TextLines lines = split_lines(all);
    std::string collected, lineHeadword;
    std::vector<int> sourceLine;  // the text box's line of each collected line
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        if (lines.lines[i].empty())
            continue;
        const std::string line = ej_edit_normalise_line(lines.lines[i]);
        std::string head;
        // The limit applies to the normalised line, so 256 bytes or more after widening are
        // refused even if the typed line was shorter.
        int st = line.size() >= kMaxLine ? ST_DICT_SOURCE_LINE : ej_edit_line_headword(line, &head);
        // Each line may leave the headword out, but one that names it must name this dialog's;
        // otherwise the replacement would be filed under another word.
        if (st == ST_OK && !head.empty() && head != headword_)
            st = ST_DM_HEADWORD_FIXED;
        if (st < 0) {
            ShowLineError(st, static_cast<int>(i));
            return;
        }
        if (!head.empty())
            lineHeadword = head;
        if (!line.empty()) {
            collected += line + "\n";
            sourceLine.push_back(static_cast<int>(i));
        }
    }
    // Comment lines only: the dialog's own headword, never one of an
    // earlier registration.
    const std::string& sent = lineHeadword.empty() ? headword_ : lineHeadword;
    // Used both ways: it carries the mode to the server and, after a format error, the number of
    // the failing line back.
    long value = 1;  // the lines replace the headword's entry
    const long st = server_ != nullptr
                        ? server_->SetDict(sent.c_str(), static_cast<long>(collected.size() + 1),
                                           collected.c_str(), &value)
                        : ST_NOT_INITIALISED;
    if (st >= 0) {
        EndDialog(IDOK);
        return;
    }
    // The range test needs the entry format codes to stay consecutive. Other failures belong to no
    // line and are shown as a message.
    if ((st >= ST_ENTRY_FORMAT && st <= ST_ENTRY_POS) || st == ST_CAPACITY) {
        // The server names the failing line (from 1) of what it was sent.
        const bool named = value >= 1 && value <= static_cast<long>(sourceLine.size());
        ShowLineError(static_cast<int>(st), named ? sourceLine[std::size_t(value - 1)] : 1);
        return;
    }
    short severity = 0;
    ShowMessageBySeverity(GetStatusMessageId(static_cast<int>(st), &severity), severity);
}

void CDicEditDlgEj::OnCancel() {
    if (owner_ != nullptr && owner_->GetSafeHwnd() != nullptr)
        ::ShowWindow(owner_->GetSafeHwnd(), SW_SHOW);
    EndDialog(IDCANCEL);
}

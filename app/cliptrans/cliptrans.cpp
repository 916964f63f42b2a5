/*
 * Runs one clipboard translation from reading the text to writing the result back.
 * TranslateClipboard holds the server lock across the whole run, and TranslateClipboardText cuts
 * the text with the style's split function, sends the pieces one by one and joins the answers.
 * Either splitter returns at least one piece, which the progress step relies on as a divisor. A
 * failed piece does not stop the joining unless its status is an error, but it does keep the
 * result off the clipboard. The main window is hidden during the work and is shown again, or told
 * to exit, at the very end.
 */
#include "app/cliptrans/cliptrans.h"

#include <cstring>

#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/trnsrv/transrv.h"
#include "editor/zedit/zedit_strings.h"
#include "platform/mfc/afxres.h"
#include "platform/mfc/wnd.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/clipboard.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "server/trnproto/trnproto.h"

namespace {

constexpr std::size_t kLineLimit = 1024;
constexpr long kResultRoom = 1024;

// Compares two bytes, so the caller first checks that a double-byte character starts at `at`;
// otherwise a trail byte could pair with the next lead byte and look like a mark.
bool is_full_stop(const std::string& text, std::size_t at) {
    static const char* const marks[] = {"。", "．", "？", "！"};
    for (const char* mark : marks)
        if (text.compare(at, 2, mark) == 0)
            return true;
    return false;
}

// An English sentence end: ".", "?" or "!" and two blanks.
bool is_sentence_end(const std::string& text, std::size_t at) {
    // Near the end of the text the compare sees fewer than two bytes and fails, so a mark with one
    // blank or none behind it is no sentence end.
    return (text[at] == '.' || text[at] == '?' || text[at] == '!') &&
           text.compare(at + 1, 2, "  ") == 0;
}

// Shows the message of a failed status: its own by severity, else
// `fallback` formatted with the arguments. TRUE when it is an error.
bool report_status(long status, UINT fallback, long line) {
    // Starts as a warning, so a status without a message of its own uses the fallback and does not
    // stop the caller's loop unless the lookup sets an error severity.
    short severity = SEVERITY_WARNING;
    const UINT id = GetStatusMessageId(static_cast<int>(status), &severity);
    if (id != 0)
        ShowMessageBySeverity(id, severity);
    else if (fallback == IDS_GET_DATA_FAILED)
        ShowWarningMessage(fallback, line, status);
    else
        ShowWarningMessage(fallback);
    return severity == SEVERITY_ERROR;
}

// The CF_TEXT of the clipboard, without its NUL; empty when there is none.
std::string read_clipboard(CWnd* mainWnd) {
    std::string data;
    if (!OpenClipboard(mainWnd != nullptr ? mainWnd->m_hWnd : nullptr)) {
        MessageBeep(0);
        ShowStatusMessage(IDS_PASTE_FAILED);
        return data;
    }
    // A clipboard without text is no failure: it gives an empty string and no beep.
    if (IsClipboardFormatAvailable(CF_TEXT) && !GetClipboardData(CF_TEXT, &data)) {
        MessageBeep(0);
        ShowStatusMessage(IDS_PASTE_FAILED);
    }
    CloseClipboard();
    return data.substr(0, data.find('\0'));
}

void write_clipboard(CWnd* mainWnd, const std::string& text) {
    // The order matters: the clipboard must be open before it is emptied, and emptying it makes
    // this program the owner before the data is set. The size counts the closing NUL.
    const bool written = OpenClipboard(mainWnd != nullptr ? mainWnd->m_hWnd : nullptr) &&
                         EmptyClipboard() &&
                         SetClipboardData(CF_TEXT, text.c_str(), text.size() + 1);
    CloseClipboard();
    if (!written) {
        MessageBeep(0);
        ShowStatusMessage(IDS_COPY_ERROR);
    }
}

}  // namespace

const ClipboardStyle kJedeskClipboard{SplitClipboardLines, "  "};
const ClipboardStyle kEjdeskClipboard{SplitEnglishClipboardLines, ""};

void CTranslatingDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_TRANSLATING_PROGRESS, progress);
}

std::vector<std::string> SplitClipboardLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0, pos = 0, counter = 0;
    for (;;) {
        if (pos >= text.size()) {
            // Pushed even when nothing is left, so an empty text gives one empty line and "a\n"
            // gives "a\n" and "".
            lines.push_back(text.substr(start));
            return lines;
        }
        const std::size_t width = text_char_bytes(text, pos);
        // The length cut takes the current character along without testing it. In a text of single
        // bytes with no mark, the counter reaches 1024 at offset 1024, so the first line holds
        // 1025 bytes.
        if (counter >= kLineLimit) {
            lines.push_back(text.substr(start, pos + width - start));
            start = pos += width;
            counter = 0;
            continue;
        }
        // A line ends after a full stop, a tab or a line feed; the byte
        // behind it already counts for the next line.
        const bool cut =
            (width == 2 && is_full_stop(text, pos)) || text[pos] == '\t' || text[pos] == '\n';
        if (cut) {
            lines.push_back(text.substr(start, pos + width - start));
            start = pos + width;
        }
        pos += width;
        counter = cut ? 1 : counter + width;
    }
}

std::vector<std::string> SplitEnglishClipboardLines(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0, pos = 0;
    while (pos < text.size()) {
        const std::size_t width = text_char_bytes(text, pos);
        // The character is not consumed here: it is measured again as the first of the new piece,
        // where it fits, so the loop moves on.
        if (pos + width - start > kLineLimit) {
            pieces.push_back(text.substr(start, pos - start));
            start = pos;
            continue;
        }
        std::size_t end = 0;
        if (is_sentence_end(text, pos))
            end = pos + 3;
        else if (text[pos] == '\t' || text[pos] == '\n')
            end = pos + 1;
        // A mark whose blanks would go over the limit waits for the length cut.
        if (end != 0 && end - start <= kLineLimit) {
            // With the piece starting at 0, a mark at offset 1021 ends at 1024 and is cut here. A
            // mark at 1022 would end at 1025, so the piece is cut by length after the first blank
            // and the second blank opens the next piece.
            pieces.push_back(text.substr(start, end - start));
            start = pos = end;
            continue;
        }
        pos += width;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

BOOL TranslateClipboardText(Transrv& client, CWnd* owner, const std::string& text,
                            std::string* result, const ClipboardStyle& style) {
    const std::vector<std::string> lines = style.split(text);
    result->clear();
    CTranslatingDlg progress;
    progress.Create(IDD_TRANSLATING, owner);
    progress.CenterWindow(owner);
    progress.ShowWindow(SW_SHOW);
    if (owner != nullptr)
        owner->ShowWindow(SW_HIDE);
    progress.progress.SetRange(0, 1000);
    // Three pieces give steps of 333. The step is taken before empty pieces are skipped, since
    // they are part of the divisor.
    progress.progress.SetStep(static_cast<int>(1000 / lines.size()));
    BOOL all = TRUE;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        progress.progress.StepIt();
        const std::string& line = lines[i];
        if (line.empty())
            continue;
        // The server gets the line without the tab or line end that closed
        // it; the join puts that back.
        const std::string source = line.substr(0, line.find_last_not_of("\t\r\n") + 1);
        char out[kResultRoom] = {};
        long length = kResultRoom;
        const unsigned char phrases[kInfoBlockBytes] = {};
        const long status =
            source.empty() ? 0
                           : client.TranslateSimple(0, source.c_str(), &length, out, phrases, 0);
        bool stop = false;
        if (status < 0) {
            all = FALSE;
            // Drops whatever the server may have left in the buffer, so a failed piece adds only
            // its ending.
            out[0] = '\0';
            stop = report_status(status, IDS_GET_DATA_FAILED, static_cast<long>(i + 1));
        }
        result->append(out, strnlen(out, sizeof out));  // a full room may end without NUL
        // Taken from the uncut piece, since the source has lost its ending. "x\ty\n" gives the
        // pieces "x\t", "y\n" and "", joined as X, tab, Y, CR LF; the empty last piece adds
        // nothing.
        const char last = line.back();
        result->append(last == '\n' ? "\r\n" : last == '\t' ? "\t" : style.otherEnd);
        if (stop)
            break;
    }
    progress.DestroyWindow();
    return all;
}

void TranslateClipboard(Transrv* client, CWnd* mainWnd, bool endProgram,
                        const ClipboardStyle& style) {
    // A missing client is treated as a failed connection, so it is reported the same way and never
    // dereferenced below.
    const long locked = client != nullptr ? client->Lock() : ST_SRV_CONNECT;
    if (locked != 0) {
        report_status(locked, IDS_ENGINE_BUSY, 0);
    } else {
        const std::string text = read_clipboard(mainWnd);
        std::string translation;
        // The test for empty text keeps an unreadable or textless clipboard from being
        // overwritten: no piece fails then, so the translation counts as complete.
        if (TranslateClipboardText(*client, mainWnd, text, &translation, style) && !text.empty())
            write_clipboard(mainWnd, translation);
        if (client->UnLock() < 0) {
            MessageBeep(0);
            ShowInfoMessage(IDS_UNLOCK_FAILED);
        }
    }
    // Reached after a failed lock too, so a process started for this command still gets its exit
    // message.
    if (mainWnd == nullptr || mainWnd->m_hWnd == nullptr)
        return;
    if (endProgram)
        mainWnd->PostMessage(WM_COMMAND, ID_APP_EXIT);
    else
        mainWnd->ShowWindow(SW_SHOW);
}

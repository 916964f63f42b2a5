// The page's selection copied to the desktop's clipboard on Ctrl+C, and the
// control channel's "Select", which selects a text in the page for tests.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "browser/bridge.h"
#include "browser/clip_text.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/clipboard.h"

namespace {

constexpr size_t kSelectionChars = 1 << 20;  // taken from the page at most
constexpr size_t kSelectionBytes = 1 << 20;  // put on the clipboard at most
constexpr size_t kFindBytes = 1024;          // a text to select

// Each frame answers "1" or "0" (whether it has the focus) and its selected
// text: a text field's selection when one has the focus, else the page's.
const std::string kSelectionScript = R"((function(max) {
  var a = document.activeElement, s = '';
  if (a && typeof a.selectionStart === 'number' && typeof a.value === 'string')
    s = a.value.substring(a.selectionStart, a.selectionEnd);
  else
    s = String(getSelection());
  return (document.hasFocus() ? '1' : '0') + s.slice(0, max);
}))";

// Selects the first text node's occurrence of the text and focuses its
// frame: "1", or "0" when the frame has none.
const std::string kSelectScript = R"((function(t) {
  var root = document.body || document.documentElement;
  if (!root || !t) return '0';
  var w = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (var n; (n = w.nextNode());) {
    var i = n.data.indexOf(t);
    if (i < 0) continue;
    var r = document.createRange();
    r.setStart(n, i);
    r.setEnd(n, i + t.length);
    var s = getSelection();
    s.removeAllRanges();
    s.addRange(r);
    window.focus();
    return '1';
  }
  return '0';
}))";

// The focused frame's selection: the last frame in document order that has
// the focus and a selection (a focused frame comes after its parents), else
// the first frame with a selection.
std::string pick_selection(const std::vector<std::string>& answers) {
    std::string focused, first;
    for (const std::string& a : answers) {
        if (a.size() < 2)
            continue;
        if (a[0] == '1')
            focused = a.substr(1);
        if (first.empty())
            first = a.substr(1);
    }
    return !focused.empty() ? focused : first;
}

}  // namespace

bool Bridge::CopySelection() {
    std::vector<std::string> answers;
    const std::string call = kSelectionScript + "(" + std::to_string(kSelectionChars) + ")";
    if (!browser_.InFrames(call, &answers))
        return false;
    const std::string text = clip_text_from_utf8(pick_selection(answers), kSelectionBytes);
    if (text.empty() || !OpenClipboard(frame_))
        return false;  // nothing selected: the clipboard keeps what it had
    EmptyClipboard();
    const bool set = SetClipboardData(CF_TEXT, text.c_str(), text.size() + 1);
    CloseClipboard();
    return set;
}

HDDEDATA Bridge::Select(HDDEDATA data) {
    std::string sjis(kFindBytes, '\0');
    const DWORD got = DdeGetData(data, reinterpret_cast<BYTE*>(sjis.data()), kFindBytes - 1, 0);
    sjis.resize(std::min<size_t>(got, kFindBytes - 1));
    sjis.resize(std::min(sjis.find('\0'), sjis.size()));
    std::string utf8;
    std::vector<std::string> answers;
    if (sjis.empty() || text_to_utf8(sjis, utf8) != ST_OK ||
        !browser_.InFrames(kSelectScript + "(" + nlohmann::json(utf8).dump() + ")", &answers,
                           "1") ||
        answers.empty() || answers.back() != "1")
        return nullptr;
    return reinterpret_cast<HDDEDATA>(static_cast<uintptr_t>(DDE_FACK));
}

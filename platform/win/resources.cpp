/*
 * Reads a line-based text description of dialogs, menus, accelerators, toolbars and bitmaps into a
 * ResourceSet, and serves menus and key lookups from the set installed for the process. Reader
 * cuts the content into words line by line and holds the first error; the read functions each
 * consume one block up to its "end" line. Parse picks the block by its first word and stores the
 * result by id or name, and a failure anywhere empties the whole set. LoadMenu and FindAccelerator
 * work on the set given to SetResources, so that call has to come first.
 */
#include "platform/win/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/treeview.h"
#include "platform/win/window.h"

namespace {

// Borrowed, not owned: the set must outlive its installation. While it is null, LoadMenu and
// FindAccelerator find nothing.
const ResourceSet* g_resources = nullptr;

// The keys are views of string literals, which live as long as the process, so the map need not
// copy them. A style missing here can still be written in the file as a hexadecimal number.
const std::map<std::string_view, DWORD>& style_names() {
    static const std::map<std::string_view, DWORD> names = {
        {"WS_POPUP", WS_POPUP},
        {"WS_CHILD", WS_CHILD},
        {"WS_VISIBLE", WS_VISIBLE},
        {"WS_DISABLED", WS_DISABLED},
        {"WS_CLIPCHILDREN", WS_CLIPCHILDREN},
        {"WS_CAPTION", WS_CAPTION},
        {"WS_BORDER", WS_BORDER},
        {"WS_VSCROLL", WS_VSCROLL},
        {"WS_HSCROLL", WS_HSCROLL},
        {"WS_SYSMENU", WS_SYSMENU},
        {"WS_THICKFRAME", WS_THICKFRAME},
        {"WS_GROUP", WS_GROUP},
        {"WS_TABSTOP", WS_TABSTOP},
        {"WS_OVERLAPPEDWINDOW", WS_OVERLAPPEDWINDOW},
        {"DS_3DLOOK", DS_3DLOOK},
        {"DS_SETFONT", DS_SETFONT},
        {"DS_MODALFRAME", DS_MODALFRAME},
        {"DS_CONTROL", DS_CONTROL},
        {"DS_CENTER", DS_CENTER},
        {"BS_PUSHBUTTON", BS_PUSHBUTTON},
        {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
        {"BS_CHECKBOX", BS_CHECKBOX},
        {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
        {"BS_RADIOBUTTON", BS_RADIOBUTTON},
        {"BS_3STATE", BS_3STATE},
        {"BS_AUTO3STATE", BS_AUTO3STATE},
        {"BS_GROUPBOX", BS_GROUPBOX},
        {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
        {"BS_OWNERDRAW", BS_OWNERDRAW},
        {"ES_MULTILINE", ES_MULTILINE},
        {"ES_AUTOVSCROLL", ES_AUTOVSCROLL},
        {"ES_PASSWORD", ES_PASSWORD},
        {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
        {"ES_READONLY", ES_READONLY},
        {"ES_WANTRETURN", ES_WANTRETURN},
        {"ES_NUMBER", ES_NUMBER},
        {"SS_LEFT", SS_LEFT},
        {"SS_CENTER", SS_CENTER},
        {"SS_BLACKFRAME", SS_BLACKFRAME},
        {"CBS_SIMPLE", CBS_SIMPLE},
        {"CBS_DROPDOWN", CBS_DROPDOWN},
        {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
        {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL},
        {"CBS_SORT", CBS_SORT},
        {"LBS_NOTIFY", LBS_NOTIFY},
        {"LBS_SORT", LBS_SORT},
        {"LBS_MULTIPLESEL", LBS_MULTIPLESEL},
        {"LBS_EXTENDEDSEL", LBS_EXTENDEDSEL},
        {"LBS_OWNERDRAWVARIABLE", LBS_OWNERDRAWVARIABLE},
        {"LBS_HASSTRINGS", LBS_HASSTRINGS},
        {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
        {"LBS_DISABLENOSCROLL", LBS_DISABLENOSCROLL},
        {"LVS_REPORT", LVS_REPORT},
        {"LVS_SINGLESEL", LVS_SINGLESEL},
        {"LVS_SHOWSELALWAYS", LVS_SHOWSELALWAYS},
        {"TVS_HASBUTTONS", TVS_HASBUTTONS},
        {"TVS_HASLINES", TVS_HASLINES},
        {"TVS_LINESATROOT", TVS_LINESATROOT},
        {"TVS_DISABLEDRAGDROP", TVS_DISABLEDRAGDROP},
        {"TVS_SHOWSELALWAYS", TVS_SHOWSELALWAYS},
        {"UDS_SETBUDDYINT", UDS_SETBUDDYINT},
        {"UDS_ALIGNRIGHT", UDS_ALIGNRIGHT},
        {"UDS_ARROWKEYS", UDS_ARROWKEYS},
    };
    return names;
}

// Keys that have a word for a name. Single letters, digits and F1 to F12 are worked out in
// read_key instead.
const std::map<std::string_view, WORD>& key_names() {
    static const std::map<std::string_view, WORD> names = {
        {"BACK", VK_BACK},   {"TAB", VK_TAB},     {"RETURN", VK_RETURN}, {"ESCAPE", VK_ESCAPE},
        {"SPACE", VK_SPACE}, {"PRIOR", VK_PRIOR}, {"NEXT", VK_NEXT},     {"END", VK_END},
        {"HOME", VK_HOME},   {"LEFT", VK_LEFT},   {"UP", VK_UP},         {"RIGHT", VK_RIGHT},
        {"DOWN", VK_DOWN},   {"INSERT", 0x2D},    {"DELETE", VK_DELETE},
    };
    return names;
}

// The comparison is exact, case included, so a misspelt class fails when the file is read and not
// later, when the dialog is created.
bool known_class(std::string_view name) {
    static const std::string_view classes[] = {"Button",
                                               "Edit",
                                               "Static",
                                               "ComboBox",
                                               "ListBox",
                                               "SysListView32",
                                               "msctls_progress32",
                                               "msctls_updown32",
                                               "SysTreeView32"};
    for (std::string_view c : classes)
        if (c == name)
            return true;
    return false;
}

// A line cut into words; a quoted word keeps its text (still UTF-8).
struct Word {
    // For a quoted word, the text after its escapes are resolved and without the quotes.
    std::string text;
    // Keeps "end" in quotes apart from the keyword end, and a quoted "12" from a number.
    bool quoted = false;
};

// A cursor over the content that holds one line's words at a time; Next replaces them, so a
// block's first line must be checked before its body is read. The checking methods return false
// after recording an error, which lets callers chain them with && and just pass the failure up.
// The content is viewed, not copied, and must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view content) : rest_(content) {}

    // The next line that is not blank or a comment; false at the end.
    bool Next() {
        while (!rest_.empty()) {
            std::size_t end = rest_.find('\n');
            std::string_view line = rest_.substr(0, end);
            // A last line without a newline is taken whole; otherwise the newline goes with the
            // line.
            rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
            // Blank and comment lines count as well, so the number matches the one an editor
            // shows.
            ++number_;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            std::size_t first = line.find_first_not_of(" \t");
            // A # starts a comment just as the first character after blanks; further on it is part
            // of a word.
            if (first == std::string_view::npos || line[first] == '#')
                continue;
            // Split gives true even for a malformed line and leaves the error to be seen in
            // error(), so callers test that after Next.
            return Split(line);
        }
        return false;
    }

    int number() const { return number_; }
    const std::vector<Word>& words() const { return words_; }
    const std::string& error() const { return error_; }
    void Fail(const std::string& what) {
        // The first error wins: callers further out may call Fail again with something more
        // general while the failure travels up, and must not hide the cause.
        if (error_.empty())
            error_ = what;
    }

    // Word `i` as a number in [low, high].
    bool Number(std::size_t i, long low, long high, long& out) {
        if (i >= words_.size() || words_[i].quoted) {
            Fail("a number is missing");
            return false;
        }
        const std::string& t = words_[i].text;
        // Unquoted words are never empty, so t[0] exists. For a lone "-" the position goes back to
        // 0, where the loop stops at once and the word is refused.
        std::size_t pos = t[0] == '-' ? 1 : 0;
        long value = 0;
        if (pos == t.size())
            pos = 0;
        // Clamping at every digit keeps a long run of digits from overflowing: with high at 65535,
        // 99999 goes 9, 99, 999, 9999 and then stops at 65536, which the range check refuses.
        for (; pos < t.size() && t[pos] >= '0' && t[pos] <= '9'; ++pos)
            value = std::min(value * 10 + (t[pos] - '0'), high + 1);
        if (pos != t.size() || t == "-") {
            Fail("\"" + t + "\" is not a number");
            return false;
        }
        out = t[0] == '-' ? -value : value;
        if (out < low || out > high) {
            Fail(t + " is out of range");
            return false;
        }
        return true;
    }

    bool Id(std::size_t i, UINT& out) {
        // Zero is refused, which leaves it free to mean a separator in a toolbar and "no command"
        // in FindAccelerator.
        long v = 0;
        if (!Number(i, 1, 65535, v))
            return false;
        out = static_cast<UINT>(v);
        return true;
    }

    // Word `i` as a quoted text, converted to Shift-JIS.
    bool Text(std::size_t i, std::string& out) {
        // The quotes are required, even around a text of one word; an empty text is written as "".
        if (i >= words_.size() || !words_[i].quoted) {
            Fail("a quoted text is missing");
            return false;
        }
        if (text_to_sjis(words_[i].text, out) != ST_OK) {
            Fail("the text cannot be held in Shift-JIS");
            return false;
        }
        return true;
    }

    bool Styles(std::size_t i, DWORD& out) {
        // The word is optional and its absence means no styles. Names and hexadecimal numbers may
        // be mixed, joined by bars without blanks: "WS_CHILD|0x10" is one word, while "WS_CHILD |
        // 0x10" is three and fails in End.
        out = 0;
        if (i >= words_.size())
            return true;
        std::string_view all = words_[i].text;
        while (!words_[i].quoted) {
            std::size_t bar = all.find('|');
            // A bar at the end, or two in a row, gives an empty name, which is neither in the
            // table nor a number and so is refused as unknown.
            std::string_view name = all.substr(0, bar);
            auto it = style_names().find(name);
            if (it != style_names().end()) {
                out |= it->second;
            } else if (!Hex(name, out)) {
                Fail("unknown style " + std::string(name));
                return false;
            }
            // The styles must be the last word of their line, so the check for surplus words is
            // made here for the callers.
            if (bar == std::string_view::npos)
                return End(i + 1);
            all.remove_prefix(bar + 1);
        }
        Fail("a style is expected");
        return false;
    }

    // No words after `i`.
    bool End(std::size_t i) {
        // `i` may lie beyond the last word, as when an optional word was left out.
        if (i < words_.size()) {
            Fail("unexpected \"" + words_[i].text + "\"");
            return false;
        }
        return true;
    }

private:
    static bool Hex(std::string_view name, DWORD& out) {
        // Three to ten characters are "0x" and one to eight digits, which always fit in 32 bits.
        if (name.size() < 3 || name.size() > 10 || name[0] != '0' ||
            (name[1] != 'x' && name[1] != 'X'))
            return false;
        DWORD v = 0;
        for (char c : name.substr(2)) {
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0)
                return false;
            v = v << 4 | static_cast<DWORD>(d);
        }
        // `out` changes only once the whole name has proved valid. It is added to, not replaced,
        // because earlier styles of the word are already in it: 0x1F gives 1, then 1 << 4 | 15 =
        // 31.
        out |= v;
        return true;
    }

    bool Split(std::string_view line) {
        words_.clear();
        std::size_t i = 0;
        while (true) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
                ++i;
            if (i == line.size())
                return true;
            Word w;
            if (line[i] == '"') {
                w.quoted = true;
                // Moves `i` past the closing quote, so blanks and escaped quotes inside the text
                // do not end the word.
                if (!res_read_quoted(line, i, w.text)) {
                    Fail("a text is not closed or has an unknown escape");
                    words_.clear();
                    return true;
                }
                // Without this, "OK"10 would quietly become two words.
                if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                    Fail("a blank must follow a text");
                    return true;
                }
            } else {
                // An unquoted word runs to the next blank, whatever it holds; a quote in its
                // middle is an ordinary character.
                std::size_t end = line.find_first_of(" \t", i);
                w.text = std::string(line.substr(i, end == std::string_view::npos ? end : end - i));
                i = end == std::string_view::npos ? line.size() : end;
            }
            words_.push_back(std::move(w));
        }
    }

    std::string_view rest_;
    int number_ = 0;
    std::vector<Word> words_;
    std::string error_;
};

// Tests the current line's first word. After a line that was not closed there are no words, and no
// keyword matches.
bool is(const Reader& r, std::string_view keyword) {
    return !r.words().empty() && !r.words()[0].quoted && r.words()[0].text == keyword;
}

bool read_rect(Reader& r, std::size_t i, RECT& rect) {
    long v[4];
    // The file gives left, top, width and height: 10 20 100 30 becomes {10, 20, 110, 50}. A
    // position may be negative, a size may not, and the largest sum, 65534, fits a LONG.
    for (int k = 0; k < 4; ++k)
        if (!r.Number(i + k, k < 2 ? -32768 : 0, 32767, v[k]))
            return false;
    rect = RECT{static_cast<LONG>(v[0]), static_cast<LONG>(v[1]), static_cast<LONG>(v[0] + v[2]),
                static_cast<LONG>(v[1] + v[3])};
    return true;
}

bool read_dialog(Reader& r, DialogTemplate& d) {
    // The first line holds the id, the caption, four numbers and optional styles; Styles also
    // refuses whatever follows them. It has to be read in full before Next below replaces the
    // words.
    if (!r.Id(1, d.id) || !r.Text(2, d.caption) || !read_rect(r, 3, d.rect) ||
        !r.Styles(7, d.style))
        return false;
    while (r.Next() && r.error().empty()) {
        if (is(r, "end"))
            return r.End(1);
        if (!is(r, "control")) {
            r.Fail("a control or end is expected");
            return false;
        }
        DialogItemTemplate item;
        long id = 0;
        // Unlike other ids, a control's may be 0 or -1, for controls that need none of their own,
        // and it may repeat within the dialog.
        if (!r.Number(1, -1, 65535, id))
            return false;
        item.id = static_cast<int>(id);
        if (r.words().size() < 3 || r.words()[2].quoted || !known_class(r.words()[2].text)) {
            r.Fail("unknown control class");
            return false;
        }
        item.className = r.words()[2].text;
        if (!r.Text(3, item.text) || !read_rect(r, 4, item.rect) || !r.Styles(8, item.style))
            return false;
        // The items keep the order of the file.
        d.items.push_back(std::move(item));
    }
    // Reached when the input ends before "end", and also when Next met a malformed line; in that
    // case the earlier error stays and this one is ignored.
    r.Fail("the block has no end");
    return false;
}

// Reads up to the "end" that belongs to this list. A popup calls the function again, and the inner
// call consumes the popup's own "end", so the outer loop goes on with the line after it.
bool read_menu_items(Reader& r, std::vector<MenuItemTemplate>& items) {
    while (r.Next() && r.error().empty()) {
        if (is(r, "end"))
            return r.End(1);
        MenuItemTemplate item;
        if (is(r, "separator")) {
            item.separator = true;
            if (!r.End(1))
                return false;
        } else if (is(r, "popup")) {
            item.popup = true;
            // The order matters: the text and the surplus check use the popup's line, which the
            // nested call replaces.
            if (!r.Text(1, item.text) || !r.End(2) || !read_menu_items(r, item.items))
                return false;
        } else if (is(r, "item")) {
            if (!r.Id(1, item.id) || !r.Text(2, item.text))
                return false;
            for (std::size_t i = 3; i < r.words().size(); ++i) {
                const std::string& f = r.words()[i].text;
                // Zero stands for an unknown word here, so a flag whose value is 0 could not be
                // added to this list.
                UINT flag = f == "GRAYED"     ? MF_GRAYED
                            : f == "DISABLED" ? MF_DISABLED
                            : f == "CHECKED"  ? MF_CHECKED
                                              : 0;
                if (flag == 0 || r.words()[i].quoted) {
                    r.Fail("unknown item flag " + f);
                    return false;
                }
                item.flags |= flag;
            }
        } else {
            r.Fail("an item, popup, separator or end is expected");
            return false;
        }
        items.push_back(std::move(item));
    }
    r.Fail("the block has no end");
    return false;
}

bool read_key(Reader& r, ACCEL& a) {
    // Refers to the reader's own words, valid until the next call of Next; nothing in this
    // function moves to another line.
    const std::vector<Word>& w = r.words();
    if (w.size() < 3 || w[1].quoted) {
        r.Fail("a key is missing");
        return false;
    }
    const std::string& key = w[1].text;
    auto named = key_names().find(key);
    // The virtual-key codes of capital letters and digits equal their ASCII codes, so "S" gives
    // 0x53. Small letters are refused.
    if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9'))) {
        a.key = static_cast<WORD>(key[0]);
    } else if (named != key_names().end()) {
        a.key = named->second;
    } else if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F' &&
               key.find_first_not_of("0123456789", 1) == std::string::npos &&
               std::stoi(key.substr(1)) >= 1 && std::stoi(key.substr(1)) <= 12) {
        a.key = static_cast<WORD>(0x70 + std::stoi(key.substr(1)) - 1);  // VK_F1 onwards
    } else {
        r.Fail("unknown key " + key);
        return false;
    }
    UINT cmd = 0;
    if (!r.Id(2, cmd))
        return false;
    a.cmd = static_cast<WORD>(cmd);
    for (std::size_t i = 3; i < w.size(); ++i) {
        BYTE f = w[i].text == "CONTROL" ? FCONTROL
                 : w[i].text == "SHIFT" ? FSHIFT
                 : w[i].text == "ALT"   ? FALT
                                        : 0;
        if (f == 0 || w[i].quoted) {
            r.Fail("unknown key flag " + w[i].text);
            return false;
        }
        // Flags are added to the bits the entry came with, not put in their place; FindAccelerator
        // compares the whole value.
        a.fVirt |= f;
    }
    return true;
}

// The loop shared by blocks whose lines do not nest. `line` is called with the reader standing on
// a line that is not "end", and must record an error with Fail before it returns false, since the
// caller reports what the reader holds.
template <typename Line>
bool read_lines(Reader& r, Line line) {
    while (r.Next() && r.error().empty()) {
        if (is(r, "end"))
            return r.End(1);
        if (!line())
            return false;
    }
    r.Fail("the block has no end");
    return false;
}

// The colours and rows of a bitmap block.
bool read_bitmap(Reader& r, BitmapTemplate& b) {
    // Rows are turned into pixels as they are read, so a colour must come before the first row
    // that uses it, and giving its character again affects later rows alone. The caller sets width
    // and height beforehand.
    std::map<char, uint32_t> colors;
    const size_t all = static_cast<size_t>(b.width) * static_cast<size_t>(b.height);
    return read_lines(r, [&] {
        const std::vector<Word>& w = r.words();
        if (is(r, "color")) {
            const bool ok =
                w.size() == 3 && !w[1].quoted && w[1].text.size() == 1 && w[1].text != "." &&
                !w[2].quoted && w[2].text.size() == 6 &&
                w[2].text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
            if (!ok) {
                r.Fail("a colour is a character and six hexadecimal digits");
                return false;
            }
            // The top byte is set to mark a painted pixel: FF8000 is stored as 0xFFFF8000, and
            // black as 0xFF000000, distinct from the 0 of a dot.
            colors[w[1].text[0]] = 0xFF000000u | std::stoul(w[2].text, nullptr, 16);
            return true;
        }
        if (!is(r, "row") || w.size() != 2 || !w[1].quoted) {
            r.Fail("a color, row or end is expected");
            return false;
        }
        // Each row adds exactly `width` pixels, so a full bitmap means one row too many. Too few
        // rows can be told only after the block ends, and Parse checks that.
        if (w[1].text.size() != static_cast<size_t>(b.width) || b.pixels.size() >= all) {
            r.Fail("the row does not fit the bitmap's size");
            return false;
        }
        for (char c : w[1].text) {
            auto it = colors.find(c);
            if (c != '.' && it == colors.end()) {
                r.Fail(std::string("unknown colour ") + c);
                return false;
            }
            b.pixels.push_back(c == '.' ? 0 : it->second);
        }
        return true;
    });
}

}  // namespace

bool res_read_quoted(std::string_view line, std::size_t& i, std::string& out) {
    // `i` must stand on the opening quote. On success it ends just past the closing one; after a
    // failure its position and `out` are not to be used, as part of the text may have been read.
    if (i >= line.size() || line[i] != '"')
        return false;
    out.clear();
    for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        // Steps onto the escaped character, so an escaped quote does not end the loop; a backslash
        // that ends the line has nothing to escape.
        if (++i == line.size())
            return false;
        switch (line[i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '"':
            case '\\':
                out += line[i];
                break;
            default:
                return false;
        }
    }
    // The loop ended with the line and not at a quote, so the text was never closed.
    if (i >= line.size())
        return false;
    ++i;
    return true;
}

int res_read_file(const std::string& native, std::string& content) {
    // Opened as binary so the bytes arrive unchanged; Reader itself drops the carriage return of a
    // line. An empty file is no error here, but Load refuses it.
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return ST_FILE_OPEN;
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad())
        return ST_FILE_READ;
    content = all.str();
    return ST_OK;
}

int ResourceSet::Load(const std::string& native, int* badLine, std::string* message) {
    *this = ResourceSet{};
    std::string content;
    // The set was emptied first, so when the file cannot be opened nothing from an earlier load
    // remains. `badLine` and `message` are left alone in that case.
    int status = res_read_file(native, content);
    if (status == ST_OK)
        status = Parse(content, badLine, message);
    // A program's resource file is never empty: one that is was cut short.
    if (status == ST_OK && dialogs_.empty() && menus_.empty() && accelerators_.empty() &&
        toolbars_.empty() && bitmaps_.empty() && namedBitmaps_.empty()) {
        // No single line is to blame, so `badLine` is not written.
        if (message != nullptr)
            *message = "no resources in the file";
        status = ST_FILE_FORMAT;
    }
    return status;
}

int ResourceSet::Parse(std::string_view content, int* badLine, std::string* message) {
    *this = ResourceSet{};
    Reader r(content);
    // The error is tested before moving on, so that number() still gives the line on which reading
    // stopped.
    while (r.error().empty() && r.Next()) {
        UINT id = 0;
        bool taken = false;
        if (is(r, "dialog")) {
            DialogTemplate d;
            // emplace keeps the entry already there and reports false for a repeated id, which
            // then fails the file. Each kind has its own map, so a dialog and a menu may share an
            // id.
            if (read_dialog(r, d))
                taken = !dialogs_.emplace(d.id, std::move(d)).second;
        } else if (is(r, "menu")) {
            MenuItemTemplate m;
            // The menu itself is held as a popup without a text, so its items have the same form
            // as those of nested popups.
            m.popup = true;
            if (r.Id(1, id) && r.End(2) && read_menu_items(r, m.items))
                taken = !menus_.emplace(id, std::move(m)).second;
        } else if (is(r, "accelerators")) {
            std::vector<ACCEL> table;
            if (r.Id(1, id) && r.End(2) && read_lines(r, [&] {
                    ACCEL a;
                    if (!is(r, "key")) {
                        r.Fail("a key or end is expected");
                        return false;
                    }
                    // The entry is added before it is read. If read_key fails, the half-filled
                    // entry goes away with the local table, which is never stored.
                    table.push_back(a);
                    return read_key(r, table.back());
                }))
                taken = !accelerators_.emplace(id, std::move(table)).second;
        } else if (is(r, "toolbar")) {
            ToolBarTemplate t;
            long w = 0, h = 0;
            if (r.Id(1, t.id) && r.Number(2, 1, 256, w) && r.Number(3, 1, 256, h) && r.End(4) &&
                read_lines(r, [&] {
                    UINT button = 0;
                    // A separator with surplus words fails in End and then drops into the next
                    // test, whose message is ignored because the first error stands.
                    if (is(r, "separator") && r.End(1)) {
                        t.buttons.push_back(0);
                        return true;
                    }
                    if (!is(r, "button")) {
                        r.Fail("a button, separator or end is expected");
                        return false;
                    }
                    bool ok = r.Id(1, button) && r.End(2);
                    t.buttons.push_back(button);
                    return ok;
                })) {
                t.width = static_cast<int>(w);
                t.height = static_cast<int>(h);
                taken = !toolbars_.emplace(t.id, std::move(t)).second;
            }
        } else if (is(r, "bitmap")) {
            BitmapTemplate b;
            long w = 0, h = 0;
            // A quoted word makes a named bitmap, an unquoted one a numbered one; they are kept in
            // separate maps. The name passes through Text and so is stored in Shift-JIS.
            const bool named = r.words().size() > 1 && r.words()[1].quoted;
            std::string name;
            const bool key = named ? r.Text(1, name) : r.Id(1, b.id);
            if (key && named && name.empty())
                r.Fail("a bitmap's name is empty");
            else if (key && r.Number(2, 1, 4096, w) && r.Number(3, 1, 256, h) && r.End(4)) {
                b.width = static_cast<int>(w);
                b.height = static_cast<int>(h);
                // At most 4096 * 256 = 1048576 pixels, so the product cannot overflow. When
                // read_bitmap fails it has recorded an error, and neither branch below stores the
                // bitmap.
                if (read_bitmap(r, b) && b.pixels.size() != static_cast<size_t>(w * h))
                    r.Fail("the bitmap has fewer rows than its height");
                else if (r.error().empty() && named)
                    taken = !namedBitmaps_.emplace(name, std::move(b)).second;
                else if (r.error().empty())
                    taken = !bitmaps_.emplace(b.id, std::move(b)).second;
            }
        } else {
            r.Fail("a dialog, menu, accelerators, toolbar or bitmap is expected");
        }
        // The reader is at the end of the second block by now, so that is the line reported, not
        // the one with the id.
        if (taken)
            r.Fail("the id is used twice");
    }
    if (r.error().empty())
        return ST_OK;
    *this = ResourceSet{};
    // Both outputs are optional and are written only on failure; after a success they keep what
    // the caller had in them.
    if (badLine != nullptr)
        *badLine = r.number();
    if (message != nullptr)
        *message = "line " + std::to_string(r.number()) + ": " + r.error();
    return ST_FILE_FORMAT;
}

// Like the other Find methods, returns a pointer into the set itself: it holds until the set is
// loaded or parsed again or destroyed, and is null for an unknown id.
const DialogTemplate* ResourceSet::FindDialog(UINT id) const {
    auto it = dialogs_.find(id);
    return it != dialogs_.end() ? &it->second : nullptr;
}

const MenuItemTemplate* ResourceSet::FindMenu(UINT id) const {
    auto it = menus_.find(id);
    return it != menus_.end() ? &it->second : nullptr;
}

const std::vector<ACCEL>* ResourceSet::FindAccelerators(UINT id) const {
    auto it = accelerators_.find(id);
    return it != accelerators_.end() ? &it->second : nullptr;
}

const ToolBarTemplate* ResourceSet::FindToolBar(UINT id) const {
    auto it = toolbars_.find(id);
    return it != toolbars_.end() ? &it->second : nullptr;
}

const BitmapTemplate* ResourceSet::FindBitmap(UINT id) const {
    auto it = bitmaps_.find(id);
    return it != bitmaps_.end() ? &it->second : nullptr;
}

// Names are compared byte by byte, case included, with the Shift-JIS form that Parse stored.
const BitmapTemplate* ResourceSet::FindBitmap(const std::string& name) const {
    auto it = namedBitmaps_.find(name);
    return it != namedBitmaps_.end() ? &it->second : nullptr;
}

// Returns the set that was installed, so a caller can put it back afterwards. Null uninstalls.
const ResourceSet* SetResources(const ResourceSet* resources) {
    const ResourceSet* previous = g_resources;
    g_resources = resources;
    return previous;
}

const ResourceSet* GetResources() {
    return g_resources;
}

namespace {

// Appends the items to a menu in their order. A popup is filled before it is attached, and its
// handle travels in the argument that holds the id of an ordinary item. The flags of the file are
// passed on for ordinary items, the one kind that can have them.
void build_menu(HMENU menu, const std::vector<MenuItemTemplate>& items) {
    for (const MenuItemTemplate& it : items) {
        if (it.separator) {
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        } else if (it.popup) {
            HMENU popup = CreatePopupMenu();
            build_menu(popup, it.items);
            AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), it.text.c_str());
        } else {
            AppendMenu(menu, MF_STRING | it.flags, it.id, it.text.c_str());
        }
    }
}

}  // namespace

// Builds a new menu at each call, so changes to one do not reach the templates or another menu.
// Null when no set is installed or the id is unknown.
HMENU LoadMenu(UINT id) {
    const MenuItemTemplate* t = g_resources != nullptr ? g_resources->FindMenu(id) : nullptr;
    if (t == nullptr)
        return nullptr;
    HMENU menu = CreateMenu();
    build_menu(menu, t->items);
    return menu;
}

UINT FindAccelerator(UINT id, WORD key, bool control, bool shift, bool alt) {
    const std::vector<ACCEL>* table =
        g_resources != nullptr ? g_resources->FindAccelerators(id) : nullptr;
    if (table == nullptr)
        return 0;
    // The modifiers must match exactly: with just CONTROL and S in the table, Ctrl+Shift+S finds
    // nothing. FVIRTKEY is always among the wanted bits, so an entry has to carry it as well.
    BYTE want = static_cast<BYTE>(FVIRTKEY | (control ? FCONTROL : 0) | (shift ? FSHIFT : 0) |
                                  (alt ? FALT : 0));
    // The first match in file order wins if a key is listed twice. Commands read from a file are
    // at least 1, so a result of 0 clearly means that no key matched.
    for (const ACCEL& a : *table)
        if (a.key == key && a.fVirt == want)
            return a.cmd;
    return 0;
}

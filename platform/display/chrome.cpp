/*
 * Paints menu bars, tool and status bars and dialog controls with Qt, and turns presses and typing
 * on them into the messages and Control calls that change them. Painting walks the window tree,
 * picks a routine by window class and asks the control for its present state, so no copy of that
 * state is held between calls. The press routines repeat the geometry of the drawing: row heights,
 * the 2-pixel inner edge, tree indents, tab widths and menu item widths must agree on both sides,
 * or a press lands on another item than the one shown. Menus and bars use a font of fixed cells,
 * dialog controls a proportional face.
 */
#include "platform/display/chrome.h"

#include <cctype>

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <algorithm>
#include <vector>

#include "platform/display/painter_surface.h"
#include "platform/mfc/bars.h"
#include "platform/mfc/controls.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/menu.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"
#include "platform/win/resources.h"
#include "platform/win/treeview.h"

namespace {

constexpr int kItemPad = 8;

// Built once and used for both drawing and measuring, so the menu bar's hit test agrees with what
// is painted. Its height of 16 is also the text height by which draw_bar centres its labels.
const LOGFONT& ui_font() {
    static const LOGFONT font = [] {
        LOGFONT f;
        f.lfHeight = 16;
        return f;
    }();
    return font;
}

int cells_width(const std::string& sjis) {
    return text_cells(sjis.data(), static_cast<int>(sjis.size())) * font_cells(ui_font()).cellWidth;
}

// A label without its access-key marks.
std::string without_marks(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t n = text_char_bytes(text, i);
        if (n == 1 && text[i] == '&') {
            // "&&" is one "&"; a single "&" only marks the next character.
            if (i + 1 < text.size() && text[i + 1] == '&')
                out += '&';
            // "&File" becomes "File" and "A&&B" becomes "A&B"; a single "&" at the very end
            // disappears.
            i += i + 1 < text.size() && text[i + 1] == '&' ? 2 : 1;
            continue;
        }
        out.append(text, i, n);
        i += n;
    }
    return out;
}

// A menu text without its access-key marks and accelerator column.
std::string menu_caption(const std::string& text) {
    // "&Open", a tab and "Ctrl+O" give "Open". Without a tab the search gives npos and the whole
    // text is kept.
    return without_marks(text.substr(0, text.find('\t')));
}

QString to_qstring(const std::string& sjis) {
    std::string utf8;
    text_to_utf8(sjis, utf8);
    return QString::fromStdString(utf8);
}

void text_at(QPainter& p, QPoint at, const std::string& sjis, QColor color) {
    p.setPen(color);
    draw_cells(p, at, ui_font(), sjis);
}

// Dialog controls' text: a proportional face, as the dialogs' templates
// were laid out for, at the size of a 9-point dialog font.
constexpr int kControlEm = 12;
// 16 pixels, the row of list boxes, list views and edits. control_press and press_listview divide
// by it to find the row under the mouse.
constexpr int kControlRow = kControlEm + 4;

// Made at first use, because Qt fonts need the application object to exist. The size is set in
// pixels so that text keeps to the fixed row height whatever the screen's resolution.
const QFont& control_face() {
    static const QFont face = [] {
        QFont f(kControlFace);
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(kControlEm);
        f.setHintingPreference(QFont::PreferFullHinting);
        return f;
    }();
    return face;
}

// A control's text in a row of `rowH` pixels from `at` (its em box in the
// middle of the row).
void label_at(QPainter& p, QPoint at, int rowH, const std::string& sjis, QColor color) {
    p.setPen(color);
    p.setFont(control_face());
    // Qt places text by its baseline, taken here as 88 hundredths of the em below the em box's
    // top, rounded. For a 16-pixel row at y 0 the box starts at 2 and the baseline lies at 2 + 11
    // = 13.
    const int baseline = at.y() + (rowH - kControlEm) / 2 + (kControlEm * 88 + 50) / 100;
    p.drawText(at.x(), baseline, to_qstring(sjis));
}

// A raised (or, pressed, sunken) box in the plain look.
void box(QPainter& p, QRect r, bool sunken, QColor face) {
    p.fillRect(r, face);
    // Light falls from the upper left: a raised box is white at the top and left and grey at the
    // bottom and right, and a sunken one swaps the two.
    p.setPen(sunken ? QColor(0x80, 0x80, 0x80) : Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(sunken ? Qt::white : QColor(0x80, 0x80, 0x80));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

std::string class_of(HWND hwnd) {
    char name[64];
    GetClassName(hwnd, name, sizeof name);
    return name;
}

std::string item_text(HWND control, UINT getText, UINT getLength, int index) {
    // The length is asked first to size the buffer; a negative answer means there is no such item
    // and gives an empty text. The extra byte takes the NUL that LB_GETTEXT and CB_GETLBTEXT
    // write, and is cut off again afterwards.
    const LRESULT length = SendMessage(control, getLength, index, 0);
    if (length < 0)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessage(control, getText, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

// An owner-drawn bitmap button shows the named bitmap of its state, from
// the installed resources; false when it has none.
bool draw_bitmap_button(QPainter& p, HWND h, QRect r) {
    auto* button = dynamic_cast<CBitmapButton*>(CWnd::FromHandlePermanent(h));
    const ResourceSet* resources = GetResources();
    const BitmapTemplate* image = button != nullptr && resources != nullptr
                                      ? resources->FindBitmap(button->GetShownBitmap())
                                      : nullptr;
    if (image == nullptr)
        return false;
    // The image only refers to the resource's pixels and copies nothing, which is enough because
    // it is drawn before this function returns. It is shown at its own size, and the clip set by
    // draw_tree cuts what exceeds the button.
    const QImage picture(reinterpret_cast<const uchar*>(image->pixels.data()), image->width,
                         image->height, image->width * 4, QImage::Format_ARGB32);
    p.drawImage(r.topLeft(), picture);
    return true;
}

void draw_button(QPainter& p, HWND h, QRect r, LONG style) {
    // An owner-drawn button without a bitmap goes on to the default case below and looks like a
    // plain push button.
    if ((style & BS_TYPEMASK) == BS_OWNERDRAW && draw_bitmap_button(p, h, r))
        return;
    const std::string text = control_caption(h);
    const QColor ink = IsWindowEnabled(h) ? Qt::black : QColor(0x80, 0x80, 0x80);
    const int cellH = kControlRow;
    const int textY = r.top() + (r.height() - cellH) / 2;
    switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            p.setPen(QColor(0x80, 0x80, 0x80));
            // The frame starts half a row down so that its upper line runs through the middle of
            // the caption. The strip filled behind the caption then breaks that line.
            p.drawRect(r.adjusted(0, cellH / 2, -1, -1));
            if (!text.empty()) {
                p.fillRect(QRect(r.left() + 6, r.top(), control_text_width(text) + 4, cellH),
                           display_color(GetSysColor(COLOR_BTNFACE)));
                label_at(p, QPoint(r.left() + 8, r.top()), cellH, text, ink);
            }
            return;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: {
            const QRect mark(r.left(), r.top() + (r.height() - 13) / 2, 13, 13);
            // The 3-state types have values between the two radio types, so a plain comparison
            // with BS_RADIOBUTTON would take them for radio buttons; they are excluded by name.
            const bool radio = (style & BS_TYPEMASK) >= BS_RADIOBUTTON &&
                               (style & BS_TYPEMASK) != BS_3STATE &&
                               (style & BS_TYPEMASK) != BS_AUTO3STATE;
            p.setPen(QColor(0x40, 0x40, 0x40));
            p.setBrush(Qt::white);
            radio ? p.drawEllipse(mark) : p.drawRect(mark);
            p.setBrush(Qt::NoBrush);
            // Every state but unchecked shows the same 7 by 7 filled square, the indeterminate one
            // too.
            if (SendMessage(h, BM_GETCHECK, 0, 0) != BST_UNCHECKED)
                p.fillRect(mark.adjusted(3, 3, -3, -3), ink);
            // The text starts 17 pixels from the left edge: the 13-pixel mark and a gap of 4.
            // control_text_room subtracts 18 for these types, so the two belong together.
            label_at(p, QPoint(mark.right() + 5, textY), cellH, text, ink);
            return;
        }
        default:
            box(p, r, false, display_color(GetSysColor(COLOR_BTNFACE)));
            if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                p.setPen(Qt::black);
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
            // A caption wider than the button gets a negative offset and is cut equally at both
            // ends by the clip.
            label_at(p, QPoint(r.left() + (r.width() - control_text_width(text)) / 2, textY), cellH,
                     text, ink);
    }
}

void draw_list(QPainter& p, HWND h, QRect r, bool combo) {
    if (!combo && (GetWindowLong(h, GWL_STYLE) & LBS_OWNERDRAWVARIABLE) != 0) {
        // Its parent drew the items (WM_DRAWITEM): only the frame.
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    box(p, r, true, Qt::white);
    const int rowH = kControlRow;
    if (combo) {
        // With nothing chosen the answer is negative, and the combo box shows its own window text,
        // such as what was typed into it.
        const LRESULT chosen = SendMessage(h, CB_GETCURSEL, 0, 0);
        const std::string text =
            chosen >= 0 ? item_text(h, CB_GETLBTEXT, CB_GETLBTEXTLEN, static_cast<int>(chosen))
                        : GetWindowTextString(h);
        label_at(p, QPoint(r.left() + 3, r.top() + (r.height() - rowH) / 2), rowH, text, Qt::black);
        box(p, QRect(r.right() - 16, r.top() + 1, 16, r.height() - 2), false,
            display_color(GetSysColor(COLOR_BTNFACE)));
        return;
    }
    const LRESULT count = SendMessage(h, LB_GETCOUNT, 0, 0);
    // Drawing starts at item 0, as control_press assumes, and only whole rows appear: a height of
    // 50 holds three, since 2 + 3 x 16 = 50.
    for (int i = 0; i < count && 2 + (i + 1) * rowH <= r.height(); ++i) {
        const QRect row(r.left() + 2, r.top() + 2 + i * rowH, r.width() - 4, rowH);
        const bool chosen = SendMessage(h, LB_GETSEL, i, 0) > 0;
        if (chosen)
            p.fillRect(row, display_color(GetSysColor(COLOR_HIGHLIGHT)));
        label_at(p, row.topLeft() + QPoint(2, 0), rowH, item_text(h, LB_GETTEXT, LB_GETTEXTLEN, i),
                 chosen ? display_color(GetSysColor(COLOR_HIGHLIGHTTEXT)) : Qt::black);
    }
}

// A tree view's rows: each indented by its depth, an open or closed box
// before an item with children, the selection highlighted.
constexpr int kTreeIndent = 16, kTreeBox = 9;

int tree_indent(HWND h, int depth) {
    // Gives the x where a row's label starts, inside the control. At depth 1 that is 2 + 16 = 18,
    // or 2 + 32 = 34 when the root items have room for lines and boxes of their own.
    // press_treeview uses it as the border between box and label.
    const bool atRoot = (GetWindowLong(h, GWL_STYLE) & TVS_LINESATROOT) != 0;
    return 2 + (depth + (atRoot ? 1 : 0)) * kTreeIndent;
}

void draw_treeview(QPainter& p, HWND h, QRect r) {
    box(p, r, true, Qt::white);
    const int rowH = static_cast<int>(SendMessage(h, TVM_GETITEMHEIGHT, 0, 0));
    const bool buttons = (GetWindowLong(h, GWL_STYLE) & TVS_HASBUTTONS) != 0;
    int y = r.top() + 2;
    for (const TreeRow& row : treeview_shown_rows(h)) {
        if (y + rowH > r.bottom())
            break;
        const int x = r.left() + tree_indent(h, row.depth);
        if (buttons && row.hasChildren) {
            // The box stands in the 16 pixels before the label. Without TVS_LINESATROOT a root
            // item has no such room, so its box falls left of the control and is clipped away.
            const QRect b(x - kTreeIndent + 3, y + (rowH - kTreeBox) / 2, kTreeBox, kTreeBox);
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.drawRect(b);
            p.setPen(Qt::black);
            p.drawLine(b.left() + 2, b.center().y(), b.right() - 2, b.center().y());
            // The horizontal stroke is there in both states, so an open item shows a minus and
            // this second stroke makes a closed one a plus.
            if (!row.expanded)
                p.drawLine(b.center().x(), b.top() + 2, b.center().x(), b.bottom() - 2);
        }
        const QRect label(x, y, control_text_width(row.text) + 4, rowH);
        if (row.selected)
            p.fillRect(label, display_color(GetSysColor(COLOR_HIGHLIGHT)));
        label_at(p, label.topLeft() + QPoint(2, 0), rowH, row.text,
                 row.selected ? display_color(GetSysColor(COLOR_HIGHLIGHTTEXT)) : Qt::black);
        y += rowH;
    }
}

// A press on a tree view's row: on its box it opens or closes the item,
// elsewhere it selects it.
void press_treeview(HWND h, POINT local, bool doubleClick) {
    const int rowH = static_cast<int>(SendMessage(h, TVM_GETITEMHEIGHT, 0, 0));
    const std::vector<TreeRow> rows = treeview_shown_rows(h);
    // For a row height of 16, y 40 gives 38 / 16 = row 2. The maximum keeps a height of 0 from
    // dividing by zero.
    const int at = (local.y - 2) / std::max(1, rowH);
    // The test on y is needed besides the division, which rounds towards zero and would make row 0
    // of the pixels above the first row.
    if (local.y < 2 || at >= static_cast<int>(rows.size()))
        return;
    const TreeRow& row = rows[static_cast<size_t>(at)];
    // The whole indent left of the label acts as the box, not just its 9 pixels. A press there on
    // an item without children selects it instead.
    if (row.hasChildren && local.x < tree_indent(h, row.depth))
        SendMessage(h, TVM_EXPAND, TVE_TOGGLE, reinterpret_cast<LPARAM>(row.item));
    else
        treeview_click(h, row.item, doubleClick);
}

// A report list view: a header row of its columns, then a row an item,
// each cell cut to its column; selected rows highlighted.
std::vector<std::pair<std::string, int>> listview_columns(HWND h) {
    std::vector<std::pair<std::string, int>> columns;
    for (int i = 0;; ++i) {
        char text[256] = "";
        LVCOLUMN col;
        col.mask = LVCF_TEXT | LVCF_WIDTH;
        col.pszText = text;
        col.cchTextMax = sizeof text;
        // The number of columns is not asked for: the loop takes columns from index 0 until the
        // control refuses one.
        if (SendMessage(h, LVM_GETCOLUMN, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&col)) ==
            FALSE)
            return columns;
        columns.emplace_back(text, col.cx);
    }
}

std::string listview_cell(HWND h, int item, int column) {
    std::string text(1024, '\0');
    LVITEM lv;
    lv.iSubItem = column;
    lv.pszText = text.data();
    lv.cchTextMax = static_cast<int>(text.size());
    const LRESULT n =
        SendMessage(h, LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lv));
    // The answer is the length of the text. Clamping turns a negative answer into an empty cell
    // and keeps the last byte of the buffer for the NUL.
    text.resize(static_cast<size_t>(std::clamp<LRESULT>(n, 0, 1023)));
    return text;
}

void draw_listview(QPainter& p, HWND h, QRect r) {
    box(p, r, true, Qt::white);
    const int rowH = kControlRow;
    const auto columns = listview_columns(h);
    const int count = static_cast<int>(SendMessage(h, LVM_GETITEMCOUNT, 0, 0));
    int x = r.left() + 2;
    for (size_t c = 0; c < columns.size(); ++c) {
        const QRect head(x, r.top() + 2, columns[c].second, rowH);
        box(p, head, false, display_color(GetSysColor(COLOR_BTNFACE)));
        p.save();
        // Setting a clip replaces the one from draw_tree, so the column's area is cut here with
        // the inside of the control's frame; otherwise a wide column would paint over the border
        // and beyond. The restore after the column brings the control's clip back.
        p.setClipRect(QRect(x, r.top() + 2, columns[c].second, r.height() - 4)
                          .intersected(r.adjusted(2, 2, -2, -2)));
        label_at(p, head.topLeft() + QPoint(3, 0), rowH, columns[c].first, Qt::black);
        // The header takes the first row, so item i needs i + 2 rows: a height of 50 shows the
        // header and two items.
        for (int i = 0; i < count && 2 + (i + 2) * rowH <= r.height(); ++i) {
            const QRect cell(x, r.top() + 2 + (i + 1) * rowH, columns[c].second, rowH);
            // Painting goes column by column, so the selection is asked for and filled cell by
            // cell, and the cells together make up the highlighted row.
            const bool chosen =
                SendMessage(h, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_SELECTED) != 0;
            if (chosen)
                p.fillRect(cell, display_color(GetSysColor(COLOR_HIGHLIGHT)));
            label_at(p, cell.topLeft() + QPoint(3, 0), rowH,
                     listview_cell(h, i, static_cast<int>(c)),
                     chosen ? display_color(GetSysColor(COLOR_HIGHLIGHTTEXT)) : Qt::black);
        }
        p.restore();
        x += columns[c].second;
    }
}

// A press on a list view: on the header it clicks that column, below it
// chooses the row's item.
void press_listview(HWND h, POINT local, bool doubleClick) {
    // Row 0 is the header and row n is item n - 1: y 40 gives 38 / 16 = 2, which is item 1. As in
    // the tree view, y below 2 is turned away because the division would round it to the header.
    const int row = (local.y - 2) / kControlRow;
    if (local.y < 2)
        return;
    if (row == 0) {
        // Starts at the same 2 pixels as the drawing and grows by each column's width, so the
        // first right edge beyond x names the column. A press to the right of the last column does
        // nothing.
        int right = 2;
        const auto columns = listview_columns(h);
        for (size_t c = 0; c < columns.size(); ++c) {
            right += columns[c].second;
            if (local.x < right)
                return ControlClickColumn(h, static_cast<int>(c));
        }
        return;
    }
    if (row - 1 < SendMessage(h, LVM_GETITEMCOUNT, 0, 0))
        doubleClick ? ControlDoubleClick(h, row - 1) : ControlChoose(h, row - 1);
}

// An up-down control: two raised halves with their arrows; a press on the
// upper half steps up, on the lower half down.
void draw_updown(QPainter& p, QRect r) {
    // An odd height gives its spare pixel to the lower half: 21 becomes 10 and 11. control_press
    // halves the height in the same way to choose the direction.
    const int half = r.height() / 2;
    const QRect halves[2] = {QRect(r.left(), r.top(), r.width(), half),
                             QRect(r.left(), r.top() + half, r.width(), r.height() - half)};
    for (int i = 0; i < 2; ++i) {
        box(p, halves[i], false, display_color(GetSysColor(COLOR_BTNFACE)));
        const QPoint c = halves[i].center();
        // With y growing downwards, -1 puts the arrow's base one pixel below the centre and its
        // tip two above; 1 mirrors that for the lower half.
        const int d = i == 0 ? -1 : 1;  // the arrow's tip up, then down
        const QPoint arrow[3] = {QPoint(c.x() - 3, c.y() - d), QPoint(c.x() + 3, c.y() - d),
                                 QPoint(c.x(), c.y() + 2 * d)};
        p.setBrush(Qt::black);
        p.setPen(Qt::black);
        p.drawPolygon(arrow, 3);
        p.setBrush(Qt::NoBrush);
    }
}

void draw_bar(QPainter& p, CWnd* bar, QRect r) {
    p.fillRect(r, display_color(GetSysColor(COLOR_BTNFACE)));
    if (auto* tools = dynamic_cast<CToolBar*>(bar)) {
        const SIZE button = tools->GetButtonSize();
        const BitmapTemplate& images = tools->GetImages();
        // The strip's pixels as they are: 0xAARRGGBB words.
        const QImage strip(reinterpret_cast<const uchar*>(images.pixels.data()), images.width,
                           images.height, images.width * 4, QImage::Format_ARGB32);
        for (int i = 0; i < tools->GetCount(); ++i) {
            const UINT style = tools->GetButtonStyle(i);
            if ((style & TBBS_SEPARATOR) != 0)
                continue;
            const RECT item = tools->GetItemRect(i);
            const QRect b(r.left() + item.left, r.top() + item.top, button.cx, button.cy);
            // A button looks sunken while it is checked as well as while it is held down.
            box(p, b, (style & TBBS_CHECKED) != 0 || tools->GetPressed() == i,
                display_color(GetSysColor(COLOR_BTNFACE)));
            const bool disabled = (style & TBBS_DISABLED) != 0;
            // A negative position means that the button has no picture in the strip, and the text
            // further down stands in for it.
            if (const int left = tools->GetImageLeft(i); left >= 0) {
                const SIZE size = tools->GetImageSize();
                // Disabled pictures are drawn faintly. The opacity belongs to the painter and not
                // to this one call, so it is set back before the next button's box.
                p.setOpacity(disabled ? 0.35 : 1.0);
                p.drawImage(QPoint(b.left() + (b.width() - size.cx) / 2,
                                   b.top() + (b.height() - size.cy) / 2),
                            strip, QRect(left, 0, size.cx, size.cy));
                p.setOpacity(1.0);
                continue;
            }
            // Without an image, the first character of the command's name in
            // the frame's menu.
            HWND frame = GetParent(bar->m_hWnd);
            std::string tip =
                menu_caption(GetMenuText(GetMenu(frame), tools->GetItemID(i), MF_BYCOMMAND));
            // Cut by the length of the first character, so a double-byte one stays whole. An empty
            // name is tested first because it has no character to measure.
            tip = tip.substr(0, tip.empty() ? 0 : text_char_bytes(tip, 0));
            text_at(p,
                    QPoint(b.left() + (b.width() - cells_width(tip)) / 2,
                           b.top() + (b.height() - 16) / 2),
                    tip, disabled ? QColor(0x80, 0x80, 0x80) : Qt::black);
        }
    } else if (auto* status = dynamic_cast<CStatusBar*>(bar)) {
        // The message pane takes the room the indicators leave, right to left.
        int right = r.right() - 2;
        for (int i = status->GetCount() - 1; i >= 0; --i) {
            const std::string text = status->GetPaneText(i);
            const bool message = status->GetItemID(i) == ID_SEPARATOR;
            // In a bar from 0 to 399 the panes end at 397. One 24-pixel indicator moves that edge
            // to 397 - 27 = 370, and the message pane becomes 368 wide, starting at 2. It takes
            // all that is left, so it has to be the pane with the lowest index.
            const int width = message ? right - r.left() - 2 : std::max(cells_width(text) + 8, 24);
            const QRect pane(right - width, r.top() + 2, width, r.height() - 4);
            box(p, pane, true, display_color(GetSysColor(COLOR_BTNFACE)));
            text_at(p, pane.topLeft() + QPoint(4, (pane.height() - 16) / 2), text, Qt::black);
            right -= width + 3;
        }
    }
}

// An edit's text: one row in the middle, or a multi-line edit's lines
// from the top as far as they fit.
void draw_edit_text(QPainter& p, QRect r, const std::string& text, bool multiline) {
    if (!multiline) {
        label_at(p, r.topLeft() + QPoint(3, (r.height() - kControlRow) / 2), kControlRow, text,
                 Qt::black);
        return;
    }
    int y = r.top() + 2;
    // The start may equal the text's size, so a text ending in a line break still yields its last,
    // empty line. After the final line the start lies beyond the size and the loop ends.
    for (size_t start = 0; start <= text.size() && y + kControlRow <= r.bottom();
         y += kControlRow) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Lines are split at the newline alone, so the carriage return of a CR LF pair is taken
        // off here and not drawn.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        label_at(p, QPoint(r.left() + 3, y), kControlRow, line, Qt::black);
        start = end + 1;
    }
}

std::string tab_text(HWND h, int index) {
    char buffer[256] = {};
    TCITEM item;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    SendMessage(h, TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // Marks go before the name is measured or drawn, so an access key does not widen the tab.
    return without_marks(buffer);
}

// The tabs of a tab control from the left of `r`, each as wide as its name.
std::vector<QRect> tab_rects(HWND h, QRect r) {
    std::vector<QRect> tabs;
    const int count = static_cast<int>(SendMessage(h, TCM_GETITEMCOUNT, 0, 0));
    int x = r.left();
    for (int i = 0; i < count; ++i) {
        // The 16 pixels are 8 on each side of the name, matching the 8 at which draw_tabs places
        // it.
        const int width = control_text_width(tab_text(h, i)) + 16;
        tabs.emplace_back(x, r.top(), width, r.height());
        x += width;
    }
    return tabs;
}

// The chosen tab stands out, joined to the page under the row.
void draw_tabs(QPainter& p, HWND h, QRect r) {
    const int chosen = static_cast<int>(SendMessage(h, TCM_GETCURSEL, 0, 0));
    const std::vector<QRect> tabs = tab_rects(h, r);
    p.setPen(Qt::white);
    // This line, the page's upper edge, is drawn before the tabs so that the chosen one can cover
    // its part of it. The others start two pixels lower and stop one pixel above the line, which
    // keeps it whole beneath them.
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool on = static_cast<int>(i) == chosen;
        const QRect t = on ? tabs[i] : tabs[i].adjusted(0, 2, 0, -1);
        p.fillRect(t.adjusted(1, 1, -1, on ? 1 : 0), display_color(GetSysColor(COLOR_BTNFACE)));
        p.setPen(Qt::white);
        p.drawLine(t.topLeft(), t.bottomLeft());
        p.drawLine(t.topLeft(), t.topRight());
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(t.topRight(), t.bottomRight());
        label_at(p, QPoint(t.left() + 8, t.top() + (t.height() - kControlRow) / 2), kControlRow,
                 tab_text(h, static_cast<int>(i)), Qt::black);
    }
}

void draw_tree(QPainter& p, HWND parent, QPoint topOrigin) {
    for (HWND h = GetWindow(parent, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
        // A hidden window is skipped together with everything inside it.
        if (!IsWindowVisible(h))
            continue;
        RECT wr;
        GetWindowRect(h, &wr);
        // Window rectangles are in screen coordinates, while the painter's origin is the top
        // window's corner; the difference holds at every depth of the tree.
        const QRect r(wr.left - topOrigin.x(), wr.top - topOrigin.y(), wr.right - wr.left,
                      wr.bottom - wr.top);
        const std::string cls = class_of(h);
        const LONG style = GetWindowLong(h, GWL_STYLE);
        p.save();
        p.setClipRect(r);
        if (cls == "Button")
            draw_button(p, h, r, style);
        else if (cls == "Static")
            label_at(p, r.topLeft(), std::min(r.height(), kControlRow), control_caption(h),
                     IsWindowEnabled(h) ? Qt::black : Qt::gray);
        else if (cls == "SysTabControl32")
            draw_tabs(p, h, r);
        else if (cls == "Edit") {
            box(p, r, true,
                (style & ES_READONLY) != 0 ? display_color(GetSysColor(COLOR_BTNFACE)) : Qt::white);
            std::string text = GetWindowTextString(h);
            if ((style & ES_PASSWORD) != 0) {
                size_t chars = 0;
                // One asterisk per character and not per byte, so a double-byte character does not
                // count twice.
                for (size_t i = 0; i < text.size(); i += text_char_bytes(text, i))
                    ++chars;
                text.assign(chars, '*');
            }
            draw_edit_text(p, r, text, (style & ES_MULTILINE) != 0);
        } else if (cls == "ListBox" || cls == "ComboBox")
            draw_list(p, h, r, cls == "ComboBox");
        else if (cls == "SysTreeView32")
            draw_treeview(p, h, r);
        else if (cls == "SysListView32")
            draw_listview(p, h, r);
        else if (cls == "msctls_updown32")
            draw_updown(p, r);
        else if (auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(h)))
            draw_bar(p, bar, r);
        p.restore();
        // The children come after the restore, so the parent's clip and pens do not reach them,
        // and they are painted over their parent.
        draw_tree(p, h, topOrigin);
    }
}

void fill_menu(QMenu& out, HWND owner, HMENU menu) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        if ((state & MF_SEPARATOR) != 0) {
            out.addSeparator();
            continue;
        }
        // Qt takes "&" before an access key and a tab before the shortcut's text
        // as the menus' own text has them.
        const QString caption = to_qstring(GetMenuText(menu, i, MF_BYPOSITION));
        if (HMENU sub = GetSubMenu(menu, i)) {
            // The owner hears of the submenu before its items are read, so it can still enable,
            // check or rename them. Submenus are filled at once and not when the user opens them,
            // so this message goes out for each of them in advance.
            SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), i);
            fill_menu(*out.addMenu(caption), owner, sub);
            continue;
        }
        QAction* action = out.addAction(caption);
        // The command number travels with the action and is read back from it when the user
        // chooses it.
        action->setData(GetMenuItemID(menu, i));
        action->setEnabled((state & (MF_GRAYED | MF_DISABLED)) == 0);
        // Qt ignores a check on an action that is not checkable, so this comes before setChecked.
        // The Qt menu is built afresh for each showing, so the check Qt toggles on a choice is not
        // carried over.
        action->setCheckable((state & MF_CHECKED) != 0);
        action->setChecked((state & MF_CHECKED) != 0);
    }
}

}  // namespace

int menu_bar_height(HWND top) {
    HMENU menu = GetMenu(top);
    // A window with no menu, or an empty one, gives no height to the bar. The 6 leaves 3 pixels
    // above the text, where draw_menu_bar places it, and 3 below.
    return menu != nullptr && GetMenuItemCount(menu) > 0 ? font_cells(ui_font()).height + 6 : 0;
}

void draw_menu_bar(QPainter& p, HWND top, int width) {
    const int height = menu_bar_height(top);
    p.fillRect(QRect(0, 0, width, height), display_color(GetSysColor(COLOR_BTNFACE)));
    HMENU menu = GetMenu(top);
    int x = 0;
    for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
        const std::string caption = menu_caption(GetMenuText(menu, i, MF_BYPOSITION));
        const bool enabled =
            (GetMenuState(menu, i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0;
        text_at(p, QPoint(x + kItemPad, 3), caption,
                enabled ? Qt::black : QColor(0x80, 0x80, 0x80));
        // find_menu_bar_item adds up the same widths, so the two must change together. With
        // 8-pixel cells "File" takes 4 x 8 + 16 = 48 pixels.
        x += cells_width(caption) + 2 * kItemPad;
    }
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(0, height - 1, width, height - 1);
}

// The first menu bar item for which `match` holds of its index, x and width.
template <class F>
int find_menu_bar_item(HWND top, int* left, F match) {
    HMENU menu = GetMenu(top);
    int at = 0;
    for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
        const int width =
            cells_width(menu_caption(GetMenuText(menu, i, MF_BYPOSITION))) + 2 * kItemPad;
        // The position is written only for a match; when -1 comes back, the caller's variable is
        // unchanged.
        if (match(menu, i, at, width)) {
            *left = at;
            return i;
        }
        at += width;
    }
    return -1;
}

int menu_bar_item_at(HWND top, int x, int* left) {
    // The left edge belongs to the item and the right edge to the next one, so neighbours never
    // both claim a pixel.
    return find_menu_bar_item(
        top, left, [x](HMENU, int, int at, int width) { return x >= at && x < at + width; });
}

int menu_bar_item_for_key(HWND top, char key, int* left) {
    return find_menu_bar_item(top, left, [key](HMENU menu, int i, int, int) {
        const std::string text = GetMenuText(menu, i, MF_BYPOSITION);
        // Stops before the last byte, so there is always one to read after a mark. The first
        // single "&" decides for the item, and a caption without one never matches.
        for (size_t k = 0; k + 1 < text.size(); k += text_char_bytes(text, k)) {
            if (text[k] != '&')
                continue;
            if (text[k + 1] == '&') {  // "&&" is an "&" of the caption
                ++k;
                continue;
            }
            // The casts are needed because tolower is undefined for negative values, which bytes
            // of Japanese text have where char is signed.
            return std::tolower(static_cast<unsigned char>(text[k + 1])) ==
                   std::tolower(static_cast<unsigned char>(key));
        }
        return false;
    });
}

void menu_bar_popup(HWND top, int index, QPoint at) {
    HMENU sub = GetSubMenu(GetMenu(top), index);
    if (sub == nullptr) {
        // An item of the bar without a submenu is a command itself, so it is posted at once and no
        // popup opens.
        PostMessage(top, WM_COMMAND, GetMenuItemID(GetMenu(top), index), 0);
        return;
    }
    SendMessage(top, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), index);
    // The popup runs beside the message loop, which goes on meanwhile; the
    // chosen command arrives as a menu command does, posted.
    auto* popup = new QMenu;
    popup->setAttribute(Qt::WA_DeleteOnClose);
    fill_menu(*popup, top, sub);
    QObject::connect(popup, &QMenu::triggered, [top](QAction* chosen) {
        PostMessage(top, WM_COMMAND, chosen->data().toUInt(), 0);
    });
    popup->popup(at);
}

UINT menu_popup_choose(HWND owner, HMENU menu, QPoint at) {
    QMenu popup;
    fill_menu(popup, owner, menu);
    // Unlike menu_bar_popup this waits until the menu closes, so the popup can be a local
    // variable. The command is returned and not posted, with 0 when the user leaves without
    // choosing.
    const QAction* chosen = popup.exec(at);
    return chosen != nullptr ? chosen->data().toUInt() : 0;
}

std::string control_caption(HWND control) {
    const std::string text = GetWindowTextString(control);
    // A static control with SS_NOPREFIX shows every "&" as it is written, so its text is left
    // untouched.
    return class_of(control) == "Static" && (GetWindowLong(control, GWL_STYLE) & SS_NOPREFIX) != 0
               ? text
               : without_marks(text);
}

void draw_controls(QPainter& painter, HWND top) {
    RECT r;
    GetWindowRect(top, &r);
    draw_tree(painter, top, QPoint(r.left, r.top));
}

namespace {

// The item of an owner-drawn list at `y`, from the items' own heights; -1
// below the last.
int owner_drawn_row(HWND list, int y) {
    const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    int top = 0;
    for (int i = 0; i < count; ++i) {
        // Adds up the heights until the sum passes y: with items of 20 and 30 pixels, y 25 is past
        // the first and below 50, so it is item 1.
        top += static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, static_cast<WPARAM>(i), 0));
        if (y < top)
            return i;
    }
    return -1;
}

}  // namespace

// The answer tells whether the press was used here. Group boxes, statics and unlisted classes give
// false and are left to the caller.
bool control_press(HWND control, POINT local, bool doubleClick) {
    const std::string cls = class_of(control);
    const LONG style = GetWindowLong(control, GWL_STYLE);
    if (cls == "Button" && (style & BS_TYPEMASK) != BS_GROUPBOX) {
        ControlClick(control);
        return true;
    }
    if (cls == "ListBox") {
        // Plain lists have the 2-pixel edge and fixed rows of draw_list. Owner-drawn ones start at
        // 0 and have rows of their own heights.
        int row = (local.y - 2) / kControlRow;
        if ((style & LBS_OWNERDRAWVARIABLE) != 0)
            row = owner_drawn_row(control, local.y);
        // A press below the last item changes no selection but still brings the focus to the list.
        if (row >= 0 && row < SendMessage(control, LB_GETCOUNT, 0, 0))
            doubleClick ? ControlDoubleClick(control, row) : ControlChoose(control, row);
        SetFocus(control);
        return true;
    }
    if (cls == "SysTabControl32") {
        // The tabs are laid out from the left by their names alone, so the size passed in only has
        // to be large enough: for a press inside the control just x decides.
        const std::vector<QRect> tabs = tab_rects(control, QRect(0, 0, 1 << 20, 1 << 20));
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i].contains(local.x, local.y))
                ControlChoose(control, static_cast<int>(i));
        SetFocus(control);
        return true;
    }
    if (cls == "SysTreeView32") {
        press_treeview(control, local, doubleClick);
        SetFocus(control);
        return true;
    }
    if (cls == "SysListView32") {
        press_listview(control, local, doubleClick);
        SetFocus(control);
        return true;
    }
    if (cls == "msctls_updown32") {
        RECT r;
        GetClientRect(control, &r);
        // The upper half steps by 1 and the lower by -1. The focus is not moved here.
        ControlSpin(control, local.y < (r.bottom - r.top) / 2 ? 1 : -1);
        return true;
    }
    if (cls == "Edit" || cls == "ComboBox") {
        // Only the focus moves: the press neither places a caret nor opens the combo box's list.
        // What is typed then arrives through control_type.
        SetFocus(control);
        return true;
    }
    return false;
}

std::string bars_state(HWND top) {
    std::string state;
    for (HWND h = GetWindow(top, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
        CWnd* bar = CWnd::FromHandlePermanent(h);
        if (auto* tools = dynamic_cast<CToolBar*>(bar)) {
            for (int i = 0; i < tools->GetCount(); ++i)
                state += std::to_string(tools->GetButtonStyle(i)) + ',';
            state += std::to_string(tools->GetPressed()) + ';';
        } else if (auto* status = dynamic_cast<CStatusBar*>(bar)) {
            for (int i = 0; i < status->GetCount(); ++i)
                state += status->GetPaneText(i) + '\n';
        }
    }
    return state;
}

std::string control_tip(HWND control) {
    auto* tools = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(control));
    // A window that is no tool bar, or a bar without CBRS_TOOLTIPS, gives an empty text.
    return tools != nullptr && (tools->GetBarStyle() & CBRS_TOOLTIPS) != 0
               ? tools->GetTipText(tools->GetHot())
               : std::string();
}

bool control_type(HWND focus, const std::string& sjis) {
    const std::string cls = class_of(focus);
    if (cls != "Edit" && cls != "ComboBox")
        return false;
    std::string text = GetWindowTextString(focus);
    // Selected text (a field reached from the keyboard) gives way to what is
    // typed; typing goes on at the end.
    DWORD start = 0, end = 0;
    // A combo box is not asked for a selection, so both ends stay 0 and none of its text is
    // erased.
    if (cls == "Edit")
        SendMessage(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                    reinterpret_cast<LPARAM>(&end));
    // In "abcdef" a selection from 1 to 3 leaves "adef", and a typed "x" makes "adefx". The test
    // on the end keeps a range beyond the text from being used.
    if (start < end && end <= text.size())
        text.erase(start, end - start);
    for (size_t i = 0; i < sjis.size(); i += text_char_bytes(sjis, i)) {
        if (sjis[i] == '\b') {
            size_t last = 0;
            // The last character is found by walking from the front, because from the back a
            // Shift-JIS byte alone does not show whether it is a whole character or the second
            // half of one.
            for (size_t j = 0; j < text.size(); j += text_char_bytes(text, j))
                last = j;
            text.resize(text.empty() ? 0 : last);
        } else if (static_cast<unsigned char>(sjis[i]) >= 0x20) {
            text.append(sjis, i, text_char_bytes(sjis, i));
        }
    }
    ControlType(focus, text.c_str());
    // Leaves the caret at the end with nothing selected, so the next key adds to the text and does
    // not replace it. The length is read from the control again, which may hold something other
    // than what was passed.
    if (cls == "Edit")
        SendMessage(focus, EM_SETSEL, GetWindowTextString(focus).size(), -1);
    return true;
}

int control_text_width(std::string_view sjis) {
    // Measured in the face that label_at draws with, so centred captions, tab widths and tree
    // highlights fit the painted text.
    return QFontMetrics(control_face()).horizontalAdvance(to_qstring(std::string(sjis)));
}

int control_text_height() {
    return kControlEm;
}

std::string without_access_marks(const std::string& text) {
    return without_marks(text);
}

int control_text_room(const std::string& cls, LONG style, int width) {
    if (cls == "Static")
        return width;
    if (cls != "Button")
        return -1;
    switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            // The caption starts 8 pixels in, and 4 more are kept at the right.
            return width - 12;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            // A check box 100 pixels wide has 82 left for its text, after the mark and the gap of
            // draw_button.
            return width - 18;
        case BS_OWNERDRAW:
            return -1;
        default:
            return width - 4;
    }
}

std::vector<ControlTab> control_tabs(HWND tab) {
    RECT r;
    GetClientRect(tab, &r);
    std::vector<ControlTab> out;
    const std::vector<QRect> places = tab_rects(tab, QRect(0, 0, r.right, r.bottom));
    for (size_t i = 0; i < places.size(); ++i) {
        const QRect& q = places[i];
        out.push_back(
            ControlTab{RECT{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()},
                       tab_text(tab, static_cast<int>(i))});
    }
    return out;
}

std::string controls_state(HWND parent) {
    std::string state;
    for (HWND h = GetWindow(parent, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
        // Hidden windows and their children are left out, as in draw_tree, so a change inside them
        // does not alter the text.
        if (!IsWindowVisible(h))
            continue;
        RECT r;
        GetWindowRect(h, &r);
        const std::string cls = class_of(h);
        // Stays 0 for the classes without a branch below.
        LRESULT value = 0;
        if (cls == "Button")
            value = SendMessage(h, BM_GETCHECK, 0, 0);
        else if (cls == "ListBox")
            value = SendMessage(h, LB_GETCURSEL, 0, 0);
        else if (cls == "SysTabControl32")
            value = SendMessage(h, TCM_GETCURSEL, 0, 0);
        // Each window adds a line with its class, rectangle, value, enabled flag and, for the
        // classes named here, its text; its children's lines follow through the recursion. Moving,
        // disabling, checking or retyping a control therefore changes the result, whereas a tree
        // or list view adds nothing about its items.
        state += cls + ' ' + std::to_string(r.left) + ',' + std::to_string(r.top) + ',' +
                 std::to_string(r.right) + ',' + std::to_string(r.bottom) + ' ' +
                 std::to_string(value) + (IsWindowEnabled(h) ? " 1 " : " 0 ") +
                 (cls == "Edit" || cls == "Static" || cls == "Button" || cls == "ComboBox"
                      ? GetWindowTextString(h)
                      : std::string()) +
                 '\n' + controls_state(h);
    }
    return state;
}

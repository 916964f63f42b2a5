/*
 * Turns the document into a table of pages whose lines hold byte counts instead of text, then
 * draws a page by fetching the same texts again and cutting them by those counts. OnBeginPrinting
 * prepares fonts, margins and text area and fills the table, with FitBytes deciding where each
 * line ends; OnPrint may then draw pages until OnEndPrinting clears the table. All of them share
 * g_printSettings, so the side, the last sentence and the document's texts must not change between
 * layout and drawing.
 */
#include "app/print/print_layout.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

#include "app/messages/messages.h"
#include "editor/sjis/sjis.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/printer.h"

PrintSettings g_printSettings;
bool g_printFromPreview = false;

namespace {

constexpr char kIndent[] = "    ";

PrintClock& print_clock() {
    // A local static is constructed on first use, so the clock can be set or read at any point of
    // program start-up.
    static PrintClock clock;
    return clock;
}

std::tm now() {
    if (print_clock())
        return print_clock()();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// The date and time as the user's defaults show them: "2026/12/15  9:05:00".
std::string date_and_time() {
    const std::tm t = now();
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d  %d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

int extent(HDC dc, const char* text, int length) {
    SIZE size{};
    GetTextExtentPoint32(dc, text, length, &size);
    return size.cx;
}

int extent(HDC dc, const std::string& text) {
    return extent(dc, text.data(), static_cast<int>(text.size()));
}

void text_out(HDC dc, int x, int y, const std::string& text) {
    TextOut(dc, x, y, text.data(), static_cast<int>(text.size()));
}

// Bytes of the character at `i`: a lead byte with its trail byte is one.
int char_bytes(const char* text, int length, int i) {
    // A lead byte at the end of the text, or without a valid trail byte, counts as one byte, so
    // callers stepping by this result never pass `length`.
    return IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < length &&
                   sjis_is_trail_byte(static_cast<unsigned char>(text[i + 1]))
               ? 2
               : 1;
}

// A cut at `at`, after the characters starting at `starts`, moved back until
// the next line does not start with a character that may not start one
// (。、」 ...) nor the line end with one that may not end it (「 ...); where no
// such place is left, the cut stays.
int lawful_cut(const char* text, int length, const std::vector<int>& starts, int at) {
    // The first round tests `at` itself, later ones the start of each earlier character. With
    // starts 0, 2, 4 and a cut at 6, a 。 at 6 moves the cut to 4, which then needs a lawful
    // character at 4 and at 2. Stopping at n = 1 keeps at least one character on the line.
    for (size_t n = starts.size(); n >= 1; --n) {
        const int cut = n < starts.size() ? starts[n] : at;
        const int last = starts[n - 1];
        if ((cut >= length || !IsNoLineStart(sjis_cell_at(text + cut, length - cut))) &&
            !IsNoLineEnd(sjis_cell_at(text + last, length - last)))
            return cut;
    }
    return at;
}

// Any single-byte character other than a space or line break belongs to a word, so digits and
// punctuation do too. The end of the text ends the word.
bool in_word(const char* text, int length, int i) {
    return i < length && text[i] != ' ' && !IsDBCSLeadByte(static_cast<BYTE>(text[i])) &&
           LineBreakLength(text, length, i) == 0;
}

// A font scaled from the screen's resolution to the context's.
LOGFONT to_printer(LOGFONT font, HDC dc) {
    // Multiplying before dividing keeps the integer result exact as far as possible: height 16
    // from 96 to 600 dots an inch gives 16 * 600 / 96 = 100, while 600 / 96 first would give 6 and
    // then 96.
    font.lfHeight =
        font.lfHeight * GetDeviceCaps(dc, LOGPIXELSY) / GetDeviceCaps(nullptr, LOGPIXELSY);
    font.lfWidth =
        font.lfWidth * GetDeviceCaps(dc, LOGPIXELSX) / GetDeviceCaps(nullptr, LOGPIXELSX);
    return font;
}

void replace_font(HFONT* slot, const LOGFONT& font) {
    if (*slot != nullptr)
        DeleteObject(*slot);
    *slot = CreateFontIndirect(&font);
}

// The header font is the system font on the printer; the text font the
// editor's, unless it has none of its own: then the one of the previous
// print stays, and the first print takes the header font.
void make_fonts(HDC dc, const PrintSource& source, PrintSettings& s) {
    LOGFONT system;
    GetFontDescription(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), &system);
    replace_font(&s.headerFont, to_printer(system, dc));
    s.unit = font_cells(to_printer(system, dc)).height;
    LOGFONT editor;
    // An editor font with the system font's face name, in whatever case, counts as no font of its
    // own.
    if (source.EditorFont(&editor) && strcasecmp(editor.lfFaceName, system.lfFaceName) != 0)
        replace_font(&s.textFont, to_printer(editor, dc));
}

HFONT text_font(const PrintSettings& s) {
    return s.textFont != nullptr ? s.textFont : s.headerFont;
}

RECT inner_rect(HDC dc, const PrintSettings& s) {
    return RECT{s.margins.left, s.margins.top, GetDeviceCaps(dc, HORZRES) - s.margins.right,
                GetDeviceCaps(dc, VERTRES) - s.margins.bottom};
}

// Places the blocks of the document into the page table.
class Layout {
public:
    // Opens the first page at once, so Page() is valid from the start. linesPerPage must be set
    // before, as it sizes the line vector.
    Layout(HDC dc, PrintSettings& s) : dc_(dc), s_(s) { NewPage(); }

    // Adds one block, a sentence or a paragraph, line by line. Each line takes what fits of both
    // sides, and a side that has run out adds 0 bytes until the other is done. `next` is the
    // sentence after the block, noted when the block ends exactly at the foot of a page.
    void Place(int32_t number, const std::string& source, const std::string& translation,
               uint16_t flags, int32_t next) {
        int width = s_.area.right - s_.area.left;
        if (s_.side == PRINT_BOTH)
            width /= 2;
        // An empty line goes before a paragraph or heading unless only one line is left on the
        // page. Taking that last one would fill the page without opening a new one, and the loop
        // below would write past its lines.
        if ((flags & (SI_PARAGRAPH | SI_HEADING)) != 0 &&
            static_cast<uint32_t>(s_.currentLine) + 1 != s_.linesPerPage)
            Page().lines[s_.currentLine++] = PrintLine{number, 0, 0};
        // List items wrap one indent earlier because OnPrint shifts them right. Two-sided layout
        // passes no flags, so this concerns one-sided printing only.
        if ((flags & SI_LIST_ITEM) != 0 && extent(dc_, kIndent) * 3 < width)
            width -= extent(dc_, kIndent);
        size_t sourceAt = 0, translationAt = 0;
        int32_t mark = number;
        // The body runs at least once, so a block without text still takes a line and shows its
        // number in two-sided printing.
        do {
            const int sourceBytes = Fit(source, sourceAt, width);
            const int translationBytes = Fit(translation, translationAt, width);
            Page().lines[s_.currentLine++] = PrintLine{mark, sourceBytes, translationBytes};
            mark = -1;
            sourceAt += sourceBytes;
            translationAt += translationBytes;
            if (static_cast<uint32_t>(s_.currentLine) == s_.linesPerPage) {
                // A full page records where the next one resumes. If sentence 7 has 100 source
                // bytes and 60 are placed, it stores sentence 7 and 60; if both sides are
                // finished, it stores `next` and zeros.
                const bool more = sourceAt < source.size() || translationAt < translation.size();
                Page().nextSentence = more ? number : next;
                Page().sourceDone = more ? static_cast<int32_t>(sourceAt) : 0;
                Page().translationDone = more ? static_cast<int32_t>(translationAt) : 0;
                NewPage();
            }
        } while (sourceAt < source.size() || translationAt < translation.size());
    }

    // A last page left without lines (the text ended with the page before)
    // is not printed.
    void Finish() {
        const auto empty = [](const PrintLine& l) { return l.sentence == 0; };
        // The first page stays even when it is empty, so a document without sentences still gives
        // one page with header and footer.
        if (s_.pages.size() > 1 && std::all_of(Page().lines.begin(), Page().lines.end(), empty))
            s_.pages.pop_back();
        s_.pageCount = static_cast<int32_t>(s_.pages.size());
    }

private:
    PrintPage& Page() { return s_.pages[s_.currentPage]; }

    void NewPage() {
        // New lines start with sentence 0, the mark of an unused line that Finish() and OnPrint
        // look for.
        s_.pages.push_back(PrintPage{.lines = std::vector<PrintLine>(s_.linesPerPage)});
        s_.currentPage = static_cast<int32_t>(s_.pages.size()) - 1;
        s_.currentLine = 0;
    }

    int Fit(const std::string& text, size_t at, int width) {
        return at < text.size()
                   ? FitBytes(dc_, text.data() + at, static_cast<int>(text.size() - at), width)
                   : 0;
    }

    HDC dc_;
    PrintSettings& s_;
};

void lay_out(HDC dc, const PrintSource& source, PrintSettings& s) {
    Layout layout(dc, s);
    if (s.side == PRINT_BOTH) {
        // With both sides, every sentence is a block of its own, so source and translation start
        // on the same line.
        for (uint32_t n = s.first; n <= s.last; ++n)
            layout.Place(static_cast<int32_t>(n), source.SentenceText(n, 0),
                         source.SentenceText(n, 1), 0, static_cast<int32_t>(n + 1));
    } else {
        for (uint32_t n = s.first; n <= s.last; ++n) {
            const uint32_t start = n;
            std::string text;
            uint16_t flags = 0;
            // Takes a whole paragraph and moves `n` to its last sentence, so the loop goes on
            // after it. On failure the block is kept with empty text.
            if (source.ParagraphText(s.side, &n, s.last, &text, &flags) < 0)
                text.clear();
            // Keeps `n` from falling behind `start`, which would lay sentences out twice or never
            // end the loop.
            n = std::max(n, start);
            const std::string none;
            layout.Place(static_cast<int32_t>(start), s.side == PRINT_SOURCE ? text : none,
                         s.side == PRINT_SOURCE ? none : text, flags, static_cast<int32_t>(n + 1));
        }
    }
    layout.Finish();
}

// A page too small for the text area or for one line of text.
int refuse_page() {
    ShowWarningMessage(IDS_PRINT_BAD_PAGE);
    return ST_BAD_ARG;
}

// The sentence texts one page prints from: loaded at a sentence's first
// line (or where the previous page stopped inside it).
struct PageText {
    std::string source, translation;
    size_t sourceAt = 0, translationAt = 0;
    uint16_t flags = 0;

    // Must fetch exactly what lay_out() fetched, with the same side and last sentence, since the
    // line byte counts are offsets into these texts. Resets both offsets to 0; a caller resuming
    // inside a block sets them afterwards.
    void Load(const PrintSource& doc, const PrintSettings& s, int32_t sentence) {
        const auto n = static_cast<uint32_t>(sentence);
        flags = 0;
        if (s.side == PRINT_BOTH) {
            source = doc.SentenceText(n, 0);
            translation = doc.SentenceText(n, 1);
        } else {
            std::string text;
            uint32_t m = n;
            if (doc.ParagraphText(s.side, &m, s.last, &text, &flags) < 0)
                text.clear();
            (s.side == PRINT_SOURCE ? source : translation) = text;
            (s.side == PRINT_SOURCE ? translation : source).clear();
        }
        sourceAt = translationAt = 0;
    }
};

// `bytes` of `text` from `*at` (within the text), less a trailing line break.
std::string take(const std::string& text, size_t* at, int32_t bytes) {
    // Offset and count are both held within the text, so a text shorter than at layout gives a
    // short or empty line.
    const size_t from = std::min(*at, text.size());
    const size_t count = std::min(static_cast<size_t>(std::max(bytes, 0)), text.size() - from);
    *at = from + count;
    std::string line = text.substr(from, count);
    // The break is counted in `bytes` but not drawn: five bytes of "abc\r\n" move `*at` by 5 and
    // return "abc".
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

void draw_frame(HDC dc, const PrintSettings& s, int page) {
    const RECT inner = inner_rect(dc, s);
    // The extents measured below depend on this font. It stays selected on return, so OnPrint
    // selects the text font afterwards.
    SelectObject(dc, s.headerFont);
    text_out(dc, inner.left, inner.top, s.header);
    char number[48];
    std::snprintf(number, sizeof number, "Page: %d/%d", page, s.pageCount);
    const int footer = inner.bottom - 2 * s.unit;
    text_out(dc, inner.left, footer, number);
    const std::string stamp = date_and_time();
    // The date and time are left out when they would run into the page number.
    if (extent(dc, number) + extent(dc, stamp) < inner.right - inner.left)
        text_out(dc, inner.right - extent(dc, stamp), footer, stamp);
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    const int upper = inner.top + s.unit, lower = inner.bottom - 2 * s.unit;
    for (int y : {upper, lower}) {
        MoveToEx(dc, inner.left, y, nullptr);
        LineTo(dc, inner.right - 2, y);
    }
    // Two-sided pages get two upright rules, one after the sentence numbers and one between the
    // columns.
    if (s.side == PRINT_BOTH) {
        const int middle = s.area.left + (s.area.right - s.area.left) / 2;
        for (int x : {static_cast<int>(inner.left + s.numberWidth), middle}) {
            MoveToEx(dc, x, upper, nullptr);
            LineTo(dc, x, lower);
        }
    }
    // The pen must be out of the context before it is deleted.
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

}  // namespace

void SetPrintClock(PrintClock clock) {
    print_clock() = std::move(clock);
}

int LineBreakLength(const char* text, int length, int i) {
    if (i >= length)
        return 0;
    if (text[i] == '\r')
        return i + 1 < length && text[i + 1] == '\n' ? 2 : 1;
    return text[i] == '\n' ? 1 : 0;
}

int FitBytes(HDC dc, const char* text, int length, int width) {
    int i = 0, sum = 0, wordStart = -1;
    std::vector<int> starts;  // of the characters that fit
    while (i < length) {
        if (const int lineBreak = LineBreakLength(text, length, i))
            return i + lineBreak;
        const int bytes = char_bytes(text, length, i);
        const int w = extent(dc, text + i, bytes);
        // A line whose extent equals the width is already too long: with characters 10 wide and a
        // width of 100, nine fit.
        if (sum + w >= width)
            break;
        sum += w;
        // Holds the start of the word being read, or -1 when the last character that fitted is not
        // part of one.
        wordStart = in_word(text, length, i) ? (wordStart < 0 ? i : wordStart) : -1;
        starts.push_back(i);
        i += bytes;
    }
    // Not even the first character fits. Returning it anyway keeps the loop in Layout::Place
    // advancing.
    if (i == 0)
        return length > 0 ? char_bytes(text, length, 0) : 0;
    // The line stopped inside a word. In "hello world" with nine characters fitting, the word
    // starts at 6 and the cut moves there, leaving "hello " on this line. A word starting at 0
    // cannot move, as the line would be empty, and one too long for a whole line is cut where it
    // stands.
    if (wordStart > 0 && in_word(text, length, i)) {
        int end = i;
        while (in_word(text, length, end))
            ++end;
        if (extent(dc, text + wordStart, end - wordStart) < width)
            return wordStart;
    }
    return lawful_cut(text, length, starts, i);
}

int OnBeginPrinting(HDC dc, const PrintSource& source) {
    PrintSettings& s = g_printSettings;
    // Layout appends pages to the table, so those of an earlier run must go first.
    OnEndPrinting();
    const RECT page{0, 0, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
    CWinApp* app = AfxGetApp();
    const auto profile = [&](const char* entry, int fallback) {
        return app != nullptr ? static_cast<int>(app->GetProfileInt("PRINT", entry, fallback))
                              : fallback;
    };
    // MARGIN is in hundredths of the page width and is the default for all four sides. On a page
    // 4960 dots wide, 5 gives 5 * 49 = 245. LEFT, TOP, RIGHT and BOTTOM replace it in dots.
    const int margin = profile("MARGIN", 5) * (page.right / 100);
    s.margins = RECT{profile("LEFT", margin), profile("TOP", margin), profile("RIGHT", margin),
                     profile("BOTTOM", margin)};
    make_fonts(dc, source, s);
    // Must stay selected until lay_out() is done: the metrics here and the extents FitBytes
    // measures come from the selected font.
    HGDIOBJ old = SelectObject(dc, text_font(s));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    s.lineHeight = tm.tmHeight + tm.tmExternalLeading;
    s.averageWidth = tm.tmAveCharWidth;
    s.charHeight = tm.tmHeight;
    s.numberWidth = s.side == PRINT_BOTH ? extent(dc, "9999") + s.averageWidth / 2 : 0;
    // Two units at the top and at the bottom keep the text clear of header, footer and rules, and
    // the left edge leaves room for the sentence numbers.
    s.area = RECT{page.left + s.margins.left + s.unit / 2 + s.numberWidth,
                  page.top + s.margins.top + 2 * s.unit, page.right - s.margins.right - s.unit,
                  page.bottom - s.margins.bottom - 2 * s.unit};
    const int width = s.area.right - s.area.left, height = s.area.bottom - s.area.top;
    // Asks for at least 40 units each way and one full line. The lineHeight test comes before the
    // division by it, and linesPerPage is at least 1 afterwards, as Layout needs.
    if (width < 40 * s.unit || height < 40 * s.unit || s.lineHeight < 1 ||
        height / s.lineHeight < 1) {
        SelectObject(dc, old);
        return refuse_page();
    }
    s.linesPerPage = static_cast<uint32_t>(height / s.lineHeight);
    // Holds the range within the document. Without sentences `last` becomes 0, below `first`, and
    // nothing is placed.
    s.first = std::max(s.first, 1u);
    s.last = std::min(s.last, source.SentenceCount());
    int status = ST_OK;
    try {
        lay_out(dc, source, s);
        s.header = source.Title();
        s.pagesBuilt = 1;
    } catch (const std::bad_alloc&) {
        // Drops the partly built table before the warning is shown. pagesBuilt is still 0, so
        // OnPrint draws nothing.
        s.pages.clear();
        s.pages.shrink_to_fit();
        ShowWarningMessage(IDS_PRINT_NO_MEMORY);
        status = ST_NO_MEMORY;
    }
    SelectObject(dc, old);
    return status;
}

void OnPrint(HDC dc, const PrintSource& source, int page) {
    const PrintSettings& s = g_printSettings;
    if (s.pagesBuilt == 0 || page < 1 || page > s.pageCount)
        return;
    HGDIOBJ oldFont = SelectObject(dc, s.headerFont);
    draw_frame(dc, s, page);
    SelectObject(dc, text_font(s));
    const RECT inner = inner_rect(dc, s);
    const int areaWidth = s.area.right - s.area.left;
    int indent = extent(dc, kIndent);
    if (areaWidth < 3 * indent)
        indent = 0;
    const int sourceX = s.area.left;
    const int translationX = s.side == PRINT_BOTH ? s.area.left + 18 + areaWidth / 2 : s.area.left;
    PageText text;
    // A page that begins inside a block starts with a continuation line, which loads no text. The
    // text and offsets come from the previous page's record instead; for page 3 that is pages[1].
    if (page > 1) {
        const PrintPage& previous = s.pages[page - 2];
        if (previous.sourceDone > 0 || previous.translationDone > 0) {
            text.Load(source, s, previous.nextSentence);
            text.sourceAt = static_cast<size_t>(previous.sourceDone);
            text.translationAt = static_cast<size_t>(previous.translationDone);
        }
    }
    // The first line starts half a unit below the upper rule.
    int y = s.area.top - s.unit / 2;
    for (const PrintLine& line : s.pages[page - 1].lines) {
        if (line.sentence > 0) {
            text.Load(source, s, line.sentence);
            if (s.side == PRINT_BOTH) {
                char number[16];
                std::snprintf(number, sizeof number, "%4ld", static_cast<long>(line.sentence));
                text_out(dc, inner.left, y, number);
            }
        }
        // Continuation lines (-1) read on from the offsets the line before left behind; unused
        // lines only move `y` down.
        if (line.sentence != 0) {
            const int shift = s.side != PRINT_BOTH && (text.flags & SI_LIST_ITEM) != 0 ? indent : 0;
            text_out(dc, sourceX + shift, y, take(text.source, &text.sourceAt, line.sourceBytes));
            text_out(dc, translationX + shift, y,
                     take(text.translation, &text.translationAt, line.translationBytes));
        }
        y += s.lineHeight;
    }
    SelectObject(dc, oldFont);
}

void OnEndPrinting() {
    PrintSettings& s = g_printSettings;
    // Only the table goes. Side, range and fonts stay, so a print from the preview can lay out the
    // same selection again.
    s.pages.clear();
    s.pageCount = 0;
    s.pagesBuilt = 0;
}

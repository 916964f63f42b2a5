/*
 * Turns an example collection into pages of the example result list. The file is read twice: the
 * first pass notes the section markers and counts the entries, because each page header shows the
 * totals, and the second writes the lines. The list is reset only after the second open, so a file
 * that cannot be opened leaves the old result standing.
 */
#include <cstdio>
#include <cstring>

#include "dictools/search/exam_engine.h"
#include "platform/fs/path.h"
#include "platform/status.h"

namespace {

// Marker bits, ORed together and returned by OpenCollection: a file with =SMPL and =ENG gives 1 |
// 4 = 5.
constexpr int kSmpl = 1, kJpn = 2, kEng = 4;
constexpr std::size_t kLineMax = 1024;

// Reads one line without its final line feed or carriage return.
bool read_line(std::FILE* f, std::string& line) {
    char buffer[kLineMax];
    if (!std::fgets(buffer, sizeof buffer, f))
        return false;
    line = buffer;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return true;
}

bool starts(const std::string& line, const char* prefix) {
    return line.compare(0, std::strlen(prefix), prefix) == 0;
}

std::string trim(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

int ExamSearchEngine::OpenCollection(const std::string& path) {
    std::FILE* f = path_fopen(path, "r");
    if (!f)
        return ST_FILE_OPEN;
    int markers = 0, total = 0;
    std::string line;
    while (read_line(f, line)) {
        if (starts(line, "=SMPL"))
            markers |= kSmpl;
        else if (starts(line, "=JPN"))
            markers |= kJpn;
        else if (starts(line, "=ENG"))
            markers |= kEng;
        else if ((markers & kSmpl) && (starts(line, "*") || starts(line, "+")))
            ++total;
    }
    std::fclose(f);

    ResultList& out = examples;
    if (!(markers & kSmpl) || total == 0) {
        out.Reset();
        out.AddLine(-1, RK_HEADER, "『例文集』  (Total = 0, Page 0/0)");
        out.AddBlank();
        out.AddLine(-1, RK_NOTE, "【 例文情報がありません 】");
        out.AddBlank();
        out.MarkEnd();
        return markers;
    }
    if (!(f = path_fopen(path, "r")))
        return ST_FILE_OPEN;
    std::string title;
    while (read_line(f, line) && !starts(line, "=SMPL")) {
    }
    // The line still holds the =SMPL marker, and its five characters are dropped: "=SMPL Travel"
    // gives "Travel". Without a title the path stands in.
    title = trim(line.substr(5));
    if (title.empty())
        title = path;
    const int size = out.pageSize() < 1 ? 40 : out.pageSize();
    // Rounded up: 85 entries at 40 a page give (85 + 39) / 40 = 3 pages.
    const int pages = (total + size - 1) / size;
    int page = 1, onPage = 0;
    const auto header = [&] {
        char text[96];
        std::snprintf(text, sizeof text, " (Total = %d, Page %d/%d)", total, page, pages);
        out.AddLine(-1, RK_HEADER, "『例文集』 " + title + text);
        out.AddBlank();
    };
    out.Reset();
    header();
    bool lastBlank = true, lastOther = false;
    const auto add = [&](int kind, const std::string& text) {
        out.AddLine(-1, kind, text);
        lastBlank = false;
    };
    const auto blank = [&] {
        out.AddBlank();
        lastBlank = true;
    };
    while (read_line(f, line)) {
        const char c = line.empty() ? '\0' : line[0];
        const std::string text = line.empty() ? "" : line.substr(1);
        // The page is broken before the entry that no longer fits, not after the last one that
        // does. Translations and notes that follow the 40th entry thus stay on its page, and a
        // total of exactly 40 leaves no empty second page.
        if ((c == '+' || c == '*') && onPage == size) {
            out.AddLine(-1, RK_HEADER, "《次頁へ続く》");
            out.AddBlank();
            out.AddBlank();
            out.MarkEnd();
            // Raised before header() runs, which reads the page number by reference.
            ++page;
            onPage = 0;
            header();
        }
        const bool other = !(c == '+' || c == '*' || c == '-' || c == '%' || c == '@');
        switch (c) {
            case '+':
                add(RK_EXAMPLE_JA, text);
                blank();
                ++onPage;
                break;
            case '*':
                add(RK_COLLECTION_STAR, text);
                ++onPage;
                break;
            case '-':
                add(RK_EXAMPLE_EN, text);
                blank();
                break;
            case '%':
                add(RK_COLLECTION_PERCENT, text);
                break;
            case '@':
                add(RK_NOTE, "【 " + text + " 】");
                break;
            default:
                // Lines without a known mark, empty ones included, are not shown; a run of them
                // leaves at most one blank line.
                if (!lastBlank && !lastOther)
                    blank();
                break;
        }
        lastOther = other;
    }
    std::fclose(f);
    if (!lastBlank)
        out.AddBlank();
    out.AddLine(-1, RK_HEADER, "《次頁はありません》");
    out.AddBlank();
    out.AddBlank();
    out.MarkEnd();
    return markers;
}

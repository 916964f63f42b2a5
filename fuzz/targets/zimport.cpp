// The editing window's imports as the window runs them: text and HTML
// through the splitter and the separator, parallel text in its three forms,
// templates and line lists, from memory and from a file, into an empty
// document or after a sentence; then the sentences read back, exported and
// the import undone.
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "fuzz/zedit_window.h"

namespace {

enum Kind { kText, kHtml, kParallel, kTemplate, kLines, kKinds };

}  // namespace

// Input: one byte of settings (bits 0-2 the import, bit 3 from a file, bit 4
// after a sentence of a document of two, bit 5 quote marks stripped, bits
// 6-7 the parallel-text mode or the side of the lines), the text.
bool fuzz_read(const uint8_t* data, size_t size) {
    const uint8_t settings = size > 0 ? data[0] : 0;
    const FuzzBytes bytes = FuzzBytes{data, size}.subspan(size > 0 ? 1 : 0);
    const std::string text(bytes.begin(), bytes.end());
    const int kind = (settings & 7) % kKinds;
    const bool file = (settings & 8) != 0 || kind == kHtml || kind == kTemplate;
    const int option = settings >> 6;
    if (!file && text.empty())
        return false;  // a length of 0 names a file
    FuzzEditor edit(true);
    uint32_t after = 0;
    if ((settings & 16) != 0) {
        edit.InsertSentence(0, "First sentence.", "最初の文。");
        edit.InsertSentence(1, "", "");
        after = 1;
    }
    edit.SetQuoteMarks((settings & 32) != 0, nullptr);
    const std::string path = file ? fuzz_put("import.txt", bytes) : std::string();
    const int length = file ? 0 : static_cast<int>(text.size());
    const char* source = file ? path.c_str() : text.c_str();
    int added = 0;
    switch (kind) {
        case kText:
            added = edit.ImportText(length, source, after, 0);
            break;
        case kHtml:
            added = edit.ImportHtml(source, after);
            break;
        case kParallel:
            added = edit.ImportParallelText(length, source, after, option % 3);
            break;
        case kTemplate:
            added = edit.ImportTemplate(source, after);
            break;
        default:
            added = edit.ImportLines(length, source, after, option & 1);
            break;
    }
    edit.ReadBack();
    edit.ExportText(fuzz_put("export.txt", {}).c_str(), 0, 1, edit.GetSentenceCount());
    edit.Undo();
    return added > 0;
}

// Each import's forms: paragraphs and kept lines, an HTML page with tags and
// gaps, parallel text marked, in blocks and alternating, a template, lines.
std::vector<FuzzSeed> fuzz_seeds() {
    struct Seed {
        const char* name;
        uint8_t settings;
        std::string text;
    };
    const Seed seeds[] = {
        {"text", kText, "This is a pen. That is a book.\n\n  Indented paragraph\tand a tab.\n"},
        {"text-quoted-after", kText | 16 | 32, "> quoted line one.\n| quoted line two.\n"},
        {"text-file", kText | 8, "日本語の文です。次の文。\r\n\r\nSecond paragraph.\r\n"},
        {"html", kHtml,
         "<html><body><h1>Title</h1><p>First <b>bold</b> sentence. Second.</p>"
         "<pre>kept as it is</pre></body></html>\n"},
        {"parallel-marked", kParallel | 64,
         "# header\nsource one.\ntranslation one.\n#L\nsource two.\n#R\ntranslation two.\n"},
        {"parallel-blocks", kParallel,
         "--\nsource <b>one</b>.\ntranslation one.\n--\nsource two.\n\n"},
        {"parallel-alternating", kParallel | 128, "source one.\ntranslation one.\nsource two.\n"},
        {"template", kTemplate, "--\nDear Sir,\n拝啓\n--\nYours faithfully,\n敬具\n"},
        {"lines-translation", kLines | 64 | 16, "line one\r\nline two\nline three"},
        {"lines-file", kLines | 8, "one\ntwo\n"},
    };
    std::vector<FuzzSeed> out;
    for (const Seed& s : seeds) {
        std::vector<uint8_t> bytes = {s.settings};
        bytes.insert(bytes.end(), s.text.begin(), s.text.end());
        out.push_back({s.name, bytes});
    }
    return out;
}

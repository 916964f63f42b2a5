// HTML reading: a page's code found and converted, cut into text blocks and
// the markup between them, with each option of the reader.
#include <string>
#include <vector>

#include "editor/htmlread/htmlread.h"
#include "fuzz/import.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

// Input: one byte of reader options (bits 0-2), one byte for the size of the
// pieces fed (1 + 64 n), the page.
bool fuzz_read(const uint8_t* data, size_t size) {
    const FuzzBytes input{data, size};
    const int options = size > 0 ? data[0] & 7 : 3;
    const size_t piece = 1 + 64 * size_t(size > 1 ? data[1] : 255);
    SplitSettings settings;
    split_settings_init(&settings);
    settings.detectCode = 1;
    return fuzz_import(input.subspan(std::min<size_t>(size, 2)), settings, piece, html_take_block,
                       [options](TextSplitter* s) { split_set_options(s, options); });
}

std::vector<FuzzSeed> fuzz_seeds() {
    const std::vector<std::string> pages = {
        "<html><head><meta charset=\"Shift_JIS\"><title>題名</title>"
        "<script>var a = \"<p>\";</script></head>\n<body><h1>見出し</h1>"
        "<p>See <a href=\"x.html\">this <b>page</b></a> &amp; <img src=a.gif alt='x'>.</p>"
        "<!-- a comment <p> -->\n<ul><li>one<li>two</ul><pre>  kept\n  as is</pre>"
        "<p><font color=red>red</font> &#12354; &copy; &unknown;</body></html>\n",
        "<HTML><BODY><TABLE><TR><TD>cell<TD>cell two</TABLE><P>text<BR>more</BODY></HTML>",
        "<!DOCTYPE html><html><body><p>\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E "
        "UTF-8</p></body></html>",
        "plain text without any markup.\n",
    };
    std::vector<FuzzSeed> seeds;
    for (const uint8_t options : {uint8_t(3), uint8_t(4), uint8_t(7)})
        for (const std::string& p : pages) {
            std::vector<uint8_t> bytes = {options, uint8_t(options == 3 ? 255 : 0)};
            bytes.insert(bytes.end(), p.begin(), p.end());
            seeds.push_back({"page" + std::to_string(seeds.size()), bytes});
        }
    return seeds;
}

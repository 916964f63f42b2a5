// News articles as text: arbitrary bytes as an article file, converted to a
// text file. Every article is accepted (a damaged one gives the text found),
// and the text never holds a NUL.
#include <cstring>
#include <string>
#include <vector>

#include "editor/newstext/newstext.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    const std::string in = fuzz_put("article.txt", FuzzBytes{data, size});
    const std::string out = fuzz_dir() + "/text.txt";
    if (news_to_text(in.c_str(), out.c_str()) != 1)
        __builtin_trap();  // both files open, so the text is written
    const std::vector<uint8_t> text = fuzz_get(out);
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == 0)
            __builtin_trap();
    return true;
}

std::vector<FuzzSeed> fuzz_seeds() {
    const char* articles[][2] = {
        {"plain", "Subject: x\r\n\r\nHello.\r\n"},
        {"quoted-printable",
         "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: "
         "quoted-printable\r\n\r\nso=\r\nft =E6=BC=A2 =41\r\n"},
        {"enriched",
         "Content-Type: text/enriched\r\n\r\n<bold>a</bold>\r\nb\r\n\r\n<nofill>c\r\nd</nofill> "
         "<<<param>p</param>\r\n"},
        {"multipart",
         "Content-Type: multipart/mixed; boundary=b; charset=us-ascii\r\n\r\n--b\r\n"
         "Content-Type: text/plain; charset=iso-2022-jp\r\n\r\n\x1B$BF|K\\8l\x1B(B\r\n--b\r\n"
         "Content-Type: image/gif\r\nContent-Transfer-Encoding: base64\r\n\r\nR0lGODlh\r\n"
         "--b\r\nContent-Type: text/plain\r\nContent-Transfer-Encoding: base64\r\n\r\n"
         "xvzL3LjsCg==\r\n--b--\r\n"},
    };
    std::vector<FuzzSeed> seeds;
    for (auto& a : articles)
        seeds.push_back({a[0], std::vector<uint8_t>(a[1], a[1] + std::strlen(a[1]))});
    return seeds;
}

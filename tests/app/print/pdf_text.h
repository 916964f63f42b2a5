// The text of a PDF file page by page, read back with poppler's pdftotext,
// and the comparison of texts whose blanks a PDF reader may place
// differently and whose characters it may give in compatibility forms (the
// CJK font's glyph of 文 comes back as the Kangxi radical ⽂).
#pragma once

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "platform/text/convert.h"
#include "support/run.h"
#include "support/temp_dir.h"

// The pages' texts (UTF-8) in the physical layout; empty when pdftotext fails.
inline std::vector<std::string> pdf_pages(const std::string& pdf) {
    TempDir out;
    std::string errors;
    if (run({"pdftotext", "-layout", pdf, out.file("text")}, &errors) != 0)
        return {};
    std::ifstream in(out.file("text"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> pages;
    size_t start = 0;
    for (size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(text.substr(start, end - start));
    return pages;
}

// `text` in compatibility composition (NFKC) without blanks; Shift-JIS text
// is first made UTF-8.
inline std::string squeezed(const std::string& text, bool sjis = false) {
    std::string utf8;
    if (sjis)
        text_to_utf8(text, utf8);
    else
        utf8 = text;
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(error);
    std::string out;
    if (U_SUCCESS(error))
        nfkc->normalize(icu::UnicodeString::fromUTF8(utf8), error).toUTF8String(out);
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](unsigned char c) { return std::isspace(c) != 0; }),
              out.end());
    return out;
}

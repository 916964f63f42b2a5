// Runs texts through the import pipeline: the splitter fed in pieces, the
// paragraphs it hands over, and the separator's units read back.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "editor/textimport/textimport.h"
#include "editor/workfile/strbuf.h"

// `text` (Shift-JIS) in another code, through the C library's converter.
inline std::string encode(const std::string& sjis, const char* code) {
    iconv_t cd = iconv_open(code, "CP932");
    std::string out(sjis.size() * 4 + 16, 0);
    char* in = const_cast<char*>(sjis.data());
    size_t inLeft = sjis.size(), outLeft = out.size();
    char* o = out.data();
    iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv(cd, nullptr, nullptr, &o, &outLeft);  // back to ASCII at the end (JIS)
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

struct Imported {
    std::vector<std::string> paragraphs;  // the reader's lines, one entry per paragraph
    uint8_t code = 0;
};

// Feeds `input` in pieces of `piece` bytes and takes every paragraph.
inline Imported import_text(const std::string& input, size_t piece, SplitSettings settings) {
    Imported result;
    TextSplitter* sp = split_create(&settings);
    SentenceReader* rd = sentreader_create(sp);
    auto take = [&] {
        while (split_take_sentences(sp, rd) == 1)
            result.paragraphs.emplace_back(rd->lines.data, size_t(rd->lines.length));
    };
    for (size_t at = 0; at < input.size(); at += piece) {
        const size_t n = std::min(piece, input.size() - at);
        split_feed(sp, input.data() + at, int(n));
        take();
    }
    split_feed(sp, nullptr, 0);
    take();
    result.code = sp->code;
    sentreader_free(rd);
    split_free(sp);
    return result;
}

inline Imported import_text(const std::string& input, size_t piece = 4000) {
    SplitSettings settings;
    split_settings_init(&settings);
    return import_text(input, piece, settings);
}

using Sentences = std::vector<std::string>;
using Separator = int (*)(char* text, int size, int* length);

// The sentences of every paragraph, in order, without their LF.
inline Sentences sentences_of(const Imported& imported, Separator separate) {
    Sentences out;
    for (const std::string& paragraph : imported.paragraphs) {
        std::vector<char> text(paragraph.begin(), paragraph.end());
        text.resize(0x10000);
        int length = 0;
        EXPECT_EQ(separate(text.data(), int(text.size()), &length), 0);
        SentenceReader rd{};
        strbuf_init(&rd.lines);
        strbuf_append(&rd.lines, text.data(), length - 1);
        char unit[1100];
        SentenceKind kind;
        while (sentreader_next(&rd, unit, sizeof unit, &kind) == 1) {
            std::string s = unit;
            if (!s.empty() && s.back() == '\n')
                s.pop_back();
            out.push_back(s);
        }
        strbuf_free(&rd.lines);
    }
    return out;
}

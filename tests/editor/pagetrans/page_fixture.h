// The page translator with a deterministic stand-in for the server: each
// plain sentence comes back in brackets, its tag positions moved along by
// the opening bracket (a tag whose span ends on a blank is not placed: its
// positions come back as -1, as the real server gives them). A sentence holding "FAIL" fails; one
// holding "LONG" comes back as 1023 letters x; one holding "REVERSE" comes back with its words in
// reverse order, as Japanese word order may put them; in one holding "PUNCT" every ';' and '/'
// outside the markers "\[...\]" is dropped, as a server that reads them as punctuation does.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/pagetrans/page_translate.h"
#include "editor/phrase/phrase_table.h"
#include "editor/variant/program_variant.h"
#include "platform/bytes.h"
#include "support/temp_dir.h"

namespace page_test {

inline unsigned char g_lastInfo[kSpanBlockBytes];
inline std::vector<std::string> g_sent;  // the plain sentences the server saw

inline std::string reversed_words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.insert(words.begin(), w);
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

inline std::string without_bare_punctuation(const std::string& text) {
    std::string out;
    bool marked = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '[' || text[i + 1] == ']'))
            marked = text[i + 1] == '[';
        if ((text[i] != ';' && text[i] != '/') || marked)
            out += text[i];
    }
    return out;
}

inline long fake_translate(long, const char* text, long* length, char* out, unsigned char* info) {
    g_sent.push_back(text);
    if (std::strstr(text, "FAIL") != nullptr)
        return -102;
    std::string t = std::strstr(text, "LONG") != nullptr      ? std::string(1023, 'x')
                    : std::strstr(text, "REVERSE") != nullptr ? reversed_words(text)
                                                              : "[" + std::string(text) + "]";
    if (std::strstr(text, "PUNCT") != nullptr)
        t = without_bare_punctuation(t);
    if (long(t.size()) >= *length)
        return -1002;
    std::memcpy(out, t.c_str(), t.size() + 1);
    *length = long(t.size());
    std::memcpy(g_lastInfo, info, kSpanBlockBytes);
    const int n = le_get16(g_lastInfo);
    for (int i = 0; i < n; ++i) {
        unsigned char* p = g_lastInfo + 2 + 6 * i;
        const size_t last = le_get16(p + 4);
        const bool onBlank = last < std::strlen(text) && text[last] == ' ';
        for (int w = 1; w <= 2; ++w)
            le_put16(p + 2 * w, onBlank ? 0xFFFFu : le_get16(p + 2 * w) + (t[0] == '[' ? 1u : 0u));
    }
    std::memset(info, 0, kSpanBlockBytes);  // only GetInfo gives the block back
    return 0;
}

inline long fake_info(long* length, char* out, unsigned char* info) {
    if (*length < 1)
        return -1;
    out[0] = 0;
    std::memcpy(info, g_lastInfo, kSpanBlockBytes);
    return 0;
}

class PageTranslate : public ::testing::Test {
protected:
    void SetUp() override {
        g_sent.clear();
        set_program_variant(kEjdeskVariant);
        page_set_hooks(fake_translate, fake_info);
        page_set_parallel(false);
        page_set_source_colour(0x0000FF);
    }
    void TearDown() override {
        page_set_parallel(false);
        set_program_variant(kJedeskVariant);
    }

    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir.file(name), std::ios::binary) << text;
        return dir.file(name);
    }
    static std::string Read(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Translates `page` and gives the output; the status in *status.
    std::string Translate(const std::string& page, const char* base = nullptr,
                          PageProgress progress = nullptr, void* arg = nullptr,
                          int* status = nullptr, unsigned options = 3) {
        const std::string in = Write("in.html", page), out = dir.file("out.html");
        const int r =
            html_translate_page(in.c_str(), out.c_str(), base, nullptr, progress, arg, options);
        if (status != nullptr)
            *status = r;
        else
            EXPECT_EQ(r, 1);
        return Read(out);
    }

    TempDir dir;
};

}  // namespace page_test

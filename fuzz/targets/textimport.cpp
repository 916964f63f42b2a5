// Text import: the code of a text file (Shift-JIS, EUC, JIS escapes, UTF-8)
// found, the text converted and cut into paragraphs and units; and the
// import's helpers (the text test, quoting marks) on the raw bytes.
#include <string>
#include <vector>

#include "fuzz/import.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

// The raw bytes through the helpers the import calls on them.
bool check_helpers(FuzzBytes bytes) {
    const char* text = reinterpret_cast<const char*>(bytes.data());
    const int length = int(bytes.size());
    looks_like_text(text, length);
    looks_like_utf8(text, length);
    const uint8_t code = detect_code(text, length);
    StrBuf out;
    strbuf_init(&out);
    uint8_t kanjiMode = 0;
    const bool converted =
        convert_code(&kanjiMode, text, length, code == CODE_EUC ? CODE_EUC : 0, &out) == 1;
    strbuf_free(&out);
    const std::string whole = fuzz_text(bytes);
    std::vector<char> stripped(whole.size() + 1);
    strip_repeated_marks(whole.c_str(), stripped.data(), ">|");
    return converted;
}

}  // namespace

// Input: one byte of settings (bit 0 find the code, bit 1 read UTF-8, bit 2
// widen ASCII, bit 3 widen katakana, bits 4-7 the tab width), one byte for
// the size of the pieces fed (1 + 64 n), the text.
bool fuzz_read(const uint8_t* data, size_t size) {
    const FuzzBytes input{data, size};
    const uint8_t flags = size > 0 ? data[0] : 0;
    const size_t piece = 1 + 64 * size_t(size > 1 ? data[1] : 255);
    const FuzzBytes text = input.subspan(std::min<size_t>(size, 2));
    SplitSettings settings;
    split_settings_init(&settings);
    settings.detectCode = flags & 1;
    settings.readUtf8 = (flags >> 1) & 1;
    settings.widenAscii = (flags >> 2) & 1;
    settings.widenKana = (flags >> 3) & 1;
    settings.tabWidth = uint16_t(flags >> 4);
    const bool helpers = check_helpers(text);
    return fuzz_import(text, settings, piece, split_take_sentences, [](TextSplitter*) {}) &&
           helpers;
}

// Texts in each code the import reads: Shift-JIS (as compiled), EUC, JIS
// escapes and UTF-8, fed whole and in small pieces.
std::vector<FuzzSeed> fuzz_seeds() {
    const std::vector<std::string> texts = {
        "これは日本語の文です。次の文。\n\n  字下げした段落\tタブ付き\n> 引用行\n",
        "\xA4\xB3\xA4\xEC\xA4\xCF\xC6\xFC\xCB\xDC\xB8\xEC\xA4\xC7\xA4\xB9\xA1\xA3\n",  // EUC
        "\x1B$B$3$l$OF|K\\8l\x1B(B abc\r\n",                                           // JIS
        "\xE3\x81\x93\xE3\x82\x8C\xE3\x81\xAF UTF-8 \xE3\x81\xA7\xE3\x81\x99\xE3\x80\x82\n",
        "ｶﾀｶﾅ and ASCII text, 1.5 m.\r\nSecond line.\n",
    };
    std::vector<FuzzSeed> seeds;
    for (const uint8_t pieceByte : {uint8_t(255), uint8_t(0)})
        for (const std::string& t : texts) {
            std::vector<uint8_t> bytes = {0x8F, pieceByte};
            bytes.insert(bytes.end(), t.begin(), t.end());
            seeds.push_back({"text" + std::to_string(seeds.size()), bytes});
        }
    return seeds;
}

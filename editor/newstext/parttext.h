// The text of one part on its way out: its decoded bytes are converted from
// the part's character code to Shift-JIS and written plainly or, for
// text/enriched, by the enriched rules. Bytes may come in pieces of any
// size; a character cut between pieces is held back until it is whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace newstext {

// The code of a part's bytes as they reach PartText. Detect decides at the
// first JIS escape, or on the first kDetectWindow bytes from the first byte
// over 0x7F: UTF-8, else Shift-JIS or EUC by weight, else JIS.
enum class Source : uint8_t { Detect, Sjis, Euc, Jis, Utf8 };

// The Source for a declared charset (case-insensitive; empty or US-ASCII:
// Detect). Returns false for a charset that is none of these, which the
// caller converts to UTF-8 first.
bool source_of_charset(std::string_view charset, Source* source);

class PartText {
public:
    PartText(std::FILE* out, Source source, bool enriched);
    void feed(const char* bytes, int length);
    // Converts what is held back and ends the part's last line.
    void finish();

private:
    bool detect(bool ended);
    void convert(const char* bytes, int length);
    void write_sjis(std::string_view text);
    void enriched_byte(char c);
    void enriched_text(char c);
    void end_tag();
    void give_up_tag();
    void put(std::string_view bytes);

    std::FILE* out_;
    Source source_;
    bool enriched_;
    uint8_t kanjiMode_ = 0;
    std::string held_;  // the start of a character cut off at a piece's end
    char last_ = '\n';  // the last byte written
    // The enriched state.
    int pendingLf_ = 0;
    int paramDepth_ = 0;
    int nofillDepth_ = 0;
    bool ltSeen_ = false;
    bool inTag_ = false;
    std::string tag_;  // at most kTagMax bytes
};

constexpr std::size_t kDetectWindow = 4096;

// The longest enriched tag; a longer one is taken as text.
constexpr std::size_t kTagMax = 62;

}  // namespace newstext

// Morphological analysis of a Japanese sentence with MeCab and the IPA
// dictionary (UTF-8). The sentence comes in and the tokens go out in
// Shift-JIS, with their byte spans in the sentence; the conversion to MeCab's
// UTF-8 happens here only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct JeToken {
    std::string surface;  // as written in the sentence
    int start = 0;        // byte offset in the Shift-JIS sentence
    int length = 0;       // bytes
    // The IPA dictionary's features: part of speech and three subdivisions
    // ("名詞", "サ変接続"), conjugation type and form ("一段", "連用形"),
    // base form and reading (katakana); "*" where the dictionary has none.
    std::string pos, pos1, pos2, pos3, conjType, conjForm, base, reading;
};

class JeMorph {
public:
    JeMorph();
    ~JeMorph();
    // Opens MeCab with the dictionary folder (empty: the IPA dictionary
    // this build was configured with) and makes its tagger and lattice,
    // which every analysis then uses in turn. ST_OK, or ST_NOT_INITIALISED.
    int Open(const std::string& dicDir = {});
    // The tokens of a Shift-JIS sentence. ST_OK; ST_BAD_ARG for text that
    // is not Shift-JIS; ST_NOT_INITIALISED before Open.
    int Analyse(std::string_view sjis, std::vector<JeToken>& out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

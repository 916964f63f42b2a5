// What the view's word commands keep between commands: the word under
// correspondence and its parts of speech.
#pragma once

#include <cstdint>
#include <string>

struct WordCommandState {
    int16_t wordHandle = -1;  // the server's number of the word, -1 for none
    int16_t posCount = 0;     // parts of speech of that word
    int16_t posIndex = -1;    // 0-6 by the table of names, -1 unknown
};

// The index of the part of speech a text begins with (名詞 0 ... 連体助詞 6),
// -1 for none.
int PartOfSpeechIndex(const std::string& text);

// ejdesk: the word class an English part-of-speech answer begins with
// (名詞 0, verbs 1, 形容詞 2, adverbs and adverbial phrases 3, 従属接続詞 4,
// 前置詞 5, 単位 6), after a learned mark at its end is cut; -1 for none.
int16_t EnglishWordClass(const std::string& answer);
// ejdesk: the answer without the learned mark "←学習" at its end.
std::string StripLearnedMarkEj(std::string answer);
// ejdesk: the candidate list's flags for an equivalent change (a
// part-of-speech change offered for two or more parts of speech, the
// registration for a known word class) or for a part-of-speech change; the
// learning flag when learning is possible.
uint16_t CandidateFlagsEj(bool partOfSpeech, int posCount, int wordClass, bool learning);

// Search keys of a Japanese text: the dictionary forms of its content words
// (nouns, verbs, adjectives) as MeCab analyses them with the IPA dictionary,
// each once, in text order. The same keys file an example (mode 1,
// registration) and find it (mode 2, search). Shift-JIS in and out.
#pragma once

#include <string>
#include <vector>

// 0, or ST_NOT_INITIALISED when MeCab or its dictionary cannot be loaded,
// ST_BAD_ARG for text that is not Shift-JIS.
int ExtractJapaneseKeys(int mode, const std::string& text, std::vector<std::string>& keys);

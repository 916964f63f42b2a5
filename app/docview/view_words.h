// What the view's word commands keep between commands: the word under
// correspondence and its parts of speech, and the dictionary dialogs they
// opened (modeless, kept for the view's life).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CDicLookupDlg;
class CRefDicDlg;

struct WordCommandState {
    WordCommandState();
    ~WordCommandState();
    WordCommandState(const WordCommandState&) = delete;
    WordCommandState& operator=(const WordCommandState&) = delete;

    int16_t wordHandle = -1;  // the server's number of the word, -1 for none
    int16_t posCount = 0;     // parts of speech of that word
    int16_t posIndex = -1;    // 0-6 by the table of names, -1 unknown
    std::unique_ptr<CDicLookupDlg> lookUp;
    std::string lookUpHistory;
    CRefDicDlg* refDic = nullptr;  // deletes itself and clears this when it goes
};

// `source` without its leading blanks and tabs, and without trailing
// blanks, tabs and NULs (the first byte always stays).
std::string TrimBlanks(const std::string& source);
// `text` cut to at most `bytes` bytes at a character boundary.
std::string CutAtCharacter(const std::string& text, size_t bytes);
// The index of the part of speech a text begins with (名詞 0 ... 連体助詞 6),
// -1 for none.
int PartOfSpeechIndex(const std::string& text);

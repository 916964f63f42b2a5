// The dictionary calls of the Japanese-to-English translation server that
// the dictionary tools make. The program's server client implements it;
// tests give a fake. Every call answers a status (negative for failure).
#pragma once

#include <string>
#include <string_view>

class DicServer {
public:
    virtual ~DicServer() = default;
    // The dictionary-code text.
    virtual int GetDictCode(std::string& text) = 0;
    // The entry image of a headword: every dictionary's heads (ReferDict) or
    // the user dictionary's entry (GetDict); ST_RESERVED_MISSING (-4016)
    // when the word is not registered.
    virtual int ReferDict(std::string_view headword, std::string& image) = 0;
    virtual int GetDict(std::string_view headword, std::string& image) = 0;
    // Stores an entry image under its headword; deletes a headword.
    virtual int SetDict(std::string_view headword, std::string_view image) = 0;
    virtual int DelDict(std::string_view headword) = 0;
    // The English forms of a word as NUL-terminated texts; the status is
    // their number.
    virtual int GetConjList(std::string_view posName, std::string_view word,
                            std::string& texts) = 0;
};

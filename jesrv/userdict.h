// The translator's user dictionary: entries of the dictionary tools' entry
// model (dictools/dicentry) by headword, kept as their images in one file.
// It answers the server's dictionary calls (the code text, an entry, storing
// and deleting one, an entry merged with the lexicon's heads, the English
// forms of a word) and gives the translator each registered headword's
// English as the equivalent to take first.
//
// File: "JEUD1\n", then per entry a 16-bit little-endian headword length,
// the Shift-JIS headword and the 32,824-byte entry image.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "jesrv/analysis.h"
#include "jesrv/lexicon.h"

class JeUserDict : public JeLearned {
public:
    // Loads the code text STAGE/sys/dictcode.txt and the dictionary file at
    // `path` (a missing or empty file, or no path, is an empty dictionary;
    // without a path nothing is saved); `lexicon` gives the merged look-up
    // its system heads. ST_OK, ST_FILE_OPEN without the code text,
    // ST_FILE_FORMAT for a file that is not a user dictionary, or for a code
    // text that claims more than it holds; a refused file leaves the
    // dictionary empty and is never saved over.
    int Open(const std::string& stageDir, const std::string& path, const JeLexicon* lexicon);

    int GetDictCode(std::string& text) const;
    // ST_RESERVED_MISSING (-4016) for a headword that is not registered.
    int GetDict(std::string_view headword, std::string& image) const;
    int ReferDict(std::string_view headword, std::string& image) const;
    // Stores an image under its headword and saves the file: ST_OK,
    // ST_FILE_FORMAT for an image whose slots do not hold together or whose
    // headword differs, ST_FILE_WRITE.
    int SetDict(std::string_view headword, std::string_view image);
    int DelDict(std::string_view headword);
    // The walk through the entries in headword order: the first headword
    // after `after` ("" for the first of all) and its image, or
    // ST_RESERVED_MISSING past the last.
    int NextEntry(std::string_view after, std::string& headword, std::string& image) const;
    // The word and its English forms in the registration dialog's row order,
    // each form between blanks, NUL-terminated: nouns the plural, verbs the
    // past, the past participle, the -ing form and the third person,
    // adjectives and adverbs the comparative and the superlative. The status
    // is the number of texts.
    int GetConjList(std::string_view posName, std::string_view word, std::string& texts) const;

    const std::string* Find(const std::string& headword) const override;

private:
    int Store(std::string_view headword, std::string_view image);
    int Save() const;
    // Forgets a file found damaged while opening: ST_FILE_FORMAT.
    int Refuse();

    std::string path_;
    std::string codes_;
    const JeLexicon* lexicon_ = nullptr;
    std::map<std::string, std::string> images_;
    std::map<std::string, std::string> english_;  // headword: first English word
};

// The published-dictionary engine: look-ups in the published
// English-Japanese (eiwa family) and Japanese-English (waei family)
// dictionaries of one folder, written as lines into the dictionary result
// list, the neighbouring headwords of the entry shown last, and the look-up
// history. jedesk's search engine (exam_engine.h) adds its example side to
// it; ejdesk's view uses it as it is. Paths are the programs' (Shift-JIS,
// either separator). UI thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dictools/refdic/refdic_file.h"
#include "dictools/search/result_list.h"

class RefDicEngine;

// The dictionary look-up kinds of Search.
enum : int {
    ES_LOOKUP_EJ = 0x401,
    ES_LOOKUP_JE = 0x402,
};

// The published dictionaries of both families (at most 16 each; the main
// one, eiwa or waei, first).
class RefDicSet {
public:
    static constexpr int kMaxDics = 16;
    enum Family { kEj = 0, kJe = 1 };

    explicit RefDicSet(RefDicEngine& owner) : owner_(owner) {}
    // ST_OK; ST_EX_NO_EJ_DICT without an English-Japanese, ST_EX_NO_JE_DICT
    // without a Japanese-English dictionary, ST_EX_NO_PUBLISHED_DICT without
    // both.
    int Open(const std::string& folder);
    void Close();
    int Count(Family f) const { return static_cast<int>(dics_[f].size()); }
    RefDicFile& Dic(Family f, int i) { return *dics_[f][static_cast<std::size_t>(i)]; }

    // Looks `key` up in dictionary `index` of the family, or in all of them
    // (index -1); modes: 0 a new result, 1 appended without a header, 2
    // appended with a header.
    int LookupAll(Family f, int index, const std::string& key, int mode);
    int LookupOne(Family f, int index, const std::string& key, int mode);
    // The entries around the one shown last (forward or back).
    int Neighbour(Family f, bool next);
    void Info();

    // The dictionary shown last (with 0x100 when the look-up was restricted
    // to it), or -1.
    int position = -1;

private:
    int ShowEntry(Family f, int index, int mode);

    RefDicEngine& owner_;
    std::array<std::vector<std::unique_ptr<RefDicFile>>, 2> dics_;
};

class RefDicEngine {
public:
    RefDicEngine() = default;
    RefDicEngine(const RefDicEngine&) = delete;
    RefDicEngine& operator=(const RefDicEngine&) = delete;
    // Closes the dictionaries.
    virtual ~RefDicEngine();

    // Clears the look-up state and opens the published dictionaries of
    // `dicFolder` (null: none). ST_OK; ST_EX_NO_PUBLISHED_DICT (flags 1|2)
    // when neither family opened, ST_EX_NO_EJ_DICT (flag 2) without an
    // English-Japanese, ST_EX_NO_JE_DICT (flag 1) without a Japanese-English
    // dictionary.
    int Init(const char* dicFolder);
    // Clears the look-up state and closes every dictionary.
    void Term();

    // Looks `text` up: English-Japanese when kind & 2 is clear, else
    // Japanese-English (ES_LOOKUP_EJ, ES_LOOKUP_JE). The text ":?" lists the
    // dictionaries in use (1); a key list (/a/b/) looks up each key; a
    // trailing ":n" restricts the look-up to dictionary n of the family. The
    // dictionary list holds the entries, or the nearest following headword.
    // A status: -1 for a null text or a family that is not open.
    virtual int Search(int kind, const char* text);
    // The headword before or after the one shown last; -1 without one.
    int PrevWord();
    int NextWord();

    // The look-up state: the kind of the last look-up, 0x10 when its
    // Japanese key began with a kanji, 0x20 when it held several keys.
    int lookupState = 0;
    // Bit 0: no Japanese-English, bit 1: no English-Japanese dictionary.
    int dicFlags = 0;

    RefDicSet refDics{*this};
    ResultList dictionary;
    WordList history;

protected:
    // The dictionary look-up of Search on a text already cut to its length.
    int LookUp(int kind, std::string text);
};

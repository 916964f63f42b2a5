// The search engine of the word tools: look-ups in the published
// English-Japanese and Japanese-English dictionaries, example searches in
// the system and user example dictionaries, example collections (.epl
// files), and the look-up history. Results are written as lines into two
// result lists: the dictionary list and the example list. Paths are the
// programs' (Shift-JIS, either separator). UI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dictools/corpus/corpus_file.h"
#include "dictools/refdic/refdic_file.h"
#include "dictools/search/result_list.h"

class ExamSearchEngine;

// Search kinds of ExamSearchEngine::Search.
enum : int {
    ES_LOOKUP_EJ = 0x401,
    ES_LOOKUP_JE = 0x402,
    ES_EXAMPLES = 0x100,
    ES_USER_EXAMPLES = 0x102,
    ES_COLLECTION = 0x200,
};

// Bits of the example state: the parts that could not be opened.
enum : int {
    ES_SYSTEM_CLOSED = 0x10,
    ES_USER_CLOSED = 0x20,
    ES_SEGMENTATION_CLOSED = 0x40,
};

// The published dictionaries of both families (at most 16 each; the main
// one, eiwa or waei, first).
class RefDicSet {
public:
    static constexpr int kMaxDics = 16;
    enum Family { kEj = 0, kJe = 1 };

    explicit RefDicSet(ExamSearchEngine& owner) : owner_(owner) {}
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

    ExamSearchEngine& owner_;
    std::array<std::vector<std::unique_ptr<RefDicFile>>, 2> dics_;
};

// The example dictionaries and the paging of example searches.
class ExamDicSet {
public:
    explicit ExamDicSet(ExamSearchEngine& owner) : owner_(owner) {}
    int SearchExamples(const std::string& keyText, int kind);
    int BuildNextPage();
    int Register(const std::string& japanese, const std::string& english, const std::string& note,
                 const std::string& userKeys);

    CorpusFilePair pair;

private:
    int AddPage(int page);

    ExamSearchEngine& owner_;
    int total_ = 0;
    long number_ = 0;
    int pages_ = 0;
    int built_ = 0;
    int kind_ = 0;
};

class ExamSearchEngine {
public:
    // The translation server's key extraction (modes 1 and 2): a status,
    // the key count and the keys as NUL-terminated strings in `keys`.
    using SegKeysFn =
        std::function<int(int mode, const std::string& text, int* count, std::vector<char>& keys)>;

    ExamSearchEngine();
    ~ExamSearchEngine();

    // Opens the example dictionaries, the key segmentation and the
    // published dictionaries of `dicFolder`; every part is tried. ST_OK or
    // the last failure (an ST_EX_ status).
    int Init(const char* systemExamples, const char* userExamples, const char* segmentation,
             const char* dicFolder);
    void Term();
    int OpenUserDic(const std::string& path);
    void CloseUserDic();
    void SetPageSize(int n) { examples.SetPageSize(n); }

    int Search(int kind, const char* text);
    int PrevWord();
    int NextWord();

    int GetExamState() const { return examState_; }
    int ExtractKeys(int mode, std::string& out, const std::string& text, char separator);
    void ClearExamples() { examples.Reset(); }
    void PrevExamplePage() { examples.PrevPage(); }
    void NextExamplePage() { examples.NextPage(); }
    bool HasPrevExamplePage() const { return examples.HasPrevPage(); }
    bool HasNextExamplePage() const { return examples.HasNextPage(); }
    int DeleteUserExample(int n);
    int OpenCollection(const std::string& path);

    // The look-up state: the kind of the last look-up, 0x10 when its
    // Japanese key began with a kanji, 0x20 when it held several keys.
    int lookupState = 0;
    // Bit 0: no Japanese-English, bit 1: no English-Japanese dictionary.
    int dicFlags = 0;
    SegKeysFn segKeys;

    RefDicSet refDics{*this};
    ExamDicSet examDics{*this};
    ResultList dictionary;
    ResultList examples;
    WordList history;

private:
    friend class ExamDicSet;
    int examState_ = 0;
    bool segmentation_ = false;
};

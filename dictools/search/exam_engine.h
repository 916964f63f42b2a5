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
#include "dictools/search/refdic_engine.h"
#include "dictools/search/result_list.h"

class ExamSearchEngine;

// Search kinds of ExamSearchEngine::Search besides the dictionary look-ups
// (refdic_engine.h).
enum : int {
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

// The published-dictionary part (RefDicEngine) with the example side.
class ExamSearchEngine : public RefDicEngine {
public:
    // The translation server's key extraction (modes 1 and 2): a status,
    // the key count and the keys as NUL-terminated strings in `keys`.
    using SegKeysFn =
        std::function<int(int mode, const std::string& text, int* count, std::vector<char>& keys)>;

    ExamSearchEngine();
    ~ExamSearchEngine() override;

    // Opens the example dictionaries, the key segmentation and the
    // published dictionaries of `dicFolder`; every part is tried. ST_OK or
    // the last failure (an ST_EX_ status).
    int Init(const char* systemExamples, const char* userExamples, const char* segmentation,
             const char* dicFolder);
    using RefDicEngine::Init;
    void Term();
    int OpenUserDic(const std::string& path);
    void CloseUserDic();
    void SetPageSize(int n) { examples.SetPageSize(n); }

    // Example searches (ES_EXAMPLES, ES_USER_EXAMPLES), collections
    // (ES_COLLECTION) and dictionary look-ups.
    int Search(int kind, const char* text) override;

    int GetExamState() const { return examState_; }
    int ExtractKeys(int mode, std::string& out, const std::string& text, char separator);
    void ClearExamples() { examples.Reset(); }
    void PrevExamplePage() { examples.PrevPage(); }
    void NextExamplePage() { examples.NextPage(); }
    bool HasPrevExamplePage() const { return examples.HasPrevPage(); }
    bool HasNextExamplePage() const { return examples.HasNextPage(); }
    int DeleteUserExample(int n);
    int OpenCollection(const std::string& path);

    SegKeysFn segKeys;

    ExamDicSet examDics{*this};
    ResultList examples;

private:
    friend class ExamDicSet;
    int examState_ = 0;
    bool segmentation_ = false;
};

// Result lists of the word tools: numbered, typed lines divided into pages,
// the look-up history, and the key lists of search texts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Line kinds the viewers draw each in their own way.
enum ResultKind : int {
    RK_TEXT = -1,      // blank or plain line
    RK_HEADER = -2,    // page or dictionary header, page footer
    RK_HEADWORD = -3,  // headword line of an entry
    RK_SECTION = -8,   // section heading, example dictionary not open
    RK_INFO = -9,      // dictionary information
    RK_EXAMPLE_JA = 201,
    RK_EXAMPLE_EN = 202,
    RK_NOTE = 203,
    RK_COLLECTION_STAR = 204,
    RK_COLLECTION_PERCENT = 205,
    RK_USER_EXAMPLE_JA = 206,
};

class ResultList {
public:
    static constexpr std::uint16_t kNoNumber = 0xFFFF;
    struct Line {
        std::uint16_t number;
        int kind;
        std::string text;
    };

    explicit ResultList(int pageSize = 40) : pageSize_(pageSize) { Reset(); }

    // No lines, one page mark (1), page 1.
    void Reset();
    // A number of 32768 or more, or a negative one, is stored as none.
    int AddLine(long number, int kind, const std::string& text);
    int AddBlank() { return AddLine(-1, RK_TEXT, ""); }
    int AddPageMark(std::int32_t value);
    // The number of the first line of `page` (from 2): -1 below 2, else 0.
    int SetPageMark(int page, std::int32_t value);
    // A page mark after the last line.
    int MarkEnd() { return AddPageMark(static_cast<std::int32_t>(lines_.size()) + 1); }

    int PageCount() const { return static_cast<int>(marks_.size()) - 1; }
    void PrevPage();
    void NextPage();
    bool HasPrevPage() const { return page_ > 1; }
    bool HasNextPage() const { return page_ < PageCount(); }
    // Lines of the current page, building it first when it is not built;
    // -1 when it still has no end.
    int PageSpan();

    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<std::int32_t>& marks() const { return marks_; }
    int page() const { return page_; }
    int pageSize() const { return pageSize_; }
    void SetPageSize(int n) { pageSize_ = n; }
    // Builds the next unbuilt page: 0, or -1 when there is none.
    std::function<int()> buildNextPage;

private:
    std::vector<Line> lines_;
    std::vector<std::int32_t> marks_;
    int page_ = 1;
    int pageSize_;
};

// The look-up history: words in the order last looked up, each once, at
// most kMaxWords (the oldest goes first).
class WordList {
public:
    static constexpr std::size_t kMaxWords = 500;
    int Add(const std::string& word);
    const std::vector<std::string>& words() const { return words_; }

private:
    std::vector<std::string> words_;
};

// The keys of a key-list text (/dog/cat/: a single-byte punctuation
// separator first and last, runs of it counting as one); none when the text
// holds no list (it is one key); an empty list when it holds only
// separators.
std::optional<std::vector<std::string>> key_list_keys(const std::string& text);

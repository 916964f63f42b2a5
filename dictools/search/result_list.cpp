/*
 * Holds the lines of a result and the marks that divide them into pages, the look-up history, and
 * the splitting of key-list texts. Entry p - 1 of the marks is the first line of page p, counted
 * from 1, and the next entry is where it ends. A mark of -1 stands for a page not built yet, which
 * PageSpan has built through the callback.
 */
#include "dictools/search/result_list.h"

#include "platform/text/convert.h"

#include <algorithm>
#include <cctype>

namespace {

// The characters of a Shift-JIS text, each as its bytes.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = text_char_bytes(text, i);
        chars.push_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

}  // namespace

void ResultList::Reset() {
    lines_.clear();
    marks_.assign(1, 1);
    page_ = 1;
}

int ResultList::AddLine(long number, int kind, const std::string& text) {
    const std::uint16_t n =
        number < 0 || number >= 32768 ? kNoNumber : static_cast<std::uint16_t>(number);
    lines_.push_back({n, kind, text});
    return 0;
}

int ResultList::AddPageMark(std::int32_t value) {
    marks_.push_back(value);
    return 0;
}

int ResultList::SetPageMark(int page, std::int32_t value) {
    // Page 1 keeps the mark set by Reset. PageCount() + 1 is accepted too, as its mark is the end
    // of the last page.
    if (page < 2 || page - 1 >= static_cast<int>(marks_.size()))
        return -1;
    marks_[static_cast<std::size_t>(page - 1)] = value;
    return 0;
}

void ResultList::PrevPage() {
    if (page_ > 1)
        --page_;
}

void ResultList::NextPage() {
    if (page_ < PageCount())
        ++page_;
}

int ResultList::PageSpan() {
    if (page_ < 1 || page_ > PageCount())
        return -1;
    // Read afresh on each call, since building a page may change or reallocate marks_.
    const auto end = [&] { return marks_[static_cast<std::size_t>(page_)]; };
    // Pages are built in order: build until this one has its end.
    while (end() == -1 && buildNextPage && buildNextPage() == 0) {
    }
    const std::int32_t start = marks_[static_cast<std::size_t>(page_ - 1)];
    if (end() == -1 || start == -1)
        return -1;
    return end() - start - 1;
}

int WordList::Add(const std::string& word) {
    const auto it = std::find(words_.begin(), words_.end(), word);
    if (it != words_.end())
        words_.erase(it);
    else if (words_.size() >= kMaxWords)
        words_.erase(words_.begin());
    words_.push_back(word);
    return 0;
}

std::optional<std::vector<std::string>> key_list_keys(const std::string& text) {
    const std::vector<std::string> chars = characters(text);
    // Comparing whole characters keeps the second byte of a double-byte character from passing for
    // a separator.
    if (chars.size() < 3 || chars.front() != chars.back() || chars.front().size() != 1 ||
        !std::ispunct(static_cast<unsigned char>(chars.front()[0])))
        return std::nullopt;
    const std::string& sep = chars.front();
    std::vector<std::string> keys;
    std::string key;
    for (const std::string& c : chars) {
        if (c != sep) {
            key += c;
        } else if (!key.empty()) {
            keys.push_back(key);
            key.clear();
        }
    }
    return keys;
}

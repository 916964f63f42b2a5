// The checks of one sentence: cutting the sentence out of the text, its
// tokens with their part-of-speech tags, and the findings of the rules.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "gcheck/catalogue.h"
#include "gcheck/resources.h"

namespace gcheck {

// The length of the sentence that starts at `offset` of `text` (which holds
// `size` bytes before its end or NUL): up to its final punctuation or its
// line end, with the blanks and the one line end that follow it.
int sentence_length(std::string_view text, int offset);

// A word or punctuation mark of the sentence; offsets from the sentence's start.
struct Token {
    int start = 0;
    int length = 0;
    std::string text;
    bool word = false;  // letters or digits
    std::vector<uint8_t> tags;
};

struct Finding {
    const Rule* rule = nullptr;
    int firstToken = 0;
    int lastToken = 0;
    int spanStart = 0;
    int spanLength = 0;
    bool deleteSpan = false;
    int deleteStart = 0;
    int deleteLength = 0;
    bool whole = false;
    bool spelling = false;  // alternatives are asked for later, the word may be added
    std::vector<std::string> alternatives;
    std::string word;      // %1 of the messages
    std::string proposal;  // %2
};

// The findings of one correction, and the alternative corrections of the same fault.
using FindingGroup = std::vector<Finding>;

struct CheckRequest {
    std::string_view sentence;
    int level = 2;  // 1 formal, 2 standard, 3 casual
    bool grammar = true;
    std::function<bool(const Rule&)> enabled;  // the rule's statuses allow it
};

class Analyser {
public:
    Analyser(const Catalogue& catalogue, const Resources& resources,
             const std::unordered_set<std::string>& personal)
        : catalogue_(catalogue), res_(resources), personal_(personal) {}

    void Tokenise(std::string_view sentence, std::vector<Token>& tokens) const;
    // Tokens and the findings of every rule the request allows, as groups in
    // the order of their spans.
    void Check(const CheckRequest& request, std::vector<Token>& tokens,
               std::vector<FindingGroup>& groups) const;

private:
    class Pass;
    std::vector<uint8_t> Tags(const std::string& word, bool first) const;

    const Catalogue& catalogue_;
    const Resources& res_;
    const std::unordered_set<std::string>& personal_;
};

}  // namespace gcheck

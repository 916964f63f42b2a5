// A sentence result with buffers of its own, sized as a unit's share of the
// result pools, for callers that run whole translations outside the units
// (the benches, the end-to-end tests): bind() points the result at the
// buffers, fresh() also clears the header for a unit never translated before.
#pragma once

#include <vector>

#include "dict/equiv/result.h"
#include "engine/gen/conjugate.h"

class OwnedResult {
public:
    OwnedResult() { bind(); }

    SentenceResult& bind() {
        result_.words = words_.data();
        result_.spans = spans_.data();
        result_.links = links_.data();
        result_.extra = extra_.data();
        result_.outputText = output_.data();
        result_.wordCapacity = uint16_t(words_.size());
        result_.spanCapacity = uint16_t(spans_.size());
        result_.linkCapacity = uint16_t(links_.size());
        result_.extraCapacity = uint16_t(extra_.size());
        result_.endForm = GEN_FORM_TERMINAL;
        return result_;
    }
    SentenceResult& fresh() {
        result_ = SentenceResult{};
        output_[0] = '\0';
        return bind();
    }

    SentenceResult& result() { return result_; }
    const char* output() const { return output_.data(); }
    const ResultWord* words() const { return words_.data(); }
    const ResultSpan* spans() const { return spans_.data(); }

private:
    SentenceResult result_{};
    std::vector<ResultWord> words_ = std::vector<ResultWord>(384);
    std::vector<ResultSpan> spans_ = std::vector<ResultSpan>(1152);
    std::vector<ResultLink> links_ = std::vector<ResultLink>(1152);
    std::vector<char> extra_ = std::vector<char>(4098);
    std::vector<char> output_ = std::vector<char>(RESULT_OUTPUT_SIZE);
};

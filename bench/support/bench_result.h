// A sentence result with buffers of its own, for the benches that run whole
// translations: fresh() hands out a result set up for a unit never
// translated before.
#pragma once

#include <vector>

#include "engine/gen/conjugate.h"
#include "engine/stages/result.h"

class BenchResult {
public:
    SentenceResult& fresh() {
        result_ = SentenceResult{};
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
        output_[0] = '\0';
        return result_;
    }
    const char* output() const { return output_.data(); }

private:
    SentenceResult result_{};
    std::vector<ResultWord> words_ = std::vector<ResultWord>(384);
    std::vector<ResultSpan> spans_ = std::vector<ResultSpan>(1152);
    std::vector<ResultLink> links_ = std::vector<ResultLink>(1152);
    std::vector<char> extra_ = std::vector<char>(4098);
    std::vector<char> output_ = std::vector<char>(RESULT_OUTPUT_SIZE);
};

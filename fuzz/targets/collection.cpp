// Example collections (.epl): a text file the user picks, read into the
// pages of the example list and every page built.
#include <string>
#include <vector>

#include "dictools/search/exam_engine.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

// Input: the collection file.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::string path = fuzz_put("input.epl", {data, size});
    ExamSearchEngine engine;
    engine.SetPageSize(2);
    const int markers = engine.Search(ES_COLLECTION, path.c_str());
    ResultList& list = engine.examples;
    std::size_t bytes = 0;
    for (int page = 1; page <= list.PageCount(); ++page, list.NextPage()) {
        const int span = list.PageSpan();
        if (span < 0)
            return false;
        const int first = list.marks()[static_cast<std::size_t>(list.page() - 1)];
        for (int n = first; n <= first + span; ++n)
            bytes += list.lines()[static_cast<std::size_t>(n - 1)].text.size();
    }
    return markers >= 0 && (markers & 1) != 0 && bytes > 0;
}

std::vector<FuzzSeed> fuzz_seeds() {
    const std::string text =
        "=JPN\n=SMPL 基本動詞\n@「食べる」の使い方\n+私は毎朝パンを食べる。\n"
        "-I eat bread every morning.\n\n*飲む\n%drink\n+寝る。\n-to sleep\n";
    return {{"verbs", std::vector<uint8_t>(text.begin(), text.end())}};
}

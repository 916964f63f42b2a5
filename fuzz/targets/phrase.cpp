// Phrase blocks and tag items of translation files and work records, put on
// a sentence whose HTML tags were lifted: loaded, applied to the sentence's
// marks, read back as tag texts and spans, and packed again.
#include <string>
#include <vector>

#include "editor/phrase/phrase_table.h"
#include "editor/phrase/tag_text.h"
#include "editor/textmodel/text_model.h"
#include "fuzz/support.h"
#include "fuzz/target.h"

namespace {

constexpr size_t kSideBytes = 1000;  // within the editor's limit of a sentence side

struct Document {
    Document() : table(model) { model.SetPhraseTable(&table); }
    // Sentence 1: the HTML with its tags lifted, and the translation.
    int Add(const std::string& html, const std::string& translation) {
        SentenceBuffer source(2047, SB_FLAGS), target(2047, SB_FLAGS);
        int item = table.LiftTags(html.c_str(), source);
        if (item < 0)
            source.SetString(html.c_str());
        target.SetString(translation.c_str());
        model.InsertPair(0, source, target, nullptr, 0, uint16_t(item > 0 ? item : 0));
        return item;
    }
    TextModel model{0x12FE};
    PhraseTable table;
};

std::string side(FuzzBytes bytes) {
    return fuzz_text(bytes.first(std::min(bytes.size(), kSideBytes)));
}

}  // namespace

// Input: the sentence's HTML, its translation, the phrase block.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 3);
    const std::string html = side(parts[0]);

    TagBlock tags;
    std::string lifted, back;
    const bool liftedOk = tags_lift(html.c_str(), lifted, tags) == 0;
    if (liftedOk)
        tags_restore(lifted, back, tags);

    Document d;
    d.Add(html, side(parts[1]));
    const FuzzBytes block = parts[2];
    const int loaded = d.table.Load(1, int(block.size()), block.data());
    for (int s = 0; s <= 1; ++s) {
        SentenceBuffer restored(16, SB_FLAGS);
        d.table.RestoreTags(1, restored, s);
    }
    std::string start, end;
    for (int n = 1; n <= d.table.count; ++n)
        d.table.GetTagText(1, n, start, end);
    std::vector<unsigned char> again;
    d.table.Pack(1, again);
    unsigned char sourceSpans[kSpanBlockBytes], translationSpans[kSpanBlockBytes];
    d.table.LoadWorkBlock(1, int(block.size()), block.data(), sourceSpans, translationSpans);
    return liftedOk && loaded >= 0;
}

std::vector<FuzzSeed> fuzz_seeds() {
    const char* const html[] = {
        "see <a href=x>here</a> now",
        "x <IMG SRC=a.gif> y <a name=top></a>",
        "<a href=x><img src=y></a> and <a href=z>日本語</a>",
        "a plain sentence",
    };
    std::vector<FuzzSeed> seeds;
    for (const char* h : html) {
        Document d;
        d.Add(h, "訳文です");
        for (int pos = 1; pos <= 2; ++pos)
            d.model.SetPhraseKind(1, pos, 2, 1, 1);
        std::vector<unsigned char> block;
        d.table.Pack(1, block);
        const std::string translation = "訳文です";
        seeds.push_back({"sentence" + std::to_string(seeds.size()),
                         fuzz_join({{h, h + std::char_traits<char>::length(h)},
                                    {translation.begin(), translation.end()},
                                    block})});
    }
    return seeds;
}

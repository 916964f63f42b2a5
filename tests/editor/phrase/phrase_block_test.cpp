// Tests of lifted tags in the text model: lifting into marks and the pool,
// restoring, the phrase block that carries them to files, and merging the
// items of joined sentences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/phrase/tag_text.h"
#include "phrase_fixture.h"
#include "platform/bytes.h"
#include "platform/status.h"

namespace {

// Lifts `html` into the table and adds it as a sentence with the same text
// on both sides, as the HTML import keeps a unit untranslated.
int add_lifted(PhraseDoc& d, const std::string& html) {
    // LiftTags fills the buffer with the text and its marks, stores the tags as one item in the
    // pool and returns that item's number.
    SentenceBuffer lifted(2047, SB_FLAGS);
    const int item = d.table.LiftTags(html.c_str(), lifted);
    // A negative number means the tags could not be lifted; no sentence is added then.
    if (item < 0)
        return item;
    // The pair goes to the end of the model. It carries the item number, through which the marks
    // on both sides find their tags again.
    d.model.InsertPair(d.model.GetCount(), lifted, lifted, nullptr, 0, uint16_t(item));
    return item;
}

std::string restored(PhraseDoc& d, uint32_t k, int side) {
    SentenceBuffer b(16, SB_FLAGS);
    // A text no test expects, so a failed restore shows up in the comparison.
    if (d.table.RestoreTags(k, b, side) < 0)
        return "<failed>";
    // Room for two bytes per character and the closing NUL, then cut to the length really written.
    std::string s(2 * b.GetLength() + 1, '\0');
    s.resize(b.GetStringInto(s.data(), int(s.size())));
    return s;
}

std::vector<std::string> tag_texts(PhraseTable& t, uint32_t k) {
    std::vector<std::string> texts;
    int size = 0;
    // The way from sentence to tags: the info table gives the item number, and the pool gives the
    // item. A sentence without an item yields an empty list.
    const unsigned char* item = t.GetTagItem(t.textModel.infoTable->Get(k)->tagItem, &size);
    if (!item)
        return texts;
    // Copied into strings, because the views point into the item's own memory.
    for (std::string_view v : tag_item_texts(item))
        texts.emplace_back(v);
    return texts;
}

// Covers a pair around text, an empty pair, a single tag, a start without an end, an end without a
// start, and an image inside a link next to double-byte text.
const char* const kHtmlCases[] = {
    "see <a href=x>here</a> now",
    "a <a name=top></a> b",
    "x <IMG SRC=a.gif> y",
    "go <a href=x>here",
    "there</A> now",
    "<a href=x><img src=y></a> and <a href=z>日本語</a>",
};

TEST(LiftedTags, RestoringGivesBackTheTagsOnBothSides) {
    for (const char* html : kHtmlCases) {
        PhraseDoc d;
        ASSERT_GT(add_lifted(d, html), 0) << html;
        std::vector<unsigned char> block;
        ASSERT_EQ(d.table.PackTags(1, block), 0);
        std::string lifted;
        TagBlock tb;
        // The expected text is made by lifting and restoring the same HTML as plain strings, so
        // the editor's route through marks and pool has to agree with the direct one.
        tags_lift(html, lifted, tb);
        std::string want;
        tags_restore(lifted, want, tb);
        EXPECT_EQ(restored(d, 1, 0), want) << html;
        EXPECT_EQ(restored(d, 1, 1), want) << html;
    }
}

TEST(LiftedTags, MarksFollowTheBlock) {
    PhraseDoc d;
    // Item numbers start at 1; 0 means that a sentence has no tags.
    ASSERT_EQ(add_lifted(d, "<a href=x><img src=y></a> w"), 1);
    // "<IMG> w": the anchor (tag 1, kind 0) holds the image (tag 2, kind 1).
    for (int pos = 1; pos <= 5; ++pos) {
        // Both levels leave their flags in the attribute next to the base value 210, which stands
        // alone at position 6, behind the image.
        EXPECT_EQ(d.model.GetAttr(1, pos, 0), 210 | 0x4400 | 0xA800) << pos;
        // Each level has one byte, holding the tag number times 8 plus the kind. The image in the
        // high byte is 2 * 8 + 1 = 17, the anchor in the low byte is 8, together 4360.
        EXPECT_EQ(d.model.GetUser(1, pos, 0), (2 * 8 + 1) << 8 | 1 * 8) << pos;
    }
    EXPECT_EQ(d.model.GetAttr(1, 6, 0), 210);
    std::string start, end;
    // The return value is the tag's kind: 1 for the image, which has no end text, and 0 for the
    // anchor.
    EXPECT_EQ(d.table.GetTagText(1, 2, start, end), 1);
    EXPECT_EQ(start, "<img src=y>");
    EXPECT_EQ(end, "");
    EXPECT_EQ(d.table.GetTagText(1, 9, start, end), 1);  // cut to the item's count
    EXPECT_EQ(d.table.GetTagText(1, 1, start, end), 0);
    EXPECT_EQ(start, "<a href=x>");
    EXPECT_EQ(end, "</a>");
    // Where two levels overlap, the number of the inner one is returned.
    EXPECT_EQ(d.table.GetPhraseNumberAt(1, 2), 2);

    // A third level cannot be marked.
    SentenceBuffer b(2047, SB_FLAGS);
    EXPECT_EQ(d.table.LiftTags("x<a href=1>y<img src=2></a>z</a>", b), -1);
    // Only the first 128 bytes of a start tag are shown.
    PhraseDoc e;
    // This start tag is 209 bytes long, so the limit really cuts it.
    ASSERT_GT(add_lifted(e, "<a href=" + std::string(200, 'h') + ">w</a>"), 0);
    e.table.GetTagText(1, 1, start, end);
    EXPECT_EQ(start.size(), 128u);
}

TEST(LiftedTags, PackThenLoadInAFreshEditorGivesEqualTagTexts) {
    for (const char* html : kHtmlCases) {
        PhraseDoc d;
        ASSERT_GT(add_lifted(d, html), 0);
        // Pack has to carry this phrase along with the tags, while PackTags is meant for the tags
        // alone.
        d.Mark(1, 1, 1, 1, 2, 1);  // and a phrase of the user's, not a tag
        std::vector<unsigned char> block;
        ASSERT_EQ(d.table.Pack(1, block), 0);

        PhraseDoc fresh;
        fresh.Add("filler", "filler");  // the pool of the fresh editor numbers items its own way
        SentenceBuffer other(64, SB_FLAGS);
        // Uses up an item number in the fresh pool, so the loaded item cannot get its old number
        // by chance.
        fresh.table.LiftTags("<img src=other>", other);
        SentenceBuffer plain(2047, SB_FLAGS);
        d.model.GetSentence(1, plain, 0);
        // The text moves over without marks and with item number 0, so whatever is restored
        // afterwards must come from the block.
        plain.ResetMarks();
        fresh.model.InsertPair(1, plain, plain, nullptr, 0, 0);
        ASSERT_GE(fresh.table.Load(2, int(block.size()), block.data()), 0) << html;
        EXPECT_EQ(tag_texts(fresh.table, 2), tag_texts(d.table, 1)) << html;
        EXPECT_EQ(restored(fresh, 2, 0), restored(d, 1, 0)) << html;
        std::vector<unsigned char> again;
        ASSERT_EQ(fresh.table.Pack(2, again), 0);
        // The first six bytes hold the total size, the phrase count and the item number. The item
        // number belongs to one editor's pool and may differ; everything behind it has to be
        // identical.
        EXPECT_EQ(std::vector<unsigned char>(again.begin() + 6, again.end()),
                  std::vector<unsigned char>(block.begin() + 6, block.end()));
    }
}

TEST(PhraseBlock, DamagedBlocksAreRefused) {
    PhraseDoc d;
    // Two tags, so the undamaged block loads as two phrases. Its tag item begins at 6 + 24, behind
    // the header and the phrase entries, with the number of texts as its first value.
    ASSERT_GT(add_lifted(d, "a <a href=x>b</a> <img src=c>"), 0);
    std::vector<unsigned char> good;
    ASSERT_EQ(d.table.Pack(1, good), 0);
    const int items = d.table.tagPool->itemCount;
    struct Row {
        const char* what;
        void (*change)(std::vector<unsigned char>&);
        int result;
    };
    // A negative result means a damaged block and 0 one with nothing to load. Either way the table
    // must end up without phrases.
    const Row rows[] = {
        {"as written", [](auto&) {}, 2},
        {"shorter than a header", [](auto& v) { v.resize(5); }, 0},
        {"total size differs", [](auto& v) { le_put16(v.data(), uint16_t(v.size() + 1)); }, -1},
        {"32 phrases", [](auto& v) { le_put16(v.data() + 2, 32); }, -1},
        {"no phrases", [](auto& v) { le_put16(v.data() + 2, 0); }, 0},
        {"entries past the block", [](auto& v) { le_put16(v.data() + 2, 31); }, -1},
        {"tag item of no texts", [](auto& v) { le_put16(v.data() + 6 + 24, 0); }, -1},
        {"tag item of 32 texts", [](auto& v) { le_put16(v.data() + 6 + 24, 32); }, -1},
        {"tag text past the item", [](auto& v) { le_put16(v.data() + 6 + 24 + 2, 0x7FFF); }, -1},
        {"tag text without NUL", [](auto& v) { v.back() = 'x'; }, -1},
        {"tag item cut short",
         [](auto& v) {
             v.pop_back();
             // The size field is corrected after the change, so the row gets past the total-size
             // check and reaches the check of the tag item.
             le_put16(v.data(), uint16_t(v.size()));
         },
         -1},
        {"bytes after the tag item",
         [](auto& v) {
             v.push_back(0);
             le_put16(v.data(), uint16_t(v.size()));
         },
         -1},
        {"tag item number 0 with an item", [](auto& v) { le_put16(v.data() + 4, 0); }, -1},
    };
    for (const Row& r : rows) {
        // Every row damages its own copy, so the changes do not add up.
        std::vector<unsigned char> block = good;
        r.change(block);
        EXPECT_EQ(d.table.LoadBlock(1, int(block.size()), block.data()), r.result) << r.what;
        if (r.result <= 0) {
            EXPECT_EQ(d.table.count, 0) << r.what;
        }
    }
    EXPECT_EQ(d.table.tagPool->itemCount, items + 1);  // only the whole block added an item
}

TEST(PhraseBlock, SentenceWithoutPhrasesHasNoBlock) {
    PhraseDoc d;
    d.Add("plain", "text");
    // Filled beforehand, so that finding it empty proves the call cleared it.
    std::vector<unsigned char> block{1, 2, 3};
    EXPECT_EQ(d.table.Pack(1, block), 0);
    EXPECT_TRUE(block.empty());
    // There is just one sentence, so number 2 is an error, unlike a sentence that merely has no
    // phrases.
    EXPECT_EQ(d.table.PackBlock(2, block), -1);
    EXPECT_EQ(d.table.PackTags(1, block), 0);
    EXPECT_TRUE(block.empty());
}

TEST(MergeTagItems, RenumbersTheSecondSentence) {
    PhraseDoc d;
    const int a = add_lifted(d, "<a href=1>x</a> <img src=2>");
    const int b = add_lifted(d, "<img src=3> <a href=4>y</a> <img src=5>");
    SentenceBuffer second(2047, SB_FLAGS);
    d.model.GetSentence(2, second, 0);
    // "<IMG>  y  <IMG>": tags 1, 2, 3 at positions 1, 8, 11; a user-marked
    // level-1 phrase (number 0) at 6 keeps its 0.
    second.SetUser(6, 2);
    second.SetUser(7, 1 << 11 | 2 << 8);  // a level-2 tag 1 inside a level-1 phrase of the user's
    // The merge makes a new item with the texts of A followed by those of B, and raises the tag
    // numbers in B's buffer by A's two texts. The buffer is changed in place.
    const int merged = d.table.MergeTagItems(a, b, second);
    ASSERT_GT(merged, b);
    int size = 0;
    const unsigned char* item = d.table.GetTagItem(merged, &size);
    ASSERT_TRUE(tag_item_valid(item, size));
    const auto texts = tag_item_texts(item);
    ASSERT_EQ(texts.size(), 5u);
    // A pair is stored as a blank, the start tag, a tab and the end tag; a single tag has a star
    // in front instead.
    EXPECT_EQ(texts[0], " <a href=1>\t</a>");
    EXPECT_EQ(texts[2], "*<img src=3>");
    EXPECT_EQ(second.GetUser(1), 3 * 8 + 1);  // tag 1 of B is tag 3 now
    EXPECT_EQ(second.GetUser(8), 4 * 8);
    EXPECT_EQ(second.GetUser(11), 5 * 8 + 1);
    EXPECT_EQ(second.GetUser(6), 2);
    // The level-2 number sits in the top five bits, so 1 becomes 3 and the value goes from 0x0A00
    // to 0x1A00. The kind bits below it and the empty level-1 byte stay as they were.
    EXPECT_EQ(second.GetUser(7), 3 << 11 | 2 << 8);

    // With no item on one side there is nothing to merge, and the other item's number is returned
    // unchanged.
    EXPECT_EQ(d.table.MergeTagItems(0, b, second), b);
    EXPECT_EQ(d.table.MergeTagItems(a, 0, second), a);
    std::string many;
    for (int i = 0; i < 30; ++i)
        many += "<img src=" + std::to_string(i) + ">";
    const int big = add_lifted(d, many);
    // A's two texts and these 30 make 32. A number has five bits beside the kind in its byte, so
    // 31 is the highest possible and the merge is refused.
    EXPECT_EQ(d.table.MergeTagItems(a, big, second), -1);  // 32 texts
}

}  // namespace

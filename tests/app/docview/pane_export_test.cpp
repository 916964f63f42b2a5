// The pane's text export: paragraphs of sentences sharing a gap, joined with
// a blank on an English side and without one on a Japanese side; headings,
// list items and paragraph starts; and the double-byte test behind it.
#include <algorithm>

#include "editor/trfile/trfile.h"
#include "tests/app/docview/docview_env.h"

namespace {

TEST(EndsWithDoubleByteTest, LooksAtTheLastCharacterNotTheLastByte) {
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"", false},     {"abc", false}, {"あ", true},  {"あa", false},
        {"表", true},    {"a表", true},  {"。", true},  {"本。 ", false},
        {"\x81", false}, {"ｱ", false},   {"1表", true}, {"表x表", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EndsWithDoubleByte(c.text), c.expected) << c.text;
}

struct Row {
    int16_t gap;
    uint16_t flags;
    const char* source;
    const char* translation;
};

class PaneExportTest : public DocviewTest {
protected:
    // Reads a translation file of the rows with `gaps` gaps (none with text).
    void Load(const std::vector<Row>& rows, int gaps) {
        const std::string path = dir.file("rows.jtw");
        const std::vector<uint8_t> mode = g_settings.GetModeBlock();
        const std::vector<uint8_t> dict = g_settings.GetDictBlock();
        // Each gap entry: offset -1 (no text), length 0.
        std::vector<unsigned char> table(static_cast<size_t>(gaps) * 8, 0);
        for (int i = 0; i < gaps; ++i)
            std::fill_n(table.begin() + 8 * i, 4, 0xFF);
        TranslationFile* trf = trf_alloc();
        ASSERT_EQ(trf_create(trf, path), 1);
        trf_write_settings_block(trf, mode.data(), static_cast<int32_t>(mode.size()));
        trf_write_dict_block(trf, dict.data(), static_cast<int32_t>(dict.size()));
        trf_write_gap_table_block(trf, table.data(), static_cast<int32_t>(table.size()));
        trf_write_gap_text_block(trf, nullptr, 0);
        for (const Row& r : rows)
            trf_write_sentence(trf, r.gap, r.source, r.translation, SentenceInfoRecord{0, r.flags},
                               nullptr, 0, nullptr, 0);
        ASSERT_EQ(trf_finish(trf), 1);
        trf_free(trf);
        ASSERT_EQ(pane->ReadTranslationFile(path.c_str(), 0, 0), static_cast<int>(rows.size()));
    }
    std::string Exported(int side) {
        const std::string path = dir.file("out.txt");
        EXPECT_EQ(pane->ExportText(path.c_str(), side, 0, 9999), 0);
        return read_file(path);
    }
};

// A sentence without a gap of its own (one the user added) belongs to the
// paragraph before it.
TEST_F(PaneExportTest, ParagraphsJoinBySideAndBreakAtHeadingsListItemsAndStarts) {
    StartServer();
    MakeDocument();
    Load({{0, 0, "雨です。", "It rains."},
          {0, 0, "降ります。", "It pours."},
          {1, 0x20, "題", "Title"},
          {2, 0x40, "項目一", "Item one"},
          {2, 0x40, "項目二", "Item two"},
          {2, 0x10, "次。", "Next."},
          {-1, 0, "単独", "Alone"}},
         3);
    EXPECT_EQ(
        Exported(1),
        "It rains. It pours.\r\n\r\nTitle\r\n\tItem one\r\n\tItem two\r\nNext. Alone\r\n\r\n");
    EXPECT_EQ(Exported(0),
              "雨です。降ります。\r\n\r\n題\r\n\t項目一\r\n\t項目二\r\n次。単独\r\n\r\n");
    EXPECT_EQ(Status(), Message(40009));
}

TEST_F(PaneExportTest, ARangeExportsItsSentencesOnlyAndASeparatorMarkPutsATabBeforeItsSentence) {
    StartServer();
    MakeDocument();
    Load({{0, 0, "一。", "One."}, {0, 0x80, "二。", "Two."}, {0, 0, "三。", "Three."}}, 1);
    const std::string path = dir.file("range.txt");
    ASSERT_EQ(pane->ExportText(path.c_str(), 1, 2, 3), 0);
    EXPECT_EQ(read_file(path), "\tTwo. Three.\r\n\r\n");
    EXPECT_EQ(Exported(1), "One.\tTwo. Three.\r\n\r\n");
}

TEST_F(PaneExportTest, AnExportThatCannotBeWrittenSaysSo) {
    MakeDocument();
    Fill({{"一。", "One."}});
    EXPECT_LT(pane->ExportText(dir.file("no/such/folder/out.txt").c_str(), 1, 0, 9999), 0);
    EXPECT_EQ(Status(), Message(40004));
    ASSERT_FALSE(responder.boxes().empty());
    EXPECT_EQ(responder.boxes().back().text, Message(40001));
}

}  // namespace

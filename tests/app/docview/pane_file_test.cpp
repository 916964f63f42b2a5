// The pane's translation files: what a save writes comes back on reading,
// with the settings blocks reaching the server; the .jto reading; the
// readers' and the writer's failures.
#include <filesystem>

#include "editor/phrase/phrase_table.h"
#include "editor/trfile/trfile.h"
#include "editor/workfile/workfile.h"
#include "tests/app/docview/docview_env.h"

namespace {

using Sentences = std::vector<std::pair<std::string, std::string>>;

const Sentences kSentences = {{"今日は晴れです。", "It is fine today."},
                              {"明日は雨です。", ""},
                              {"", ""},
                              {"本を読む。", "I read a book."}};

class PaneFileTest : public DocviewTest {
protected:
    std::string Saved(const Sentences& sentences) {
        Fill(sentences);
        const std::string path = dir.file("doc.jtw");
        EXPECT_EQ(pane->WriteTranslationFile(path.c_str(), 0, 9999), 0);
        return path;
    }
    Sentences Read() {
        Sentences out;
        for (uint32_t k = 1; k <= pane->GetSentenceCount(); ++k)
            out.emplace_back(Text(k, 0), Text(k, 1));
        return out;
    }
};

TEST_F(PaneFileTest, ASavedFileReadsBackWithItsSentencesFlagsGapsAndSettings) {
    StartServer();
    MakeDocument();
    Fill(kSentences);
    ASSERT_EQ(pane->GetSentenceCount(), 4u);
    pane->SetSentenceInfoBits(1, SI_LOCK);
    WorkFile* wf = pane->GetWorkFile();
    ASSERT_NE(wf, nullptr);
    // The first gap with text stands before the first sentence; a later one
    // gets a number.
    StrBuf gap;
    strbuf_init(&gap);
    strbuf_append(&gap, "<p>", 3);
    ASSERT_EQ(wrk_add_gap(wf, &gap), -1);
    strbuf_clear(&gap);
    strbuf_append(&gap, "<br>", 4);
    const int number = wrk_add_gap(wf, &gap);
    ASSERT_EQ(number, 1);
    strbuf_free(&gap);
    const unsigned char info[] = {1, 2, 3, 4, 5};
    ASSERT_GE(pane->Model()->UpdateWorkRecord(4, info, sizeof info, nullptr, 0), 0);
    g_settings.mode.sSyugo = "<me>";
    const std::string path = dir.file("doc.jtw");
    ASSERT_EQ(pane->WriteTranslationFile(path.c_str(), 0, 9999), 0);
    EXPECT_EQ(Status(), Message(40012));

    g_settings.mode.sSyugo = "<S>";
    pane->ResetContent(0);
    EXPECT_EQ(pane->ReadTranslationFile(path.c_str(), 0, 0), 4);
    EXPECT_EQ(Read(), kSentences);
    EXPECT_EQ(pane->GetSentenceInfo(1) & SI_LOCK, SI_LOCK);
    EXPECT_EQ(g_settings.mode.sSyugo, "<me>");
    EXPECT_FALSE(fake.Calls(TRN_SET_MODE).empty());
    EXPECT_FALSE(fake.Calls(TRN_SET_DICT_NAME).empty());
    unsigned char back[16] = {};
    uint16_t length = 0;
    int16_t gapNumber = 0;
    pane->Model()->ReadWorkRecord(4, &gapNumber, back, sizeof back, &length, nullptr, 0, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back), length),
              std::string(reinterpret_cast<const char*>(info), sizeof info));
    StrBuf text;
    strbuf_init(&text);
    EXPECT_EQ(wrk_get_first_gap(pane->GetWorkFile(), &text), 2);
    EXPECT_EQ(std::string(text.data, text.length), "<p>");
    EXPECT_EQ(wrk_get_gap(pane->GetWorkFile(), number, &text), 2);
    EXPECT_EQ(std::string(text.data, text.length), "<br>");
    strbuf_free(&text);
    EXPECT_EQ(Status(), Message(40008).replace(0, 3, "4"));
}

}  // namespace

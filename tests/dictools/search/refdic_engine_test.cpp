// ejdesk's published-dictionary engine on the bundled dictionaries, beside
// jedesk's search engine, and on folders that lack one family or both.
#include "dictools/search/refdic_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dictools/search/exam_engine.h"
#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

const std::string kStage = SUITE_STAGE_DIR;
// Objects in one source file are initialised in the order of their definitions, so kStage is ready
// when it is used here.
const std::string kBundled = kStage + "/common/sys/";

// The kind is put before the text, so that two lists with the same texts but different line kinds
// do not compare equal.
std::vector<std::string> line_texts(const ResultList& list) {
    std::vector<std::string> out;
    for (const ResultList::Line& line : list.lines())
        out.push_back(std::to_string(line.kind) + " " + line.text);
    return out;
}

// A match inside a line is enough, so a partial text such as "◆ " stands for any headword line of
// that form.
bool list_shows(const ResultList& list, const std::string& text) {
    for (const ResultList::Line& line : list.lines())
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}

TEST(RefDicEngine, AnswersAsJedesksEngineDoes) {
    TempDir user;
    ExamSearchEngine jedesk;
    // This engine also takes the example dictionaries and the segmentation data; the other one
    // below needs only the dictionary folder.
    jedesk.Init((kStage + "/sys/corpus").c_str(), user.file("user").c_str(),
                (kStage + "/sys/eseg").c_str(), kBundled.c_str());
    RefDicEngine ejdesk;
    ASSERT_EQ(ejdesk.Init(kBundled.c_str()), ST_OK);
    ASSERT_EQ(ejdesk.dicFlags, 0);

    struct Case {
        int kind;
        const char* text;
        const char* shown;  // a line that must be there, so that the lists are not both empty
    };
    const Case cases[] = {
        {ES_LOOKUP_EJ, "dog", "◆ dog"},   {ES_LOOKUP_JE, "犬", "● 犬《いぬ》"},
        {ES_LOOKUP_JE, "いぬ", "dog"},    {ES_LOOKUP_EJ, "/dog/cat/", "◆ cat"},
        {ES_LOOKUP_EJ, "dog:0", "◆ dog"}, {ES_LOOKUP_EJ, ":?", "▼ 使用中の英和辞書情報"},
        {ES_LOOKUP_EJ, "dogx", "◆ "},  // none: the nearest following headword
    };
    // Both engines keep their position from one call to the next, so they have to make the same
    // calls in the same order. The lists are compared after each step because equal return values
    // would not show a difference in the lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ejdesk.Search(c.kind, c.text), jedesk.Search(c.kind, c.text));
        EXPECT_EQ(ejdesk.lookupState, jedesk.lookupState);
        EXPECT_TRUE(list_shows(ejdesk.dictionary, c.shown));
        EXPECT_EQ(line_texts(ejdesk.dictionary), line_texts(jedesk.dictionary));
        // The neighbouring headwords, forward and back.
        EXPECT_EQ(ejdesk.NextWord(), jedesk.NextWord());
        EXPECT_EQ(line_texts(ejdesk.dictionary), line_texts(jedesk.dictionary));
        EXPECT_EQ(ejdesk.PrevWord(), jedesk.PrevWord());
        EXPECT_EQ(line_texts(ejdesk.dictionary), line_texts(jedesk.dictionary));
    }
}

TEST(RefDicEngine, ReportsTheFamiliesThatOpened) {
    // One engine opened again and again: each Init tells only what its
    // folder holds.
    RefDicEngine engine;
    struct Case {
        std::vector<const char*> files;
        int status;
        int flags;
    };
    const Case cases[] = {
        {{}, ST_EX_NO_PUBLISHED_DICT, 3},
        {{"eiwa.ewd", "eiwa.ewx"}, ST_EX_NO_JE_DICT, 1},
        {{"waei.wed", "waei.wex"}, ST_EX_NO_EJ_DICT, 2},
        {{"eiwa.ewd", "eiwa.ewx", "waei.wed", "waei.wex"}, ST_OK, 0},
        {{"eiwa.ewd"}, ST_EX_NO_PUBLISHED_DICT, 3},  // a data file without its index
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // A new folder for each case keeps the files of an earlier case from being found.
        TempDir folder;
        for (const char* name : c.files)
            std::filesystem::copy_file(kBundled + name, folder.file(name));
        EXPECT_EQ(engine.Init((folder.path() + "/").c_str()), c.status);
        EXPECT_EQ(engine.dicFlags, c.flags);
        // Flag 2 stands for a missing English-Japanese family and flag 1 for a missing
        // Japanese-English one. A look-up must succeed exactly when its flag is clear, so one
        // family stays usable even when Init reports that the other is missing.
        EXPECT_EQ(engine.Search(ES_LOOKUP_EJ, "dog") > 0, (c.flags & 2) == 0);
        EXPECT_EQ(engine.Search(ES_LOOKUP_JE, "犬") > 0, (c.flags & 1) == 0);
        // A null text gives -1 in every case, also with both families open.
        EXPECT_EQ(engine.Search(ES_LOOKUP_EJ, nullptr), -1);
        // The engine outlives the folder of this pass, so it is closed before the folder is
        // removed and the next Init begins.
        engine.Term();
    }
}

TEST(RefDicEngine, WithoutDictionariesEveryLookUpFails) {
    RefDicEngine engine;
    // A null folder is reported in the same way as a folder without dictionaries. The engine can
    // still be called afterwards: searches return -1 whatever the text, and so do the moves, which
    // have no headword to start from.
    EXPECT_EQ(engine.Init(nullptr), ST_EX_NO_PUBLISHED_DICT);
    for (const char* text : {"dog", "犬", "/dog/cat/", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine.Search(ES_LOOKUP_EJ, text), -1);
        EXPECT_EQ(engine.Search(ES_LOOKUP_JE, text), -1);
        EXPECT_EQ(engine.NextWord(), -1);
        EXPECT_EQ(engine.PrevWord(), -1);
    }
}

}  // namespace

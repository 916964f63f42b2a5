// The translator's user dictionary over the fixture lexicon: storing entry
// images, the merged look-up, English forms, and a word registered through
// the dictionary tools, looked up, translated with and deleted again.
#include "jesrv/userdict.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dictools/diccode/dic_codes.h"
#include "dictools/dicedit/dic_entry_editor.h"
#include "dictools/dicedit/dic_lookup.h"
#include "dictools/dicentry/dic_entry.h"
#include "jesrv/fixture.h"
#include "jesrv/translator.h"
#include "platform/status.h"
#include "platform/win/test_responder.h"
#include "support/entry_lines.h"
#include "support/temp_dir.h"

namespace {

// The server's dictionary calls, answered by the user dictionary.
class UserDictServer : public DicServer {
public:
    explicit UserDictServer(JeUserDict& d) : d_(d) {}
    int GetDictCode(std::string& text) override { return d_.GetDictCode(text); }
    int ReferDict(std::string_view w, std::string& image) override {
        return d_.ReferDict(w, image);
    }
    int GetDict(std::string_view w, std::string& image) override { return d_.GetDict(w, image); }
    int SetDict(std::string_view w, std::string_view image) override {
        return d_.SetDict(w, image);
    }
    int DelDict(std::string_view w) override { return d_.DelDict(w); }
    int GetConjList(std::string_view pos, std::string_view w, std::string& texts) override {
        return d_.GetConjList(pos, w, texts);
    }

private:
    // Held by reference and not owned, so the dictionary must outlive the server. Calls made here
    // and calls made straight on the dictionary act on the same entries.
    JeUserDict& d_;
};

// Gives each test an empty user dictionary in its own temporary directory, opened with the fixture
// lexicon. Members are destroyed in reverse order, so dict_ goes first, while the lexicon and the
// directory still exist.
class JeUserDictTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreeDicCodes();
        ASSERT_EQ(dict_.Open(SUITE_STAGE_DIR, path(), &lex_), ST_OK);
    }
    void TearDown() override { FreeDicCodes(); }
    std::string path() const { return dir_.file("jedict.usr"); }

    TempDir dir_;
    JeLexicon lex_ = fixture_lexicon();
    JeUserDict dict_;
};

TEST_F(JeUserDictTest, StoresImagesInItsFile) {
    std::string image;
    EXPECT_EQ(dict_.GetDict("食べる", image), ST_RESERVED_MISSING);
    const std::string eat = entry_image({"*食べる/V/UL/", "+ 1/が", "= eat"});
    EXPECT_EQ(dict_.SetDict("食べる", eat), ST_OK);
    EXPECT_EQ(dict_.SetDict("飲む", eat), ST_FILE_FORMAT);  // another headword's entry
    // An image of the full 32824 bytes is still refused when its content is no entry, and so is a
    // valid one cut to 100 bytes. The look-up below shows that refusals leave the stored entry as
    // it was.
    EXPECT_EQ(dict_.SetDict("食べる", std::string(32824, '\x7f')), ST_FILE_FORMAT);
    EXPECT_EQ(dict_.SetDict("食べる", eat.substr(0, 100)), ST_FILE_FORMAT);
    ASSERT_NE(dict_.Find("食べる"), nullptr);
    EXPECT_EQ(*dict_.Find("食べる"), "eat");

    // A second object opens the file while dict_ is still open, so this passes only if SetDict has
    // written the entry by the time it returns.
    JeUserDict again;
    ASSERT_EQ(again.Open(SUITE_STAGE_DIR, path(), &lex_), ST_OK);
    // Success gives the image's size, not ST_OK.
    EXPECT_EQ(again.GetDict("食べる", image), 32824);
    EXPECT_EQ(image, eat);
    EXPECT_EQ(again.DelDict("食べる"), ST_OK);
    EXPECT_EQ(again.DelDict("食べる"), ST_RESERVED_MISSING);
    EXPECT_EQ(again.Find("食べる"), nullptr);
    // dict_ stored this word itself, but the other object has since deleted it from the file.
    // Opening again must replace what dict_ held with what the file now says.
    ASSERT_EQ(dict_.Open(SUITE_STAGE_DIR, path(), &lex_), ST_OK);
    EXPECT_EQ(dict_.GetDict("食べる", image), ST_RESERVED_MISSING);

    std::ofstream(path(), std::ios::binary) << "JEUD1\n\x03";  // a record cut short
    EXPECT_EQ(again.Open(SUITE_STAGE_DIR, path(), &lex_), ST_FILE_FORMAT);
    // The file is still the damaged one, so the missing directory is reported ahead of the file's
    // format.
    EXPECT_EQ(again.Open("/nonexistent", path(), &lex_), ST_FILE_OPEN);
}

TEST_F(JeUserDictTest, ARefusedFileLeavesNothingBehindAndIsNotSavedOver) {
    const std::string eat = entry_image({"*食べる/V/UL/", "+ 1/が", "= eat"});
    ASSERT_EQ(dict_.SetDict("食べる", eat), ST_OK);
    // The bytes of a properly saved file, so that each damaged file below starts with an entry
    // that loads.
    std::string bytes;
    {
        std::ifstream in(path(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A good entry, then a record cut short or an entry that does not load.
    const std::string damaged[] = {bytes + "\x03", bytes +
                                                       std::string("\x03\x00"
                                                                   "abc",
                                                                   5) +
                                                       std::string(32824, '\x7f')};
    // The second file's extra record is the length 3 as the bytes 03 00, the name abc and a
    // full-size image of filler. The explicit length 5 keeps the zero byte from ending the string,
    // and the split literal keeps abc out of the hex escape.
    for (const std::string& file : damaged) {
        std::ofstream(path(), std::ios::binary) << file;
        JeUserDict again;
        EXPECT_EQ(again.Open(SUITE_STAGE_DIR, path(), &lex_), ST_FILE_FORMAT);
        EXPECT_EQ(again.Find("食べる"), nullptr);
        std::string image;
        EXPECT_EQ(again.GetDict("食べる", image), ST_RESERVED_MISSING);
        // Storing still succeeds after the failed Open, but the file must stay byte for byte the
        // same. Saving here would replace the user's damaged file with one holding just the new
        // entry.
        EXPECT_EQ(again.SetDict("食べる", eat), ST_OK);
        std::ifstream in(path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), file);
    }
}

TEST_F(JeUserDictTest, ReferDictMergesTheLexiconsHeads) {
    std::string image;
    EXPECT_EQ(dict_.ReferDict("存在しない", image), ST_RESERVED_MISSING);
    EXPECT_EQ(dict_.ReferDict("", image), ST_RESERVED_MISSING);
    // Nothing is stored for this word yet, so its single head comes from the lexicon alone.
    ASSERT_EQ(dict_.ReferDict("読む", image), 32824);
    DicEntry* e = dentry_new();
    ASSERT_EQ(dentry_load_image(e, image.data(), image.size()), ST_OK);
    std::string line;
    ASSERT_EQ(e->word(dentry::kHeadCount), 1);
    dentry_format_head(e, 0, line);
    EXPECT_EQ(line, "*読む/V/M5/");
    dentry_format_translation(e, 0, 0, 0, line);
    EXPECT_EQ(line, "= 1 read/V/");
    // The user's head comes first; the lexicon's verb head follows.
    ASSERT_EQ(dict_.SetDict("読む", entry_image({"*読む/N/", "+", "= reading"})), ST_OK);
    ASSERT_EQ(dict_.ReferDict("読む", image), 32824);
    // Loading into the same entry replaces its contents: the count is 2, where adding to the
    // earlier head would give 3.
    ASSERT_EQ(dentry_load_image(e, image.data(), image.size()), ST_OK);
    ASSERT_EQ(e->word(dentry::kHeadCount), 2);
    dentry_format_head(e, 0, line);
    EXPECT_EQ(line, "*読む/N/");
    dentry_format_head(e, 1, line);
    EXPECT_EQ(line, "*読む/V/M5/");
    dentry_free(e);
}

TEST_F(JeUserDictTest, EnglishFormsInTheDialogsRowOrder) {
    struct Case {
        const char* pos;
        const char* word;
        std::vector<std::string> texts;  // each NUL-terminated in the answer
    } cases[] = {
        {"V", "go", {"go", " went ", " gone ", " going ", " goes "}},
        {"V", "walk", {"walk", " walked ", " walked ", " walking ", " walks "}},
        {"N", "child", {"child", " children "}},
        {"JSKAK", "from", {"from"}},
    };
    // The answer is one string with a NUL after each form, and the return value counts the forms:
    // child gives 2. Inflected forms have a space on both sides and the base form has none. Equal
    // forms are kept, so walked appears twice and walk still gives 5.
    for (const auto& c : cases) {
        std::string texts, want;
        for (const auto& t : c.texts)
            want += t + '\0';
        EXPECT_EQ(dict_.GetConjList(c.pos, c.word, texts), static_cast<int>(c.texts.size()))
            << c.word;
        EXPECT_EQ(texts, want) << c.word;
    }
    std::string texts;
    EXPECT_EQ(dict_.GetConjList("A", "big", texts), 3);
}

TEST_F(JeUserDictTest, RegisteredWordIsLookedUpTranslatedAndDeleted) {
    JeTranslator tr;
    ASSERT_EQ(tr.Open(fixture_lexicon()), ST_OK);
    // The translator gets the dictionary's address once. Later changes made through the server
    // reach it without another call.
    tr.SetUserDict(&dict_);
    JeSentence before;
    ASSERT_EQ(tr.Translate("猫が魚を食べる。", before), ST_OK);
    EXPECT_EQ(before.translation.find("eat"), std::string::npos) << before.translation;

    // Registration as the registration dialog does it.
    TestBoxResponder boxes;
    UserDictServer server(dict_);
    g_dicEntryEditor.Reset();
    g_dicEntryEditor.Clear();
    ASSERT_TRUE(g_dicEntryEditor.SetHeadword("食べる"));
    ASSERT_TRUE(g_dicEntryEditor.AddHead(0));
    // The numbers tie the pattern to the translation: slot 1, marked by が, goes before eat, and
    // slot 2, marked by を, goes after it.
    std::string line = "+ 1/HUM/が 2/CON/を";
    ASSERT_TRUE(g_dicEntryEditor.AddPattern(line));
    line = "= 1 eat 2";
    ASSERT_TRUE(g_dicEntryEditor.AddTranslation(line));
    // SaveImage receives just a pointer, so the buffer must already have the full image size.
    std::string image(32824, '\0');
    g_dicEntryEditor.SaveImage(image.data());
    ASSERT_EQ(server.SetDict("食べる", image), ST_OK);

    g_dicLookup.SetServer(&server);
    ASSERT_GT(g_dicLookup.LookUp("食べる", DLOOK_REFER | DLOOK_DISPLAY), 0);
    EXPECT_EQ(g_dicLookup.ComposeText(32000), "【動:一段】\r\n　1. eat ～　　 物を食べる\r\n");

    JeSentence with;
    ASSERT_EQ(tr.Translate("猫が魚を食べる。", with), ST_OK);
    EXPECT_NE(with.translation.find("eat"), std::string::npos) << with.translation;

    ASSERT_EQ(server.DelDict("食べる"), ST_OK);
    JeSentence after;
    ASSERT_EQ(tr.Translate("猫が魚を食べる。", after), ST_OK);
    EXPECT_EQ(after.translation, before.translation);
    EXPECT_EQ(g_dicLookup.LookUp("食べる", DLOOK_REFER | DLOOK_DISPLAY), 0);
    EXPECT_STREQ(g_dicLookup.GetLine(1), "この見出し語は登録されていません");
    // The look-up object is global and the server is local to this test, so the pointer must be
    // cleared before the server goes.
    g_dicLookup.SetServer(nullptr);
    EXPECT_TRUE(boxes.boxes().empty());
}

}  // namespace

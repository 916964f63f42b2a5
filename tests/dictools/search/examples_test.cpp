#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/status.h"
#include "platform/win/test_responder.h"
#include "tests/dictools/search/fixture.h"

namespace {

// The written \0 and the literal's own terminator put two NULs after 犬, so the list of NUL-ended
// keys closes with an empty one.
const char kDogKey[] = "犬\0";

class ExamplesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CorpusFile f;
        ASSERT_EQ(f.Create(folder_.file("sys/corpus"), false), 0);
        // With 40 examples to a page, 45 under one key need a second page. Only the first has a
        // note.
        for (int i = 0; i < 45; ++i) {
            const std::string en = "Dog number " + std::to_string(i) + ".";
            f.Add("犬の例文。", en.c_str(), i == 0 ? "注" : nullptr, kDogKey, nullptr);
        }
        f.Add("猫。", "A cat.", nullptr, "猫\0", nullptr);
        ASSERT_EQ(f.Close(), 0);
        // This pair reduces dogs to dog, so a sentence registered with "dogs" can be found under
        // /dog/.
        ASSERT_EQ(WriteSegmentationDictionary(folder_.file("sys/eseg"), {{"dogs", "dog"}}), 0);
        folder_.Init(engine_);
        // The server's key extraction: every kanji word of the sentence.
        engine_.segKeys = [](int, const std::string& text, int* count, std::vector<char>& keys) {
            *count = 0;
            // A sentence without 犬 leaves the count at 0 and still returns 0, which is how
            // Register comes to have no Japanese key.
            if (text.find("犬") != std::string::npos) {
                // sizeof includes the literal's NUL, so the copied key is terminated.
                std::memcpy(keys.data(), "犬", sizeof "犬");
                *count = 1;
            }
            return 0;
        };
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& l : engine_.examples.lines())
            out.push_back(l.text);
        return out;
    }

    // Declared before the engine, so the folder is removed only after the engine is destroyed.
    EngineFolder folder_;
    ExamSearchEngine engine_;
};

TEST_F(ExamplesTest, SearchPagesBuildOnDemand) {
    EXPECT_EQ(engine_.GetExamState() & 0x70, 0);
    ASSERT_EQ(engine_.Search(ES_EXAMPLES, "/犬/"), 0);
    ResultList& list = engine_.examples;
    EXPECT_EQ(list.lines()[0].text, "『例文辞書』 (Total = 45, Page 1/2)");
    EXPECT_EQ(list.PageCount(), 2);
    // Only the first page has been built, so the slot after the second page is still -1.
    EXPECT_EQ(list.marks()[2], -1);
    auto texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "犬の例文。"), 40);
    EXPECT_EQ(texts[texts.size() - 3], "《次頁へ続く》");
    // The new page is appended: the list grows from 40 to 45 examples, and the first page stays in
    // place.
    list.NextPage();
    EXPECT_GT(list.PageSpan(), 0);
    texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "犬の例文。"), 45);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "『例文辞書』 (Total = 45, Page 2/2)"),
              texts.end());
    EXPECT_EQ(texts[texts.size() - 3], "《次頁はありません》");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "【 注 】"), texts.end());
    // Numbers run across the pages.
    EXPECT_EQ(list.lines()[list.marks()[1] + 1].number, 40);
}

TEST_F(ExamplesTest, EmptyResults) {
    engine_.Search(ES_EXAMPLES, "///");
    // Slashes alone contain no key, which gets a different message from a key without matches such
    // as 馬.
    EXPECT_EQ(Texts()[2], "【 キーワードに検索キーがありません 】");
    engine_.Search(ES_EXAMPLES, "/馬/");
    EXPECT_EQ(Texts()[2], "【 該当する例文が見つかりません 】");
    EXPECT_EQ(Texts()[0], "『例文辞書』 (Total = 0, Page 0/0)");
}

TEST_F(ExamplesTest, RegisterSearchAndDeleteUserExamples) {
    TestBoxResponder responder;
    // The segKeys function set in SetUp knows only 犬, so this sentence has no key and Register
    // asks for one in a message box. Naming /猫/ below gets round that without another box.
    EXPECT_EQ(engine_.examDics.Register("猫が好き。", "I like cats.", "", ""), -1);
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].text,
              "和文キーがありません。\nどうしても登録したい場合はキーを指定して下さい。");
    EXPECT_EQ(engine_.examDics.Register("猫が好き。", "I like cats.", "", "/猫/"), 0);
    EXPECT_EQ(engine_.examDics.Register("犬が走る。", "The dogs run.", "", ""), 0);
    EXPECT_EQ(responder.boxes().size(), 1u);

    ASSERT_EQ(engine_.Search(ES_USER_EXAMPLES, ""), 0);
    EXPECT_EQ(engine_.examples.lines()[0].text, "『例文ユーザ辞書』 (Total = 2, Page 1/1)");
    EXPECT_EQ(engine_.examples.lines()[2].kind, RK_USER_EXAMPLE_JA);
    ASSERT_EQ(engine_.Search(ES_USER_EXAMPLES, "/dog/"), 0);  // an English key
    EXPECT_EQ(engine_.examples.lines()[2].text, "犬が走る。");
    ASSERT_EQ(engine_.Search(ES_EXAMPLES, "/犬/"), 0);
    // The total is the 45 corpus examples plus the one user example with this key.
    EXPECT_EQ(engine_.examples.lines()[0].text, "『例文辞書』 (Total = 46, Page 1/2)");
    EXPECT_EQ(engine_.examples.lines()[2].text, "犬が走る。");  // user examples first

    engine_.Search(ES_USER_EXAMPLES, "");
    // The deletion refreshes the list itself: the total falls from 2 to 1 without a new search.
    // Index 5 is then past the end.
    EXPECT_EQ(engine_.DeleteUserExample(0), 1);
    EXPECT_EQ(engine_.examples.lines()[0].text, "『例文ユーザ辞書』 (Total = 1, Page 1/1)");
    EXPECT_EQ(engine_.DeleteUserExample(5), ST_BAD_ARG);
}

TEST_F(ExamplesTest, LongEnglishWordsAreCutWithAMessage) {
    TestBoxResponder responder;
    const std::string english = "A " + std::string(300, 'x') + " dog.";
    // Registration succeeds although the 300-letter word is too long. Its key is cut to 256
    // letters, and the search below finds the example by that cut form.
    EXPECT_EQ(engine_.examDics.Register("犬。", english, "", ""), 0);
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_NE(responder.boxes()[0].text.find("256"), std::string::npos);
    const std::string key = "/" + std::string(256, 'x') + "/";
    EXPECT_EQ(engine_.Search(ES_USER_EXAMPLES, key.c_str()), 0);
    EXPECT_EQ(engine_.examples.lines()[2].text, "犬。");
}

TEST(ExamplesClosed, SearchSaysWhichDictionaryIsMissing) {
    EngineFolder folder;
    ExamSearchEngine engine;
    EXPECT_EQ(engine.Init(folder.file("sys/none").c_str(), folder.file("dic/user").c_str(), "", ""),
              ST_EX_NO_PUBLISHED_DICT);
    EXPECT_EQ(engine.GetExamState() & 0x70, 0x50);
    EXPECT_EQ(engine.Search(ES_EXAMPLES, "/犬/"), -1);
    EXPECT_EQ(engine.examples.lines()[0].text, "【 例文システム辞書が開けません 】");
    EXPECT_EQ(engine.examples.lines()[0].kind, RK_SECTION);
}

TEST_F(ExamplesTest, SystemExamplesAreSearchedWithoutAUserFile) {
    ExamSearchEngine engine;
    // Only the user path is bad, as its folder does not exist. Init returns a negative status, yet
    // the corpus stays open for searching, while registering and searching user examples fail.
    EXPECT_LT(engine.Init(folder_.file("sys/corpus").c_str(), folder_.file("no/such/user").c_str(),
                          folder_.file("sys/eseg").c_str(), (folder_.dicDir() + "/").c_str()),
              0);
    EXPECT_EQ(engine.GetExamState() & 0x70, 0x20);
    ASSERT_EQ(engine.Search(ES_EXAMPLES, "/犬/"), 0);
    EXPECT_EQ(engine.examples.lines()[0].text, "『例文辞書』 (Total = 45, Page 1/2)");
    TestBoxResponder responder;
    EXPECT_EQ(engine.examDics.Register("犬。", "A dog.", "", ""), -1);
    EXPECT_EQ(engine.Search(ES_USER_EXAMPLES, ""), -1);
    EXPECT_EQ(engine.examples.lines()[0].text, "【 例文ユーザ辞書が開けません 】");
}

TEST_F(ExamplesTest, Collections) {
    // Both + and * begin an example, so three are counted. The preface is not, and =SMPL gives the
    // title without its surrounding blanks.
    const std::string path = folder_.file("verbs.epl");
    std::ofstream(path) << "preface\n=JPN\n=SMPL  動詞 \n+食べる。\n-to eat\n@note\nfree text\n"
                           "*飲む\n%drink\n+寝る。\n";
    engine_.SetPageSize(2);
    EXPECT_EQ(engine_.Search(ES_COLLECTION, path.c_str()), 3);
    const auto texts = Texts();
    EXPECT_EQ(texts[0], "『例文集』 動詞 (Total = 3, Page 1/2)");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "【 note 】"), texts.end());
    // A collection has all its pages in the list after Search alone: both titles are there without
    // a call of NextPage.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "『例文集』 動詞 (Total = 3, Page 2/2)"),
              texts.end());
    EXPECT_EQ(engine_.examples.PageCount(), 2);
    EXPECT_EQ(texts[texts.size() - 3], "《次頁はありません》");

    // An example line with no = line before it is not counted. The result is 0 with a message,
    // whereas a file that cannot be opened gives an error status.
    std::ofstream(path) << "+no marker\n";
    EXPECT_EQ(engine_.Search(ES_COLLECTION, path.c_str()), 0);
    EXPECT_EQ(Texts()[2], "【 例文情報がありません 】");
    EXPECT_EQ(engine_.Search(ES_COLLECTION, folder_.file("none.epl").c_str()), ST_FILE_OPEN);
}

}  // namespace

// Dictionary services on real user dictionaries, reached through the call
// layer as the editors reach them: register, read back, walk in key order,
// delete, the listing of a word and the candidates of a translated word.
#include <cstring>
#include <string>
#include <vector>

#include "../tsapi/tsapi_fixture.h"
#include "dict/entrycomp/entrycomp.h"
#include "dict/udset/udset.h"
#include "platform/status.h"
#include "server/engctl/engctl.h"

namespace {

class DictionaryServices : public CallLayer {
protected:
    void SetUp() override {
        CallLayer::SetUp();
        user_ = file("user");
        ASSERT_EQ(TS_setdicname(kClient, ("W" + user_ + "\tS").c_str()), 0);
    }
    // SetDict with the mode; the status, the value it gives back in *value.
    int set(const char* headword, std::string text, int mode, int32_t* value) {
        *value = mode;
        return TS_setdict(headword, text.data(), value);
    }
    std::string get(const char* headword, int* status = nullptr) {
        char out[4096];
        int32_t length = sizeof out;
        const int st = TS_getdict(headword, &length, out);
        if (status != nullptr)
            *status = st;
        return st == 0 ? out : "";
    }
    std::string refer(const char* word) {
        char out[4096];
        int32_t length = sizeof out;
        EXPECT_EQ(TS_referdict(word, &length, out), 0);
        EXPECT_EQ(length, int32_t(std::string(out).size() + 1));
        return out;
    }

    std::string user_;
};

}  // namespace

TEST_F(DictionaryServices, RegisterReadAndDelete) {
    int32_t value = 0;
    ASSERT_EQ(set("cat", "cat(n):猫", 1, &value), 0);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(get("cat"), "cat(n):猫\n");
    // Mode 0 adds the new lines to the entry; another mode replaces it.
    ASSERT_EQ(set("cat", "cat(n):ねこ\n", 0, &value), 0);
    EXPECT_EQ(get("cat"), "cat(n):ねこ\ncat(n):猫\n");
    ASSERT_EQ(set("cat", "cat(n):キャット\n", 1, &value), 0);
    EXPECT_EQ(get("cat"), "cat(n):キャット\n");
    // A malformed third line: its number comes back and the old entry stands.
    EXPECT_LT(set("cat", "cat(n):猫\ncat(n):子猫\ncat(n) 猫\n", 1, &value), 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(get("cat"), "cat(n):キャット\n");
    // Deleting, and the statuses of a headword that has no entry.
    EXPECT_EQ(TS_deldict("cat"), 0);
    int status = 0;
    EXPECT_EQ(get("cat", &status), "");
    EXPECT_EQ(status, ST_RESERVED_MISSING);
    EXPECT_EQ(TS_deldict("cat"), ST_RESERVED_MISSING);
    EXPECT_EQ(TS_error(), ST_RESERVED_MISSING);
    // An entry text of 4096 bytes or more.
    EXPECT_EQ(set("cat", "cat(n):" + std::string(4089, 'x'), 1, &value), ST_BAD_ARG);
}

TEST_F(DictionaryServices, ShortBufferIsRefused) {
    int32_t value = 0;
    ASSERT_EQ(set("cat", "cat(n):猫", 1, &value), 0);
    char out[4];
    int32_t length = sizeof out;
    EXPECT_EQ(TS_getdict("cat", &length, out), ST_CAPACITY);
    EXPECT_EQ(out[0], '\0');
}

TEST_F(DictionaryServices, WalkInKeyOrderAcrossLookups) {
    int32_t value = 0;
    for (const char* line :
         {"zebra(n):縞馬", "apple(n):林檎", "mouse(n,9,mice):鼠", "kiwi(n):キウイ"})
        ASSERT_EQ(set(std::string(line, std::string(line).find('(')).c_str(), line, 1, &value), 0);
    std::vector<std::string> seen;
    char headword[ENT_HEADWORD_MAX], out[4096];
    int32_t length = sizeof out;
    int st = TS_getdicttop(headword, &length, out);
    for (; st == 0; st = TS_getdictnext(headword, &length, out)) {
        seen.push_back(headword);
        EXPECT_EQ(length, int32_t(std::string(out).size() + 1));
        length = sizeof out;
        // Look-ups in between move the dictionary's cursor.
        refer("zebra");
        get("apple");
    }
    EXPECT_EQ(st, ST_RESERVED_MISSING);
    EXPECT_EQ(seen, (std::vector<std::string>{"apple", "kiwi", "mouse", "zebra"}));
}

TEST_F(DictionaryServices, ReadOnlyDictionaryTakesNoEntries) {
    int32_t value = 0;
    ASSERT_EQ(set("cat", "cat(n):猫", 1, &value), 0);
    ASSERT_EQ(TS_setdicname(kClient, ("U" + user_ + "\tS").c_str()), 0);
    EXPECT_EQ(set("dog", "dog(n):犬", 1, &value), ST_BAD_HANDLE);
    EXPECT_EQ(TS_deldict("cat"), ST_BAD_HANDLE);
    EXPECT_EQ(TS_error(), ST_BAD_HANDLE);
    char headword[ENT_HEADWORD_MAX], out[256];
    int32_t length = sizeof out;
    EXPECT_EQ(TS_getdicttop(headword, &length, out), ST_BAD_HANDLE);
    // What it holds is still listed.
    EXPECT_NE(refer("cat").find("猫"), std::string::npos);
}

TEST_F(DictionaryServices, Listing) {
    EXPECT_EQ(refer("qwzxv"), "この単語は登録されていません。");
    int32_t value = 0;
    ASSERT_EQ(set("book", "book(n):ブック\nbook(n):帳面\n", 1, &value), 0);
    // The user dictionary stands before the system dictionary in the list.
    const std::string text = refer("book");
    EXPECT_EQ(text,
              "《ユーザ辞書：user》\r\n"
              "book 【名詞】\r\n"
              "     1. ブック\r\n"
              "     2. 帳面\r\n"
              "\r\n"
              "《基本語辞書》\r\n"
              "book 【名詞】\r\n"
              "     1. 本\r\n"
              "     2. 書籍\r\n"
              "book 【他動詞】\r\n"
              "     1. を予約する\r\n");
    // A listing that reaches its capacity stops where it is.
    char out[40];
    int32_t length = sizeof out;
    EXPECT_EQ(TS_referdict("book", &length, out), 0);
    EXPECT_LT(length, int32_t(sizeof out) + 1);
    EXPECT_EQ(text.compare(0, size_t(length - 1), out), 0);
}

namespace {

// The candidate strings of a word of the current sentence; empty when the
// word number has none (or is past the last word).
std::vector<std::string> candidates(int word, int* status) {  // of client 1
    char out[2048];
    int32_t count = 0, length = sizeof out;
    *status = TS_getword(1, word, &count, &length, out);
    std::vector<std::string> list;
    for (int32_t at = 0; *status == 0 && at < length; at += int32_t(list.back().size()) + 1)
        list.emplace_back(out + at);
    EXPECT_EQ(int(list.size()), *status == 0 ? count : 0);
    return list;
}

}  // namespace

TEST_F(DictionaryServices, CandidatesOfTranslatedWords) {
    char out[1024];
    int32_t count = 0, length = sizeof out;
    ASSERT_EQ(TS_translate(kClient, ENG_KIND_SENTENCE, 1, "She reads a book.", &count, &length, out,
                           nullptr),
              0);
    std::vector<std::string> particle, book;
    int status = 0, particleWord = -1, bookWord = -1;
    for (int word = 0; word < 32; ++word) {
        const std::vector<std::string> list = candidates(word, &status);
        if (!list.empty() && list[0] == "を") {
            particle = list;
            particleWord = word;
        }
        if (!list.empty() && list[0] == "本") {
            book = list;
            bookWord = word;
        }
    }
    // A particle without a record offers the particles that stand for it.
    EXPECT_EQ(particle, (std::vector<std::string>{"を", "は", "が", "に"}));
    ASSERT_GE(book.size(), 2u);
    EXPECT_EQ(book[1], "書籍");
    EXPECT_EQ(candidates(999, &status), std::vector<std::string>{});
    EXPECT_LT(status, 0);
    // Choosing a candidate changes the translation.
    auto translation = [&] {
        length = sizeof out;
        EXPECT_EQ(TS_gettrntxt(kClient, &length, out), 0);
        return std::string(out);
    };
    const std::string before = translation();
    candidates(bookWord, &status);
    ASSERT_EQ(TS_setword(kClient, bookWord, 1), 0);
    EXPECT_NE(translation().find("書籍を"), std::string::npos) << before;
    candidates(particleWord, &status);
    ASSERT_EQ(TS_setword(kClient, particleWord, 3), 0);
    EXPECT_NE(translation().find("書籍に"), std::string::npos) << before;
    EXPECT_EQ(TS_setword(kClient, particleWord, 0), 0);
    // Its parts of speech: the one it has here first, then the others its
    // dictionary entries give.
    length = sizeof out;
    ASSERT_EQ(TS_gethinshi(kClient, bookWord, &count, &length, out), 0);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(out, "名詞");
    EXPECT_STREQ(out + std::strlen(out) + 1, "他動詞");
}

// The case frames of the core lexicon's common verbs choose their usual
// equivalents: verb and noun readings come from the system dictionary the
// build compiled, the parses around them are built by hand.
#include <cstring>
#include <string>

#include "engine/prs/equiv_fixture.h"
#include "server/dict/dbsfile.h"
#include "server/dict/keycmp.h"
#include "server/dict/keydict.h"

namespace {

constexpr int kClause = 1, kVerb = 16, kSubject = 21, kObject = 22, kRecipient = 23, kModifier = 30;

class VerbFrames : public EquivFixture {
protected:
    static void SetUpTestSuite() {
        EquivFixture::SetUpTestSuite();
        ASSERT_EQ(dky_open(SYSTEM_DICTIONARY, nullptr), 0);
        file_ = rec_file_open(SYSTEM_DICTIONARY);
        ASSERT_NE(file_, nullptr);
    }
    static void TearDownTestSuite() {
        rec_file_close(file_);
        dky_close();
        EquivFixture::TearDownTestSuite();
    }

    // The reading of the key in the family of the part-of-speech name.
    int staged(const char* key, const char* name) {
        dic_set_case_mode(DIC_CASE_EXACT);
        KeyItem items[DKY_MAX_ITEMS];
        const char* found = dky_find(key, int(std::strlen(key)));
        int n = found && std::strcmp(found, key) == 0 ? dky_items(items) : 0;
        for (int i = 0; i < n; ++i) {
            if (((items[i].code >> 4) & 0xFF0) != (pos_code(name) & 0xFF0))
                continue;
            auto record = std::make_unique<uint8_t[]>(REC_MAX_SIZE);
            if (rec_file_read(file_, items[i].record, record.get()) <= 0)
                break;
            return reading(std::move(record), items[i].code, items[i].last);
        }
        ADD_FAILURE() << "no " << name << " reading of " << key;
        return -1;
    }

    static DbsFile* file_;
};

DbsFile* VerbFrames::file_ = nullptr;

TEST_F(VerbFrames, CommonVerbsChooseByTheirObject) {
    struct Case {
        const char* verb;
        const char* frame;      // the verb's part of speech
        const char* recipient;  // noun of the indirect object, null none
        const char* object;     // noun of the object; null: a gerund phrase
        const char* equivalent;
    };
    const Case cases[] = {
        {"have", "hav", nullptr, "sister", "いる"},
        {"have", "hav", nullptr, "dog", "持つ"},
        {"have", "hav", nullptr, "book", "持つ"},
        {"have", "hav", nullptr, "idea", "持つ"},
        {"hold", "it1", nullptr, "meeting", "開催する"},
        {"hold", "it1", nullptr, "book", "持つ"},
        {"take", "it1", nullptr, "child", "連れて行く"},
        {"take", "it1", nullptr, "train", "乗る"},
        {"take", "it1", nullptr, "hour", "かかる"},
        {"take", "it1", nullptr, "book", "取る"},
        {"make", "it1", nullptr, "mistake", "する"},
        {"make", "it1", nullptr, "decision", "する"},
        {"make", "it1", nullptr, "book", "作る"},
        {"get", "it1", nullptr, "book", "手に入れる"},
        {"get", "it1", nullptr, "idea", "得る"},
        {"give", "it2", "child", "book", "あげる"},
        {"give", "it2", "child", "idea", "与える"},
        {"give", "it2", nullptr, "book", "あげる"},
        {"run", "it1", nullptr, "company", "経営する"},
        {"run", "it1", nullptr, "machine", "動かす"},
        {"run", "it1", nullptr, "meeting", "行う"},
        {"keep", "it1", nullptr, "dog", "飼う"},
        {"keep", "it1", nullptr, "law", "守る"},
        {"keep", "it1", nullptr, "book", "保つ"},
        {"keep", "it1", nullptr, nullptr, "続ける"},
        {"bring", "it1", nullptr, "child", "連れてくる"},
        {"bring", "it1", nullptr, "book", "持ってくる"},
        {"leave", "it1", nullptr, "house", "出る"},
        {"leave", "it1", nullptr, "message", "残す"},
        {"leave", "it1", nullptr, "city", "去る"},
        {"open", "it1", nullptr, "door", "開ける"},
        {"open", "it1", nullptr, "shop", "開く"},
        {"open", "it1", nullptr, "meeting", "開く"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verb << " " << (c.recipient ? c.recipient : "") << " "
                                        << (c.object ? c.object : "(gerund)"));
        reset();
        int verb = node(node(-1, kClause), kVerb, staged(c.verb, c.frame));
        if (c.recipient)
            role(node(verb, kRecipient, staged(c.recipient, "nous")), 'Q', 'N');
        if (c.object)
            role(node(verb, kObject, staged(c.object, "nous")), 'O', 'N');
        else
            role(node(verb, kObject), 'O', 'V');
        int score = 99;
        ASSERT_EQ(choose(verb, &score), 0);
        EXPECT_EQ(equivalent(verb), c.equivalent);
    }
}

TEST_F(VerbFrames, PassiveSubjectChoosesLikeAnObject) {
    // "The meeting was held", "The book was held".
    for (const char* subject : {"meeting", "book"}) {
        SCOPED_TRACE(subject);
        reset();
        int verb = node(node(-1, kClause), kVerb, staged("held", "it1"), 0x2000);
        role(node(verb, kSubject, staged(subject, "nous")), 'S', 'N');
        int score = 99;
        ASSERT_EQ(choose(verb, &score), 0);
        EXPECT_EQ(equivalent(verb), std::strcmp(subject, "meeting") == 0 ? "開催する" : "持つ");
        EXPECT_EQ(arguments(verb), "O:2");
    }
}

TEST_F(VerbFrames, CardinalTakesTheCounterOfItsNoun) {
    // "two cats", "two books", "two ideas": the counter whose features the
    // noun has, else the plain つ form.
    struct Case {
        const char* noun;
        const char* equivalent;
    };
    for (const Case& c : {Case{"cats", "2匹"}, Case{"books", "2冊"}, Case{"ideas", "2つ"}}) {
        SCOPED_TRACE(c.noun);
        reset();
        int noun = node(node(-1, kClause), kObject, staged(c.noun, "nous"));
        int two = node(noun, kModifier, staged("two", "numc"));
        role(noun, 'O', 'N');
        role(two, 'A', 'A');
        int score = 99;
        ASSERT_EQ(choose(two, &score), 0);
        EXPECT_EQ(equivalent(two), c.equivalent);
        EXPECT_EQ(arguments(two), "=:2 -:1");
    }
}

}  // namespace

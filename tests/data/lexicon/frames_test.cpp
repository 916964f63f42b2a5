// The case frames of the core lexicon's common verbs choose their usual
// equivalents: verb and noun readings come from the system dictionary the
// build compiled, the parses around them are built by hand.
#include <cstring>
#include <string>

#include "dict/records/dbsfile.h"
#include "dict/records/keycmp.h"
#include "dict/records/keydict.h"
#include "engine/prs/equiv_fixture.h"

namespace {

// These are the second argument of node() and say which part of the parse a node built by hand
// stands for.
constexpr int kClause = 1, kVerb = 16, kSubject = 21, kObject = 22, kRecipient = 23, kModifier = 30;

// Looks words up in the system dictionary and puts their readings into small parses. The
// dictionary is opened in two ways at once: the dky_ calls turn a key into items, and file_ gives
// the record each item points to. staged() needs both, so they stay open for the whole suite.
class VerbFrames : public EquivFixture {
protected:
    static void SetUpTestSuite() {
        // The base fixture is set up first and torn down last, so the dictionary is open only
        // while the base's own set-up is in force.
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
        // Set on each lookup, so that the result does not depend on a mode left by an earlier
        // call.
        dic_set_case_mode(DIC_CASE_EXACT);
        KeyItem items[DKY_MAX_ITEMS];
        const char* found = dky_find(key, int(std::strlen(key)));
        // Items are read only if the key found is exactly the key asked for. With no key, or a
        // different one, n stays 0, the loop is skipped and the lookup ends in the failure below.
        int n = found && std::strcmp(found, key) == 0 ? dky_items(items) : 0;
        for (int i = 0; i < n; ++i) {
            // The shift brings the item's code into line with pos_code, and the mask then drops
            // the lowest four bits, so only the family has to agree. An item code of 0x1234
            // becomes 0x123 and then 0x120, which matches any name whose code is 0x120 to 0x12F.
            // The first item that matches is used.
            if (((items[i].code >> 4) & 0xFF0) != (pos_code(name) & 0xFF0))
                continue;
            // The buffer has room for the largest record. Its ownership moves into reading()
            // below, so it must not be used here after that call.
            auto record = std::make_unique<uint8_t[]>(REC_MAX_SIZE);
            if (rec_file_read(file_, items[i].record, record.get()) <= 0)
                break;
            return reading(std::move(record), items[i].code, items[i].last);
        }
        // ADD_FAILURE does not stop the test: the caller goes on with -1 as the reading, and this
        // message names the word that was not found.
        ADD_FAILURE() << "no " << name << " reading of " << key;
        return -1;
    }

    // Static because the suite's set-up and tear-down are static functions that run once around
    // all the tests, with no fixture object to hold it.
    static DbsFile* file_;
};

DbsFile* VerbFrames::file_ = nullptr;

// Each case builds a clause with the verb under it, hangs the recipient and the object under the
// verb, and lets choose() pick the verb's equivalent. Only the nouns change between rows of the
// same verb, so the rows show which object leads to which equivalent.
TEST_F(VerbFrames, CommonVerbsChooseByTheirObject) {
    struct Case {
        const char* verb;
        const char* frame;      // the verb's part of speech
        const char* recipient;  // noun of the indirect object, null none
        const char* object;     // noun of the object; null: a gerund phrase
        const char* equivalent;
    };
    // The second column selects the reading by part of speech, so a word that is also a noun, such
    // as "play" or "walk", is taken as the verb here. "give" keeps it2 even in rows without a
    // recipient.
    const Case cases[] = {
        {"have", "hav", nullptr, "sister", "いる"},
        {"have", "hav", nullptr, "dog", "持つ"},
        {"have", "hav", nullptr, "book", "持つ"},
        {"have", "hav", nullptr, "idea", "ある"},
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
        {"open", "it1", nullptr, "book", "開く"},
        {"take", "it1", nullptr, "picture", "撮る"},
        {"take", "it1", nullptr, "exam", "受ける"},
        {"take", "it1", nullptr, "medicine", "飲む"},
        {"take", "it1", nullptr, "walk", "する"},
        {"take", "it1", nullptr, "bus", "乗る"},
        {"take", "it1", nullptr, "giraffe", "連れて行く"},
        {"play", "it1", nullptr, "tennis", "する"},
        {"play", "it1", nullptr, "game", "する"},
        {"play", "it1", nullptr, "piano", "弾く"},
        {"play", "it1", nullptr, "music", "演奏する"},
        {"wear", "it1", nullptr, "coat", "着る"},
        {"wear", "it1", nullptr, "hat", "かぶる"},
        {"wear", "it1", nullptr, "skirt", "はく"},
        {"wear", "it1", nullptr, "shoe", "はく"},
        {"wear", "it1", nullptr, "watch", "する"},
        {"close", "it1", nullptr, "door", "閉める"},
        {"close", "it1", nullptr, "eye", "閉じる"},
        {"catch", "it1", nullptr, "ball", "捕まえる"},
        {"catch", "it1", nullptr, "cold", "罹る"},
        {"catch", "it1", nullptr, "train", "間に合う"},
        {"make", "it1", nullptr, "plan", "立てる"},
        {"make", "it1", nullptr, "coffee", "入れる"},
        {"make", "it1", nullptr, "money", "稼ぐ"},
        {"get", "it1", nullptr, "letter", "もらう"},
        {"give", "it2", nullptr, "speech", "する"},
        {"give", "it2", nullptr, "party", "開く"},
        {"break", "it1", nullptr, "window", "壊す"},
        {"break", "it1", nullptr, "promise", "破る"},
        {"break", "it1", nullptr, "arm", "折る"},
        {"pass", "it1", nullptr, "exam", "合格する"},
        {"lose", "it1", nullptr, "key", "なくす"},
        {"lose", "it1", nullptr, "game", "負ける"},
        {"miss", "it1", nullptr, "train", "乗り遅れる"},
        {"miss", "it1", nullptr, "mother", "寂しく思う"},
        {"raise", "it1", nullptr, "hand", "上げる"},
        {"raise", "it1", nullptr, "child", "育てる"},
        {"raise", "it1", nullptr, "money", "集める"},
        {"cross", "it1", nullptr, "room", "横切る"},
        {"cross", "it1", nullptr, "river", "渡る"},
        {"spend", "it1", nullptr, "money", "使う"},
        {"spend", "it1", nullptr, "summer", "過ごす"},
        {"save", "it1", nullptr, "child", "救う"},
        {"save", "it1", nullptr, "money", "節約する"},
        {"save", "it1", nullptr, "file", "保存する"},
        {"save", "it1", nullptr, "work", "保存する"},
        {"ask", "it2", "teacher", "way", "尋ねる"},
        {"ask", "it2", "teacher", "question", "する"},
        {"serve", "it1", nullptr, "food", "出す"},
        {"boil", "it1", nullptr, "water", "沸かす"},
        {"boil", "it1", nullptr, "egg", "ゆでる"},
        {"fold", "it1", nullptr, "clothes", "畳む"},
        {"fold", "it1", nullptr, "paper", "折る"},
        {"answer", "it1", nullptr, "question", "答える"},
        {"answer", "it1", nullptr, "phone", "出る"},
        {"reach", "it1", nullptr, "conclusion", "達する"},
        {"join", "it1", nullptr, "club", "入る"},
        {"attend", "it1", nullptr, "meeting", "出席する"},
        {"attend", "it1", nullptr, "school", "通う"},
        {"keep", "it1", nullptr, "promise", "守る"},
        {"lead", "it1", nullptr, "child", "導く"},
        {"lead", "it1", nullptr, "team", "率いる"},
        {"order", "it1", nullptr, "soldier", "命じる"},
        {"order", "it1", nullptr, "book", "注文する"},
        {"introduce", "it1", nullptr, "friend", "紹介する"},
        {"introduce", "it1", nullptr, "system", "導入する"},
        {"set", "it1", nullptr, "book", "置く"},
        {"set", "it1", nullptr, "clock", "設定する"},
        {"study", "it1", nullptr, "problem", "研究する"},
        {"study", "it1", nullptr, "history", "勉強する"},
        {"store", "it1", nullptr, "box", "保管する"},
        {"store", "it1", nullptr, "file", "保存する"},
        {"install", "it1", nullptr, "machine", "設置する"},
        {"install", "it1", nullptr, "program", "インストールする"},
        {"call", "it1", nullptr, "teacher", "電話する"},
        {"call", "it1", nullptr, "dog", "呼ぶ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verb << " " << (c.recipient ? c.recipient : "") << " "
                                        << (c.object ? c.object : "(gerund)"));
        // Starts a fresh parse for the case; the readings are staged after it, inside the node()
        // calls, so they belong to the new parse.
        reset();
        // The inner node is the clause, made with -1 in the place where the other nodes name their
        // parent; the verb is its child.
        int verb = node(node(-1, kClause), kVerb, staged(c.verb, c.frame));
        if (c.recipient)
            role(node(verb, kRecipient, staged(c.recipient, "nous")), 'Q', 'N');
        // A noun object has a reading and the role 'O' with 'N'. The gerund has neither a word nor
        // a reading, just a bare node with 'V', and that alone must lead "keep" to 続ける.
        if (c.object)
            role(node(verb, kObject, staged(c.object, "nous")), 'O', 'N');
        else
            role(node(verb, kObject), 'O', 'V');
        int score = 99;
        // A result other than 0 ends the test here, since there would be no equivalent to compare.
        // The score is passed because choose() takes a pointer to it; its value is not checked.
        ASSERT_EQ(choose(verb, &score), 0);
        EXPECT_EQ(equivalent(verb), c.equivalent);
    }
}

// The subject takes the place of the object as the only noun under the verb. Some verbs stand in
// the object table too, there with it1 and here with ii1: "run" gives 経営する for the object
// "company" but 流れる for the subject "river".
TEST_F(VerbFrames, IntransitiveVerbsChooseByTheirSubject) {
    // "Rain fell", "The apple fell", "The machine works", ...
    struct Case {
        const char* verb;
        const char* subject;
        const char* equivalent;
    };
    const Case cases[] = {
        {"fall", "rain", "降る"},       {"fall", "apple", "落ちる"},
        {"rise", "sun", "昇る"},        {"rise", "price", "上がる"},
        {"grow", "plant", "育つ"},      {"grow", "economy", "成長する"},
        {"work", "machine", "動く"},    {"work", "teacher", "働く"},
        {"run", "computer", "動く"},    {"run", "man", "走る"},
        {"run", "river", "流れる"},     {"leave", "man", "去る"},
        {"leave", "train", "出発する"}, {"pass", "car", "通り過ぎる"},
        {"pass", "summer", "過ぎる"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.subject << " " << c.verb);
        reset();
        int verb = node(node(-1, kClause), kVerb, staged(c.verb, "ii1"));
        role(node(verb, kSubject, staged(c.subject, "nous")), 'S', 'N');
        int score = 99;
        ASSERT_EQ(choose(verb, &score), 0);
        EXPECT_EQ(equivalent(verb), c.equivalent);
    }
}

// The equivalents expected are those of "hold" with the same nouns as objects in the table above:
// 開催する for "meeting" and 持つ for "book".
TEST_F(VerbFrames, PassiveSubjectChoosesLikeAnObject) {
    // "The meeting was held", "The book was held".
    for (const char* subject : {"meeting", "book"}) {
        SCOPED_TRACE(subject);
        reset();
        // The key is the inflected form "held" itself, because staged() accepts exact keys only.
        // The last argument, 0x2000, is what sets this verb node apart from those of the active
        // sentences.
        int verb = node(node(-1, kClause), kVerb, staged("held", "it1"), 0x2000);
        role(node(verb, kSubject, staged(subject, "nous")), 'S', 'N');
        int score = 99;
        ASSERT_EQ(choose(verb, &score), 0);
        EXPECT_EQ(equivalent(verb), std::strcmp(subject, "meeting") == 0 ? "開催する" : "持つ");
        // The noun went in with the role 'S' but must come out as the verb's object. The 2 fits
        // the subject when nodes are counted from 0 in the order they are made: clause 0, verb 1,
        // subject 2.
        EXPECT_EQ(arguments(verb), "O:2");
    }
}

TEST_F(VerbFrames, CardinalTakesTheCounterOfItsNoun) {
    // "two cats", "two books", "two ideas": the counter whose features the
    // noun has, the narrowest first, else the plain つ form (rooms, hats and
    // groups have no counter of their own).
    struct Case {
        const char* noun;
        const char* equivalent;
    };
    // The nouns are plural because staged() looks up the key as written, so each plural must be a
    // key of the dictionary. The equivalent holds the digit and the counter together, as in "2匹".
    const Case cases[] = {
        {"cats", "2匹"},
        {"books", "2冊"},
        {"ideas", "2つ"},
        {"birds", "2羽"},
        {"horses", "2頭"},
        {"teachers", "2人"},
        {"houses", "2軒"},
        {"rooms", "2つ"},
        {"shirts", "2着"},
        {"hats", "2つ"},
        {"shoes", "2足"},
        {"letters", "2通"},
        {"tickets", "2枚"},
        {"newspapers", "2部"},
        {"companies", "2社"},
        {"groups", "2つ"},
        {"chairs", "2脚"},
        {"cars", "2台"},
        {"ships", "2隻"},
        {"meetings", "2回"},
        {"accidents", "2件"},
        {"games", "2試合"},
        // Imported nouns, by the category of their most frequent WordNet sense.
        {"giraffes", "2頭"},
        {"sofas", "2脚"},
        {"tailors", "2人"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noun);
        reset();
        // No verb is needed: the noun hangs straight from the clause, and the number hangs from
        // the noun it counts.
        int noun = node(node(-1, kClause), kObject, staged(c.noun, "nous"));
        int two = node(noun, kModifier, staged("two", "numc"));
        role(noun, 'O', 'N');
        role(two, 'A', 'A');
        int score = 99;
        // The choice is made for the number, not for the noun, since the counter is part of the
        // number's equivalent.
        ASSERT_EQ(choose(two, &score), 0);
        EXPECT_EQ(equivalent(two), c.equivalent);
        // Counted in the order of making, the noun is node 1 and the number node 2, so the string
        // ties the number to itself and to its noun.
        EXPECT_EQ(arguments(two), "=:2 -:1");
    }
}

}  // namespace

// jedesk.srv as its clients see it: its dispatch map against the protocol
// table, and the program in its own process, driven through Transrv.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "jesrv/srv/doc.h"
#include "platform/bytes.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "tests/jesrv/srv_fixture.h"
#include "tests/support/trn_interface.h"

namespace {

TEST(JeSrvDocMap, TheMapIsTheInterfacesDefinition) {
    JeTranslator tr;
    CJeSrvDoc doc(tr);
    expect_map_is_the_interface(doc.GetDispatchMap());
}

// A call of every method with arguments of the table's kinds, run on the
// object in this process: none is refused for its arguments.
TEST(JeSrvDocMap, EveryMethodOfTheTableIsServedWithItsKinds) {
    JeTranslator tr;  // not opened: translations answer a status
    CJeSrvDoc doc(tr);
    ASSERT_EQ(doc.GetDispatchMap().size(), static_cast<size_t>(kTrnMethodCount));
    for (const DispEntry& e : doc.GetDispatchMap())
        EXPECT_STREQ(e.name, trn_method(e.dispid)->name) << e.dispid;
    for (long d = 1; d <= kTrnMethodCount; ++d) {
        WireCall call;
        call.dispid = static_cast<DISPID>(d);
        call.vtRet = VT_I4;
        for (const char* p = trn_method(d)->params; *p != '\0'; ++p) {
            WireArg a;
            a.vt = static_cast<VARTYPE>(((*p & 0x40) != 0 ? VT_BYREF : 0) | (*p & 0x3F));
            a.number = 1;  // the first slot's handle
            if (a.vt == (VT_BSTR | VT_BYREF))
                a.bytes.assign(2 * kInfoBlockBytes, '\0');
            call.args.push_back(a);
        }
        WireReply reply;
        doc.Invoke(7, call, &reply);
        EXPECT_EQ(reply.hr, S_OK) << trn_method(d)->name;
    }
}

TEST_F(JeSrvTest, AsynchronousTranslationsCompleteAndGiveTheirText) {
    const char* sentences[] = {"私は本を読みます。", "猫が庭で寝ている。", "明日は雨です。"};
    for (const char* s : sentences) {
        const std::string expected = Sync(s);
        ASSERT_FALSE(expected.empty()) << s;
        commands().clear();
        char dumy[8];
        long length = 4;
        ASSERT_EQ(trn_->TranslateSimple(0, s, &length, dumy, nullptr, TRN_CMD_TRANSLATED), 0);
        ASSERT_TRUE(WaitCommand(TRN_CMD_TRANSLATED)) << s;
        char out[1024] = {};
        length = sizeof out;
        EXPECT_EQ(trn_->GetTranData(&length, out), 0) << s;
        EXPECT_EQ(out, expected);
        EXPECT_EQ(length, static_cast<long>(expected.size() + 1));
        EXPECT_EQ(State().substr(0, 4), "JE1;");
        EXPECT_EQ(trn_->IsBusy(), 0);
    }
}

// A handle's sentences are one document until the next run (Lock): a
// sentence with no subject continues the topic of the one before.
TEST_F(JeSrvTest, AHandlesSentencesShareTheirTopicUntilTheNextRun) {
    EXPECT_EQ(Sync("私は寝る。"), "I sleep.");
    EXPECT_EQ(Sync("寝る。"), "I sleep.");
    ASSERT_EQ(trn_->Lock(), 0);
    EXPECT_EQ(Sync("寝る。"), "Sleep.");
    EXPECT_EQ(trn_->UnLock(), 0);
}

TEST_F(JeSrvTest, TranStopAlwaysLeadsToAStoppedCompletion) {
    for (bool job : {false, true}) {
        commands().clear();
        if (job) {
            char dumy[8];
            long length = 4;
            ASSERT_EQ(trn_->TranslateSimple(0, "私は本を読みます。", &length, dumy, nullptr,
                                            TRN_CMD_TRANSLATED),
                      0);
        }
        EXPECT_EQ(trn_->TranStop(), 0);
        ASSERT_TRUE(WaitCommand(TRN_CMD_TRANSLATED)) << job;
        char out[1024];
        long length = sizeof out;
        EXPECT_EQ(trn_->GetTranData(&length, out), ST_STOPPED) << job;
        EXPECT_EQ(trn_->GetTranData(&length, out), ST_NOT_TRANSLATED) << "fetched once";
    }
}

// The latest Init's time-out serves every client: a negative one has run
// out before the job starts, and the job ends with the time-out's status.
// A time-out of 0 or less from a client's Init is refused (the last good one
// stays), and never makes that client's own calls abort.
TEST_F(JeSrvTest, TheLatestInitsTimeOutEndsAsynchronousJobs) {
    const struct {
        long timeoutMs;
        long status;
    } cases[] = {{-1, ST_OK}, {0, ST_OK}, {30000, ST_OK}};
    for (const auto& c : cases) {
        Transrv later;
        ASSERT_TRUE(later.Attached());
        ASSERT_EQ(later.Init("/stage/", c.timeoutMs), 0);
        commands().clear();
        char dumy[8];
        long length = 4;
        ASSERT_EQ(
            trn_->TranslateSimple(0, "明日は雨です。", &length, dumy, nullptr, TRN_CMD_TRANSLATED),
            0);
        ASSERT_TRUE(WaitCommand(TRN_CMD_TRANSLATED)) << c.timeoutMs;
        char out[1024] = {};
        length = sizeof out;
        EXPECT_EQ(trn_->GetTranData(&length, out), c.status) << c.timeoutMs;
        EXPECT_EQ(out[0] != '\0', c.status == ST_OK) << c.timeoutMs;
        EXPECT_EQ(trn_->IsBusy(), 0);
        // A synchronous translation is not a job: the time-out leaves it alone.
        EXPECT_FALSE(Sync("明日は雨です。").empty()) << c.timeoutMs;
    }
}

TEST_F(JeSrvTest, WordCallsChangeAndRestoreAnEquivalent) {
    const char* text = "私は本を読みます。";
    const std::string first = Sync(text);
    // The first word of the source with more than one equivalent.
    long word = -1;
    std::vector<std::string> equivs;
    for (long offset = 0; offset < static_cast<long>(std::strlen(text)) && word < 0; ++offset) {
        unsigned char record[kTrnLinkRecordBytes];
        long size = sizeof record;
        const long handle = trn_->GetEquiv(0, offset, &size, reinterpret_cast<char*>(record));
        if (handle < 0)
            continue;
        EXPECT_EQ(size, kTrnLinkRecordBytes);
        EXPECT_EQ(le_get16(record), 1);
        EXPECT_LE(le_get16(record + 4), offset);  // the word's span holds the offset
        char list[kTrnStateRoom];
        long length = sizeof list;
        const long count = trn_->GetWord(handle, &length, list);
        if (count < 2)
            continue;
        word = handle;
        for (const char* p = list; p < list + length; p += std::strlen(p) + 1)
            equivs.emplace_back(p);
        EXPECT_EQ(static_cast<long>(equivs.size()), count);
    }
    ASSERT_GE(word, 0) << "no word with two equivalents in " << first;

    char names[1024];
    long length = sizeof names;
    EXPECT_GE(trn_->GetHinShi(word, &length, names), 1);
    EXPECT_GE(trn_->CanLearn(), 0);

    EXPECT_EQ(trn_->SetWord(word, 1), 0);
    const std::string changed = TrnTxt();
    EXPECT_NE(changed, first);
    std::string lower = changed;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(lower.find(equivs[1]), std::string::npos) << changed;  // maybe capitalised
    std::string state = State();
    EXPECT_NE(state, "JE1;");

    // A fresh translation forgets the choice; the state brings it back.
    EXPECT_EQ(Sync(text), first);
    EXPECT_EQ(trn_->SetInfo(text, first.c_str(), static_cast<long>(state.size() + 1), state.data(),
                            nullptr, nullptr),
              0);
    EXPECT_EQ(TrnTxt(), changed);
    std::string bad = "JE1;999,3,1;";
    EXPECT_EQ(trn_->SetInfo(text, first.c_str(), static_cast<long>(bad.size() + 1), bad.data(),
                            nullptr, nullptr),
              ST_BAD_DATA_HEADER);
}

// A learned choice is released by the word as the view shows it: the
// inflected form in the source, or the English picked in the translation.
TEST_F(JeSrvTest, ALearnedChoiceIsReleasedByTheWordAsShown) {
    ASSERT_EQ(trn_->SetDictName(("S\tL" + dir_.file("learn.txt")).c_str(), 1), 0);
    const char* text = "私は本を読みました。";
    // The inflected verb: its span in the source and its equivalents.
    struct Word {
        long handle = -1;
        std::string surface;
        std::vector<std::string> equivs;
    };
    auto verb = [&] {
        Sync(text);
        Word w;
        for (long offset = 0; offset < static_cast<long>(std::strlen(text)); ++offset) {
            unsigned char record[kTrnLinkRecordBytes];
            long size = sizeof record;
            const long handle = trn_->GetEquiv(0, offset, &size, reinterpret_cast<char*>(record));
            const std::string surface(text + le_get16(record + 4), le_get16(record + 6));
            if (handle < 0 || surface.rfind("読", 0) != 0)
                continue;
            char list[kTrnStateRoom];
            long length = sizeof list;
            if (trn_->GetWord(handle, &length, list) < 2)
                continue;
            w.handle = handle;
            w.surface = surface;
            for (const char* p = list; p < list + length; p += std::strlen(p) + 1)
                w.equivs.emplace_back(p);
        }
        return w;
    };
    auto learned_any = [](const Word& w) {
        return std::any_of(w.equivs.begin(), w.equivs.end(),
                           [](const std::string& e) { return e.find("<<") != e.npos; });
    };
    // With learning switched off by the client, a choice is not learned.
    Word off = verb();
    ASSERT_GE(off.handle, 0);
    ASSERT_EQ(trn_->SetLearn(0), 0);
    ASSERT_EQ(trn_->SetWord(off.handle, 1), 0);
    EXPECT_FALSE(learned_any(verb()));

    const struct {
        const char* name;
        bool english;  // released by the English picked, else by the source surface
    } cases[] = {{"source", false}, {"english", true}};
    for (const auto& c : cases) {
        Word w = verb();
        ASSERT_GE(w.handle, 0) << c.name;
        ASSERT_NE(w.surface, "読む") << c.name;  // the form shown is not the headword
        ASSERT_EQ(trn_->SetLearn(1), 0);
        ASSERT_EQ(trn_->SetWord(w.handle, 1), 0) << c.name;
        // The English as the translation shows it, at the word's span there.
        Word learned = verb();
        unsigned char record[kTrnLinkRecordBytes];
        long size = sizeof record;
        ASSERT_EQ(trn_->GetEquiv(0, static_cast<long>(std::string(text).find(w.surface)), &size,
                                 reinterpret_cast<char*>(record)),
                  learned.handle);
        ASSERT_EQ(le_get16(record + 2), 1) << c.name;  // it has an English span
        const std::string translation = TrnTxt();
        const std::string picked = translation.substr(le_get16(record + 8), le_get16(record + 10));
        EXPECT_TRUE(learned_any(learned)) << c.name;
        const std::string shown = c.english ? picked : w.surface;
        EXPECT_EQ(trn_->DelLearn(shown.c_str()), 0) << c.name;
        EXPECT_FALSE(learned_any(verb())) << c.name;
    }
}

TEST_F(JeSrvTest, TaggedSpansComeBackAtTheirTranslation) {
    // 本 in the source, tagged as a noun phrase or kept untranslated
    const struct {
        uint16_t code;
        const char* english;
    } cases[] = {{8, "book"}, {kPhraseKeep, "本"}};
    for (const auto& c : cases) {
        InfoBlock tags;
        tags.count = 1;
        tags.entries[0] = {c.code, 4, 5};
        unsigned char block[kInfoBlockBytes];
        info_block_write(tags, block);
        char out[1024] = {};
        long length = sizeof out;
        ASSERT_EQ(trn_->TranslateSimple(0, "私は本を読みます。", &length, out, block, 0), 0);
        const std::string english = out;
        std::vector<char> state(kTrnStateRoom);
        length = kTrnStateRoom;
        ASSERT_EQ(trn_->GetInfo(&length, state.data(), block), 0);
        const InfoBlock back = info_block_read(block);
        ASSERT_EQ(back.count, 1);
        EXPECT_EQ(back.entries[0].code, c.code);
        ASSERT_LT(back.entries[0].last, english.size());
        EXPECT_EQ(
            english.substr(back.entries[0].first, back.entries[0].last - back.entries[0].first + 1),
            c.english)
            << english;
    }
}

TEST_F(JeSrvTest, DictionaryListsAndKinds) {
    const std::string user = dir_.file("user.jdc"), missing = dir_.file("missing.jdc");
    struct Case {
        std::string list;
        long status;
    } cases[] = {
        {"S\tW" + user, 0},
        {"S\tU" + user, 0},                              // made by the line above
        {"\tS\t\tU" + missing, st_dict_list_failed(1)},  // empty entries are not counted
        {"S\tOrelative.jtc", st_dict_list_failed(1)},
        {"S\tU" + dir_.file("../x.jdc"), st_dict_list_failed(1)},
        {"S\tX" + user, ST_BAD_ARG},
        {"", ST_BAD_ARG},
        {"S\tW" + std::string(1100, 'a'), ST_BAD_ARG},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trn_->SetDictName(c.list.c_str(), 1), c.status) << c.list;
    struct stat st {};
    EXPECT_EQ(stat(user.c_str(), &st), 0);

    const std::pair<const char*, long> kinds[] = {
        {"/a/jedict.txt", 1}, {"/a/b.JDC", 2}, {"/a/b.jtc", 3}, {"/a/b.txt", 0}};
    for (const auto& [path, kind] : kinds)
        EXPECT_EQ(trn_->GetDicKind(path), kind) << path;
}

TEST_F(JeSrvTest, DictionariesNamedAsTheSettingsStoreNamesThem) {
    // The store's default user dictionary: no extension, in the program's
    // dic folder, which a fresh installation does not have yet.
    const std::string user = dir_.file("dic") + "\\user";
    ASSERT_EQ(trn_->SetDictName(("S\tW" + user).c_str(), 1), 0);
    // What the store looks for before it asks whether to make one.
    std::string native;
    EXPECT_EQ(path_resolve(user + ".JDC", native), ST_OK);
    EXPECT_EQ(trn_->SetDictName(("S\tU" + user).c_str(), 1), 0);
    // A term dictionary's file is .jtc.
    EXPECT_EQ(trn_->SetDictName(("S\tO" + user).c_str(), 1), st_dict_list_failed(1));
    const std::string terms = dir_.file("dic/terms.jtc");
    std::fclose(std::fopen(terms.c_str(), "wb"));
    EXPECT_EQ(trn_->SetDictName(("S\tO" + dir_.file("dic/terms")).c_str(), 1), 0);
}

TEST_F(JeSrvTest, SearchKeysAndVersion) {
    char out[8194];
    long length = sizeof out, count = 0;
    EXPECT_EQ(trn_->GetSegKeys(1, "本を読む", &count, &length, out), 0);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(out, "本");
    EXPECT_STREQ(out + std::strlen(out) + 1, "読む");
    length = sizeof out;
    EXPECT_EQ(trn_->Version(&length, out), 0);
    EXPECT_EQ(length, kTrnVersionRoom);
}

TEST_F(JeSrvTest, ClientsShareTheServerButNotTheirHandles) {
    Transrv other;
    ASSERT_TRUE(other.Attached());
    ASSERT_EQ(other.Init("/stage/", 30000), 0);
    EXPECT_NE(other.GetHandle(), trn_->GetHandle());
    EXPECT_EQ(trn_->Lock(), 0);
    EXPECT_EQ(other.Lock(), ST_SRV_BUSY);
    EXPECT_EQ(trn_->UnLock(), 0);
    EXPECT_EQ(other.Lock(), 0);
    EXPECT_EQ(other.UnLock(), 0);
    // Another client's handle is refused.
    EXPECT_EQ(other.Driver()->End(trn_->GetHandle()), ST_BAD_ARG);
    EXPECT_EQ(other.Driver()->TranStop(trn_->GetHandle()), ST_BAD_ARG);
}

}  // namespace

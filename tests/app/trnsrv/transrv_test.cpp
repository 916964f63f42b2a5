// Transrv against the scriptable server served on a thread of the test:
// the wrappers' dispids, the copy rules, completions and transport failures.
#include "app/trnsrv/transrv.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "platform/bytes.h"
#include "platform/ole/server.h"
#include "platform/status.h"
#include "tests/app/trnsrv/fake_trnsrv.h"
#include "tests/app/trnsrv/server_thread.h"
#include "tests/app/trnsrv/trnsrv_env.h"

namespace {

// Drives a Transrv against a fake server on a second thread and checks three things: the status
// returned, the caller's buffer and the arguments the fake recorded. A test first scripts the fake
// through Script(), then calls a wrapper, then reads the recorded call through Last().
// Asynchronous translations add a step, since their completion reaches the test's window as a
// command and must be awaited before GetTranData. SetUp leaves a client that is attached,
// initialised and tied to that window.
class TransrvTest : public TrnSrvEnv {
protected:
    // The order matters: Transrv attaches as it is constructed, so the server must already be
    // serving. Init gives the client its handle, without which translations run synchronously, and
    // SetClientWnd names the window that receives completions.
    void SetUp() override {
        TrnSrvEnv::SetUp();
        ASSERT_EQ(RegisterServerClass(clsid_, kJesrvProgId, kJesrvProgram), S_OK);
        server_ = std::make_unique<ServerThread>(&fake_, clsid_);
        ASSERT_TRUE(server_->serving());
        trn_ = std::make_unique<Transrv>();
        ASSERT_TRUE(trn_->Attached());
        ASSERT_EQ(trn_->Init("/stage/", 30000), 0);
        ASSERT_EQ(trn_->SetClientWnd(window_), 0);
    }
    void TearDown() override {
        // The client goes first because its destruction calls End, which needs a server thread
        // that still answers.
        trn_.reset();
        server_.reset();
        TrnSrvEnv::TearDown();
    }
    template <class F>
    void Script(F change) {
        // The fake reads its script on the server thread, so a change from the test's thread has
        // to hold the lock.
        std::lock_guard guard(fake_.lock());
        change(fake_);
    }
    FakeCall Last(long dispid) {
        const std::vector<FakeCall> calls = fake_.Calls(dispid);
        // A method never called gives a FakeCall with no arguments, so indexing its args is valid
        // only after the call has reached the server.
        return calls.empty() ? FakeCall{} : calls.back();
    }

    // Declared before the server and the client, so it is destroyed after both of them.
    CFakeTrnSrv fake_;
    std::unique_ptr<ServerThread> server_;
    std::unique_ptr<Transrv> trn_;
};

// Goes below the wrappers to the driver, where a method passes its handle as an ordinary argument,
// and checks that the call arrives under the dispid expected for it.
TEST_F(TransrvTest, EveryWrapperCallsItsOwnDispid) {
    ITrnSrv& d = *trn_->Driver();
    BSTR b = SysAllocStringLen(nullptr, 16);
    // One 16-character string stands in for the string buffers of all the calls.
    long l = 0;
    short s = 0;
    const std::pair<long, std::function<void()>> cases[] = {
        {TRN_LOCK, [&] { d.Lock(1); }},
        {TRN_UNLOCK, [&] { d.UnLock(1); }},
        {TRN_END, [&] { d.End(1); }},
        {TRN_ERROR, [&] { d.Error(); }},
        {TRN_SET_TEMPLATE, [&] { d.SetTemplate(1, "a", "b"); }},
        {TRN_TRANSLATE_SIMPLE, [&] { d.TranslateSimple(1, 0, "x", &l, &b, &b, 0); }},
        {TRN_TRANSLATE, [&] { d.Translate(1, 0, 1, "x", &l, &l, &b, &b); }},
        {TRN_SET_TRAN, [&] { d.SetTran(1, 0); }},
        {TRN_SET_INFO, [&] { d.SetInfo(1, "a", "b", 0, &b, &b, &b); }},
        {TRN_GET_INFO, [&] { d.GetInfo(1, &l, &b, &b); }},
        {TRN_GET_EQUIV, [&] { d.GetEquiv(1, 0, 0, &l, &l, &b); }},
        {TRN_GET_WORD, [&] { d.GetWord(1, 0, &l, &l, &b); }},
        {TRN_SET_WORD, [&] { d.SetWord(1, 0, 0); }},
        {TRN_GET_HINSHI, [&] { d.GetHinShi(1, 0, &l, &l, &b); }},
        {TRN_SET_HINSHI, [&] { d.SetHinShi(1, 0, 0); }},
        {TRN_GET_INFL, [&] { d.GetInfl(1, 0, &l, &l, &b); }},
        {TRN_SET_INFL, [&] { d.SetInfl(1, 0, 0); }},
        {TRN_GET_TRN_TXT, [&] { d.GetTrnTxt(1, &l, &b); }},
        {TRN_CAN_LEARN, [&] { d.CanLearn(1, &l); }},
        {TRN_SET_LEARN, [&] { d.SetLearn(1, 0); }},
        {TRN_SET_DICT_NAME, [&] { d.SetDictName(1, "S", 1); }},
        {TRN_DEL_LEARN, [&] { d.DelLearn(1, "w"); }},
        {TRN_LEARN_DIC_READY, [&] { d.LearnDicReady(1, &l); }},
        {TRN_SEARCH_UNREG, [&] { d.SearchUnreg(1, "t", &l, &l); }},
        {TRN_CLEAR_CACHE, [&] { d.ClearCache(1); }},
        {TRN_START_PART, [&] { d.StartPart(1, "t"); }},
        {TRN_END_PART, [&] { d.EndPart(1); }},
        {TRN_TRAN_PART, [&] { d.TranPart(1, 0, 0); }},
        {TRN_GET_PART, [&] { d.GetPart(1, 0, &l, &b); }},
        {TRN_CHANGE_PART, [&] { d.ChangePart(1, 0, "t"); }},
        {TRN_GET_EQUIV_PART, [&] { d.GetEquivPart(1, 0, 0, 0, &l, &l, &b); }},
        {TRN_GET_WORD_PART, [&] { d.GetWordPart(1, 0, 0, &l, &l, &b); }},
        {TRN_SET_WORD_PART, [&] { d.SetWordPart(1, 0, 0, 0); }},
        {TRN_GET_HINSHI_PART, [&] { d.GetHinShiPart(1, 0, 0, &l, &l, &b); }},
        {TRN_SET_HINSHI_PART, [&] { d.SetHinShiPart(1, 0, 0, 0); }},
        {TRN_SET_INFL_PART, [&] { d.SetInflPart(1, 0, 0, 0); }},
        {TRN_DELETE_PART, [&] { d.DeletePart(1, 0); }},
        {TRN_IGNORE_PART, [&] { d.IgnorePart(1, 0); }},
        {TRN_USE_PART, [&] { d.UsePart(1, 0); }},
        {TRN_INIT_BLOCK, [&] { d.InitBlock(1, "t", &s, 0); }},
        {TRN_TERM_BLOCK, [&] { d.TermBlock(1); }},
        {TRN_TRAN_BLOCK, [&] { d.TranBlock(1, 0, &l, &b); }},
        {TRN_GET_EQUIV_BLOCK, [&] { d.GetEquivBlock(1, 0, 0, &l, &l, &b); }},
        {TRN_GET_WORD_BLOCK, [&] { d.GetWordBlock(1, 0, &l, &l, &b); }},
        {TRN_SET_WORD_BLOCK, [&] { d.SetWordBlock(1, 0, 0); }},
        {TRN_GET_TEXT_BLOCK, [&] { d.GetTextBlock(1, &l, &b); }},
        {TRN_GET_HINSHI_BLOCK, [&] { d.GetHinShiBlock(1, 0, &l, &l, &b); }},
        {TRN_SET_HINSHI_BLOCK, [&] { d.SetHinShiBlock(1, 0, 0); }},
        {TRN_DEL_DICT, [&] { d.DelDict(1, "h"); }},
        {TRN_REFER_DICT, [&] { d.ReferDict(1, "w", &l, &b); }},
        {TRN_GET_DICT, [&] { d.GetDict(1, "h", &l, &b); }},
        {TRN_GET_DICT_TOP, [&] { d.GetDictTop(1, &b, &l, &b); }},
        {TRN_GET_DICT_NEXT, [&] { d.GetDictNext(1, &b, &l, &b); }},
        {TRN_TRANSLATE_HTML, [&] { d.TranslateHTML(1, "a", "b", "c", 0); }},
        {TRN_SET_MODE, [&] { d.SetMode(1, "m"); }},
        {TRN_VERSION, [&] { d.Version(&l, &b); }},
        {TRN_GET_USER_DIC_FD, [&] { d.GetUserDicFD(1, &l); }},
        {TRN_ADD_PART, [&] { d.AddPart(1, 0, 0, &l); }},
        {TRN_GET_INFL_PART, [&] { d.GetInflPart(1, 0, 0, &l, &l, &b); }},
        {TRN_GET_SEG_AND_ORG, [&] { d.GetSegAndOrg(1, "t", &l, &l, &b); }},
        {TRN_GET_SEG_KEYS, [&] { d.GetSegKeys(1, 1, "t", &l, &l, &b); }},
        {TRN_GET_CONJ_LIST, [&] { d.GetConjList(1, "p", "w", &l, &b); }},
        {TRN_INIT, [&] { d.Init("r", 1, &l); }},
        {TRN_GET_DICT_CODE, [&] { d.GetDictCode(1, &l, &b); }},
        {TRN_SET_DICT, [&] { d.SetDict(1, "e", &b, &l); }},
        {TRN_TRAN_STOP, [&] { d.TranStop(1); }},
        {TRN_GET_TRAN_DATA, [&] { d.GetTranData(1, &l, &b); }},
        {TRN_IS_BUSY, [&] { d.IsBusy(); }},
        {TRN_GET_DIC_KIND, [&] { d.GetDicKind(1, "f"); }},
        {TRN_SEPARATE_SENTENCE, [&] { d.SeparateSentence(1, &b, 0, &l); }},
        {TRN_CHG_SYS_FT, [&] { d.ChgSysFt(1, "p"); }},
        {TRN_SET_CLIENT_WND, [&] { d.SetClientWnd(1, &l); }},
        {TRN_EDT_TO_TEXT, [&] { d.EdtToText("a", "b"); }},
    };
    // A method added to the table without a case here fails at this point instead of going
    // untested.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kTrnMethodCount));
    for (const auto& [dispid, call] : cases) {
        // SetUp has already called Init and SetClientWnd, so the test compares with the count
        // before the call and not with zero.
        const size_t before = fake_.Calls(dispid).size();
        // The calls share this variable and may write to it, so each starts again from a length
        // that fits the 16-character string.
        l = 8;
        // The fake refuses arguments of other kinds than the table's, which
        // the driver reports by throwing.
        EXPECT_NO_THROW(call()) << trn_method(dispid)->name;
        // Exactly one more call: a wrong dispid would leave this count unchanged.
        EXPECT_EQ(fake_.Calls(dispid).size(), before + 1) << trn_method(dispid)->name;
    }
    SysFreeString(b);
}

// The room counts the NUL. A translation of 1023 characters and its NUL just fills 1024 bytes; one
// more character gives 1025 and ST_SENTENCE_TOO_LONG.
TEST_F(TransrvTest, SynchronousTranslationsAreCappedAtTheRoomOffered) {
    struct Case {
        const char* name;
        size_t bytes;    // the translation with its NUL
        long room;       // the caller's buffer
        long notifyCmd;  // ignored without a handle... and synchronous with 0
        long status;
    } cases[] = {
        {"1024 in 1024", 1024, 1024, 0, 0},
        {"1025 in 1024", 1025, 1024, 0, ST_SENTENCE_TOO_LONG},
        {"2047 in 2047", 2047, 2047, 0, 0},
        {"10240 in 10240", 10240, 10240, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string text = fake_text(c.bytes);
        Script([&](CFakeTrnSrv& f) { f.sentences["s"] = {0, text}; });
        // The filler makes a write visible: after a refusal the first byte must still be '#'.
        std::vector<char> out(static_cast<size_t>(c.room), '#');
        long length = c.room;
        EXPECT_EQ(trn_->TranslateSimple(0, "s", &length, out.data(), nullptr, c.notifyCmd),
                  c.status)
            << c.name;
        if (c.status == 0) {
            // The length comes back with the NUL counted, so 1023 characters report 1024.
            EXPECT_EQ(length, static_cast<long>(c.bytes)) << c.name;
            EXPECT_STREQ(out.data(), text.c_str()) << c.name;
        } else {
            EXPECT_EQ(out[0], '#') << c.name;
        }
    }
    // Delivers whatever is waiting, so the empty list below proves that a synchronous call posted
    // no completion.
    Pump();
    EXPECT_TRUE(commands().empty());
}

// The call succeeds whatever the count. A block with more than 32 entries goes out as an empty
// one, and the sentence is translated without its phrases.
TEST_F(TransrvTest, PhraseBlocksOfMoreThan32EntriesAreNotSent) {
    // 32 is the last count that is sent and 33 the first that is replaced by 0.
    for (uint16_t count : {0, 2, 32, 33, 40}) {
        unsigned char phrases[kInfoBlockBytes] = {};
        InfoBlock block;
        block.count = count;
        block.entries[0] = {8, 1, 4};
        // The last slot of a full block. It must arrive only with a count of 32; with 2 it lies
        // beyond the count and reads as 0.
        block.entries[31] = {9, 6, 7};
        info_block_write(block, phrases);
        char out[64];
        long length = sizeof out;
        ASSERT_EQ(trn_->TranslateSimple(0, "s", &length, out, phrases, 0), 0);
        // The handle is argument 0, which puts the phrase block at 5 and the command id at 6.
        const InfoBlock seen = info_block_read(Last(TRN_TRANSLATE_SIMPLE).args[5].bytes.data());
        const bool sent = count <= 32;
        EXPECT_EQ(seen.count, sent ? count : 0) << count;
        EXPECT_EQ(seen.entries[0].code, sent && count > 0 ? 8 : 0) << count;
        EXPECT_EQ(seen.entries[31].code, count == 32 ? 9 : 0) << count;
    }
}

// A completion is asked for, yet the client sends command id 0, so the translation is in the
// buffer when the call returns.
TEST_F(TransrvTest, WithoutAHandleTheTranslationIsSynchronous) {
    Transrv fresh;  // Init not called: the handle is 0
    char out[64];
    long length = sizeof out;
    ASSERT_EQ(fresh.TranslateSimple(0, "文", &length, out, nullptr, TRN_CMD_TRANSLATED), 0);
    // No sentence is scripted, so the fake answers with the source in brackets.
    EXPECT_STREQ(out, "[文]");
    EXPECT_EQ(Last(TRN_TRANSLATE_SIMPLE).args[6].number, 0);
    Pump();
    EXPECT_TRUE(commands().empty());
}

// The first request has room for 1024 bytes, NUL included. A longer text only reports its length,
// and a second call fetches it: 1024 bytes take one call, 1025 take two.
TEST_F(TransrvTest, AsynchronousResultsTakeOneOrTwoCalls) {
    struct Case {
        size_t bytes;
        long room;
        long status;
        size_t calls;
    } cases[] = {
        {1024, 2047, 0, 1},
        {1025, 2047, 0, 2},
        {2047, 2047, 0, 2},
        {10240, 10240, 0, 2},
        {65536, 65536, 0, 2},
        {65537, 70000, ST_NO_MEMORY, 2},  // more than the transfer string holds
        {2048, 2047, ST_SENTENCE_TOO_LONG, 2},
    };
    for (const Case& c : cases) {
        const std::string text = fake_text(c.bytes);
        Script([&](CFakeTrnSrv& f) { f.sentences["s"] = {0, text}; });
        commands().clear();
        // The text does not come back through this buffer, so a token room of 4 is enough to start
        // the job.
        char dumy[8];
        long length = 4;
        ASSERT_EQ(trn_->TranslateSimple(0, "s", &length, dumy, nullptr, TRN_CMD_TRANSLATED), 0);
        // The result may be fetched only once the completion has come.
        ASSERT_TRUE(WaitCommand(TRN_CMD_TRANSLATED)) << c.bytes;
        const size_t before = fake_.Calls(TRN_GET_TRAN_DATA).size();
        std::vector<char> out(static_cast<size_t>(c.room), '#');
        length = c.room;
        // Two limits apply. 65537 bytes exceed the transfer string even though the caller offers
        // 70000, giving ST_NO_MEMORY; 2048 bytes pass through it but not into 2047, giving
        // ST_SENTENCE_TOO_LONG.
        EXPECT_EQ(trn_->GetTranData(&length, out.data()), c.status) << c.bytes;
        EXPECT_EQ(fake_.Calls(TRN_GET_TRAN_DATA).size() - before, c.calls) << c.bytes;
        if (c.status == 0) {
            EXPECT_EQ(std::string(out.data()), text) << c.bytes;
        } else {
            // A refused text leaves the caller's buffer as it was, with no partial copy.
            EXPECT_EQ(out[0], '#') << c.bytes;
        }
    }
}

// An asynchronous call gives the caller's buffer back empty across its whole
// room, whatever an earlier synchronous translation left in the transfer
// string.
TEST_F(TransrvTest, AsynchronousCallsLeaveTheRoomEmpty) {
    // Long enough to leave old text over the whole of the two smaller rooms tried below, if the
    // transfer string were copied without being emptied.
    const std::string earlier = fake_text(8000);
    Script([&](CFakeTrnSrv& f) { f.sentences["long"] = {0, earlier}; });
    for (long room : {4L, 2047L, 10240L}) {
        std::vector<char> out(16384, '#');
        long length = static_cast<long>(out.size());
        ASSERT_EQ(trn_->TranslateSimple(0, "long", &length, out.data(), nullptr, 0), 0);
        // Confirms that the synchronous translation really came through; otherwise the zeros found
        // later would prove nothing.
        ASSERT_EQ(out[0], earlier[0]);
        // Refilled so that every zero counted below was written by the asynchronous call.
        out.assign(out.size(), '#');
        length = room;
        ASSERT_EQ(trn_->TranslateSimple(0, "s", &length, out.data(), nullptr, TRN_CMD_TRANSLATED),
                  0)
            << room;
        ASSERT_TRUE(WaitCommand(TRN_CMD_TRANSLATED)) << room;
        const auto zeros = static_cast<size_t>(std::count(out.begin(), out.begin() + room, 0));
        EXPECT_EQ(zeros, static_cast<size_t>(room)) << room;
        // The byte just past the room stays untouched: with a room of 4, bytes 0 to 3 are zero and
        // byte 4 is still '#'. The vector is larger than the largest room, so this index is valid.
        EXPECT_EQ(out[static_cast<size_t>(room)], '#') << room;
        // A completion left in the list would satisfy the next round's wait too early.
        commands().clear();
    }
}

// Covers the ways a job can end: with a failed sentence, with a completion released late, with a
// stop, and with a stop when there is no job.
TEST_F(TransrvTest, JobStatusesAndStopsReachTheClient) {
    char out[1024];
    long length = 4;
    // A failed sentence: the completion comes, the status with it.
    Script([](CFakeTrnSrv& f) { f.sentences["bad"] = {ST_NOT_TRANSLATED, ""}; });
    // Starting the job succeeds even though its sentence will fail; the failure shows only when
    // the result is fetched.
    ASSERT_EQ(trn_->TranslateSimple(0, "bad", &length, out, nullptr, TRN_CMD_TRANSLATED), 0);
    ASSERT_TRUE(WaitCommand(TRN_CMD_TRANSLATED));
    length = sizeof out;
    EXPECT_EQ(trn_->GetTranData(&length, out), ST_NOT_TRANSLATED);

    // A held completion arrives only when released; a stop ends the job.
    Script([](CFakeTrnSrv& f) { f.holdCompletion = true; });
    for (bool stop : {false, true}) {
        commands().clear();
        length = 4;
        ASSERT_EQ(trn_->TranslateSimple(0, "s", &length, out, nullptr, TRN_CMD_TRANSLATED), 0);
        // Handles anything already posted, so the empty list shows that the completion is really
        // held and not just undelivered.
        Pump();
        EXPECT_TRUE(commands().empty());
        if (stop)
            EXPECT_EQ(trn_->TranStop(), 0);
        else
            EXPECT_TRUE(fake_.Complete());
        // A stopped job sends the same command as a finished one. Only the status from GetTranData
        // tells them apart.
        ASSERT_TRUE(WaitCommand(TRN_CMD_TRANSLATED));
        length = sizeof out;
        EXPECT_EQ(trn_->GetTranData(&length, out), stop ? ST_STOPPED : 0);
    }
    // TranStop without a job completes at once.
    commands().clear();
    // The last job has been collected, so none is left to stop. Completions are still scripted as
    // held, yet the stop posts its own.
    EXPECT_EQ(trn_->TranStop(), 0);
    ASSERT_TRUE(WaitCommand(TRN_CMD_TRANSLATED));
    length = sizeof out;
    EXPECT_EQ(trn_->GetTranData(&length, out), ST_STOPPED);
}

// The info block travels both ways: the caller's count goes out, and the server's block comes
// back. A failure at any stage, in the server or in copying the text, must leave the caller's
// block alone.
TEST_F(TransrvTest, GetInfoSendsTheCountAndTakesTheBlockOnlyOnSuccess) {
    struct Case {
        size_t bytes;
        long status;  // the server's
        uint16_t count;
        long result;
        bool replaced;
    } cases[] = {
        {1024, 0, 2, 0, true},
        {1025, 0, 2, 0, true},
        {10240, 0, 2, 0, true},
        {65536, 0, 2, ST_SENTENCE_TOO_LONG, false},  // beyond the caller's 10240
        {65537, 0, 2, ST_NO_MEMORY, false},
        {100, ST_NOT_TRANSLATED, 2, ST_NOT_TRANSLATED, false},
        {100, 0, 33, ST_SRV_ARG_MISMATCH, false},
    };
    for (const Case& c : cases) {
        InfoBlock back;
        back.count = 2;
        // The codes differ, 8 from the server and 9 from the caller, so one look at the first
        // entry tells whose block `mine` holds afterwards.
        back.entries[0] = {8, 10, 20};
        Script([&](CFakeTrnSrv& f) {
            f.texts[TRN_GET_INFO] = fake_text(c.bytes);
            f.statuses[TRN_GET_INFO] = c.status;
            info_block_write(back, f.info);
        });
        unsigned char mine[kInfoBlockBytes];
        InfoBlock sent;
        sent.count = c.count;
        sent.entries[0] = {9, 1, 2};
        info_block_write(sent, mine);
        std::vector<char> out(10240, '#');
        long length = 10240;
        // 65536 bytes fit the transfer string but not the caller's 10240, while 65537 do not fit
        // even the transfer string, hence the two different statuses.
        EXPECT_EQ(trn_->GetInfo(&length, out.data(), mine), c.result) << c.bytes;
        const InfoBlock seen = info_block_read(Last(TRN_GET_INFO).args[3].bytes.data());
        // A count of 33 goes out unchanged, unlike in TranslateSimple, and the call then answers
        // ST_SRV_ARG_MISMATCH.
        EXPECT_EQ(seen.count, c.count) << c.bytes;
        EXPECT_EQ(seen.entries[0].code, 0) << "only the count is sent";
        const InfoBlock now = info_block_read(mine);
        EXPECT_EQ(now.entries[0].code, c.replaced ? 8 : 9) << c.bytes;
        if (c.replaced) {
            EXPECT_EQ(std::string(out.data()), fake_text(c.bytes));
        }
    }
}

// Tries each getter at three sizes: one that just fills the caller's 1024 bytes, one a byte
// longer, and one a byte more than the transfer string can hold.
TEST_F(TransrvTest, GettersNeverWritePastTheCallersBuffer) {
    struct Case {
        const char* name;
        long dispid;
        std::function<long(long*, char*)> call;
    };
    const Case cases[] = {
        {"ReferDict", TRN_REFER_DICT, [&](long* n, char* o) { return trn_->ReferDict("w", n, o); }},
        {"GetDict", TRN_GET_DICT, [&](long* n, char* o) { return trn_->GetDict("w", n, o); }},
        {"GetDictCode", TRN_GET_DICT_CODE,
         [&](long* n, char* o) { return trn_->GetDictCode(n, o); }},
        {"GetWord", TRN_GET_WORD, [&](long* n, char* o) { return trn_->GetWord(0, n, o); }},
        {"GetHinShi", TRN_GET_HINSHI, [&](long* n, char* o) { return trn_->GetHinShi(0, n, o); }},
        {"GetConjList", TRN_GET_CONJ_LIST,
         [&](long* n, char* o) { return trn_->GetConjList("p", "w", n, o); }},
        {"GetSegKeys", TRN_GET_SEG_KEYS,
         [&](long* n, char* o) {
             // GetSegKeys hands its count back through this argument, so its return value stays a
             // plain status and is expected to be 0.
             long count = 0;
             return trn_->GetSegKeys(1, "w", &count, n, o);
         }},
    };
    for (const Case& c : cases) {
        for (size_t bytes : {size_t{1024}, size_t{1025}, size_t{65537}}) {
            Script([&](CFakeTrnSrv& f) {
                // The count of 3 is scripted for each getter, but only GetWord and GetHinShi
                // return it as their result.
                f.texts[c.dispid] = fake_text(bytes);
                f.counts[c.dispid] = 3;
            });
            // A heap buffer of exactly the room: a write past it is caught.
            auto out = std::make_unique<char[]>(1024);
            long length = 1024;
            const long st = c.call(&length, out.get());
            const bool list = c.dispid == TRN_GET_WORD || c.dispid == TRN_GET_HINSHI;
            long want = list ? 3 : 0;  // a list getter answers its count
            if (bytes > 1024)
                want = bytes > 65536 ? ST_NO_MEMORY : ST_SENTENCE_TOO_LONG;
            EXPECT_EQ(st, want) << c.name << " " << bytes;
            // The length is reported even when the text is refused, so a caller can learn how much
            // room it needs.
            EXPECT_EQ(length, static_cast<long>(bytes)) << c.name;
        }
    }
}

// A successful call returns the word handle in place of a zero status, and the record fills the
// caller's buffer.
TEST_F(TransrvTest, GetEquivAnswersTheWordHandleAndItsRecord) {
    Script([](CFakeTrnSrv& f) { f.counts[TRN_GET_EQUIV] = 7; });
    unsigned char record[kTrnLinkRecordBytes];
    long size = sizeof record;
    EXPECT_EQ(trn_->GetEquiv(0, 3, &size, reinterpret_cast<char*>(record)), 7);
    // The record has a fixed size, and the size reported must match it exactly.
    EXPECT_EQ(size, kTrnLinkRecordBytes);
    EXPECT_EQ(le_get16(record), 1);
    EXPECT_EQ(le_get16(record + 4), 3);  // the offset asked for, as the fake echoes it
    // One byte short of a record is refused outright; the record is not cut to fit.
    size = kTrnLinkRecordBytes - 1;
    EXPECT_EQ(trn_->GetEquiv(0, 3, &size, reinterpret_cast<char*>(record)), ST_SENTENCE_TOO_LONG);
}

// The state string is both input and output. The fake changes its first byte, so the '!' found
// afterwards shows that the text came back from the server and is not the caller's own copy.
TEST_F(TransrvTest, SetInfoSendsTheStateAndTakesItBack) {
    char state[] = "JE1;0,3,1;";
    unsigned char info[kInfoBlockBytes] = {};
    // Lays the block out by hand: the count 1 at byte 0 and the code of the first entry at byte 2,
    // both little-endian.
    le_put16(info, 1);
    le_put16(info + 2, 8);
    EXPECT_EQ(trn_->SetInfo("src", "trans", 10, state, info, nullptr), 0);
    const FakeCall call = Last(TRN_SET_INFO);
    EXPECT_EQ(call.args[3].number, 10);
    // Compares only the 10 bytes that were sent, since the string that arrives may be longer than
    // the state.
    EXPECT_EQ(call.args[4].bytes.substr(0, 10), "JE1;0,3,1;");
    EXPECT_EQ(info_block_read(call.args[5].bytes.data()).entries[0].code, 8);
    EXPECT_EQ(std::string(state), "!E1;0,3,1;");
    // The length must be refused before the state is read, because the array here holds just 11
    // bytes.
    EXPECT_EQ(trn_->SetInfo("s", "t", kTrnTransferRoom + 1, state, nullptr, nullptr), ST_BAD_ARG);
}

// Statuses and counts from the server must reach the caller unchanged, including one built from a
// number by st_dict_list_failed.
TEST_F(TransrvTest, SmallAnswersPassThrough) {
    Script([](CFakeTrnSrv& f) {
        f.counts[TRN_CAN_LEARN] = 1;
        f.statuses[TRN_SET_LEARN] = ST_SRV_BUSY;
        f.statuses[TRN_LOCK] = ST_SRV_BUSY;
        f.statuses[TRN_SET_DICT_NAME] = st_dict_list_failed(2);
    });
    EXPECT_EQ(trn_->Lock(), ST_SRV_BUSY);
    EXPECT_EQ(trn_->CanLearn(), 1);
    EXPECT_EQ(trn_->SetLearn(1), ST_SRV_BUSY);
    EXPECT_EQ(trn_->SetDictName("S\tWa.udc", 1), st_dict_list_failed(2));
    EXPECT_EQ(Last(TRN_SET_DICT_NAME).args[1].bytes, "S\tWa.udc");
    // The fake's handle is 1 by default. Init stored it, and the Lock call carried it as its first
    // argument.
    EXPECT_EQ(trn_->GetHandle(), 1);
    EXPECT_EQ(Last(TRN_LOCK).args[0].number, 1);
    HWND previous = nullptr;
    // Passing null takes the window away and hands back the one that SetUp had set.
    EXPECT_EQ(trn_->SetClientWnd(nullptr, &previous), 0);
    EXPECT_EQ(previous, window_);
    char version[32];
    long length = sizeof version;
    EXPECT_EQ(trn_->Version(&length, version), 0);
    EXPECT_STREQ(version, "fake");
    // The delay is twice the wait given to Init: SetUp passed 30000, which makes 60000.
    EXPECT_EQ(AfxOleGetMessageFilter()->GetMessagePendingDelay(), 60000u);
}

// The new wait takes effect even when the server refuses: 4000 passed to Init gives a delay of
// 8000. Each failed Init also shows a message box, whether the server answered with a status or
// the call itself failed.
TEST_F(TransrvTest, InitSetsTheWaitAndReportsAFailure) {
    EXPECT_TRUE(Boxes().empty());
    Script([](CFakeTrnSrv& f) { f.statuses[TRN_INIT] = ST_SRV_NO_FREE_SLOT; });
    EXPECT_EQ(trn_->Init("/stage/", 4000), ST_SRV_NO_FREE_SLOT);
    EXPECT_EQ(AfxOleGetMessageFilter()->GetMessagePendingDelay(), 8000u);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"engine cannot start"});
    Script([](CFakeTrnSrv& f) { f.failures[TRN_INIT] = RPC_E_TIMEOUT; });
    // The refusing status is still scripted, but the transport failure wins and becomes
    // ST_SRV_OTHER.
    EXPECT_EQ(trn_->Init("/stage/", 4000), ST_SRV_OTHER);
    // The list of boxes accumulates: one from the refusal above and one from this timeout.
    EXPECT_EQ(Boxes().size(), 2u);
}

// The driver throws when a call fails in transport. The wrappers must turn that into a status
// whether they normally return a status, a count or a text.
TEST_F(TransrvTest, TransportFailuresBecomeStatuses) {
    char buffer[1024];
    unsigned char info[kInfoBlockBytes] = {};
    const std::pair<long, std::function<long()>> cases[] = {
        {TRN_LOCK, [&] { return trn_->Lock(); }},
        {TRN_TRANSLATE_SIMPLE,
         [&] {
             long n = sizeof buffer;
             return trn_->TranslateSimple(0, "s", &n, buffer, info, 0);
         }},
        {TRN_GET_TRAN_DATA,
         [&] {
             long n = sizeof buffer;
             return trn_->GetTranData(&n, buffer);
         }},
        {TRN_GET_INFO,
         [&] {
             long n = sizeof buffer;
             return trn_->GetInfo(&n, buffer, info);
         }},
        {TRN_GET_WORD,
         [&] {
             long n = sizeof buffer;
             return trn_->GetWord(0, &n, buffer);
         }},
        {TRN_GET_DICT,
         [&] {
             long n = sizeof buffer;
             return trn_->GetDict("h", &n, buffer);
         }},
        {TRN_CAN_LEARN, [&] { return trn_->CanLearn(); }},
        {TRN_SET_CLIENT_WND, [&] { return trn_->SetClientWnd(window_); }},
        {TRN_TRAN_STOP, [&] { return trn_->TranStop(); }},
        {TRN_IS_BUSY, [&] { return trn_->IsBusy(); }},
    };
    for (const auto& [dispid, call] : cases) {
        for (HRESULT hr : {RPC_E_DISCONNECTED, RPC_E_TIMEOUT}) {
            // Replaces the whole map, so only the method under test fails and the earlier cases
            // leave nothing behind.
            Script([&](CFakeTrnSrv& f) { f.failures = {{dispid, hr}}; });
            // A lost connection has its own status, ST_SRV_CONNECT; a timeout comes back as the
            // general ST_SRV_OTHER.
            EXPECT_EQ(call(), hr == RPC_E_DISCONNECTED ? ST_SRV_CONNECT : ST_SRV_OTHER)
                << trn_method(dispid)->name;
        }
    }
}

// SetTemplateAhead only stores the template. The next call sends it first and keeps its outcome
// for TemplateStatus, so a template that fails does not fail the translation behind it.
TEST_F(TransrvTest, ATemplateSentAheadGoesBeforeTheNextCallAndKeepsItsStatus) {
    char buffer[256];
    EXPECT_EQ(trn_->TemplateStatus(), 0);  // none was sent ahead
    const std::pair<std::function<void(CFakeTrnSrv&)>, long> cases[] = {
        {[](CFakeTrnSrv&) {}, 0},
        {[](CFakeTrnSrv& f) { f.statuses[TRN_SET_TEMPLATE] = ST_SRV_BUSY; }, ST_SRV_BUSY},
        {[](CFakeTrnSrv& f) { f.failures[TRN_SET_TEMPLATE] = RPC_E_TIMEOUT; }, ST_SRV_OTHER},
    };
    for (const auto& [script, expected] : cases) {
        Script([&](CFakeTrnSrv& f) {
            // Removes the previous case's script, so the busy status of the second case does not
            // remain in the third.
            f.statuses.clear();
            f.failures.clear();
            script(f);
        });
        const size_t sent = fake_.Calls(TRN_SET_TEMPLATE).size();
        EXPECT_EQ(trn_->SetTemplateAhead("source", "template"), 0);
        EXPECT_EQ(fake_.Calls(TRN_SET_TEMPLATE).size(), sent);  // it goes with the next call
        long length = sizeof buffer;
        // Succeeds in all three cases, including those where the template was refused or timed
        // out.
        EXPECT_GE(trn_->TranslateSimple(0, "s", &length, buffer, nullptr, 0), 0);
        EXPECT_EQ(fake_.Calls(TRN_SET_TEMPLATE).size(), sent + 1);
        const std::vector<long> order = fake_.Dispids();
        ASSERT_GE(order.size(), 2u);
        // The template must directly precede the translation, with no other call between them.
        EXPECT_EQ(order[order.size() - 2], TRN_SET_TEMPLATE);
        EXPECT_EQ(order.back(), TRN_TRANSLATE_SIMPLE);
        EXPECT_EQ(Last(TRN_SET_TEMPLATE).args[1].bytes, "source");
        EXPECT_EQ(Last(TRN_SET_TEMPLATE).args[2].bytes, "template");
        EXPECT_EQ(trn_->TemplateStatus(), expected);
        // Reading the status also resets it to 0, so a caller that needs it twice has to keep it.
        EXPECT_EQ(trn_->TemplateStatus(), 0);  // told once
    }
}

// The client calls End as it is destroyed, and a lost server makes that call throw. The exception
// must not leave the destructor, where it would end the program.
TEST_F(TransrvTest, AnEndThatFailsDoesNotStopTheDestruction) {
    Script([](CFakeTrnSrv& f) { f.failures[TRN_END] = RPC_E_DISCONNECTED; });
    EXPECT_NO_THROW(trn_.reset());
    // End was really tried, and not repeated after the failure. TearDown then finds no client left
    // to destroy.
    EXPECT_EQ(fake_.Calls(TRN_END).size(), 1u);
}

}  // namespace

// The automation object's methods called by dispid through its dispatch map,
// over the engine started from the staged program folder: the argument kinds
// of the protocol, the placeholders' answers, the lock, the handles' binding
// to their connection, the buffers clients pass, and the engine loaded again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fs/path.h"
#include "platform/status.h"
#include "server/automation/morvsrv_doc.h"
#include "server/engctl/engctl.h"
#include "server/trnproto/trnproto.h"
#include "tests/support/corpus.h"
#include "tests/support/trn_interface.h"

namespace {

// Two connection numbers, so a test can present a handle on a connection other than the one that
// received it. The fixture's shared client lives on kConn; clients from other() live on
// kOtherConn.
constexpr ConnId kConn = 11;
constexpr ConnId kOtherConn = 12;

// Builds one argument of any kind. Number and bytes are both filled in whatever vt says, so the
// short helpers below set only the one their kind uses.
WireArg arg(VARTYPE vt, int32_t number = 0, std::string bytes = {}) {
    WireArg a;
    a.vt = vt;
    a.number = number;
    a.bytes = std::move(bytes);
    return a;
}
WireArg I(int32_t v) {
    return arg(VT_I4, v);
}
WireArg S(const std::string& text) {
    return arg(VT_BSTR, 0, text);
}
// A by-reference integer. The number is the value going in, such as the room offered for a text;
// what the call leaves there comes back in reply.outs.
WireArg PI(int32_t v) {
    return arg(VT_I4 | VT_BYREF, v);
}
// A text buffer of `chars` characters holding `bytes` from its start.
WireArg PB(size_t chars, std::string bytes = {}) {
    // A character takes two bytes, so PB(8, "abc") is 16 bytes: three letters and 13 zeros. The
    // resize also cuts: more than chars * 2 bytes are shortened to fit, which the short info block
    // test relies on.
    bytes.resize(chars * 2, '\0');
    return arg(VT_BSTR | VT_BYREF, 0, std::move(bytes));
}
// A zeroed info block with its count in the first byte, so the tests can declare a count without
// filling in any entries.
std::string info_block(int count) {
    std::string block(kInfoBlockBytes, '\0');
    block[0] = char(count);
    return block;
}

// One automation object and one client serve all tests of this suite. Every test must leave
// client_ open and unlocked and end the clients it adds, because some tests expect ClientCount()
// to be exactly 1.
class Methods : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        doc_ = new CMorvsrvDoc;
        std::string root;
        ASSERT_EQ(path_from_native(SUITE_STAGE_DIR, root), 0);
        // The handle is Init's third argument, passed by reference. It is the first such argument,
        // so it arrives in outs[0]. This client stays open between tests.
        WireReply r = call(kConn, TRN_INIT, {S(root), I(10000), PI(0)});
        ASSERT_EQ(r.result.number, 0);
        client_ = r.outs[0].number;
    }
    static void TearDownTestSuite() {
        delete doc_;
        doc_ = nullptr;
    }

    // Sends one call and returns the whole reply. The HRESULT must be S_OK even when the engine
    // refuses the request, since a refusal travels in result.number; a test that expects another
    // HRESULT has to call Invoke itself.
    static WireReply call(ConnId conn, long dispid, std::vector<WireArg> args) {
        WireCall c;
        c.dispid = DISPID(dispid);
        c.vtRet = VT_I4;
        c.args = std::move(args);
        WireReply reply;
        doc_->Invoke(conn, c, &reply);
        EXPECT_EQ(reply.hr, S_OK) << trn_method(dispid)->name;
        return reply;
    }
    // For tests that need just the engine's status and not the by-reference values.
    static long status(ConnId conn, long dispid, std::vector<WireArg> args) {
        return call(conn, dispid, std::move(args)).result.number;
    }
    // A second client of another connection (ended by the test).
    static int32_t other() {
        // Init succeeds here although the text is no program folder, because client_ already has
        // the engine started. The caller must end the handle or close its connection.
        WireReply r = call(kOtherConn, TRN_INIT, {S("ignored"), I(10000), PI(0)});
        EXPECT_EQ(r.result.number, 0);
        return r.outs[0].number;
    }

    static CMorvsrvDoc* doc_;
    static int32_t client_;
};
CMorvsrvDoc* Methods::doc_ = nullptr;
int32_t Methods::client_ = 0;

TEST_F(Methods, TheMapIsTheInterfacesDefinition) {
    expect_map_is_the_interface(doc_->GetDispatchMap());
}

// Builds the arguments from each method's parameter string, so a method whose handler disagrees
// with its declared kinds shows up as a failed HRESULT. The statuses are not checked, as most
// values are just zeros.
TEST_F(Methods, EveryMethodTakesTheProtocolsArgumentKinds) {
    const int32_t c = other();
    for (long d = 1; d <= kTrnMethodCount; ++d) {
        std::vector<WireArg> args;
        // Each character packs one parameter: the low six bits are the type and bit 0x40 marks
        // by-reference. For example 0x03 gives VT_I4 and 0x43 gives VT_I4 | VT_BYREF.
        for (const char* p = trn_method(d)->params; *p != '\0'; ++p) {
            const auto vt =
                VARTYPE(static_cast<unsigned char>(*p) & 0x3F) | ((*p & 0x40) != 0 ? VT_BYREF : 0);
            // Text buffers get real room of 600 characters. The first argument carries the handle
            // c, and the others are zero or empty.
            args.push_back(vt == (VT_BSTR | VT_BYREF) ? PB(600)
                                                      : arg(VARTYPE(vt), args.empty() ? c : 0));
        }
        WireReply reply = call(kOtherConn, d, args);
        // Init opens one more client, which is ended at once; otherwise the count checked after
        // the loop would be 2.
        if (d == TRN_INIT) {
            EXPECT_EQ(status(kOtherConn, TRN_END, {I(reply.outs[0].number)}), 0);
        }
    }
    EXPECT_EQ(doc_->Server().ClientCount(), 1);  // End, called by its dispid, ended c
    // Invoked directly because call() would report the expected HRESULT as a failure. The text "1"
    // must not be converted to a handle number.
    WireReply wrongKind = [&] {
        WireCall c2;
        c2.dispid = TRN_LOCK;
        c2.args = {S("1")};
        WireReply r;
        doc_->Invoke(kConn, c2, &r);
        return r;
    }();
    EXPECT_EQ(wrongKind.hr, DISP_E_TYPEMISMATCH);
}

// Each row is one call on the shared client, with the status and, where out is not -1, one value
// to check. In out, by-value arguments are not counted: for GetEquivPart, 0 and 1 are its two PI
// arguments, although they stand fifth and sixth in the call. GetPart's 4 is "abc" plus its
// terminator.
TEST_F(Methods, PlaceholdersAndFixedAnswers) {
    const int32_t c = client_;
    struct Case {
        const char* name;
        long dispid;
        std::vector<WireArg> args;
        long status;
        int out;        // index into the by-reference arguments, -1 none
        int32_t value;  // what it holds afterwards
    };
    const Case cases[] = {
        {"GetInfl finds nothing",
         TRN_GET_INFL,
         {I(c), I(0), PI(0), PI(64), PB(64)},
         ST_SRV_ARG_MISMATCH,
         -1,
         0},
        {"SetInfl", TRN_SET_INFL, {I(c), I(0), I(1)}, 0, -1, 0},
        {"TranPart", TRN_TRAN_PART, {I(c), I(1), I(0)}, 0, -1, 0},
        {"ChangePart", TRN_CHANGE_PART, {I(c), I(1), S("x")}, 0, -1, 0},
        {"SetWordPart", TRN_SET_WORD_PART, {I(c), I(1), I(0), I(0)}, 0, -1, 0},
        {"SetInflPart", TRN_SET_INFL_PART, {I(c), I(1), I(0), I(0)}, 0, -1, 0},
        {"TranBlock", TRN_TRAN_BLOCK, {I(c), I(0), PI(5), PB(8)}, 0, -1, 0},
        {"SetWordBlock", TRN_SET_WORD_BLOCK, {I(c), I(0), I(0)}, 0, -1, 0},
        {"GetTextBlock", TRN_GET_TEXT_BLOCK, {I(c), PI(0), PB(8)}, 0, -1, 0},
        {"GetSegAndOrg", TRN_GET_SEG_AND_ORG, {I(c), S("x"), PI(0), PI(0), PB(8)}, 0, -1, 0},
        {"GetConjList", TRN_GET_CONJ_LIST, {I(c), S("x"), S("y"), PI(0), PB(8)}, 0, -1, 0},
        {"GetDictCode", TRN_GET_DICT_CODE, {I(c), PI(0), PB(8)}, 0, -1, 0},
        {"SetTemplate", TRN_SET_TEMPLATE, {I(c), S("a"), S("b")}, 0, -1, 0},
        {"TranslateHTML", TRN_TRANSLATE_HTML, {I(c), S("a"), S("b"), S("c"), I(0)}, 0, -1, 0},
        {"GetEquivPart: the handle",
         TRN_GET_EQUIV_PART,
         {I(c), I(1), I(0), I(0), PI(0), PI(0), PB(8)},
         0,
         0,
         c},
        {"GetEquivPart: size 44",
         TRN_GET_EQUIV_PART,
         {I(c), I(1), I(0), I(0), PI(0), PI(0), PB(8)},
         0,
         1,
         44},
        {"GetEquivBlock: the handle",
         TRN_GET_EQUIV_BLOCK,
         {I(c), I(0), I(0), PI(0), PI(0), PB(8)},
         0,
         0,
         c},
        {"GetWordPart", TRN_GET_WORD_PART, {I(c), I(1), I(0), PI(0), PI(0), PB(8)}, 0, 0, c},
        {"GetHinShiPart", TRN_GET_HINSHI_PART, {I(c), I(1), I(0), PI(0), PI(0), PB(8)}, 0, 0, c},
        {"GetInflPart", TRN_GET_INFL_PART, {I(c), I(1), I(0), PI(0), PI(0), PB(8)}, 0, 0, c},
        {"GetWordBlock", TRN_GET_WORD_BLOCK, {I(c), I(0), PI(0), PI(0), PB(8)}, 0, 0, c},
        {"GetHinShiBlock", TRN_GET_HINSHI_BLOCK, {I(c), I(0), PI(0), PI(0), PB(8)}, 0, 0, c},
        {"AddPart", TRN_ADD_PART, {I(c), I(0), I(0), PI(0)}, 0, 0, c},
        {"GetPart: the length of the text held",
         TRN_GET_PART,
         {I(c), I(1), PI(0), PB(8, "abc")},
         0,
         0,
         4},
        {"GetUserDicFD: -1, value untouched", TRN_GET_USER_DIC_FD, {I(c), PI(1234)}, -1, 0, 1234},
        {"Version", TRN_VERSION, {PI(0), PB(19)}, 0, 0, ENG_VERSION_LENGTH + 1},
        {"Version without room", TRN_VERSION, {PI(0), PB(9)}, ST_SENTENCE_TOO_LONG, -1, 0},
        {"IsBusy while idle", TRN_IS_BUSY, {}, 0, -1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        WireReply r = call(kConn, k.dispid, k.args);
        EXPECT_EQ(r.result.number, k.status);
        if (k.out >= 0) {
            // Stops the test before the index below could run past a reply with too few values.
            ASSERT_GT(r.outs.size(), size_t(k.out));
            EXPECT_EQ(r.outs[size_t(k.out)].number, k.value);
        }
    }
}

TEST_F(Methods, ALockedEngineRefusesOtherClientsUntilUnLock) {
    const int32_t b = other();
    EXPECT_EQ(status(kConn, TRN_LOCK, {I(client_)}), 0);
    EXPECT_EQ(status(kOtherConn, TRN_CLEAR_CACHE, {I(b)}), ST_SRV_BUSY);
    EXPECT_EQ(status(kOtherConn, TRN_LOCK, {I(b)}), ST_SRV_BUSY);
    // UnLock from a client that does not hold the lock is refused like any other call and must not
    // release it.
    EXPECT_EQ(status(kOtherConn, TRN_UNLOCK, {I(b)}), ST_SRV_BUSY);
    EXPECT_EQ(status(kConn, TRN_UNLOCK, {I(client_)}), 0);
    EXPECT_EQ(status(kOtherConn, TRN_CLEAR_CACHE, {I(b)}), 0);
    // Brings the shared object back to one client for the tests that count them.
    EXPECT_EQ(status(kOtherConn, TRN_END, {I(b)}), 0);
}

// Handle b is valid throughout, so the refusals come from the connection it is presented on.
// GetTranData reports this with a different status from the others.
TEST_F(Methods, AHandleServesOnlyTheConnectionThatReceivedIt) {
    const int32_t b = other();
    EXPECT_EQ(status(kConn, TRN_CLEAR_CACHE, {I(b)}), ST_BAD_ARG);
    EXPECT_EQ(status(kConn, TRN_END, {I(b)}), ST_BAD_ARG);
    EXPECT_EQ(status(kConn, TRN_GET_TRAN_DATA, {I(b), PI(64), PB(64)}), ST_SRV_NOT_ACTIVE);
    std::vector<WireArg> window = {I(b), PI(0x300)};
    EXPECT_EQ(status(kConn, TRN_SET_CLIENT_WND, window), ST_BAD_ARG);
    // A connection that ends takes its slots and its lock with it.
    EXPECT_EQ(status(kOtherConn, TRN_LOCK, {I(b)}), 0);
    // The connection closes without End or UnLock, so both the client and its lock have to be
    // cleaned up by this call.
    doc_->OnClientClosed(kOtherConn);
    EXPECT_EQ(doc_->Server().ClientCount(), 1);
    // Would answer ST_SRV_BUSY if b's lock had outlived its connection.
    EXPECT_EQ(status(kConn, TRN_CLEAR_CACHE, {I(client_)}), 0);
}

TEST_F(Methods, TranslateSimpleWritesWithinTheString) {
    WireReply r = call(
        kConn, TRN_TRANSLATE_SIMPLE,
        {I(client_), I(1), S("This is a pen."), PI(1024), PB(1024), PB(100, info_block(0)), I(0)});
    ASSERT_EQ(r.result.number, 0);
    // The buffer comes back with its zero padding; c_str() cuts the text at the first NUL. The
    // length reported in outs[0] includes that NUL, hence the + 1 below.
    const std::string text = r.outs[1].bytes.c_str();
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(r.outs[0].number, int32_t(text.size() + 1));
    // Room offered beyond the string's length counts for the string's length only.
    r = call(
        kConn, TRN_TRANSLATE_SIMPLE,
        {I(client_), I(1), S("This is a pen."), PI(1024), PB(4), PB(100, info_block(0)), I(0)});
    EXPECT_EQ(r.result.number, ST_SENTENCE_TOO_LONG);
    // PB(4) is 8 bytes, and all are still zero: a refused translation leaves no partial text
    // behind.
    EXPECT_EQ(r.outs[1].bytes, std::string(8, '\0'));
}

TEST_F(Methods, InfoBlocksThatAreShortOrOverfullAreRefused) {
    const std::string text = "A cat.";
    struct Case {
        const char* name;
        WireArg info;
        long status;
    };
    // The two rows fail for different reasons. 99 characters make 198 bytes, too short for a
    // block; 100 make the full 200, so the second row gets past the length and is refused for its
    // count.
    const Case cases[] = {
        {"under 200 bytes", PB(99, info_block(0).substr(0, 198)), ST_BAD_ARG},
        {"a count of 33", PB(100, info_block(33)), ST_SRV_ARG_MISMATCH},
    };
    // The same bad block goes through four methods, which must agree on the status.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(status(kConn, TRN_TRANSLATE_SIMPLE,
                         {I(client_), I(1), S(text), PI(256), PB(256), k.info, I(0)}),
                  k.status);
        EXPECT_EQ(status(kConn, TRN_TRANSLATE,
                         {I(client_), I(1), I(1), S(text), PI(0), PI(256), PB(256), k.info}),
                  k.status);
        // SetInfo takes two blocks. The second is good and the state length of 4 fits its 16-byte
        // buffer, so the refusal is due to the first block.
        EXPECT_EQ(
            status(kConn, TRN_SET_INFO,
                   {I(client_), S(text), S("x"), I(4), PB(8), k.info, PB(100, info_block(0))}),
            k.status);
        EXPECT_EQ(status(kConn, TRN_GET_INFO, {I(client_), PI(256), PB(256), k.info}), k.status);
    }
    // A state longer than the buffer that brings it is not read.
    EXPECT_EQ(status(kConn, TRN_SET_INFO,
                     {I(client_), S(text), S("x"), I(17), PB(8), PB(100, info_block(0)),
                      PB(100, info_block(0))}),
              ST_BAD_ARG);
}

TEST_F(Methods, PathsOutsideTheServersFoldersAreRefused) {
    EXPECT_EQ(status(kConn, TRN_GET_DIC_KIND, {I(client_), S("/etc/passwd")}), ST_FILE_OPEN);
    EXPECT_EQ(status(kConn, TRN_CHG_SYS_FT, {I(client_), S("/etc/passwd")}), ST_FILE_OPEN);
    // EdtToText takes no client handle, yet its path is held to the same rule.
    EXPECT_EQ(status(kConn, TRN_EDT_TO_TEXT, {S("/etc/passwd"), S("/tmp/out.txt")}), ST_FILE_OPEN);
    // The list is separated by tabs. Its "S" entry is accepted alone in the next call, so the
    // failure comes from the U entry's path.
    EXPECT_EQ(status(kConn, TRN_SET_DICT_NAME, {I(client_), S("S\tU/etc/passwd"), I(1)}),
              st_dict_list_failed(1));
    EXPECT_EQ(status(kConn, TRN_SET_DICT_NAME, {I(client_), S("S"), I(1)}), 0);
}

// The engine is unloaded after the last client and loaded again by the next
// Init in the same process: translations after the reload equal the first
// load's, with the sanitizers watching what the reload leaves behind.
TEST(MorvsrvEngine, LoadsAgainAfterTheLastClientWithTheSameTranslations) {
    std::string root;
    ASSERT_EQ(path_from_native(SUITE_STAGE_DIR, root), 0);
    std::vector<std::string> sentences = corpus_english(SUITE_SOURCE_DIR);
    // Without sentences the loops below would compare nothing and still pass.
    ASSERT_FALSE(sentences.empty());
    // The minimum keeps resize from padding a shorter corpus with empty sentences.
    sentences.resize(std::min<size_t>(sentences.size(), 60));
    // A separate object rather than the fixture's, whose open client would keep the count from
    // reaching zero.
    CMorvsrvDoc doc;
    auto call = [&](long dispid, std::vector<WireArg> args) {
        WireCall c;
        c.dispid = DISPID(dispid);
        c.vtRet = VT_I4;
        c.args = std::move(args);
        WireReply reply;
        doc.Invoke(kConn, c, &reply);
        EXPECT_EQ(reply.hr, S_OK);
        return reply;
    };
    std::vector<std::string> first;
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        // Each pass starts with no clients, so this Init has to load the engine and needs the real
        // folder, unlike the one in other().
        WireReply r = call(TRN_INIT, {S(root), I(10000), PI(0)});
        ASSERT_EQ(r.result.number, 0);
        const int32_t client = r.outs[0].number;
        // Dictionary and mode are set again for each new client, so both passes translate under
        // the same settings.
        ASSERT_EQ(call(TRN_SET_DICT_NAME, {I(client), S("S"), I(0)}).result.number, 0);
        ASSERT_EQ(call(TRN_SET_MODE, {I(client), S("K")}).result.number, 0);
        for (size_t k = 0; k < sentences.size(); ++k) {
            r = call(TRN_TRANSLATE_SIMPLE, {I(client), I(1), S(sentences[k]), PI(4096), PB(4096),
                                            PB(100, info_block(0)), I(0)});
            ASSERT_EQ(r.result.number, 0) << sentences[k];
            const std::string text = r.outs[1].bytes.c_str();
            // The first pass records and the second compares. first[k] exists in the second pass
            // because a failed ASSERT in the first would have left the test.
            if (load == 0)
                first.push_back(text);
            else
                EXPECT_EQ(text, first[k]) << sentences[k];
        }
        ASSERT_EQ(call(TRN_END, {I(client)}).result.number, 0);
        // No client may remain, or the next pass would reuse the loaded engine and test no reload.
        EXPECT_EQ(doc.Server().ClientCount(), 0);
    }
}

}  // namespace

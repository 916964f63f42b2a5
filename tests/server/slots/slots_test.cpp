// The client slots over a stand-in engine, with a manual clock and a
// recorder of posted completions: the switch and its refusals, the slot
// table, the worker's jobs, their results, stops and time-outs.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/status.h"
#include "server/slots/fake_engine.h"
#include "server/slots/slots.h"

namespace {

// Nonzero on purpose: a zero window or a zero command makes a translation synchronous.
constexpr uint32_t kWindow = 0x100;
constexpr int32_t kCommand = 77;

// Completions can arrive from the worker thread while the test reads them, so both helpers take
// the mutex.
struct Posts {
    std::mutex mu;
    std::condition_variable cv;
    std::vector<std::pair<uint32_t, uint32_t>> posted;  // window, command

    // Waits, bounded, until n completions have been posted.
    bool waitFor(size_t n) {
        std::unique_lock<std::mutex> lock(mu);
        return cv.wait_for(lock, std::chrono::seconds(10), [&] { return posted.size() >= n; });
    }
    size_t count() {
        std::lock_guard<std::mutex> lock(mu);
        return posted.size();
    }
};

// Each test gets a freshly reset engine and a server with a worker. Time stands still unless
// advance moves it, so time-outs and staleness can be checked to the millisecond without real
// waiting.
class Slots : public ::testing::Test {
protected:
    void SetUp() override {
        FakeEngine::get().reset();
        server_ = make(true);
    }
    void TearDown() override {
        // The release comes first, so that a job still held in the engine can leave it before the
        // server is destroyed.
        FakeEngine::get().releaseWait();
        server_.reset();
    }
    std::unique_ptr<ServerState> make(bool worker) {
        return std::make_unique<ServerState>(
            fake_engine(), [this] { return now_.load(); },
            [this](uint32_t window, uint32_t command) {
                // Runs on whichever thread posts the completion, hence the lock and the
                // notification that wakes waitFor.
                std::lock_guard<std::mutex> lock(posts_.mu);
                posts_.posted.emplace_back(window, command);
                posts_.cv.notify_all();
            },
            worker);
    }
    // A client with a window (asynchronous jobs) or without.
    int32_t init(uint32_t window = kWindow, int32_t timeout = 10000, uint64_t connection = 0) {
        // The same variable carries the window into Init and the client's handle out of it.
        int32_t value = int32_t(window);
        EXPECT_GE(server_->Init("root", timeout, &value, connection), 0);
        return value;
    }
    int translate(int32_t client, const char* text, int32_t commandId, std::vector<char>* out,
                  int32_t* length) {
        // A zeroed block has a count of 0, which passes the count check that
        // InfoBlockCountsAbove32AreRefused exercises.
        unsigned char info[kInfoBlockBytes] = {};
        return server_->TranslateSimple(
            client, 1, text, length, SlotText{out->data(), uint32_t(out->size())}, info, commandId);
    }
    // Starts an asynchronous job and waits for its completion.
    void finishedJob(int32_t client, const char* text) {
        // The result of an asynchronous job is collected with fetch, so this small string is just
        // a placeholder for the call.
        std::vector<char> unused(16);
        int32_t length = SLOT_BUFFER_BYTES;
        // Counted before the job starts; a fast worker could otherwise post first and the wait
        // would look for one completion too many.
        const size_t before = posts_.count();
        ASSERT_EQ(translate(client, text, kCommand, &unused, &length), 0);
        ASSERT_TRUE(posts_.waitFor(before + 1));
    }
    int fetch(int32_t client, int32_t* length, std::vector<char>* out) {
        return server_->GetTranData(client, length, SlotText{out->data(), uint32_t(out->size())});
    }
    void advance(uint32_t ms) { now_ += ms; }

    // Atomic because the server may read the clock on its worker while the test advances it.
    std::atomic<uint32_t> now_{5000};
    Posts posts_;
    // Declared last and so destroyed first: its callbacks use now_ and posts_, which must outlive
    // it.
    std::unique_ptr<ServerState> server_;
};

TEST_F(Slots, HandlesOutsideTheTableOrFreeAreRefused) {
    // This client takes slot 1, which leaves 2 as a handle within the table but free.
    init();
    std::vector<char> out(64);
    unsigned char info[kInfoBlockBytes] = {};
    for (int32_t handle : {0, 129, -1, 2 /* a free slot */}) {
        SCOPED_TRACE(handle);
        int32_t length = 64, window = 5;
        EXPECT_EQ(server_->ActivateClient(handle), ST_BAD_ARG);
        EXPECT_EQ(translate(handle, "a", 0, &out, &length), ST_BAD_ARG);
        EXPECT_EQ(server_->GetInfo(handle, &length, SlotText{out.data(), 64}, info), ST_BAD_ARG);
        EXPECT_EQ(server_->SetDictName(handle, "S", 1), ST_BAD_ARG);
        EXPECT_EQ(server_->SetMode(handle, "K"), ST_BAD_ARG);
        EXPECT_EQ(server_->SetClientWnd(handle, &window), ST_BAD_ARG);
        // A refused exchange must leave the caller's window value as it was.
        EXPECT_EQ(window, 5);
        // Ending a handle twice never counts a client twice.
        EXPECT_EQ(server_->End(handle), ST_BAD_ARG);
        // Fetching answers a bad handle differently from the other calls: it reports a client that
        // is not active, not a bad argument.
        EXPECT_EQ(server_->GetTranData(handle, &length, SlotText{out.data(), 64}),
                  ST_SRV_NOT_ACTIVE);
    }
    EXPECT_EQ(server_->ClientCount(), 1);
}

TEST_F(Slots, AFailedFirstEngineLoadIsTriedAgainByTheNextClient) {
    // Makes just the first load fail. The second Init must try again, which gives two logged
    // attempts, and the third client must add none.
    FakeEngine::get().failedInits = 1;
    int32_t first = int32_t(kWindow);
    EXPECT_LT(server_->Init("root", 10000, &first, 0), 0);
    int32_t second = int32_t(kWindow);
    EXPECT_EQ(server_->Init("root", 10000, &second, 0), 0);
    EXPECT_EQ(FakeEngine::get().calls("init").size(), 2u);
    std::vector<char> out(64);
    int32_t length = 64;
    EXPECT_EQ(translate(second, "a", 0, &out, &length), 0);
    // Once loaded, later clients share it.
    init();
    EXPECT_EQ(FakeEngine::get().calls("init").size(), 2u);
}

TEST_F(Slots, TheTableHolds128ClientsAndReusesTheLowestFreeSlot) {
    for (int32_t expected = 1; expected <= SLOT_MAX_CLIENTS; ++expected)
        ASSERT_EQ(init(), expected);
    int32_t window = 9;
    EXPECT_EQ(server_->Init("root", 10000, &window, 0), ST_SRV_NO_FREE_SLOT);
    // A refused Init leaves the in-out value alone, so the caller does not mistake its window for
    // a handle.
    EXPECT_EQ(window, 9);
    // Two gaps are opened so that the order of reuse shows: 5 is handed out before 9.
    EXPECT_EQ(server_->End(5), 0);
    EXPECT_EQ(server_->End(9), 0);
    EXPECT_EQ(init(), 5);
    EXPECT_EQ(init(), 9);
    // The engine was started once, by the first client.
    EXPECT_EQ(FakeEngine::get().calls("init").size(), 1u);
    // Neither the later Inits nor the ended clients moved the active client away from the first
    // one.
    EXPECT_EQ(server_->ActiveClient(), 1);
}

TEST_F(Slots, TheLastInitsTimeOutAppliesToEveryClient) {
    init(kWindow, 5000);
    EXPECT_EQ(server_->TimeOut(), 5000);
    init(kWindow, 20000);
    EXPECT_EQ(server_->TimeOut(), 20000);
    init(kWindow, 0);  // would end every job at once: ignored
    init(kWindow, -3);
    // Neither the zero nor the negative value replaced the 20000 set before them.
    EXPECT_EQ(server_->TimeOut(), 20000);
}

TEST_F(Slots, TheEngineLoadsWithTheFirstClientAndUnloadsAfterTheLast) {
    FakeEngine& engine = FakeEngine::get();
    server_->SetEngineRoot("/stage");
    const int32_t a = init(), b = init();
    // The root set on the server wins over the "root" that the helper passes to Init.
    EXPECT_EQ(engine.calls("init"), std::vector<std::string>{"init /stage"});
    EXPECT_EQ(server_->SetDictName(a, "W/a/user\tS", 0), 0);
    EXPECT_EQ(server_->End(a), 0);
    EXPECT_EQ(engine.dictList, "W/a/user\tS");  // b still works with it
    EXPECT_TRUE(engine.calls("term").empty());
    EXPECT_EQ(server_->End(b), 0);
    EXPECT_EQ(engine.calls("term").size(), 1u);
    EXPECT_EQ(engine.dictList, "");
    EXPECT_EQ(server_->ClientCount(), 0);

    // Loaded again: what the engine had open before is not assumed.
    const int32_t c = init(0), d = init(0);
    EXPECT_EQ(engine.calls("init").size(), 2u);
    // The same list as before the unload. If the server still believed it open, it would skip the
    // call, and the last entry would remain client 1's.
    EXPECT_EQ(server_->SetDictName(d, "W/a/user\tS", 0), 0);
    EXPECT_EQ(server_->ActivateClient(d), 0);
    EXPECT_EQ(engine.calls("setdicname").back(), "setdicname 2 W/a/user\tS");
    EXPECT_EQ(server_->End(c), 0);
    EXPECT_EQ(server_->End(d), 0);
    // The engine is already unloaded here, so destroying the server must not add a third "term".
    server_.reset();
    EXPECT_EQ(engine.calls("term").size(), 2u);  // never unloaded twice
}

TEST_F(Slots, ASwitchReopensTheDictionariesAndSetsTheModeOnlyWhenTheyDiffer) {
    FakeEngine& engine = FakeEngine::get();
    const int32_t a = init(0), b = init(0);
    for (int32_t client : {a, b}) {
        // For a, the active client, this reaches the engine at once. For b it is stored, and as
        // both lists are equal, the switches below have nothing to reopen.
        EXPECT_EQ(server_->SetDictName(client, "W/u\tS", 0), 0);
        EXPECT_EQ(server_->SetMode(client, "K"), 0);
    }
    for (int32_t client : {b, a, b, a})
        EXPECT_EQ(server_->ActivateClient(client), 0);
    EXPECT_EQ(engine.calls("setdicname").size(), 1u);  // a's, while active
    EXPECT_EQ(engine.calls("setmode").size(), 1u);

    // The last switch went to a, so b's new mode waits until b is activated.
    EXPECT_EQ(server_->SetMode(b, "CK"), 0);
    EXPECT_EQ(server_->ActivateClient(b), 0);
    EXPECT_EQ(engine.calls("setmode").back(), "setmode 2 CK");
    EXPECT_EQ(server_->ActivateClient(a), 0);
    EXPECT_EQ(engine.calls("setmode").back(), "setmode 1 K");
    EXPECT_EQ(engine.calls("setdicname").size(), 1u);

    // A list that fails to open leaves the engine's list unknown: the next
    // switch opens the client's own again.
    EXPECT_EQ(server_->SetDictName(b, "bad\tS", 0), 0);
    EXPECT_EQ(server_->ActivateClient(b), ST_FILE_OPEN);
    EXPECT_EQ(server_->ActivateClient(a), 0);
    // The fake keeps the bad list as open even though it reports failure, so a works with the
    // right dictionaries only if the server sends a's list again.
    EXPECT_EQ(engine.calls("setdicname").back(), "setdicname 1 W/u\tS");
    EXPECT_EQ(engine.dictList, "W/u\tS");
}

TEST_F(Slots, CommandZeroOrNoWindowTranslatesOnTheCallingThread) {
    const int32_t withWindow = init(), without = init(0);
    // Each pair lacks one of the two things an asynchronous job needs: the first has no command,
    // the second no window.
    for (auto [client, command] : {std::pair{withWindow, 0}, std::pair{without, kCommand}}) {
        std::vector<char> out(64);
        int32_t length = 64;
        EXPECT_EQ(translate(client, "cat", command, &out, &length), 0);
        EXPECT_STREQ(out.data(), "<cat>");
        EXPECT_EQ(length, 6);
        EXPECT_EQ(server_->IsBusy(), 0);
    }
    EXPECT_EQ(posts_.count(), 0u);
}

TEST_F(Slots, ASynchronousResultNeverOverrunsTheString) {
    const int32_t client = init();
    std::vector<char> out(8, 'x');
    int32_t length = 1000;  // more than the string holds: the string's capacity decides
    // "<elephant>" takes 11 bytes with its NUL, which fits the claimed 1000 but not the 8 the
    // string really has.
    EXPECT_EQ(translate(client, "elephant", 0, &out, &length), ST_SENTENCE_TOO_LONG);
    EXPECT_EQ(std::string(out.data(), 8), std::string(8, 'x'));
}

TEST_F(Slots, AnAsynchronousJobPostsItsCompletionAndHoldsTheEngineUntilFetched) {
    const int32_t a = init(), b = init();
    finishedJob(a, "dog");
    EXPECT_EQ(posts_.posted.back(), std::make_pair(kWindow, uint32_t(kCommand)));
    // The job is done, yet its result still lives in the engine; a switch now would lose it, so
    // the engine counts as busy until a fetches.
    EXPECT_EQ(server_->IsBusy(), 1);
    EXPECT_EQ(server_->ActivateClient(b), ST_SRV_BUSY);
    // Even the client that owns the result may not change the mode before fetching.
    EXPECT_EQ(server_->SetMode(a, "K"), ST_SRV_BUSY);

    std::vector<char> out(64);
    int32_t length = 64;
    // The refusal must not consume the result, which a still fetches on the next line.
    EXPECT_EQ(fetch(b, &length, &out), ST_SRV_NOT_ACTIVE);  // not the active client
    EXPECT_EQ(fetch(a, &length, &out), 0);
    EXPECT_STREQ(out.data(), "<dog>");
    EXPECT_EQ(length, 6);
    EXPECT_EQ(server_->IsBusy(), 0);
    EXPECT_EQ(server_->ActivateClient(b), 0);
}

// Two limits act differently. The room in length cuts the text, while a string capacity that is
// too small copies nothing and keeps the result. Room 1001 gives 1000 text bytes and a NUL. Room
// 1024 would end inside a two-byte character, so 1022 text bytes and a NUL make 1023. A negative
// room gives the result up.
TEST_F(Slots, GetTranDataRoomRules) {
    FakeEngine::get().outputBytes = 3000;
    const int32_t client = init();
    struct Case {
        const char* name;
        uint32_t capacity;
        int32_t length;
        int status;
        int32_t lengthAfter;
        bool copied, busyAfter;
    };
    const Case cases[] = {
        {"a short string keeps the result", 1024, 65536, 0, 3000, false, true},
        {"a long string takes it whole", 65536, 65536, 0, 3000, true, false},
        {"a short room cuts it, terminated", 65536, 1001, 0, 1001, true, false},
        {"a cut never splits a character", 65536, 1024, 0, 1023, true, false},
        {"a negative room copies nothing", 65536, -1, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needs an idle engine, so every case has to end with the result fetched or dropped.
        finishedJob(client, "long");
        std::vector<char> out(c.capacity, 'x');
        int32_t length = c.length;
        EXPECT_EQ(fetch(client, &length, &out), c.status);
        EXPECT_EQ(length, c.lengthAfter);
        EXPECT_EQ(server_->IsBusy(), c.busyAfter ? 1 : 0);
        // The translation starts with byte 0x88, so an 'x' still in front means that nothing was
        // copied.
        EXPECT_EQ(out[0] != 'x', c.copied);
        if (c.copied) {
            EXPECT_EQ(std::strlen(out.data()), size_t(length - 1));  // ends with its NUL
        }
        // Shows that the kept result is still whole, and frees the engine for the next case.
        if (c.busyAfter) {
            std::vector<char> longer(65536);
            length = 65536;
            EXPECT_EQ(fetch(client, &length, &longer), 0);
            EXPECT_EQ(length, 3000);
        }
    }
}

TEST_F(Slots, GetTranDataNeverWritesBeyondTheClientsString) {
    FakeEngine::get().outputBytes = 3000;
    const int32_t client = init();
    // The capacities lie around the 3000 bytes needed: none at all, one byte short, and an exact
    // fit.
    const struct {
        uint32_t capacity;
        bool copied;
    } cases[] = {{0, false}, {2999, false}, {3000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        finishedJob(client, "long");
        // The string's capacity, then a guard whose bytes must stay.
        std::vector<char> out(c.capacity + 8, 'x');
        int32_t length = 3000;  // the room the client claims
        EXPECT_EQ(server_->GetTranData(client, &length, SlotText{out.data(), c.capacity}), 0);
        EXPECT_EQ(length, 3000);
        EXPECT_EQ(std::string(out.begin() + c.capacity, out.end()), std::string(8, 'x'));
        // With capacity 0 the first byte belongs to the guard, so it says nothing about a copy.
        EXPECT_EQ(c.capacity > 0 && out[0] != 'x', c.copied);
        if (!c.copied) {  // kept for a call with a longer string
            std::vector<char> longer(3000);
            length = 3000;
            EXPECT_EQ(fetch(client, &length, &longer), 0);
        }
    }
}

TEST_F(Slots, TranStop) {
    const int32_t a = init(), b = init();
    std::vector<char> out(64, 'x');
    int32_t length = 64;
    // Stopping is reserved for the active client, which is a, although no job is running.
    EXPECT_EQ(server_->TranStop(b), ST_SRV_BUSY);  // not the active client

    // Idle: the completion comes at once and carries -3001.
    EXPECT_EQ(server_->TranStop(a), 0);
    ASSERT_TRUE(posts_.waitFor(1));
    EXPECT_EQ(fetch(a, &length, &out), ST_STOPPED);
    EXPECT_EQ(out[0], 'x');

    // Busy: the engine stops at its next probe and the worker reports it.
    ASSERT_EQ(translate(a, "wait", kCommand, &out, &length), 0);
    // The stop must find the job inside the engine; sent earlier, it might test another path.
    ASSERT_TRUE(FakeEngine::get().waitInside());
    EXPECT_EQ(server_->TranStop(a), 0);
    ASSERT_TRUE(posts_.waitFor(2));
    // Unlike a finished translation, a stopped job has no text to keep, so the engine is free
    // before the fetch, and the status can still be fetched.
    EXPECT_EQ(server_->IsBusy(), 0);
    EXPECT_EQ(fetch(a, &length, &out), ST_STOPPED);
    EXPECT_EQ(server_->ActivateClient(b), 0);
}

TEST_F(Slots, AJobPastTheTimeOutEndsAtTheNextProbe) {
    const int32_t client = init(kWindow, 3000);
    std::vector<char> out(64);
    int32_t length = 64;
    ASSERT_EQ(translate(client, "wait", kCommand, &out, &length), 0);
    ASSERT_TRUE(FakeEngine::get().waitInside());
    EXPECT_EQ(fetch(client, &length, &out), ST_SRV_BUSY);  // nothing to fetch yet
    // One millisecond beyond the limit of 3000. The held job polls the probe about every
    // millisecond of real time, so it soon sees the moved clock.
    advance(3001);
    ASSERT_TRUE(posts_.waitFor(1));
    EXPECT_EQ(fetch(client, &length, &out), ST_TIMEOUT);
}

TEST_F(Slots, AFinishedJobLeftUnfetchedGoesStale) {
    const int32_t a = init(kWindow, 1000), b = init();
    // Repeats the 1000 because the last Init sets the time-out for all clients, and b's Init had
    // just raised it to 10000.
    const int32_t c = init(kWindow, 1000);
    finishedJob(a, "dog");
    // Exactly at the limit the result is still protected; one millisecond more and another client
    // may take the engine.
    advance(1000 + SLOT_STALE_MS);
    EXPECT_EQ(server_->ActivateClient(b), ST_SRV_BUSY);
    advance(1);
    EXPECT_EQ(server_->ActivateClient(b), 0);
    EXPECT_EQ(server_->IsBusy(), 0);

    // A job still inside the engine is never overtaken, however long it takes.
    std::vector<char> out(64);
    int32_t length = 64;
    ASSERT_EQ(translate(c, "wait", kCommand, &out, &length), 0);
    ASSERT_TRUE(FakeEngine::get().waitInside());
    const size_t before = posts_.count();
    {
        // The held job reads probe under the same mutex. With no probe, the time-out cannot reach
        // it, and just the release lets it out.
        std::lock_guard<std::mutex> lock(FakeEngine::get().mu);
        FakeEngine::get().probe = nullptr;  // an engine stage that does not poll
    }
    advance(60000);
    EXPECT_EQ(server_->ActivateClient(b), ST_SRV_BUSY);
    FakeEngine::get().releaseWait();
    // The clock may move on only after the completion, since the stale rule is meant for a job
    // that has left the engine.
    ASSERT_TRUE(posts_.waitFor(before + 1));
    advance(1000 + SLOT_STALE_MS + 1);
    EXPECT_EQ(server_->ActivateClient(b), 0);
}

TEST_F(Slots, TheSwitchSavesAndRestoresEachClientsContext) {
    FakeEngine& engine = FakeEngine::get();
    const int32_t a = init(0), b = init(0);
    std::vector<char> out(64);
    int32_t length = 64;
    EXPECT_EQ(server_->SetDictName(a, "W/a/user\tS", 0), 0);  // active: opened now
    EXPECT_EQ(engine.dictList, "W/a/user\tS");
    EXPECT_EQ(server_->SetMode(a, "CK"), 0);
    EXPECT_EQ(translate(a, "cat", 0, &out, &length), 0);

    // b has no list of its own: a's stays open.
    length = 64;
    // No explicit activation: translating for b performs the switch, which saves a's sentence and
    // state on the way.
    EXPECT_EQ(translate(b, "dog", 0, &out, &length), 0);
    EXPECT_EQ(engine.dictList, "W/a/user\tS");
    // b never set a mode, so its empty one is sent to replace a's "CK".
    EXPECT_EQ(engine.calls("setmode 2"), std::vector<std::string>{"setmode 2 "});
    // A list stored for a client that is not active waits for its switch.
    EXPECT_EQ(server_->SetDictName(a, "W/a/other\tS", 0), 0);
    EXPECT_EQ(engine.dictList, "W/a/user\tS");

    // Back to a: its list, its mode and its sentence.
    EXPECT_EQ(server_->ActivateClient(a), 0);
    EXPECT_EQ(engine.dictList, "W/a/other\tS");
    EXPECT_EQ(engine.calls("setmode 1").back(), "setmode 1 CK");
    // The switch hands back a's source, translation and state as they were saved when b took over.
    EXPECT_EQ(engine.calls("setinfo").back(), "setinfo 1 cat <cat> state of <cat>");

    // The client that is not active reads its saved copy.
    unsigned char info[kInfoBlockBytes] = {};
    std::vector<char> state(64);
    length = 64;
    // a is active now, so the engine holds "<cat>"; an answer about "<dog>" can only come from b's
    // saved copy.
    EXPECT_EQ(server_->GetInfo(b, &length, SlotText{state.data(), 64}, info), 0);
    EXPECT_STREQ(state.data(), "state of <dog>");
    // A string too short: nothing copied, the length tells the room needed.
    std::vector<char> shortState(4, 'x');
    EXPECT_EQ(server_->GetInfo(b, &length, SlotText{shortState.data(), 4}, info), 0);
    // "state of <dog>" has 14 characters, and the NUL makes 15.
    EXPECT_EQ(length, 15);
    EXPECT_EQ(shortState[0], 'x');
}

TEST_F(Slots, InfoBlockCountsAbove32AreRefused) {
    const int32_t client = init(0);
    // The first byte of the block is its count, here one above the limit.
    unsigned char info[kInfoBlockBytes] = {33};
    std::vector<char> out(64);
    int32_t length = 64;
    EXPECT_EQ(server_->TranslateSimple(client, 1, "a", &length, SlotText{out.data(), 64}, info, 0),
              ST_SRV_ARG_MISMATCH);
    EXPECT_EQ(server_->GetInfo(client, &length, SlotText{out.data(), 64}, info),
              ST_SRV_ARG_MISMATCH);
    // The refusal comes before the engine is touched.
    EXPECT_TRUE(FakeEngine::get().calls("translate").empty());
}

TEST_F(Slots, TheLockKeepsOtherClientsOut) {
    const int32_t a = init(), b = init();
    // Set directly in the fake, and it counts as a's because a is the active client.
    FakeEngine::get().locked = true;  // a took the lock
    EXPECT_EQ(server_->ActivateClient(b), ST_SRV_BUSY);
    EXPECT_EQ(server_->ActivateClient(a), 0);
    EXPECT_EQ(server_->End(a), 0);  // ending the holder releases it
    EXPECT_FALSE(FakeEngine::get().locked);
    EXPECT_EQ(server_->ActivateClient(b), 0);
}

TEST_F(Slots, HandlesAreBoundToTheirConnection) {
    // Both share connection 7, so its end must free two slots, while c on connection 8 stays.
    const int32_t a = init(kWindow, 10000, 7), b = init(kWindow, 10000, 7);
    const int32_t c = init(kWindow, 10000, 8);
    EXPECT_TRUE(server_->Owns(a, 7));
    EXPECT_FALSE(server_->Owns(a, 8));
    // A handle beyond the table gets a plain no and must not index past it.
    EXPECT_FALSE(server_->Owns(129, 7));
    FakeEngine::get().locked = true;
    server_->EndConnection(7);  // a connection gone: its slots and its lock
    EXPECT_FALSE(server_->Owns(b, 7));
    EXPECT_EQ(server_->ClientCount(), 1);
    EXPECT_FALSE(FakeEngine::get().locked);
    // With a gone and the lock released, the surviving client can take the engine.
    EXPECT_EQ(server_->ActivateClient(c), 0);
}

TEST_F(Slots, EndingTheLastClientDuringAJobWaitsForItToLeaveTheEngine) {
    const int32_t client = init();
    std::vector<char> out(64);
    int32_t length = 64;
    ASSERT_EQ(translate(client, "wait", kCommand, &out, &length), 0);
    ASSERT_TRUE(FakeEngine::get().waitInside());
    EXPECT_EQ(server_->End(client), 0);  // asks the job to stop, then unloads the engine
    // calls matches by prefix and would also return "term while inside", so this exact list proves
    // that the unload waited until the job was out.
    EXPECT_EQ(FakeEngine::get().calls("term"), std::vector<std::string>{"term"});
    EXPECT_EQ(posts_.count(), 0u);  // nobody is left to tell
}

TEST_F(Slots, WithoutAWorkerAnAsynchronousJobFailsAndSaysSo) {
    // Replaces the fixture's server with one that has no worker; the engine behind it is the same.
    server_ = make(false);
    const int32_t client = init();
    std::vector<char> out(64);
    int32_t length = 64;
    EXPECT_EQ(translate(client, "cat", kCommand, &out, &length), ST_WORKER_START);
    // The failure is returned and also posted, so a client that waits for its completion message
    // is not left hanging.
    ASSERT_TRUE(posts_.waitFor(1));
    EXPECT_EQ(fetch(client, &length, &out), ST_WORKER_START);
    EXPECT_EQ(server_->IsBusy(), 0);
}

TEST_F(Slots, SetClientWndExchangesTheWindow) {
    const int32_t client = init(0);
    int32_t window = 0x200;
    EXPECT_EQ(server_->SetClientWnd(client, &window), 0);
    // The old window comes back in the same variable; it was 0, which had made this client
    // synchronous.
    EXPECT_EQ(window, 0);
    finishedJob(client, "cat");  // now asynchronous, posted to the new window
    EXPECT_EQ(posts_.posted.back().first, 0x200u);
}

}  // namespace

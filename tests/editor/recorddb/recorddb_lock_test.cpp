// One writer at a time: a writable open locks the file against other
// writers; readers share it. A write that fails (a full disk) gives its status
// and leaves a file that still reads.
#include "recorddb_fixture.h"

#include "platform/status.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <memory>

namespace {

// Files of this process cannot grow past `size` bytes while it lives: writes
// beyond fail as on a full disk.
class DiskFull {
public:
    explicit DiskFull(std::uint64_t size) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &oldAction_);
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        rlimit limit = oldLimit_;
        limit.rlim_cur = size;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        sigaction(SIGXFSZ, &oldAction_, nullptr);
    }

private:
    struct sigaction oldAction_ {};
    rlimit oldLimit_{};
};

struct LockCase {
    const char* name;
    const char* first;
    const char* second;
    int expected;
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordDbLockTest : public RecordDbTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(RecordDbLockTest, WritersExcludeEachOther) {
    const LockCase& c = GetParam();
    std::string path = PathOf("locked.db");
    StringDb setup;
    ASSERT_EQ(setup.Open(path.c_str(), "w+", 0, 0, 0), 0);
    ASSERT_EQ(setup.Insert("kept", 1, 2), 0);
    ASSERT_EQ(setup.Close(), 0);

    StringDb first, second;
    ASSERT_EQ(first.Open(path.c_str(), c.first, 0, 0, 0), 0);
    EXPECT_EQ(second.Open(path.c_str(), c.second, 0, 0, 0), c.expected);
    EXPECT_EQ(second.Close(), 0);
    ASSERT_EQ(first.Close(), 0);

    // The refused opener destroyed nothing, and it gets in once the first
    // has closed.
    ASSERT_EQ(second.Open(path.c_str(), c.second, 0, 0, 0), 0);
    if (c.first[0] != 'w' && c.second[0] != 'w') {
        EXPECT_EQ(second.Seek("kept"), 1);
    }
    EXPECT_EQ(second.Close(), 0);
}

INSTANTIATE_TEST_SUITE_P(Openers, RecordDbLockTest,
                         ::testing::Values(LockCase{"UpdateThenUpdate", "r+", "r+", ST_FILE_OPEN},
                                           LockCase{"UpdateThenCreate", "r+", "w+", ST_FILE_OPEN},
                                           LockCase{"CreateThenUpdate", "w+", "r+", ST_FILE_OPEN},
                                           LockCase{"ImageThenUpdate", "r+65536", "r+",
                                                    ST_FILE_OPEN},
                                           LockCase{"UpdateThenRead", "r+", "r", 0},
                                           LockCase{"ReadThenUpdate", "r", "r+", 0},
                                           LockCase{"ReadThenRead", "r", "r", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordDbTest, WriterInAnotherProcessIsRefused) {
    std::string path = PathOf("shared.db");
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "w+", 0, 0, 0), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StringDb other;
        _exit(other.Open(path.c_str(), "r+", 0, 0, 0) == ST_FILE_OPEN ? 0 : 1);
    }
    int wstatus = 0;
    ASSERT_EQ(waitpid(child, &wstatus, 0), child);
    EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0);
    EXPECT_EQ(db.Close(), 0);
}

// The disk fills up (a file size limit stands in for it) while a split
// appends a block over the index of the last close: the insertion fails,
// and after Close the file still reads with every key inserted before.
TEST_F(RecordDbTest, FailedSplitLeavesAReadableFile) {
    std::string path = PathOf("full.db");
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "w+", 0, 4, 8), 0);
    std::vector<Entry> expected;
    for (int i = 0; i < 6; ++i) {
        std::string k = "k" + std::to_string(i);
        ASSERT_EQ(db.Insert(k, i, i), 0);
        expected.push_back({k, i, i});
    }
    ASSERT_EQ(db.Close(), 0);

    int status = 0;
    auto full = std::make_unique<DiskFull>(ReadBytes(path).size());
    ASSERT_EQ(db.Open(path.c_str(), "r+", 0, 4, 8), 0);
    for (int i = 6; i < 20 && status == 0; ++i) {
        std::string k = "k" + std::to_string(i);
        status = db.Insert(k, i, i);
        if (status == 0)
            expected.push_back({k, i, i});
    }
    int closed = db.Close();
    full.reset();
    EXPECT_EQ(status, ST_FILE_WRITE);
    EXPECT_EQ(closed, 0);
    std::sort(expected.begin(), expected.end(),
              [](const Entry& x, const Entry& y) { return x.key < y.key; });

    ASSERT_EQ(db.Open(path.c_str(), "r", 0, 4, 8), 0);
    int walked = -1;
    EXPECT_EQ(WalkForward(db, &walked), expected);
    EXPECT_EQ(walked, 0);
}

// An in-memory image that cannot be written back whole at close.
TEST_F(RecordDbTest, ImageNotWrittenBackGivesCloseStatus) {
    std::string path = PathOf("image.db");
    StringDb db;
    ASSERT_EQ(db.Open(path.c_str(), "w+1000000", 0, 4, 8), 0);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(db.Insert("k" + std::to_string(i), i, i), 0);
    int closed;
    {
        DiskFull full(100);
        closed = db.Close();
    }
    EXPECT_EQ(closed, ST_FILE_CLOSE);
}

}  // namespace

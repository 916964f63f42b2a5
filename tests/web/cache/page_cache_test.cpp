// The translated-page cache: checksums and names, the best match, the
// folder and its temporary names, pruning and clearing (which touch only the
// cache's own files), the disk check past 4 GB, touch and a swap that rolls
// back.
#include "web/cache/page_cache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

void write_file(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are in the file before the caller goes on. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const std::string& path) {
    // A file that cannot be opened reads as an empty string, just like an empty file, so the swap
    // test also compares the folder's names.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A file of `megabytes` (sparse) whose last write was at `mtime`.
void make_sized(const std::string& path, uint64_t megabytes, time_t mtime) {
    const int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // Setting the length can change the write time too, so futimens has to come after it.
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(megabytes << 20)), 0);
    const timespec times[2] = {{mtime, 0}, {mtime, 0}};
    ASSERT_EQ(futimens(fd, times), 0);
    close(fd);
}

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // The directory iterator gives names in no set order, so they are sorted here and a test
    // writes its expected list in byte order. Folders are listed as well as files.
    std::sort(names.begin(), names.end());
    return names;
}

uint32_t crc_of(const std::string& bytes) {
    return ~crc32_update(0xFFFFFFFFu, bytes.size(),
                         reinterpret_cast<const unsigned char*>(bytes.data()));
}

// The cache's clock and free space, set by a test.
struct FakeSystem {
    time_t now = 1'700'000'000;
    uint64_t freeBytes = 0;
};

// Replaces the cache's clock and free space through cache_set_system. The lambdas capture nothing
// and reach the FakeSystem through the context pointer, so a test can change system_ at any moment
// and the next call sees it. TearDown has to put the previous system back while system_ still
// exists, or the cache would keep a pointer into a destroyed fixture.
class CacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        config_.cacheDir = dir_.path() + "/";
        previous_ =
            cache_set_system({[](const void* c) { return static_cast<const FakeSystem*>(c)->now; },
                              [](const void* c, const std::string&, uint64_t* bytes) {
                                  *bytes = static_cast<const FakeSystem*>(c)->freeBytes;
                                  return true;
                              },
                              &system_});
    }
    void TearDown() override { cache_set_system(previous_); }

    std::string file(const std::string& name) const { return dir_.file(name); }

    TempDir dir_;
    CacheConfig config_;
    FakeSystem system_;
    CacheSystem previous_;
};

TEST(CacheChecksum, IsCrc32Bzip2OverTheWholeFile) {
    EXPECT_EQ(crc_of("123456789"), 0xFC891918u);
    EXPECT_EQ(crc_of(""), 0u);
    TempDir dir;
    struct Case {
        std::string bytes;
    } cases[] = {{""}, {"123456789"}, {std::string(1024, 'a')}, {std::string(3000, '\xE9') + "x"}};
    for (const Case& c : cases) {
        const std::string path = dir.file("src.htm");
        write_file(path, c.bytes);
        // Starts at 1 because the empty source's checksum is 0: a call that returned true without
        // storing a result would otherwise pass.
        uint32_t crc = 1;
        ASSERT_TRUE(cache_file_crc(path, &crc));
        EXPECT_EQ(crc, crc_of(c.bytes)) << c.bytes.size() << " bytes";
    }
    uint32_t crc = 0;
    EXPECT_FALSE(cache_file_crc(dir.file("missing"), &crc));
}

TEST(CacheNames, OptionMaskFollowsEachSetting) {
    using F = EjTranslationMode::Flag;
    // Each option has a bit of its own, and the three numbers count as set when they are not zero:
    // link 7 gives 0x20 and addOrg -1 gives 0x80, not their own bits. LONG with NAKAGURO gives
    // 0x12, two bits joined.
    struct Case {
        std::vector<F> on;
        int32_t link, headOnly, addOrg;
        uint32_t mask;
    } cases[] = {
        {{}, 0, 0, 0, 0x00},
        {{F::UP}, 0, 0, 0, 0x01},
        {{F::LONG, F::NAKAGURO}, 0, 0, 0, 0x12},
        {{F::MEIREI, F::DESUMASU}, 0, 0, 0, 0x0C},
        {{}, 7, 0, 0, 0x20},
        {{}, 0, 1, 0, 0x40},
        {{}, 0, 0, -1, 0x80},
        {{F::UP, F::LONG, F::MEIREI, F::DESUMASU, F::NAKAGURO}, 1, 1, 1, 0xFF},
    };
    for (const Case& c : cases) {
        EjTranslationMode mode;
        for (int& f : mode.flag)
            f = 0;
        mode.flag[F::USE_LEARN] = 1;  // not an option of the cache
        for (F f : c.on)
            mode.flag[f] = 1;
        EXPECT_EQ(cache_option_mask(mode, c.link, c.headOnly, c.addOrg), c.mask) << c.mask;
    }
}

TEST_F(CacheTest, PageNameIsChecksumAndOptions) {
    const std::string source = file("~ple0001.htm");
    write_file(source, "123456789");
    // The name is eight lower-case hexadecimal digits of the checksum followed by four of the
    // options, so options 0x85 become 0085 after fc891918.
    struct Case {
        uint32_t options;
        std::string name;
    } cases[] = {
        {0x00, "fc8919180000.htm"}, {0x85, "fc8919180085.htm"}, {0xFF, "fc89191800ff.htm"}};
    for (const Case& c : cases) {
        config_.options = c.options;
        EXPECT_EQ(cache_page_name(config_, source), config_.cacheDir + c.name);
    }
    write_file(source, "");
    config_.options = 3;
    EXPECT_EQ(cache_page_name(config_, source), config_.cacheDir + "000000000003.htm");
    // A source that cannot be read gives an empty name, while an empty source has a valid name
    // that starts with eight zeros, so the two stay apart.
    EXPECT_EQ(cache_page_name(config_, file("missing.htm")), "");
}

TEST(CacheNames, FileMaskNeedsATwelveCharacterStem) {
    // The mask is read from the last four digits of a stem of exactly twelve characters. Stems of
    // eleven or thirteen give 0, and so does one with zz among those digits. The folder may end in
    // either kind of slash, and neither a folder nor an extension is required.
    struct Case {
        std::string path;
        uint32_t mask;
    } cases[] = {
        {"/c/fc8919180085.htm", 0x85}, {"/c/fc891918ffff.htm", 0xFFFF},
        {"fc8919180012", 0x12},        {"/c/fc891918085.htm", 0},
        {"/c/fc89191800850.htm", 0},   {"/c/~ple0001.htm", 0},
        {"/c/fc891918zz85.htm", 0},    {"c:\\cache\\fc8919180040.htm", 0x40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cache_file_mask(c.path), c.mask) << c.path;
}

TEST(CacheNames, ScoreCountsAgreeingBitsOutsideTheMatchMask) {
    // The score is the number of the low eight bits that are set in notMatch and equal in f and
    // cur. For 0x01 against 0x03 with ~0x01, bits 1 to 7 count and bit 1 differs, which leaves 6.
    // With 0xFF00 no low bit counts, so the score is 0.
    struct Case {
        uint32_t f, cur, notMatch;
        int32_t score;
    } cases[] = {
        {0x00, 0x00, ~0u, 8},    {0xFF, 0x00, ~0u, 0},     {0x0F, 0x0F, ~0xFFFFu, 0},
        {0x01, 0x03, ~0x01u, 6}, {0x01, 0x03, 0xFF00u, 0}, {0xA5, 0xA5, 0x0Fu, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cache_score(c.f, c.cur, c.notMatch), c.score) << c.f << " " << c.cur;
}

TEST_F(CacheTest, BestMatchTakesTheMostAgreeingAllowedTranslation) {
    const std::string crc = "fc891918";
    for (const char* mask : {"0001", "0003", "0030", "00f0"})
        write_file(file(crc + mask + ".htm"), "page");
    // Two decoys: the first has a fitting mask but another checksum, the second the very options
    // asked for but another extension. Neither may be returned.
    write_file(file("0000000a0003.htm"), "another source");
    write_file(file(crc + "0002.txt"), "not a page");
    const std::string exact = config_.cacheDir + crc + "0002.htm";
    // With mask 0 and options 0x02, the file 0003 differs in one bit and scores 7, against 6 for
    // 0001 and 5 for 0030. Equal zero bits count as agreement too. For 0xF0 with mask 0xF0, 0030
    // is a candidate although bits 6 and 7 differ, because agreeing in some bits of the mask is
    // enough. It then ties with 00f0 at 4 in the low bits.
    struct Case {
        uint32_t cur, matchMask;
        std::string best;  // empty: none
    } cases[] = {
        // Every option must agree: only the exact name could hit.
        {0x02, 65535, ""},
        {0x02, 0xFF, ""},
        // Mask 0: any translation of the source; most agreeing, first of ties.
        {0x02, 0, "0003"},
        {0x33, 0, "0003"},  // ties with 0030
        {0x30, 0, "0030"},
        // The match mask's bits decide candidates; the others the score.
        {0x01, 0x01, "0001"},
        {0x30, 0x20, "0030"},
        {0xF0, 0xF0, "0030"},  // ties with 00f0 outside the mask
        {0x00, 0x0F, "0001"},
        // No candidate agrees in a bit of the mask.
        {0x100, 0x100, ""},
    };
    for (const Case& c : cases) {
        config_.options = c.cur;
        config_.matchMask = c.matchMask;
        const std::string expected = c.best.empty() ? "" : config_.cacheDir + crc + c.best + ".htm";
        EXPECT_EQ(cache_best_match(config_, exact), expected)
            << std::hex << c.cur << " " << c.matchMask;
    }
}

TEST_F(CacheTest, FolderWithoutItsSeparatorStillHoldsTheFiles) {
    const std::string source = file("src");
    write_file(source, "123456789");
    config_.cacheDir = dir_.file("cache");  // no final separator
    EXPECT_EQ(cache_folder(config_), dir_.file("cache") + "/");
    EXPECT_TRUE(fs::is_directory(dir_.file("cache")));
    EXPECT_EQ(cache_page_name(config_, source), dir_.file("cache/fc8919180000.htm"));
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(cache_temp_name(config_, "~ple", "htm").rfind(dir_.file("cache/~ple"), 0), 0u);

    TempDir program;
    CacheConfig byProgram;
    byProgram.programFolder = program.path();
    EXPECT_EQ(cache_folder(byProgram), program.path() + "/Cache/");
    EXPECT_TRUE(fs::is_directory(program.file("Cache")));
}

TEST_F(CacheTest, TempNamesAreFreshAndMadeByTheCacheAlone) {
    // The low sixteen bits of the time become the four hexadecimal digits: 0x12345 gives 2345. A
    // prefix is cut to four characters, so ~plin becomes ~pli. The rows share one folder and the
    // files stay there, so the last row depends on the first having taken ~ple2345.htm.
    system_.now = 0x12345;
    struct Case {
        std::string prefix, extension, name;
    } cases[] = {
        {"~ple", "htm", "~ple2345.htm"},
        {"~plin", "html", "~pli2345.html"},
        {"x", "tmp", "x2345.tmp"},
        {"~ple", "htm", "~ple2346.htm"},  // the first is taken
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cache_temp_name(config_, c.prefix, c.extension), config_.cacheDir + c.name);
        struct stat st {};
        ASSERT_EQ(lstat(file(c.name).c_str(), &st), 0) << c.name;
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 0077, 0u) << "only the owner may use " << c.name;
    }
    // A link planted under the next name is passed over, never written through.
    ASSERT_EQ(symlink(file("elsewhere").c_str(), file("cnv2345.tmp").c_str()), 0);
    EXPECT_EQ(cache_temp_name(config_, "cnv", "tmp"), config_.cacheDir + "cnv2346.tmp");
    // The planted link points at a name that does not exist. Opening it for writing with creation
    // would have made that file.
    EXPECT_FALSE(fs::exists(file("elsewhere")));
}

TEST(CacheNames, OwnNamesAreTheOnlyOnesDeleted) {
    // An own name is twelve hexadecimal digits with .htm, a known prefix with four such digits and
    // its extension, or sch.log, and case does not matter in the page names. One digit too few, a
    // g among the digits or a further extension makes it someone else's file.
    struct Case {
        const char* name;
        bool own;
    } cases[] = {
        {"fc8919180085.htm", true},  {"FC8919180085.HTM", true}, {"~ple2345.htm", true},
        {"~pli0000.htm", true},      {"~plo0000.htm", true},     {"~plj0000.htm", true},
        {"~c1a2b.htm", true},        {"cnv0001.tmp", true},      {"xffff.tmp", true},
        {"sch.log", true},           {"fc891918008.htm", false}, {"fc8919180085.html", false},
        {"fc89191800g5.htm", false}, {"notes.txt", false},       {"x.tmp", false},
        {"xyz12.tmp", false},        {"~ple2345.doc", false},    {"report.htm", false},
        {"cache.htm", false},        {"sch.log.bak", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cache_owns_name(c.name), c.own) << c.name;
}

TEST_F(CacheTest, PruningDeletesOnlyOldCacheFilesOldestFirstUntilUnderTheLimit) {
    config_.keepDays = 2;
    const time_t day = 86400, now = system_.now;
    struct File {
        const char* name;
        uint64_t megabytes;
        time_t age;
    };
    // Size starts the pruning and age limits it. In the third row 4 MB stand against a limit of 3:
    // the five-day file goes and leaves 3 MB, which is not yet under the limit, so the four-day
    // file goes too. At 2 MB the three-day file may stay although it is older than keepDays.
    struct Case {
        const char* what;
        std::vector<File> files;
        uint32_t maxMegabytes;
        std::vector<std::string> deleted;  // in order
    } cases[] = {
        {"over size, all young",
         {{"000000010000.htm", 3, 1 * day}, {"000000020000.htm", 3, day / 2}},
         4,
         {}},
        {"under size, all old",
         {{"000000010000.htm", 1, 10 * day}, {"000000020000.htm", 1, 9 * day}},
         3,
         {}},
        {"old files go, oldest first, until under",
         {{"000000030000.htm", 1, 3 * day},
          {"000000010000.htm", 1, 5 * day},
          {"000000020000.htm", 1, 4 * day},
          {"000000040000.htm", 1, 1 * day}},
         3,
         {"000000010000.htm", "000000020000.htm"}},
        {"a young file among old ones stays",
         {{"000000010000.htm", 2, 6 * day}, {"000000020000.htm", 2, day}, {"sch.log", 1, 5 * day}},
         2,
         {"000000010000.htm", "sch.log"}},
        {"other files of the folder are never deleted",
         {{"notes.txt", 5, 30 * day}, {"000000010000.htm", 1, 3 * day}},
         1,
         {"000000010000.htm"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        for (const File& f : c.files)
            make_sized(dir.file(f.name), f.megabytes, now - f.age);
        std::vector<std::string> forgotten;
        // The result is 1 in each row, also when nothing was deleted or young files keep the
        // folder over its limit. The callback gets the full path of each deleted file, in the
        // order of deletion.
        EXPECT_EQ(cache_prune(config_, c.maxMegabytes, dir.path(),
                              [&](const std::string& path) { forgotten.push_back(path); }),
                  1);
        std::vector<std::string> expected, left;
        for (const std::string& name : c.deleted)
            expected.push_back(dir.file(name));
        EXPECT_EQ(forgotten, expected) << c.what;
        for (const File& f : c.files)
            EXPECT_EQ(fs::exists(dir.file(f.name)),
                      std::find(c.deleted.begin(), c.deleted.end(), f.name) == c.deleted.end())
                << c.what << ": " << f.name;
    }
}

TEST_F(CacheTest, ClearingLeavesFilesTheCacheDidNotMake) {
    for (const char* name : {"fc8919180085.htm", "~ple0001.htm", "sch.log", "x0001.tmp",
                             "notes.txt", "index.htm", "fc8919180085.htm.bak"})
        write_file(file(name), "x");
    fs::create_directory(file("000000000000.htm"));  // a folder of a cache-like name
    EXPECT_EQ(cache_clear(config_), 4);
    EXPECT_EQ(names_in(dir_.path()),
              (std::vector<std::string>{"000000000000.htm", "fc8919180085.htm.bak", "index.htm",
                                        "notes.txt"}));
}

TEST_F(CacheTest, DiskRoomCountsPast4GigabytesAndPassesAtTheLimit) {
    // The limit itself is enough room and one byte less is not. Both sides need 64 bits: 5120 MB
    // are 5 << 30 bytes, and 1 << 42 bytes are 0x400000 MB, one short of the last row's demand.
    struct Case {
        uint64_t freeBytes;
        uint32_t minMegabytes;
        int room;
    } cases[] = {
        {20ull << 20, 20, 1},
        {(20ull << 20) - 1, 20, 0},
        {5ull << 30, 5120, 1},  // more than 32 bits of bytes
        {(5ull << 30) - 1, 5120, 0},
        {(1ull << 42) + (3ull << 20), 3, 1},  // would wrap to 3 MB in 32 bits
        {1ull << 42, 0x400001, 0},
    };
    for (const Case& c : cases) {
        system_.freeBytes = c.freeBytes;
        EXPECT_EQ(disk_has_room(config_, c.minMegabytes), c.room)
            << c.freeBytes << " " << c.minMegabytes;
    }
}

TEST(CacheFiles, TouchSetsThePresentTime) {
    TempDir dir;
    const std::string old = dir.file("fc8919180085.htm");
    make_sized(old, 0, 1'000'000'000);
    // The file's time is compared with whole seconds read before and after both calls. The first
    // file starts with a time far in the past, so an unchanged time fails. A missing file is
    // created, but a missing folder is not.
    const time_t before = time(nullptr);
    EXPECT_EQ(touch_file(old), 1);
    EXPECT_EQ(touch_file(dir.file("new.htm")), 1);
    const time_t after = time(nullptr);
    for (const std::string& path : {old, dir.file("new.htm")}) {
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_GE(st.st_mtime, before) << path;
        EXPECT_LE(st.st_mtime, after) << path;
    }
    EXPECT_EQ(touch_file(dir.file("no/such/folder.htm")), 0);
}

TEST_F(CacheTest, SwapExchangesFilesOrLeavesThemAsTheyWere) {
    write_file(file("a.htm"), "A");
    write_file(file("b.htm"), "B");
    EXPECT_EQ(swap_files(config_, file("a.htm"), file("b.htm")), 1);
    EXPECT_EQ(read_file(file("a.htm")), "B");
    EXPECT_EQ(read_file(file("b.htm")), "A");
    // The swap goes through a temporary name in the cache folder, and this listing shows that none
    // is left behind.
    EXPECT_EQ(names_in(dir_.path()), (std::vector<std::string>{"a.htm", "b.htm"}));

    // The second renaming fails (b is gone): a is given back its content.
    fs::remove(file("b.htm"));
    EXPECT_EQ(swap_files(config_, file("a.htm"), file("b.htm")), 0);
    EXPECT_EQ(read_file(file("a.htm")), "B");
    EXPECT_EQ(names_in(dir_.path()), (std::vector<std::string>{"a.htm"}));

    // The first fails: nothing moves and no temporary file stays.
    EXPECT_EQ(swap_files(config_, file("c.htm"), file("a.htm")), 0);
    EXPECT_EQ(names_in(dir_.path()), (std::vector<std::string>{"a.htm"}));
}

}  // namespace

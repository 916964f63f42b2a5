// Tests of the parallel text reader: both forms, normalised lookup, broken
// files and the file's own limits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "editor/partext/partext.h"
#include "platform/status.h"

namespace {

// Gives each test its own folder and an empty table. The table goes back to its file during a
// lookup, so the file has to stay in place as long as the table is in use.
class ParallelText : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the six X characters in place.
        char dir[] = "/tmp/partext-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
        table_ = par_create();
        ASSERT_NE(table_, nullptr);
    }
    void TearDown() override {
        par_free(table_);
        std::system(("rm -rf " + dir_).c_str());
    }
    // The same path is used each time, so a second call replaces the file under the table, and
    // par_load has to follow. Binary mode keeps CR LF as given.
    std::string Write(const std::string& content) {
        const std::string path = dir_ + "/pairs.out";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
        return path;
    }
    // Each lookup also checks that the returned length matches the text. A sentence that is not
    // found gives length 0 and an empty string.
    std::string Lookup(const char* sentence) {
        char out[1024];
        const int n = par_lookup(table_, sentence, out);
        EXPECT_EQ(n, int(std::string(out).size()));
        return out;
    }

    std::string dir_;
    ParallelExampleTable* table_ = nullptr;
};

TEST_F(ParallelText, BothFormsAndNormalisedLookup) {
    struct Row {
        const char* name;
        std::string file;
        int pairs;
    } rows[] = {
        {"tagged", "#S\n#L\n今日は 晴れ\n#R\nIt is fine today.\n#L\n雨\n#R\nRain.\n", 2},
        {"block", "--\n今日は 晴れ\nIt is fine today.\n--\n雨\nRain.\n", 2},
        {"block with CR LF and further lines",
         "-- 1\r\n今日は 晴れ\r\nIt is fine today.\r\nnote\r\n-- 2\r\n雨\r\nRain.", 2},
    };
    for (const Row& r : rows) {
        // One table serves all rows: loading drops the earlier pairs, otherwise the count would
        // grow from row to row.
        ASSERT_EQ(par_load(table_, Write(r.file).c_str()), r.pairs) << r.name;
        // The form is recognised from the content: the tagged file starts with a number sign, the
        // block file with dashes.
        EXPECT_EQ(table_->tagged, r.file[0] == '#') << r.name;
        // Blanks do not count in a lookup, whether ASCII, full-width or tab, inside the sentence
        // or around it.
        for (const char* form : {"今日は 晴れ", "今日は晴れ", "今日は　晴れ", " 今日は\t晴れ "})
            EXPECT_EQ(Lookup(form), "It is fine today.") << r.name << ": " << form;
        EXPECT_EQ(Lookup("雨"), "Rain.") << r.name;  // the last line without LF keeps its stop
        EXPECT_EQ(Lookup("雪"), "") << r.name;
    }
}

TEST_F(ParallelText, FirstPairWinsAndCollisionsAreWalked) {
    // Groups of four bytes are XORed: "abcdefgh" and "efghabcd" share a bucket.
    ASSERT_EQ(par_load(table_, Write("--\nabcdefgh\none\n--\nab\ntwo\n--\nab\nthree\n--\n"
                                     "efghabcd\nfour\n")
                                   .c_str()),
              4);
    std::vector<char> a, b;
    // The eight bytes form the groups "abcd" and "efgh". XOR gives the same value in either order,
    // so swapping the groups keeps the hash.
    par_normalise("abcdefgh", a);
    // The blank is removed before grouping; otherwise the groups would be shifted and the hashes
    // would differ.
    par_normalise("efgh abcd", b);
    EXPECT_EQ(par_hash(a), par_hash(b));
    // "ab" is in the file twice, and the earlier translation is the one found.
    EXPECT_EQ(Lookup("ab"), "two");
    // Equal hashes are not enough: the lookup has to compare the sentences themselves to tell
    // these two apart.
    EXPECT_EQ(Lookup("abcdefgh"), "one");
    EXPECT_EQ(Lookup("efghabcd"), "four");
}

TEST_F(ParallelText, BrokenPatternsChainNothing) {
    struct Row {
        const char* name;
        std::string file;
        int pairs;
    } rows[] = {
        {"tagged without #R lines", "#S\n#L\n一\n訳\n#L\n一\n訳\n#L\n二\n", 0},
        {"a block file ending after its source", "--\n一\n", 0},
        {"a complete pair after broken ones", "#S\n#L\n一\nx\n#L\n一\n#R\n訳\n", 1},
        {"another form", "source\ntranslation\n", 0},
        {"an empty file", "", 0},
    };
    for (const Row& r : rows) {
        ASSERT_EQ(par_load(table_, Write(r.file).c_str()), r.pairs) << r.name;
        // The count shows that a source without its translation leaves no half-made entry. In the
        // third row the broken pair has the same source as the complete one and must not hide it.
        EXPECT_EQ(table_->count, r.pairs) << r.name;
        EXPECT_EQ(Lookup("一"), r.pairs ? "訳" : "") << r.name;
    }
}

TEST_F(ParallelText, LongLinesKeepThePairsInStep) {
    // Only the first 1023 bytes of a line are used. The other 477 have to be skipped, or they
    // would be taken for the translation and shift the pairs that follow.
    const std::string longSource(1500, 'x');
    ASSERT_EQ(par_load(table_, Write("--\n" + longSource + "\nlong\n--\nshort\nok\n").c_str()), 2);
    EXPECT_EQ(Lookup("short"), "ok");
    EXPECT_EQ(Lookup(std::string(1023, 'x').c_str()), "long");
}

TEST_F(ParallelText, AtMostTenThousandPairs) {
    std::string file;
    // Numbered from 0, so s9999 is the ten-thousandth pair and the last one kept. The five after
    // it are dropped without an error.
    for (int i = 0; i < 10005; ++i)
        file += "--\ns" + std::to_string(i) + "\nt" + std::to_string(i) + "\n";
    ASSERT_EQ(par_load(table_, Write(file).c_str()), PAR_MAX_PAIRS);
    EXPECT_EQ(Lookup("s9999"), "t9999");
    EXPECT_EQ(Lookup("s10000"), "");
}

TEST_F(ParallelText, RandomFilesStayInBounds) {
    // A fixed seed, so a failing round can be repeated exactly.
    std::mt19937 random(107);
    const char* lines[] = {"#S", "#L", "#R", "--", "-- x", "a b", "ab", "", "\r", "漢字"};
    for (int round = 0; round < 200; ++round) {
        // Odd rounds start as tagged files and even ones as block files, so both readers meet the
        // random lines.
        std::string file = round % 2 ? "#S\n" : "--\n";
        for (int i = 0, n = int(random() % 60); i < n; ++i)
            file += std::string(lines[random() % 10]) + (random() % 5 ? "\n" : "\r\n");
        // Any number of pairs is acceptable, as long as the return value, the count and the
        // entries agree.
        const int pairs = par_load(table_, Write(file).c_str());
        ASSERT_EQ(pairs, table_->count);
        ASSERT_EQ(size_t(pairs), table_->entries.size());
        for (const char* sentence : {"ab", "a b", "漢字", "", "#L"})
            Lookup(sentence);
    }
}

TEST_F(ParallelText, Failures) {
    // A file that cannot be opened gives 0 pairs, the same as an empty one; the error field tells
    // them apart.
    EXPECT_EQ(par_load(table_, (dir_ + "/missing.out").c_str()), 0);
    EXPECT_EQ(table_->error, ST_FILE_OPEN);
    EXPECT_EQ(Lookup("x"), "");

    // The file shrinks behind the table's back: the line cannot be read.
    const std::string path = Write("--\nsource\ntranslation\n");
    ASSERT_EQ(par_load(table_, path.c_str()), 1);
    // Three bytes leave just the dashes and their line end. The loaded table still knows the pair,
    // but its text now lies beyond the end of the file.
    ASSERT_EQ(truncate(path.c_str(), 3), 0);
    EXPECT_EQ(Lookup("source"), "");
    EXPECT_EQ(table_->error, ST_FILE_READ);
}

}  // namespace

/*
 * Builds a small part-of-speech table and a code-name table, writes both to a temporary folder and
 * loads them before the tests of the program run. The group table goes through the engine's
 * encoder, while the code names are written as plain text. The report hooks are global, so Reports
 * installs them on construction and puts the default back on destruction, collecting into one list
 * shared by the file. Areas is independent of this: it wires fixed arrays into the structure the
 * entry compiler works on.
 */
#include "tables.h"

#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "dict/pos/pos_format.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

std::vector<std::string> g_reports;

void capture(int level, const char*, const char* message) {
    g_reports.push_back(std::to_string(level) + ":" + message);
}

void capture_plain(int level, const char* message) {
    g_reports.push_back(std::to_string(level) + ":" + message);
}

// Exactly three bytes are copied, without a NUL, so the argument must have at least three letters.
PosNameEntry name(const char* letters) {
    PosNameEntry n{};
    std::memcpy(n.letters, letters, 3);
    return n;
}

PosIndexEntry index_entry(uint16_t code, const char* letters) {
    PosIndexEntry e{};
    e.code = code;
    std::memcpy(e.letters, letters, std::strlen(letters));
    return e;
}

class TablesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());

        // Names nou, adj, vt1; codes 1-3 nous/noup/nouc, 4 adj, 5 vt1s.
        PosGroupTables t;
        t.names = {name("nou"), name("adj"), name("vt1")};
        // The position in this list is the code, and the first number picks an entry of t.names.
        // Code 5 is {2, 1}: name 2, "vt1", with the number 1 for "vt1s". Position 0 belongs to no
        // name.
        t.codes = {{POS_NO_NAME, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 1}};
        t.index = {index_entry(4, "adj"), index_entry(3, "nouc"), index_entry(2, "noup"),
                   index_entry(1, "nous"), index_entry(5, "vt1s")};
        for (char c : std::string(" +-=!@&%"))
            t.prefixes.push_back({0, static_cast<uint8_t>(c)});
        PosGroup g{};
        std::memcpy(g.code, "N", 1);
        t.groups = {g};
        std::string gtb;
        ASSERT_EQ(pos_gtb_encode(t, gtb), ST_OK);
        // The unnamed stream is destroyed at the end of the statement, which writes out and closes
        // the file before the next line loads it.
        std::ofstream(dir_ + "/rules.gtb", std::ios::binary) << gtb;
        ASSERT_EQ(pos_load_groups((dir_ + "/rules.gtb").c_str()), ST_OK);

        // Names in byte order, as the table's binary search needs.
        std::ofstream(dir_ + "/sys.ft") << "| code names of the entry tests\n"
                                        << "ANIMATE 5\nHUMAN 3\nMATTER 7\nUNIT 9\nof 20\nto 21\n";
        cname_free();
        ASSERT_EQ(cname_load((dir_ + "/sys.ft").c_str()), ST_OK);
    }

    void TearDown() override {
        cname_free();
        pos_free_groups();
        std::remove((dir_ + "/rules.gtb").c_str());
        std::remove((dir_ + "/sys.ft").c_str());
        std::remove(dir_.c_str());
    }

private:
    TempDir temp_;
    const std::string dir_ = temp_.path();
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new TablesEnvironment);

}  // namespace

// The list is shared, so a second Reports object made while one is alive empties what the first
// has collected.
Reports::Reports() {
    g_reports.clear();
    ent_report = capture;
    ent_report_plain = capture_plain;
}

Reports::~Reports() {
    ent_report = ent_term;
    ent_report_plain = ent_term;
}

const std::vector<std::string>& Reports::all() const {
    return g_reports;
}

// The capacities may be smaller than the arrays, to test overflow, but must not exceed 40 cases,
// 80 list entries and 512 pool bytes. The sense capacity is fixed at 8, and the pool starts with 5
// bytes in use.
Areas::Areas(int caseCapacity, int listCapacity, int poolCapacity) {
    text_copy(pool, sizeof pool, "word");
    a = {senses, 8, cases, caseCapacity, 0, list, listCapacity, 0, pool, poolCapacity, 5};
}

/*
 * Gives each test an empty dictionary file in a temporary folder and the steps to fill and inspect
 * it. Registration splits a text into lines, parses and compiles each one, and stores the last
 * pending record at the end. The lookups build a key from the headword and return the rendered
 * text, the key items or the decoded record. The parser state and the open file last for one whole
 * test, so later calls see what earlier ones stored.
 */
#include "entrycomp_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "dict/ixf/ixf.h"
#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "platform/status.h"

namespace entrycomp_test {

void EntryFile::SetUp() {
    ASSERT_FALSE(dir_.empty());
    ASSERT_EQ(pos_load_groups(SUITE_STAGE_DIR "/sys/rules.gtb"), ST_OK);
    const std::string ft = dir_ + "/sys.ft";
    std::ofstream(ft) << "HUMAN 100\nPLACE 101\nUNIT 300\n";
    ASSERT_EQ(cname_load(ft.c_str()), ST_OK);
    // The entry tests' own table gives HUMAN another number, so a table left from elsewhere would
    // show up here and not as odd feature codes later.
    ASSERT_EQ(cname_code("HUMAN"), kHuman) << "another code-name table is loaded";
    ent_key_set_case_mode(0);
    // The flags and sizes of user dictionaries: references, unique keys, a
    // separate index file, keys both ways; created empty.
    file_ = ixf_open(0x255 | 0x100, (dir_ + "/user.udc").c_str(), (dir_ + "/user.key").c_str(),
                     8192, ent_key_length, ent_key_compare_stored, 81920, 256000, 102400);
    ASSERT_GE(file_, 0);
}

void EntryFile::TearDown() {
    // GoogleTest runs TearDown even when an ASSERT ended SetUp early; file_ is then still -1 and
    // there is nothing to close.
    if (file_ >= 0) {
        EXPECT_EQ(ixf_close(file_), ST_OK);
    }
}

int EntryFile::register_text(const std::string& text, int mode) {
    // Starts without a pending record, whatever the previous call left behind.
    ent_clear_pending(state_);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        // The parser reads through a pointer into this string, so it has to outlive both calls
        // below.
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const char* p = line.c_str();
        EntLine fields;
        int status = ent_parse_line(state_, p, fields, false);
        if (status == ST_ENTRY_EMPTY_LINE)
            continue;
        if (status == ST_OK)
            status = ent_compile_entry(state_, file_, fields, mode);
        if (status != ST_OK) {
            // Drops just the record still being gathered. Records of earlier headwords that were
            // already stored stay in the file.
            ent_clear_pending(state_);
            return status;
        }
    }
    return ent_flush_pending(state_, file_);
}

std::string EntryFile::render(const std::string& headword) {
    std::vector<char> out(65536);
    const int r = ent_render_word(state_, file_, headword.c_str(), out.size(), out.data());
    EXPECT_GE(r, 0);
    // A result of 1 means the text was written. Zero gives the empty string without a test
    // failure, so tests can ask for a headword that is not stored.
    return r == 1 ? std::string(out.data()) : std::string();
}

bool EntryFile::key_of(const std::string& headword, int32_t* ref, std::vector<EntKeyItem>* items) {
    std::vector<char> key = ent_key_make(headword, {});
    // The search writes the stored key back into this buffer, so it needs room for more than the
    // bare headword key. The items parsed below come from that stored key.
    key.resize(16384);
    int length = 1 << 20;
    if (ixf_find(file_, key.data(), &length, ref) != 1)
        return false;
    std::string stored;
    return ent_key_parse(key.data(), static_cast<int>(key.size()), stored, *items);
}

EntEntry EntryFile::record_of(const std::string& headword) {
    std::vector<char> key = ent_key_make(headword, {});
    key.resize(16384);
    std::vector<char> record(32768);
    // Goes in as the room in the buffer and comes back as the length of the record, which the
    // decoder then takes as its bound.
    int length = static_cast<int>(record.size());
    int32_t position = 0;
    EntEntry e;
    EXPECT_EQ(ixf_read(file_, key.data(), &length, record.data(), &position), 1) << headword;
    EXPECT_EQ(ent_record_read(record.data(), length, e), ST_OK);
    return e;
}

uint16_t EntryFile::code_of(const char* pos) {
    // The prefix index sits below the part-of-speech code, which counts in steps of 16. A code of
    // 5 with an index of 2 would give 5 * 16 + 2 = 82.
    return static_cast<uint16_t>(pos_code(pos) * 16 + pos_prefix_index('X'));
}

}  // namespace entrycomp_test

/*
 * Gives the translation file tests a temporary folder, raw access to the bytes of files in it, and
 * one known document in two forms. WriteTwoSentences produces the document through the writer's
 * functions, while TwoSentenceBytes spells out the same document byte by byte. The two must be
 * changed together, as any difference in a text, block or header field makes them disagree. Tests
 * can also alter the bytes and store them with Put to get a damaged file.
 */
#include "trfile_fixture.h"

#include <cstdlib>
#include <fstream>

#include "editor/variant/program_variant.h"

void TrfFolder::SetUp() {
    ASSERT_FALSE(temp_.path().empty());
    set_program_variant(kJedeskVariant);
}

// The variant is a global setting, so it is put back for whatever test runs next.
void TrfFolder::TearDown() {
    set_program_variant(kJedeskVariant);
}

std::vector<unsigned char> TrfFolder::Bytes(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void TrfFolder::Put(const std::string& name, const std::vector<unsigned char>& bytes) const {
    std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

int TrfFolder::WriteTwoSentences(const std::string& name) const {
    TranslationFile* t = trf_alloc();
    // After the first failure the remaining writes are skipped, but the file object is still freed
    // and the failure returned.
    int ok = trf_create(t, Path(name));
    ok = ok && trf_write_settings_block(t, "MODE", 4);
    ok = ok && trf_write_dict_block(t, "DICT1", 5);
    const unsigned char gaps[8] = {0, 0, 0, 0, 3, 0, 0, 0};
    ok = ok && trf_write_gap_table_block(t, gaps, 8);
    ok = ok && trf_write_gap_text_block(t, "gap", 3);
    ok = ok &&
         trf_write_sentence(t, -1, "ab", "c", SentenceInfoRecord{0, 2}, nullptr, 0, nullptr, 0);
    const unsigned char block[6] = {6, 0, 0, 0, 0, 0};
    ok = ok &&
         trf_write_sentence(t, 0, "日本", "Japan", SentenceInfoRecord{1, 0x11}, "TI!", 3, block, 6);
    trf_set_header_fields(t, 1, 0, 0xFFFF);
    ok = ok && trf_finish(t);
    trf_free(t);
    return ok;
}

std::vector<unsigned char> TrfFolder::TwoSentenceBytes() {
    std::vector<unsigned char> b(279, 0);
    auto at = [&](size_t offset, std::initializer_list<int> bytes) {
        for (int v : bytes)
            b[offset++] = static_cast<unsigned char>(v);
    };
    // Each directory entry from 80 on starts with a length and an offset: 5 bytes at 196 are
    // "DICT1", right behind the 4 bytes of "MODE" at 192.
    at(4, {3, 2});  // format 3.2 (jedesk)
    at(8, {'Z', 'E', 'N', 'K', ' ', 'I', 'n', 'c', '.', ' ', 'T', 'o', 'k', 'y', 'o', 0});
    at(24, {4, 0, 0, 0, 0xFF, 0xFF});           // info size, first gap 0, no tail gap
    at(62, {1});                                // from HTML
    at(64, {67, 0, 0, 0, 212, 0, 0, 0, 2, 0});  // 67 record bytes from 212, 2 records
    at(80, {5, 0, 0, 0, 196, 0, 0, 0, 1, 0});   // dictionary settings
    at(96, {4, 0, 0, 0, 192, 0, 0, 0, 1, 0});   // translation settings
    at(112, {8, 0, 0, 0, 201, 0, 0, 0, 1, 0});  // gap table
    at(128, {3, 0, 0, 0, 209, 0, 0, 0, 1, 0});  // gap texts
    at(192, {'M', 'O', 'D', 'E', 'D', 'I', 'C', 'T', '1'});
    at(201, {0, 0, 0, 0, 3, 0, 0, 0, 'g', 'a', 'p'});
    // 16 + 4 + 3 + 2 = 25 bytes, padded to 26.
    at(212,
       {26, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 3, 0, 2, 0, 0, 0, 0, 0, 2, 0, 'a', 'b', 0, 'c', 0, 0});
    // 16 + 4 + 5 + 6 = 31 bytes, padded to 32; the phrase block of 6 and the translation
    // information of 3 make 41. The end is not padded.
    at(238,
       {41,   0,    0,    0, 3,   0,   0,   0,   0,   0, 5, 0, 6, 0, 6, 0, 1, 0,   0x11, 0,  0x93,
        0xFA, 0x96, 0x7B, 0, 'J', 'a', 'p', 'a', 'n', 0, 0, 6, 0, 0, 0, 0, 0, 'T', 'I',  '!'});
    return b;
}

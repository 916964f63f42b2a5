// Hand-built parse records and dictionary records for the transfer tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dict/entry/entry.h"
#include "dict/entry/layout.h"
#include "dict/pos/pos.h"
#include "engine/stages/arena.h"
#include "engine/xfr/xfr.h"
#include "platform/status.h"

// One parse node: its parent (-1 for the root), category and word field
// (PARSE_NONE none; a value 0x10000 - m stands for node m). Children follow
// their parent in index order.
struct NodeSpec {
    int parent;
    char category;
    uint16_t word = PARSE_NONE;
};

// The defaults let a test write a word as its reading alone: {3} means reading 3, equivalent 0, no
// arguments and no flags.
struct WordSpec {
    uint16_t reading;
    uint16_t equivalent = 0;
    uint16_t firstArg = PARSE_NONE;
    uint32_t flags = 0;
};

// The parse record, in 4-aligned storage.
class ParseRecord {
public:
    // Node positions in the list are the indexes that parent, stand-for values and argument
    // fillers refer to.
    ParseRecord(const std::vector<NodeSpec>& nodes, const std::vector<WordSpec>& words = {},
                const std::vector<ParseArgument>& args = {}) {
        // The 17, 3 and 5 come back as score, sentence code and sentence class in the result,
        // where the ResultWords test looks for them.
        ParseHeader h{
            uint16_t(nodes.size()), uint16_t(words.size()), uint16_t(args.size()), 17, 3, 5, 0};
        // Rounds the byte size up to whole 32-bit units, so a record of 41 bytes gets 11 units or
        // 44 bytes. The header is copied in afterwards because the size has to be worked out from
        // it first.
        storage_.assign((parse_record_size(h) + 3) / 4, 0);
        *header() = h;
        ParseNode* n = parse_nodes(header());
        for (size_t i = 0; i < nodes.size(); ++i) {
            // This resets the links of node i. A parent listed after its child would lose the
            // firstChild already set here, which is why parents must come first.
            n[i] = ParseNode{PARSE_NONE,
                             PARSE_NONE,
                             PARSE_NONE,
                             nodes[i].word,
                             0,
                             uint8_t(nodes[i].category),
                             uint8_t(nodes[i].word != PARSE_NONE),
                             {0, 0}};
            if (nodes[i].parent < 0)
                continue;
            n[i].parent = uint16_t(nodes[i].parent);
            ParseNode& p = n[nodes[i].parent];
            // Children are appended at the end of the chain, so siblings keep the order in which
            // the test lists them.
            if (p.firstChild == PARSE_NONE) {
                p.firstChild = uint16_t(i);
            } else {
                uint16_t c = p.firstChild;
                while (n[c].nextSibling != PARSE_NONE)
                    c = n[c].nextSibling;
                n[c].nextSibling = uint16_t(i);
            }
        }
        ParseWord* w = parse_words(header());
        for (size_t i = 0; i < words.size(); ++i)
            w[i] = ParseWord{
                words[i].reading, 0, words[i].equivalent, words[i].firstArg, words[i].flags, 0, {}};
        // An empty vector may return a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (!args.empty())
            std::memcpy(parse_arguments(header()), args.data(),
                        args.size() * sizeof(ParseArgument));
    }
    ParseHeader* header() { return reinterpret_cast<ParseHeader*>(storage_.data()); }
    ParseNode* nodes() { return parse_nodes(header()); }
    // The byte size without the rounding; a successful xfr_transfer is expected to return this
    // number.
    int size() { return int(parse_record_size(*header())); }

private:
    std::vector<uint32_t> storage_;
};

// A dictionary record of one head word: its senses, case slots, slot values
// and text area, with a token and a reading entry for it.
struct Slot {
    Slot(char l, char c, uint8_t f = 0, std::string t = {})
        : label(l), category(c), form(f), text(t) {}
    char label, category;
    uint8_t form;
    std::string text;  // empty: none
    int16_t value = 0;
    // Stored in the record as 0 or 1. The value itself is written either way, so each slot takes
    // one two-byte place in the value list.
    bool hasValue = false;
};
struct Sense {
    // The trailing defaults let a test name just the part of speech and the text when flags and
    // slots don't matter.
    Sense(std::string p, std::string t, uint32_t f = 0, uint32_t r = 0, uint8_t fd = 0,
          uint8_t c = 0, std::vector<Slot> s = {})
        : pos(p), text(t), flags(f), restriction(r), field(fd), conj(c), slots(s) {}
    std::string pos, text;
    uint32_t flags, restriction;
    uint8_t field, conj;
    std::vector<Slot> slots;
};

// The record bytes are laid out as senses of 24 bytes, case slots of 8, slot values of 2, then the
// text area. The table entry points into this object, so it must stay alive and in place while the
// reading table is in use.
class DictWord {
public:
    DictWord(const std::string& head, const std::string& posName, uint16_t start, uint16_t length,
             const std::vector<Sense>& senses, uint8_t kind = 0x80) {
        // The head word opens the text area, and the other text offsets count from there. With
        // "have" the head takes 5 bytes with its terminator, so the first equivalent is at 5.
        std::string pool = head + '\0';
        std::vector<uint8_t> cases, list;
        std::vector<SenseRecord> records;
        for (const Sense& s : senses) {
            SenseRecord r{};
            // Copies at most four characters and pads a shorter name such as "vt1" with zeros.
            std::strncpy(r.pos, s.pos.c_str(), 4);
            r.flags = s.flags;
            r.restriction = s.restriction;
            r.field = s.field;
            r.conj = s.conj;
            r.equivalent = uint16_t(pool.size());
            pool += s.text + '\0';
            r.caseCount = uint8_t(s.slots.size());
            // Counts slots, not bytes, hence the division by 8. The slots of one sense are added
            // together, so this index and caseCount describe an unbroken run.
            r.firstCase = uint8_t(cases.size() / 8);
            for (const Slot& slot : s.slots) {
                CaseSlot c{uint8_t(slot.label),
                           uint8_t(slot.category),
                           slot.form,
                           uint8_t(slot.hasValue),
                           0,
                           uint8_t(list.size() / 2),
                           CASE_NO_OKURIGANA};
                // A slot without text keeps CASE_NO_OKURIGANA, since an offset here would point at
                // some other text.
                if (!slot.text.empty()) {
                    c.okurigana = uint16_t(pool.size());
                    pool += slot.text + '\0';
                }
                // Low byte first, then the high byte, whatever the byte order of the machine: -2
                // is stored as FE FF.
                list.push_back(uint8_t(slot.value));
                list.push_back(uint8_t(uint16_t(slot.value) >> 8));
                uint8_t bytes[8];
                ent_put_case(bytes, c);
                cases.insert(cases.end(), bytes, bytes + 8);
            }
            records.push_back(r);
        }
        // The buffer gets its full size at once, and the sections are then filled in at rising
        // offsets.
        bytes_.assign(24 * records.size() + cases.size() + list.size() + pool.size(), 0);
        for (size_t i = 0; i < records.size(); ++i)
            ent_put_sense(bytes_.data() + 24 * i, records[i]);
        size_t at = 24 * records.size();
        // For one sense with two slots the slots start at 24, the values at 24 + 16 = 40 and the
        // text at 40 + 4 = 44. The offsets are 16 bits signed, so a test record must stay below
        // 32768 bytes.
        entry_.slotOffset = int16_t(at);
        copy(at, cases.data(), cases.size());
        at += cases.size();
        entry_.valueOffset = int16_t(at);
        copy(at, list.data(), list.size());
        at += list.size();
        entry_.headOffset = int16_t(at);
        std::memcpy(bytes_.data() + at, pool.data(), pool.size());
        token_ =
            TokenRecord{start, length, uint16_t(pos_code(posName.c_str()) << 4), 0, kind, 0, 0, 0};
    }
    // Puts the word into the reading table at index i.
    void place(int i) {
        // The pointers are set here rather than in the constructor, and the table receives a copy
        // of the entry that still refers to this object's token and bytes.
        entry_.token = &token_;
        entry_.record = bytes_.data();
        tag_reading_table()[i] = entry_;
    }
    TokenRecord& token() { return token_; }

private:
    void copy(size_t at, const void* data, size_t size) {
        if (size > 0)
            std::memcpy(bytes_.data() + at, data, size);
    }
    std::vector<uint8_t> bytes_;
    TokenRecord token_{};
    ReadingEntry entry_{};
};

// Gives each test a fresh work area, part-of-speech groups and transfer state, with a result whose
// arrays belong to the fixture.
class XfrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_EQ(tag_work_alloc(), 0);
        ASSERT_EQ(pos_load_groups(SUITE_STAGE_DIR "/sys/rules.gtb"), ST_OK);
        ASSERT_EQ(xfr_init(), 0);
        result_.words = words_;
        result_.spans = spans_;
        result_.links = links_;
        result_.extra = extra_;
        result_.outputText = output_;
        // These capacities must match the arrays declared below. A test may lower one before the
        // transfer to provoke a full area.
        result_.wordCapacity = 256;
        result_.spanCapacity = 64;
        result_.linkCapacity = 64;
        result_.extraCapacity = sizeof extra_;
    }
    void TearDown() override {
        pos_free_groups();
        tag_work_free();
    }
    // Shows the tree under node n as categories with the children in brackets: a root '1' over a
    // verb with one X gives "1(V(X))".
    std::string dump(int n = 0) {
        char out[1024];
        xfr_dump(n, out, sizeof out);
        return out;
    }

    SentenceResult result_{};
    ResultWord words_[256] = {};
    ResultSpan spans_[64] = {};
    ResultLink links_[64] = {};
    char extra_[512] = {};
    char output_[RESULT_OUTPUT_SIZE] = {};
};

// Hand-built parses for equivalent choice: nodes with template categories,
// words whose readings come from records that the engine's record builder
// makes from entry lines, and role entries.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dict/entry/codes.h"
#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "dict/records/record.h"
#include "dict/records/recstore.h"
#include "engine/prs/equiv.h"
#include "engine/sem/sem.h"
#include "platform/status.h"

class EquivFixture : public ::testing::Test {
protected:
    // The staged part-of-speech table, code names and semantic tables.
    static void SetUpTestSuite() {
        std::string sys = std::string(SUITE_STAGE_DIR) + "/sys/";
        ASSERT_EQ(pos_load_groups((sys + "rules.gtb").c_str()), ST_OK);
        ASSERT_EQ(cname_load((sys + "sys.ft").c_str()), ST_OK);
        ASSERT_EQ(sem_load((sys + "sys.ft").c_str()), ST_OK);
    }
    static void TearDownTestSuite() {
        sem_free();
        cname_free();
        pos_free_groups();
    }

    // A reading of the record built from lines, read as the part of speech
    // name from the field-th sense on: its index in the reading table.
    int reading(const char* head, const char* name, const std::vector<const char*>& lines,
                int field = 0) {
        auto record = std::make_unique<uint8_t[]>(REC_MAX_SIZE);
        EXPECT_GT(dic_build_record(head, 'N', lines.data(), int(lines.size()), record.get(),
                                   REC_MAX_SIZE),
                  0)
            << head;
        return reading(std::move(record), pos_code(name) << 4, field);
    }
    // A reading of a record with the token code (part-of-speech code x 16 +
    // prefix index) and field.
    int reading(std::unique_ptr<uint8_t[]> record, int code, int field) {
        auto token = std::make_unique<TokenRecord>();
        *token = TokenRecord{0, 0, uint16_t(code), uint8_t(field), 0, 0, 0, 0};
        ReadingEntry r{token.get(), nullptr, 0, 0, 0, READING_NOT_LOADED};
        EXPECT_EQ(prs_attach_record(&r, record.get()), 0);
        records_.push_back(std::move(record));
        tokens_.push_back(std::move(token));
        readings_.push_back(r);
        return int(readings_.size()) - 1;
    }

    // A node under parent (-1 for the root), last among its siblings; with a
    // reading it carries a word whose candidates are all its entries.
    int node(int parent, int category, int readingIndex = -1, uint32_t flags = 0) {
        ParseNode n{PARSE_NONE, PARSE_NONE,        PARSE_NONE, PARSE_NONE,
                    flags,      uint8_t(category), 0,          {}};
        int index = int(nodes_.size());
        if (parent >= 0) {
            n.parent = uint16_t(parent);
            uint16_t* link = &nodes_[parent].firstChild;
            while (*link != PARSE_NONE)
                link = &nodes_[*link].nextSibling;
            *link = uint16_t(index);
        }
        if (readingIndex >= 0) {
            int count = readings_[readingIndex].equivCount;
            uint32_t all = count >= 32 ? ~0u : (1u << count) - 1;
            n.word = uint16_t(words_.size());
            n.hasWord = 1;
            words_.push_back(ParseWord{
                uint16_t(readingIndex), uint16_t(index), PARSE_NO_INDEX, PARSE_NONE, 0, all, {}});
        }
        nodes_.push_back(n);
        roles_.push_back(PrsRoleEntry{});
        return index;
    }
    // Starts a new parse (the readings stay).
    void reset() {
        nodes_.clear();
        words_.clear();
        roles_.clear();
    }
    void role(int n, char letter, char cls) {
        roles_[n] = PrsRoleEntry{nullptr, uint16_t(n), uint8_t(letter), uint8_t(cls), 1, 0};
    }
    ParseWord& word(int n) { return words_[nodes_[n].word]; }

    // Chooses the equivalent of the node's word: the status, the score in *score.
    int choose(int n, int* score, int argCapacity = 64) {
        args_.resize(argCapacity);
        parse_ = PrsParse{nodes_.data(),      int(nodes_.size()), words_.data(),
                          int(words_.size()), args_.data(),       0,
                          argCapacity,        readings_.data(),   roles_.data()};
        return prs_choose_equivalent(&parse_, nodes_[n].word, score);
    }
    // The chosen equivalent's text with its conjugation ending, "-" when none.
    std::string equivalent(int n) {
        const ParseWord& w = word(n);
        if (w.equivalent == PARSE_NO_INDEX)
            return "-";
        const ReadingEntry& r = readings_[w.reading];
        SenseRecord s;
        ent_get_sense(r.record + ENT_SENSE_SIZE * w.equivalent, &s);
        return std::string(reinterpret_cast<const char*>(r.record + r.headOffset) + s.equivalent) +
               REC_CONJ_TYPES[s.conj].ending;
    }
    // The word's arguments: "role:filler" ("-" none), "!" for left out, blank-separated.
    std::string arguments(int n) {
        std::string out;
        for (int a = word(n).firstArg; a != PARSE_NONE && a < parse_.argCount; ++a) {
            const ParseArgument& arg = args_[a];
            out += out.empty() ? "" : " ";
            out += char(arg.role);
            out += ':';
            out += arg.filler == PARSE_NONE ? "-" : std::to_string(arg.filler);
            if (arg.bits & PARSE_ARG_UNUSED)
                out += '!';
            if (!(arg.bits & PARSE_ARG_MORE))
                break;
        }
        return out;
    }

    std::vector<std::unique_ptr<uint8_t[]>> records_;
    std::vector<std::unique_ptr<TokenRecord>> tokens_;
    std::vector<ReadingEntry> readings_;
    std::vector<ParseNode> nodes_;
    std::vector<ParseWord> words_;
    std::vector<PrsRoleEntry> roles_;
    std::vector<ParseArgument> args_;
    PrsParse parse_{};
};

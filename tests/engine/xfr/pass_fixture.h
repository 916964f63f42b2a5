// Hand-built transfer trees for the tests of the passes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "dict/entry/codes.h"
#include "dict/pos/cname.h"
#include "dict/records/record.h"
#include "engine/sem/sem.h"
#include "xfr_fixture.h"

// The conjugation type of a type letter, as a word keeps it.
inline uint8_t type(char letter) {
    return uint8_t(rec_conj_type_of_letter(letter));
}

inline void set_pos(TransferWord& w, const char* pos) {
    std::snprintf(w.posName, sizeof w.posName, "%s", pos);
}

// A sense of a hand-built record: its equivalent, the names of its features
// in the code-name table and its conjugation-type letter.
struct SenseSpec {
    const char* text;
    std::vector<const char*> features;
    char conjugation = 0;
};

// A node of a hand-built tree: parent, category, the equivalent text of an
// inserted word (null: no word) and its source position.
struct TreeNode {
    int parent;
    char category;
    const char* text = nullptr;
    uint16_t start = 0xFFFF;
};

class PassTest : public XfrTest {
protected:
    void make(const std::vector<TreeNode>& tree, const std::vector<ParseArgument>& args = {}) {
        std::vector<NodeSpec> nodes;
        for (const TreeNode& t : tree)
            nodes.push_back({t.parent, t.category});
        parse_ = std::make_unique<ParseRecord>(nodes, std::vector<WordSpec>{}, args);
        ASSERT_EQ(xfr_build(&result_, parse_->header()), 0);
        for (size_t i = 0; i < tree.size(); ++i)
            if (tree[i].text) {
                int w = node_set_word(int(i), tree[i].text, 0);
                ASSERT_NE(w, XFR_NONE);
                xfr_word(w)->sourceStart = tree[i].start;
            }
    }
    TransferWord& word_of(int n) { return *xfr_word(xfr_node(n)->word); }
    // An unlinked marker node whose word has the English head text.
    int marker(const char* head) {
        int m = node_new('P');
        node_set_word(m, head, 0);
        word_of(m).textBase = head;
        return m;
    }
    // Gives the word of node n its English head word and, when senses are
    // given, a record of them whose first is the chosen one (the senses, their
    // feature lists, then the text pool that begins with the head word), as
    // the dictionary gives it; the features name the code-name table's codes.
    TransferWord& english(int n, const char* head, const std::vector<SenseSpec>& senses = {}) {
        TransferWord& w = word_of(n);
        w.textBase = head;
        if (senses.empty())
            return w;
        load_features();
        std::vector<int16_t> list;
        std::string pool = std::string(head) + '\0';
        std::vector<SenseRecord> records;
        for (const SenseSpec& s : senses) {
            SenseRecord r{};
            r.equivalent = uint16_t(pool.size());
            pool += std::string(s.text) + '\0';
            r.conj = s.conjugation ? uint8_t(rec_conj_type_of_letter(s.conjugation)) : 0;
            r.firstFeature = uint8_t(list.size());
            r.featureCount = uint8_t(s.features.size());
            for (const char* name : s.features) {
                EXPECT_GT(cname_code(name), 0) << name;
                list.push_back(int16_t(cname_code(name)));
            }
            records.push_back(r);
        }
        std::vector<uint8_t>& bytes =
            records_.emplace_back(ENT_SENSE_SIZE * records.size() + 2 * list.size() + pool.size());
        for (size_t i = 0; i < records.size(); ++i)
            ent_put_sense(bytes.data() + ENT_SENSE_SIZE * i, records[i]);
        uint8_t* values = bytes.data() + ENT_SENSE_SIZE * records.size();
        for (size_t i = 0; i < list.size(); ++i)
            rec_put_list(values, int(i), list[i]);
        std::memcpy(values + 2 * list.size(), pool.data(), pool.size());
        w.equivRecord = bytes.data();
        w.frameSlots = w.frameValues = values;
        w.textBase = reinterpret_cast<const char*>(values + 2 * list.size());
        return w;
    }
    void TearDown() override {
        if (featuresLoaded_) {
            sem_free();
            cname_free();
        }
        XfrTest::TearDown();
    }
    std::unique_ptr<ParseRecord> parse_;

private:
    void load_features() {
        if (featuresLoaded_)
            return;
        const std::string ft = std::string(SUITE_STAGE_DIR) + "/sys/sys.ft";
        ASSERT_EQ(cname_load(ft.c_str()), ST_OK);
        ASSERT_EQ(sem_load(ft.c_str()), ST_OK);
        featuresLoaded_ = true;
    }
    std::vector<std::vector<uint8_t>> records_;
    bool featuresLoaded_ = false;
};

struct PassCase {
    const char* name;
    std::vector<TreeNode> tree;
    const char* after;
};

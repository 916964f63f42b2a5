// The parser over a unit: fixture tables through the phrase builder, then
// the parser's set-up over a small category tree, the search, and the
// working tree of the last finished parse as compact text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tag/forest_fixture.h"
#include "dict/pos/cname.h"
#include "engine/prs/prs.h"

class ParseFixture : public TagFixture {
protected:
    void loadParser(const std::string& pos, const std::string& grammar) {
        load(pos, grammar);
        cname_free();
        TcFeatures f;
        TcDiag d;
        ASSERT_TRUE(tc_parse_features(
            dir_.write("features.def", "root ANIMATE MATTER\nnode ANIMATE HUMAN\n"), f, d))
            << diagText(d);
        std::string ft = dir_.path("sys.ft");
        ASSERT_TRUE(tc_write_features(ft, f, d)) << diagText(d);
        ASSERT_EQ(cname_load(ft.c_str()), ST_OK);
        ASSERT_EQ(prs_init(ft.c_str()), ST_OK);
    }
    void TearDown() override {
        prs_set_completion(nullptr);
        prs_free();
        cname_free();
        TagFixture::TearDown();
    }

    // Builds the unit's forest and parses it into area_: prs_parse's result.
    int parse(const std::string& unit, int n = 10, int kind = 0) {
        if (run(tagUnit(unit), kind) != 0)
            return -99999;
        return parseBuilt(n);
    }
    // Parses the forest built last.
    int parseBuilt(int n) {
        return prs_parse(n, unit_.tokens.data(), int(unit_.tokens.size()), area_.data(),
                         uint32_t(area_.size()));
    }
    // The working trees handed to completion during the last parse, each
    // recorded as plain records (prs_record_working_tree).
    static int capture(int score) {
        char out[1024];
        prs_dump_tree(s_text, out, sizeof out);
        s_trees.push_back(out);
        return prs_record_working_tree(score);
    }
    void captureTrees() {
        s_text = unit_.text.c_str();
        s_trees.clear();
        prs_set_completion(capture);
    }
    static inline const char* s_text = nullptr;
    static inline std::vector<std::string> s_trees;

    // The i-th record of the area.
    const ParseHeader* record(int i) {
        auto* at = area_.data();
        for (; i > 0; --i)
            at += parse_record_size(*reinterpret_cast<const ParseHeader*>(at));
        return reinterpret_cast<const ParseHeader*>(at);
    }

    std::vector<uint8_t> area_ = std::vector<uint8_t>(PARSE_AREA_SIZE);
};

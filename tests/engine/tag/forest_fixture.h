// Units for the phrase builder: fixture tables compiled by the table
// compiler into a temporary folder, readings written "word/name|name", and
// the best tree of the forest as compact text.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "dict/pos/pos.h"
#include "engine/stages/services.h"
#include "engine/tag/tag.h"
#include "platform/status.h"
#include "tools/tablec/fixture.h"

// A unit: its text and readings. Words are separated by blanks; a word is
// "text/code|code", a code a full part-of-speech name with an optional
// prefix character before it ("=vt1s"), and a trailing "'" on the code asks
// for a possessive reading.
struct TagUnit {
    std::string text;
    std::vector<TokenRecord> tokens;
    std::vector<std::string> words;  // by reading
};

inline TagUnit tagUnit(const std::string& spec) {
    TagUnit u;
    std::istringstream in(spec);
    std::string item;
    while (in >> item) {
        std::size_t slash = item.rfind('/');
        std::string word = item.substr(0, slash);
        if (!u.text.empty())
            u.text += ' ';
        uint16_t start = uint16_t(u.text.size());
        u.text += word;
        std::istringstream codes(item.substr(slash + 1));
        std::string code;
        while (std::getline(codes, code, '|')) {
            TokenRecord t{};
            t.start = start;
            t.length = uint16_t(word.size());
            if (!code.empty() && code.back() == '\'') {
                t.flags = 0x0400;
                code.pop_back();
            }
            std::string prefixed = std::isalpha(uint8_t(code[0])) ? " " + code : code;
            int full = pos_code_prefixed(prefixed.c_str());
            EXPECT_NE(full, 0) << code;
            t.code = uint16_t(full);
            u.tokens.push_back(t);
            u.words.push_back(word);
        }
    }
    return u;
}

// Compiles the fixture tables and starts the builder over them.
class TagFixture : public ::testing::Test {
protected:
    void load(const std::string& pos, const std::string& grammar) {
        PosGroupTables g = compilePos(dir_, pos);
        ASSERT_EQ(pos_load_groups(dir_.write("rules.gtb", gtbBytes(g)).c_str()), ST_OK);
        std::string rtb = dir_.write("rules.rtb", rtbBytes(compileGrammar(dir_, g, grammar)));
        ASSERT_EQ(tag_init(rtb.c_str()), ST_OK);
        ASSERT_EQ(prs_forest_alloc(), ST_OK);  // the parser's set-up owns the forest
    }
    void TearDown() override {
        prs_forest_free();
        tag_term();
        pos_free_groups();
        eng_state_reset();
    }

    int run(const TagUnit& u, int kind = 0) {
        unit_ = u;
        return tag_disambiguate(kind, unit_.tokens.data(), int(unit_.tokens.size()),
                                unit_.text.c_str(), false);
    }

    // The best tree under the top node: "CAT(child child)", a reading as its
    // word, an empty element as "-".
    std::string best() const {
        const PhraseForest& f = prs_forest();
        return f.nodeCount ? tag_forest_tree(f.nodeCount - 1, unit_.words) : "";
    }

    TablesDir dir_;
    TagUnit unit_;
};

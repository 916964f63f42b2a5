// Hand-built transfer trees for the tests of the passes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "xfr_fixture.h"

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
    std::unique_ptr<ParseRecord> parse_;
};

struct PassCase {
    const char* name;
    std::vector<TreeNode> tree;
    const char* after;
};

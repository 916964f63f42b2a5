// The tree of semantic categories that the semantic-feature list offers,
// and the code it inserts for a node.
#pragma once

#include <string>
#include <string_view>

struct SemFeatureNode {
    int depth;  // 0 for the three roots
    const char* label;
};

// The nodes in tree order: each node's children follow it, one level deeper.
extern const SemFeatureNode g_semFeatureTree[114];

// The code of a node's label, found through the category tree: for
// "その他の…" the code of the category after those four characters as it
// stands, else the label's category code without a leading X. Empty when
// the category tree has no such label.
std::string sem_feature_code(std::string_view label);

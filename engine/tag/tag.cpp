/*
 * Owns the single state behind stage 2 and runs its passes in order. Initialisation loads the
 * rules, allocates the work arrays and lays typed pointers over them; each unit then resets the
 * per-unit fields and goes through lattice, backward pass, fallback if needed, and output into the
 * parser's forest. All of this shares one global state, so units are handled one at a time.
 */
#include <algorithm>
#include <cstring>

#include "engine/stages/services.h"
#include "engine/tag/tag_internal.h"
#include "platform/status.h"

namespace {

TagState g;

int nameIndex(const char* letters) {
    const auto& names = pos_group_tables().names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (std::memcmp(names[i].letters, letters, 3) == 0)
            return int(i);
    return -1;
}

int categoryRow(const char* letters) {
    const auto& cats = pos_group_tables().categories;
    for (std::size_t i = 0; i < cats.size(); ++i)
        if (std::memcmp(cats[i].letters, letters, 2) == 0)
            return int(i);
    return -1;
}

}  // namespace

TagState& tag_state() {
    return g;
}

int tag_init(const char* rulesPath) {
    // Starting from a clean state makes a repeated call release the earlier rules and arrays. It
    // also restores the default chart limits, so smaller limits must be set after this call.
    tag_term();
    int st = pos_load_rules(rulesPath);
    if (st != 0)
        return st;
    if ((st = tag_work_alloc()) != 0) {
        pos_free_rules();
        return st;
    }
    const auto& names = pos_group_tables().names;
    // Only the last name can serve as POS: with 40 names the index is 39, and an earlier match is
    // ignored.
    g.posName = !names.empty() && std::memcmp(names.back().letters, "POS", 3) == 0
                    ? int(names.size()) - 1
                    : -1;
    g.av2Name = nameIndex("AV2");
    g.dbCategory = categoryRow("DB");
    g.featureValues.reserve(1024);
    g.featureText.reserve(1024);
    const TagWorkArrays& a = tag_work_arrays();
    g.pos = reinterpret_cast<TagPosition*>(a.positions);
    g.cand = reinterpret_cast<TagCandidate*>(a.candidates);
    g.nodes = reinterpret_cast<TagNode*>(a.phraseNodes);
    g.links = reinterpret_cast<TagLink*>(a.phraseLinks);
    g.children = reinterpret_cast<TagChild*>(a.children);
    return 0;
}

void tag_term() {
    tag_work_free();
    pos_free_rules();
    g = TagState{};
}

void tag_set_chart_limits(int nodes, int links, int children) {
    g.nodeLimit = std::clamp(nodes, 1, TAG_PHRASE_NODE_ENTRIES);
    g.linkLimit = std::clamp(links, 1, TAG_PHRASE_LINK_ENTRIES);
    g.childLimit = std::clamp(children, 1, TAG_CHILD_ENTRIES);
}

int tag_check_stop() {
    return eng_check_stop();
}

int tag_disambiguate(int kind, const TokenRecord* tokens, int count, const char* text,
                     bool secondMode) {
    TagState& s = g;
    PhraseForest& f = prs_forest();
    // Cleared before any early return, so a failed or empty unit leaves no earlier forest behind.
    f.nodeCount = f.alternativeCount = f.childCount = 0;
    f.topCost = 0;
    f.fallback = false;
    if (!s.nodes || !f.start)
        return ST_NO_MEMORY;
    s.fallback = false;
    s.secondMode = secondMode;
    s.kind = kind;
    s.tokens = tokens;
    s.text = text;
    s.candidateCount = count;
    s.nodeCount = s.linkCount = s.childCount = 0;
    s.top = -1;
    s.featureValues.clear();
    s.featureText.assign(1, '\0');  // offset 0 is no text
    s.setFirst.clear();
    s.setCount.clear();

    int st = tag_build_lattice(s);
    if (st < 0)
        return tag_engine_status(st);
    if (s.positionCount == 0)
        return 0;
    st = tag_backward_pass(s);
    // Result 1 (nothing spans the unit) and errors such as a full array go to the fallback; a
    // time-out or stop skips it, yet what was built is still output.
    if (st != 0 && st != ST_TIMEOUT && st != ST_STOPPED)
        st = tag_fallback(s);
    int out = tag_output_forest(s);
    f.fallback = s.fallback;
    // A negative status from the passes outranks the output's own result.
    return tag_engine_status(st < 0 ? st : out);
}

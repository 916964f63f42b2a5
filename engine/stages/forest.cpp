/*
 * Owns the single process-wide PhraseForest: allocation, release and access work on the same
 * object, so a reference from prs_forest stays valid while its array pointers change.
 */
#include "engine/stages/forest.h"

#include <cstdlib>

#include "platform/status.h"

namespace {

PhraseForest g_forest{};

}  // namespace

int prs_forest_alloc() {
    prs_forest_free();
    PhraseForest& f = g_forest;
    f.start = static_cast<uint16_t*>(std::calloc(PHRASE_NODE_MAX, sizeof(uint16_t)));
    f.alternatives = static_cast<PhraseAlternative*>(
        std::calloc(PHRASE_ALTERNATIVE_MAX, sizeof(PhraseAlternative)));
    f.children = static_cast<PhraseChild*>(std::calloc(PHRASE_CHILD_MAX, sizeof(PhraseChild)));
    // Releasing everything on one failure leaves no half-built forest.
    if (!f.start || !f.alternatives || !f.children) {
        prs_forest_free();
        return ST_NO_MEMORY;
    }
    return 0;
}

void prs_forest_free() {
    // free accepts null, so this also serves a partial allocation or a repeated call.
    std::free(g_forest.start);
    std::free(g_forest.alternatives);
    std::free(g_forest.children);
    g_forest = PhraseForest{};
}

PhraseForest& prs_forest() {
    return g_forest;
}

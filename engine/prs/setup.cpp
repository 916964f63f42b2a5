/*
 * Allocates and releases the parser's working memory, together with the semantic tables and the
 * forest. The work arrays are carved from two shared arenas and published through one static
 * PrsWork, which callers read by reference.
 */
#include <cstdint>

#include "engine/prs/prs.h"
#include "engine/sem/sem.h"
#include "engine/stages/arena.h"
#include "engine/stages/forest.h"
#include "platform/status.h"

namespace {

PrsWork g_work{};

int carve() {
    PrsWork& w = g_work;
    w.readings = tag_reading_table();
    tag_arena1_reset();
    WorkArena* a1 = tag_arena(1);
    w.slots = arena_alloc_array<PrsWordSlot>(a1, PRS_SLOT_MAX);
    w.agenda = arena_alloc_array<PrsAgendaItem>(a1, PRS_AGENDA_MAX);
    w.roles = arena_alloc_array<PrsRoleEntry>(a1, PRS_ROLE_MAX);
    w.nodes = arena_alloc_array<PrsWorkNode>(a1, PRS_NODE_MAX);
    tag_arena3_reset();
    w.scratch = static_cast<uint8_t*>(tag_arena3_alloc(PRS_SCRATCH_SIZE));
    // Failures are tested once, together, since none of the six pointers is used before this.
    bool ok = w.readings && w.slots && w.agenda && w.roles && w.nodes && w.scratch;
    return ok ? ST_OK : ST_NO_MEMORY;
}

}  // namespace

int prs_init(const char* ftPath) {
    prs_free();
    int st = sem_load(ftPath);
    if (st == ST_OK)
        st = prs_forest_alloc();
    if (st == ST_OK)
        st = carve();
    if (st != ST_OK)
        prs_free();
    return st;
}

void prs_free() {
    prs_forest_free();
    sem_free();
    // The arenas are not reset here; the next carve() does that.
    g_work = PrsWork{};
}

const PrsWork& prs_work() {
    return g_work;
}

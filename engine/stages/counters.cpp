/*
 * Keeps one shared counter list, created empty on first use.
 */
#include "engine/stages/counters.h"

std::vector<EngCounter>& eng_counters() {
    static std::vector<EngCounter> counters;
    return counters;
}

// The pass sequence that reshapes the transfer tree between building and
// export, and the passes themselves, each called on a node (the tests call
// them one by one on hand-built trees). Internal to engine/xfr.
#pragma once

// Runs the passes in their fixed order on the root; bit 2 of unitFlags is the
// direct-order mode.
void xfr_run_passes(int unitFlags);

constexpr int XFR_DIRECT_ORDER = 2;

void xfr_category_repair(int n);
void xfr_punctuation_texts(int n);

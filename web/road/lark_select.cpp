// CLarkCmd: the selection of the browser or another window looked up or
// translated, text loaded into the editor, news and text drops.
#include "web/road/lark_cmd.h"

void CLarkCmd::OnDictLookup() {}

void CLarkCmd::OnSelectionTrans() {}

void CLarkCmd::OnDropNntp() {}

void CLarkCmd::OnDropText() {}

int CLarkCmd::LoadIntoEditor(const char*, BOOL) {
    return 0;
}

void CLarkCmd::CaptureSelection() {}

void CLarkCmd::RemoveImageMarks() {}

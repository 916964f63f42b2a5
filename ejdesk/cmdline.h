// ejdesk's command line: its own switches set the start flags in the
// settings store; the rest goes to the framework's parsing, which opens a
// file only when it is the last argument.
#pragma once

#include "platform/mfc/cmdline.h"

class CEjdeskCommandLineInfo : public CCommandLineInfo {
public:
    // Switches, tried in this order: FILE_TALM, FILE_MORV, FILE_TEXT,
    // FILE_OUT, FILE_HTML, FILE_ORRA (the forced file kind) and Super
    // (patent mode) in exact case; C (clipboard translation), NO (no opener
    // program), MC (line by line), AS (translate the opened file) and NS
    // (started by the browser) in any case.
    void ParseParam(const char* param, BOOL flag, BOOL last) override;
};

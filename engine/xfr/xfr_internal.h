// State of the transfer stage shared by its sources. Internal to engine/xfr.
#pragma once

#include "engine/xfr/xfr.h"

struct XfrState {
    TransferNode* nodes = nullptr;  // XFR_NODE_MAX, carved by xfr_init
    TransferWord* words = nullptr;  // XFR_WORD_MAX
    ExportWord* copy = nullptr;     // XFR_WORD_MAX
    char* buffer = nullptr;         // XFR_BUFFER_SIZE
    int bufferCapacity = 0;
    int bufferFill = 0;
    int nodeCount = 0;
    int wordCount = 0;
    char pool[XFR_POOL_SIZE] = {};
    int poolFill = 0;
    int unitFlags = 0;
    bool pieces = false;  // the parse strings fallback pieces
    ParseArgument* args = nullptr;
    int argCount = 0;
    XfrDictNumber dictNumber = nullptr;
};

// The one transfer state; inline, as every pass reads it at each node.
extern XfrState xfr_state_storage;
inline XfrState& xfr_state() {
    return xfr_state_storage;
}

// Conjugation types 1-16 are verbs' (上下一段 to ザ行変格), then adjectives'
// (rows of the type table).
constexpr int XFR_TYPE_FIRST_VERB = 1, XFR_TYPE_LAST_VERB = 16;
constexpr int XFR_TYPE_ADJECTIVE = 17;     // 形容詞: 暖かい
constexpr int XFR_TYPE_NO_ADJECTIVE = 18;  // 形動の: 金持ちの
constexpr int XFR_TYPE_NA_ADJECTIVE = 19;  // 形動１: 静かな

// A node index in use.
inline bool xfr_valid(int n) {
    return n >= 0 && n < xfr_state().nodeCount;
}

// The export texts of every word, from the root: after the links.
void xfr_export_texts();

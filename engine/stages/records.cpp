#include "engine/stages/records.h"

#include "dict/records/recstore.h"
#include "platform/status.h"

namespace {

bool internal_code(int code) {
    return code <= -1 && code >= -99;
}

}  // namespace

int tag_engine_status(int code) {
    if (!internal_code(code))
        return code;
    switch (code) {
        case -11:  // more than 2048 readings
            return ST_SENTENCE_TOO_LONG;
        case -3:  // the phrase chart's nodes, links or children, or the forest, are full
        case -4:
        case -5:
        case -10:
            return ST_FOREST_FULL;
        case -16:  // 256 or more positions
            return ST_TOO_MANY_POSITIONS;
        case -2:  // readings out of start order
        case -9:
            return ST_SYNTAX;
        default:  // full arrays, nesting too deep, and any other failure
            return ST_NO_MEMORY;
    }
}

int prs_engine_status(int code) {
    if (!internal_code(code))
        return code;
    switch (code) {
        case -15:  // no parse
        case -11:
        case -9:
        case -8:
        case -7:
            return ST_SYNTAX;
        case -14:
        case -13:  // no tokens
        case -10:  // more than 2048 tokens
            return code;
        default:
            return ST_NO_MEMORY;
    }
}

int record_engine_status(int kind, int code) {
    if (code == ST_CAPACITY)
        return code;
    if (kind == DIC_KIND_MAIN || kind == '@')
        return ST_SYSTEM_DICT;
    if (kind & DIC_KIND_USER)
        return ST_USER_DICT;
    return kind == DIC_KIND_LEARNING ? ST_LEARN_DICT : code;
}

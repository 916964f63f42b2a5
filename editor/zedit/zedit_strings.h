// The string-table ids of the editing window's messages (the programs'
// string tables hold their texts), for the window and for the programs that
// show the same messages.
#pragma once

#include "platform/win/types.h"

// Each value is a key into the string tables, so changing one here means changing the tables as
// well. The numbers are not continuous: 40007, 40012 and 40020, for example, are not defined here.
constexpr UINT IDS_READ_ERROR = 40000;
constexpr UINT IDS_OPEN_FAILED = 40001;
constexpr UINT IDS_UNKNOWN_FORMAT = 40002;
constexpr UINT IDS_READ_STOPPED = 40003;
constexpr UINT IDS_TEXT_FAILED = 40004;
constexpr UINT IDS_HTML_FAILED = 40005;
constexpr UINT IDS_PARALLEL_FAILED = 40006;
constexpr UINT IDS_READ_COUNT = 40008;
// The three saved ids follow the order of the three failed ids above, each 5 higher: 40004 pairs
// with 40009.
constexpr UINT IDS_TEXT_SAVED = 40009;
constexpr UINT IDS_HTML_SAVED = 40010;
constexpr UINT IDS_PARALLEL_SAVED = 40011;
constexpr UINT IDS_NOTHING_READ = 40013;
constexpr UINT IDS_WORK_FILE = 40014;
constexpr UINT IDS_NOT_TEXT = 40015;
constexpr UINT IDS_LIMIT_MEMORY = 40016;
constexpr UINT IDS_LIMIT_FILE = 40017;
// Each small variant is 2 above its plain limit id, as 40018 is to 40016.
constexpr UINT IDS_LIMIT_MEMORY_SMALL = 40018;
constexpr UINT IDS_LIMIT_FILE_SMALL = 40019;
constexpr UINT IDS_COPY_CHECKSUM = 40021;
constexpr UINT IDS_COPY_ERROR = 40022;
constexpr UINT IDS_SPLIT_LIMIT = 40023;
constexpr UINT IDS_JOIN_TAGS_LOST = 40024;
constexpr UINT IDS_JOIN_CANCELLED = 40025;
constexpr UINT IDS_JOIN_TOO_LONG = 40026;
constexpr UINT IDS_JOIN_FAILED = 40027;
constexpr UINT IDS_CHARS_REPLACED = 40028;
constexpr UINT IDS_CHAR_LIMIT = 40031;
constexpr UINT IDS_SEARCH_END = 40032;
constexpr UINT IDS_ATTR_CHANGED = 40033;
constexpr UINT IDS_UNDO_DONE = 40060;
constexpr UINT IDS_DELETE_DONE = 40061;
constexpr UINT IDS_COPY_DONE = 40062;
constexpr UINT IDS_PASTE_DONE = 40063;
// The failed ids repeat the order of the done ids 4 higher, so 40062 pairs with 40066.
constexpr UINT IDS_UNDO_FAILED = 40064;
constexpr UINT IDS_DELETE_FAILED = 40065;
constexpr UINT IDS_COPY_FAILED = 40066;
constexpr UINT IDS_PASTE_FAILED = 40067;
constexpr UINT IDS_EDITOR_MEMORY = 40074;

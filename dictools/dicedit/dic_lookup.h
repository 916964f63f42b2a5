// Turns the dictionary entry of a headword, as the server returns it, into
// text: the readable display of the look-up dialog (mode 2) or the lines of
// entry text that the edit dialog shows and parses back (mode 1).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictools/dicedit/dic_server.h"

enum DicRecordType {
    DREC_END = 0,
    DREC_TITLE = 1,
    DREC_HEAD = 2,
    DREC_PATTERN = 3,
    DREC_TRANSLATION = 4
};

struct DicLineRecord {
    int type = DREC_END;
    int number = 0;
    int head = 0, patternSlot = 0, translationSlot = 0;
    int headRecord = -1, patternRecord = -1;
    std::string text;  // at most kDicRecordText bytes
    // Display mode, pattern records: the semantic codes of cases 0 to 2.
    int16_t semCodes[3][10] = {};
};

constexpr std::size_t kDicRecordText = 1023;

// Look-up flags: the high nibble picks the server call, the low one the mode.
constexpr int DLOOK_REFER = 0x10, DLOOK_GET = 0x20, DLOOK_LISTING = 1, DLOOK_DISPLAY = 2;

class DicLookup {
public:
    void SetServer(DicServer* server) { server_ = server; }
    // The last record number; 0 when the word is not registered or its entry
    // has no head; a negative status on failure. The entry is loaded into
    // g_dicEntryEditor.
    int LookUp(std::string_view headword, int flags);
    // The text of a record; null beyond the last.
    const char* GetLine(int record) const;
    const std::vector<DicLineRecord>& records() const { return records_; }
    // The display text of all records, cut at a character boundary to fit
    // `capacity` bytes with its NUL.
    std::string ComposeText(std::size_t capacity) const;

private:
    struct Formatter;

    DicServer* server_ = nullptr;
    std::vector<DicLineRecord> records_;
};

extern DicLookup g_dicLookup;

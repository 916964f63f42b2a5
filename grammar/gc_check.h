// The state of one check, shared by the check loop, the correction dialog
// and the error information.
#pragma once

#include <string>

#include "gcheck/gcheck.h"
#include "platform/win/types.h"

// The corrected sentence holds at most this many bytes and its NUL.
constexpr int GC_CORRECTED_SIZE = 3520;
// The part-of-speech text holds at most this many bytes.
constexpr int GC_POS_SIZE = 10560;

struct GcCheckState {
    void* instance = nullptr;
    HWND parent = nullptr;
    std::string buffer;    // the checked part of the text
    int remaining = 0;     // bytes from `offset` on, the NUL included
    int offset = 0;        // of the next sentence in the buffer
    int viewOffset = 0;    // of the current sentence in the view's text
    std::string sentence;  // the current sentence without its line end and blanks
    int32_t lastResult = 0;
    std::string corrected;  // the sentence as last handed to the view
    bool hasCorrected = false;
    bool changed = false;
    bool recheck = false;
    bool skipSentence = false;
    bool spellingOnly = false;
    bool done[GC_MAX_ERRORS] = {};
    std::string partOfSpeech;
};

GcCheckState& gc_check();

// Sends the select command for g_gcSpanStart..g_gcSpanEnd.
void gc_select(uint32_t start, uint32_t end);
// Lets one pending message of the thread through.
void gc_pump_one();

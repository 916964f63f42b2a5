// The layer's program-wide state, shared by the client (zdde.cpp) and the
// TARNU server (tarnu.cpp). Not part of the layer's interface.
#pragma once

#include <string>

#include "web/dde/zdde.h"

struct ZddeTopic {
    const char* name = nullptr;
    HSZ hsz = nullptr;
    HCONV conv = nullptr;
};

constexpr int kTarnuTopics = 5;

struct ZddeState {
    DWORD clientInst = 0, serverInst = 0;
    HSZ browserService = nullptr, tarnuService = nullptr;
    bool tarnuRegistered = false;
    char buffer[kZddeBufferSize] = {};
    size_t answerLength = 0;
    DWORD transaction = 0;
    int16_t result = 0;  // 0 pending, 1 completed, -1 closed by the user
    bool idle = true;
    int timeOut = 10;
    bool started = false;
    bool exitWatch = false;
    HCONV watchConv = nullptr;
    HCONV transConv = nullptr;  // the running transaction's conversation
    bool requesting = false;    // it is a request (a poke's answer has no data)
    bool gotData = false;       // it completed with an answer or acknowledgement
    bool peerGone = false;      // its peer ended the conversation
    bool watchGone = false;     // the exit watch's conversation ended meanwhile
    int progress = ZP_NONE;
    ZddeTopic verbs[ZV_COUNT];
    ZddeTopic topics[kTarnuTopics];
};

ZddeState& zdde_state();
// Copies at most kZddeBufferSize - 1 bytes of `data` into the transfer
// buffer and terminates it; returns the bytes copied.
size_t zdde_copy_data(HDDEDATA data);
// TARNU's side: start (1 or 0) and end.
int tarnu_start(ZddeState& s);
void tarnu_stop(ZddeState& s);

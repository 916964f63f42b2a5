// A stand-in engine for the client slots: it records the calls it gets,
// translates "x" to "<x>" (or to a text of a chosen length), fails to open a
// dictionary list that starts with "bad" (keeping it as open), and holds a
// translation of "wait" inside itself until the test releases it or the stop
// probe answers, so a test decides when the worker leaves the engine.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "server/slots/slots.h"

struct FakeEngine {
    std::mutex mu;
    std::condition_variable cv;
    std::vector<std::string> log;  // "init ROOT", "translate C TEXT", "setdicname C LIST", ...
    std::string output;            // the current translation
    std::string dictList;          // the open list
    int outputBytes = 0;           // > 0: translations are this many bytes, NUL included
    bool inside = false;           // a "wait" translation is in the engine
    bool release = false;
    bool locked = false;
    int32_t owner = 0;
    int (*probe)() = nullptr;
    int failedInits = 0;  // how many of the next inits fail

    static FakeEngine& get();
    void reset();
    // The calls so far that start with prefix.
    std::vector<std::string> calls(const std::string& prefix);
    // Waits, bounded, until a "wait" translation is inside.
    bool waitInside();
    void releaseWait();
};

SlotEngine fake_engine();

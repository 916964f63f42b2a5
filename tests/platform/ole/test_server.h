// The small automation server the tests and bench/ipc start: its class, and
// what its methods do.
#pragma once

#include "platform/ole/oleauto.h"

// {9C1D2E3F-51A7-4C0B-8E2D-00000000AB01}
inline const CLSID kTestServerClass = {
    0x9C1D2E3F, 0x51A7, 0x4C0B, {0x8E, 0x2D, 0x00, 0x00, 0x00, 0x00, 0xAB, 0x01}};
constexpr char kTestServerProgId[] = "SuiteTest.Server";
constexpr char kTestServerProgram[] = "ole_test_server";

enum TestServerDispid : DISPID {
    TS_ADD = 1,    // (long a, long b) -> a + b
    TS_PID = 2,    // () -> the server's process id
    TS_BLOCK = 3,  // (long ms): makes "<desktop>/blocking", then waits up to ms until
                   // "<desktop>/release" exists -> 0
    TS_DROPS = 4,  // () -> how many clients were noticed gone
    TS_WRITE = 5,  // (BSTR* buffer, string text): writes text and its NUL when they fit
                   // SysStringLen(buffer) -> bytes written, else -4000 and nothing written
    TS_REFS = 6,   // (long* l, short* s): *l += 1, *s += 2 -> 0
    TS_ECHO = 7,   // (string text) -> a BSTR of its bytes
    TS_NULL = 8,   // () -> 0
    TS_TOUCH = 9,  // (BSTR* buffer) -> its capacity, writing nothing
    // () -> the handle of a window of the server, which adds up the wParams
    // posted to it and answers a sent message with wParam * 2
    TS_WINDOW = 10,
    TS_POSTED = 11,    // () -> the sum of the wParams posted to that window
    TS_POST_TO = 12,   // (long window, long message, long wParam): posts from a worker thread
    TS_SEND_TO = 13,   // (long window, long message, long wParam) -> SendMessage's result
    TS_REGISTER = 14,  // (string name) -> RegisterWindowMessage(name)
};

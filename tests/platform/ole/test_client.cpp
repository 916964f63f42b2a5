// A client of the test server in a process of its own, started by the process
// tests with exec (a fork of the multithreaded test would inherit its locks).
//
//   ole_test_client pid        attaches, writes the server's process id as a
//                              long to standard output, stays attached until
//                              standard input ends
//   ole_test_client block MS   attaches and makes a call that blocks up to MS
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/ole/driver.h"
#include "tests/platform/ole/test_server.h"

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    COleDispatchDriver d;
    const bool attached = d.CreateDispatch(kTestServerProgId);
    if (std::strcmp(argv[1], "pid") == 0) {
        long pid = 0;
        if (attached)
            d.InvokeHelper(TS_PID, DISPATCH_METHOD, VT_I4, &pid, nullptr);
        if (write(STDOUT_FILENO, &pid, sizeof pid) != sizeof pid)
            return 1;
        char c;
        while (read(STDIN_FILENO, &c, 1) > 0) {
        }
        return attached ? 0 : 1;
    }
    if (std::strcmp(argv[1], "block") == 0 && argc == 3 && attached) {
        static const BYTE params[] = VTS_I4;
        d.InvokeHelper(TS_BLOCK, DISPATCH_METHOD, VT_I4, nullptr, params, std::atol(argv[2]));
        return 0;
    }
    return 2;
}

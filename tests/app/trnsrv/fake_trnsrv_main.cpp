// The scriptable translation server as a program, for the connection tests:
// it registers its class under the program name it was started as (as
// ejdesk's server when that name is ejdesk.srv or fake_morvsrv, else as
// jedesk's), serves
// until its last client has gone when started with "-Embedding", and
// answers Version with "<program name> <process id>".
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/win/queue.h"
#include "tests/app/trnsrv/fake_trnsrv.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-Embedding") == 0)
            AfxOleSetUserCtrl(FALSE);
    std::string program = argv[0];
    program = program.substr(program.rfind('/') + 1);
    const bool ejdesk = program == kMorvsrvProgram || program == "fake_morvsrv";
    CLSID clsid;
    CLSIDFromString(ejdesk ? kMorvsrvClsid : kJesrvClsid, &clsid);
    if (RegisterServerClass(clsid, ejdesk ? kMorvsrvProgId : kJesrvProgId, program.c_str()) != S_OK)
        return 2;
    CFakeTrnSrv fake;
    fake.name = program + " " + std::to_string(getpid());
    DWORD registration = 0;
    if (RegisterActiveObject(&fake, clsid, ACTIVEOBJECT_WEAK, &registration) != S_OK)
        return 3;
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0))
        DispatchMessage(&msg);
    return 0;
}

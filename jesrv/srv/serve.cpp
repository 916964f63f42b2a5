/*
 * Opens the translator, registers the class and one document object, then dispatches messages
 * until GetMessage reports the end.
 */
#include "jesrv/srv/serve.h"

#include <cstdio>

#include "jesrv/srv/doc.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/status.h"
#include "platform/win/queue.h"

int je_serve(const std::string& stage) {
    JeTranslator tr;
    const int st = tr.Open(stage);
    if (st != ST_OK) {
        std::fprintf(stderr,
                     "jedesk.srv: cannot open the translator's data in %s/sys (status %d)\n",
                     stage.c_str(), st);
        return 2;
    }
    CLSID clsid;
    CLSIDFromString(kJesrvClsid, &clsid);
    if (RegisterServerClass(clsid, kJesrvProgId, kJesrvProgram) != S_OK)
        return 2;
    CJeSrvDoc doc(tr, stage);
    DWORD registration = 0;
    // A weak registration does not keep `doc` alive, so it is revoked below while this local
    // object still exists.
    if (RegisterActiveObject(&doc, clsid, ACTIVEOBJECT_WEAK, &registration) != S_OK)
        return 3;
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0))
        DispatchMessage(&msg);
    RevokeActiveObject(registration, nullptr);
    return 0;
}

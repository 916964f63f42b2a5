// The dispatch map of a translation server: every method of trn_methods.h
// under its dispid and name, bound to the server class's member function of
// the same name. A server serves a method by having that member; a method
// added to the list is in every server's map.
#pragma once

#include "platform/ole/dispatch.h"
#include "server/trnproto/trnproto.h"

template <class Server>
const DispatchMap& trn_dispatch_map() {
    static const DispatchMap map = {
#define TRN_DISPATCH_ENTRY(ID, Name, kinds) DISP_METHOD(Server, TRN_##ID, #Name, Name),
        TRN_METHODS(TRN_DISPATCH_ENTRY)
#undef TRN_DISPATCH_ENTRY
    };
    return map;
}

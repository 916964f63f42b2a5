// A client of the translation server for the tests and benchmarks that drive
// morvsrv from other processes: attach (starting it when needed), Init, and
// synchronous translations through the protocol's methods.
#pragma once

#include <string>

#include "platform/ole/driver.h"
#include "server/trnproto/trnproto.h"

class TrnClient {
public:
    static constexpr long kRoom = kTrnResultRoom;

    bool Attach(HRESULT* error = nullptr) { return driver.CreateDispatch(kMorvsrvProgId, error); }
    // Calls a method with its protocol's argument kinds; throws
    // COleDispatchException as the driver does.
    template <class... A>
    long Call(long dispid, A... args) {
        long result = 0;
        driver.InvokeHelper(DISPID(dispid), DISPATCH_METHOD, VT_I4, &result,
                            reinterpret_cast<const BYTE*>(trn_method(dispid)->params), args...);
        return result;
    }
    // Takes a client slot with the window that receives completions (0:
    // none); the handle is kept.
    long Init(long window = 0) {
        long value = window;
        const long status = Call(TRN_INIT, "", 10000L, &value);
        handle = value;
        return status;
    }
    // The system dictionary and the mode every comparison uses.
    long Prepare() {
        const long status = Call(TRN_SET_DICT_NAME, handle, "S", 0L);
        return status < 0 ? status : Call(TRN_SET_MODE, handle, "K");
    }
    // A synchronous translation: its status, the text in *out.
    long Translate(const std::string& text, std::string* out) {
        BSTR result = SysAllocStringLen(nullptr, kRoom);
        BSTR info = SysAllocStringLen(nullptr, kInfoBlockBytes / 2);
        long length = kRoom;
        const long status =
            Call(TRN_TRANSLATE_SIMPLE, handle, 1L, text.c_str(), &length, &result, &info, 0L);
        if (status >= 0)
            out->assign(reinterpret_cast<const char*>(result));
        SysFreeString(result);
        SysFreeString(info);
        return status;
    }

    COleDispatchDriver driver;
    long handle = 0;
};

// A client of the translation server for the tests and benchmarks that drive
// morvsrv from other processes: attach (starting it when needed), Init, and
// synchronous translations through the protocol's methods.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/ipc/endpoint.h"
#include "platform/ole/driver.h"
#include "platform/ole/server.h"
#include "platform/status.h"
#include "server/trnproto/trnproto.h"

// The process of the running server, from its endpoint's credentials; 0
// when none runs. A look at the endpoint is no client.
inline pid_t trn_server_pid() {
    std::string rot;
    int fd = -1;
    if (ole_rot_dir(&rot) != ST_OK ||
        endpoint_connect(rot + "/" + std::string(kMorvsrvClsid), &fd) != ST_OK)
        return 0;
    ucred cred{};
    socklen_t size = sizeof cred;
    getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size);
    close(fd);
    return cred.pid;
}

// The resident memory of a process in kB (0 when it is gone).
inline long rss_kilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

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

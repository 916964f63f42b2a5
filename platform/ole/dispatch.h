// The server side of automation: an object's dispatch map, and serving it.
//
// An automation object derives from CDispatchTarget and lists its methods:
//
//   const DispatchMap& CMorvsrvDoc::GetDispatchMap() const {
//       static const DispatchMap map = {
//           DISP_METHOD(CMorvsrvDoc, 1, "Lock", Lock),
//           DISP_METHOD(CMorvsrvDoc, 63, "Init", Init), ...};
//       return map;
//   }
//
// The argument kinds come from the member function's parameters: an integer
// (long, int, short, BOOL) takes VT_I4, VT_I2 or VT_BOOL; `const char*` a
// VT_BSTR, delivered as the NUL-terminated Shift-JIS bytes it carried;
// `long*`, `int*` (LONG*) and `short*` VT_I4 or VT_I2 by reference; `BSTR*` a
// BSTR by reference: the method gets a buffer of exactly the client's
// capacity holding the client's bytes, and the whole buffer goes back, so
// bytes the method did not write come back as they were. The result is an
// integer (VT_I4), a BSTR (VT_BSTR, freed by the layer) or nothing.
//
// RegisterActiveObject (platform/ole/server.h) makes an object reachable;
// its calls then run on the thread that registered it, inside that thread's
// message loop, one at a time in the order they arrived from all clients.
// An object that answers AnswersOnReadingThread() true has them run instead
// on the layer's thread that reads the connections, as each arrives, still
// one at a time: a thread switch fewer on every call.
#pragma once

#include <mutex>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ipc/hub.h"
#include "platform/ole/wire.h"

class CDispatchTarget;

struct DispEntry {
    DISPID dispid;
    const char* name;
    HRESULT (*invoke)(CDispatchTarget* target, std::vector<WireArg>& args, WireReply* reply);
    // The argument kinds the method takes, as VTS_ codes (platform/ole/
    // oleauto.h), and the kind of its result (VT_EMPTY for none), both
    // from the member function's types.
    const char* params;
    VARTYPE result;
};
using DispatchMap = std::vector<DispEntry>;

class CDispatchTarget {
public:
    virtual ~CDispatchTarget() = default;
    virtual const DispatchMap& GetDispatchMap() const = 0;
    // Called on the serving thread when a client's connection has ended,
    // after every call it made was served: the place to end that client's
    // work and release what it held.
    virtual void OnClientClosed(ConnId) {}
    // True: calls and OnClientClosed run on the reading thread, each while
    // Serving() is held, so the object's own threads take Serving() to act
    // between calls. False (the default): they run on the registering thread.
    virtual bool AnswersOnReadingThread() const { return false; }
    std::unique_lock<std::mutex> Serving() { return std::unique_lock<std::mutex>(serving_); }

    // The connection whose call is being served (0 outside a call), so that
    // an object can bind what it gives a client to that client.
    static ConnId CurrentClient();

    // Runs the method `dispid` with the call's arguments; the answer's
    // result code says DISP_E_MEMBERNOTFOUND, DISP_E_BADPARAMCOUNT or
    // DISP_E_TYPEMISMATCH when the call does not fit the map.
    void Invoke(ConnId client, WireCall& call, WireReply* reply);

private:
    std::mutex serving_;
};

// How one parameter type is taken from the wire and given back.
namespace disp {

template <class P, class = void>
struct Param;

template <class P>
struct Param<P, std::enable_if_t<std::is_integral_v<P>>> {
    static constexpr char kKind = sizeof(P) == 2 ? VT_I2 : VT_I4;
    P value{};
    bool Load(const WireArg& a) {
        value = static_cast<P>(a.number);
        return a.vt == VT_I4 || a.vt == VT_I2 || a.vt == VT_BOOL;
    }
    P Get() { return value; }
    void Store(WireArg&) {}
};

template <>
struct Param<const char*> {
    static constexpr char kKind = VT_BSTR;
    std::string text;
    bool Load(const WireArg& a) {
        text = a.bytes;
        return a.vt == VT_BSTR;
    }
    const char* Get() { return text.c_str(); }
    void Store(WireArg&) {}
};

template <class I>
struct Param<I*, std::enable_if_t<std::is_integral_v<I>>> {
    static constexpr char kKind = (sizeof(I) == 2 ? VT_I2 : VT_I4) | 0x40;  // by reference
    I value{};
    bool Load(const WireArg& a) {
        value = static_cast<I>(a.number);
        return a.vt == ((sizeof(I) == 2 ? VT_I2 : VT_I4) | VT_BYREF);
    }
    I* Get() { return &value; }
    void Store(WireArg& a) { a.number = static_cast<int32_t>(value); }
};

template <>
struct Param<BSTR*> {
    static constexpr char kKind = VT_BSTR | 0x40;  // by reference
    BSTR value = nullptr;
    ~Param() { SysFreeString(value); }
    bool Load(const WireArg& a);
    BSTR* Get() { return &value; }
    void Store(WireArg& a);
};

void store_result(long value, WireReply* reply);
void store_result(BSTR value, WireReply* reply);

template <auto Method>
struct Invoker;

template <class C, class R, class... P, R (C::*Method)(P...)>
struct Invoker<Method> {
    static constexpr char kParams[] = {Param<std::decay_t<P>>::kKind..., '\0'};
    static constexpr VARTYPE kResult = std::is_void_v<R>          ? VT_EMPTY
                                       : std::is_integral_v<R> ? VT_I4
                                                               : VT_BSTR;
    static HRESULT Call(CDispatchTarget* target, std::vector<WireArg>& args, WireReply* reply) {
        if (args.size() != sizeof...(P))
            return DISP_E_BADPARAMCOUNT;
        return Run(static_cast<C*>(target), args, reply, std::index_sequence_for<P...>());
    }

private:
    template <size_t... I>
    static HRESULT Run(C* object, std::vector<WireArg>& args, WireReply* reply,
                       std::index_sequence<I...>) {
        std::tuple<Param<std::decay_t<P>>...> params;
        if (!(true && ... && std::get<I>(params).Load(args[I])))
            return DISP_E_TYPEMISMATCH;
        if constexpr (std::is_void_v<R>) {
            (object->*Method)(std::get<I>(params).Get()...);
        } else {
            store_result(static_cast<std::conditional_t<std::is_integral_v<R>, long, R>>(
                             (object->*Method)(std::get<I>(params).Get()...)),
                         reply);
        }
        (std::get<I>(params).Store(args[I]), ...);
        return S_OK;
    }
};

}  // namespace disp

#define DISP_METHOD(theClass, dispid, name, method)           \
    DispEntry {                                                                              \
        dispid, name, &disp::Invoker<&theClass::method>::Call,                               \
            disp::Invoker<&theClass::method>::kParams, disp::Invoker<&theClass::method>::kResult \
    }

// The dispatch driver of a translation server: one wrapper per method of
// the interface (server/trnproto/trn_methods.h), named as the method,
// calling it by dispid with the argument kinds of that list and returning
// its long status. The arguments must fit those kinds, checked when the
// call is compiled: an integer for a long, `const char*` for an input text
// (NUL-terminated Shift-JIS), `long*` or `short*` for a number the server
// writes, `BSTR*` for a text buffer the server writes within SysStringLen
// bytes. The wrappers throw COleDispatchException when the call fails on
// its way (a server that has gone, a time-out, a refused call); Transrv
// catches it.
#pragma once

#include <string_view>
#include <type_traits>

#include "platform/ole/driver.h"
#include "server/trnproto/trnproto.h"

namespace trn_client {

// The wire form and kind (VTS_ code) of an argument.
template <class A, class = void>
struct Arg;
template <class A>
struct Arg<A, std::enable_if_t<std::is_integral_v<A>>> {
    using Type = long;
    static constexpr char kKind = 0x03;
};
template <>
struct Arg<const char*> {
    using Type = const char*;
    static constexpr char kKind = 0x08;
};
template <>
struct Arg<char*> : Arg<const char*> {};
template <>
struct Arg<std::nullptr_t> : Arg<const char*> {};
template <>
struct Arg<short*> {
    using Type = short*;
    static constexpr char kKind = 0x42;
};
template <>
struct Arg<long*> {
    using Type = long*;
    static constexpr char kKind = 0x43;
};
template <>
struct Arg<BSTR*> {
    using Type = BSTR*;
    static constexpr char kKind = 0x48;
};

template <class... A>
inline constexpr char kKinds[] = {Arg<std::decay_t<A>>::kKind..., '\0'};

}  // namespace trn_client

class ITrnSrv : public COleDispatchDriver {
public:
    ITrnSrv() = default;
    explicit ITrnSrv(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}

#define TRN_CLIENT_WRAPPER(ID, Name, kinds) \
    template <class... A>                   \
    long Name(A... args) {                  \
        return Call<TRN_##ID>(args...);     \
    }
    TRN_METHODS(TRN_CLIENT_WRAPPER)
#undef TRN_CLIENT_WRAPPER

    // A method sent ahead of the next call (COleDispatchDriver::InvokeAhead),
    // its arguments by value; its ticket.
    template <long Dispid, class... A>
    uint32_t Ahead(A... args) {
        static_assert(std::string_view(trn_client::kKinds<A...>) == trn_kinds(Dispid),
                      "the arguments do not fit the method's kinds");
        return InvokeAhead(Dispid, DISPATCH_METHOD, VT_I4,
                           reinterpret_cast<const BYTE*>(trn_kinds(Dispid)),
                           static_cast<typename trn_client::Arg<std::decay_t<A>>::Type>(args)...);
    }

private:
    template <long Dispid, class... A>
    long Call(A... args) {
        static_assert(std::string_view(trn_client::kKinds<A...>) == trn_kinds(Dispid),
                      "the arguments do not fit the method's kinds");
        long status = 0;
        InvokeHelper(Dispid, DISPATCH_METHOD, VT_I4, &status,
                     reinterpret_cast<const BYTE*>(trn_kinds(Dispid)),
                     static_cast<typename trn_client::Arg<std::decay_t<A>>::Type>(args)...);
        return status;
    }
};

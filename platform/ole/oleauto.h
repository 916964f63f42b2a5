// Automation's basic types: BSTR buffers, variant type codes, class ids,
// result codes and the one exception a failed call raises in a client.
//
// A BSTR is a buffer of 16-bit characters whose length sits in front of it;
// the programs use it as a raw byte buffer of 2 * SysStringLen bytes (text
// inside is Shift-JIS bytes, not 16-bit characters). SysStringLen is the
// capacity a server checks before it writes.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/win/types.h"

using OLECHAR = char16_t;
using BSTR = OLECHAR*;
using HRESULT = int32_t;
using SCODE = int32_t;
using DISPID = LONG;
using VARTYPE = uint16_t;
using ULONG = uint32_t;

// Allocates a BSTR of `len` characters (plus a NUL character), copied from
// `src` when it is given, else zeroed. Null when out of memory.
BSTR SysAllocStringLen(const OLECHAR* src, UINT len);
// A BSTR holding the NUL-terminated `src`.
BSTR SysAllocString(const OLECHAR* src);
// A BSTR of `len` bytes (rounded up to whole characters), copied from `src`
// when given: how byte strings travel in a BSTR.
BSTR SysAllocStringByteLen(const char* src, UINT len);
void SysFreeString(BSTR bstr);
// The capacity in characters; 0 for null.
UINT SysStringLen(BSTR bstr);
UINT SysStringByteLen(BSTR bstr);

// Variant types of arguments and results.
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I2 = 2;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_BOOL = 11;
constexpr VARTYPE VT_BYREF = 0x4000;

// Parameter descriptions of COleDispatchDriver::InvokeHelper, one byte per
// parameter as string literals to concatenate: VTS_I4 VTS_BSTR VTS_PI4.
// VTS_BSTR passes a NUL-terminated Shift-JIS `const char*`; VTS_PBSTR a
// BSTR* whose buffer the server may write within its capacity.
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_BSTR "\x08"
#define VTS_BOOL "\x0B"
#define VTS_PI2 "\x42"
#define VTS_PI4 "\x43"
#define VTS_PBSTR "\x48"
#define VTS_NONE ""

constexpr uint16_t DISPATCH_METHOD = 1;
constexpr uint16_t DISPATCH_PROPERTYGET = 2;
constexpr uint16_t DISPATCH_PROPERTYPUT = 4;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr HRESULT E_PENDING = static_cast<HRESULT>(0x8000000A);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);
constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000E);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
constexpr HRESULT CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3);
constexpr HRESULT MK_E_UNAVAILABLE = static_cast<HRESULT>(0x800401E3);
constexpr HRESULT CO_E_SERVER_EXEC_FAILURE = static_cast<HRESULT>(0x80080005);
constexpr HRESULT RPC_E_DISCONNECTED = static_cast<HRESULT>(0x80010108);
constexpr HRESULT RPC_E_TIMEOUT = static_cast<HRESULT>(0x8001011F);
constexpr HRESULT RPC_E_INVALID_DATA = static_cast<HRESULT>(0x8001010F);
constexpr HRESULT RPC_E_WRONG_THREAD = static_cast<HRESULT>(0x8001010E);

constexpr bool SUCCEEDED(HRESULT hr) {
    return hr >= 0;
}
constexpr bool FAILED(HRESULT hr) {
    return hr < 0;
}

struct GUID {
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    uint8_t Data4[8] = {};
    bool operator==(const GUID&) const = default;
};
using CLSID = GUID;
using REFCLSID = const CLSID&;

// "{4352D540-B3F9-11D2-906E-00A0247056F1}" to a class id and back (upper-case
// hex). CO_E_CLASSSTRING for a malformed text.
HRESULT CLSIDFromString(const char* text, CLSID* clsid);
std::string StringFromCLSID(REFCLSID clsid);

// The failure of an automation call as the client sees it: the server was
// gone or went away (RPC_E_DISCONNECTED), did not answer within the message
// filter's time-out (RPC_E_TIMEOUT), answered with something malformed
// (RPC_E_INVALID_DATA), or refused the call (DISP_E_...). The one exception
// of the automation layer; callers catch it where a dead server must not
// end the program.
class COleDispatchException : public std::exception {
public:
    COleDispatchException(SCODE sc, std::string description)
        : m_scError(sc), m_strDescription(std::move(description)) {}
    const char* what() const noexcept override { return m_strDescription.c_str(); }

    SCODE m_scError;
    std::string m_strDescription;
};

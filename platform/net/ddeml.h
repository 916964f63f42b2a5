// DDEML: conversations between programs of the desktop by service, topic
// and item names, over the desktop's sockets.
//
// An instance belongs to the thread that called DdeInitialize; its callback
// runs on that thread only, from its message loop (a hidden window of the
// thread takes the instance's events), or while a synchronous call of the
// same thread waits. A service registered with DdeNameService listens at
// "<desktop>/dde/<name>" (the name folded to lower case and hex-encoded);
// only processes of the same user may connect.
//
// String handles are counted and shared by the process; two handles of
// names that differ only in letter case are the same handle, so
// DdeCmpStringHandles and plain == agree. Data handles are checked on every
// use: a freed or made-up one reads as nothing.
//
// A client transaction is synchronous (waits at most its time-out) or
// asynchronous (TIMEOUT_ASYNC: returns at once with the transaction id in
// *result; XTYP_XACT_COMPLETE reaches the callback while the client pumps
// messages, with the answer's data, or with none when the server refused).
// DdeAbandonTransaction drops a pending transaction: its late answer is
// never delivered. When the peer of a conversation goes away, closed or
// dead, the other side's callback gets XTYP_DISCONNECT and every pending
// synchronous call fails at once with DMLERR_SERVER_DIED.
#pragma once

#include "platform/win/clipboard.h"  // CF_TEXT
#include "platform/win/types.h"

struct HSZ__;
using HSZ = HSZ__*;
struct HCONV__;
using HCONV = HCONV__*;
struct HDDEDATA__;
using HDDEDATA = HDDEDATA__*;
using ULONG_PTR = uintptr_t;

using PFNCALLBACK = HDDEDATA (*)(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2,
                                 HDDEDATA data, ULONG_PTR data1, ULONG_PTR data2);

constexpr int CP_WINANSI = 1004;
constexpr DWORD APPCMD_CLIENTONLY = 0x00000010;
constexpr DWORD APPCMD_FILTERINITS = 0x00000020;
constexpr UINT DNS_REGISTER = 0x0001;
constexpr UINT DNS_UNREGISTER = 0x0002;
constexpr DWORD TIMEOUT_ASYNC = 0xFFFFFFFF;
constexpr UINT DDE_FACK = 0x8000;
constexpr UINT DDE_FNOTPROCESSED = 0x0000;

constexpr UINT XTYP_EXECUTE = 0x4050;
constexpr UINT XTYP_CONNECT = 0x1062;
constexpr UINT XTYP_CONNECT_CONFIRM = 0x8072;
constexpr UINT XTYP_XACT_COMPLETE = 0x8080;
constexpr UINT XTYP_POKE = 0x4090;
constexpr UINT XTYP_REQUEST = 0x20B0;
constexpr UINT XTYP_DISCONNECT = 0x80C2;

constexpr UINT DMLERR_NO_ERROR = 0;
constexpr UINT DMLERR_DATAACKTIMEOUT = 0x4002;
constexpr UINT DMLERR_DLL_NOT_INITIALIZED = 0x4003;
constexpr UINT DMLERR_DLL_USAGE = 0x4004;
constexpr UINT DMLERR_EXECACKTIMEOUT = 0x4005;
constexpr UINT DMLERR_INVALIDPARAMETER = 0x4006;
constexpr UINT DMLERR_NOTPROCESSED = 0x4009;
constexpr UINT DMLERR_NO_CONV_ESTABLISHED = 0x400A;
constexpr UINT DMLERR_POKEACKTIMEOUT = 0x400B;
constexpr UINT DMLERR_SERVER_DIED = 0x400E;
constexpr UINT DMLERR_SYS_ERROR = 0x400F;
constexpr UINT DMLERR_UNFOUNDQUEUEID = 0x4011;

// *idInst gets the instance's id. APPCMD_CLIENTONLY instances cannot
// register services. DMLERR_NO_ERROR, or the reason.
UINT DdeInitialize(DWORD* idInst, PFNCALLBACK callback, DWORD commands, DWORD reserved);
// Ends the instance: its services, conversations and pending events go.
BOOL DdeUninitialize(DWORD idInst);
UINT DdeGetLastError(DWORD idInst);  // and clears it

HSZ DdeCreateStringHandle(DWORD idInst, const char* text, int codePage);
BOOL DdeFreeStringHandle(DWORD idInst, HSZ hsz);
BOOL DdeKeepStringHandle(DWORD idInst, HSZ hsz);
// Without a buffer: the length. With one: copies at most size-1 bytes and
// a NUL; the bytes copied.
DWORD DdeQueryString(DWORD idInst, HSZ hsz, char* buffer, DWORD size, int codePage);
// 0 when the names are equal ignoring letter case, else -1 or 1.
int DdeCmpStringHandles(HSZ a, HSZ b);

// DNS_REGISTER or DNS_UNREGISTER `service`; non-null on success.
HDDEDATA DdeNameService(DWORD idInst, HSZ service, HSZ reserved, UINT command);

HCONV DdeConnect(DWORD idInst, HSZ service, HSZ topic, void* context);
BOOL DdeDisconnect(HCONV conv);

// XTYP_REQUEST (data null), XTYP_POKE and XTYP_EXECUTE (data and its
// length; a length of -1 takes a data handle in `data`). Synchronous: the
// answer's data handle for a request (the caller frees it), TRUE for an
// acknowledged poke or execute, null on failure. Asynchronous: TRUE and the
// transaction id in *result.
HDDEDATA DdeClientTransaction(const BYTE* data, DWORD length, HCONV conv, HSZ item, UINT format,
                              UINT type, DWORD timeoutMs, DWORD* result);
BOOL DdeAbandonTransaction(DWORD idInst, HCONV conv, DWORD transaction);

HDDEDATA DdeCreateDataHandle(DWORD idInst, const BYTE* source, DWORD size, DWORD offset, HSZ item,
                             UINT format, UINT commands);
// The data's bytes and, when size is given, their count; null for a bad
// handle. Valid until the handle is freed.
BYTE* DdeAccessData(HDDEDATA data, DWORD* size);
BOOL DdeUnaccessData(HDDEDATA data);
// Without a buffer: the size. With one: the bytes copied from `offset`,
// never more than `size`.
DWORD DdeGetData(HDDEDATA data, BYTE* buffer, DWORD size, DWORD offset);
BOOL DdeFreeDataHandle(HDDEDATA data);

// The registry: a file-backed store of keys and typed values under three
// roots, offered through the Win32 calls by their Win32 names, in Win32's
// argument order and with Win32's error codes.
//
// Keys are paths of names separated by '\' (walked by character, so a
// Shift-JIS trail byte 0x5C is no separator; '/' is an ordinary character of
// a name). Names compare without regard to the case of ASCII letters and keep
// the spelling they were created with. Strings are Shift-JIS bytes. Values
// are REG_SZ (stored with exactly one terminating NUL: a string set without
// one gets one), REG_DWORD (four bytes) or REG_BINARY; a null or empty value
// name is the key's default value.
//
// Each root is one file in "<profile>/registry" (see platform/ipc/desktop.h:
// SUITE_PROFILE, else a test's SUITE_DESKTOP): "classes.reg", "user.reg",
// "machine.reg". Every change is a read-modify-write of its root's file under
// an advisory lock, saved to a temporary file and renamed over the old one:
// readers never see half a write, and writers of several threads or
// processes never lose each other's changes. Readers re-read a file only when
// it was replaced. A damaged file is never overwritten: every call on its
// root gives ERROR_BADDB until it is mended or removed.
//
// A handle from RegOpenKeyEx or RegCreateKeyEx names its key by path; it
// allows what its access mask allows (ERROR_ACCESS_DENIED otherwise) and
// gives ERROR_KEY_DELETED once its key is deleted. Handles belong to the
// process and are safe to use from any thread.
#pragma once

#include "platform/win/types.h"

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LPDWORD = DWORD*;
using LPBYTE = BYTE*;
struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// The last-write time RegEnumKeyEx can report (always zero here).
struct FILETIME {
    DWORD dwLowDateTime = 0;
    DWORD dwHighDateTime = 0;
};

inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000000));
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001));
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000002));

constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

constexpr LONG ERROR_FILE_NOT_FOUND = 2;  // no such key or value
constexpr LONG ERROR_PATH_NOT_FOUND = 3;  // the profile folder cannot be used
constexpr LONG ERROR_ACCESS_DENIED = 5;   // not allowed by the handle, or a key with subkeys
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_WRITE_FAULT = 29;  // the root's file could not be saved
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;  // the buffer is too small; the size needed is given
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr LONG ERROR_BADDB = 1009;  // the root's file is damaged
constexpr LONG ERROR_KEY_DELETED = 1018;

// Opens hKey's subkey lpSubKey (null or empty: hKey's own key again).
// ulOptions is ignored. ERROR_FILE_NOT_FOUND when it does not exist.
LONG RegOpenKeyEx(HKEY hKey, const char* lpSubKey, DWORD ulOptions, REGSAM samDesired,
                  PHKEY phkResult);

// Opens hKey's subkey lpSubKey, creating it and its missing parents (hKey
// needs KEY_CREATE_SUB_KEY for that); *lpdwDisposition, when given, says
// which. Class, options and security are ignored.
LONG RegCreateKeyEx(HKEY hKey, const char* lpSubKey, DWORD Reserved, char* lpClass, DWORD dwOptions,
                    REGSAM samDesired, LPSECURITY_ATTRIBUTES lpSecurityAttributes, PHKEY phkResult,
                    LPDWORD lpdwDisposition);

// Reads a value. *lpType gets its type when lpType is given. With lpData
// null, *lpcbData gets the size; otherwise *lpcbData holds the buffer's size
// and gets the value's size: ERROR_MORE_DATA (nothing written) when the
// buffer is smaller.
LONG RegQueryValueEx(HKEY hKey, const char* lpValueName, LPDWORD lpReserved, LPDWORD lpType,
                     LPBYTE lpData, LPDWORD lpcbData);

// Writes a value of cbData bytes; REG_DWORD takes exactly four, REG_SZ stops
// at the first NUL within cbData. Values above 1 MB are refused.
LONG RegSetValueEx(HKEY hKey, const char* lpValueName, DWORD Reserved, DWORD dwType,
                   const BYTE* lpData, DWORD cbData);

LONG RegDeleteValue(HKEY hKey, const char* lpValueName);

// Deletes hKey's subkey lpSubKey with its values; a key that still has
// subkeys, or a root, is refused with ERROR_ACCESS_DENIED.
LONG RegDeleteKey(HKEY hKey, const char* lpSubKey);

// The dwIndex-th subkey name (in the order of the folded names) into lpName,
// a buffer of *lpcchName characters; *lpcchName gets its length without the
// NUL. ERROR_MORE_DATA when it does not fit, ERROR_NO_MORE_ITEMS past the end.
// The class comes back empty and the time zero.
LONG RegEnumKeyEx(HKEY hKey, DWORD dwIndex, char* lpName, LPDWORD lpcchName, LPDWORD lpReserved,
                  char* lpClass, LPDWORD lpcchClass, FILETIME* lpftLastWriteTime);

// The dwIndex-th value (in the order the values were first set): its name
// as RegEnumKeyEx gives names, its type and its data as RegQueryValueEx.
LONG RegEnumValue(HKEY hKey, DWORD dwIndex, char* lpValueName, LPDWORD lpcchValueName,
                  LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData);

LONG RegCloseKey(HKEY hKey);

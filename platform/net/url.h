// URLs as the web functions take them apart (AfxParseURL) and the check a
// URL must pass before it goes into a request, a DDE item or a command.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/types.h"

using INTERNET_PORT = WORD;

constexpr DWORD AFX_INET_SERVICE_FTP = 1;
constexpr DWORD AFX_INET_SERVICE_HTTP = 3;
constexpr DWORD AFX_INET_SERVICE_GOPHER = 2;
constexpr DWORD AFX_INET_SERVICE_FILE = 0x0F;
constexpr DWORD AFX_INET_SERVICE_HTTPS = 0x10;
constexpr DWORD AFX_INET_SERVICE_UNK = 0x1000;

constexpr INTERNET_PORT INTERNET_DEFAULT_HTTP_PORT = 80;
constexpr INTERNET_PORT INTERNET_DEFAULT_HTTPS_PORT = 443;

// Splits `url` into its service, server, object (path, query and fragment,
// "/" when empty) and port (the scheme's default when none is written).
// FALSE for an unknown scheme, a URL without "//" after an http/https
// scheme, a port that is not a number from 1 to 65535, or a URL that fails
// url_is_safe; the outputs are then cleared. "file:" URLs have no server:
// "file:///C|/x" gives object "C|/x", "file:C:/x" gives "C:/x".
BOOL AfxParseURL(const char* url, DWORD& service, std::string& server, std::string& object,
                 INTERNET_PORT& port);

// Whether a URL may be handed on: not empty, no double quote, no byte
// below 0x20 (CR, LF, NUL among them) and no DEL. Bytes of 0x80 and above
// (Shift-JIS in a path) pass.
bool url_is_safe(std::string_view url);

// Decodes each "%XX" of `source` once (hex digits of either case) into
// *target. Refused (false, *target empty): a "%" not followed by two hex
// digits, a control byte in the result (below 0x20 or 0x7F, decoded or
// raw: CR, LF and NUL among them), or a result longer than `limit` bytes.
bool url_percent_decode(std::string_view source, std::string* target, size_t limit);

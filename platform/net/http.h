// The HTTP client the web functions use, with the names of MFC's internet
// classes, on libcurl.
//
// A session holds the agent name, the proxy, the time-outs and the largest
// body a response may have; a connection names a server and port; a request
// (CHttpFile) is one GET. SendRequest runs the whole exchange: redirects
// are never followed (the caller reads the status and the raw Location
// header), and the body is kept in memory, so a NUL byte in it survives.
// A body over the session's limit, a time-out or a failed connection make
// SendRequest return FALSE with the reason in GetLastError; nothing throws.
//
// Proxies: INTERNET_OPEN_TYPE_PRECONFIG takes the configured proxy
// (http_set_configured_proxy) or else the environment's http_proxy,
// https_proxy and no_proxy; DIRECT uses none; PROXY uses the one given.
//
// Authentication: after a 401 the caller asks ErrorDlg, which shows the
// credential dialog (auth_dialog.h). Credentials given there live in that
// request only and are never stored; the next SendRequest sends them (basic
// or digest, as the server asks).
#pragma once

#include <memory>
#include <string>

#include "platform/net/url.h"

constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;
constexpr DWORD INTERNET_OPEN_TYPE_DIRECT = 1;
constexpr DWORD INTERNET_OPEN_TYPE_PROXY = 3;

constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000;
constexpr DWORD INTERNET_FLAG_SECURE = 0x00800000;
constexpr DWORD INTERNET_FLAG_NO_AUTO_REDIRECT = 0x00200000;
constexpr DWORD INTERNET_FLAG_EXISTING_CONNECT = 0x20000000;

constexpr DWORD INTERNET_OPTION_CONNECT_TIMEOUT = 2;
constexpr DWORD INTERNET_OPTION_RECEIVE_TIMEOUT = 6;

constexpr DWORD HTTP_QUERY_STATUS_CODE = 19;
constexpr DWORD HTTP_QUERY_RAW_HEADERS_CRLF = 22;

constexpr DWORD HTTP_STATUS_OK = 200;
constexpr DWORD HTTP_STATUS_MOVED = 301;
constexpr DWORD HTTP_STATUS_REDIRECT = 302;
constexpr DWORD HTTP_STATUS_REDIRECT_METHOD = 303;
constexpr DWORD HTTP_STATUS_DENIED = 401;

constexpr DWORD ERROR_CANCELLED = 1223;
constexpr DWORD ERROR_INTERNET_TIMEOUT = 12002;
constexpr DWORD ERROR_INTERNET_INVALID_URL = 12005;
constexpr DWORD ERROR_INTERNET_NAME_NOT_RESOLVED = 12007;
constexpr DWORD ERROR_INTERNET_INCORRECT_PASSWORD = 12014;
constexpr DWORD ERROR_INTERNET_FORCE_RETRY = 12032;
constexpr DWORD ERROR_INTERNET_CANNOT_CONNECT = 12029;
constexpr DWORD ERROR_INTERNET_CONNECTION_ABORTED = 12030;
constexpr DWORD ERROR_HTTP_INVALID_SERVER_RESPONSE = 12152;
// The response's body is larger than the session allows.
constexpr DWORD ERROR_INTERNET_BODY_TOO_LARGE = 12199;

constexpr DWORD FLAGS_ERROR_UI_FILTER_FOR_ERRORS = 0x01;
constexpr DWORD FLAGS_ERROR_UI_FLAGS_CHANGE_OPTIONS = 0x02;
constexpr DWORD FLAGS_ERROR_UI_FLAGS_GENERATE_DATA = 0x04;

class CHttpConnection;
class CHttpFile;

class CInternetSession {
public:
    explicit CInternetSession(const char* agent = nullptr, DWORD context = 1,
                              DWORD accessType = INTERNET_OPEN_TYPE_PRECONFIG,
                              const char* proxy = nullptr, const char* bypass = nullptr,
                              DWORD flags = 0);
    // INTERNET_OPTION_CONNECT_TIMEOUT or _RECEIVE_TIMEOUT in milliseconds
    // (defaults 30 s and 60 s); FALSE for another option.
    BOOL SetOption(DWORD option, DWORD value);
    // The largest body a response may have (default 32 MiB).
    void SetMaxBodySize(size_t bytes) { maxBody_ = bytes; }
    // A new connection the caller deletes (Close first, as MFC does).
    CHttpConnection* GetHttpConnection(const char* server, INTERNET_PORT port = 0,
                                       const char* user = nullptr, const char* password = nullptr);
    CHttpConnection* GetHttpConnection(const char* server, DWORD flags, INTERNET_PORT port,
                                       const char* user = nullptr, const char* password = nullptr);
    void Close() {}

private:
    friend class CHttpFile;
    std::string agent_;
    DWORD accessType_;
    std::string proxy_;
    std::string bypass_;
    DWORD connectMs_ = 30000;
    DWORD receiveMs_ = 60000;
    size_t maxBody_ = 32u << 20;
};

class CHttpConnection {
public:
    enum { HTTP_VERB_POST = 0, HTTP_VERB_GET = 1, HTTP_VERB_HEAD = 2 };
    // A new GET or HEAD request the caller deletes; null for another verb or
    // an object that fails url_is_safe.
    CHttpFile* OpenRequest(int verb, const char* object, const char* referer = nullptr,
                           DWORD context = 1, const char** acceptTypes = nullptr,
                           const char* version = nullptr,
                           DWORD flags = INTERNET_FLAG_EXISTING_CONNECT);
    void Close() {}

private:
    friend class CInternetSession;
    CHttpConnection(CInternetSession* session, std::string server, INTERNET_PORT port, bool secure);
    CInternetSession* session_;
    std::string server_;
    INTERNET_PORT port_;
    bool secure_;
};

class CHttpFile {
public:
    ~CHttpFile();
    CHttpFile(const CHttpFile&) = delete;
    CHttpFile& operator=(const CHttpFile&) = delete;

    // Sends the request and receives the whole response. FALSE on failure
    // (GetLastError says why); an HTTP error status is a response, TRUE.
    BOOL SendRequest(const char* headers = nullptr, DWORD length = 0);
    BOOL QueryInfoStatusCode(DWORD& status) const;
    // HTTP_QUERY_RAW_HEADERS_CRLF: the status line and the headers of the
    // final response as they came, each line ending in CRLF, then an empty
    // line. HTTP_QUERY_STATUS_CODE: the code as text.
    BOOL QueryInfo(DWORD level, std::string& out) const;
    // Copies up to `count` bytes of the body from the read position.
    UINT Read(void* buffer, UINT count);
    // One line up to and including its line feed, at most size-1 bytes,
    // always NUL-terminated; FALSE at the end of the body.
    BOOL ReadString(char* buffer, UINT size);
    void Close();
    DWORD GetLastError() const { return error_; }

private:
    friend class CHttpConnection;
    friend DWORD ErrorDlg(HWND, DWORD, DWORD, CHttpFile*);
    CHttpFile(CInternetSession* session, std::string url);
    struct Curl;
    static int OnProgress(void* user, int64_t, int64_t down, int64_t, int64_t up);
    CInternetSession* session_;
    std::string url_;
    std::unique_ptr<Curl> curl_;
    DWORD error_ = ERROR_SUCCESS;
    DWORD status_ = 0;
    std::string headers_;
    std::string body_;
    size_t readPos_ = 0;
    std::string user_;
    std::string password_;
};

// Asks the person about an error of a request (UI thread). For a 401
// (ERROR_INTERNET_INCORRECT_PASSWORD, with FLAGS_ERROR_UI_FLAGS_GENERATE_DATA)
// the credential dialog asks for a user name and password: given, they are
// set on the request and the answer is ERROR_INTERNET_FORCE_RETRY;
// cancelled, or OK without a user name, ERROR_CANCELLED. Any other error:
// ERROR_CANCELLED.
DWORD ErrorDlg(HWND owner, DWORD error, DWORD flags, CHttpFile* request);

// The proxy PRECONFIG sessions use ("host:port"; empty: the environment's).
void http_set_configured_proxy(const std::string& proxy);

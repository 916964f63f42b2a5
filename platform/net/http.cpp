/*
 * Fetches HTTP and HTTPS resources with libcurl behind session, connection and file objects. The
 * session holds the settings, the connection builds the URL, and the file runs the whole transfer
 * inside SendRequest, keeping headers and body in memory; the read methods then only move a
 * position through the stored body. An answer with an error status still counts as a successful
 * send, so callers must look at the status. When a password is wanted, ErrorDlg stores one in the
 * file and the caller sends the same request again.
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <mutex>

#include "platform/clock.h"
#include "platform/net/auth_dialog.h"

namespace {

std::mutex g_mu;  // guards the configured proxy
std::string g_configuredProxy;

// libcurl's global set-up has to come before its handles are used, and call_once keeps sessions
// made on different threads from running it twice.
void global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

DWORD error_of(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return ERROR_SUCCESS;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return ERROR_INTERNET_INVALID_URL;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return ERROR_INTERNET_NAME_NOT_RESOLVED;
        case CURLE_COULDNT_CONNECT:
            return ERROR_INTERNET_CANNOT_CONNECT;
        case CURLE_OPERATION_TIMEDOUT:
            return ERROR_INTERNET_TIMEOUT;
        // The first code means the announced length was over the limit, the second that on_body
        // refused a block.
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_WRITE_ERROR:
            return ERROR_INTERNET_BODY_TOO_LARGE;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
            return ERROR_HTTP_INVALID_SERVER_RESPONSE;
        // Whatever has no closer match, TLS failures included, is reported as a broken connection.
        default:
            return ERROR_INTERNET_CONNECTION_ABORTED;
    }
}

// The header of the challenge (WWW-Authenticate) among raw headers.
std::string challenge_of(const std::string& headers) {
    constexpr std::string_view kName = "www-authenticate:";
    size_t line = 0;
    while (line < headers.size()) {
        size_t end = headers.find("\r\n", line);
        // A last line without a line end runs to the end of the text; the step past it then ends
        // the loop.
        if (end == std::string::npos)
            end = headers.size();
        // Header names ignore letter case, so a lowered copy is compared. The value is cut from
        // the original, because a realm or nonce must keep its case.
        std::string lower = headers.substr(line, end - line);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The first challenge wins, and the blank after the colon stays: "WWW-Authenticate: Basic"
        // gives " Basic".
        if (lower.compare(0, kName.size(), kName) == 0)
            return headers.substr(line + kName.size(), end - line - kName.size());
        line = end + 2;
    }
    return {};
}

}  // namespace

// Holds the libcurl handle with the state its callbacks need. The handle may be null when libcurl
// could not make one; SendRequest checks for that.
struct CHttpFile::Curl {
    CURL* handle = curl_easy_init();
    ~Curl() { curl_easy_cleanup(handle); }
    bool tooLarge = false;
    // The receive time-out: how long no byte may come once connected.
    uint64_t receiveMs = 0;
    uint64_t lastMs = 0;
    // No real byte count is -1, so the first progress call of a transfer always counts as movement
    // and sets lastMs.
    curl_off_t lastBytes = -1;
    bool timedOut = false;
};

CInternetSession::CInternetSession(const char* agent, DWORD, DWORD accessType, const char* proxy,
                                   const char* bypass, DWORD)
    : agent_(agent != nullptr ? agent : ""),
      accessType_(accessType),
      proxy_(proxy != nullptr ? proxy : ""),
      bypass_(bypass != nullptr ? bypass : "") {
    global_init();
}

BOOL CInternetSession::SetOption(DWORD option, DWORD value) {
    if (option == INTERNET_OPTION_CONNECT_TIMEOUT)
        connectMs_ = value;
    else if (option == INTERNET_OPTION_RECEIVE_TIMEOUT)
        receiveMs_ = value;
    else
        return FALSE;
    return TRUE;
}

CHttpConnection* CInternetSession::GetHttpConnection(const char* server, INTERNET_PORT port,
                                                     const char* user, const char* password) {
    return GetHttpConnection(server, 0, port, user, password);
}

CHttpConnection* CInternetSession::GetHttpConnection(const char* server, DWORD flags,
                                                     INTERNET_PORT port, const char*, const char*) {
    // The name is pasted into a URL, so characters that would shift its parts are refused: in
    // "a@b" the real host would be b, and a "/" would start the path early.
    if (server == nullptr || !url_is_safe(server) || std::strpbrk(server, "/?#@ ") != nullptr)
        return nullptr;
    const bool secure = (flags & INTERNET_FLAG_SECURE) != 0;
    if (port == 0)
        port = secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
    // The connection keeps the session's pointer, and files take it over from there, so the
    // session must outlive both.
    return new CHttpConnection(this, server, port, secure);
}

CHttpConnection::CHttpConnection(CInternetSession* session, std::string server, INTERNET_PORT port,
                                 bool secure)
    : session_(session), server_(std::move(server)), port_(port), secure_(secure) {}

CHttpFile* CHttpConnection::OpenRequest(int verb, const char* object, const char*, DWORD,
                                        const char**, const char*, DWORD flags) {
    if (verb != HTTP_VERB_GET && verb != HTTP_VERB_HEAD)
        return nullptr;
    std::string path = object != nullptr && *object != '\0' ? object : "/";
    // A blank would split the request line, so it must come already encoded.
    if (!url_is_safe(path) || path.find(' ') != std::string::npos)
        return nullptr;
    // "a.html" becomes "/a.html"; without the slash it would run into the port number.
    if (path[0] != '/')
        path.insert(0, "/");
    // Either the connection or this one request can ask for https; the port is the connection's in
    // both cases.
    const bool secure = secure_ || (flags & INTERNET_FLAG_SECURE) != 0;
    std::string host = server_;
    if (host.find(':') != std::string::npos && host[0] != '[')
        host = "[" + host + "]";  // an IPv6 address
    std::string url =
        std::string(secure ? "https://" : "http://") + host + ":" + std::to_string(port_) + path;
    auto* file = new CHttpFile(session_, std::move(url));
    // This stays set on the handle, so a repeated SendRequest is again a HEAD.
    if (verb == HTTP_VERB_HEAD)
        curl_easy_setopt(file->curl_->handle, CURLOPT_NOBODY, 1L);
    return file;
}

CHttpFile::CHttpFile(CInternetSession* session, std::string url)
    : session_(session), url_(std::move(url)), curl_(std::make_unique<Curl>()) {}

// Defined here because unique_ptr can delete a Curl only where the type is complete.
CHttpFile::~CHttpFile() = default;

namespace {

// libcurl hands over one header line per call and takes any return other than the full length as a
// failure.
size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto* headers = static_cast<std::string*>(user);
    const size_t n = size * count;
    // A digest sign-in can also take two requests within one transfer; the first refusal's headers
    // are dropped here.
    if (n >= 5 && std::memcmp(data, "HTTP/", 5) == 0)
        headers->clear();  // a new response (after 100 Continue): keep the last only
    headers->append(data, n);
    return n;
}

struct BodySink {
    std::string* body;
    CHttpFile* file;
    size_t max;
    bool* tooLarge;
};

size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t n = size * count;
    // Tested before appending, so the body never exceeds the limit: with max 100 and 90 bytes
    // stored, a block of 20 is refused whole.
    if (sink->body->size() + n > sink->max) {
        *sink->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    sink->body->append(data, n);
    return n;
}

}  // namespace

// libcurl calls this regularly even when nothing moves, which makes an idle limit possible: a slow
// transfer may last as long as it likes while bytes keep coming.
int CHttpFile::OnProgress(void* user, curl_off_t, curl_off_t down, curl_off_t, curl_off_t up) {
    auto* c = static_cast<Curl*>(user);
    const uint64_t now = monotonic_ms();
    curl_off_t connected = 0;
    curl_easy_getinfo(c->handle, CURLINFO_CONNECT_TIME_T, &connected);
    if (connected == 0 || down + up != c->lastBytes) {
        c->lastBytes = down + up;  // the connection's own time-out covers connecting
        c->lastMs = now;
        return 0;
    }
    // With receiveMs 30000 and the last byte at 1000, the first call after 31000 gives up.
    if (now - c->lastMs > c->receiveMs) {
        // libcurl will only report that a callback stopped it; this flag lets SendRequest name the
        // time-out.
        c->timedOut = true;
        return 1;  // aborts the transfer
    }
    return 0;
}

// Blocks until the transfer is over. It may be called again on the same file, as after ErrorDlg,
// so the results of the last attempt are cleared first.
BOOL CHttpFile::SendRequest(const char*, DWORD) {
    CURL* h = curl_->handle;
    if (h == nullptr) {
        error_ = ERROR_INTERNET_CONNECTION_ABORTED;
        return FALSE;
    }
    headers_.clear();
    body_.clear();
    readPos_ = 0;
    // 0 marks that there is no answer; the query methods fail until a transfer succeeds.
    status_ = 0;
    curl_->tooLarge = false;
    BodySink sink{&body_, this, session_->maxBody_, &curl_->tooLarge};
    curl_easy_setopt(h, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is handed to the caller as its 3xx status and headers.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its time-outs, which does not suit a program with
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, session_->agent_.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(session_->connectMs_));
    curl_->receiveMs = session_->receiveMs_;
    curl_->lastBytes = -1;
    curl_->timedOut = false;
    // The progress callback is called only when this is switched off.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &CHttpFile::OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, curl_.get());
    // Stops early when the server announces too great a length; on_body covers answers that
    // announce none.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(session_->maxBody_));
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &headers_);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    std::string proxy;
    if (session_->accessType_ == INTERNET_OPEN_TYPE_PROXY) {
        proxy = session_->proxy_;
    } else if (session_->accessType_ == INTERNET_OPEN_TYPE_PRECONFIG) {
        // Copied under the lock, so the lock is not held during the transfer.
        std::lock_guard lock(g_mu);
        proxy = g_configuredProxy;
    }
    // An empty string switches proxies off altogether. Leaving the option unset, as happens when
    // no proxy is configured, lets libcurl take one from the environment.
    if (session_->accessType_ == INTERNET_OPEN_TYPE_DIRECT)
        curl_easy_setopt(h, CURLOPT_PROXY, "");
    else if (!proxy.empty())
        curl_easy_setopt(h, CURLOPT_PROXY, proxy.c_str());
    if (!session_->bypass_.empty())
        curl_easy_setopt(h, CURLOPT_NOPROXY, session_->bypass_.c_str());
    if (!user_.empty()) {
        // With both methods allowed, libcurl finds out what the server offers and prefers digest
        // to basic.
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
        curl_easy_setopt(h, CURLOPT_USERNAME, user_.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password_.c_str());
    }
    const CURLcode code = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // The sink lives on this stack frame, so the handle must not keep its address.
    curl_easy_setopt(h, CURLOPT_WRITEDATA, nullptr);
    if (code != CURLE_OK || curl_->tooLarge) {
        // Our own flags come first, since libcurl's code for them would be only a write error or
        // an aborted callback.
        error_ = curl_->tooLarge   ? ERROR_INTERNET_BODY_TOO_LARGE
                 : curl_->timedOut ? ERROR_INTERNET_TIMEOUT
                                   : error_of(code);
        body_.clear();
        return FALSE;
    }
    if (headers_.size() < 2 || headers_.compare(headers_.size() - 2, 2, "\r\n") != 0)
        headers_ += "\r\n";
    // Any status arrives here, 401 and 404 too, with the body kept.
    status_ = static_cast<DWORD>(status);
    error_ = ERROR_SUCCESS;
    return TRUE;
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& status) const {
    status = status_;
    return status_ != 0;
}

BOOL CHttpFile::QueryInfo(DWORD level, std::string& out) const {
    if (status_ == 0)
        return FALSE;
    if (level == HTTP_QUERY_RAW_HEADERS_CRLF)
        out = headers_;
    else if (level == HTTP_QUERY_STATUS_CODE)
        out = std::to_string(status_);
    else
        return FALSE;
    return TRUE;
}

UINT CHttpFile::Read(void* buffer, UINT count) {
    // readPos_ never passes the body's size, so the subtraction cannot wrap. With 10 bytes,
    // position 8 and count 4, two are copied; at the end the result is 0.
    const size_t n = std::min<size_t>(count, body_.size() - readPos_);
    if (n > 0)
        std::memcpy(buffer, body_.data() + readPos_, n);
    readPos_ += n;
    return static_cast<UINT>(n);
}

BOOL CHttpFile::ReadString(char* buffer, UINT size) {
    if (buffer == nullptr || size == 0)
        return FALSE;
    buffer[0] = '\0';
    if (readPos_ >= body_.size())
        return FALSE;
    size_t n = 0;
    // Leaves room for the NUL and keeps the newline; a line too long for the buffer continues in
    // the next call. "ab\ncd" with size 3 gives "ab", then "\n", then "cd".
    while (n + 1 < size && readPos_ < body_.size()) {
        const char c = body_[readPos_++];
        buffer[n++] = c;
        if (c == '\n')
            break;
    }
    buffer[n] = '\0';
    return TRUE;
}

// Only the body goes; status and headers can still be queried, and ErrorDlg can still find the
// challenge.
void CHttpFile::Close() {
    body_.clear();
    readPos_ = 0;
}

DWORD ErrorDlg(HWND owner, DWORD error, DWORD flags, CHttpFile* request) {
    // Only a password error with the flag to store data opens the dialog; anything else returns as
    // if the user had cancelled.
    if (error != ERROR_INTERNET_INCORRECT_PASSWORD || request == nullptr ||
        (flags & FLAGS_ERROR_UI_FLAGS_GENERATE_DATA) == 0)
        return ERROR_CANCELLED;
    std::string user, password;
    if (!auth_dialog(owner, request->url_, challenge_of(request->headers_), &user, &password))
        return ERROR_CANCELLED;
    // The next SendRequest on this file uses these, so the caller must send again on the returned
    // retry code.
    request->user_ = std::move(user);
    request->password_ = std::move(password);
    return ERROR_INTERNET_FORCE_RETRY;
}

// Sessions opened with the preconfigured type read this at each SendRequest, so a change reaches
// them from their next request on.
void http_set_configured_proxy(const std::string& proxy) {
    std::lock_guard lock(g_mu);
    g_configuredProxy = proxy;
}

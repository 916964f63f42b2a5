// A page over HTTP: one GET, a 401 answered through the credential dialog,
// at most one redirect, the body written whole and kept in the URL cache.
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/fs/path.h"
#include "platform/fs/safe_save.h"
#include "platform/ipc/desktop.h"
#include "platform/mfc/app.h"
#include "platform/net/http.h"
#include "platform/net/urlcache.h"
#include "platform/status.h"
#include "web/link/browser_link.h"
#include "web/link/link_internal.h"

namespace brws_http {

struct Request {
    std::unique_ptr<CHttpConnection> connection;
    std::unique_ptr<CHttpFile> file;
    DWORD status = 0;
};

// Opens a connection for an http URL and sends a GET without following
// redirects. False when the URL is not http or nothing came back.
bool send(CInternetSession& session, const std::string& url, Request* r) {
    DWORD service = 0;
    std::string server, object;
    INTERNET_PORT port = 0;
    if (!AfxParseURL(url.c_str(), service, server, object, port) ||
        service != AFX_INET_SERVICE_HTTP)
        return false;
    r->file.reset();
    r->connection.reset(session.GetHttpConnection(server.c_str(), port));
    if (r->connection == nullptr)
        return false;
    r->file.reset(r->connection->OpenRequest(
        CHttpConnection::HTTP_VERB_GET, object.c_str(), nullptr, 1, nullptr, nullptr,
        INTERNET_FLAG_EXISTING_CONNECT | INTERNET_FLAG_NO_AUTO_REDIRECT));
    return r->file != nullptr && r->file->SendRequest() && r->file->QueryInfoStatusCode(r->status);
}

// The value of the Location header ("Location:" in any letter case), with
// blanks and the line end (CR and LF) removed; empty when there is none.
std::string location(const std::string& headers) {
    size_t line = 0;
    while (line < headers.size()) {
        size_t end = headers.find('\n', line);
        if (end == std::string::npos)
            end = headers.size();
        if (strncasecmp(headers.c_str() + line, "Location:", 9) == 0) {
            std::string value = headers.substr(line + 9, end - line - 9);
            const size_t first = value.find_first_not_of(" \t");
            const size_t last = value.find_last_not_of(" \t\r");
            return first == std::string::npos ? "" : value.substr(first, last - first + 1);
        }
        line = end + 1;
    }
    return "";
}

// Writes the whole body (every byte, NULs among them) into `file`.
bool write_body(CHttpFile& response, const std::string& file) {
    std::string native;
    if (path_to_native(file, native) != ST_OK)
        return false;
    return safe_save(native, [&response](std::FILE* out) {
               char buffer[4096];
               UINT n;
               while ((n = response.Read(buffer, sizeof buffer)) > 0)
                   if (std::fwrite(buffer, 1, n, out) != n)
                       return ST_FILE_WRITE;
               return ST_OK;
           }) == ST_OK;
}

constexpr size_t kKeptPagesMax = 200;

// Deletes the oldest kept pages until fewer than the limit are left, so the
// folder never grows without bound.
void prune_kept(const std::string& folder) {
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.is_regular_file(ec))
            files.emplace_back(e.last_write_time(ec), e.path());
    if (files.size() < kKeptPagesMax)
        return;
    std::sort(files.begin(), files.end());
    for (size_t i = 0; i + kKeptPagesMax <= files.size(); ++i)
        std::filesystem::remove(files[i].second, ec);
}

// Keeps a copy of the page in the profile's folder of fetched pages and
// records it in the URL cache, as the system's HTTP layer did, so that the
// next fetch of the URL is served from there.
void keep_in_url_cache(const std::string& url, const std::string& file) {
    std::string folder;
    if (profile_dir(&folder) != ST_OK || private_dir(folder += "/fetched-pages") != ST_OK)
        return;
    prune_kept(folder);
    uint64_t hash = 14695981039346656037ull;  // FNV-1a of the URL
    for (unsigned char c : url)
        hash = (hash ^ c) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "/%016llx.htm", static_cast<unsigned long long>(hash));
    std::string copy;
    if (path_from_native(folder + name, copy) == ST_OK && brws_copy_file(file, copy))
        urlcache_record(url, copy);
}

}  // namespace brws_http

int Brws_HttpGet(const char* url, const char* file) {
    CInternetSession session("Pagelark", 0, INTERNET_OPEN_TYPE_PRECONFIG);
    brws_http::Request r;
    if (!brws_http::send(session, url, &r))
        return 0;
    if (r.status == HTTP_STATUS_DENIED) {
        CWinApp* app = AfxGetApp();
        HWND owner =
            app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
        if (ErrorDlg(owner, ERROR_INTERNET_INCORRECT_PASSWORD,
                     FLAGS_ERROR_UI_FLAGS_GENERATE_DATA | FLAGS_ERROR_UI_FLAGS_CHANGE_OPTIONS,
                     r.file.get()) != ERROR_INTERNET_FORCE_RETRY)
            return 0;
        if (!r.file->SendRequest() || !r.file->QueryInfoStatusCode(r.status))
            return 0;
    }
    std::string headers;
    r.file->QueryInfo(HTTP_QUERY_RAW_HEADERS_CRLF, headers);
    if (r.status == HTTP_STATUS_MOVED || r.status == HTTP_STATUS_REDIRECT ||
        r.status == HTTP_STATUS_REDIRECT_METHOD) {
        const std::string next = brws_http::location(headers);
        if (next.empty() || !brws_http::send(session, next, &r) || r.status != HTTP_STATUS_OK)
            return 0;
    }
    // An error page is not the page: only a success is written.
    if (r.status < 200 || r.status > 299 || !brws_http::write_body(*r.file, file))
        return 0;
    brws_http::keep_in_url_cache(url, file);
    return 1;
}

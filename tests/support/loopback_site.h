// A small English web site served over HTTP on 127.0.0.1 from a folder
// (tests/support/site by default: a frameset page with a contents frame and
// a page of release notes, links between them and an image), counting the
// requests each path received. Only the folder's own files are served: a
// path with an empty segment or one starting with "." is a 404; a path
// ending in "/" is that folder's index.html. "@PORT@" in a page becomes the
// site's port, so a page can link to the site under another host name.
// With `noStore` the answers ask browsers not to keep the pages, so that
// each fetch of a page reaches the site.
#pragma once

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

#include "platform/net/loopback_server.h"

class LoopbackSite {
public:
    explicit LoopbackSite(std::string folder = SUITE_SOURCE_DIR "/tests/support/site",
                          bool noStore = false)
        : folder_(std::move(folder)),
          noStore_(noStore),
          server_(http_session([this](const std::string& head) { return Answer(head); })) {}

    bool ok() const { return server_.ok(); }
    // The site's address of `path` ("/notes.html").
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(server_.port()) + path;
    }
    // Requests of one path, or of every path with no argument.
    int Requests(const std::string& path = {}) const {
        std::lock_guard<std::mutex> lock(mu_);
        if (!path.empty())
            return requests_.count(path) ? requests_.at(path) : 0;
        int all = 0;
        for (const auto& [p, n] : requests_)
            all += n;
        return all;
    }
    // The bytes the site serves at a file name ("notes.html").
    std::string File(const std::string& name) const {
        std::ifstream in(folder_ + "/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

private:
    std::string Answer(const std::string& head) {
        const size_t sp = head.find(' ');
        const std::string path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
        {
            std::lock_guard<std::mutex> lock(mu_);
            ++requests_[path];
        }
        std::string name = path.empty() || path[0] != '/'
                               ? std::string(".")
                               : path.substr(1, path.find_first_of("?#") - 1);
        if (name.empty() || name.back() == '/')
            name += "index.html";
        std::string body = Safe(name) ? File(name) : std::string();
        if (body.empty())
            return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        const bool gif = name.size() > 4 && name.compare(name.size() - 4, 4, ".gif") == 0;
        for (size_t at = 0; !gif && (at = body.find("@PORT@", at)) != std::string::npos;)
            body.replace(at, 6, std::to_string(server_.port()));
        return std::string("HTTP/1.1 200 OK\r\nContent-Type: ") +
               (gif ? "image/gif" : "text/html; charset=iso-8859-1") +
               (noStore_ ? "\r\nCache-Control: no-store" : "") +
               "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    // No empty segment and none that starts with "." (no way out of the
    // folder, no hidden file).
    static bool Safe(const std::string& name) {
        for (size_t start = 0;;) {
            const size_t slash = name.find('/', start);
            const std::string segment = name.substr(start, slash - start);
            if (segment.empty() || segment[0] == '.')
                return false;
            if (slash == std::string::npos)
                return true;
            start = slash + 1;
        }
    }

    std::string folder_;
    bool noStore_;
    mutable std::mutex mu_;
    std::map<std::string, int> requests_;
    LoopbackServer server_;  // last: it ends before what its sessions use
};

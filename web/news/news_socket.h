// Fetches one news article by its message id over NNTP (RFC 977).
//
// CNewsSocket is a blocking socket (platform/net/socket.h): while it waits,
// the thread's messages keep running. FetchArticle sends one "article"
// command and always "QUIT" after it; the article's dot-stuffing is undone.
//
// The id is taken as it is (already %-decoded once by the caller). An id
// holding a control byte (CR, LF, NUL, ...) or too long for the command is
// refused before anything is sent, so a dropped URL cannot add commands.
// An article larger than kNewsArticleLimit fails the fetch. The server is a
// host name or dotted address handed to the resolver only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/net/socket.h"

// The longest message id with its brackets.
constexpr std::size_t kNewsIdLimit = 511;
// The largest article accepted (bytes received after the status line).
constexpr std::size_t kNewsArticleLimit = 4u << 20;

class CNewsSocket : public CSocket {
public:
    CNewsSocket() = default;
    ~CNewsSocket() override = default;

    // The article text (the lines after the 2xx status line, up to the
    // ending "."), or none on any failure. Failures are silent.
    std::optional<std::string> FetchArticle(const char* messageId, const char* server, UINT port);

    // The id as sent in the command: enclosed in "<>" unless it begins with
    // "<" or ends with ">"; none when it is empty, too long or holds a
    // control byte.
    static std::optional<std::string> CommandId(const char* messageId);

private:
    // The status line and the article received so far during a fetch.
    std::string status_;
    std::string article_;
};

// Fetches one news article by its message id over NNTP (RFC 977).
//
// CNewsSocket is a blocking socket (platform/net/socket.h): while it waits,
// the thread's messages keep running. FetchArticle reads the server's
// greeting, sends one "article" command and always "QUIT" after it, and
// undoes the article's dot-stuffing.
//
// The id is taken as it is: the caller has %-decoded it once. An id holding
// a control byte (CR, LF, NUL, ...) or too long for the command is refused
// before anything is sent, so a dropped URL cannot add commands. An article
// larger than kNewsArticleLimit fails the fetch. The server is a host name
// or dotted address handed to the resolver only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/socket.h"

// The longest message id as sent, with its brackets.
constexpr std::size_t kNewsIdLimit = 511;
// The largest article accepted, in bytes as received (still dot-stuffed).
constexpr std::size_t kNewsArticleLimit = 4u << 20;

class CNewsSocket : public CSocket {
public:
    CNewsSocket() = default;
    ~CNewsSocket() override = default;

    // The article (its lines after the 2xx status line, up to the ending
    // "." line, without the last line's CR LF), or none on any failure: no
    // server, a refused id, a greeting or status other than 2xx, a closed
    // connection, an article over the limit. Failures are silent.
    std::optional<std::string> FetchArticle(std::string_view messageId, std::string_view server,
                                            UINT port);

    // The id as the command sends it: enclosed in "<>" unless it begins
    // with "<" or ends with ">"; none when it is empty, holds a control byte
    // or is longer than kNewsIdLimit with its brackets.
    static std::optional<std::string> CommandId(std::string_view messageId);

private:
    // Receives until `text` holds a CR LF: the line before it (without it)
    // comes back and `text` keeps what followed. None when the connection
    // ends first or the line grows too long.
    std::optional<std::string> ReceiveLine(std::string& text);
    // Receives the rest of a multi-line reply, `text` being its start.
    std::optional<std::string> ReceiveArticle(std::string text);
};

#include "web/news/news_socket.h"

#include <algorithm>

namespace {

constexpr int kNewsPiece = 1024;
// A greeting or status line longer than this is not an NNTP server's.
constexpr std::size_t kNewsLineLimit = 1024;
constexpr std::string_view kNewsEnd = "\r\n.\r\n";

bool has_control_byte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
}

// Removes the "." that begins a line ("\r\n" ahead of the text's start
// counts as a line end): "..x" comes back as ".x".
std::string unstuff(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool lineStart = i >= 2 && text[i - 2] == '\r' && text[i - 1] == '\n';
        if (!(text[i] == '.' && lineStart))
            out.push_back(text[i]);
    }
    return out;
}

}  // namespace

std::optional<std::string> CNewsSocket::CommandId(std::string_view messageId) {
    if (messageId.empty() || has_control_byte(messageId))
        return std::nullopt;
    std::string id(messageId);
    if (id.front() != '<' && id.back() != '>')
        id = "<" + id + ">";
    if (id.size() > kNewsIdLimit)
        return std::nullopt;
    return id;
}

std::optional<std::string> CNewsSocket::ReceiveLine(std::string& text) {
    for (;;) {
        const std::size_t end = text.find("\r\n");
        if (end != std::string::npos) {
            std::string line = text.substr(0, end);
            text.erase(0, end + 2);
            return line;
        }
        if (text.size() > kNewsLineLimit)
            return std::nullopt;
        char piece[kNewsPiece];
        const int n = Receive(piece, kNewsPiece - 1);
        if (n <= 0)
            return std::nullopt;
        text.append(piece, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> CNewsSocket::ReceiveArticle(std::string text) {
    // The status line's CR LF ends the line before the article's first, so
    // an empty article and a stuffed first line read as any other line.
    text.insert(0, "\r\n");
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = text.find(kNewsEnd, from);
        if (end != std::string::npos) {
            if (end > kNewsArticleLimit + 2)
                return std::nullopt;
            text.resize(end);
            std::string article = unstuff(text);
            article.erase(0, 2);  // an empty article ends at 0
            return article;
        }
        // Whatever ends later makes an article over the limit.
        if (text.size() > kNewsArticleLimit + kNewsEnd.size() + 2)
            return std::nullopt;
        from = text.size() - std::min(text.size(), kNewsEnd.size() - 1);
        char piece[kNewsPiece];
        const int n = Receive(piece, kNewsPiece - 1);
        if (n <= 0)
            return std::nullopt;
        text.append(piece, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> CNewsSocket::FetchArticle(std::string_view messageId,
                                                     std::string_view server, UINT port) {
    const std::optional<std::string> id = CommandId(messageId);
    const std::string host(server);
    if (!id || host.empty() || has_control_byte(host) || !Create())
        return std::nullopt;
    std::optional<std::string> article;
    std::string text;
    const auto greeting = Connect(host.c_str(), port) ? ReceiveLine(text) : std::nullopt;
    if (greeting && greeting->starts_with('2')) {
        const std::string command = "article " + *id + "\r\n";
        const int size = static_cast<int>(command.size());
        text.clear();  // nothing but the greeting is expected before the command
        if (Send(command.data(), size) == size) {
            const auto status = ReceiveLine(text);
            if (status && status->starts_with('2'))
                article = ReceiveArticle(std::move(text));
        }
        static constexpr std::string_view kQuit = "QUIT\r\n";
        Send(kQuit.data(), static_cast<int>(kQuit.size()));
    }
    Close();
    return article;
}

#include "web/news/news_socket.h"

std::optional<std::string> CNewsSocket::CommandId(const char*) {
    return std::nullopt;
}

std::optional<std::string> CNewsSocket::FetchArticle(const char*, const char*, UINT) {
    return std::nullopt;
}

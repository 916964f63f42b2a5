// CNewsSocket against the scripted NNTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/nntp_server.h"
#include "web/news/news_socket.h"

namespace {

using Commands = std::vector<std::string>;

// One row drives one fetch and is checked from both ends: what FetchArticle returns and which
// commands reached the server. A fetch can return the right text and still fail its row by sending
// a wrong or extra command.
struct FetchCase {
    const char* name;
    NntpScript script;
    std::string id;
    const char* host;
    std::optional<std::string> article;  // none: the fetch fails
    Commands commands;                   // as the server received them
};

// The key is the whole command line without its CR LF, brackets included, so the id has to be sent
// exactly in that form to meet its answer.
NntpScript answering(const std::string& command, NntpReply reply) {
    NntpScript script;
    script.answers[command] = std::move(reply);
    return script;
}

// Keeps a good answer for <1@test> behind the given greeting, so the greeting alone decides
// whether the fetch succeeds.
NntpScript greeting(NntpReply greeting) {
    NntpScript script = answering("article <1@test>", {{"220 0 <1@test>\r\nbody\r\n.\r\n"}});
    script.greeting = std::move(greeting);
    return script;
}

// Also the expected list for most failing rows: after a 430 or an endless status line the client
// still says QUIT. The rows with a dropped connection or a refusing greeting list their own,
// shorter commands.
const Commands kOneFetch = {"article <1@test>", "QUIT"};

// The strings inside a reply are the pieces it is sent in, and a true after them closes the
// connection. The expected article lacks the status line, the lone dot and the CR LF before it, so
// "body\r\n.\r\n" gives "body". A leading dot is taken off per line: "...\r\n" becomes "..", while
// "a..b" keeps both dots because they are not at the start.
std::vector<FetchCase> fetch_cases() {
    return {
        {"dot-stuffed lines come back with one dot less",
         answering(
             "article <1@test>",
             {{"220 0 <1@test>\r\n..top\r\nSubject: a\r\n\r\n..dots\r\n...\r\na..b\r\n.\r\n"}}),
         "1@test", "127.0.0.1", ".top\r\nSubject: a\r\n\r\n.dots\r\n..\r\na..b", kOneFetch},
        {"an article stuffed by the fixture comes back as it was",
         answering("article <2@test>", nntp_article("2@test", ".a\r\n..b\r\n\r\nc.\r\n.")),
         "2@test",
         "127.0.0.1",
         ".a\r\n..b\r\n\r\nc.\r\n.",
         {"article <2@test>", "QUIT"}},
        {"an id in brackets is sent as it is, by host name",
         answering("article <1@test>", {{"220 0 <1@test>\r\nbody\r\n.\r\n"}}), "<1@test>",
         "localhost", "body", kOneFetch},
        {"an id already %-decoded is not decoded again",
         answering("article <a%0D%0AQUIT@test>", {{"220 0\r\nbody\r\n.\r\n"}}),
         "a%0D%0AQUIT@test",
         "127.0.0.1",
         "body",
         {"article <a%0D%0AQUIT@test>", "QUIT"}},
        {"430 fails and QUIT still follows",
         answering("article <1@test>", {{"430 no such article\r\n"}}), "1@test", "127.0.0.1",
         std::nullopt, kOneFetch},
        {"a status line split across receives is joined",
         answering("article <1@test>", {{"22", "0 0 <1@", "test>\r", "\nbody\r\n.\r\n"}}), "1@test",
         "127.0.0.1", "body", kOneFetch},
        {"an ending split across receives is found",
         answering("article <1@test>", {{"220 0 <1@test>\r\nline\r\nbody\r", "\n.\r", "\n"}}),
         "1@test", "127.0.0.1", "line\r\nbody", kOneFetch},
        {"an empty article ends at once",
         answering("article <1@test>", {{"220 0 <1@test>\r\n.\r\n"}}), "1@test", "127.0.0.1", "",
         kOneFetch},
        {"a connection closed mid-article fails",
         answering("article <1@test>", {{"220 0 <1@test>\r\nSubject: a\r\n\r\nhal"}, true}),
         "1@test",
         "127.0.0.1",
         std::nullopt,
         {"article <1@test>"}},
        {"a status line that never ends fails",
         answering("article <1@test>", {{"220 " + std::string(4000, 'x')}}), "1@test", "127.0.0.1",
         std::nullopt, kOneFetch},
        {"a greeting split across receives is joined", greeting({{"200 news", ".test ready\r\n"}}),
         "1@test", "127.0.0.1", "body", kOneFetch},
        {"a server that refuses service gets no command",
         greeting({{"502 no permission\r\n"}}),
         "1@test",
         "127.0.0.1",
         std::nullopt,
         {}},
    };
}

TEST(NewsFetch, RepliesTable) {
    for (const FetchCase& c : fetch_cases()) {
        SCOPED_TRACE(c.name);
        NntpServer server(c.script);
        ASSERT_TRUE(server.ok());
        CNewsSocket news;
        const auto article = news.FetchArticle(c.id, c.host, server.port());
        // Stopped before its command list is read, because QUIT comes at the very end of a fetch
        // and the list is compared whole.
        server.Stop();
        // The optionals are compared, not just their text: an empty article is "" and must not
        // pass for a failure, which is nullopt.
        EXPECT_EQ(article, c.article);
        EXPECT_EQ(server.Commands(), c.commands);
    }
}

TEST(NewsFetch, RefusedBeforeAnythingIsSent) {
    NntpServer server(answering("article <1@test>", {{"220 0\r\nbody\r\n.\r\n"}}));
    ASSERT_TRUE(server.ok());
    // Each row spoils one argument and leaves the others good. The explicit length 8 carries the
    // NUL and the x after it into the string. The 510 letters become 512 with the added brackets,
    // one more than the longest id CommandId lets through.
    const struct {
        std::string id;
        std::string host;
        int port;
    } refused[] = {
        {"1@test\r\nPOST", "127.0.0.1", server.port()},
        {"1@test\nQUIT", "127.0.0.1", server.port()},
        {std::string("1@test\0x", 8), "127.0.0.1", server.port()},
        {std::string(510, 'a'), "127.0.0.1", server.port()},
        {"1@test", "", server.port()},
        {"1@test", "127.0.0.1\r\n", server.port()},
        {"1@test", "127.0.0.1", 0},
    };
    CNewsSocket news;  // one socket for every fetch: each leaves it closed
    for (const auto& r : refused) {
        SCOPED_TRACE(r.id + " from " + r.host);
        EXPECT_EQ(news.FetchArticle(r.id, r.host, r.port), std::nullopt);
    }
    // The good fetch shows that the server was reachable all along, so the refusals above came
    // from the arguments, and that the socket is still usable after them.
    EXPECT_EQ(news.FetchArticle("1@test", "127.0.0.1", server.port()), "body");
    server.Stop();
    // One connection for eight calls: a refusal that came after connecting would raise this count
    // even if it had sent no command.
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(server.Commands(), kOneFetch);
}

// The limit applies to the article text alone: a body of exactly kNewsArticleLimit bytes passes
// although the status line and the ending come on top of it, and one more byte fails the whole
// fetch instead of cutting the text.
TEST(NewsFetch, ArticleSizeLimit) {
    const std::string body(kNewsArticleLimit, 'x');
    NntpScript script;
    script.answers["article <fits@test>"] = {{"220 0\r\n" + body + "\r\n.\r\n"}};
    script.answers["article <over@test>"] = {{"220 0\r\n" + body + "y\r\n.\r\n"}};
    NntpServer server(script);
    ASSERT_TRUE(server.ok());
    CNewsSocket news;
    const auto fits = news.FetchArticle("fits@test", "127.0.0.1", server.port());
    ASSERT_TRUE(fits.has_value());
    EXPECT_EQ(fits->size(), body.size());
    EXPECT_EQ(news.FetchArticle("over@test", "127.0.0.1", server.port()), std::nullopt);
}

// The length limit of 511 holds for the id as sent. 509 letters grow to 511 and pass, 510 would
// grow to 512 and are refused, but "<" with 510 letters passes since nothing is added to it. An
// empty id is refused rather than sent as "<>".
TEST(NewsCommandId, BracketsAndRefusals) {
    const struct {
        std::string id;
        std::optional<std::string> sent;
    } cases[] = {
        {"1@test", "<1@test>"},
        {"<1@test>", "<1@test>"},
        {"<1@test", "<1@test"},  // one bracket is enough to leave it alone
        {"1@test>", "1@test>"},
        {"", std::nullopt},
        {"a\rb", std::nullopt},
        {"a\tb", std::nullopt},
        {"a\x7f", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
        {std::string(509, 'a'), "<" + std::string(509, 'a') + ">"},  // 511 with its brackets
        {std::string(510, 'a'), std::nullopt},
        {"<" + std::string(510, 'a'), "<" + std::string(510, 'a')},
        {"<" + std::string(511, 'a'), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CNewsSocket::CommandId(c.id), c.sent);
    }
}

}  // namespace

// A scripted NNTP server on 127.0.0.1 (an ephemeral port) for tests: it
// greets, answers each command line from the test's table and QUIT with 205,
// and records every command line it received, in order, over all
// connections. A reply is a list of pieces written one by one with a pause
// between them, so that a client receives them apart; a reply may close
// the connection after its last piece.
//
//   NntpServer news({.answers = {{"article <1@test>", nntp_article("1@test", "Subject:
//   a\r\n\r\nhi")}}});
//   ... fetch from 127.0.0.1, news.port() ...
//   news.Stop();  // every connection ended: Commands() is complete
//
// Links net_test_servers (tests/platform/net).
#pragma once

#include <unistd.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/loopback_server.h"

struct NntpReply {
    std::vector<std::string> pieces;
    bool close = false;  // the server closes the connection after the reply
};

struct NntpScript {
    NntpReply greeting{{"200 news.test ready\r\n"}};
    // By the command line as received, without its CR LF.
    std::map<std::string, NntpReply> answers;
    NntpReply unknown{{"500 command not recognized\r\n"}};
    NntpReply quit{{"205 closing connection\r\n"}, true};
    int pauseMs = 30;  // between the pieces of a reply
};

// The 220 reply that carries `text` (lines joined by CR LF, the last
// without) as one article, dot-stuffed, in one piece.
inline NntpReply nntp_article(const std::string& id, const std::string& text) {
    std::string wire = "220 0 <" + id + "> article follows\r\n";
    bool lineStart = true;
    for (char c : text) {
        if (lineStart && c == '.')
            wire.push_back('.');
        wire.push_back(c);
        lineStart = wire.ends_with("\r\n");
    }
    wire += "\r\n.\r\n";
    return {{wire}};
}

class NntpServer {
public:
    explicit NntpServer(NntpScript script)
        : state_(std::make_shared<State>()),
          server_(std::make_unique<LoopbackServer>(
              [s = state_, script = std::move(script)](int fd) { Serve(*s, script, fd); })) {}

    bool ok() const { return server_ && server_->ok(); }
    int port() const { return server_->port(); }
    // Waits for every connection to end and closes the server.
    void Stop() { server_.reset(); }
    // The command lines received so far, without their CR LF.
    std::vector<std::string> Commands() const {
        std::lock_guard lock(state_->mu);
        return state_->commands;
    }
    int Connections() const {
        std::lock_guard lock(state_->mu);
        return state_->connections;
    }

private:
    struct State {
        mutable std::mutex mu;
        std::vector<std::string> commands;
        int connections = 0;
    };

    // Writes the reply; false when it closes the connection.
    static bool Answer(int fd, const NntpReply& reply, int pauseMs) {
        for (std::size_t i = 0; i < reply.pieces.size(); ++i) {
            if (i > 0)
                usleep(static_cast<useconds_t>(pauseMs) * 1000);
            write_all(fd, reply.pieces[i]);
        }
        return !reply.close;
    }

    static void Serve(State& state, const NntpScript& script, int fd) {
        {
            std::lock_guard lock(state.mu);
            ++state.connections;
        }
        bool open = Answer(fd, script.greeting, script.pauseMs);
        while (open) {
            std::string line = read_until(fd, "\r\n");
            if (!line.ends_with("\r\n"))
                return;  // the client closed
            line.resize(line.size() - 2);
            {
                std::lock_guard lock(state.mu);
                state.commands.push_back(line);
            }
            const auto found = script.answers.find(line);
            const NntpReply& reply = found != script.answers.end() ? found->second
                                     : line == "QUIT"              ? script.quit
                                                                   : script.unknown;
            open = Answer(fd, reply, script.pauseMs);
        }
    }

    std::shared_ptr<State> state_;
    std::unique_ptr<LoopbackServer> server_;
};

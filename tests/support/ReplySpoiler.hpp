#pragma once
// Spoils the answers of a stand-in game server after it has applied the requests:
// the server changes the account as usual, then the reply the game gets is lost
// to a time-out, an HTTP error, unreadable, unsigned or empty text, or an error
// code. Tests of what the game does when it cannot know whether a request was
// applied use it:
//
//     ReplySpoiler spoiler(server);
//     spoiler.Spoil("currency/dec", SpoiledReply::Http500);  // the next one only
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "support/StandInGameServer.hpp"

namespace pimo::test {

enum class SpoiledReply {
    TimeOut,     // held back past the request's time-out
    Http500,     // HTTP 500 and an error page
    Unreadable,  // text that is not JSON
    Unsigned,    // code 1 with no token at all
    Empty,       // an empty body
    CodeMinus5,  // {"code":-5}
    CodeMinus404 // {"code":-404}
};

std::string_view SpoiledReplyName(SpoiledReply kind);

class ReplySpoiler {
public:
    // Installs itself as the server's reply filter until it is destroyed.
    explicit ReplySpoiler(StandInGameServer& server);
    ~ReplySpoiler();
    ReplySpoiler(const ReplySpoiler&) = delete;
    ReplySpoiler& operator=(const ReplySpoiler&) = delete;

    // The next `times` accepted requests of `path` lose their replies this way.
    void Spoil(const std::string& path, SpoiledReply kind, int times = 1);
    // How many replies were spoilt so far.
    int Spoilt() const;

    // Longer than any request's time-out of the game (5 and 6 s).
    static constexpr std::chrono::milliseconds kTimeOutDelay{6500};

private:
    struct Plan {
        SpoiledReply kind;
        int times;
    };
    void Apply(const StandInRecord& request, LoopbackResponse& response);

    StandInGameServer& m_server;
    struct Shared {
        std::mutex mutex;
        std::map<std::string, Plan> plans;
        int spoilt = 0;
    };
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

}  // namespace pimo::test

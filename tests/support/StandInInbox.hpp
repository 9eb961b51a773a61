#pragma once
// The inbox side of the stand-in game server: gift messages kept per guest
// (the account's "inbox"), claims that pay them into the account, redeem
// codes, and the news list with pictures the server draws and serves itself.
//
//     StandInGameServer server;
//     StandInInbox inbox(server);              // registers the paths
//     inbox.SetGifts(guestId, {StandInInbox::Gift(1, 3, "500 coins", 0, 0, 500)});
//     inbox.SetNews(StandInInbox::DefaultNews(server.BaseUrl()));
//
// A guest without an "inbox" gets the welcome gifts on its first inbox request.
// Paths: "redeem/inbox", "redeem/claim" (an expired gift answers "Redeem
// expired!"), "redeem/get" (code 200 when redeemed, 201 otherwise) and the
// plain GET "update/check_get_news"; pictures at "news/<n>.png".
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/StandInGameServer.hpp"

namespace pimo::test {

struct StandInCode {
    int premium = 0;
    int premium2 = 0;
    int coin = 0;
    std::string text;
    std::string image;  // address of the reward picture
};

class StandInInbox {
public:
    explicit StandInInbox(StandInGameServer& server);

    // One gift message as the server stores it. `hoursLeft` counts from the server's time.
    static StandInAccount Gift(int redeemId, int type, std::string text, int premium, int premium2, int coin,
                               double hoursLeft = 72.0, int partItem = 0, int partValue = 0,
                               std::string color = {});
    // What a new guest finds: a compensation, a leaderboard reward, a sponsor gift and an event gift.
    static std::vector<StandInAccount> WelcomeGifts();
    // Three news items with pictures served by this server.
    static nlohmann::ordered_json DefaultNews(const std::string& baseUrl);

    // A small PNG picture in the colours of `n` (a sky, a sun, a band of ground).
    static std::string Picture(int n, int width = 240, int height = 120);

    void SetGifts(int guestId, std::vector<StandInAccount> gifts);
    void SetNews(nlohmann::ordered_json items);
    void SetCode(std::string code, StandInCode reward);

private:
    StandInReply Inbox(StandInAccount& account);
    StandInReply Claim(StandInAccount& account, const StandInRecord& request);
    StandInReply Redeem(StandInAccount& account, const StandInRecord& request);

    StandInGameServer& m_server;
    // The server's time when the inbox was installed (handlers run under the server's
    // lock, so they cannot ask it); the inbox's dates count from it.
    std::string m_now;
    mutable std::mutex m_mutex;  // guards the news and the codes
    nlohmann::ordered_json m_news = nlohmann::ordered_json::array();
    std::map<std::string, StandInCode> m_codes;
};

}  // namespace pimo::test

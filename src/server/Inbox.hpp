#pragma once
// The inbox side of the game server: gift messages kept per guest
// (the account's "inbox"), claims that pay them into the account, redeem
// codes, and the news list with pictures the server draws and serves itself.
//
//     GameServer server;
//     Inbox inbox(server);              // registers the paths
//     inbox.SetGifts(guestId, {Inbox::Gift(1, 3, "500 coins", 0, 0, 500)});
//     inbox.SetNews(Inbox::DefaultNews(server.BaseUrl()));
//
// A guest without an "inbox" gets the welcome gifts on its first inbox request.
// Paths: "redeem/inbox", "redeem/claim" (an expired gift answers "Redeem
// expired!"), "redeem/get" (code 200 when redeemed, 201 otherwise) and the
// plain GET "update/check_get_news"; pictures at "news/<n>.png".
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/GameServer.hpp"

namespace pimo::server {

struct RedeemReward {
    int premium = 0;
    int premium2 = 0;
    int coin = 0;
    std::string text;
    std::string image;  // address of the reward picture
};

class Inbox {
public:
    explicit Inbox(GameServer& server);

    // One gift message as the server stores it. `hoursLeft` counts from the server's time.
    static GuestAccount Gift(int redeemId, int type, std::string text, int premium, int premium2, int coin,
                               double hoursLeft = 72.0, int partItem = 0, int partValue = 0,
                               std::string color = {});
    // What a new guest finds: a compensation, a leaderboard reward, a sponsor gift and an event gift.
    static std::vector<GuestAccount> WelcomeGifts();
    // Three news items with pictures served by this server.
    static nlohmann::ordered_json DefaultNews(const std::string& baseUrl);

    // A small PNG picture in the colours of `n` (a sky, a sun, a band of ground).
    static std::string Picture(int n, int width = 240, int height = 120);

    // Gives the guest these gifts in place of its own; their hours count from the server's time.
    void SetGifts(int guestId, std::vector<GuestAccount> gifts);
    // The gifts with "hours_left" turned into the "end_date" they are kept until.
    static nlohmann::ordered_json Dated(std::vector<GuestAccount> gifts, const platform::DateTime& now);
    // Past its "end_date" (or without a readable one).
    static bool Expired(const nlohmann::ordered_json& gift, const platform::DateTime& now);
    void SetNews(nlohmann::ordered_json items);
    void SetCode(std::string code, RedeemReward reward);
    // What a guest without an inbox finds on its first look (WelcomeGifts() until set).
    void SetWelcomeGifts(std::vector<GuestAccount> gifts);

private:
    Reply List(GuestAccount& account);
    Reply Claim(GuestAccount& account, const Record& request);
    Reply Redeem(GuestAccount& account, const Record& request);

    GameServer& m_server;
    mutable std::mutex m_mutex;  // guards the news, the codes and the welcome gifts
    nlohmann::ordered_json m_news = nlohmann::ordered_json::array();
    std::map<std::string, RedeemReward> m_codes;
    std::vector<GuestAccount> m_welcome = WelcomeGifts();
};

}  // namespace pimo::server

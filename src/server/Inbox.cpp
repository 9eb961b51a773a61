/*
 * Registers the paths of the gift inbox, redeem codes and news on a GameServer and supplies their
 * default content. The three "redeem/" handlers read and change the guest account they are handed,
 * where the gifts ("inbox") and used codes ("redeemed") are kept. What all guests share, namely
 * the news, welcome gifts and codes, is held here under m_mutex, which is never held across a call
 * into the server. A gift starts with a life in hours; Dated turns that into a fixed end date the
 * first time the gift is handled, and Claim checks that date before paying out.
 */
#include "server/Inbox.hpp"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/json/JsonValue.hpp"
#include "platform/presenter/PixelImage.hpp"
#include "platform/presenter/PngFile.hpp"
#include "platform/time/DateTime.hpp"

namespace pimo::server {

using nlohmann::ordered_json;

namespace {


// Accepts the claim as a JSON integer or as text. Text goes through std::stoi, which reads leading
// digits: "12" and "12abc" both give 12, while "abc" throws and ends as 0. A missing key, a
// fraction or another type also gives 0.
int IntClaim(const Record& request, const char* key) {
    const ordered_json& value = request.claims.value(key, ordered_json());
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_string()) {
        try {
            return std::stoi(value.get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

// Reads a stored figure without throwing: null, which operator[] yields for an absent key, counts
// as 0, so a first payout of 300 gives 300. Unlike IntClaim it does not read numbers held as text.
int Int(const ordered_json& value) { return value.is_number_integer() ? value.get<int>() : 0; }

}  // namespace

// A sky gradient, a sun and a band of ground in the colours of `n`.
std::string Inbox::Picture(int n, int kWidth, int kHeight) {
    platform::PixelImage image(kWidth, kHeight);
    const int hue = n % 3;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Runs from 0 at the top to at most 254 on the last row, which keeps the channel sums
            // within a byte: 90 + t / 3 peaks at 174 and 255 - t / 2 bottoms out at 128.
            const auto t = static_cast<std::uint8_t>(255 * y / kHeight);
            platform::Rgba8 pixel{static_cast<std::uint8_t>(hue == 0 ? 255 : 90 + t / 3),
                                  static_cast<std::uint8_t>(hue == 1 ? 220 : 120 + t / 4),
                                  static_cast<std::uint8_t>(hue == 2 ? 120 : 255 - t / 2), 255};
            // The sun is centred three quarters across and a third down with a radius of a fifth
            // of the height. Comparing squared distances avoids a square root.
            const int dx = x - kWidth * 3 / 4;
            const int dy = y - kHeight / 3;
            const int sun = kHeight / 5;
            if (dx * dx + dy * dy < sun * sun) pixel = {255, 236, 120, 255};
            if (y > kHeight * 3 / 4) pixel = {90, 190, 110, 255};
            image.Set(x, y, pixel);
        }
    const std::optional<platform::Bytes> bytes = platform::PngFile::Encode(image);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The handlers capture this object's address, so it must stay alive and in place for as long as
// the server can call them. The picture links are joined straight onto BaseUrl(), which therefore
// has to end with a slash.
Inbox::Inbox(GameServer& server) : m_server(server) {
    m_news = DefaultNews(server.BaseUrl());
    m_codes["PIMO2027"] = RedeemReward{0, 3, 500, "Happy new year from Pimo!", server.BaseUrl() + "news/2.png"};
    m_codes["DIAMONDS"] = RedeemReward{25, 0, 0, "A handful of diamonds", server.BaseUrl() + "news/1.png"};

    server.AnswerForAccount("redeem/inbox", [this](GuestAccount& account, const Record&) {
        return List(account);
    });
    server.AnswerForAccount("redeem/claim", [this](GuestAccount& account, const Record& request) {
        return Claim(account, request);
    });
    server.AnswerForAccount("redeem/get", [this](GuestAccount& account, const Record& request) {
        return Redeem(account, request);
    });
    server.AnswerPlain("GET", "update/check_get_news", [this](const LoopbackRequest&) {
        ordered_json body = ordered_json::object();
        body["code"] = 1;
        body["message"] = "Success";
        // The server's thread copies the news here while SetNews may replace it from another
        // thread.
        std::lock_guard lock(m_mutex);
        body["data"] = {{"News", m_news}};
        return LoopbackResponse::Json(platform::json::WriteJson(body));
    });
    // Each handler captures its own n by value, since the loop variable is gone when requests
    // arrive. The picture is drawn anew per request, and the numbers 1 to 3 are the ones
    // DefaultNews links to.
    for (int n = 1; n <= 3; ++n)
        server.AnswerPlain("GET", "news/" + std::to_string(n) + ".png", [n](const LoopbackRequest&) {
            LoopbackResponse response = LoopbackResponse::Text(Picture(n));
            response.contentType = "image/png";
            return response;
        });
}

GuestAccount Inbox::Gift(int redeemId, int type, std::string text, int premium, int premium2, int coin,
                                  double hoursLeft, int partItem, int partValue, std::string color) {
    GuestAccount gift = ordered_json::object();
    gift["type"] = type;
    gift["redeem_id"] = redeemId;
    gift["text"] = std::move(text);
    gift["premium"] = premium;
    gift["premium2"] = premium2;
    gift["coin"] = coin;
    gift["part_item"] = partItem;
    gift["part_value"] = partValue;
    gift["hours_left"] = hoursLeft;  // turned into "end_date" against the server's time
    gift["collected"] = 0;
    gift["color"] = std::move(color);
    return gift;
}

// The lives of 70, 30, 5 and half an hour start when a guest first lists the inbox, not when this
// is called. Claim looks gifts up by "redeem_id", so the ids must differ within one inbox.
std::vector<GuestAccount> Inbox::WelcomeGifts() {
    return {Gift(9001, 5, "", 10, 0, 300, 70.0), Gift(9002, 2, "2", 0, 2, 1000, 30.0),
            Gift(9003, 3, "A gift from our friends at the bakery", 0, 0, 250, 5.0),
            Gift(9004, 4, "Winter festival", 5, 1, 0, 0.5, 0, 0, "blue")};
}

ordered_json Inbox::DefaultNews(const std::string& baseUrl) {
    ordered_json news = ordered_json::array();
    auto item = [&](int id, std::string title, std::string heading, std::string text, std::string link, int picture) {
        news.push_back({{"id", id},
                        {"title", std::move(title)},
                        {"content_title", std::move(heading)},
                        {"content_text", std::move(text)},
                        {"link", std::move(link)},
                        {"spritePath", ""},
                        {"imageURL", baseUrl + "news/" + std::to_string(picture) + ".png"}});
    };
    item(3, "Winter festival", "Snow is falling on Ambrel Town",
         "Run through the snowy streets until the end of January and collect the festival gifts.",
         "https://example.com/pimo/winter", 1);
    item(2, "New friend: Tansy", "Say hello to Tansy", "Tansy's magnet pulls every coin in reach. Raise her friendship!",
         "", 2);
    item(1, "Welcome to Pimo", "Thank you for playing", "Swipe to change lanes, jump and slide. Have fun!", "", 3);
    return news;
}

// Can be run repeatedly on the same gifts: once "hours_left" is replaced by "end_date" it is
// erased, so later passes leave the date alone. With 0.5 hours at 2021-01-01 00:00:05 the gift
// ends at 00:30:05, however often the inbox is read afterwards.
ordered_json Inbox::Dated(std::vector<GuestAccount> gifts, const platform::DateTime& now) {
    ordered_json dated = ordered_json::array();
    for (GuestAccount& gift : gifts) {
        if (gift.contains("hours_left")) {
            const double hours = gift.value("hours_left", 72.0);
            gift["end_date"] = GameServer::TimeText(now + platform::TimeSpan::FromSeconds(hours * 3600.0));
            gift.erase("hours_left");
        }
        dated.push_back(std::move(gift));
    }
    return dated;
}

// The end moment itself already counts as expired, and so does a date that cannot be parsed.
bool Inbox::Expired(const ordered_json& gift, const platform::DateTime& now) {
    const std::optional<platform::DateTime> end =
        platform::DateTime::Parse(gift.value("end_date", std::string()));
    return !end || now >= *end;
}

// Replaces the guest's whole inbox, creating the account if the server has none under this id.
// These gifts are dated at once, so their time runs from this call.
void Inbox::SetGifts(int guestId, std::vector<GuestAccount> gifts) {
    std::optional<GuestAccount> account = m_server.Account(guestId);
    if (!account) account = GameServer::NewAccount(guestId, "", "Guest" + std::to_string(guestId));
    (*account)["inbox"] = Dated(std::move(gifts), m_server.Now());
    m_server.PutAccount(std::move(*account));
}

void Inbox::SetNews(ordered_json items) {
    std::lock_guard lock(m_mutex);
    m_news = std::move(items);
}

// Reaches only guests who have no inbox yet, because List copies the welcome gifts into the
// account once.
void Inbox::SetWelcomeGifts(std::vector<GuestAccount> gifts) {
    std::lock_guard lock(m_mutex);
    m_welcome = std::move(gifts);
}

// An existing code gets the new reward, but guests who already used it stay barred, as their
// accounts remember the code itself. Matching is exact, including upper and lower case.
void Inbox::SetCode(std::string code, RedeemReward reward) {
    std::lock_guard lock(m_mutex);
    m_codes[std::move(code)] = std::move(reward);
}

Reply Inbox::List(GuestAccount& account) {
    const platform::DateTime now = m_server.Now();
    // Only a missing or malformed inbox is filled. An empty array counts as an inbox, so a guest
    // given no gifts through SetGifts does not receive the welcome ones.
    if (!account.contains("inbox") || !account["inbox"].is_array()) {
        std::lock_guard lock(m_mutex);
        account["inbox"] = ordered_json(m_welcome);
    }
    // Written back to the account so that the end dates fixed now are the ones Claim later checks.
    account["inbox"] = Dated(account["inbox"].get<std::vector<GuestAccount>>(), now);
    const std::string nowText = GameServer::TimeText(now);
    ordered_json inbox = ordered_json::array();
    for (const ordered_json& gift : account["inbox"]) {
        // Works on a copy, so the fields added below go into the reply and not into the stored
        // gift. Collected and expired gifts are listed too.
        ordered_json message = gift;
        message["game_id"] = 1;
        message["guest_id"] = account["guest_id"];
        message["current_date"] = nowText;
        inbox.push_back(std::move(message));
    }
    Reply reply;
    reply.payload = {{"inbox", inbox}};
    return reply;
}

// Pays out one gift at most once. All refusals return before any balance or the "collected" mark
// changes. Welcome gifts enter the account through List, so a guest who claims before ever listing
// gets "Gift not found".
Reply Inbox::Claim(GuestAccount& account, const Record& request) {
    const int redeemId = IntClaim(request, "redeem_id");
    ordered_json* gift = nullptr;
    // Must come before the search below: it replaces the whole array, which would leave a gift
    // pointer taken earlier dangling.
    if (account.contains("inbox") && account["inbox"].is_array())
        account["inbox"] = Dated(account["inbox"].get<std::vector<GuestAccount>>(), m_server.Now());
    if (account.contains("inbox") && account["inbox"].is_array())
        for (ordered_json& g : account["inbox"])
            if (Int(g.value("redeem_id", ordered_json())) == redeemId) gift = &g;
    Reply refused;
    refused.code = -1;
    if (!gift) {
        refused.message = "Gift not found";
        return refused;
    }
    // Tested before the end date, so a gift that was collected and has since run out still answers
    // "Already collected".
    if (gift->value("collected", 0) != 0) {
        refused.message = "Already collected";
        return refused;
    }
    if (Expired(*gift, m_server.Now())) {
        refused.message = "Redeem expired!";
        return refused;
    }
    (*gift)["collected"] = 1;
    const int coin = gift->value("coin", 0);
    const int premium = gift->value("premium", 0);
    const int premium2 = gift->value("premium2", 0);
    // "premium" goes to diamonds and "premium2" to gacha coins. Claiming welcome gift 9002 with 50
    // coins leaves 1050 coins and adds 2 gacha coins.
    account["coin"] = Int(account["coin"]) + coin;
    account["diamond"] = Int(account["diamond"]) + premium;
    account["gachacoin"] = Int(account["gachacoin"]) + premium2;
    const int type = gift->value("type", 0);
    std::string image;
    // The "image" field depends on the type: type 3 sends a picture address, type 4 sends the
    // gift's colour word, such as "blue" for gift 9004, and other types leave it empty.
    if (type == 3) image = m_server.BaseUrl() + "news/3.png";
    if (type == 4) image = gift->value("color", std::string());
    ordered_json payload = {{"redeem_id", redeemId}, {"image", image}, {"text", gift->value("text", std::string())},
                            {"premium", premium},    {"premium2", premium2}, {"coin", coin}};
    Reply reply;
    reply.payload = std::move(payload);
    reply.signedKeys = {"redeem_id", "image", "text", "premium", "premium2", "coin"};
    return reply;
}

Reply Inbox::Redeem(GuestAccount& account, const Record& request) {
    const std::string code = request.claims.value("code", std::string());
    std::optional<RedeemReward> reward;
    {
        // The reward is copied out so the lock can be dropped before the account is touched.
        std::lock_guard lock(m_mutex);
        if (auto it = m_codes.find(code); it != m_codes.end()) reward = it->second;
    }
    // Use is tracked per account, so one guest redeeming a code does not spend it for others.
    if (!account.contains("redeemed") || !account["redeemed"].is_array()) account["redeemed"] = ordered_json::array();
    bool used = false;
    for (const ordered_json& c : account["redeemed"])
        if (c.is_string() && c.get<std::string>() == code) used = true;
    ordered_json payload = {{"redeem_code", code}, {"image", ""}, {"text", ""},
                            {"premium", 0},        {"premium2", 0}, {"coin", 0}};
    const std::vector<std::string> keys = {"redeem_code", "image", "text", "premium", "premium2", "coin"};
    Reply reply;
    reply.signedKeys = keys;
    // Unknown and already used codes get the same answer. The payload still carries every signed
    // key, with zero amounts, and the code is a positive 201 rather than Claim's -1.
    if (!reward || used) {
        reply.payload = std::move(payload);
        reply.code = 201;
        reply.message = "Code not valid";
        return reply;
    }
    // Stored with the account, this entry is what makes a second attempt with the same code end in
    // the 201 branch.
    account["redeemed"].push_back(code);
    account["coin"] = Int(account["coin"]) + reward->coin;
    account["diamond"] = Int(account["diamond"]) + reward->premium;
    account["gachacoin"] = Int(account["gachacoin"]) + reward->premium2;
    payload["image"] = reward->image;
    payload["text"] = reward->text;
    payload["premium"] = reward->premium;
    payload["premium2"] = reward->premium2;
    payload["coin"] = reward->coin;
    reply.payload = std::move(payload);
    reply.code = 200;
    return reply;
}

}  // namespace pimo::server

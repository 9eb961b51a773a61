#pragma once
// A stand-in game server on the loopback server, speaking the game's secured
// protocol from the server's side with its own RSA key pair and settings: it
// answers the "auth/login" key exchange, opens and checks every sealed request
// (session id, AES-GCM, token signature, request signature), seals its replies
// the same way, answers "servertime", and records every request with its
// decoded claims. Knobs per path make it fail the ways tests need.
//
//     StandInGameServer server;
//     ConnectionSettings::SetActive(server.settings());
//     server.AnswerSecured("currency/add", {.payload = {{"coin", 15}}, .signedKeys = {"coin"}});
//     server.SetKnobs("currency/add", {.expireToken = true, .times = 1});
//
// The wallet, inventory and upgrade paths ("currency/add", "currency/dec",
// "currency/add_premium", "premium/add", "premium/dec", "inventory/set",
// "inventory/trade", "powerup/save") change the sending guest's figures and
// refuse (code -1, nothing changed) what the guest cannot pay.
//
// Its boards ("score/get2", "score/get_group2": plain GETs) rank every guest of
// the store with a score together with a few other players it always holds
// (BoardPlayers). The store also answers "score/set2", "powerup/set" and
// "achievement/set" on the sending guest's account.
//
// It also keeps an account store: guests by id with everything the server
// holds of them (see StandInAccount), and answers the account paths on it
// ("guest/log_in", "user/load", "profile/set", "group/set", the games-service
// and partner paths). A feature adds its own path with one registration whose
// handler reads and changes the sending guest's account:
//
//     server.AnswerForAccount("currency/add", [](StandInAccount& account, const StandInRecord& request) {
//         account["coin"] = account["coin"].get<int>() + request.claims["amount"].get<int>();
//         return StandInReply{.payload = {{"coin", account["coin"]}}, .signedKeys = {"coin"}};
//     });
//
// The handler runs under the store's lock with the guest of the token's
// "guest_id" (a guest the store does not know is refused with code -1); the
// store is saved after it when the server keeps a data folder.
//
// With a data folder (the pimo-standin-server program) the key pair, the token
// key, the exchange word and the accounts are kept there across restarts.
//
// It is built on the engine's primitives only (not on the game's request code),
// so the two sides check each other. Handlers run on the server's threads; every
// member is safe to call while it runs.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/ConnectionSettings.hpp"
#include "net/VerificationType.hpp"
#include "support/LoopbackServer.hpp"

namespace pimo::platform {
class RsaPrivateKey;
}

namespace pimo::test {

// How the next requests of one path go wrong. Every knob left at its default is off.
struct StandInKnobs {
    std::chrono::milliseconds delay{0};  // held back this long before answering
    int httpStatus = 0;                  // answered with this HTTP status (e.g. 500) and no JSON
    std::optional<int> code;             // answered {"code": code, "message": message}, no token
    std::string message;
    bool expireToken = false;        // code -300: the session token has expired
    bool idNotMatch = false;         // code -1 with "ID Not Match!" (no token)
    bool badTag = false;             // the sealed reply's GCM tag has one bit flipped
    bool wrongSignature = false;     // the reply payload's "signature" is the MD5 of other text
    bool badTokenSignature = false;  // the reply token is signed with another key
    bool emptyObject = false;        // the body "{}"
    int times = -1;                  // the knobs hold for this many requests of the path; -1: always
};

// What a sealed path answers when nothing goes wrong.
struct StandInReply {
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();  // the token's claims
    std::vector<std::string> signedKeys;  // payload keys entering the reply signature, in order
    VerificationType verification = VerificationType::Full;
    bool encrypted = true;  // "txt" (sealed under the session) or "jwt"
    int code = 1;
    std::string message = "Success";
    std::string customSignaturePath;  // instead of the path with "/" turned into "_"
};

// One request as the server received and understood it.
struct StandInRecord {
    std::string method;
    std::string path;  // without the leading "/", e.g. "currency/add"
    TextPairs query;
    TextPairs form;
    std::string sessionId;  // of a sealed request
    nlohmann::ordered_json claims = nlohmann::ordered_json::object();  // the token's, in order
    bool opened = false;       // the token was unsealed and its signature verified
    bool signatureOk = false;  // the request signature matched (or there was none to check)
    std::string exchangeDigest;  // "auth/login": the digest "a" the client sent
    std::string problem;       // why the request was refused; empty when it was accepted
    int httpStatus = 200;
    int answeredCode = 0;      // the reply's "code"

    // Accepted: opened, no problem, HTTP 200 and a positive code (or none, for "servertime").
    bool Accepted() const;
    // "accepted", or "refused: " and why.
    std::string Verdict() const;
};

// One guest as the server holds it, under the keys the server spells:
// "guest_id", "uid" (the device it is bound to), "nickname", "gender", "country",
// "birthyear", "group_name", "group_no", "block", "coin", "diamond", "gachacoin",
// "period", "highscore", "part", "powerups", "achievement" (arrays of the sync
// records), "news" (array of news items), "new_messages", "google", "email"
// (the bound games-service account; empty when none), "orvel_id", "gacha" (the
// last spin drawn, with "doubled"; "gacha/x2" doubles it once).
using StandInAccount = nlohmann::ordered_json;

struct StandInOptions {
    int port = 0;  // 0: a free port the system picks
    // Where the key pair, the shared values and the accounts are kept; empty: in memory,
    // with the fixed test key pair and the values below.
    std::filesystem::path dataFolder;
    // Called on the server's thread for every request once it is answered.
    std::function<void(const StandInRecord&)> onRecord;
};

class StandInGameServer {
public:
    static constexpr const char* kTokenKey = "c3RhbmQtaW4gdG9rZW4ga2V5IGZvciBwaW1vIHRlc3Q=";  // 44 characters
    static constexpr const char* kExchangeWord = "StandIn-10";                             // 10 characters
    // The newest application version "user/load" reports ("v_aos") unless set.
    static constexpr const char* kDefaultNewestVersion = "1.0.0";

    using AccountHandler = std::function<StandInReply(StandInAccount& account, const StandInRecord& request)>;

    StandInGameServer();
    explicit StandInGameServer(StandInOptions options);
    ~StandInGameServer();
    StandInGameServer(const StandInGameServer&) = delete;
    StandInGameServer& operator=(const StandInGameServer&) = delete;

    // False when it could not listen or its data folder could not be read or made.
    bool IsRunning() const { return m_ready && m_http.IsRunning(); }
    std::string BaseUrl() const { return m_http.BaseUrl(); }
    int Port() const { return m_http.Port(); }
    // Stops answering (requests then fail to connect).
    void Stop() { m_http.Stop(); }

    // The client settings that fit this server: its address, token key, exchange word
    // and public key.
    const ConnectionSettings& settings() const { return m_settings; }

    // Answers a sealed POST path with a fixed reply, or one made per request.
    void AnswerSecured(const std::string& path, StandInReply reply);
    void AnswerSecured(const std::string& path, std::function<StandInReply(const StandInRecord&)> reply);
    // Answers a sealed POST path for the sending guest's account (see above).
    void AnswerForAccount(const std::string& path, AccountHandler handler);
    // Answers a plain path (no seal, no token), such as a cached GET or a picture; the
    // path's knobs for delay and HTTP status apply, and the request is recorded.
    using PlainAnswer = std::function<LoopbackResponse(const LoopbackRequest&)>;
    void AnswerPlain(const std::string& method, const std::string& path, PlainAnswer answer);
    // The payload keys the client signs for `path`, in order (default: every claim of the
    // caller's, in claim order), and a custom signature path.
    void SetRequestSignature(const std::string& path, std::vector<std::string> signedKeys,
                             std::string customSignaturePath = {});
    void SetKnobs(const std::string& path, StandInKnobs knobs);
    // The "humantime" of "servertime" replies and the "time" of the log-in's.
    void SetServerTime(std::string humantime);
    void SetNewestVersion(std::string version);
    // The "humantime" the server reports now.
    std::string ServerTime() const;

    // --- the account store ---
    // A copy of one guest, or nullopt.
    std::optional<StandInAccount> Account(int guestId) const;
    // Adds or replaces a guest (its "guest_id" says which); missing fields get their defaults.
    void PutAccount(StandInAccount account);
    std::size_t AccountCount() const;
    // A new guest with every field at its default.
    static StandInAccount NewAccount(int guestId, std::string uid, std::string nickname);

    // Called on the server's thread with every answer after the server has done its part
    // and recorded it, before the answer leaves; it may change or replace the answer
    // (see ReplySpoiler). Empty: answers leave as they are.
    using ReplyFilter = std::function<void(const StandInRecord& request, LoopbackResponse& response)>;
    void SetReplyFilter(ReplyFilter filter);

    std::vector<StandInRecord> Records() const;
    std::vector<StandInRecord> Records(std::string_view path) const;
    std::size_t Count(std::string_view path) const;
    // The other players on the boards besides the store's guests: rows of
    // "guest_id", "game_id", "nickname", "country", "group_name", "score".
    static std::vector<StandInAccount> BoardPlayers();
    // The current score period ("period" of "score/set2" replies); "1" unless set.
    void SetScorePeriod(std::string period);

    // Sessions handed out; only the newest one per device is still valid.
    int ExchangeCount() const;
    std::string LatestSessionId() const;

private:
    struct Session {
        std::string key;  // Base64 of the 16-byte session key, as the client holds it
        std::string uid;
    };
    struct PathState {
        std::function<StandInReply(const StandInRecord&)> reply;
        std::optional<std::vector<std::string>> signedKeys;
        std::string customSignaturePath;
        StandInKnobs knobs;
    };

    bool OpenDataFolder();
    void RegisterAccountPaths();
    void RegisterEconomyPaths();
    void RegisterSocialPaths();
    // A board reply: every player of `group` (all when empty), best first.
    LoopbackResponse Board(const LoopbackRequest& request, const std::string& path, const std::string& group);
    LoopbackResponse HandleExchange(const LoopbackRequest& request);
    LoopbackResponse HandleSecured(const std::string& path, const LoopbackRequest& request);
    LoopbackResponse HandleServerTime(const LoopbackRequest& request);
    void Register(const std::string& path);
    // The knobs for this request, counting it against `times` (under the lock).
    StandInKnobs TakeKnobs(const std::string& path);
    LoopbackResponse Finish(StandInRecord record, LoopbackResponse response);

    // Account paths; each runs under m_mutex.
    StandInReply LogIn(const StandInRecord& request);
    StandInReply Load(StandInAccount& account);
    StandInAccount* FindAccount(int guestId);
    StandInAccount* FindAccountBy(std::string_view key, std::string_view value);
    void SaveAccounts();  // under m_mutex

    StandInOptions m_options;
    LoopbackServer m_http;
    bool m_ready = true;
    std::shared_ptr<const platform::RsaPrivateKey> m_key;
    std::string m_tokenKey = kTokenKey;
    std::string m_exchangeWord = kExchangeWord;
    ConnectionSettings m_settings;

    mutable std::mutex m_mutex;  // guards everything below
    std::map<std::string, PathState> m_paths;
    std::map<std::string, Session> m_sessions;    // by session id
    std::map<std::string, std::string> m_latest;  // device id -> its newest session id
    std::string m_latestSession;
    int m_exchanges = 0;
    std::string m_humantime = "2021-01-01 00:00:05";
    std::string m_newestVersion = kDefaultNewestVersion;
    std::string m_scorePeriod = "1";
    std::map<int, StandInAccount> m_accounts;  // by guest id
    int m_nextGuestId = 1001;
    std::vector<StandInRecord> m_records;
    ReplyFilter m_replyFilter;
};

}  // namespace pimo::test

#pragma once
// The game server on the loopback server, speaking the game's secured
// protocol from the server's side with its own RSA key pair and settings: it
// answers the "auth/login" key exchange, opens and checks every sealed request
// (session id, AES-GCM, token signature, request signature), seals its replies
// the same way, answers "servertime", and records every request with its
// decoded claims. Knobs per path make it fail the ways tests need.
//
//     GameServer server;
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
// holds of them (see GuestAccount), and answers the account paths on it
// ("guest/log_in", "user/load", "profile/set", "group/set", the games-service
// and partner paths). A feature adds its own path with one registration whose
// handler reads and changes the sending guest's account:
//
//     server.AnswerForAccount("currency/add", [](GuestAccount& account, const Record& request) {
//         account["coin"] = account["coin"].get<int>() + request.claims["amount"].get<int>();
//         return Reply{.payload = {{"coin", account["coin"]}}, .signedKeys = {"coin"}};
//     });
//
// The handler runs under the store's lock with the guest of the token's
// "guest_id" (a guest the store does not know is refused with code -1).
//
// Every sealed request is one transaction of the store (Store, SQLite): the
// accounts it changed, a ledger row per balance it moved and its sealed reply
// are committed together before the reply leaves, or nothing is. The same
// sealed request arriving again (its "txt", under the same session) gets the
// stored reply and is not applied twice.
//
// With a data folder (pimo-server, the game's local server) the key pair, the
// token key, the exchange word and the database ("server.db") are kept there
// across restarts; without one the database is in memory.
//
// The clock: with a data folder the real clock, moved by SetClockOffset;
// without one it stands at 2021-01-01 00:00:05 unless set (tests stay the same
// on any day).
//
// It is built on the engine's primitives only (not on the game's request code),
// so the two sides check each other. Handlers run on the server's threads; every
// member is safe to call while it runs.
#include <chrono>
#include <cstdint>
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
#include "platform/time/DateTime.hpp"
#include "server/LoopbackServer.hpp"
#include "server/Store.hpp"

namespace pimo::platform {
class RsaPrivateKey;
}

namespace pimo::server {

// How the next requests of one path go wrong. Every knob left at its default is off.
struct Knobs {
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
struct Reply {
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();  // the token's claims
    std::vector<std::string> signedKeys;  // payload keys entering the reply signature, in order
    VerificationType verification = VerificationType::Full;
    bool encrypted = true;  // "txt" (sealed under the session) or "jwt"
    int code = 1;
    std::string message = "Success";
    std::string customSignaturePath;  // instead of the path with "/" turned into "_"
};

// One request as the server received and understood it.
struct Record {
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
    std::string answeredMessage;  // the reply's "message"

    // Accepted: opened, no problem, HTTP 200 and a positive code (a plain path: HTTP 200).
    bool Accepted() const;
    bool plain = false;     // a plain path (no seal): accepted when answered with HTTP 200
    bool replayed = false;  // answered from the store: it had been applied before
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
using GuestAccount = nlohmann::ordered_json;

// The balances a new account starts with.
struct Balances {
    int coin = 0;
    int diamond = 0;
    int gachacoin = 0;
};

struct ServerOptions {
    int port = 0;  // 0: a free port the system picks
    // Where the key pair, the shared values and the accounts are kept; empty: in memory,
    // with the fixed test key pair and the values below.
    std::filesystem::path dataFolder;
    // Called on the server's thread for every request once it is answered.
    std::function<void(const Record&)> onRecord;
    Balances startingBalances;
    // The real clock (moved by an offset) or a fixed one; by default real with a data folder.
    enum class Clock { Automatic, Real, Fixed };
    Clock clock = Clock::Automatic;
};

class GameServer {
public:
    static constexpr const char* kTokenKey = "c3RhbmQtaW4gdG9rZW4ga2V5IGZvciBwaW1vIHRlc3Q=";  // 44 characters
    static constexpr const char* kExchangeWord = "StandIn-10";                             // 10 characters
    // The newest application version "user/load" reports ("v_aos") unless set.
    static constexpr const char* kDefaultNewestVersion = "1.0.0";

    using AccountHandler = std::function<Reply(GuestAccount& account, const Record& request)>;

    GameServer();
    explicit GameServer(ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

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
    void AnswerSecured(const std::string& path, Reply reply);
    void AnswerSecured(const std::string& path, std::function<Reply(const Record&)> reply);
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
    void SetKnobs(const std::string& path, Knobs knobs);
    // The "humantime" of "servertime" replies and the "time" of the log-in's: a fixed
    // clock stands there; the real clock is moved so that it reads it now.
    void SetServerTime(std::string humantime);
    // Moves the clock by this many seconds from the real (or fixed) time.
    void SetClockOffset(std::int64_t seconds);
    void SetNewestVersion(std::string version);
    // The time the server reports now, as "humantime" ("YYYY-MM-DD hh:mm:ss", UTC).
    std::string ServerTime() const;
    platform::DateTime Now() const;
    // "YYYY-MM-DD hh:mm:ss".
    static std::string TimeText(const platform::DateTime& time);
    // The balances of accounts made from now on.
    void SetStartingBalances(Balances balances);
    Balances StartingBalances() const;
    // The coin packs on sale as (diamonds, coins); once set, "currency/add_premium"
    // refuses any other pair (the client names the price it pays).
    void SetCoinPacks(std::vector<std::pair<int, int>> packs);

    // --- the account store ---
    // A copy of one guest, or nullopt.
    std::optional<GuestAccount> Account(int guestId) const;
    // Adds or replaces a guest (its "guest_id" says which); missing fields get their defaults.
    void PutAccount(GuestAccount account);
    std::size_t AccountCount() const;
    // A new guest with every field at its default.
    static GuestAccount NewAccount(int guestId, std::string uid, std::string nickname);

    // Called on the server's thread with every answer after the server has done its part
    // (and, for a sealed request, committed it) and recorded it, before the answer leaves;
    // it may change or replace the answer (see the tests' ReplySpoiler). Empty: answers
    // leave as they are.
    using ReplyFilter = std::function<void(const Record& request, LoopbackResponse& response)>;
    void SetReplyFilter(ReplyFilter filter);

    std::vector<Record> Records() const;
    std::vector<Record> Records(std::string_view path) const;
    std::size_t Count(std::string_view path) const;
    // The other players on the boards besides the store's guests: rows of
    // "guest_id", "game_id", "nickname", "country", "group_name", "score";
    // BoardPlayers() until SetBoardPlayers.
    static std::vector<GuestAccount> BoardPlayers();
    void SetBoardPlayers(std::vector<GuestAccount> rivals);
    // The current score period ("period" of "score/set2" replies); "1" unless set.
    void SetScorePeriod(std::string period);

    // Sessions handed out; only the newest one per device is still valid.
    int ExchangeCount() const;
    std::string LatestSessionId() const;

    // The store's audit (see Store::Audit): empty when every balance equals its ledger
    // and no request was applied twice.
    std::vector<std::string> Audit();
    // A handler that keeps more than the account (the ad log) writes through this,
    // inside the request's transaction. Only valid while a handler runs.
    Store& store() { return *m_store; }
    // Runs `read` on the store under the server's lock (never from a handler).
    void ReadStore(const std::function<void(Store&)>& read);

private:
    struct Session {
        std::string key;  // Base64 of the 16-byte session key, as the client holds it
        std::string uid;
    };
    struct PathState {
        std::function<Reply(const Record&)> reply;
        std::optional<std::vector<std::string>> signedKeys;
        std::string customSignaturePath;
        Knobs knobs;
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
    Knobs TakeKnobs(const std::string& path);
    // Records the answer and holds it back by `delay`.
    LoopbackResponse Finish(Record record, LoopbackResponse response, std::chrono::milliseconds delay);
    // Runs the reply of a sealed request and the sealing in one transaction of the store.
    LoopbackResponse Apply(Record& record, const PathState& state, const Knobs& knobs,
                           const std::optional<Session>& session, const std::string& requestKey);
    // The sealed reply for a handler's answer: the point where a reply is produced.
    LoopbackResponse Seal(Record& record, Reply reply, const Knobs& knobs, const std::optional<Session>& session);
    // The stored reply of a request applied before, marking the record replayed.
    std::optional<LoopbackResponse> Answered(Record& record, const std::string& requestKey);
    GuestAccount MakeAccount(int guestId, std::string uid, std::string nickname) const;  // under m_mutex

    // GuestAccount paths; each runs under m_mutex.
    Reply LogIn(const Record& request);
    Reply Load(GuestAccount& account);
    GuestAccount* FindAccount(int guestId);
    GuestAccount* FindAccountBy(std::string_view key, std::string_view value);
    bool SaveAccount(const GuestAccount& account, const GuestAccount* before, const std::string& path);  // under both locks

    ServerOptions m_options;
    LoopbackServer m_http;
    bool m_ready = true;
    std::unique_ptr<Store> m_store;
    std::mutex m_applyMutex;  // held across a request's transaction; taken before m_mutex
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
    mutable std::mutex m_clockMutex;  // guards the clock's members
    bool m_realClock = false;
    platform::DateTime m_fixedTime;
    std::int64_t m_clockOffset = 0;
    std::string m_unreadableTime;  // reported in place of the time while set
    Balances m_startingBalances;
    std::vector<std::pair<int, int>> m_coinPacks;
    std::vector<GuestAccount> m_rivals = BoardPlayers();
    std::string m_newestVersion = kDefaultNewestVersion;
    std::string m_scorePeriod = "1";
    std::map<int, GuestAccount> m_accounts;  // by guest id
    int m_nextGuestId = 1001;
    std::vector<Record> m_records;
    ReplyFilter m_replyFilter;
};

}  // namespace pimo::server

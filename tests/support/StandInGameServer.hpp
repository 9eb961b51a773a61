#pragma once
// A stand-in game server on the loopback server, speaking the game's secured
// protocol from the server's side with its own test RSA key pair and settings:
// it answers the "auth/login" key exchange, opens and checks every sealed
// request (session id, AES-GCM, token signature, request signature), seals its
// replies the same way, answers "servertime", and records every request with
// its decoded claims. Knobs per path make it fail the ways tests need.
//
//     StandInGameServer server;
//     ConnectionSettings::SetActive(server.settings());
//     server.AnswerSecured("currency/add", {.payload = {{"coin", 15}}, .signedKeys = {"coin"}});
//     server.SetKnobs("currency/add", {.expireToken = true, .times = 1});
//
// It is built on the engine's primitives only (not on the game's request code),
// so the two sides check each other. Handlers run on the server's threads; every
// member is safe to call while it runs.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/ConnectionSettings.hpp"
#include "net/VerificationType.hpp"
#include "support/LoopbackServer.hpp"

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
};

class StandInGameServer {
public:
    static constexpr const char* kTokenKey = "c3RhbmQtaW4gdG9rZW4ga2V5IGZvciBwaW1vIHRlc3Q=";  // 44 characters
    static constexpr const char* kExchangeWord = "StandIn-10";                             // 10 characters

    StandInGameServer();
    ~StandInGameServer();
    StandInGameServer(const StandInGameServer&) = delete;
    StandInGameServer& operator=(const StandInGameServer&) = delete;

    bool IsRunning() const { return m_http.IsRunning(); }
    std::string BaseUrl() const { return m_http.BaseUrl(); }
    // Stops answering (requests then fail to connect).
    void Stop() { m_http.Stop(); }

    // The client settings that fit this server: its address, token key, exchange word
    // and public key.
    const ConnectionSettings& settings() const { return m_settings; }

    // Answers a sealed POST path with a fixed reply, or one made per request.
    void AnswerSecured(const std::string& path, StandInReply reply);
    void AnswerSecured(const std::string& path, std::function<StandInReply(const StandInRecord&)> reply);
    // The payload keys the client signs for `path`, in order (default: every claim of the
    // caller's, in claim order), and a custom signature path.
    void SetRequestSignature(const std::string& path, std::vector<std::string> signedKeys,
                             std::string customSignaturePath = {});
    void SetKnobs(const std::string& path, StandInKnobs knobs);
    // The "humantime" of "servertime" replies.
    void SetServerTime(std::string humantime);

    std::vector<StandInRecord> Records() const;
    std::vector<StandInRecord> Records(std::string_view path) const;
    std::size_t Count(std::string_view path) const;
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

    LoopbackResponse HandleExchange(const LoopbackRequest& request);
    LoopbackResponse HandleSecured(const std::string& path, const LoopbackRequest& request);
    LoopbackResponse HandleServerTime(const LoopbackRequest& request);
    void Register(const std::string& path);
    // The knobs for this request, counting it against `times` (under the lock).
    StandInKnobs TakeKnobs(const std::string& path);
    LoopbackResponse Finish(StandInRecord record, LoopbackResponse response);

    LoopbackServer m_http;
    ConnectionSettings m_settings;

    mutable std::mutex m_mutex;  // guards everything below
    std::map<std::string, PathState> m_paths;
    std::map<std::string, Session> m_sessions;    // by session id
    std::map<std::string, std::string> m_latest;  // device id -> its newest session id
    std::string m_latestSession;
    int m_exchanges = 0;
    std::string m_humantime = "2021-01-01 00:00:05";
    std::vector<StandInRecord> m_records;
};

}  // namespace pimo::test

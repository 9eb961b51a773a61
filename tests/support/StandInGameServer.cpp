/*
 * Answers login, server-time and sealed POST requests over loopback HTTP, checking what the client
 * sends and signing or sealing what goes back. HandleExchange opens an RSA-sealed login and
 * creates a session; HandleSecured then accepts tokens sealed under that session's key, or plain
 * ones, and builds the configured reply. The three handlers start a record, take the path's knobs
 * and leave through a lambda that passes the record to Finish. Tests and handlers share sessions,
 * path settings and records under m_mutex. A sealed path has a route only after AnswerSecured.
 */
#include "support/StandInGameServer.hpp"

#include <memory>
#include <utility>

#include "platform/crypto/AesGcm.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hash.hpp"
#include "platform/crypto/JwtHs256.hpp"
#include "platform/crypto/RsaPrivateKey.hpp"
#include "platform/crypto/SecureRandom.hpp"
#include "platform/crypto/TextBytes.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "platform/json/JsonValue.hpp"

namespace pimo::test {

using nlohmann::ordered_json;
using platform::AesGcm;
using platform::Base64;
using platform::Bytes;
using platform::Hash;
using platform::TextBytes;
using platform::json::ValueText;

namespace {

// One key pair for the whole test run: making a 2048-bit key takes a while.
const platform::RsaPrivateKey& TestKey() {
    // Initialised once, on first use; callers that arrive together wait for it, so the settings
    // and the handlers work with the same pair.
    static const std::unique_ptr<platform::RsaPrivateKey> key = [] {
        std::optional<platform::RsaPrivateKey> made = platform::RsaPrivateKey::Generate(2048);
        return made ? std::make_unique<platform::RsaPrivateKey>(std::move(*made)) : nullptr;
    }();
    return *key;
}

// Two lower-case digits per byte, high half first: 0xAF gives "af", so 16 bytes make a
// 32-character session id.
std::string RandomHex(std::size_t bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::optional<Bytes> random = platform::SecureRandom::Generate(bytes);
    std::string text;
    for (std::uint8_t b : random.value_or(Bytes(bytes, 0))) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0x0F]);
    }
    return text;
}

// Keeps empty parts: "a..b" gives "a", "" and "b", and a text without the separator comes back as
// one part. The four-part check on sealed tokens relies on this.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// JSON as a PHP server writes it: "/" escaped as "\/".
std::string PhpJson(const ordered_json& value) {
    std::string text = platform::json::WriteJson(value);
    std::string out;
    for (char c : text) {
        if (c == '/') out += '\\';
        out += c;
    }
    return out;
}

LoopbackResponse Json(const ordered_json& body) { return LoopbackResponse::Json(platform::json::WriteJson(body)); }

LoopbackResponse Coded(int code, const std::string& message) {
    ordered_json body = ordered_json::object();
    body["code"] = code;
    body["message"] = message;
    return Json(body);
}

StandInRecord NewRecord(const LoopbackRequest& request, std::string path) {
    StandInRecord record;
    record.method = request.method;
    record.path = std::move(path);
    record.query = request.query;
    record.form = request.form;
    return record;
}

// The path as it enters a signature: "currency/add" becomes "currency_add", while a custom path is
// used as given, slashes included.
std::string SignaturePath(const std::string& path, const std::string& custom) {
    if (!custom.empty()) return custom;
    std::string out = path;
    for (char& c : out)
        if (c == '/') c = '_';
    return out;
}

}  // namespace

// The settings receive the same token key and exchange word that the handlers check against, so a
// client using them agrees with this server.
StandInGameServer::StandInGameServer() {
    m_settings.serverURL = m_http.BaseUrl();
    m_settings.devServerURL = m_http.BaseUrl();
    m_settings.tokenKey = kTokenKey;
    m_settings.exchangeWord = kExchangeWord;
    if (std::optional<platform::RsaPublicKey> key = TestKey().PublicKey())
        m_settings.serverPublicKey = key->ToSubjectPublicKeyInfoBase64();

    m_http.On("POST", "/auth/login", [this](const LoopbackRequest& request) { return HandleExchange(request); });
    m_http.On("GET", "/servertime", [this](const LoopbackRequest& request) { return HandleServerTime(request); });
    // The account load that every request waits for answers with an empty account.
    AnswerSecured("user/load", StandInReply{});
}

// The routes hold `this`, so the HTTP server is stopped before the members they use are destroyed.
StandInGameServer::~StandInGameServer() { m_http.Stop(); }

// The lambda owns a copy of `path`, since it runs after the caller's string may be gone.
void StandInGameServer::Register(const std::string& path) {
    m_http.On("POST", "/" + path, [this, path](const LoopbackRequest& request) { return HandleSecured(path, request); });
}

void StandInGameServer::AnswerSecured(const std::string& path, StandInReply reply) {
    AnswerSecured(path, [reply = std::move(reply)](const StandInRecord&) { return reply; });
}

// Stores the reply before adding the route, so the first request on a new path finds it. Calling
// again replaces only the reply; the path's signature settings and knobs stay. The inner block
// releases m_mutex before Register calls into the HTTP server.
void StandInGameServer::AnswerSecured(const std::string& path, std::function<StandInReply(const StandInRecord&)> reply) {
    {
        std::lock_guard lock(m_mutex);
        m_paths[path].reply = std::move(reply);
    }
    Register(path);
}

// The list fixes the order in which HandleSecured joins the signed values. An empty list differs
// from never calling this: it means that no caller value is signed, whereas without a list the
// claims' own order is used.
void StandInGameServer::SetRequestSignature(const std::string& path, std::vector<std::string> signedKeys,
                                            std::string customSignaturePath) {
    std::lock_guard lock(m_mutex);
    m_paths[path].signedKeys = std::move(signedKeys);
    m_paths[path].customSignaturePath = std::move(customSignaturePath);
}

// Replaces the knobs as a whole, including what was left of an earlier count.
void StandInGameServer::SetKnobs(const std::string& path, StandInKnobs knobs) {
    std::lock_guard lock(m_mutex);
    m_paths[path].knobs = std::move(knobs);
}

void StandInGameServer::SetServerTime(std::string humantime) {
    std::lock_guard lock(m_mutex);
    m_humantime = std::move(humantime);
}

// Hands out the knobs for one request and uses up one turn. With times = 2, the first call leaves
// 1, the second leaves 0, and the third gets defaults. A negative count is never lowered, so those
// knobs stay in force.
StandInKnobs StandInGameServer::TakeKnobs(const std::string& path) {
    std::lock_guard lock(m_mutex);
    auto it = m_paths.find(path);
    if (it == m_paths.end()) return {};
    StandInKnobs& knobs = it->second.knobs;
    if (knobs.times == 0) return {};
    StandInKnobs taken = knobs;
    if (knobs.times > 0 && --knobs.times == 0) {
        knobs = StandInKnobs();
        // Set explicitly, so that the zero check above holds for later requests whatever count a
        // default StandInKnobs starts with.
        knobs.times = 0;
    }
    return taken;
}

std::vector<StandInRecord> StandInGameServer::Records() const {
    std::lock_guard lock(m_mutex);
    return m_records;
}

std::vector<StandInRecord> StandInGameServer::Records(std::string_view path) const {
    std::lock_guard lock(m_mutex);
    std::vector<StandInRecord> out;
    for (const StandInRecord& record : m_records)
        if (record.path == path) out.push_back(record);
    return out;
}

std::size_t StandInGameServer::Count(std::string_view path) const { return Records(path).size(); }

// Counts only logins that created a session; refused ones appear in Records alone.
int StandInGameServer::ExchangeCount() const {
    std::lock_guard lock(m_mutex);
    return m_exchanges;
}

std::string StandInGameServer::LatestSessionId() const {
    std::lock_guard lock(m_mutex);
    return m_latestSession;
}

// Reads the code back from the finished body, so the record shows what was answered, knobs
// included. A body that is no JSON dictionary, or has no integer "code", leaves answeredCode
// untouched. The record is stored before the response is returned, so a test that has its answer
// also finds the record.
LoopbackResponse StandInGameServer::Finish(StandInRecord record, LoopbackResponse response) {
    record.httpStatus = response.status;
    if (std::optional<platform::json::Dictionary> body = platform::json::ParseDictionary(response.body))
        if (const auto* code = platform::json::Find(*body, "code"); code && code->is_number_integer())
            record.answeredCode = code->get<int>();
    std::lock_guard lock(m_mutex);
    m_records.push_back(std::move(record));
    return response;
}

// --- "auth/login" ------------------------------------------------------------------------

LoopbackResponse StandInGameServer::HandleExchange(const LoopbackRequest& request) {
    StandInRecord record = NewRecord(request, "auth/login");
    const StandInKnobs knobs = TakeKnobs("auth/login");
    // Captures the record by reference, so a problem noted just before the call is kept. The call
    // moves the record away, so it must be the handler's last use of it.
    auto answer = [&](LoopbackResponse response) {
        response.delay = knobs.delay;
        return Finish(std::move(record), std::move(response));
    };
    // These three knobs answer before the body is opened, so the record has no claims and no
    // session is created.
    if (knobs.httpStatus != 0) return answer(LoopbackResponse::Text("Internal Server Error", knobs.httpStatus));
    if (knobs.emptyObject) return answer(LoopbackResponse::Json("{}"));
    if (knobs.code) return answer(Coded(*knobs.code, knobs.message));

    // Bad Base64, a failed decryption and a body that is no JSON dictionary all leave `exchange`
    // empty and share one refusal.
    const std::optional<Bytes> block = Base64::Decode(request.Form("txt").value_or(""));
    const std::optional<Bytes> body = block ? TestKey().DecryptOaepSha1(*block) : std::nullopt;
    const std::optional<platform::json::Dictionary> exchange =
        body ? platform::json::ParseDictionary(TextBytes::ToString(*body)) : std::nullopt;
    if (!exchange) {
        record.problem = "the exchange body does not open";
        return answer(Coded(-1, "Invalid exchange"));
    }
    const auto* t = platform::json::Find(*exchange, "t");
    const auto* u = platform::json::Find(*exchange, "u");
    const auto* g = platform::json::Find(*exchange, "g");
    const auto* a = platform::json::Find(*exchange, "a");
    if (!t || !t->is_number_integer() || !u || !u->is_string() || !g || *g != 1 || !a || !a->is_string()) {
        record.problem = "the exchange body lacks a member";
        return answer(Coded(-1, "Invalid exchange"));
    }
    record.claims = *exchange;
    const std::int64_t stamp = t->get<std::int64_t>();
    const std::string uid = u->get<std::string>();
    record.exchangeDigest = a->get<std::string>();
    // The parts are joined without separators: stamp 100 and uid "u7" are hashed as "100", the
    // exchange word, then "1u7".
    if (record.exchangeDigest != Hash::Md5Hex(std::to_string(stamp) + kExchangeWord + "1" + uid)) {
        record.problem = "the exchange digest does not match";
        return answer(Coded(-1, "Invalid exchange"));
    }
    record.opened = true;
    record.signatureOk = true;

    // A new session: its id, and its key as the client will hold it (Base64 text).
    const std::string sessionId = RandomHex(16);
    const std::string sessionKey = Base64::Encode(platform::SecureRandom::Generate(16).value_or(Bytes(16, 7)));
    {
        // One lock covers the four updates, so HandleSecured can't meet a session that is not yet
        // its guest's latest. Overwriting m_latest retires the guest's earlier session, although
        // its entry in m_sessions stays.
        std::lock_guard lock(m_mutex);
        m_sessions[sessionId] = Session{sessionKey, uid};
        m_latest[uid] = sessionId;
        m_latestSession = sessionId;
        ++m_exchanges;
    }

    // The session key travels sealed under SHA-256({"g":1,"u":uid,"t":stamp})[0..16].
    ordered_json derivation = ordered_json::object();
    // Insertion order matters: ordered_json writes members as added and the hash covers that text,
    // so a client that orders them differently derives another key.
    derivation["g"] = 1;
    derivation["u"] = uid;
    derivation["t"] = stamp;
    Bytes wrapKey = Hash::Sha256(platform::json::WriteJson(derivation));
    wrapKey.resize(AesGcm::kKeySize);
    const Bytes nonce = AesGcm::NewNonce().value_or(Bytes(AesGcm::kNonceSize, 1));
    platform::CipherResult sealed =
        AesGcm::Encrypt(wrapKey, nonce, TextBytes::View(sessionId), TextBytes::View(sessionKey));
    // One flipped bit is enough to make GCM authentication fail at the client, while the message
    // keeps its shape.
    if (knobs.badTag && !sealed.tag.empty()) sealed.tag[0] ^= 0x01;

    ordered_json inner = ordered_json::object();
    inner["sess_id"] = sessionId;
    inner["tag"] = Base64::Encode(sealed.tag);
    inner["iv"] = Base64::Encode(nonce);
    inner["txt"] = Base64::Encode(sealed.bytes);
    // Base64 text may contain "/", which PhpJson escapes; a JSON reader turns it back, so the
    // client still decodes the same bytes.
    const std::optional<Bytes> reply = TestKey().SealPkcs1Block(TextBytes::View(PhpJson(inner)));

    ordered_json outer = ordered_json::object();
    outer["code"] = 1;
    outer["message"] = "Authenticated";
    outer["txt"] = reply ? Base64::Encode(*reply) : std::string();
    return answer(Json(outer));
}

// --- "servertime" --------------------------------------------------------------------------

LoopbackResponse StandInGameServer::HandleServerTime(const LoopbackRequest& request) {
    StandInRecord record = NewRecord(request, "servertime");
    const StandInKnobs knobs = TakeKnobs("servertime");
    auto answer = [&](LoopbackResponse response) {
        response.delay = knobs.delay;
        return Finish(std::move(record), std::move(response));
    };
    if (knobs.httpStatus != 0) return answer(LoopbackResponse::Text("Internal Server Error", knobs.httpStatus));
    if (knobs.emptyObject) return answer(LoopbackResponse::Json("{}"));
    // Nothing is sealed or signed on this route, so both flags are set without a check.
    record.opened = true;
    record.signatureOk = true;
    std::string humantime;
    {
        std::lock_guard lock(m_mutex);
        humantime = m_humantime;
    }
    ordered_json body = ordered_json::object();
    body["created_at"] = {{"date", humantime + ".000000"}, {"timezone", "UTC"}, {"timezone_type", 3}};
    body["humantime"] = humantime;
    body["unixtime"] = 1609459205;
    body["apptime"] = humantime;
    return answer(Json(body));
}

// --- sealed paths ------------------------------------------------------------------------

LoopbackResponse StandInGameServer::HandleSecured(const std::string& path, const LoopbackRequest& request) {
    StandInRecord record = NewRecord(request, path);
    const StandInKnobs knobs = TakeKnobs(path);
    auto answer = [&](LoopbackResponse response) {
        response.delay = knobs.delay;
        return Finish(std::move(record), std::move(response));
    };
    // An HTTP failure is answered before the token is read; the other knobs that replace the
    // answer wait until the request has passed its checks.
    if (knobs.httpStatus != 0) return answer(LoopbackResponse::Text("Internal Server Error", knobs.httpStatus));

    PathState state;
    {
        std::lock_guard lock(m_mutex);
        // Working on a copy lets the reply function below run without m_mutex, so it may itself
        // call methods such as SetKnobs or Records.
        state = m_paths[path];
    }

    // Open the token: sealed under a session ("txt") or plain ("jwt").
    std::string token;
    std::optional<Session> session;
    if (std::optional<std::string> sealed = request.Form("txt")) {
        const std::vector<std::string> parts = Split(*sealed, '.');
        if (parts.size() != 4) {
            record.problem = "the sealed token is not cipher.nonce.tag.session";
            return answer(Coded(-1, "Invalid request"));
        }
        record.sessionId = parts[3];
        {
            std::lock_guard lock(m_mutex);
            auto it = m_sessions.find(parts[3]);
            // A session counts only while it is its guest's latest: after "u7" logs in twice, the
            // first id is still in m_sessions but gets -300, just like an unknown id.
            if (it != m_sessions.end() && m_latest[it->second.uid] == parts[3]) session = it->second;
        }
        if (!session) {
            record.problem = "the session is unknown or superseded";
            return answer(Coded(-300, "Token expired"));
        }
        const std::optional<Bytes> key = Base64::Decode(session->key);
        const std::optional<Bytes> cipher = Base64::Decode(parts[0]);
        const std::optional<Bytes> nonce = Base64::Decode(parts[1]);
        const std::optional<Bytes> tag = Base64::Decode(parts[2]);
        if (!key || !cipher || !nonce || !tag) {
            record.problem = "a part of the sealed token is not Base64";
            return answer(Coded(-1, "Invalid request"));
        }
        // The session id is authenticated along with the cipher text, so it must be passed exactly
        // as the client used it or the tag won't match.
        const platform::CipherResult opened = AesGcm::Decrypt(*key, *nonce, TextBytes::View(parts[3]), *cipher, *tag);
        if (!opened.Ok()) {
            record.problem = "the sealed token does not open under the session key";
            return answer(Coded(-1, "Invalid request"));
        }
        token = TextBytes::ToString(opened.bytes);
    } else if (std::optional<std::string> plain = request.Form("jwt")) {
        token = *plain;
    } else {
        record.problem = "no token";
        return answer(Coded(-1, "Invalid request"));
    }
    platform::JwtResult verified = platform::JwtHs256::Verify(token, kTokenKey);
    if (!verified.Ok()) {
        record.problem = "the token does not verify";
        return answer(Coded(-1, "Invalid request"));
    }
    record.claims = verified.claims;
    record.opened = true;

    // The request signature: the caller's signed values, the signature path, then for a
    // fully verified request the guest id, the game id and the device id.
    const ordered_json& claims = record.claims;
    // If one of the three ids is missing, none of them enters the signed text.
    const bool full = claims.contains("guest_id") && claims.contains("game_id") && claims.contains("uid");
    if (claims.contains("signature")) {
        std::string plain;
        // With a list, values follow the list and absent claims are skipped; without one, they
        // follow their order in the token.
        if (state.signedKeys) {
            for (const std::string& key : *state.signedKeys)
                if (claims.contains(key)) plain += ValueText(claims[key]);
        } else {
            for (const auto& [key, value] : claims.items())
                if (key != "guest_id" && key != "game_id" && key != "uid" && key != "signature") plain += ValueText(value);
        }
        plain += SignaturePath(path, state.customSignaturePath);
        if (full) plain += ValueText(claims["guest_id"]) + ValueText(claims["game_id"]) + ValueText(claims["uid"]);
        // For path "currency/add" with the value texts "15" signed, guest "g", game "1" and uid
        // "u", the hashed text is "15currency_addg1u".
        if (Hash::Md5Hex(plain) != ValueText(claims["signature"])) {
            record.problem = "the request signature does not match";
            return answer(Coded(-2, "Invalid signature"));
        }
    }
    record.signatureOk = true;

    // These come after the checks, so the record still holds the claims and both flags. If several
    // are set, the first in this order wins.
    if (knobs.expireToken) return answer(Coded(-300, "Token expired"));
    if (knobs.idNotMatch) return answer(Coded(-1, "ID Not Match!"));
    if (knobs.code) return answer(Coded(*knobs.code, knobs.message));
    if (knobs.emptyObject) return answer(LoopbackResponse::Json("{}"));

    // The reply, signed and sealed the same way.
    StandInReply reply = state.reply ? state.reply(record) : StandInReply{};
    // Anything but an object becomes {}, because the signature is added as a member.
    ordered_json payload = reply.payload.is_object() ? reply.payload : ordered_json::object();
    if (reply.verification == VerificationType::Full || reply.verification == VerificationType::Partial) {
        std::string plain;
        for (const std::string& key : reply.signedKeys)
            if (payload.contains(key)) plain += ValueText(payload[key]);
        plain += SignaturePath(path, reply.customSignaturePath);
        if (reply.verification == VerificationType::Full) {
            const std::string guest = claims.contains("guest_id") ? ValueText(claims["guest_id"]) : std::string();
            // The uid falls back from the claims to the session, so a sealed request without a uid
            // claim still gets a reply signed for the session's guest.
            const std::string uid = claims.contains("uid") ? ValueText(claims["uid"]) : session ? session->uid : std::string();
            plain += guest + "1" + uid;
        }
        // Backslashes are dropped before hashing, so the client has to strip them from its text
        // too or the digests differ.
        std::erase(plain, '\\');
        payload["signature"] = knobs.wrongSignature ? Hash::Md5Hex(plain + "tampered") : Hash::Md5Hex(plain);
    }
    const std::optional<std::string> replyToken =
        platform::JwtHs256::Sign(payload, knobs.badTokenSignature ? "another key entirely" : kTokenKey);

    ordered_json outer = ordered_json::object();
    outer["code"] = reply.code;
    outer["message"] = reply.message;
    if (reply.encrypted) {
        // A plain "jwt" request names no session, so there is no key to seal the reply with.
        if (!session) {
            record.problem = "a sealed reply needs a sealed request";
            return answer(Coded(-1, "Invalid request"));
        }
        const Bytes key = Base64::Decode(session->key).value_or(Bytes());
        const Bytes nonce = AesGcm::NewNonce().value_or(Bytes(AesGcm::kNonceSize, 3));
        platform::CipherResult sealed =
            AesGcm::Encrypt(key, nonce, TextBytes::View(record.sessionId), TextBytes::View(replyToken.value_or("")));
        if (knobs.badTag && !sealed.tag.empty()) sealed.tag[0] ^= 0x01;
        outer["txt"] = Base64::Encode(sealed.bytes) + "." + Base64::Encode(nonce) + "." + Base64::Encode(sealed.tag) +
                       "." + record.sessionId;
    } else {
        outer["jwt"] = replyToken.value_or("");
    }
    return answer(Json(outer));
}

}  // namespace pimo::test

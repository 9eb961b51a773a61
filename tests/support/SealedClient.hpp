/*
 * Keeps one session's id and key together with a guest id, and talks to a server on this machine.
 * Exchange comes first, because it obtains the id and key with which Seal encrypts and Send opens
 * replies. LogIn then stores the guest id that later sealed bodies carry. Seal signs a payload,
 * wraps it in a token and encrypts that; Send posts the body and undoes the same layers on the
 * reply, filling in the Answer as far as it gets.
 */
#pragma once
// A bare client of the game server's protocol for server tests: the session
// exchange, fully verified sealed requests and their opened replies, built on
// the engine's crypto only. A sealed request is made once (Seal) and can be sent
// again as it is (Send), the way a repeated transfer arrives.
#include <httplib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/ConnectionSettings.hpp"
#include "platform/crypto/AesGcm.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hash.hpp"
#include "platform/crypto/JwtHs256.hpp"
#include "platform/crypto/RsaPublicKey.hpp"
#include "platform/crypto/TextBytes.hpp"
#include "platform/json/JsonValue.hpp"

namespace pimo::test {

class SealedClient {
public:
    // The code and message come from the outer reply, outside the encrypted token. The payload
    // stays an empty object unless the token both opened and verified.
    struct Answer {
        int status = 0;  // HTTP status; 0 when nothing came back
        int code = 0;
        std::string message;
        nlohmann::ordered_json payload = nlohmann::ordered_json::object();  // the opened reply token's claims
    };

    SealedClient(ConnectionSettings settings, int port, std::string uid)
        : m_settings(std::move(settings)), m_port(port), m_uid(std::move(uid)) {}

    const std::string& sessionId() const { return m_sessionId; }
    int guestId() const { return m_guestId; }
    // Affects bodies sealed from now on; one already sealed keeps the guest id it was made with.
    void SetGuestId(int guestId) { m_guestId = guestId; }
    // The session id and key are kept, so the next request uses them at the new port.
    void SetPort(int port) { m_port = port; }

    // "auth/login": a new session. False when the server does not answer or the reply does not open.
    bool Exchange(std::int64_t stamp = 1700000000) {
        using namespace platform;
        const std::optional<RsaPublicKey> key = RsaPublicKey::FromSubjectPublicKeyInfoBase64(m_settings.serverPublicKey);
        if (!key) return false;
        // The same stamp goes into this body, its hash and the key derivation below, so the three
        // must agree.
        nlohmann::ordered_json body = {{"t", stamp}, {"u", m_uid}, {"g", 1},
                                       {"a", Hash::Md5Hex(std::to_string(stamp) + m_settings.exchangeWord + "1" + m_uid)}};
        const std::optional<Bytes> sealed = key->EncryptOaepSha1(TextBytes::View(json::WriteJson(body)));
        if (!sealed) return false;
        const httplib::Result result = Client().Post("/auth/login", httplib::Params{{"txt", Base64::Encode(*sealed)}});
        if (!result || result->status != 200) return false;
        const std::optional<json::JsonValue> outer = json::ParseJson(result->body);
        if (!outer || !outer->is_object() || !outer->contains("txt")) return false;
        const std::optional<Bytes> block = Base64::Decode((*outer)["txt"].get<std::string>());
        // The reply block is opened with the server's public key, so it must have been made with
        // the matching private key.
        const std::optional<Bytes> innerBytes = block ? key->OpenPkcs1Block(*block) : std::nullopt;
        if (!innerBytes) return false;
        std::string inner = TextBytes::ToString(*innerBytes);
        // Drops the escapes before parsing, so that "ab\/cd" reads "ab/cd". The Base64 members
        // lose nothing, as that alphabet has no backslash.
        std::erase(inner, '\\');
        const std::optional<json::JsonValue> members = json::ParseJson(inner);
        if (!members || !members->is_object()) return false;
        // The digest depends on the exact text, and ordered_json writes members as listed here.
        // This order differs from the request body's, so do not align the two.
        nlohmann::ordered_json derivation = {{"g", 1}, {"u", m_uid}, {"t", stamp}};
        Bytes wrapKey = Hash::Sha256(json::WriteJson(derivation));
        // SHA-256 gives 32 bytes, of which the first kKeySize serve as the key.
        wrapKey.resize(AesGcm::kKeySize);
        const std::string sessionId = (*members)["sess_id"].get<std::string>();
        // The session id is authenticated along with the encrypted key, so a changed id makes the
        // opening fail.
        const CipherResult opened =
            AesGcm::Decrypt(wrapKey, Base64::Decode((*members)["iv"].get<std::string>()).value_or(Bytes()),
                            TextBytes::View(sessionId), Base64::Decode((*members)["txt"].get<std::string>()).value_or(Bytes()),
                            Base64::Decode((*members)["tag"].get<std::string>()).value_or(Bytes()));
        if (!opened.Ok()) return false;
        // Stored only after everything has opened, so a failed exchange leaves an earlier session
        // usable. The key stays in its Base64 form, and Seal and Send decode it at each use.
        m_sessionId = sessionId;
        m_sessionKey = TextBytes::ToString(opened.bytes);
        return true;
    }

    // The form body of a fully verified sealed request: `payload` signed in its order
    // (the server's default), then the guest, game and device.
    std::string Seal(const std::string& path, nlohmann::ordered_json payload) const {
        using namespace platform;
        std::string plain;
        // Only the values are signed, not the names, and their order counts: the same members in
        // another order give another signature.
        for (const auto& [name, value] : payload.items()) plain += json::ValueText(value);
        std::string signaturePath = path;
        for (char& c : signaturePath)
            if (c == '/') c = '_';
        // For currency/dec, guest 7 and uid "dev", the signed text ends in "currency_dec71dev".
        plain += signaturePath + std::to_string(m_guestId) + "1" + m_uid;
        // Added after the loop above, so that these members do not enter the signed text as
        // payload values. The guest id goes in as text, the game id as a number.
        payload["guest_id"] = std::to_string(m_guestId);
        payload["game_id"] = 1;
        payload["uid"] = m_uid;
        payload["signature"] = Hash::Md5Hex(plain);
        const std::string token = JwtHs256::Sign(payload, m_settings.tokenKey).value_or("");
        const Bytes key = Base64::Decode(m_sessionKey).value_or(Bytes());
        const Bytes nonce = AesGcm::NewNonce().value_or(Bytes(AesGcm::kNonceSize, 1));
        const CipherResult sealed = AesGcm::Encrypt(key, nonce, TextBytes::View(m_sessionId), TextBytes::View(token));
        // Ciphertext, nonce, tag, session id: Send takes a reply apart in the same order. Base64
        // has no dot, so the separators stay clear.
        const std::string txt = Base64::Encode(sealed.bytes) + "." + Base64::Encode(nonce) + "." +
                                Base64::Encode(sealed.tag) + "." + m_sessionId;
        // The form encoding escapes the characters + / = of Base64, which a form body would
        // otherwise misread.
        return httplib::detail::params_to_query_str(httplib::Params{{"txt", txt}});
    }

    // Sends a sealed body to `path` and opens the reply.
    Answer Send(const std::string& path, const std::string& body) const {
        using namespace platform;
        Answer answer;
        const httplib::Result result =
            Client().Post("/" + path + "?p=aos&v=1.0.0", body, "application/x-www-form-urlencoded");
        if (!result) return answer;
        answer.status = result->status;
        const std::optional<json::JsonValue> outer = json::ParseJson(result->body);
        if (!outer || !outer->is_object()) return answer;
        // Read before the token is looked at, so an error reply without one still reports its code
        // and message.
        answer.code = outer->value("code", 0);
        answer.message = outer->value("message", std::string());
        if (!outer->contains("txt") || m_sessionKey.empty()) return answer;
        const std::string txt = (*outer)["txt"].get<std::string>();
        std::vector<std::string> parts;
        for (std::size_t start = 0;;) {
            const std::size_t dot = txt.find('.', start);
            // The last part has no dot after it, and passing npos as the length takes the rest of
            // the text. "a.b.c.d" gives four parts; another number of parts leaves the payload
            // empty.
            parts.push_back(txt.substr(start, dot == std::string::npos ? dot : dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        if (parts.size() != 4) return answer;
        const CipherResult opened = AesGcm::Decrypt(
            Base64::Decode(m_sessionKey).value_or(Bytes()), Base64::Decode(parts[1]).value_or(Bytes()),
            TextBytes::View(parts[3]), Base64::Decode(parts[0]).value_or(Bytes()), Base64::Decode(parts[2]).value_or(Bytes()));
        if (!opened.Ok()) return answer;
        // Decryption alone is not enough: claims are handed out only when the token's own
        // signature matches the token key.
        const JwtResult verified = JwtHs256::Verify(TextBytes::ToString(opened.bytes), m_settings.tokenKey);
        if (verified.Ok()) answer.payload = verified.claims;
        return answer;
    }

    // Seal and send in one.
    Answer Request(const std::string& path, nlohmann::ordered_json payload) const {
        return Send(path, Seal(path, std::move(payload)));
    }

    // "guest/log_in": the guest of this device.
    bool LogIn() {
        // Sealed with the guest id held at the time, which is 0 on a new client.
        const Answer answer = Request("guest/log_in", {{"nickname", ""}});
        if (answer.code < 1 || !answer.payload.contains("guest_id")) return false;
        const auto& id = answer.payload["guest_id"];
        // Accepts the id as a number or as numeric text.
        m_guestId = id.is_number() ? id.get<int>() : std::stoi(id.get<std::string>());
        return true;
    }

private:
    // Built anew for each call, so a changed port takes effect at once. Connecting may take 2
    // seconds and a read 5; past that, Send returns status 0.
    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", m_port);
        client.set_connection_timeout(2);
        client.set_read_timeout(5);
        return client;
    }

    ConnectionSettings m_settings;
    int m_port = 0;
    std::string m_uid;
    std::string m_sessionId;
    std::string m_sessionKey;
    int m_guestId = 0;
};

}  // namespace pimo::test

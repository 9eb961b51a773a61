#pragma once
// JSON Web Tokens in compact form signed with HMAC-SHA256 (RFC 7519 / RFC 7515).
// The header is {"alg":"HS256","typ":"JWT"}; the claims are one JSON object written in
// the order its members were inserted; the key is the UTF-8 bytes of the key text, used
// as text (never Base64-decoded).
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pimo::platform {

enum class JwtStatus {
    Ok,
    InvalidKey,            // empty key text
    Malformed,             // not three dot-separated parts
    BadEncoding,           // a part is not unpadded Base64url
    BadJson,               // header or claims are not a JSON object
    UnsupportedAlgorithm,  // the header does not name HS256
    BadSignature,          // the signature does not verify under the key
};

// Stable English name of a status, for log lines and failure texts.
std::string_view ToString(JwtStatus status);

struct JwtResult {
    JwtStatus status = JwtStatus::Malformed;
    nlohmann::ordered_json claims;  // the claims object when Ok, in the token's member order

    bool Ok() const { return status == JwtStatus::Ok; }
};

class JwtHs256 {
public:
    // The compact token for `claims` (compact JSON, no blanks). nullopt (logged) when the
    // claims are not an object, a text in them is not UTF-8, or the key text is empty.
    static std::optional<std::string> Sign(const nlohmann::ordered_json& claims, std::string_view keyText);
    // Checks the header names HS256 and the signature verifies (constant-time compare),
    // then decodes the claims. Failures are logged without the token or the key.
    static JwtResult Verify(std::string_view token, std::string_view keyText);
};

}  // namespace pimo::platform

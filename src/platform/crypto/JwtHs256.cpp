/*
 * Creates and checks compact tokens of the form header.claims.signature. Sign serialises the
 * claims, encodes both JSON parts and appends the HMAC of the text so far. Verify works in a fixed
 * order: split, header, signature, and only then claims, so claims are never parsed from a token
 * whose signature does not match. Every refusal in Verify goes through Fail, which logs the status
 * name and returns no claims.
 */
#include "platform/crypto/JwtHs256.hpp"

#include <openssl/crypto.h>

#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hash.hpp"
#include "platform/crypto/TextBytes.hpp"
#include "platform/log/Log.hpp"

// Our JSON + OpenSSL HMAC, not libjwt: libjwt cannot keep claims in insertion order, which the signature covers.

namespace pimo::platform {

namespace {

constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";

JwtResult Fail(JwtStatus status) {
    Log::Warning("JWT refused: " + std::string(ToString(status)));
    return JwtResult{status, {}};
}

// Parses a JSON object without letting an exception out; nullopt for anything else.
std::optional<nlohmann::ordered_json> ParseObject(const Bytes& text) {
    // The last two arguments mean no callback and no exceptions: broken JSON yields a discarded
    // value, which is tested next. Valid JSON that is an array, number or string is turned away as
    // well.
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view ToString(JwtStatus status) {
    switch (status) {
        case JwtStatus::Ok: return "ok";
        case JwtStatus::InvalidKey: return "empty key";
        case JwtStatus::Malformed: return "not three parts";
        case JwtStatus::BadEncoding: return "part is not Base64url";
        case JwtStatus::BadJson: return "header or claims are not a JSON object";
        case JwtStatus::UnsupportedAlgorithm: return "algorithm is not HS256";
        case JwtStatus::BadSignature: return "signature does not verify";
    }
    return "invalid token";
}

std::optional<std::string> JwtHs256::Sign(const nlohmann::ordered_json& claims, std::string_view keyText) {
    if (keyText.empty()) {
        Log::Warning("JWT signing refused: empty key");
        return std::nullopt;
    }
    if (!claims.is_object()) {
        Log::Warning("JWT signing refused: the claims are not a JSON object");
        return std::nullopt;
    }
    std::string claimsText;
    try {
        // Serialising throws when a string holds invalid UTF-8; the exception is caught so that
        // callers only have to deal with nullopt.
        claimsText = claims.dump();
    } catch (const nlohmann::json::exception&) {
        Log::Warning("JWT signing refused: a claim text is not UTF-8");
        return std::nullopt;
    }
    std::string token = Base64::EncodeUrl(kHeader);
    token += '.';
    token += Base64::EncodeUrl(claimsText);
    // The signature covers the encoded header, the dot and the encoded claims, so it has to be
    // computed before the second dot is added.
    const Bytes signature = Hash::HmacSha256(TextBytes::View(keyText), TextBytes::View(token));
    if (signature.size() != Hash::kSha256Size) return std::nullopt;  // logged by the HMAC
    token += '.';
    token += Base64::EncodeUrl(signature);
    return token;
}

JwtResult JwtHs256::Verify(std::string_view token, std::string_view keyText) {
    if (keyText.empty()) return Fail(JwtStatus::InvalidKey);
    const std::size_t firstDot = token.find('.');
    // If there is no first dot, npos is carried over, so the next test catches a missing first or
    // second dot alike. That test also refuses a third dot.
    const std::size_t secondDot = firstDot == std::string_view::npos ? firstDot : token.find('.', firstDot + 1);
    if (secondDot == std::string_view::npos || token.find('.', secondDot + 1) != std::string_view::npos)
        return Fail(JwtStatus::Malformed);
    const std::string_view headerPart = token.substr(0, firstDot);
    // For "aa.bbb.c" the dots are at 2 and 6, so the claims start at 3 and are 6 - 2 - 1 = 3
    // characters long.
    const std::string_view claimsPart = token.substr(firstDot + 1, secondDot - firstDot - 1);
    const std::string_view signaturePart = token.substr(secondDot + 1);

    const std::optional<Bytes> headerBytes = Base64::DecodeUrl(headerPart);
    if (!headerBytes) return Fail(JwtStatus::BadEncoding);
    const std::optional<nlohmann::ordered_json> header = ParseObject(*headerBytes);
    if (!header) return Fail(JwtStatus::BadJson);
    const auto alg = header->find("alg");
    // The algorithm named by the token is only compared, never used to choose one, so a token
    // naming "none" is refused here.
    if (alg == header->end() || !alg->is_string() || alg->get<std::string>() != "HS256")
        return Fail(JwtStatus::UnsupportedAlgorithm);

    const std::optional<Bytes> signature = Base64::DecodeUrl(signaturePart);
    if (!signature) return Fail(JwtStatus::BadEncoding);
    // The HMAC runs over the received text up to the second dot, not over re-encoded JSON, so the
    // signer's spacing and member order do not matter.
    const Bytes expected = Hash::HmacSha256(TextBytes::View(keyText), TextBytes::View(token.substr(0, secondDot)));
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // buffers. A failed HMAC is empty and ends here as a bad signature.
    if (expected.size() != Hash::kSha256Size || signature->size() != expected.size() ||
        CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0)
        return Fail(JwtStatus::BadSignature);

    const std::optional<Bytes> claimsBytes = Base64::DecodeUrl(claimsPart);
    if (!claimsBytes) return Fail(JwtStatus::BadEncoding);
    std::optional<nlohmann::ordered_json> claims = ParseObject(*claimsBytes);
    if (!claims) return Fail(JwtStatus::BadJson);
    // The claims are handed over as parsed, without looking at any member.
    return JwtResult{JwtStatus::Ok, std::move(*claims)};
}

}  // namespace pimo::platform

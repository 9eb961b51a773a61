#include <gtest/gtest.h>

#include "support/LogCapture.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hash.hpp"
#include "platform/crypto/JwtHs256.hpp"
#include "platform/crypto/TextBytes.hpp"

namespace pimo::platform {
namespace {

using nlohmann::ordered_json;

constexpr const char* kKey = "VGhpcyBpcyBhIHRlc3Qga2V5IGZvciB0b2tlbnMhIQ==";  // used as text

// Token with the given raw header and claims texts, signed properly.
std::string Forge(std::string_view header, std::string_view claims, std::string_view key) {
    std::string token = Base64::EncodeUrl(header) + "." + Base64::EncodeUrl(claims);
    return token + "." + Base64::EncodeUrl(Hash::HmacSha256(TextBytes::View(key), TextBytes::View(token)));
}

TEST(JwtHs256Test, SignsTheWellKnownExampleTokenExactly) {
    ordered_json claims;
    claims["sub"] = "1234567890";
    claims["name"] = "John Doe";
    claims["iat"] = 1516239022;
    const std::optional<std::string> token = JwtHs256::Sign(claims, "your-256-bit-secret");
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(*token,
              "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIiwiaWF0IjoxNTE2"
              "MjM5MDIyfQ.SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c");
}

TEST(JwtHs256Test, VerifiesItsOwnTokenAndGivesTheClaimsBackInInsertionOrder) {
    ordered_json claims;
    claims["zeta"] = "last letter first";
    claims["amount"] = 5;
    claims["ratio"] = 0.25;
    claims["flag"] = true;
    claims["nested"] = {{"b", 1}, {"a", 2}};
    claims["list"] = {3, "x"};
    claims["guest_id"] = "g+/=&1";
    const std::optional<std::string> token = JwtHs256::Sign(claims, kKey);
    ASSERT_TRUE(token.has_value());

    const JwtResult result = JwtHs256::Verify(*token, kKey);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.claims.dump(), claims.dump());
    std::vector<std::string> order;
    for (const auto& item : result.claims.items()) order.push_back(item.key());
    EXPECT_EQ(order, (std::vector<std::string>{"zeta", "amount", "ratio", "flag", "nested", "list", "guest_id"}));
    EXPECT_TRUE(result.claims["amount"].is_number_integer());
    EXPECT_TRUE(result.claims["ratio"].is_number_float());
    EXPECT_TRUE(result.claims["flag"].is_boolean());
}

TEST(JwtHs256Test, WritesTheHs256HeaderAndCompactClaims) {
    const std::optional<std::string> token = JwtHs256::Sign(ordered_json{{"a", 1}, {"b", "two"}}, kKey);
    ASSERT_TRUE(token.has_value());
    const std::size_t first = token->find('.');
    const std::size_t second = token->find('.', first + 1);
    EXPECT_EQ(TextBytes::ToString(*Base64::DecodeUrl(token->substr(0, first))), R"({"alg":"HS256","typ":"JWT"})");
    EXPECT_EQ(TextBytes::ToString(*Base64::DecodeUrl(token->substr(first + 1, second - first - 1))),
              R"({"a":1,"b":"two"})");
    EXPECT_EQ(token->find('='), std::string::npos) << "compact form has no padding";
}

TEST(JwtHs256Test, RefusesTokensThatAreDamagedForgedOrMalformed) {
    const std::string good = *JwtHs256::Sign(ordered_json{{"code", 1}, {"coins", 100}}, kKey);
    const std::size_t first = good.find('.');
    const std::size_t second = good.find('.', first + 1);
    std::string flippedSignature = good;
    flippedSignature.back() = flippedSignature.back() == 'A' ? 'Q' : 'A';
    const std::string swappedClaims =
        good.substr(0, first + 1) + Base64::EncodeUrl(std::string_view(R"({"code":1,"coins":999})")) +
        good.substr(second);

    struct Case {
        std::string token;
        std::string key;
        JwtStatus expected;
        const char* why;
    };
    const Case cases[] = {
        {good, "another key of the same kind, 44 characters long", JwtStatus::BadSignature, "wrong key"},
        {flippedSignature, kKey, JwtStatus::BadSignature, "signature changed"},
        {swappedClaims, kKey, JwtStatus::BadSignature, "claims changed under the old signature"},
        {good.substr(0, second + 1), kKey, JwtStatus::BadSignature, "signature left out"},
        {good.substr(0, second), kKey, JwtStatus::Malformed, "two parts"},
        {good + ".x", kKey, JwtStatus::Malformed, "four parts"},
        {"", kKey, JwtStatus::Malformed, "empty text"},
        {good.substr(0, second + 1) + "***", kKey, JwtStatus::BadEncoding, "signature not Base64url"},
        {"e30=." + good.substr(first + 1), kKey, JwtStatus::BadEncoding, "padded header"},
        {Forge(R"({"alg":"none","typ":"JWT"})", R"({"code":1})", kKey), kKey, JwtStatus::UnsupportedAlgorithm,
         "alg none"},
        {Forge(R"({"alg":"HS512","typ":"JWT"})", R"({"code":1})", kKey), kKey, JwtStatus::UnsupportedAlgorithm,
         "other algorithm"},
        {Forge(R"({"typ":"JWT"})", R"({"code":1})", kKey), kKey, JwtStatus::UnsupportedAlgorithm, "no algorithm"},
        {Forge("not json", R"({"code":1})", kKey), kKey, JwtStatus::BadJson, "header not JSON"},
        {Forge(R"({"alg":"HS256"})", "[1,2]", kKey), kKey, JwtStatus::BadJson, "claims an array"},
        {Forge(R"({"alg":"HS256"})", R"({"code":)", kKey), kKey, JwtStatus::BadJson, "claims cut short"},
        {good, "", JwtStatus::InvalidKey, "empty key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const JwtResult result = JwtHs256::Verify(c.token, c.key);
        EXPECT_EQ(result.status, c.expected) << ToString(result.status);
        EXPECT_TRUE(result.claims.is_null());
    }
}

TEST(JwtHs256Test, AcceptsAHeaderWithoutType) {
    const JwtResult result = JwtHs256::Verify(Forge(R"({"alg":"HS256"})", R"({"code":1})", kKey), kKey);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.claims["code"], 1);
}

TEST(JwtHs256Test, RefusesToSignWhatCannotBeAToken) {
    test::LogCapture log;
    EXPECT_FALSE(JwtHs256::Sign(ordered_json::array({1, 2}), kKey).has_value());
    EXPECT_FALSE(JwtHs256::Sign(ordered_json{{"a", 1}}, "").has_value());
    EXPECT_FALSE(JwtHs256::Sign(ordered_json{{"name", "\xC3"}}, kKey).has_value());
    EXPECT_EQ(log.lines.size(), 3u);
    for (const auto& line : log.lines) EXPECT_EQ(line.text.find(kKey), std::string::npos);
}

}  // namespace
}  // namespace pimo::platform

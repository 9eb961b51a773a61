// The request object on its own: ids, the builder's rules, what Finalize signs and
// seals for each verification type, the URL's query rules and the reply check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EncryptionManager.hpp"
#include "net/AESManager.hpp"
#include "net/NetTestWorld.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/JwtHs256.hpp"
#include "platform/crypto/TextBytes.hpp"
#include "support/FakeClocks.hpp"

namespace pimo::test {
namespace {

using platform::json::JsonValue;

constexpr const char* kSessionKey = "AAECAwQFBgcICQoLDA0ODw==";  // 16 bytes
constexpr const char* kSessionId = "session-7";

// Both fixtures in this suite rest on this one. The active token key is the one Claims verifies
// with, so a token made by Finalize can be opened again, and the guest id set here ends up in
// signatures, claims and the "&g=" part of URLs.
class SecuredRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConnectionSettings settings;
        settings.tokenKey = StandInGameServer::kTokenKey;
        ConnectionSettings::SetActive(settings);
        SecuredAccountManager::SetGuestId(kGuestId);
    }

    // The claims of the plain token a request carries in its "jwt" field.
    static JsonValue Claims(const SecuredConnectionRequest& request) {
        // A request without a "jwt" field yields a null value, which Keys turns into an empty
        // list. That is how the None case can expect no claims without a branch of its own. The
        // check inside is an EXPECT because ASSERT macros only work in functions that return void.
        for (const auto& [key, value] : request.postData().fields())
            if (key == "jwt") {
                platform::JwtResult token = platform::JwtHs256::Verify(value, StandInGameServer::kTokenKey);
                EXPECT_TRUE(token.Ok()) << platform::ToString(token.status);
                return token.claims;
            }
        return JsonValue();
    }
    // Key order is kept, not sorted, so the callers compare the order of the entries as well as
    // their names.
    static std::vector<std::string> Keys(const JsonValue& object) {
        std::vector<std::string> keys;
        if (object.is_object())
            for (const auto& [key, value] : object.items()) keys.push_back(key);
        return keys;
    }
    static std::vector<std::string> FormKeys(const SecuredConnectionRequest& request) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : request.postData().fields()) keys.push_back(key);
        return keys;
    }

    NetEnvironment env;
    FakeClockScope clock;  // 2021-01-01 00:00:00 UTC, local = UTC
};

TEST_F(SecuredRequestTest, TheIdIsTheUnixTimeFollowedByTheRequestCountInSixDigits) {
    // The counter is static and shared by every request in the process, so it is set by hand here.
    // The constructor counts first and then builds the id: 6 becomes 7, padded to "000007" after
    // the time 1609459200. Other tests read requestId() instead of expecting a fixed number.
    SecuredConnectionRequest::TotalRequestCountSinceStartUp = 6;
    SecuredConnectionRequest request("currency/add");
    EXPECT_EQ(request.requestId(), "1609459200000007");
    EXPECT_EQ(SecuredConnectionRequest::TotalRequestCountSinceStartUp, 7);

    // These are the defaults of a request with no setters called: a POST, encrypted both ways,
    // with full verification. The tests below that want a plain token or no token must switch
    // these off first.
    EXPECT_EQ(request.protocolType(), ProtocolType::POST);
    EXPECT_EQ(request.timeOut(), 5);
    EXPECT_TRUE(request.requestIsEncrypted() && request.responseIsEncrypted());
    EXPECT_EQ(request.requestVerificationType(), VerificationType::Full);
    EXPECT_EQ(request.responseVerificationType(), VerificationType::Full);
    EXPECT_EQ(request.displayMessage(), "LABEL_GENERAL_CONNECTING") << "no screen manager: the key stands in";
    EXPECT_EQ(request.connectionStatus, SecuredConnectionStatus::Idle);
}

// Signed "x", unsigned "note", signed 5: what each verification type signs and sends.
TEST_F(SecuredRequestTest, EachVerificationTypeSignsAndCarriesItsOwnEntries) {
    // Values are joined with no separator, in the order they were signed: "x", then 5, then the
    // path with its slash turned into an underscore, then the guest id, "1" and the device id. The
    // string is a named local because the case table keeps only its c_str() pointer, which must
    // stay valid through the loop.
    const std::string fullText = std::string("x5currency_add") + kGuestId + "1" + kDeviceId;
    struct Case {
        VerificationType type;
        const char* signatureText;  // nullptr: no signature
        const char* md5;
        std::vector<std::string> claims;
        std::vector<std::string> form;
        const char* why;
    };
    // The MD5 texts are fixed literals, so a change in the joined text or in the hash shows up.
    // The one for Full also covers kGuestId and kDeviceId, and has to be worked out again if
    // either constant changes.
    const Case cases[] = {
        {VerificationType::Partial, "x5currency_add", "46eb7e692d5c524d85c7299735e9dcc6",
         {"text", "note", "amount", "signature"}, {"jwt"}, "the caller's signed values, then the signature path"},
        {VerificationType::Full, fullText.c_str(), "e00bc267b4440d64062701287457c660",
         {"text", "note", "amount", "guest_id", "game_id", "uid", "signature"}, {"jwt"},
         "then the guest id, \"1\" and the device id"},
        {VerificationType::JWS, nullptr, nullptr, {"text", "note", "amount"}, {"jwt"}, "a token, no signature"},
        {VerificationType::None, nullptr, nullptr, {}, {}, "no token at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SecuredConnectionRequest request("currency/add");
        // With encryption off the token travels readable in "jwt", where Claims can find it. With
        // encryption on it would be sealed into "txt".
        request.SetVerificationType(c.type, c.type)
            .SetEncryption(false, false)
            .AddSignedPayload("text", "x")
            .AddUnsignedPayload("note", "n")
            .AddSignedPayload("amount", 5)
            .Build();
        // Finalize returns a failure or nothing, so an empty optional means success.
        EXPECT_FALSE(request.Finalize(kSessionKey, kSessionId).has_value());

        // For None the form is empty although three payloads were added: payloads travel only
        // inside a token, never as form fields of their own.
        EXPECT_EQ(FormKeys(request), c.form);
        const JsonValue claims = Claims(request);
        EXPECT_EQ(Keys(claims), c.claims) << "in insertion order, without \"signature_path\"";
        if (c.signatureText) {
            // Read after Finalize, because for Full the guest id, game id and device id join the
            // signed text only then. The unsigned "note" is a claim but its "n" is missing from
            // the text.
            EXPECT_EQ(request.SignatureText(), c.signatureText);
            EXPECT_EQ(EncryptionManager::GetMd5Hash(c.signatureText), c.md5);
            EXPECT_EQ(claims["signature"], c.md5);
        }
        if (c.type == VerificationType::Full) {
            EXPECT_EQ(claims["guest_id"], kGuestId);
            // The game id is a number in the claims but adds the character "1" to the signature
            // text.
            EXPECT_EQ(claims["game_id"], 1);
            EXPECT_EQ(claims["uid"], kDeviceId);
        }
    }
}

TEST_F(SecuredRequestTest, ASealedTokenOpensUnderTheSessionKeyWithTheSessionIdAsAssociatedData) {
    SecuredConnectionRequest request("shop/buy");
    request.AddSignedPayload("item", 3).Build();
    ASSERT_FALSE(request.Finalize(kSessionKey, kSessionId).has_value());
    ASSERT_EQ(FormKeys(request), std::vector<std::string>{"txt"});

    // Sealing replaces the plain token, so "txt" is the only field and index 0 is enough.
    const std::string txt = request.postData().fields()[0].second;
    // Cuts the text at each dot and keeps empty pieces; the last piece has no dot after it and is
    // pushed after the loop. Three dots give four parts. This works because Base64 has no dot in
    // its alphabet and kSessionId has none either.
    const std::vector<std::string> parts = [&] {
        std::vector<std::string> out;
        std::size_t start = 0, at;
        while ((at = txt.find('.', start)) != std::string::npos) {
            out.push_back(txt.substr(start, at - start));
            start = at + 1;
        }
        out.push_back(txt.substr(start));
        return out;
    }();
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[3], kSessionId);
    // The parts go in reverse of their order in the text, with the cipher text, parts[0], as the
    // third argument. The session id is readable in the fourth part, but as associated data it is
    // covered by the authentication tag, so opening with another id would fail.
    CryptoResult<platform::Bytes> opened = AESManager::Decrypt(parts[2], parts[1], parts[0], kSessionId, kSessionKey);
    ASSERT_TRUE(opened.ok()) << opened.failure.message;
    // What comes out is the signed token itself: the request is signed under the token key first
    // and sealed under the session key second.
    EXPECT_TRUE(platform::JwtHs256::Verify(platform::TextBytes::ToString(*opened.value), StandInGameServer::kTokenKey).Ok());

    // A session key of the wrong size seals nothing.
    SecuredConnectionRequest other("shop/buy");
    other.Build();
    // "AAAA" is valid Base64 for three bytes, so decoding succeeds and the size check reports 3 *
    // 8 = 24 bits.
    const std::optional<CryptoFailure> failure = other.Finalize("AAAA", kSessionId);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message, "Key needs to be 128 bit! actual:24");
    // After a failure the form holds neither the sealed text nor the plain token.
    EXPECT_TRUE(other.postData().empty());
}

TEST_F(SecuredRequestTest, ARepeatedAttemptIsSealedAfreshUnderTheNewSession) {
    SecuredConnectionRequest request("shop/buy");
    request.AddSignedPayload("item", 3).Build();
    ASSERT_FALSE(request.Finalize(kSessionKey, "old-session").has_value());
    // Takes back what Finalize added: the form field, the three identity claims, the signature and
    // their places in the signed order. The caller's "item" and the "signature_path" from Build
    // stay, so the request can be finalized again without a second Build.
    request.RemoveFinalizeAdditions();
    EXPECT_TRUE(request.postData().empty());
    EXPECT_EQ(Keys(request.payloads()), std::vector<std::string>{"item"});
    EXPECT_EQ(request.signedPayloadKeys(), (std::vector<std::string>{"item", "signature_path"}));

    ASSERT_FALSE(request.Finalize(kSessionKey, "new-session").has_value());
    // One field means the text sealed for the old session does not linger beside the new one.
    ASSERT_EQ(request.postData().size(), 1u);
    const std::string& txt = request.postData().fields()[0].second;
    EXPECT_EQ(txt.substr(txt.rfind('.') + 1), "new-session");
    // The same entries as on a first attempt, each once, with the signature last.
    EXPECT_EQ(Keys(request.payloads()), (std::vector<std::string>{"item", "guest_id", "game_id", "uid", "signature"}));
}

TEST_F(SecuredRequestTest, TheBuilderRefusesBlankAndRepeatedKeysAndBuildsOnce) {
    SecuredConnectionRequest request("currency/add");
    // For payloads and parameters alike the first value under a key wins and a later one is
    // dropped without an error. Removing an unknown key does nothing. The third argument of
    // AddParameter chooses the place: true puts the pair in the URL query, otherwise it goes into
    // the post form.
    request.SetVerificationType(VerificationType::Partial, VerificationType::Partial)
        .AddSignedPayload("a", "first")
        .AddSignedPayload("a", "second")
        .AddSignedPayload(" ", "blank key")
        .AddSignedPayload("b", "kept")
        .AddUnsignedPayload("c", JsonValue())
        .RemovePayload("b")
        .RemovePayload("missing")
        .AddParameter("f", "1")
        .AddParameter("f", "2")
        .AddParameter("q", "1", true)
        .AddParameter("q", "2", true);
    EXPECT_EQ(request.payloads()["a"], "first");
    EXPECT_EQ(Keys(request.payloads()), (std::vector<std::string>{"a", "c"})) << "a null value is still added";
    // The signed order is a list apart from the payloads, so RemovePayload has to clear "b" from
    // both. A name left behind would no longer match an entry.
    EXPECT_EQ(request.signedPayloadKeys(), std::vector<std::string>{"a"}) << "a removed entry leaves the signed order";
    EXPECT_EQ(request.postData().Encode(), "f=1");
    EXPECT_EQ(request.getParameters().size(), 1u);

    // The second Build changes nothing; another "signature_path" would put the path into the
    // signed text twice. The text is "first" plus "currency_add", since "c" is unsigned and "b" is
    // gone.
    request.Build().Build();
    EXPECT_EQ(request.signedPayloadKeys(), (std::vector<std::string>{"a", "signature_path"}));
    EXPECT_EQ(request.SignatureText(), "firstcurrency_add");
    request.RemoveParameter("f");
    EXPECT_TRUE(request.postData().empty());

    for (VerificationType type : {VerificationType::JWS, VerificationType::None}) {
        SecuredConnectionRequest plain("currency/add");
        plain.SetVerificationType(type, type).Build();
        EXPECT_TRUE(plain.signedPayloadKeys().empty()) << "no \"signature_path\" without a signature";
    }
    SecuredConnectionRequest custom("currency/add");
    // A custom path is used as given and takes the place of the one derived from the URL path,
    // here "currency_add".
    custom.SetCustomSignaturePath("wallet_add");
    EXPECT_EQ(custom.GetSignaturePath(), "wallet_add");
}

TEST_F(SecuredRequestTest, TheUrlCarriesTheGuestIdOnlyForTwoPathsAndTheClockUnlessACachedGet) {
    // The version is read from the application, so a version change does not break the expected
    // URLs.
    const std::string v = "?p=aos&v=" + platform::Application::version();
    struct Case {
        const char* path;
        ProtocolType method;
        bool cacheGET;
        std::string expected;
        const char* why;
    };
    const Case cases[] = {
        {"servertime", ProtocolType::GET, false, "servertime" + v + "&g=42&t=1609459200", "servertime: &g= and &t="},
        {"update/check_get_news", ProtocolType::POST, false, "update/check_get_news" + v + "&g=42&t=1609459200",
         "news check: &g="},
        {"currency/add", ProtocolType::POST, false, "currency/add" + v + "&t=1609459200", "other paths: no &g="},
        {"currency/add", ProtocolType::POST, true, "currency/add" + v + "&t=1609459200", "a POST always has &t="},
        {"servertime", ProtocolType::GET, true, "servertime" + v + "&g=42", "a cached GET has no &t="},
    };
    // Verification is None because only the query matters here; with no token to sign or seal,
    // Finalize is called without a key or session id.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SecuredConnectionRequest request(c.path);
        request.SetConnectionProtocolType(c.method).SetVerificationType(VerificationType::None, VerificationType::None);
        if (c.cacheGET) request.EnableCacheGET();
        request.Build();
        request.Finalize("", "");
        EXPECT_EQ(request.Url("https://game.example/"), "https://game.example/" + c.expected);
    }

    // The local clock, not UTC, gives "&t=".
    clock.fake.SetUtcOffset(platform::TimeSpan::FromHours(7));
    SecuredConnectionRequest local("currency/add");
    local.Finalize("", "");
    // Seven hours are 25200 seconds, so the expected time is 1609484400 although the UTC instant
    // has not moved.
    EXPECT_EQ(local.Url(""), "currency/add" + v + "&t=" + std::to_string(1609459200 + 7 * 3600));
}

TEST_F(SecuredRequestTest, AQueryValueWithBlankAmpersandAndEqualsArrivesAsOneEncodedValue) {
    SecuredConnectionRequest request("score/get_group2");
    request.SetVerificationType(VerificationType::None, VerificationType::None)
        .AddParameter("group name", "a b&c=d+/", true)
        .AddParameter("page", 2, true)
        .Build();
    request.Finalize("", "");
    // Names are encoded as well as values. A blank becomes %20, and a literal plus becomes %2B
    // because many servers read a bare plus as a blank. The text starts with "&" since it follows
    // the fixed "?p=" and "&v=" pairs.
    EXPECT_EQ(request.getParamsString(), "&group%20name=a%20b%26c%3Dd%2B%2F&page=2");
}

// Replies checked without a server: plain tokens made here.
class SecuredReplyTest : public SecuredRequestTest {
protected:
    // {"code": 1, "message": "OK", "jwt": <token of `claims`>}
    static JsonValue Reply(const JsonValue& claims, int code = 1) {
        JsonValue reply = JsonValue::object();
        reply["code"] = code;
        reply["message"] = "OK";
        reply["jwt"] = platform::JwtHs256::Sign(claims, StandInGameServer::kTokenKey).value_or("");
        return reply;
    }
    // No connection runs in these tests, so the outer code and message are set by hand to the
    // values Reply uses by default. `keys` names the reply entries whose values go into the
    // expected signature, in that order.
    static std::shared_ptr<SecuredConnectionRequest> Request(VerificationType type, std::vector<std::string> keys = {}) {
        auto request = SecuredConnectionRequest::Create("shop/buy");
        request->SetVerificationType(type, type).SetEncryption(false, false).SetResponsePayloadKeysToVerify(std::move(keys));
        request->connectionResponseCode = 1;
        request->connectionResponseMessage = "OK";
        return request;
    }
    static std::string Signature(const std::string& plain) { return EncryptionManager::GetMd5Hash(plain); }
};

TEST_F(SecuredReplyTest, AReplySignatureMustBeExactly32LowerCaseDigitsOfTheRightText) {
    // The expected text is built as for a request: the value of "coin", 15, then the path, guest
    // id, "1" and device id. "absent" is listed for checking but is not in the reply, and it adds
    // nothing to the text.
    const std::string good = Signature("15shop_buy" + std::string(kGuestId) + "1" + kDeviceId);
    std::string upper = good;
    // The cast to unsigned char is needed because toupper has undefined behaviour for negative
    // values, which a plain char may hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        std::string signature;
        SecuredConnectionStatus status;
        const char* why;
    };
    const Case cases[] = {
        {good, SecuredConnectionStatus::ResponseReceivedSuccessfully, "the right signature"},
        {good.substr(0, 31), SecuredConnectionStatus::InvalidSignatureError, "31 characters"},
        {good + "0", SecuredConnectionStatus::InvalidSignatureError, "33 characters"},
        {upper, SecuredConnectionStatus::InvalidSignatureError, "upper-case digits"},
        {Signature("16shop_buy"), SecuredConnectionStatus::InvalidSignatureError, "the MD5 of other text"},
        {"", SecuredConnectionStatus::InvalidSignatureError, "no signature"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new request for each case, because VerifyResponse stores its status and result in the
        // request.
        auto request = Request(VerificationType::Full, {"coin", "absent"});
        const bool ok = request->VerifyResponse(Reply({{"coin", 15}, {"signature", c.signature}}), "", "",
                                                StandInGameServer::kTokenKey);
        EXPECT_EQ(ok, c.status == SecuredConnectionStatus::ResponseReceivedSuccessfully);
        EXPECT_EQ(request->connectionStatus, c.status);
        // On failure the result object holds an error text in place of the payload: the path, the
        // request id and the reason.
        if (!ok) {
            EXPECT_EQ(request->connectionResponseObject,
                      request->path() + " (#" + request->requestId() + ") : Corrupt - Payload signature is invalid");
        }
    }
}

TEST_F(SecuredReplyTest, VerifiedPayloadsGetTheOuterCodeAndMessageWhenTheyLackThem) {
    // Partial with no listed keys signs the path alone, so "shop_buy" is the whole text.
    auto partial = Request(VerificationType::Partial);
    ASSERT_TRUE(partial->VerifyResponse(Reply({{"signature", Signature("shop_buy")}, {"message", "own"}}), "", "",
                                        StandInGameServer::kTokenKey));
    // The payload's own "message" is kept and only the absent "code" is filled in from outside.
    // The JWS reply below shows the reverse: its own 7 stays and "OK" is added.
    EXPECT_EQ(*partial->connectionResponseObject, (JsonValue{{"signature", Signature("shop_buy")}, {"message", "own"}, {"code", 1}}));

    auto jws = Request(VerificationType::JWS);
    ASSERT_TRUE(jws->VerifyResponse(Reply({{"code", 7}}), "", "", StandInGameServer::kTokenKey));
    EXPECT_EQ(*jws->connectionResponseObject, (JsonValue{{"code", 7}, {"message", "OK"}}));

    auto refused = Request(VerificationType::Partial);
    // The signature in this reply is right, so the refusal comes from the validator alone and has
    // a status of its own, InvalidDataError.
    refused->SetAdditionalResponseValidator([](const auto& payload) { return payload.contains("item"); });
    EXPECT_FALSE(refused->VerifyResponse(Reply({{"signature", Signature("shop_buy")}}), "", "", StandInGameServer::kTokenKey));
    EXPECT_EQ(refused->connectionStatus, SecuredConnectionStatus::InvalidDataError);
    EXPECT_EQ(refused->connectionResponseObject, refused->path() + " (#" + refused->requestId() + ") : Corrupt - Data is invalid");
}

TEST_F(SecuredReplyTest, AnUnreadableTokenIsCorruptDataWithAKindTextAndAnEmptyTrace) {
    struct Case {
        JsonValue reply;
        bool encrypted;
        // The expected text from just after the request id. The loop puts the path and id in
        // front, since the id differs for each request.
        std::string tail;
        const char* why;
    };
    // Each reply breaks at a different step: splitting, decoding, the empty check, the tag or the
    // token signature. "AAAA" decodes properly, so that case gets as far as the tag. A reply needs
    // three parts, not the four of a request, because the session id is passed to VerifyResponse.
    const Case cases[] = {
        {{{"code", 1}, {"jwt", "a.b"}}, false,
         ") - Corrupt : Decryption process failed - ArgumentException \nThe token is not made of three parts\nat\n",
         "a token not made of three parts"},
        {{{"code", 1}, {"jwt", platform::JwtHs256::Sign({{"a", 1}}, "another key").value_or("")}}, false,
         ") - Corrupt : JWT signature verification failed \nThe token's signature does not verify\nat\n", "a foreign token"},
        {{{"code", 1}, {"txt", "AAAA.AAAA"}}, true,
         ") - Corrupt : Response data is malformed \nThe sealed reply has fewer than three parts\nat\n", "two parts"},
        {{{"code", 1}, {"txt", ".AAAAAAAAAAAAAAAA.AAAAAAAAAAAAAAAAAAAAAA=="}}, true,
         ") - Corrupt : Decryption process failed - ArgumentException \nEncrypted Message Required!\nat\n", "an empty cipher text"},
        {{{"code", 1}, {"txt", "AAAA.AAAAAAAAAAAAAAAA.AAAAAAAAAAAAAAAAAAAAAA=="}}, true,
         ") - Corrupt : Decryption process failed - CryptoException \nThe authentication tag does not match\nat\n", "a tag that does not match"},
        {{{"code", 1}, {"txt", "not base64!.x.y"}}, true,
         ") - Corrupt : Decoding failed - FormatException \nThe cipher text is not Base64 text\nat\n", "text that is not Base64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto request = Request(VerificationType::JWS);
        // Only the reply side varies: false reads the token from "jwt", true opens "txt" first.
        request->SetEncryption(false, c.encrypted);
        EXPECT_FALSE(request->VerifyResponse(c.reply, kSessionKey, kSessionId, StandInGameServer::kTokenKey));
        // A token signed with a foreign key counts as corrupt data too; InvalidSignatureError is
        // for the "signature" entry inside a token that did verify.
        EXPECT_EQ(request->connectionStatus, SecuredConnectionStatus::CorruptedDataError);
        EXPECT_EQ(request->connectionResponseObject, request->path() + " (#" + request->requestId() + c.tail);
    }
}

TEST_F(SecuredReplyTest, HandlersGetTheResultOnceAndAnErrorWithoutTextGetsTheNullText) {
    auto request = Request(VerificationType::None);
    std::vector<std::string> seen;
    request->SetConnectionSuccessHandler([&](const JsonValue& v) { seen.push_back("success " + platform::json::ValueText(v)); })
        .SetConnectionErrorHandler([&](const JsonValue& v) { seen.push_back("error " + platform::json::ValueText(v)); });
    // Each call reaches exactly one handler. With no result object set, the success call goes to
    // the error handler with a ready-made text; once the object is set, the same call reaches the
    // success handler.
    request->OnConnectionSuccess();  // no result: taken as an error
    request->connectionResponseObject = JsonValue("reply");
    request->OnConnectionSuccess();
    EXPECT_EQ(seen, (std::vector<std::string>{"error shop/buy (#" + request->requestId() + ") : Result txt is null",
                                              "success reply"}));
}

}  // namespace
}  // namespace pimo::test

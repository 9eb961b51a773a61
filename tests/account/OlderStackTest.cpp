// The older form-request stack: signing, reply signatures, version comparison, the transport.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/ConnectionTextRequest.hpp"
#include "account/NewAccountManager.hpp"
#include "account/NewConnectionManager.hpp"
#include "core/EncryptionManager.hpp"
#include "net/NetTestWorld.hpp"
#include "platform/web/WebPump.hpp"

namespace pimo::test {
namespace {

using Verdict = NewAccountManager::VersionVerdict;

// The signed text is built from the signed values in the order they were added, the path with "_"
// for "/", the guest id, the game id and the uid. Here that is "A", "B", "7", "0", then
// "profile_set", "42", "1" and "U". A zero number is signed as "0", whereas an empty text is
// dropped altogether.
TEST(OlderStack, SigningCoversTheSignedValuesThePathTheGuestTheGameAndTheUid) {
    ConnectionTextRequest request("profile/set", {}, {});
    request.AddParameter("a", std::string_view("A"), true)
        .AddParameter("empty", std::string_view(""), true)
        .AddParameter("b", std::string_view("B"), true)
        .AddParameter("seven", 7, true)
        .AddParameter("zero", 0, true)
        .AddParameter("plain", std::string_view("P"), false);
    EXPECT_EQ(request.SignatureText("42", "U"), "AB70profile_set421U") << "an empty text is neither sent nor signed";
    request.CompleteAndSignParameters("42", "U");
    std::vector<std::string> keys;
    for (const auto& [key, value] : request.GetPostData().fields()) keys.push_back(key);
    // The unsigned parameter is sent in its place among the others but left out of the signed
    // text. The signature goes last, after the ids it covers.
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "seven", "zero", "plain", "guest_id", "game_id", "uid", "signature"}));
    EXPECT_EQ(request.GetPostData().fields().back().second, EncryptionManager::GetMd5Hash("AB70profile_set421U"));

    // Without parameters and guest id only the path, the game id and the uid remain.
    ConnectionTextRequest bare("user/load", {}, {});
    EXPECT_EQ(bare.SignatureText("", "U"), "user_load1U");
    bare.CompleteAndSignParameters("", "U");
    EXPECT_EQ(bare.GetPostData().fields().front().first, "game_id") << "no guest id field without a guest id";
}

// The first part that differs decides. Being behind in major or minor forces the update; being
// behind in the patch alone makes it optional. A newer part ends the comparison: 3.0.0 is
// confirmed against 2.3.0 despite its lower minor, and 2.4.0 against 2.3.9 despite its lower
// patch.
TEST(OlderStack, VersionsCompareMajorMinorAndPatchInOrder) {
    struct Case {
        const char* own;
        const char* newest;
        Verdict verdict;
    };
    const Case cases[] = {
        {"2.2.9", "2.3.0", Verdict::ForcedUpdate},   {"1.9.9", "2.0.0", Verdict::ForcedUpdate},
        {"3.0.0", "2.3.0", Verdict::Confirmed},      {"2.3.4", "2.3.5", Verdict::OptionalUpdate},
        {"3.3.0", "2.3.5", Verdict::Confirmed},      {"2.3.5", "2.3.5", Verdict::Confirmed},
        {"2.4.0", "2.3.9", Verdict::Confirmed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " against " + c.newest);
        EXPECT_EQ(NewAccountManager::CompareVersions(c.own, c.newest), c.verdict);
    }
}

TEST(OlderStack, ReplySignaturesAreExactLowerCaseMd5s) {
    NetEnvironment env;
    const std::string uid = NewAccountManager::uid();
    // The reply is signed in the same layout as a request: the nickname's value, the path with an
    // underscore, 77, 1 and the uid. The uid is asked for at run time, so the digest cannot be a
    // fixed text.
    const std::string digest = EncryptionManager::GetMd5Hash("Bravaguest_log_in771" + uid);
    auto reply = [](const std::string& signature) {
        return R"({"code":1,"guest_id":77,"nickname":"Brava","signature":")" + signature + "\"}";
    };
    EXPECT_TRUE(NewAccountManager::ValidReply("guest/log_in", reply(digest)));
    std::string upper = digest;
    // The cast to unsigned char is needed because toupper is undefined for negative values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_FALSE(NewAccountManager::ValidReply("guest/log_in", reply(upper)));
    // One character short, followed by a reply with no signature at all; both must be refused.
    EXPECT_FALSE(NewAccountManager::ValidReply("guest/log_in", reply(digest.substr(1))));
    EXPECT_FALSE(NewAccountManager::ValidReply("guest/log_in", R"({"code":1})"));
}

class OlderTransportTest : public ::testing::Test {
protected:
    // The addresses are set and the static state of both managers is reset before the components
    // are created, so they start from this test's server and not from what an earlier test left
    // behind.
    void SetUp() override {
        ASSERT_TRUE(http.IsRunning());
        ConnectionSettings settings;
        settings.serverURL = http.BaseUrl();
        settings.devServerURL = http.BaseUrl();
        ConnectionSettings::SetActive(settings);
        platform::Application::SetInternetReachability(platform::NetworkReachability::ReachableViaLocalArea);
        NewConnectionManager::ResetStaticState();
        NewAccountManager::ResetStaticState();
        platform::GameObject& main = world.Create("Main");
        main.AddComponent<NewConnectionManager>();
        main.AddComponent<NewAccountManager>();
    }
    void TearDown() override { NewAccountManager::ResetStaticState(); }

    // Sends `request` and returns what its handlers got: "ok:" or "error:" and the text.
    std::string Send(std::shared_ptr<ConnectionTextRequest> request) {
        // The handlers share ownership of the text, so it stays valid even if the request outlives
        // this call. If the pump gives up before a reply, the text is still empty and fails the
        // caller's comparison.
        auto outcome = std::make_shared<std::string>();
        request->SetConnectionSuccessHandler([outcome](const std::string& text) { *outcome = "ok:" + text; });
        request->SetConnectionErrorHandler([outcome](const std::string& text) { *outcome = "error:" + text; });
        NewConnectionManager::Request(request, true, false);
        PumpUntil(world, [&] { return request->connectionStatus == ConnectionStatus::Completed; });
        return *outcome;
    }
    std::vector<std::string> ReportedStatuses() const {
        std::vector<std::string> statuses;
        // Keeps only the transport's own event, in the order reported, so other analytics do not
        // disturb the comparison.
        for (const platform::AnalyticsRecord& event : env.analytics->events())
            if (event.name == NewConnectionManager::kAnalyticsEvent) statuses.push_back(NetEnvironment::Text(event.params, "status"));
        return statuses;
    }

    // Members are destroyed in reverse order, so the scene with its managers goes before the
    // server and the environment they use.
    NetEnvironment env;
    LoopbackServer http;
    HeadlessScene world;
};

// The same kind of reply is judged by the method: code 0 fails a POST, while even -5 is a success
// for a GET. In both cases the handler gets the whole body.
TEST_F(OlderTransportTest, APostNeedsAPositiveCodeAndAGetDoesNot) {
    http.On("POST", "/score/set", [](const LoopbackRequest&) { return LoopbackResponse::Json(R"({"code":0})"); });
    http.On("GET", "/news", [](const LoopbackRequest&) { return LoopbackResponse::Json(R"({"code":-5})"); });
    http.On("POST", "/signed", [](const LoopbackRequest&) { return LoopbackResponse::Json(R"({"code":1})"); });

    auto post = std::make_shared<ConnectionTextRequest>("score/set", nullptr, nullptr, ProtocolType::POST, 5, false);
    EXPECT_EQ(Send(post), "error:{\"code\":0}");
    EXPECT_EQ(post->connectionStatus, ConnectionStatus::Completed);
    auto get = std::make_shared<ConnectionTextRequest>("news", nullptr, nullptr, ProtocolType::GET, 5, false);
    EXPECT_EQ(Send(get), "ok:{\"code\":-5}");
    // The last argument asks for a signed reply. The code 1 would be enough for a POST, so the
    // error comes from the signature check alone.
    auto unchecked = std::make_shared<ConnectionTextRequest>("signed", nullptr, nullptr, ProtocolType::POST, 5, true);
    EXPECT_EQ(Send(unchecked), "error:{\"code\":1}") << "a signed request without a validator is corrupted";
    // One status for each of the three requests, in the order they were sent.
    EXPECT_EQ(ReportedStatuses(),
              (std::vector<std::string>{"response_metadata_error", "connection_success", "signature_corrupted"}));
    // The last request had no parameters of its own, yet its form still ends with the signature.
    const auto form = http.Requests().back().form;
    ASSERT_FALSE(form.empty());
    EXPECT_EQ(form.back().first, "signature");
}

TEST_F(OlderTransportTest, NothingIsSentOffline) {
    // Overrides what SetUp has set. The setting is static, so SetUp makes the network reachable
    // again for each test of this fixture.
    platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
    auto request = std::make_shared<ConnectionTextRequest>("score/set", nullptr, nullptr, ProtocolType::POST, 5, false);
    // The error handler is still called and the request still completes, so a caller waiting for
    // either is not left hanging. The server's count of zero shows that the request never left.
    EXPECT_EQ(Send(request), "error:Result object is null");
    EXPECT_EQ(http.RequestCount(), 0u);
    EXPECT_FALSE(NewConnectionManager::InternetReachable());
    EXPECT_EQ(ReportedStatuses(), (std::vector<std::string>{"no_internet"}));
}

}  // namespace
}  // namespace pimo::test

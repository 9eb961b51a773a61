// Ad results reach the stand-in game server as "ads/log".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/AccountWorld.hpp"
#include "core/AdLogger.hpp"
#include "core/AdsManager.hpp"
#include "core/ServiceSettings.hpp"
#include "game/AdLogServerSender.hpp"
#include "platform/services/ads/LocalAdNetworkClient.hpp"

namespace pimo::test {
namespace {

// Follows one failed ad load from AdLogger through the installed sender to the server's record.
// Binding and syncing come before the sender is installed, so the report goes out for a known
// account.
TEST_F(AccountTest, AnAdResultGoesToTheServerSignedWithItsFourEntriesInOrder) {
    server.AnswerSecured("ads/log", StandInReply{.verification = VerificationType::JWS});
    Bind();
    ASSERT_TRUE(Sync());
    AdLogServerSender::Install();
    AdLogger::Log(AdStatus::LoadFailed, AdProvider::AdNetwork, AdReference::DoubleGacha, "No fill");
    ASSERT_TRUE(Pump([&] { return !server.Records("ads/log").empty(); }));
    // The sender is set on the class and not on an object, so it is taken out again before later
    // tests log ads.
    AdLogger::SetSender(nullptr);

    const StandInRecord sent = server.Records("ads/log").front();
    EXPECT_TRUE(sent.Accepted()) << sent.Verdict();
    EXPECT_TRUE(sent.signatureOk);
    std::vector<std::string> keys;
    for (const auto& [key, value] : sent.claims.items()) keys.push_back(key);
    const std::vector<std::string> entries = {"provider", "status", "message", "reference"};
    // The search wants the four entries as one unbroken run in this order; other claims may stand
    // before or after them.
    EXPECT_TRUE(std::search(keys.begin(), keys.end(), entries.begin(), entries.end()) != keys.end())
        << ::testing::PrintToString(keys);
    EXPECT_EQ(sent.claims["provider"], ServiceSettings::Active().adNetworkProviderName);
    EXPECT_EQ(sent.claims["status"], -2);
    // The status name and the detail are joined with a dash. Without a detail only the name is
    // sent, as in the next test.
    EXPECT_EQ(sent.claims["message"], "LoadFailed - No fill");
    EXPECT_EQ(sent.claims["reference"], "DoubleGacha");
}

TEST_F(AccountTest, AWatchedVideoReportsItsLoadAndItsRewardToTheServer) {
    server.AnswerSecured("ads/log", StandInReply{.verification = VerificationType::JWS});
    Bind();
    ASSERT_TRUE(Sync());
    AdLogServerSender::Install();
    auto* network = dynamic_cast<platform::LocalAdNetworkClient*>(&platform::Services::adNetwork());
    ASSERT_NE(network, nullptr);
    // Loading and playing take a hundredth of a second each, which keeps the waits short.
    network->SetBehaviour({.loadSeconds = 0.01, .playSeconds = 0.01});
    AdsManager& ads = world.Create("Ads").AddComponent<AdsManager>();
    ads.Initialize();
    int rewards = 0;
    ads.RequestRewardBasedVideo("revive", "", [&rewards] { ++rewards; }, [] {}, AdReference::FreeRevive);
    // The video must be loaded before it is shown, so the test waits here between request and
    // show.
    ASSERT_TRUE(Pump([] { return AdsManager::hasLoadedAds(); }));
    ads.ShowRewardBasedVideo();
    ASSERT_TRUE(Pump([&] { return server.Records("ads/log").size() >= 2; }));
    AdLogger::SetSender(nullptr);
    EXPECT_EQ(rewards, 1);
    std::vector<std::string> messages;
    for (const StandInRecord& record : server.Records("ads/log")) messages.push_back(record.claims["message"]);
    // Both reports go out in the background side by side, so the server may take them in either order.
    std::sort(messages.begin(), messages.end());
    // Sorting puts LoadSuccess before ShowSuccess, whichever arrived first.
    EXPECT_EQ(messages, (std::vector<std::string>{"LoadSuccess", "ShowSuccess"}));
}

}  // namespace
}  // namespace pimo::test

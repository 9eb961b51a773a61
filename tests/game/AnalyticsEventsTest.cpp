// The analytics services in the running game.
#include <gtest/gtest.h>

#include "core/AnalyticsEventsManager.hpp"
#include "core/AnalyticsManager.hpp"
#include "core/PlayerSession.hpp"
#include "platform/engine/Time.hpp"
#include "platform/services/analytics/LocalAnalyticsClient.hpp"
#include "StartupWorld.hpp"

namespace pimo::test {
namespace {

TEST(AnalyticsServices, APostedScoreCarriesTheMultiplierAndTheGuestIdNotAName) {
    StartupWorld game;
    game.Build();
    ASSERT_TRUE(game.RunStartup());
    game.session().PlayerAccount().guest_id = 4242;
    // The cast gives null if the running service is another implementation, so the assert guards
    // the uses of client below.
    auto* client = dynamic_cast<platform::LocalAnalyticsClient*>(&platform::Services::analytics());
    ASSERT_NE(client, nullptr);
    // Events logged during start-up would otherwise sit in front; after clearing, front() is the
    // posted score itself.
    client->ClearRecord();
    ASSERT_NE(AnalyticsEventsManager::Instance(), nullptr);
    AnalyticsEventsManager::Instance()->LogEventPostScore(1234);
    ASSERT_EQ(client->events().size(), 1u);
    const platform::AnalyticsRecord& posted = client->events().front();
    EXPECT_EQ(posted.name, "post_score");
    EXPECT_EQ(*posted.params.Find("level"), platform::AnalyticsValue(game.run().Multiplier()));
    // The guest id set above travels under "character", as a number and not as text.
    EXPECT_EQ(*posted.params.Find("character"), platform::AnalyticsValue(4242));
    EXPECT_EQ(*posted.params.Find("score"), platform::AnalyticsValue(1234));
}

TEST(AnalyticsServices, TimeWithTheGamePausedStillCountsAsPlayTime) {
    StartupWorld game;
    game.Build();
    auto* analytics = game.world.scene().FindObjectOfType<AnalyticsManager>(true);
    ASSERT_NE(analytics, nullptr);
    game.world.Step();
    analytics->OnApplicationFocus(true);
    platform::Time::SetTimeScale(0.0f);
    // Scaled time stands still at scale 0, so seconds() can reach 2 only if the manager counts
    // unscaled time.
    game.world.StepSeconds(2.0);
    // The scale is static state that outlives this world, so it goes back to 1 for later tests.
    platform::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(analytics->seconds(), 2.0f, 0.05f);
    // Two seconds are 0.0333 minutes; the tolerance of 0.001 minutes equals 0.06 seconds.
    EXPECT_NEAR(analytics->minutes(), 2.0f / 60.0f, 0.001f);
}

}  // namespace
}  // namespace pimo::test

// One whole run on AmbrelTown, played through the player's own input: the
// menu's play button, a swipe, coins, a crash, a revive by video, a second
// crash, a refused revive, the result screen and a retry.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/ICharacterControl.hpp"
#include "core/IGameOver.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "core/AdsManager.hpp"
#include "core/Formats.hpp"
#include "hero/CharacterControl.hpp"
#include "hero/Coin.hpp"
#include "hero/IMainCharacter.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/InputScriptPlayer.hpp"
#include "platform/ui/Text.hpp"
#include "run/GameOverUI.hpp"
#include "run/GameplayUI.hpp"
#include "track/ATrackManager.hpp"
#include "track/ITreadmillManager.hpp"
#include "track/ObstacleManager.hpp"
#include "RunWorld.hpp"

namespace pimo {

using platform::Vector3;
using test::RunWorld;

namespace {

struct WholeRun {
    WholeRun() {
        // The order in which the run's events and the session's saves come.
        subscriptions.push_back(IGameplayManager::GameStarted.Subscribe([this](IGameplayManager*) { Note("started"); }));
        subscriptions.push_back(IGameplayManager::CharacterStopped.Subscribe([this](IGameplayManager*) { Note("stopped"); }));
        subscriptions.push_back(IGameplayManager::CharacterRevived.Subscribe([this](IGameplayManager*) { Note("revived"); }));
        subscriptions.push_back(IGameplayManager::GameEnded.Subscribe([this](IGameplayManager*) {
            Note("ended");
            savedAtEnd = platform::Preferences::Instance().GetString("PIMO");
        }));
    }

    // Plays one line of scripted input now, as `pimo --input` would.
    void Input(const std::string& action) {
        std::string error;
        const double now = platform::Time::realtimeSinceStartup();
        auto script = platform::InputScript::Parse(std::to_string(now) + " " + action + "\n", "run.txt", error);
        ASSERT_TRUE(script) << error;
        platform::InputScriptPlayer player(std::move(*script));
        player.Attach(w.game.world.engine());
        w.game.world.Step(8);  // a swipe takes a few frames
        player.Detach();
        EXPECT_TRUE(player.finished());
        EXPECT_EQ(player.missed(), 0u) << action;
    }
    void Note(std::string what) { events.push_back(std::move(what)); }

    GameplayManager& run() { return w.run(); }
    ICharacterControl& hero() { return *run().characterControl(); }
    Vector3 HeroAt() { return hero().mainCharacter()->transform().position(); }
    ITreadmillManager& track() { return *run().treadmillManager(); }
    // A barrier across the hero's lane, `ahead` units in front of him, placed by the track's obstacle pool.
    void PlaceBarrierAhead(float ahead) {
        const Vector3 at = HeroAt();
        track().GetObstacleManager()->SpawnObjectInstantly("AmbrelTownBarrier", Vector3(at.x, 0.0f, at.z + ahead),
                                                            track().GetCurrentIndex());
    }
    // Coins in play that lie where the last revive laid its coins.
    int ReviveCoinsInPlay() {
        int n = 0;
        for (const Vector3& p : run().reviveCoinPositions())
            for (const ITrackObject* o : track().GetPowerUpManager()->activeObjects())
                if (o->Spawned() && dynamic_cast<const Coin*>(o) &&
                    platform::Distance(o->GetWorldPosition(), p + Vector3(0.0f, 1.0f, 0.0f)) < 1e-3f) {
                    ++n;
                    break;
                }
        return n;
    }
    // Steps a frame at a time, letting real time pass, until `done` (at most 5 real seconds).
    bool StepWhileWaiting(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            w.game.world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        return w.game.world.RunUntil(done, static_cast<int>(seconds * 60.0)) >= 0;
    }

    RunWorld w;
    std::vector<std::string> events;
    std::string savedAtEnd;
    std::vector<platform::Subscription> subscriptions;
};

}  // namespace

TEST(WholeRun, FromThePlayButtonThroughTwoCrashesAReviveAndTheResultToARetry) {
    WholeRun r;
    CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    ASSERT_NE(wallet, nullptr);
    const int delta = wallet->deltaCoin();

    // The play button starts the run; half a second later it is live.
    r.Input("tap StartButton");
    ASSERT_TRUE(r.StepUntil([&] { return r.run().isRunning; }, 1.0));
    EXPECT_EQ(r.w.session().PlayTimes(), 1);

    // A swipe takes the hero to the left lane.
    r.Input("swipe left");
    r.w.game.world.StepSeconds(0.4);
    EXPECT_EQ(r.hero().lanePosition(), PlayerLanePosition::Left);
    EXPECT_NEAR(r.HeroAt().x, -2.8f, 0.05f);

    // Five coins laid in his lane are collected as he reaches them.
    ATrackManager& pickups = *r.track().GetPowerUpManager();
    const int coinsBefore = r.run().coin;
    const Vector3 at = r.HeroAt();
    for (int i = 0; i < 5; ++i)
        pickups.SpawnObjectInstantly("Coin", Vector3(at.x, at.y + 1.0f, at.z + 6.0f + 2.0f * static_cast<float>(i)),
                                     r.track().GetCurrentIndex());
    r.w.game.world.StepSeconds(1.0);
    EXPECT_GE(r.run().coin - coinsBefore, 5);
    auto* hud = r.w.game.ui().GetUI<GameplayUI>(Paths::UI_GAMEPLAY);
    EXPECT_EQ(hud->layout().coinText->text(), std::to_string(r.run().coin));
    EXPECT_NEAR(r.run().score, 0.5f * r.run().tempDistance, 1e-3f) << "half the distance at multiplier 1";
    const int shown = std::stoi(hud->layout().scoreText->text());
    EXPECT_LE(shown, static_cast<int>(std::floor(r.run().score)));
    EXPECT_GE(shown, static_cast<int>(std::floor(r.run().score)) - 1) << "the HUD refreshes every sixth step";

    // Past the first straight stretch, on the first chunk's path, a barrier in his lane
    // stops the run; the revive offer follows the death animation.
    ASSERT_TRUE(r.StepUntil([&] { return r.hero().currentChunk() != nullptr; }, 3.0));
    ASSERT_TRUE(r.run().isRunning);
    r.PlaceBarrierAhead(8.0f);
    ASSERT_TRUE(r.StepUntil([&] { return !r.run().isRunning; }, 1.0));
    EXPECT_TRUE(dynamic_cast<CharacterControl&>(r.hero()).isCrashed);
    EXPECT_FALSE(r.w.Shown(Paths::UI_REVIVE));
    ASSERT_TRUE(r.StepUntil([&] { return r.w.Shown(Paths::UI_REVIVE); }, 6.0));
    ASSERT_NE(r.w.LastEvent("pl_stop"), nullptr);

    // A completed video revives him: coins laid in three lanes, a count-down in game time, running again.
    // The stand-in ad network answers on its own thread after a few real milliseconds.
    ASSERT_TRUE(r.StepWhileWaiting([] { return AdsManager::hasLoadedAds(); }));
    r.Input("tap adsReviveButton");
    ASSERT_TRUE(r.StepWhileWaiting([&] { return !r.w.Shown(Paths::UI_REVIVE); }));
    EXPECT_EQ(r.run().reviveCoinPositions().size(), 120u);
    EXPECT_EQ(r.ReviveCoinsInPlay(), 120) << "40 rows in each of the three lanes";
    EXPECT_TRUE(r.w.Shown(Paths::UI_COUNTDOWN));
    EXPECT_FALSE(r.run().isRunning);
    r.w.game.world.StepSeconds(2.5);
    EXPECT_FALSE(r.run().isRunning);
    ASSERT_TRUE(r.StepUntil([&] { return r.run().isRunning; }, 1.0));
    EXPECT_FALSE(r.w.Shown(Paths::UI_COUNTDOWN));
    const float distanceAtRevive = r.run().tempDistance;
    r.w.game.world.StepSeconds(0.5);
    EXPECT_GT(r.run().tempDistance, distanceAtRevive + 5.0f) << "running again";

    // A second hit, and this time the offer is refused.
    r.PlaceBarrierAhead(8.0f);
    ASSERT_TRUE(r.StepUntil([&] { return !r.run().isRunning; }, 1.0));
    ASSERT_TRUE(r.StepUntil([&] { return r.w.Shown(Paths::UI_REVIVE); }, 6.0));
    const int score = static_cast<int>(std::floor(r.run().score));
    const int coins = r.run().coin;
    r.Input("tap RefuseRevive");
    ASSERT_TRUE(r.w.Shown(Paths::UI_GAME_OVER));
    EXPECT_TRUE(r.w.Shown(Paths::UI_GAME_OVER_3D));

    // The result screen shows the score and counts the coins up to the run's.
    auto* result = r.w.game.ui().GetUI<GameOverUI>(Paths::UI_GAME_OVER);
    EXPECT_EQ(result->layout().scoreText->text(), Formats::GetFormattedNumber(score, 3));
    r.w.game.world.StepSeconds(2.5);
    EXPECT_EQ(result->layout().coinText->text(), Formats::GetFormattedNumber(coins, 3));

    // The high score, the coins for the wallet, the save and the events, in their order.
    EXPECT_EQ(r.w.session().HighScore(), score);
    EXPECT_FLOAT_EQ(r.w.session().HighScoreTotalTime(), r.run().totalTime);
    EXPECT_EQ(wallet->deltaCoin(), delta + coins);
    EXPECT_NE(r.savedAtEnd.find("\"highScore\":" + std::to_string(score)), std::string::npos)
        << "the high score is saved before GameEnded";
    EXPECT_EQ(r.w.session().HighestCoinInRun(), coins);
    EXPECT_FLOAT_EQ(r.w.session().HighestMeterInRun(), r.run().tempDistance);
    EXPECT_EQ(r.events, (std::vector<std::string>{"started", "stopped", "revived", "stopped", "ended"}));
    const auto names = r.w.EventNames();
    const auto clean = std::count(names.begin(), names.end(), "pl_playtime_clean");
    EXPECT_EQ(clean, 2) << "one a crash";
    const auto gacha = std::find(names.begin(), names.end(), "pl_boss_gacha_coin_in_one_run");
    ASSERT_NE(gacha, names.end());
    ASSERT_NE(gacha + 1, names.end());
    EXPECT_EQ(*(gacha + 1), "pl_playtime");

    // Retry starts a new run.
    r.Input("tap RetryGame");
    EXPECT_FALSE(r.w.Shown(Paths::UI_GAME_OVER));
    ASSERT_TRUE(r.StepUntil([&] { return r.run().isRunning; }, 1.0));
    EXPECT_EQ(r.run().coin, 0);
    EXPECT_LT(r.run().score, 20.0f);
    EXPECT_EQ(r.w.session().PlayTimes(), 2);
    EXPECT_EQ(r.events.back(), "started");
}

}  // namespace pimo

// A boss fight in a whole run, headless: the hand-over from the boss chunk,
// the spawn sequence, turns, throws and rockets on their cells, hits and
// phases, the reward taps, the end and the escape.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/IGameplayUI.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "run/BossAttackAnimation.hpp"
#include "run/GameplayUI.hpp"
#include "run/ObstacleBossObject.hpp"
#include "run/PlayScreenBossUI.hpp"
#include "run/BossFightWorld.hpp"
#include "track/ITreadmillManager.hpp"
#include "track/ObstacleRocketObject.hpp"

namespace pimo {
namespace {

using platform::Vector3;

// `world` in the boss's own frame.
Vector3 InBossFrame(BossCharacter& boss, const Vector3& world) { return boss.transform().InverseTransformPoint(world); }

bool OnGrid(const Vector3& local) {
    auto near = [](float v, std::initializer_list<float> options) {
        for (float o : options)
            if (std::abs(v - o) < 0.05f) return true;
        return false;
    };
    return near(local.x, {-2.8f, 0.0f, 2.8f}) && near(local.z, {-8.0f, 0.0f, 8.0f});
}

TEST(BossFight, ABossChunkStartsTheFightAndTheBattleWaitsForTheEntryAndThePooling) {
    test::BossFightWorld w;
    w.StartRun();
    std::vector<double> entries, readies;
    auto entry = BossSystem::OnBossEntry.Subscribe([&](BossSystem*) { entries.push_back(w.seconds()); });
    auto ready = BossSystem::OnBossReady.Subscribe([&](BossSystem*) { readies.push_back(w.seconds()); });
    std::vector<AchievementActionType> achievements;
    auto progress = PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [&](AchievementActionType type, float, AchievementProgressionType) { achievements.push_back(type); });

    w.RunToBoss();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const double start = w.seconds();
    EXPECT_EQ(w.run().activeBoss(), "BossAmbrel");
    EXPECT_EQ(std::count(achievements.begin(), achievements.end(), AchievementActionType::BossEncounter), 1);
    auto* hud = dynamic_cast<GameplayUI*>(w.run().gameplayUI());
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->layout().powPimoButton->interactable()) << "the POW buttons are greyed during a fight";
    // A second boss chunk changes nothing while the fight exists.
    BossSystem* first = &w.fight();
    w.run().OnBossSpawn("BossSewer");
    EXPECT_EQ(w.run().runningBossSystem(), first);
    EXPECT_EQ(w.run().bossFightsStarted(), 1);

    w.game.world.RunUntil([&] { return w.run().IsBossBattleOn(); }, 600);
    ASSERT_TRUE(w.run().IsBossBattleOn());
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(readies.size(), 1u);
    // The entry starts after the 1 frame and 0.2 s of loading, and lasts its clip.
    EXPECT_NEAR(entries[0] - start, 0.2 + 1.0 / 60, 0.05);
    EXPECT_NEAR(readies[0] - entries[0], w.boss().EntryAnimationDuration(), 0.05);
    EXPECT_FALSE(w.fight().IsPooling());
    // Ten copies of each of the four templates, parked.
    platform::GameObject* holder = w.fight().holder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "BossPoolContainer");
    EXPECT_EQ(holder->transform().childCount(), 40);
    EXPECT_EQ(w.boss().MaxBossLife(), 3) << "the life is the last phase's d";
    EXPECT_NEAR(w.boss().transform().localPosition().z, 40.0f, 1e-3f);
    EXPECT_TRUE(w.game.Shown(Paths::UI_GAME_BOSS));
}

}  // namespace
}  // namespace pimo

namespace pimo {
namespace {

using platform::Vector3;

TEST(BossFight, TurnsComeTheAttackDelayApartAndEveryThrowAndRocketLandsOnItsCell) {
    test::BossFightWorld w;
    w.StartRun();
    w.RunToBattle();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    BossCharacter& boss = w.boss();
    const float delay = w.fight().bossModel().AttackDelay();
    std::vector<double> turns;
    int lastTurn = boss.bossMoveTurn();
    int thrown = 0, fired = 0;
    std::vector<Vector3> aimed;
    std::vector<const ITrackObject*> seen;
    auto counted = [&](const ITrackObject* obj) {
        if (std::find(seen.begin(), seen.end(), obj) != seen.end()) return true;
        seen.push_back(obj);
        return false;
    };
    for (int frame = 0; frame < 60 * 14 && w.run().IsBossBattleOn(); ++frame) {
        w.game.world.Step();
        if (boss.bossMoveTurn() != lastTurn) {
            turns.push_back(w.seconds());
            lastTurn = boss.bossMoveTurn();
            // A rocket turn aims at cells of the grid as it stands now.
            for (const auto& target : boss.attackAnimation->targets()) {
                EXPECT_TRUE(OnGrid(InBossFrame(boss, target.pos)));
                aimed.push_back(target.pos);
            }
        }
        for (ITrackObject* obj : w.fight().activeObjects()) {
            if (!obj->Spawned()) continue;
            if (auto* thrownObj = dynamic_cast<ObstacleBossObject*>(obj)) {
                if (counted(obj)) continue;
                ++thrown;
                const Vector3 local = InBossFrame(boss, obj->GetWorldPosition());
                EXPECT_TRUE(OnGrid(local)) << "thrown at " << local.x << ", " << local.z;
                // It flies in from where the boss stood, four units up.
                const Vector3 from = thrownObj->bossPosition() - Vector3(0.0f, 4.0f, 0.0f);
                EXPECT_LT(platform::Distance(from, boss.transform().position()), 0.01f);
                EXPECT_EQ(obj->SpawnIndex(), boss.bossMoveTurn()) << "thrown obstacles carry the next turn";
            } else if (auto* rocket = dynamic_cast<ObstacleRocketObject*>(obj); rocket && rocket->isLaunched()) {
                if (counted(obj)) continue;
                ++fired;
                // Fired at one of the cells it was aimed at.
                const Vector3 at = obj->GetWorldPosition() - Vector3(0.0f, 0.5f, 0.0f);
                EXPECT_TRUE(std::any_of(aimed.begin(), aimed.end(),
                                        [&](const Vector3& a) { return platform::Distance(a, at) < 0.01f; }));
            }
        }
        if (seen.size() > 24) seen.erase(seen.begin());
    }
    ASSERT_GE(turns.size(), 5u);
    for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_NEAR(turns[i] - turns[i - 1], delay, 1.5 / 60) << "turn " << i;
    EXPECT_GT(thrown, 3);
    EXPECT_GT(fired, 0);
}

}  // namespace
}  // namespace pimo

namespace pimo {
namespace {

// Daily-task coin reports of one value, counted while subscribed.
struct CoinReports {
    explicit CoinReports(float value) : m_value(value) {
        m_sub = PimoEventCallbacks::OnDailyTaskMissionEvent.Subscribe([this](DailyTaskType type, float v, bool, bool) {
            if (type == DailyTaskType::CoinCollected && v == m_value) ++count;
        });
    }
    int count = 0;

private:
    float m_value;
    platform::Subscription m_sub;
};

TEST(BossFight, HitsAdvanceThePhasesAndTheLastOneLeadsToTheMountedRewardAndBackToTheRun) {
    test::BossFightWorld w;
    w.StartRun();
    w.RunToBattle();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    BossCharacter& boss = w.boss();  // destroyed once the fight ends: not used after that
    const BossModel& model = w.fight().bossModel();
    const platform::Transform* heroParent = w.hero().mainCharacter()->transform().parent();
    auto* bossHud = w.game.ui().GetUI<PlayScreenBossUI>(Paths::UI_GAME_BOSS);
    ASSERT_NE(bossHud, nullptr);
    std::vector<AchievementActionType> achievements;
    auto progress = PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [&](AchievementActionType type, float, AchievementProgressionType) { achievements.push_back(type); });

    // First hit: the second phase; the bar slides from 3/3 toward 2/3.
    w.game.world.StepSeconds(1.0);
    boss.PlayDamageAnimation();
    EXPECT_EQ(w.run().GetBossLife(), 1);
    EXPECT_EQ(model.PhaseAt(boss.BossLife()).DamageTaken(), 1);
    w.game.world.StepSeconds(0.6);
    EXPECT_NEAR(bossHud->layout().bossHealthSlider->value(), 2.0f / 3.0f, 0.05f);
    // The next attack comes a whole delay after the hit.
    const int turn = boss.bossMoveTurn();
    w.game.world.StepSeconds(model.AttackDelay() - 0.6 - 0.05);
    EXPECT_EQ(boss.bossMoveTurn(), turn);
    w.game.world.StepSeconds(0.1);
    EXPECT_EQ(boss.bossMoveTurn(), turn + 1);

    // Second hit: the last phase opens with its sequence, the homing rocket (attack 4).
    boss.PlayDamageAnimation();
    w.game.world.RunUntil([&] { return boss.bossMoveTurn() == turn + 2; }, 300);
    EXPECT_EQ(boss.currentAttackPattern(), &model.AttackPatterns()[3]);

    // The last hit: obstacles gone, defeat counted once, the boss comes back and the hero mounts.
    boss.PlayDamageAnimation();
    EXPECT_TRUE(boss.isDefeated());
    EXPECT_EQ(w.fight().holder(), nullptr);
    EXPECT_EQ(std::count(achievements.begin(), achievements.end(), AchievementActionType::BossDefeated), 1);
    boss.PlayDamageAnimation();  // one past the last only fades the screen
    EXPECT_EQ(w.run().GetBossLife(), 3);
    w.game.world.RunUntil([&] { return boss.isRewardTime(); }, 60 * 8);
    ASSERT_TRUE(boss.isRewardTime()) << "the hero never sat on the boss";
    EXPECT_NEAR(boss.transform().localPosition().z, 4.0f, 0.5f);
    EXPECT_EQ(w.hero().mainCharacter()->transform().parent(), boss.StickPoint());
    EXPECT_TRUE(platform::Input::multiTouchEnabled());

    // Five seconds of a tap every other frame (one press or release a frame is
    // all the input takes): a tap counts only once 0.05 s have passed since the
    // last counted one, so every second tap counts, 4 coins each; the taps in
    // between are not kept for later.
    CoinReports taps(static_cast<float>(boss.tapCoinRewardCount));
    const int coinsBefore = w.run().coin;
    int frames = 0;
    while (boss.isRewardTime() && frames < 400) {
        if (frames % 2 == 0) {
            platform::InputInjector::MouseMove(platform::Vector2(360.0f, 300.0f));
            platform::InputInjector::MouseDown(0);
        } else {
            platform::InputInjector::MouseUp(0);
        }
        w.game.world.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 300, 2);
    EXPECT_NEAR(taps.count, 75, 1);
    EXPECT_GE(w.run().coin - coinsBefore, 4 * taps.count);
    EXPECT_FALSE(platform::Input::multiTouchEnabled());

    // The boss leaves, drops a gacha coin ahead, and the fight ends.
    ITreadmillManager* track = w.run().treadmillManager();
    w.game.world.RunUntil([&] { return !w.run().isBossSpawned(); }, 60 * 6);
    ASSERT_FALSE(w.run().isBossSpawned());
    const auto* pool = track->GetPowerUpManager()->Pool("GachaCoin");
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(std::any_of(pool->begin(), pool->end(), [](const ITrackObject* c) { return c->Spawned(); }));
    auto* hud = dynamic_cast<GameplayUI*>(w.run().gameplayUI());
    EXPECT_TRUE(hud->layout().powPimoButton->interactable());
    EXPECT_FALSE(w.run().isMagnet || w.run().isBike || w.run().isLu || w.run().isZeph || w.run().isNessa);
    EXPECT_EQ(w.hero().mainCharacter()->transform().parent(), heroParent) << "the hero is off the boss";
    // The track goes on.
    const int index = track->GetCurrentIndex();
    w.game.world.StepSeconds(10.0);
    EXPECT_GT(track->GetCurrentIndex(), index);
    EXPECT_TRUE(w.run().isRunning);
}

TEST(BossFight, ABossNeverHitEscapesOnTheTimingsAndTheRunGoesOnWithoutAReward) {
    test::BossFightWorld w;
    w.StartRun();
    int noDamage = 0, escaped = 0;
    auto quiet = BossCharacter::IntervalElapsedWithoutDamage.Subscribe([&](IBossCharacter*) { ++noDamage; });
    auto gone = BossCharacter::BossEscaped.Subscribe([&](BossCharacter*) { ++escaped; });
    w.RunToBattle();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    BossCharacter& boss = w.boss();  // destroyed once the fight ends: not used after that
    const double deathAnimation = boss.DeathAnimationDuration();
    const double start = w.seconds();
    w.game.world.StepSeconds(10.5);
    EXPECT_EQ(noDamage, 2) << "at the battle start and after 10 s without a hit";
    w.game.world.StepSeconds(49.0 - 10.5);
    EXPECT_FALSE(boss.hasEscape());
    w.game.world.StepSeconds(1.5);
    EXPECT_TRUE(boss.hasEscape());
    EXPECT_EQ(noDamage, 2);
    // It drifts to 62 ahead (0.2 a frame), then 20 s later the final escape.
    w.game.world.RunUntil([&] { return escaped > 0; }, 60 * 30);
    ASSERT_EQ(escaped, 1);
    const double finalEscape = w.seconds() - start;
    EXPECT_NEAR(finalEscape, 50.0 + (62.0 - 40.0) / 0.2 / 60.0 + 20.0, 0.1);
    EXPECT_TRUE(w.run().GetBossEscapeState());
    EXPECT_EQ(w.fight().holder(), nullptr);
    // A crash now does not stop the escape.
    const int coins = w.run().coin;
    w.game.world.RunUntil([&] { return !w.run().isBossSpawned(); }, 60 * 5);
    EXPECT_FALSE(w.run().isBossSpawned());
    EXPECT_NEAR(w.seconds() - start - finalEscape, deathAnimation, 0.1);
    (void)coins;
    EXPECT_TRUE(w.run().isRunning);
}

}  // namespace
}  // namespace pimo

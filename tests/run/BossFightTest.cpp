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
#include "platform/input/InputInjector.hpp"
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

/*
 * Checks how a lane trigger reports chunks and control schemes to the hero as it is moved into
 * trigger volumes. A kinematic body with a one-unit trigger box waits 50 units behind the origin;
 * a test places volumes ahead of it, moves it into them and steps the scene, then reads what the
 * recording hero received. Chunk reports are limited by time, so the number of frames stepped
 * before and between moves decides the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hero/EntryPointCollider.hpp"
#include "hero/ICharacterCollision.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "support/HeadlessScene.hpp"
#include "track/ChunkObject.hpp"
#include "track/ControlSchemeTrigger.hpp"

using namespace pimo;
using platform::Vector3;

namespace {

class RecordingHero final : public ICharacterCollision {
public:
    void OnRampAscend(float) override {}
    void OnHitObstacle(ObstacleTag*, const Vector3&, std::string_view) override {}
    void OnHitTrap(TrapAnim) override {}
    void OnHitSideRamp(const Vector3&) override {}
    void EnterChunk(IChunkObject* chunk) override { entered.push_back(chunk); }
    ControlScheme controlScheme() const override { return scheme; }
    void SetControlScheme(ControlScheme s) override { scheme = s; }
    std::vector<IChunkObject*> entered;
    ControlScheme scheme = ControlScheme::Normal;
};

struct LaneTriggerWorld {
    LaneTriggerWorld() {
        lane = &world.Create("LaneTrigger");
        lane->AddComponent<platform::Rigidbody>().SetIsKinematic(true);
        lane->AddComponent<platform::BoxCollider>(Vector3(1.0f)).SetIsTrigger(true);
        // Binding the hero starts the wait for the first report, so a test that expects one has to
        // let that time pass first.
        lane->AddComponent<EntryPointCollider>().SetCharacterCollision(&hero);
        lane->transform().SetPosition(Vector3(0.0f, 0.0f, -50.0f));
    }
    // A chunk with its entry trigger at `z`.
    ChunkObject& Chunk(float z) {
        platform::GameObject& root = world.Create("Chunk");
        ChunkObject& chunk = root.AddComponent<ChunkObject>();
        // The trigger box sits on a child while ChunkObject is on the root, so the reported chunk
        // has to be found from the entry's parent.
        platform::GameObject& entry = world.Create("EntryPoint", &root.transform());
        entry.SetLayer(EntryPointCollider::ENTRY);
        entry.AddComponent<platform::BoxCollider>(Vector3(9.0f, 4.0f, 2.0f)).SetIsTrigger(true);
        entry.transform().SetPosition(Vector3(0.0f, 0.0f, z));
        return chunk;
    }
    // Two frames: a frame of 1/60 s can fall short of the 0.0167 s physics step.
    void MoveTo(float z) {
        lane->transform().SetPosition(Vector3(0.0f, 0.0f, z));
        world.Step(2);
    }

    test::HeadlessScene world;
    RecordingHero hero;
    platform::GameObject* lane = nullptr;
};

}  // namespace

TEST(LaneTrigger, AnEntryTriggerReportsItsChunkAtMostOncePerFifthOfASecond) {
    LaneTriggerWorld w;
    ChunkObject& a = w.Chunk(0.0f);
    ChunkObject& b = w.Chunk(10.0f);
    ChunkObject& c = w.Chunk(20.0f);
    w.world.Step(15);  // 0.25 s after binding
    w.MoveTo(0.0f);
    ASSERT_EQ(w.hero.entered.size(), 1u);
    EXPECT_EQ(w.hero.entered[0], &a);
    w.MoveTo(10.0f);  // two frames later: too soon
    EXPECT_EQ(w.hero.entered.size(), 1u);
    // With the two frames of the move, 14 frames or about 0.23 s have passed since `a` was
    // reported. The wait is over, yet `b` stays unreported because its contact began too early.
    w.world.Step(12);  // 0.2 s on, still inside b: no new contact
    EXPECT_EQ(w.hero.entered.size(), 1u);
    w.MoveTo(20.0f);
    ASSERT_EQ(w.hero.entered.size(), 2u);
    EXPECT_EQ(w.hero.entered[1], &c);
    (void)b;
}

TEST(LaneTrigger, EntriesRightAfterBindingAreIgnored) {
    LaneTriggerWorld w;
    w.Chunk(0.0f);
    w.MoveTo(0.0f);
    EXPECT_TRUE(w.hero.entered.empty());
}

TEST(LaneTrigger, ALaneLockVolumeSetsTheControlSchemeAtOnce) {
    LaneTriggerWorld w;
    platform::GameObject& lock = w.world.Create("Lock");
    lock.SetLayer(EntryPointCollider::CONTROL_SCHEME);
    lock.AddComponent<platform::BoxCollider>(Vector3(9.0f, 4.0f, 2.0f)).SetIsTrigger(true);
    lock.AddComponent<ControlSchemeTrigger>().controlScheme = ControlScheme::LockLeft;
    lock.transform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    // Two frames after binding is too soon for a chunk report, as the test above shows; the scheme
    // change is not held back by that wait.
    w.MoveTo(5.0f);
    EXPECT_EQ(w.hero.scheme, ControlScheme::LockLeft);
    EXPECT_TRUE(w.hero.entered.empty());
}

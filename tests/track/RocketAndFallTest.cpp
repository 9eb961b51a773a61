/*
 * Steps a simulated scene to check two moving parts of the track: a rocket that is thrown, flies
 * and parks itself, and signs that drop when an obstacle near them is broken. The rocket tests
 * instantiate a hand-built template and compare the model's position at chosen times. The falling
 * test sets up a whole track with a tagged manager, a hero and a ground box, breaks one barrier
 * and looks at the height of the signs placed around it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Identifiers.hpp"
#include "hero/CharacterControl.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Layers.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/ObstacleManager.hpp"
#include "track/ObstacleObject.hpp"
#include "track/ObstacleRocketObject.hpp"
#include "track/OnObstacleDestroyedFallBehavior.hpp"
#include "track/PropsManager.hpp"
#include "TrackTestWorld.hpp"

using namespace pimo;
using platform::GameObject;
using platform::Vector3;

namespace {

std::unique_ptr<GameObject> RocketTemplate() {
    auto rocket = GameObject::CreateTemplate("Rocket");
    auto& component = rocket->AddComponent<ObstacleRocketObject>();
    GameObject& model = rocket->AddChild("Model");
    component.rocketModel = &model;
    // The trail hangs below the model, not the rocket's root, so it travels with the part that
    // moves.
    component.particle = &model.AddChild("Trail").AddComponent<platform::ParticleSystem>();
    // Without this the trail could play from the moment the copy wakes, and the check that it is
    // silent before the launch would mean nothing.
    component.particle->main().playOnAwake = false;
    return rocket;
}

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_LT(platform::Distance(a, b), tolerance)
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

}  // namespace

TEST(BossRocket, ItDropsFromTheHandInHalfASecondThenFliesFortyUnitsAndParksItself) {
    test::HeadlessScene world;
    const auto prefab = RocketTemplate();
    auto& rocket = *world.scene().Instantiate(*prefab).GetComponent<ObstacleRocketObject>();
    const Vector3 hand(1.0f, 6.0f, 30.0f);
    const Vector3 target(2.8f, 0.0f, 20.0f);
    // The start is given before the spawn, and the launch comes with SetRocketPosition: until then
    // the trail is silent.
    rocket.SetInitialPosition(hand, target, Vector3(0.0f));
    rocket.Spawn();
    EXPECT_FALSE(rocket.particle->isPlaying());
    rocket.SetRocketPosition(target, 5);
    EXPECT_TRUE(rocket.isLaunched());
    EXPECT_TRUE(rocket.particle->isPlaying());
    EXPECT_EQ(rocket.SpawnIndex(), 5);
    // The rocket aims half a unit above the target, here at (2.8, 0.5, 20).
    const Vector3 aim = target + Vector3(0.0f, 0.5f, 0.0f);
    platform::Transform& model = rocket.rocketModel->transform();

    world.StepSeconds(0.25);
    // Halfway through the half-second drop the model should be near the middle of hand and aim,
    // (1.9, 3.25, 25). The tolerance leaves room for the size of a step.
    ExpectNear(model.position(), (hand + aim) * 0.5f, 0.5f);
    world.StepSeconds(0.25);
    ExpectNear(model.position(), aim, 0.4f);
    // In flight it is never recycled, however far the hero has gone.
    for (int index : {6, 8, 100}) EXPECT_FALSE(rocket.IsInvalid(index));

    world.StepSeconds(1.0);
    // The flight goes towards negative z at 20 units a second, so one second brings the model to
    // about z 0.
    ExpectNear(model.position(), aim - Vector3(0.0f, 0.0f, 20.0f), 0.8f);
    // The remaining 20 units need one more second; the extra tenth lets the end of the flight be
    // handled before the checks.
    world.StepSeconds(1.1);
    EXPECT_FALSE(rocket.isLaunched());
    EXPECT_FALSE(rocket.Spawned());
    EXPECT_FALSE(rocket.particle->isPlaying());
    EXPECT_EQ(rocket.GetWorldPosition(), GameConfigs::HIDDEN);
    EXPECT_EQ(rocket.SpawnIndex(), 0);
    // The rocket's own node stood at the aim point: the model flew 40 units from it.
    EXPECT_NEAR(model.localPosition().z, -40.0f, 0.5f);
}

TEST(BossRocket, OnTheGroundItStaysOneChunkLongerThanOtherTrackObjects) {
    test::HeadlessScene world;
    const auto prefab = RocketTemplate();
    auto& rocket = *world.scene().Instantiate(*prefab).GetComponent<ObstacleRocketObject>();
    // Placed directly and not launched, the rocket follows the index rule: at index 5 it is kept
    // while the hero is at 7 and may be recycled at 8.
    rocket.SetPosition(Vector3(0.0f), 5);
    EXPECT_FALSE(rocket.IsInvalid(7));
    EXPECT_TRUE(rocket.IsInvalid(8));
}

namespace {

// The main game manager as the falling objects find it: by its tag.
class TaggedGameManager final : public platform::Component, public IMainGameManager {
public:
    PIMO_COMPONENT(TaggedGameManager)
    IGameplayManager* gameplayManager() override { return gameplay; }
    IGameplayManager* gameplay = nullptr;
};

}  // namespace

TEST(FallingObjects, OnlyThoseInTheLaneAndNearTheBrokenObstacleDropToTheGround) {
    test::TrackWorld track;
    // The manager is made and tagged before SetUp fills the pools, so it is there whenever a
    // falling object looks for it.
    GameObject& main = track.world.Create("MainGameManager");
    main.SetTag(std::string(Identifiers::MainGameManagerTag));
    main.AddComponent<TaggedGameManager>().gameplay = track.gameplay;
    track.SetUp();
    auto& hero = track.world.Create("Hero").AddComponent<CharacterControl>();
    track.gameplay->SetCharacterControl(&hero);
    GameObject& ground = track.world.Create("Ground");
    ground.SetLayer(platform::Layers::Lane);
    ground.transform().SetPosition(Vector3(0.0f, -0.5f, 100.0f));
    // The box is 1 high around y -0.5, so its top lies at y 0, and it runs from z -100 to 300,
    // below all the signs.
    ground.AddComponent<platform::BoxCollider>(Vector3(20.0f, 1.0f, 400.0f));
    track.world.Step();

    ObstacleManager& obstacles = *track.director->GetObstacleManager();
    // The props manager is expected first in the list; a reference cast throws if another type
    // stands there.
    auto& props = *dynamic_cast<PropsManager*>(track.director->trackManagers()[0]);
    obstacles.SpawnObjectInstantly("AmbrelTownBarrier", Vector3(0.0f, 0.0f, 100.0f), 0);  // length 1
    auto* barrier = dynamic_cast<ObstacleObject*>(obstacles.tempObj());
    ASSERT_NE(barrier, nullptr);

    struct Row {
        Vector3 at;
        bool falls;
    };
    // Both ends of the range are exclusive: 36 ahead stays up while 35 falls, and 32 behind stays
    // up while 31 falls.
    const Row rows[] = {
        {{0.0f, 4.0f, 110.0f}, true},    // 10 ahead in the lane
        {{3.0f, 4.0f, 110.0f}, false},   // 3 sideways: beyond the 2-unit tolerance
        {{1.9f, 4.0f, 90.0f}, true},     // within it, behind
        {{0.0f, 4.0f, 68.0f}, false},    // 32 behind: the rear padding's edge
        {{0.0f, 4.0f, 69.0f}, true},
        {{0.0f, 4.0f, 136.0f}, false},   // 4 x (1 + 8) beyond: the front edge
        {{0.0f, 4.0f, 135.0f}, true},
    };
    std::vector<ATrackObject*> signs;
    for (const Row& row : rows) {
        props.SpawnObjectInstantly("AmbrelTownSign", row.at, 0);
        // tempObj gives the latest placement, so each sign is noted before the next one is
        // spawned.
        signs.push_back(dynamic_cast<ATrackObject*>(props.tempObj()));
        ASSERT_NE(signs.back(), nullptr);
        ASSERT_NE(signs.back()->gameObject().GetComponent<OnObstacleDestroyedFallBehavior>(), nullptr);
    }
    obstacles.DeactivateTrackObjectWithPowerUp(*barrier);
    track.world.StepSeconds(1.0);
    for (std::size_t i = 0; i < signs.size(); ++i) {
        SCOPED_TRACE(i);
        const float y = signs[i]->GetWorldPosition().y;
        // A fallen sign may rest anywhere from 0 to 1, while the others must not have moved from
        // 4.
        if (rows[i].falls) EXPECT_NEAR(y, 0.5f, 0.5f) << "down to the ground plus its base height";
        else EXPECT_FLOAT_EQ(y, 4.0f);
    }
}

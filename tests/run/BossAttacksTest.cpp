// The boss's rockets when a crash clears them mid-flight.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameConfigs.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "support/HeadlessScene.hpp"
#include "track/ObstacleRocketObject.hpp"

namespace pimo {
namespace {

using platform::Vector3;

TEST(BossRocketCleared, ARocketTakenOutOfPlayMidFlightStaysParkedAndCanBeFiredAgain) {
    test::HeadlessScene world;
    auto prefab = platform::GameObject::CreateTemplate("Rocket");
    auto& component = prefab->AddComponent<ObstacleRocketObject>();
    component.rocketModel = &prefab->AddChild("Model");
    auto& rocket = *world.scene().Instantiate(*prefab).GetComponent<ObstacleRocketObject>();
    const Vector3 target(0.0f, 0.0f, 20.0f);
    rocket.SetInitialPosition(Vector3(0.0f, 6.0f, 30.0f), target, Vector3(0.0f));
    rocket.Spawn();
    rocket.SetRocketPosition(target, 3);
    world.StepSeconds(0.3);
    // A crash clears the fight's objects: parked at the hidden point and out of play.
    rocket.SetPosition(GameConfigs::HIDDEN, 0);
    rocket.Despawn();
    EXPECT_FALSE(rocket.isLaunched());
    world.StepSeconds(1.0);
    EXPECT_LT(rocket.rocketModel->transform().position().y, -9000.0f) << "its model never flies back onto the track";
    // The pool can fire it again.
    rocket.SetInitialPosition(Vector3(0.0f, 6.0f, 30.0f), target, Vector3(0.0f));
    rocket.Spawn();
    rocket.SetRocketPosition(target, 7);
    EXPECT_TRUE(rocket.isLaunched());
    EXPECT_EQ(rocket.SpawnIndex(), 7);
}

}  // namespace
}  // namespace pimo

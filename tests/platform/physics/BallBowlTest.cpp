/*
 * Drops balls into a BallBowl and checks that they end up inside it, apart from each other and
 * nearly still. Bowl builds the scene, and Ball adds a sphere body as a child of the container.
 * Positions are compared in the container's local space, where the limits are the same at any
 * scale. A second test shows which bodies the bowl leaves alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/BallBowl.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

struct Bowl {
    HeadlessScene world;
    GameObject* container = nullptr;
    BallBowl* bowl = nullptr;
    std::vector<Rigidbody*> balls;

    // A bowl of radius 1 about (0, 0, 1) in a container turned so its z is up, scaled by `scale`.
    explicit Bowl(float scale) {
        container = &world.Create("Container");
        container->transform().SetPosition(Vector3(3.0f, 2.0f, 0.0f));
        // Turns the container's local z to world up, so gravity pulls along local -z and heights
        // are read from z.
        container->transform().SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
        container->transform().SetLocalScale(Vector3(scale));
        bowl = &container->AddComponent<BallBowl>();
        bowl->center = Vector3(0.0f, 0.0f, 1.0f);
        bowl->radius = 1.0f;
        bowl->floorHeight = 0.2f;
    }
    // Parenting to the container and adding a collider are both needed for the ball to be counted
    // by the bowl.
    Rigidbody& Ball(const Vector3& local) {
        GameObject& ball = world.Create("Ball", &container->transform());
        ball.transform().SetLocalPosition(local);
        ball.AddComponent<SphereCollider>(0.1f);
        Rigidbody& body = ball.AddComponent<Rigidbody>();
        balls.push_back(&body);
        return body;
    }
    Vector3 Local(const Rigidbody& body) const { return body.transform().localPosition(); }
};

TEST(BallBowlTest, DroppedBallsPileUpInsideTheBowlApartAndComeToRest) {
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        Bowl b(scale);
        // Twenty balls made all in one small, crowded spot near the top.
        for (int i = 0; i < 20; ++i)
            b.Ball(Vector3(0.01f * static_cast<float>(i % 5), 0.01f * static_cast<float>(i / 5), 1.6f));
        // Already in its resting place: floor 0.2 plus ball radius 0.1 gives z = 0.3. It counts as
        // the 21st ball although it is kinematic.
        Rigidbody& still = b.Ball(Vector3(0.0f, 0.0f, 0.3f));
        still.SetIsKinematic(true);
        b.world.Step(400);
        EXPECT_EQ(b.bowl->ballCount(), 21);
        EXPECT_EQ(b.Local(still), Vector3(0.0f, 0.0f, 0.3f)) << "a kinematic ball is pushed against, never moved";
        for (std::size_t i = 0; i < b.balls.size(); ++i) {
            const Vector3 p = b.Local(*b.balls[i]);
            // The centre can get no nearer to the wall than the ball's own radius: 1 - 0.1 = 0.9.
            EXPECT_LE(glm::length(p - b.bowl->center), 0.9f + 1e-3f) << i;
            EXPECT_GE(p.z, 0.3f - 1e-3f) << i;
            // Velocity is in world units, unlike the local positions, so its limit shrinks with
            // the scale.
            EXPECT_LT(glm::length(b.balls[i]->velocity()), 0.05f * scale) << i;
            // Starting at i + 1 visits each pair once. Two radii of 0.1 set the distance at 0.2,
            // with 0.01 of overlap allowed.
            for (std::size_t j = i + 1; j < b.balls.size(); ++j)
                EXPECT_GE(glm::length(p - b.Local(*b.balls[j])), 0.2f - 0.01f) << i << " and " << j;
        }
    }
}

TEST(BallBowlTest, ABallOutsideItsObjectOrWithoutAColliderIsLeftAlone) {
    Bowl b(1.0f);
    // Loose has a collider and a body but is not under the container; Bare is under it but has no
    // collider. Each lacks one condition, so the ball count stays 0.
    GameObject& loose = b.world.Create("Loose");
    loose.AddComponent<SphereCollider>(0.1f);
    Rigidbody& falling = loose.AddComponent<Rigidbody>();
    GameObject& bare = b.world.Create("Bare", &b.container->transform());
    bare.transform().SetLocalPosition(Vector3(0.0f, 0.0f, 1.0f));
    Rigidbody& plain = bare.AddComponent<Rigidbody>();
    b.world.Step(60);
    EXPECT_EQ(b.bowl->ballCount(), 0);
    EXPECT_LT(falling.velocity().y, -5.0f) << "it falls freely";
    EXPECT_LT(plain.transform().localPosition().z, 0.0f) << "no collider: through the floor";
}

}  // namespace

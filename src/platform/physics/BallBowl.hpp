#pragma once
// Holds the balls among its object's children in a glass bowl: each child
// with a rigid body and a sphere collider is a ball of the collider's radius,
// kept inside the sphere of `radius` about `center` and above the floor (a
// plane at `floorHeight` along the local z axis), and apart from the other
// balls. It runs in each physics step after the bodies moved (a step solver):
// a few rounds push overlapping balls apart and back into the bowl, and a
// dynamic ball's velocity takes up what the push moved it, so balls pile up,
// roll and settle. Kinematic balls are pushed against but never move.
//
//   auto& bowl = container.AddComponent<BallBowl>();
//   bowl.center = Vector3(0.0f, 0.0f, 0.34f);
//   bowl.radius = 0.34f;
//   bowl.floorHeight = 0.1f;
#include <vector>

#include "platform/math/MathTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {

class Rigidbody;

class BallBowl final : public Component, public StepSolver {
public:
    PIMO_COMPONENT(BallBowl)
    BallBowl() = default;
    BallBowl(const BallBowl& other) = default;

    // Local frame of the object; lengths scale with its largest axis.
    Vector3 center{0.0f};
    float radius = 0.5f;
    float floorHeight = -1e9f;
    int rounds = 6;
    // Share of a touching ball's velocity lost per second (rolling and glass friction).
    float damping = 2.5f;
    // A push never gives a ball more speed than this (balls made overlapping do not fly off).
    float maxPushSpeed = 1.5f;

    // Balls held in the last step. The bowl takes its own scale as uniform.
    int ballCount() const { return static_cast<int>(m_balls.size()); }

    void SolveStep(float step) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Ball {
        Rigidbody* body = nullptr;
        Vector3 position{0.0f};
        float radius = 0.0f;
        bool moves = false;
        bool touched = false;
    };
    // Scratch of one step, kept to reuse the memory.
    std::vector<Ball> m_balls;
    std::vector<Vector3> m_moved;  // where the balls stood after the bodies moved
};

}  // namespace pimo::platform

/*
 * Solves one physics step for the balls of a bowl. SolveStep gathers the usable children into
 * m_balls, notes their starting places in m_moved, then runs rounds of pair separation, each
 * followed by the sphere and floor limits. The total shift of each ball is at last written to its
 * body as velocity and to its transform as position. Enabling and disabling enter and remove the
 * bowl in the physics world's solver list.
 */
#include "platform/physics/BallBowl.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo::platform {

void BallBowl::OnEnable() { PhysicsWorld::Instance().Register(static_cast<StepSolver&>(*this)); }

void BallBowl::OnDisable() { PhysicsWorld::Instance().Unregister(static_cast<StepSolver&>(*this)); }

void BallBowl::SolveStep(float step) {
    if (step <= 0.0f || !isActiveAndEnabled()) return;
    // All in the bowl's own frame: its balls are its children, so nothing walks
    // up the hierarchy per ball. Lengths scale with the largest axis.
    const Transform& t = transform();
    m_balls.clear();
    for (int i = 0; i < t.childCount(); ++i) {
        Transform& ct = *t.GetChild(i);
        GameObject& child = ct.gameObject();
        if (!child.activeSelf()) continue;
        Rigidbody* body = child.GetComponent<Rigidbody>();
        const SphereCollider* collider = body ? child.GetComponent<SphereCollider>() : nullptr;
        if (!collider || !body->enabled() || !collider->enabled()) continue;
        const Vector3 s = glm::abs(ct.localScale());
        const float r = std::abs(collider->radius()) * std::max({s.x, s.y, s.z});
        // The stored position is the sphere's centre, with the collider's offset scaled and turned
        // by the child's pose. Only the difference from m_moved is applied later, so the offset
        // cancels out.
        m_balls.push_back({body, ct.localPosition() + ct.localRotation() * (collider->center() * ct.localScale()), r,
                           !body->isKinematic(), false});
    }
    if (m_balls.empty()) return;
    const Vector3 up = Axis::Forward;  // local z
    const Vector3 apart = Axis::Right;

    m_moved.resize(m_balls.size());
    for (std::size_t i = 0; i < m_balls.size(); ++i) m_moved[i] = m_balls[i].position;

    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < m_balls.size(); ++i) {
            Ball& a = m_balls[i];
            for (std::size_t j = i + 1; j < m_balls.size(); ++j) {
                Ball& b = m_balls[j];
                if (!a.moves && !b.moves) continue;
                const Vector3 d = b.position - a.position;
                const float reach = a.radius + b.radius;
                const float d2 = glm::dot(d, d);
                if (d2 >= reach * reach) continue;
                const float dist = std::sqrt(d2);
                // Two balls at one point part along the bowl's x axis.
                const Vector3 n = dist > 1e-6f ? d / dist : apart;
                const float overlap = reach - dist;
                // Radii of 0.1 each with centres 0.15 apart overlap by 0.05: two moving balls
                // shift 0.025 each, while against a kinematic ball the moving one takes the full
                // 0.05.
                const float shareA = a.moves ? (b.moves ? 0.5f : 1.0f) : 0.0f;
                a.position -= n * (overlap * shareA);
                b.position += n * (overlap * (1.0f - shareA));
                a.touched = b.touched = true;
            }
        }
        for (Ball& ball : m_balls) {
            if (!ball.moves) continue;
            const Vector3 out = ball.position - center;
            // A ball larger than the bowl gets no room and is held at the centre.
            const float room = std::max(0.0f, radius - ball.radius);
            if (const float len2 = glm::dot(out, out); len2 > room * room) {
                const float len = std::sqrt(len2);
                ball.position = center + (len > 1e-6f ? out / len : up) * room;
                ball.touched = true;
            }
            // The floor comes after the sphere, so where both limits conflict the floor wins the
            // round.
            if (const float height = ball.position.z - floorHeight; height < ball.radius) {
                ball.position.z += ball.radius - height;
                ball.touched = true;
            }
        }
    }

    // A push in the bowl's frame, as world velocity.
    const Vector3 ls = glm::abs(t.lossyScale());
    const float scale = std::max({ls.x, ls.y, ls.z});
    const Quaternion rotation = t.rotation();
    // Damping 2.5 with a step of 0.02 keeps 0.95 of the velocity; the clamp stops long steps from
    // reversing it.
    const float keep = std::max(0.0f, 1.0f - damping * step);
    for (std::size_t i = 0; i < m_balls.size(); ++i) {
        Ball& ball = m_balls[i];
        if (!ball.moves) continue;
        const Vector3 push = ball.position - m_moved[i];
        if (glm::dot(push, push) == 0.0f && !ball.touched) continue;
        // At scale 1, a push of 0.01 in a step of 0.02 adds a speed of 0.5.
        Vector3 pushSpeed = rotation * (push * scale) / step;
        if (const float speed = glm::length(pushSpeed); speed > maxPushSpeed) pushSpeed *= maxPushSpeed / speed;
        Vector3 velocity = ball.body->velocity() + pushSpeed;
        if (ball.touched) velocity *= keep;
        ball.body->SetVelocity(velocity);
        Transform& bt = ball.body->transform();
        // The position takes the whole push even where the added speed was capped, so the overlap
        // is still resolved.
        bt.SetLocalPosition(bt.localPosition() + push);
    }
}

}  // namespace pimo::platform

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
    const Transform& t = transform();
    m_balls.clear();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!child.activeInHierarchy()) continue;
        Rigidbody* body = child.GetComponent<Rigidbody>();
        const SphereCollider* collider = child.GetComponent<SphereCollider>();
        if (!body || !collider || !body->enabled() || !collider->enabled()) continue;
        const Vector3 s = glm::abs(child.transform().lossyScale());
        const float r = std::abs(collider->radius()) * std::max({s.x, s.y, s.z});
        m_balls.push_back({body, child.transform().TransformPoint(collider->center()), r, !body->isKinematic(), false});
    }
    if (m_balls.empty()) return;

    const Vector3 s = glm::abs(t.lossyScale());
    const float scale = std::max({s.x, s.y, s.z});
    const Vector3 bowlCentre = t.TransformPoint(center);
    const float bowlRadius = radius * scale;
    const Vector3 up = glm::normalize(t.TransformDirection(Axis::Forward));  // local z
    const Vector3 floorPoint = t.TransformPoint(Vector3(0.0f, 0.0f, floorHeight));

    // Where the bodies stood after the move, to turn the pushes into velocity.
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
                const Vector3 n = dist > 1e-6f ? d / dist : t.TransformDirection(Axis::Right);
                const float overlap = reach - dist;
                const float shareA = a.moves ? (b.moves ? 0.5f : 1.0f) : 0.0f;
                a.position -= n * (overlap * shareA);
                b.position += n * (overlap * (1.0f - shareA));
                a.touched = b.touched = true;
            }
        }
        for (Ball& ball : m_balls) {
            if (!ball.moves) continue;
            const Vector3 out = ball.position - bowlCentre;
            const float room = std::max(0.0f, bowlRadius - ball.radius);
            if (const float len = glm::length(out); len > room) {
                ball.position = bowlCentre + (len > 1e-6f ? out / len : up) * room;
                ball.touched = true;
            }
            if (const float height = glm::dot(ball.position - floorPoint, up); height < ball.radius) {
                ball.position += up * (ball.radius - height);
                ball.touched = true;
            }
        }
    }

    const float keep = std::max(0.0f, 1.0f - damping * step);
    for (std::size_t i = 0; i < m_balls.size(); ++i) {
        Ball& ball = m_balls[i];
        if (!ball.moves) continue;
        const Vector3 push = ball.position - m_moved[i];
        if (glm::dot(push, push) == 0.0f && !ball.touched) continue;
        Vector3 pushSpeed = push / step;
        if (const float speed = glm::length(pushSpeed); speed > maxPushSpeed) pushSpeed *= maxPushSpeed / speed;
        Vector3 velocity = ball.body->velocity() + pushSpeed;
        if (ball.touched) velocity *= keep;
        ball.body->SetVelocity(velocity);
        Transform& bt = ball.body->transform();
        bt.SetPosition(bt.position() + push);
    }
}

}  // namespace pimo::platform

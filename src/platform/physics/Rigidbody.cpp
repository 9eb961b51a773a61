/*
 * Collects forces between physics steps and turns them into motion in Integrate. AddForce sorts
 * its input into a pending acceleration, which is scaled by the step, and a pending velocity
 * change, which is not; Integrate spends both and clears them. Enabling and disabling the
 * component enter it in the physics world and take it out.
 */
#include "platform/physics/Rigidbody.hpp"

#include <cmath>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

// Pending forces, the force count and the registration state are left out, so a copy starts with
// their defaults.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      m_isKinematic(other.m_isKinematic),
      m_useGravity(other.m_useGravity),
      m_mass(other.m_mass),
      m_velocity(other.m_velocity) {}

void Rigidbody::SetIsKinematic(bool kinematic) {
    m_isKinematic = kinematic;
    if (kinematic) {
        m_velocity = Vector3(0.0f);
        m_pendingAcceleration = Vector3(0.0f);
        m_pendingVelocityChange = Vector3(0.0f);
    }
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated test so that NaN is refused too; AddForce divides by this value.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody: mass must be above zero; kept " + std::to_string(m_mass));
        return;
    }
    m_mass = mass;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    ++m_forceCount;
    m_lastForce = force;
    if (m_isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            // Divided by the mass at the time of the call; a later SetMass leaves what is already
            // pending unchanged.
            m_pendingAcceleration += force / m_mass;
            break;
        case ForceMode::Acceleration:
            m_pendingAcceleration += force;
            break;
        case ForceMode::Impulse:
            m_pendingVelocityChange += force / m_mass;
            break;
        case ForceMode::VelocityChange:
            m_pendingVelocityChange += force;
            break;
    }
}

void Rigidbody::Integrate(float step, const Vector3& gravity) {
    if (m_isKinematic) return;
    Vector3 acceleration = m_pendingAcceleration;
    if (m_useGravity) acceleration += gravity;
    // Velocity is updated before the move, so the move uses the new one: from rest with gravity
    // -9.81 and a step of 0.02, velocity becomes -0.1962 and the body drops 0.003924.
    m_velocity += m_pendingVelocityChange + acceleration * step;
    m_pendingAcceleration = Vector3(0.0f);
    m_pendingVelocityChange = Vector3(0.0f);
    if (m_velocity != Vector3(0.0f)) {
        Transform& t = transform();
        t.SetPosition(t.position() + m_velocity * step);
    }
}

void Rigidbody::OnEnable() { PhysicsWorld::Instance().Register(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Instance().Unregister(*this); }

}  // namespace pimo::platform

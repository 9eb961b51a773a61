#pragma once
// Marks an object (and the colliders on it and below it) as a moving body
// for the contact pass. A kinematic body is moved by code alone; a dynamic
// one is carried by its velocity and gravity each physics step, with no
// collision response. Forces are counted; a kinematic body ignores them.
#include <cstdint>

#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {

enum class ForceMode {
    Force,           // mass * distance / s^2, applied over the step
    Impulse,         // mass * distance / s, applied at once
    Acceleration,    // distance / s^2, mass ignored
    VelocityChange,  // distance / s, mass ignored
};

class Rigidbody final : public Component {
public:
    PIMO_COMPONENT(Rigidbody)
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    bool isKinematic() const { return m_isKinematic; }
    // Turning kinematic clears the velocity and any pending force.
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool use) { m_useGravity = use; }
    float mass() const { return m_mass; }
    // Values at or below zero are refused with a warning.
    void SetMass(float mass);

    // World units per second. Only a dynamic body moves by it.
    const Vector3& velocity() const { return m_velocity; }
    void SetVelocity(const Vector3& velocity) { m_velocity = velocity; }

    // Applied in the next physics step on a dynamic body; counted either way.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    int forceCount() const { return m_forceCount; }
    const Vector3& lastForce() const { return m_lastForce; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    // One step: forces, then gravity, then the move.
    void Integrate(float step, const Vector3& gravity);

    bool m_isKinematic = false;
    bool m_useGravity = true;
    float m_mass = 1.0f;
    Vector3 m_velocity{0.0f};
    Vector3 m_pendingAcceleration{0.0f};    // distance / s^2 for the next step
    Vector3 m_pendingVelocityChange{0.0f};  // distance / s for the next step
    int m_forceCount = 0;
    Vector3 m_lastForce{0.0f};
    // Live state, kept by the physics world (never copied).
    std::uint64_t m_serial = 0;
    bool m_registered = false;
};

}  // namespace pimo::platform

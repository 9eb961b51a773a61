#pragma once
// On the main camera: flies a particle trail from a point of the screen (or
// of the world) to a point of the world, then shows an explosion and a
// fanfare at the target. The main menu celebrates new progress with it.
#include "platform/engine/Routine.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo {

namespace platform {
class Camera;
class ParticleSystem;
}  // namespace platform

class CameraToWorldParticle final : public platform::Component {
public:
    PIMO_COMPONENT(CameraToWorldParticle)

    // How far from the camera the start is looked for on the layer "UI".
    static constexpr float kStartRayLength = 5.0f;

    // Scene data: the camera, the deviation profile over 0..1 and the fanfare template.
    void SetCamera(platform::Camera* camera) { m_cam = camera; }
    void SetCurve(platform::AnimationCurve curve) { m_curve = std::move(curve); }
    void SetFanfareTemplate(const platform::GameObject* fanfare) { m_fanfareText = fanfare; }

    // A trail from a screen point (pixels): the start is where the ray through
    // it first meets a "UI" collider within 5 units, or the point 5 units along
    // the ray when it meets none.
    void ShowTrailingParticle(const platform::GameObject* trailParticle, const platform::Vector2& screenPos,
                              const platform::Vector3& targetWorldPos, const platform::GameObject* explosionParticle,
                              float duration, float maxDeviation, float delay);
    // The flight from a world point, as a routine of this component.
    platform::Routine ShowTrailingParticle(const platform::GameObject* trailParticle,
                                           const platform::Vector3& startWorldPos,
                                           const platform::Vector3& targetWorldPos,
                                           const platform::GameObject* explosionParticle, float duration,
                                           float maxDeviation, float delay);
    // Clears the trail's particles now and destroys the instances after `time` seconds.
    void ClearParticles(float time);

    // The live instances (nullptr when absent).
    platform::GameObject* trail() const { return m_trail.get(); }
    platform::GameObject* explosion() const { return m_explosion.get(); }
    platform::GameObject* fanfare() const { return m_fanfare.get(); }
    // Where the last screen-point trail started.
    const platform::Vector3& lastStart() const { return m_lastStart; }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Camera* m_cam = nullptr;  // borrowed
    platform::AnimationCurve m_curve;
    const platform::GameObject* m_fanfareText = nullptr;  // template
    platform::Weak<platform::GameObject> m_trail;
    platform::Weak<platform::GameObject> m_explosion;
    platform::Weak<platform::GameObject> m_fanfare;
    platform::Weak<platform::ParticleSystem> m_particle;
    platform::Vector3 m_lastStart{0.0f};
};

}  // namespace pimo

#pragma once
// The hero's body: the visible hero below the controller's node. It owns no
// movement of its own. It turns hero states into animation states (with
// random and bike variants), plays death animations, switches between the
// running and the rolling collider, answers whether the hero stands on
// ground, reports ramps below him every frame, keeps his ground shadow,
// shows the bike and helmet, reports collisions to the controller and counts
// the obstacles he jumps or slides past.
#include <string>
#include <vector>

#include "hero/IMainCharacter.hpp"
#include "platform/events/Event.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/services/analytics/AnalyticsParams.hpp"

namespace pimo::platform {
class Collider;
class MeshRenderer;
class Routine;
}  // namespace pimo::platform

namespace pimo {

class CharacterControl;

class MainCharacter final : public platform::Component, public IMainCharacter {
public:
    PIMO_COMPONENT(MainCharacter)

    static constexpr unsigned RAMP = 4096;        // layer 12
    static constexpr unsigned LANE = 6144;        // layers 11 and 12
    static constexpr unsigned SHADOWABLE = 6144;  // layers 11 and 12
    static constexpr const char* RAMP_TAG = "Ramp";


    // --- lifecycle ---
    // Moves the shadow beside the body and listens for the run stopping.
    void Awake() override;
    void Start() override;
    // Ramp report, then the shadow.
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void RemapReferences(const platform::CloneMap& map) override;

    // --- IMainCharacter ---
    void SetLocalPosition(const platform::Vector3& newPos) override;
    void SetLocalRotation(const platform::Quaternion& newPos) override;
    void SetCharacterCollision(ICharacterCollision* icc, EntryPointCollider* epc) override;
    platform::Transform& transform() const override { return Component::transform(); }
    bool CheckGrounded() const override;
    bool IsHome() const override { return isHome; }
    void SetIsHome(bool home) override { isHome = home; }
    platform::Animator* animator() const override { return _animator; }
    platform::GameObject* shadow() const override;
    void UpdateShadow() override;
    void SetAnimation(CharacterState state) override;
    void PlayDeathAnimation(DeathAnim death) override;
    bool SetCollider(CharacterState state) override;
    void ShowHelm() override;
    void HideHelm() override;
    void ShowBike() override;
    void HideBike() override;
    void PlayLayeredAnimation(int layer, std::string_view id) override;
    PimoAnimation* GetPimoAnimation() const override { return pimoAnimation; }
    ICharacterControl* GetCharacterControl() const override { return characterControl; }
    void PlayAnimation(std::string_view animationName) override;

    // --- bound ---
    ICharacterCollision* icc = nullptr;         // the controller, where collisions go
    ICharacterControl* characterControl = nullptr;  // the same controller
    EntryPointCollider* ec = nullptr;           // the lane trigger

    // --- settings of the character object ---
    platform::Animator* _animator = nullptr;
    PimoAnimation* pimoAnimation = nullptr;
    platform::Transform* pimoAnimTransform = nullptr;  // the animated model; origin of the shadow ray
    platform::Transform* _shadow = nullptr;
    platform::MeshRenderer* helm = nullptr;
    std::vector<platform::MeshRenderer*> bike;
    platform::Collider* runCollider = nullptr;
    platform::Collider* rollCollider = nullptr;
    platform::Vector3 doubleUp{0.0f, 2.0f, 0.0f};  // origin offset of the ramp ray
    platform::Vector3 halfUp{0.0f, 0.5f, 0.0f};    // origin offset of the ground ray
    float groundCast = 0.55f;                      // length of the ground ray

    // --- state ---
    bool isBike = false;          // the bike is shown; picks the bike variants
    bool isRoll = false;          // the last plain slide was a roll
    bool _obstaclePassed = false;  // an obstacle-passing check runs
    bool isHome = false;          // on the home screen; no behaviour here

private:
    void RunChoice();
    void JumpChoice();
    void SlideChoice();
    void RiseChoice();
    void Play(std::string_view state);
    void PlaySlideSound(const char* sound);
    bool ControllerSliding() const;
    platform::Routine CheckObstaclePassing();

    const CharacterControl* m_control = nullptr;  // the controller's flags (isCrashed, isJumping)
    platform::Subscription m_onCharacterStopped;
    // The struck obstacle's name and the "crashed" event's values, set in place at each hit.
    std::string m_obstacleName;
    platform::AnalyticsParams m_crashParams{{"obstacle_name", ""}, {"obstacle_death_anim_tag", ""}};
};

}  // namespace pimo

#pragma once
// Base of every pickup lying on the track: a pooled track object that tests
// every frame whether the hero has reached it (by distance, only while the
// run runs), with the hooks its subclasses fill, a ground shadow placed at
// each spawn and the run's count of power pickups.
#include "core/PowerUpData.hpp"
#include "platform/events/Event.hpp"
#include "track/ATrackObject.hpp"

namespace pimo::platform {
class Animator;
class GameObject;
}  // namespace pimo::platform

namespace pimo {

class IGameplayManager;
class IMainCharacter;
class IMainGameManager;
struct GameplaySetting;
struct PowerUpScriptable;

class APickableTrackObject : public ATrackObject {
public:
    // Layers that receive a pickup's shadow.
    static constexpr const char* kShadowLayers[] = {"Lane", "Ramp"};
    static inline const platform::Vector3 ShadowVerticalAdjustment{0.0f, 0.01f, 0.0f};
    // The shared power-up table, stored at the first spawn that takes references.
    static inline PowerUpData* SharedPowerUpData = nullptr;
    // Power pickups (bike and friendship items) taken in the current run.
    static inline int SingleRunPowerUpUsage = 0;

    // Binds, then finds the animator on the object or below and switches it off.
    void SetTrackManager(ITrackManager* manager) override;
    void Spawn() override;
    // Component off, out of play, animator off.
    void Despawn() override;
    void Awake() override;
    void OnDestroy() override;
    // The per-frame step: the subclass's work, then the pickup test.
    void Update() final;

    virtual void CharacterStoppedListener() {}
    virtual void OnUpdateWhileSpawned() {}
    virtual void OnPickUp() {}
    // Within `powerUpPickupDistance` of the point one unit above the hero; never twice.
    virtual bool CheckPickUp();
    virtual float GetSqrDistanceToMainCharacter() const;

    void SetAnimatorState(bool enabled);
    // The shared level record of `type` at the player's friendship level; nullptr when there is none.
    PowerUpLevelModel* GetPowerUpModel(PowerUpType type) const;

    bool IsPickedUp = false;
    platform::GameObject* shadowSprite = nullptr;  // optional, on the template

protected:
    APickableTrackObject() = default;
    APickableTrackObject(const APickableTrackObject& other)
        : ATrackObject(other), shadowSprite(other.shadowSprite) {}
    void RemapReferences(const platform::CloneMap& map) override;

    // The run controller through the track, or nullptr while unbound.
    IGameplayManager* gameplay() const;
    IMainGameManager* mainGameManager() const;
    // The hero body's node (taken at the first spawn), or nullptr.
    platform::Transform* heroBody() const;

    IMainCharacter* MainCharacter = nullptr;
    const GameplaySetting* gameplaySetting = nullptr;
    const PowerUpScriptable* PowerUpSetting = nullptr;
    platform::Animator* anim = nullptr;

private:
    void TakeReferences();
    void PlaceShadow();

    platform::Subscription m_stoppedListener;
};

}  // namespace pimo

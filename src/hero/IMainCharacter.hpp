#pragma once
// The hero's body as every part of the game but its controller sees it:
// animation states, death animations, colliders, ground test, shadow, bike
// and helmet.
#include <string_view>

#include "hero/CharacterState.hpp"
#include "platform/math/MathTypes.hpp"
#include "track/DeathAnim.hpp"

namespace pimo::platform {
class Animator;
class GameObject;
class Transform;
}  // namespace pimo::platform

namespace pimo {

class EntryPointCollider;
class ICharacterCollision;
class ICharacterControl;
class PimoAnimation;

class IMainCharacter {
public:
    virtual ~IMainCharacter() = default;

    virtual void SetLocalPosition(const platform::Vector3& newPos) = 0;
    virtual void SetLocalRotation(const platform::Quaternion& newPos) = 0;
    // Binds the controller (also as ICharacterControl) and hands it to the lane trigger.
    virtual void SetCharacterCollision(ICharacterCollision* icc, EntryPointCollider* epc) = 0;
    virtual platform::Transform& transform() const = 0;
    // Ground (lane or ramp) within reach under the feet; always true below height -1.
    virtual bool CheckGrounded() const = 0;
    virtual bool IsHome() const = 0;
    virtual void SetIsHome(bool home) = 0;
    virtual platform::Animator* animator() const = 0;
    virtual platform::GameObject* shadow() const = 0;
    // Places, tilts and scales the ground shadow; hides it without ground below.
    virtual void UpdateShadow() = 0;
    // Plays the animation state of a hero state (random and bike variants).
    virtual void SetAnimation(CharacterState state) = 0;
    virtual void PlayDeathAnimation(DeathAnim death) = 0;
    // RUNNING or ROLL; any other state is refused (false, logged) and changes nothing.
    virtual bool SetCollider(CharacterState state) = 0;
    virtual void ShowHelm() = 0;
    virtual void HideHelm() = 0;
    virtual void ShowBike() = 0;
    virtual void HideBike() = 0;
    virtual void PlayLayeredAnimation(int layer, std::string_view id) = 0;
    virtual PimoAnimation* GetPimoAnimation() const = 0;
    virtual ICharacterControl* GetCharacterControl() const = 0;
    // Plays a state by name on the first layer that has it.
    virtual void PlayAnimation(std::string_view animationName) = 0;
};

}  // namespace pimo

#pragma once
// The hero's body as the run controller and the hero controller drive it:
// its node inside the controller's, the states and animations it shows, the
// bike and helmet meshes, its shadow and the home flag. Every member has a
// neutral default, so a stand-in body implements only what its test needs.
#include <string_view>

#include "core/CharacterState.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {
class Transform;
}

namespace pimo {

class IMainCharacter {
public:
    virtual ~IMainCharacter() = default;

    virtual platform::Transform& transform() const = 0;
    virtual void SetLocalPosition(const platform::Vector3& position);
    virtual void UpdateShadow() {}
    virtual void SetAnimation(CharacterState /*state*/) {}
    virtual void PlayDeathAnimation(DeathAnim /*death*/) {}
    virtual void ShowHelm() {}
    virtual void HideHelm() {}
    virtual void ShowBike() {}
    virtual void HideBike() {}
    // Plays the named state from its start on one animation layer.
    virtual void PlayLayeredAnimation(int /*layer*/, std::string_view /*id*/) {}
    virtual void SetAnimatorBool(std::string_view /*name*/, bool /*value*/) {}
    // Whether the hero stands on the home screen; no behaviour in the body.
    virtual bool IsHome() const { return m_isHome; }
    virtual void SetIsHome(bool home) { m_isHome = home; }

private:
    bool m_isHome = false;
};

}  // namespace pimo

#pragma once
// The hero controller as the run, the bosses, the track and the pickups see it.
namespace pimo::platform {
class Transform;
}

namespace pimo {

class ICharacterControl {
public:
    virtual ~ICharacterControl() = default;
    // The hero controller's own node: its world position is the hero's place on the track.
    virtual platform::Transform& transform() const = 0;
    // Current forward speed, world units per second.
    virtual float totalSpeed() const = 0;
};

}  // namespace pimo

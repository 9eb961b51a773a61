#pragma once
// On a super car ride's path object: where the ride ends, the first chunk
// is laid and the hero starts running.
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class SuperCarPath final : public platform::Component {
public:
    PIMO_COMPONENT(SuperCarPath)

    static constexpr float kLength = 160.0f;  // world units along +z

    // The same for every path: (0, 0, 160).
    platform::Vector3 GetFinishPosition() const { return platform::Vector3(0.0f, 0.0f, kLength); }
};

}  // namespace pimo

#pragma once
// A thrown boss obstacle: it learns where the boss stood so it can fly in from there.
#include "platform/math/MathTypes.hpp"

namespace pimo {

class IBossObstacle {
public:
    virtual ~IBossObstacle() = default;
    virtual void SetBossPosition(const platform::Vector3& position) = 0;
};

}  // namespace pimo

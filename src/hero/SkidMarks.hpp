#pragma once
// Where skid marks would be drawn behind a lane change; a placeholder that draws nothing.
#include "platform/math/MathTypes.hpp"

namespace pimo {

class SkidMarks {
public:
    void HideAll() {}
    void ResetSkidCount() {}
    void ShowSkidMarks(float /*from*/, float /*to*/, const platform::Vector3& /*position*/) {}
};

}  // namespace pimo

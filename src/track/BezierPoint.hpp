#pragma once
// One point of a chunk's path curve with its two control vectors, in the
// curve object's local space. The curve fills in the neighbours' positions
// and validates the controls so that they lie on one line.
#include "platform/math/MathTypes.hpp"

namespace pimo {

struct BezierPoint {
    platform::Vector3 localPosition{0.0f};
    platform::Vector3 worldPosition{0.0f};  // kept for the authoring side only
    platform::Vector3 controlToPrevPointVector{0.0f};
    float controlToPrevPointLength = 0.0f;
    platform::Vector3 controlToNextPointVector{0.0f};
    float controlToNextPointLength = 0.0f;
    bool makeControlToPrevPointStraight = false;  // one-shot: aim the previous-side control at the previous point
    bool makeControlToNextPointStraight = false;  // one-shot: aim the next-side control at the next point
    bool lockControls = false;                    // authoring flag; no effect on the curve
    float lastControlToPrevPointLength = 0.0f;
    float lastControlToNextPointLength = 0.0f;
    platform::Vector3 lastControlToPrevPointVector{0.0f};  // never written by the curve
    platform::Vector3 lastControlToNextPointVector{0.0f};  // never written by the curve
    platform::Vector3 PrevPointPosition{0.0f};  // the neighbours' local positions, filled in by the curve
    platform::Vector3 NextPointPosition{0.0f};

    BezierPoint() = default;
    // Lengths from the vectors; the neighbours' positions at the control ends until the curve fills them in.
    BezierPoint(const platform::Vector3& position, const platform::Vector3& toPrev, const platform::Vector3& toNext);

    const platform::Vector3& LocalPosition() const { return localPosition; }
    const platform::Vector3& ControlToPrevPointVector() const { return controlToPrevPointVector; }
    const platform::Vector3& ControlToNextPointVector() const { return controlToNextPointVector; }

    // Applies the lengths and the straightening requests, then puts the two
    // controls on one line, pointing apart, each with its own length.
    void Validate();
};

}  // namespace pimo

/*
 * Builds a curve point from its two control vectors and brings lengths and directions back into
 * agreement after an edit. Validate compares each length with a remembered copy, so a length
 * changed by itself is noticed and applied to its vector. The neighbours' positions must be
 * current before a straightening request is handled, since the controls are aimed at them.
 */
#include "track/BezierPoint.hpp"

#include <algorithm>

#include "platform/math/VectorMath.hpp"

namespace pimo {

using platform::Normalized;
using platform::Vector3;

namespace {
// Two vectors differ when their difference is not negligible.
bool Differ(const Vector3& a, const Vector3& b) { return platform::SqrMagnitude(a - b) >= 1e-10f; }
}  // namespace

// The remembered lengths start equal to the real ones, so Validate rescales nothing until a length
// is edited.
BezierPoint::BezierPoint(const Vector3& position, const Vector3& toPrev, const Vector3& toNext)
    : localPosition(position),
      controlToPrevPointVector(toPrev),
      controlToPrevPointLength(platform::Magnitude(toPrev)),
      controlToNextPointVector(toNext),
      controlToNextPointLength(platform::Magnitude(toNext)),
      lockControls(true),
      lastControlToPrevPointLength(controlToPrevPointLength),
      lastControlToNextPointLength(controlToNextPointLength),
      PrevPointPosition(position + toPrev),
      NextPointPosition(position + toNext) {}

void BezierPoint::Validate() {
    controlToPrevPointLength = std::max(0.0f, controlToPrevPointLength);
    if (controlToPrevPointLength != lastControlToPrevPointLength) {
        controlToPrevPointVector = Normalized(controlToPrevPointVector) * controlToPrevPointLength;
        lastControlToPrevPointLength = controlToPrevPointLength;
    }
    if (makeControlToPrevPointStraight) {
        controlToPrevPointVector = Normalized(PrevPointPosition - localPosition) * controlToPrevPointLength;
        controlToNextPointVector = -Normalized(controlToPrevPointVector) * controlToNextPointLength;
        makeControlToPrevPointStraight = false;
    }
    // While the remembered vector is zero, a previous-side control that is not negligible passes
    // this test and decides the line: previous (0, 0, -2) with a next length of 3 gives next (0,
    // 0, 3).
    if (Differ(controlToPrevPointVector, lastControlToPrevPointVector))
        controlToNextPointVector = -Normalized(controlToPrevPointVector) * controlToNextPointLength;

    controlToNextPointLength = std::max(0.0f, controlToNextPointLength);
    if (controlToNextPointLength != lastControlToNextPointLength) {
        controlToNextPointVector = Normalized(controlToNextPointVector) * controlToNextPointLength;
        lastControlToNextPointLength = controlToNextPointLength;
    }
    // Runs after the previous-side steps, so with both requests set and a non-zero next length the
    // line ends up aimed at the next point.
    if (makeControlToNextPointStraight) {
        controlToNextPointVector = Normalized(NextPointPosition - localPosition) * controlToNextPointLength;
        controlToPrevPointVector = -Normalized(controlToNextPointVector) * controlToPrevPointLength;
        makeControlToNextPointStraight = false;
    }
    if (Differ(controlToNextPointVector, lastControlToNextPointVector))
        controlToPrevPointVector = -Normalized(controlToNextPointVector) * controlToPrevPointLength;

    // Read back from the vector, so the stored length is 0 when the vector is zero.
    controlToNextPointLength = platform::Magnitude(controlToNextPointVector);
    lastControlToNextPointLength = controlToNextPointLength;
}

}  // namespace pimo

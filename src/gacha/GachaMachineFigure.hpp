#pragma once
// One 3D gacha machine built from coloured primitives, in the figures' style
// (FigurePieces): a plinth and cabinet with a knob and a chute, a collar, a
// clear glass dome that holds the balls in a BallBowl, and a topper (a coin
// on the coin machine, a diamond on the premium one). Its animator's clips
// ("Animation/Gacha/GachaBox/<state>") move "Body" (the whole machine rocks
// and shakes), "Body/Knob" (the knob's turn) and "Body/Topper" (it spins);
// "Body/Knob/Dial" is left to the player's drag.
#include <array>

#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo {

namespace platform {
class GameObject;
}

struct GachaMachineFigure {
    // Ball colours in GachaponUI3D::kColors order: red, green, blue, purple, silver.
    static const std::array<platform::Color, 5> kBallColors;
    static constexpr platform::Color kCoinMachine = platform::Color::FromBytes(236, 84, 92);
    static constexpr platform::Color kPremiumMachine = platform::Color::FromBytes(132, 86, 220);
    // Diameter of a ball in its container's units (the container is scaled by kContainerScale).
    static constexpr float kBallSize = 0.08f;
    static constexpr float kContainerScale = 0.8f;

    struct Parts {
        platform::GameObject* body = nullptr;       // rocks under the box's animator
        platform::GameObject* container = nullptr;  // the balls' parent: local z up, a BallBowl on it
        platform::GameObject* dial = nullptr;       // the knob's face, turned by the drag
        platform::Vector3 knobLocal{0.0f};          // the knob's centre in the box's frame
    };
    // Builds the pieces under `box` (whose origin stands on the floor below the machine).
    static Parts Build(platform::GameObject& box, bool premium);
    // A ball template's look: a sphere in its colour with a glint.
    static void BuildBall(platform::GameObject& root, int colour);
    // The falling ball's two halves ("Top", "Bottom") under `ball`.
    static void BuildFallingBall(platform::GameObject& ball, platform::GameObject*& top, platform::GameObject*& bottom);
    // Five dots along the knob's turn that hint at the drag, under `parent` at `knob`.
    static void BuildTurnHint(platform::GameObject& hint);
};

}  // namespace pimo

#include "gacha/GachaMachineFigure.hpp"

#include <cmath>
#include <string>

#include "core/FigurePieces.hpp"
#include "platform/physics/BallBowl.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveShape;
using platform::Vector3;
using P = FigurePieces;

const std::array<Color, 5> GachaMachineFigure::kBallColors = {
    Color::FromBytes(236, 70, 70), Color::FromBytes(70, 200, 110), Color::FromBytes(70, 130, 240),
    Color::FromBytes(170, 90, 230), Color::FromBytes(205, 210, 222)};

namespace {

constexpr Color kGlass = Color::FromBytes(214, 238, 255, 64);
constexpr Color kGlint = Color::FromBytes(255, 255, 255, 150);
constexpr Color kWhite = Color::FromBytes(250, 250, 252);
constexpr Color kSlot = Color::FromBytes(40, 40, 60);
constexpr Color kGold = Color::FromBytes(255, 196, 60);
constexpr Color kSilver = Color::FromBytes(214, 220, 236);
constexpr Color kDiamond = Color::FromBytes(110, 220, 255);

// The machine's parts stand on its plinth, whose foot is the body's origin.
constexpr float kFoot = 0.8f;
constexpr float kDomeY = 1.56f;
constexpr float kDomeSize = 0.46f;
constexpr float kKnobY = 1.2f;
constexpr float kFront = -0.17f;  // the cabinet's front face

Color Darker(const Color& c, float by = 0.25f) { return Color::Lerp(c, Color::Black, by); }
Color Lighter(const Color& c, float by = 0.35f) { return Color::Lerp(c, Color::White, by); }
Vector3 At(float x, float y, float z) { return Vector3(x, y - kFoot, z); }

}  // namespace

GachaMachineFigure::Parts GachaMachineFigure::Build(GameObject& box, bool premium) {
    const Color body = premium ? kPremiumMachine : kCoinMachine;
    const Color trim = premium ? kSilver : kGold;
    Parts parts;
    GameObject& root = P::Joint(box, "Body", Vector3(0.0f, kFoot, 0.0f));
    parts.body = &root;

    P::Add(root, "Plinth", PrimitiveShape::Box, {0.52f, 0.06f, 0.4f}, At(0.0f, 0.83f, 0.0f), Darker(body, 0.35f));
    P::Add(root, "Cabinet", PrimitiveShape::Box, {0.46f, 0.46f, 0.34f}, At(0.0f, 1.09f, 0.0f), body);
    P::Add(root, "Panel", PrimitiveShape::Box, {0.34f, 0.38f, 0.012f}, At(0.0f, 1.1f, kFront - 0.006f), Lighter(body));
    P::Add(root, "Trim", PrimitiveShape::Box, {0.48f, 0.03f, 0.36f}, At(0.0f, 1.325f, 0.0f), trim);

    // The knob: a rim on the panel, and the dial the player turns.
    GameObject& knob = P::Joint(root, "Knob", At(0.0f, kKnobY, kFront - 0.02f));
    parts.knobLocal = Vector3(0.0f, kKnobY, kFront - 0.02f);
    P::Add(knob, "KnobRim", PrimitiveShape::Cylinder, {0.17f, 0.016f, 0.17f}, Vector3(0.0f, 0.0f, 0.008f),
           Darker(body), Vector3(90.0f, 0.0f, 0.0f));
    GameObject& dial = P::Joint(knob, "Dial", Vector3(0.0f));
    parts.dial = &dial;
    P::Add(dial, "KnobDisc", PrimitiveShape::Cylinder, {0.15f, 0.03f, 0.15f}, Vector3(0.0f), kWhite,
           Vector3(90.0f, 0.0f, 0.0f));
    P::Add(dial, "KnobGrip", PrimitiveShape::Box, {0.15f, 0.036f, 0.036f}, Vector3(0.0f, 0.0f, -0.028f), trim);
    P::Add(dial, "KnobHub", PrimitiveShape::Sphere, {0.05f, 0.05f, 0.03f}, Vector3(0.0f, 0.0f, -0.045f),
           Darker(trim, 0.15f));

    // The chute the drawn ball rolls out of, and the coin slot.
    P::Add(root, "Chute", PrimitiveShape::Box, {0.16f, 0.09f, 0.03f}, At(0.0f, 0.985f, kFront - 0.02f), kSlot);
    P::Add(root, "ChuteLip", PrimitiveShape::Box, {0.18f, 0.024f, 0.07f}, At(0.0f, 0.93f, kFront - 0.03f),
           Darker(body, 0.15f));
    P::Add(root, "CoinSlot", PrimitiveShape::Box, {0.03f, 0.07f, 0.014f}, At(0.125f, 1.215f, kFront - 0.012f), kSlot);

    // The collar, the dome and what holds the balls.
    P::Add(root, "Collar", PrimitiveShape::Cylinder, {0.4f, 0.05f, 0.4f}, At(0.0f, 1.345f, 0.0f), trim);
    GameObject& container = root.AddChild(premium ? "PremiumContainer" : "CoinContainer");
    const float bowlRadius = 0.5f * kDomeSize - 0.01f;
    container.transform().SetLocalPosition(At(0.0f, kDomeY - bowlRadius, 0.0f));
    container.transform().SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));  // local z up
    container.transform().SetLocalScale(Vector3(kContainerScale));
    auto& bowl = container.AddComponent<platform::BallBowl>();
    bowl.radius = bowlRadius / kContainerScale;
    bowl.center = Vector3(0.0f, 0.0f, bowl.radius);
    bowl.floorHeight = 0.035f / kContainerScale;  // level with the collar's top
    parts.container = &container;
    P::Add(root, "Dome", PrimitiveShape::Sphere, Vector3(kDomeSize), At(0.0f, kDomeY, 0.0f), kGlass);
    P::Add(root, "Glint", PrimitiveShape::Capsule, {0.022f, 0.13f, 0.01f}, At(-0.14f, kDomeY + 0.06f, -0.19f), kGlint,
           Vector3(0.0f, 0.0f, -28.0f));

    // The topper spins when the view zooms out: a coin, or a diamond.
    GameObject& topper = P::Joint(root, "Topper", At(0.0f, kDomeY + 0.5f * kDomeSize, 0.0f));
    P::Add(topper, "Cap", PrimitiveShape::Cylinder, {0.13f, 0.04f, 0.13f}, Vector3(0.0f, 0.01f, 0.0f), trim);
    if (premium)
        P::Add(topper, "Diamond", PrimitiveShape::Box, {0.075f, 0.075f, 0.075f}, Vector3(0.0f, 0.085f, 0.0f), kDiamond,
               Vector3(35.0f, 0.0f, 45.0f));
    else
        P::Add(topper, "Coin", PrimitiveShape::Cylinder, {0.1f, 0.02f, 0.1f}, Vector3(0.0f, 0.085f, 0.0f), kGold,
               Vector3(90.0f, 0.0f, 0.0f));
    return parts;
}

void GachaMachineFigure::BuildBall(GameObject& root, int colour) {
    auto& renderer = root.AddComponent<platform::MeshRenderer>(PrimitiveShape::Sphere, Vector3(kBallSize));
    renderer.material().SetColor(kBallColors[static_cast<std::size_t>(colour)]);
    // Balls keep the screen's rotation: the glint stays on the side towards the light.
    P::Add(root, "Glint", PrimitiveShape::Sphere, Vector3(0.022f), Vector3(-0.016f, 0.02f, -0.028f), kGlint);
}

void GachaMachineFigure::BuildFallingBall(GameObject& ball, GameObject*& top, GameObject*& bottom) {
    top = &P::Add(ball, "Top", PrimitiveShape::Sphere, {0.11f, 0.07f, 0.11f}, Vector3(0.0f, 0.018f, 0.0f), kWhite);
    bottom = &P::Add(ball, "Bottom", PrimitiveShape::Sphere, {0.11f, 0.07f, 0.11f}, Vector3(0.0f, -0.018f, 0.0f),
                     kBallColors[0]);
}

void GachaMachineFigure::BuildTurnHint(GameObject& hint) {
    // A quarter turn clockwise round the knob, growing towards its end.
    for (int i = 0; i < 5; ++i) {
        const float a = glm::radians(150.0f - 25.0f * static_cast<float>(i));
        const float size = 0.014f + 0.005f * static_cast<float>(i);
        P::Add(hint, "Dot" + std::to_string(i), PrimitiveShape::Sphere, Vector3(size),
               Vector3(0.12f * std::cos(a), 0.12f * std::sin(a), 0.0f), kWhite);
    }
}

}  // namespace pimo

/*
 * Builds the friends' figures out of primitive shapes, and maps a friend's name to its value and
 * that value to its colour. Build adds a root object under the parent, lets Base make the shared
 * body and head in the friend's proportions, then adds the pieces that tell the friends apart.
 * Pieces of the face hang on the head that Base returns, while tails and wings hang on the root.
 * Nothing is kept between calls.
 */
#include "social/FriendFigures.hpp"

#include "core/FigurePieces.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "shell/ItemIcons.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveShape;
using platform::Vector3;
using P = FigurePieces;

namespace {

constexpr Color kWhite = Color::FromBytes(255, 255, 255);
constexpr Color kInk = Color::FromBytes(34, 40, 60);
constexpr Color kCream = Color::FromBytes(255, 240, 220);

// Halfway to white with the alpha unchanged: a channel of 0.2 becomes 0.6.
Color Lighter(const Color& c) { return Color(0.5f * (c.r + 1.0f), 0.5f * (c.g + 1.0f), 0.5f * (c.b + 1.0f), c.a); }
// Each channel falls to 70 percent, so 0.5 becomes 0.35, and the alpha is kept.
Color Darker(const Color& c) { return Color(0.7f * c.r, 0.7f * c.g, 0.7f * c.b, c.a); }

// Build fills this by position, as width, height, head size, so reordering the fields would
// reshape every friend without a compile error.
struct Proportions {
    float bodyWidth = 0.74f;
    float bodyHeight = 0.86f;
    float headSize = 0.8f;
};

// The body, belly, arms, legs, head and eyes every friend shares.
GameObject& Base(GameObject& root, const Color& fur, const Color& belly, const Proportions& p) {
    // The side is -1 for left and 1 for right; multiplying x and the tilt by it mirrors one set of
    // numbers into a pair.
    for (const float side : {-1.0f, 1.0f}) {
        P::Add(root, side < 0.0f ? "LeftLeg" : "RightLeg", PrimitiveShape::Capsule, {0.26f, 0.56f, 0.26f},
               {0.18f * side, 0.3f, 0.0f}, Darker(fur));
        // The arms follow the body's width: 0.5 * 0.74 + 0.1 puts them 0.47 from the middle, and
        // 0.59 for a width of 0.98.
        P::Add(root, side < 0.0f ? "LeftArm" : "RightArm", PrimitiveShape::Capsule, {0.2f, 0.56f, 0.2f},
               {(0.5f * p.bodyWidth + 0.1f) * side, 0.86f, 0.0f}, fur, {0.0f, 0.0f, 20.0f * side});
    }
    P::Add(root, "Body", PrimitiveShape::Capsule, {p.bodyWidth, p.bodyHeight, 0.9f * p.bodyWidth}, {0.0f, 0.86f, 0.0f},
           fur);
    P::Add(root, "Belly", PrimitiveShape::Sphere, {0.68f * p.bodyWidth, 0.6f * p.bodyHeight, 0.24f},
           {0.0f, 0.8f, 0.32f * p.bodyWidth}, belly);
    // The body's centre is fixed at 0.86, so the head goes up by half the body's height plus 0.32
    // of its own size, which sinks it a little into the body. The default proportions give 0.86 +
    // 0.43 + 0.256 = 1.546.
    const float headY = 0.86f + 0.5f * p.bodyHeight + 0.32f * p.headSize;
    GameObject& head = P::Add(root, "Head", PrimitiveShape::Sphere, {p.headSize, 0.92f * p.headSize, 0.92f * p.headSize},
                              {0.0f, headY, 0.0f}, fur);
    for (const float side : {-1.0f, 1.0f}) {
        // The depth grows with the head: at 0.42 of its size the eyes sit just inside the front,
        // which is at 0.46, and stand out through their own thickness. The pupil is a child of its
        // eye and is placed relative to it.
        GameObject& eye = P::Add(head, side < 0.0f ? "LeftEye" : "RightEye", PrimitiveShape::Sphere,
                                 {0.18f, 0.24f, 0.1f}, {0.15f * side, 0.05f, 0.42f * p.headSize}, kWhite);
        P::Add(eye, "Pupil", PrimitiveShape::Sphere, {0.1f, 0.14f, 0.06f}, {0.0f, -0.01f, 0.04f}, kInk);
    }
    return head;
}

}  // namespace

// The match is exact and case-sensitive: "Nessa" is found, while "nessa" or an empty name gives
// nullopt. A new friend needs an entry here, in ColourOf and in Build.
std::optional<FriendFigures::Friend> FriendFigures::Named(std::string_view name) {
    if (name == "Nessa") return Friend::Nessa;
    if (name == "Brumo") return Friend::Brumo;
    if (name == "Zeph") return Friend::Zeph;
    if (name == "Tansy") return Friend::Tansy;
    if (name == "Lulo") return Friend::Lulo;
    return std::nullopt;
}

Color FriendFigures::ColourOf(Friend who) {
    switch (who) {
        case Friend::Nessa: return ItemIcons::kNessa;
        case Friend::Brumo: return ItemIcons::kBrumo;
        case Friend::Zeph: return ItemIcons::kZeph;
        case Friend::Tansy: return ItemIcons::kTansy;
        case Friend::Lulo: return ItemIcons::kLulo;
    }
    // Reached only by a value outside the five friends, which gets the kPimo colour.
    return ItemIcons::kPimo;
}

// Each call adds another "Figure" under the parent and leaves earlier ones in place, so a caller
// that rebuilds has to remove the old one. The returned reference is to that new child.
GameObject& FriendFigures::Build(GameObject& parent, Friend who) {
    GameObject& root = parent.AddChild("Figure");
    const Color fur = ColourOf(who);
    // The cases have their own braces because each declares its own head reference, and a switch
    // may not jump past such an initialisation.
    switch (who) {
        case Friend::Nessa: {  // a slim cat with pointed ears, a bow and a curled tail
            GameObject& head = Base(root, fur, Lighter(fur), {0.62f, 0.8f, 0.78f});
            // A square box turned by 45 degrees stands on its corner, which makes the pointed ear.
            // The turn needs no mirroring, as a square looks the same either way.
            for (const float side : {-1.0f, 1.0f})
                P::Add(head, side < 0.0f ? "LeftEar" : "RightEar", PrimitiveShape::Box, {0.2f, 0.2f, 0.1f},
                       {0.22f * side, 0.34f, 0.0f}, fur, {0.0f, 0.0f, 45.0f});
            P::Add(head, "Bow", PrimitiveShape::Sphere, {0.3f, 0.14f, 0.1f}, {0.2f, 0.36f, 0.12f},
                   Color::FromBytes(255, 230, 90), {0.0f, 0.0f, -20.0f});
            // One thin box wider than the muzzle area serves as the whiskers of both sides.
            P::Add(head, "Whiskers", PrimitiveShape::Box, {0.56f, 0.02f, 0.02f}, {0.0f, -0.1f, 0.38f}, kInk);
            P::Add(root, "Tail", PrimitiveShape::Capsule, {0.12f, 0.7f, 0.12f}, {0.18f, 0.8f, -0.36f}, fur,
                   {-30.0f, 0.0f, -30.0f});
            break;
        }
        case Friend::Brumo: {  // a big round bear with round ears and a light muzzle
            GameObject& head = Base(root, fur, kCream, {0.98f, 0.96f, 0.86f});
            for (const float side : {-1.0f, 1.0f})
                P::Add(head, side < 0.0f ? "LeftEar" : "RightEar", PrimitiveShape::Sphere, {0.26f, 0.26f, 0.14f},
                       {0.32f * side, 0.34f, 0.0f}, fur);
            // The nose is a child of the muzzle, so its offset counts from there and it follows
            // when the muzzle is moved.
            GameObject& muzzle =
                P::Add(head, "Muzzle", PrimitiveShape::Sphere, {0.36f, 0.24f, 0.2f}, {0.0f, -0.14f, 0.36f}, kCream);
            P::Add(muzzle, "Nose", PrimitiveShape::Sphere, {0.14f, 0.09f, 0.08f}, {0.0f, 0.06f, 0.09f}, kInk);
            break;
        }
        case Friend::Zeph: {  // a round bird with wings, a beak and a crest
            GameObject& head = Base(root, fur, kWhite, {0.78f, 0.8f, 0.76f});
            P::Add(head, "Beak", PrimitiveShape::Sphere, {0.2f, 0.12f, 0.26f}, {0.0f, -0.06f, 0.4f},
                   Color::FromBytes(255, 176, 48));
            P::Add(head, "Crest", PrimitiveShape::Capsule, {0.1f, 0.34f, 0.1f}, {0.0f, 0.42f, -0.04f}, Darker(fur),
                   {-20.0f, 0.0f, 0.0f});
            // The wings hang on the root at 0.5 from the middle, next to the arms Base has already
            // placed at 0.49 for this body width.
            for (const float side : {-1.0f, 1.0f})
                P::Add(root, side < 0.0f ? "LeftWing" : "RightWing", PrimitiveShape::Sphere, {0.14f, 0.56f, 0.42f},
                       {0.5f * side, 0.96f, -0.04f}, Darker(fur), {0.0f, 0.0f, 30.0f * side});
            break;
        }
        case Friend::Tansy: {  // a rabbit with long ears, a flower and a puff of a tail
            GameObject& head = Base(root, fur, kCream, {0.7f, 0.8f, 0.76f});
            for (const float side : {-1.0f, 1.0f}) {
                // The tilt takes the opposite sign of the side, so the two ears lean apart. The
                // inner ear is a child and takes the same lean without an angle of its own.
                GameObject& ear = P::Add(head, side < 0.0f ? "LeftEar" : "RightEar", PrimitiveShape::Capsule,
                                         {0.16f, 0.62f, 0.12f}, {0.14f * side, 0.56f, -0.02f}, fur,
                                         {0.0f, 0.0f, -10.0f * side});
                P::Add(ear, "Inner", PrimitiveShape::Capsule, {0.08f, 0.44f, 0.04f}, {0.0f, 0.0f, 0.05f},
                       Color::FromBytes(255, 180, 190));
            }
            GameObject& flower = P::Add(head, "Flower", PrimitiveShape::Sphere, {0.2f, 0.2f, 0.06f},
                                        {-0.26f, 0.24f, 0.22f}, Color::FromBytes(255, 120, 150));
            P::Add(flower, "Centre", PrimitiveShape::Sphere, {0.08f, 0.08f, 0.04f}, {0.0f, 0.0f, 0.03f},
                   Color::FromBytes(255, 226, 80));
            P::Add(root, "Tail", PrimitiveShape::Sphere, {0.24f, 0.24f, 0.24f}, {0.0f, 0.6f, -0.34f}, kWhite);
            break;
        }
        case Friend::Lulo: {  // a fox with pointed ears, a mask and a big tail with a white tip
            GameObject& head = Base(root, fur, kCream, {0.7f, 0.84f, 0.8f});
            for (const float side : {-1.0f, 1.0f})
                P::Add(head, side < 0.0f ? "LeftEar" : "RightEar", PrimitiveShape::Capsule, {0.16f, 0.36f, 0.1f},
                       {0.24f * side, 0.36f, 0.0f}, Darker(fur), {0.0f, 0.0f, -24.0f * side});
            P::Add(head, "Mask", PrimitiveShape::Sphere, {0.5f, 0.3f, 0.2f}, {0.0f, -0.14f, 0.3f}, kCream);
            P::Add(head, "Nose", PrimitiveShape::Sphere, {0.1f, 0.08f, 0.08f}, {0.0f, -0.1f, 0.42f}, kInk);
            // The tail is turned about two axes; as its child, the white tip needs only an offset
            // along the tail's own length to stay at the end.
            GameObject& tail = P::Add(root, "Tail", PrimitiveShape::Capsule, {0.34f, 0.9f, 0.34f},
                                      {0.3f, 0.62f, -0.4f}, fur, {-40.0f, 0.0f, -40.0f});
            P::Add(tail, "TailTip", PrimitiveShape::Sphere, {0.3f, 0.3f, 0.3f}, {0.0f, 0.4f, 0.0f}, kWhite);
            break;
        }
    }
    // A value outside the five friends matches no case and gives back a root without pieces.
    return root;
}

}  // namespace pimo

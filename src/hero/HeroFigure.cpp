/*
 * Builds the hero as a tree of named primitives and later repaints or re-dresses that same tree.
 * Build creates the body parts and then, from one constant table, the accessory groups of every
 * look, with only the worn look's groups active. Nothing about a figure is kept outside the scene,
 * so Find recovers the parts by child name and ApplyCostume works from those pointers, recolouring
 * and toggling groups without creating objects. The name strings therefore tie building, finding
 * and dressing together and must agree. A small adapter offers building and dressing through
 * IHeroFigures, with catalogue ids in place of Costume values.
 */
#include "hero/HeroFigure.hpp"

#include <memory>
#include <string>

#include "core/FigurePieces.hpp"
#include "core/IHeroFigures.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveShape;
using platform::Vector3;

namespace {

// A coloured primitive as a child of `parent`.
GameObject& Piece(GameObject& parent, std::string name, PrimitiveShape shape, const Vector3& size,
                  const Vector3& position, const Color& color, const Vector3& euler = Vector3(0.0f)) {
    // The name arrives by value, so a literal at the call becomes a temporary string that is moved
    // on instead of copied again.
    return FigurePieces::Add(parent, std::move(name), shape, size, position, color, euler);
}

// Changes the colour inside the renderer's shared material rather than giving it a new one, so any
// other renderer holding that same material changes too. A null object, an object without a
// MeshRenderer and a renderer without a material are each skipped, which lets callers pass parts
// that Find did not locate.
void Recolour(GameObject* object, const Color& color) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<platform::MeshRenderer>())
        if (auto material = renderer->sharedMaterial()) material->SetColor(color);
}

// Where a costume piece hangs, and which of the costume's colours it takes.
enum class Attach { Head, Body, LeftArm };
// Names a colour slot of a Costume instead of a colour. ColourOf resolves it when a piece is
// painted, so the one table below serves every costume, greyed ones included.
enum class Role { Accent, Trim, Body };

// One row of the table. Look and attach together pick the group the piece goes into, and name
// identifies it inside that group. ApplyCostume looks pieces up by that name, so two rows with the
// same look and attach need different names.
struct CostumePiece {
    CostumeLook look;
    Attach attach;
    const char* name;
    PrimitiveShape shape;
    float size[3];
    // Measured from the centre of the head, body or arm, not from the feet: the ranger's brim at y
    // 0.34 sits above the middle of the head, which itself stands at 1.5 in the figure. A negative
    // x is the left side, as for the body parts.
    float position[3];  // in the part's own frame
    float euler[3];
    Role role;
};

// Every costume's pieces. A look's pieces sit in one group named after it
// ("RangerHat" under "Head"), the knight's shield under "LeftArm".
constexpr CostumePiece kCostumePieces[] = {
    {CostumeLook::RangerHat, Attach::Head, "Brim", PrimitiveShape::Cylinder, {1.0f, 0.05f, 0.96f}, {0.0f, 0.34f, 0.0f}, {-6.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::RangerHat, Attach::Head, "Crown", PrimitiveShape::Cylinder, {0.52f, 0.28f, 0.52f}, {0.0f, 0.48f, -0.02f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::RangerHat, Attach::Head, "Band", PrimitiveShape::Cylinder, {0.55f, 0.08f, 0.55f}, {0.0f, 0.39f, -0.02f}, {0.0f, 0.0f, 0.0f}, Role::Trim},
    {CostumeLook::SpaceHelmet, Attach::Head, "Dome", PrimitiveShape::Sphere, {0.9f, 0.46f, 0.84f}, {0.0f, 0.3f, -0.03f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::SpaceHelmet, Attach::Head, "Antenna", PrimitiveShape::Cylinder, {0.05f, 0.3f, 0.05f}, {0.0f, 0.62f, 0.0f}, {0.0f, 0.0f, 0.0f}, Role::Trim},
    {CostumeLook::SpaceHelmet, Attach::Head, "AntennaTip", PrimitiveShape::Sphere, {0.14f, 0.14f, 0.14f}, {0.0f, 0.8f, 0.0f}, {0.0f, 0.0f, 0.0f}, Role::Trim},
    {CostumeLook::SpaceHelmet, Attach::Head, "Collar", PrimitiveShape::Cylinder, {0.74f, 0.12f, 0.68f}, {0.0f, -0.36f, 0.0f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::KnightHelmet, Attach::Head, "Helm", PrimitiveShape::Sphere, {0.9f, 0.48f, 0.84f}, {0.0f, 0.28f, -0.03f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::KnightHelmet, Attach::Head, "LeftGuard", PrimitiveShape::Box, {0.1f, 0.4f, 0.34f}, {-0.41f, 0.02f, 0.04f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::KnightHelmet, Attach::Head, "RightGuard", PrimitiveShape::Box, {0.1f, 0.4f, 0.34f}, {0.41f, 0.02f, 0.04f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::KnightHelmet, Attach::Head, "NoseGuard", PrimitiveShape::Box, {0.07f, 0.2f, 0.06f}, {0.0f, 0.2f, 0.39f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::KnightHelmet, Attach::Head, "Plume", PrimitiveShape::Sphere, {0.16f, 0.4f, 0.46f}, {0.0f, 0.66f, 0.0f}, {-16.0f, 0.0f, 0.0f}, Role::Trim},
    {CostumeLook::KnightHelmet, Attach::LeftArm, "Shield", PrimitiveShape::Cylinder, {0.46f, 0.06f, 0.46f}, {-0.14f, -0.06f, 0.04f}, {0.0f, 0.0f, 90.0f}, Role::Accent},
    {CostumeLook::PirateHat, Attach::Head, "HatBrim", PrimitiveShape::Cylinder, {0.96f, 0.08f, 0.62f}, {0.0f, 0.36f, 0.0f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::PirateHat, Attach::Head, "HatCrown", PrimitiveShape::Sphere, {0.62f, 0.4f, 0.5f}, {0.0f, 0.46f, 0.0f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::PirateHat, Attach::Head, "Skull", PrimitiveShape::Sphere, {0.14f, 0.14f, 0.05f}, {0.0f, 0.48f, 0.25f}, {0.0f, 0.0f, 0.0f}, Role::Trim},
    {CostumeLook::PirateHat, Attach::Head, "EyePatch", PrimitiveShape::Cylinder, {0.2f, 0.03f, 0.24f}, {0.15f, 0.05f, 0.38f}, {90.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::PirateHat, Attach::Head, "PatchStrap", PrimitiveShape::Cylinder, {0.83f, 0.04f, 0.77f}, {0.0f, 0.1f, 0.0f}, {0.0f, 0.0f, -16.0f}, Role::Accent},
    {CostumeLook::ChefHat, Attach::Head, "HatBand", PrimitiveShape::Cylinder, {0.62f, 0.18f, 0.62f}, {0.0f, 0.38f, 0.0f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::ChefHat, Attach::Head, "HatPuff", PrimitiveShape::Sphere, {0.8f, 0.52f, 0.74f}, {0.0f, 0.64f, 0.0f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::NinjaMask, Attach::Head, "Mask", PrimitiveShape::Cylinder, {0.84f, 0.24f, 0.78f}, {0.0f, -0.2f, 0.0f}, {0.0f, 0.0f, 0.0f}, Role::Trim},
    {CostumeLook::NinjaMask, Attach::Head, "Headband", PrimitiveShape::Cylinder, {0.84f, 0.1f, 0.78f}, {0.0f, 0.2f, 0.0f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::NinjaMask, Attach::Head, "UpperTail", PrimitiveShape::Box, {0.08f, 0.05f, 0.36f}, {0.1f, 0.16f, -0.52f}, {20.0f, 20.0f, 0.0f}, Role::Accent},
    {CostumeLook::NinjaMask, Attach::Head, "LowerTail", PrimitiveShape::Box, {0.08f, 0.05f, 0.32f}, {-0.06f, 0.1f, -0.5f}, {34.0f, -16.0f, 0.0f}, Role::Accent},
    {CostumeLook::BearEars, Attach::Head, "LeftBigEar", PrimitiveShape::Sphere, {0.34f, 0.36f, 0.18f}, {-0.32f, 0.36f, 0.0f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::BearEars, Attach::Head, "RightBigEar", PrimitiveShape::Sphere, {0.34f, 0.36f, 0.18f}, {0.32f, 0.36f, 0.0f}, {0.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::BearEars, Attach::Head, "LeftInnerEar", PrimitiveShape::Sphere, {0.18f, 0.2f, 0.06f}, {-0.32f, 0.35f, 0.08f}, {0.0f, 0.0f, 0.0f}, Role::Trim},
    {CostumeLook::BearEars, Attach::Head, "RightInnerEar", PrimitiveShape::Sphere, {0.18f, 0.2f, 0.06f}, {0.32f, 0.35f, 0.08f}, {0.0f, 0.0f, 0.0f}, Role::Trim},
    {CostumeLook::BearEars, Attach::Head, "Nose", PrimitiveShape::Sphere, {0.12f, 0.08f, 0.06f}, {0.0f, -0.06f, 0.37f}, {0.0f, 0.0f, 0.0f}, Role::Trim},
    {CostumeLook::StarCape, Attach::Body, "Cape", PrimitiveShape::Box, {0.8f, 0.96f, 0.05f}, {0.0f, -0.08f, -0.36f}, {-8.0f, 0.0f, 0.0f}, Role::Accent},
    {CostumeLook::StarCape, Attach::Body, "CapeStar", PrimitiveShape::Sphere, {0.24f, 0.24f, 0.04f}, {0.0f, 0.0f, -0.4f}, {0.0f, 0.0f, 45.0f}, Role::Trim},
    {CostumeLook::StarCape, Attach::Body, "Clasp", PrimitiveShape::Sphere, {0.13f, 0.13f, 0.07f}, {0.0f, 0.28f, 0.33f}, {0.0f, 0.0f, 0.0f}, Role::Trim},
};

// Maps a row's attachment to the matching pointer in Parts. The result is null when that part was
// not found, so callers test it before use.
GameObject* AttachOf(const HeroFigure::Parts& parts, Attach attach) {
    switch (attach) {
        case Attach::Head: return parts.head;
        case Attach::Body: return parts.body;
        case Attach::LeftArm: return parts.leftArm;
    }
    // The switch has no default case; this line covers a value outside the three enumerators.
    return nullptr;
}

// Looks a child up by name and returns its object. A null parent and an unknown name both give
// null, so lookups can be chained: ApplyCostume passes the result straight to Recolour, which
// ignores null.
GameObject* Child(GameObject* parent, std::string_view name) {
    platform::Transform* child = parent ? parent->transform().Find(name) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

// The group of a look's pieces on one part, made on first need.
GameObject* Group(GameObject& part, CostumeLook look, bool make) {
    // The view points into a string literal, or is empty, so it stays valid without a copy.
    // AddChild below gets a string of its own.
    const std::string_view name = HeroFigure::LookName(look);
    // An existing group is reused before one is made. The ranger's Brim row creates "RangerHat"
    // under the head, and the Crown and Band rows then find it, so three pieces share one group.
    if (GameObject* group = Child(&part, name)) return group;
    return make ? &part.AddChild(std::string(name)) : nullptr;
}

// Picks the costume colour for a role. It returns by value, so the result does not depend on how
// long the costume lives.
Color ColourOf(const HeroFigure::Costume& costume, Role role) {
    switch (role) {
        case Role::Accent: return costume.accent;
        case Role::Trim: return costume.trim;
        case Role::Body: return costume.body;
    }
    return costume.accent;
}

// Turns a colour into a grey of matching brightness squeezed into the middle range. The three
// weights add up to 1, so channels from 0 to 1 give 0.25 for black up to 0.75 for white; pure red
// gives 0.25 + 0.5 * 0.3 = 0.40. Dark and light parts thus stay distinguishable without reaching
// full black or white. Alpha is carried over unchanged.
Color Grey(const Color& c) {
    const float y = 0.25f + 0.5f * (0.3f * c.r + 0.59f * c.g + 0.11f * c.b);
    return Color(y, y, y, c.a);
}

// Carries no state of its own; both methods forward to the static functions of HeroFigure, so one
// instance can serve every figure.
class FigureBuilder final : public IHeroFigures {
public:
    GameObject* BuildFigure(GameObject& parent, int costumeId) override {
        // Returns the "Figure" object itself, not the parent. DressFigure expects that same
        // object, because the parts are searched among its children.
        return HeroFigure::Build(parent, HeroFigure::CostumeOf(costumeId)).root;
    }
    void DressFigure(GameObject& figure, int costumeId, bool owned) override {
        const HeroFigure::Costume costume = HeroFigure::CostumeOf(costumeId);
        // Parts are looked up afresh on each call, so the caller only has to keep the figure
        // object. Greying changes the colours but keeps the look, so a costume that is not owned
        // still shows its hat or cape.
        HeroFigure::ApplyCostume(HeroFigure::Find(figure), owned ? costume : HeroFigure::Greyed(costume));
    }
};

}  // namespace

void HeroFigure::RegisterBuilder() {
    // The registry receives a plain pointer, so the builder must outlive this call. As a
    // function-local static it is created on the first call and lasts until the program ends, and
    // a repeated call passes the same object again.
    static FigureBuilder builder;
    IHeroFigures::Register(&builder);
}

// Creates the parts in the figure's frame and keeps a pointer to each in the returned Parts. The
// name strings used here are the ones Find searches for, so renaming a part means changing both.
// Each call adds another "Figure" child; an existing one is not looked for or replaced.
HeroFigure::Parts HeroFigure::Build(GameObject& parent, const Costume& costume) {
    Parts parts;
    GameObject& root = parent.AddChild("Figure");
    parts.root = &root;

    // Legs and shoes.
    parts.leftLeg = &Piece(root, "LeftLeg", PrimitiveShape::Capsule, {0.26f, 0.62f, 0.26f}, {-0.17f, 0.36f, 0.0f},
                           costume.limbs);
    parts.rightLeg = &Piece(root, "RightLeg", PrimitiveShape::Capsule, {0.26f, 0.62f, 0.26f}, {0.17f, 0.36f, 0.0f},
                            costume.limbs);
    parts.leftShoe = &Piece(root, "LeftShoe", PrimitiveShape::Sphere, {0.3f, 0.2f, 0.42f}, {-0.18f, 0.1f, 0.06f},
                            costume.shoes);
    parts.rightShoe = &Piece(root, "RightShoe", PrimitiveShape::Sphere, {0.3f, 0.2f, 0.42f}, {0.18f, 0.1f, 0.06f},
                             costume.shoes);

    // Body, belly patch and scarf.
    parts.body = &Piece(root, "Body", PrimitiveShape::Capsule, {0.74f, 0.86f, 0.66f}, {0.0f, 0.9f, 0.0f},
                        costume.body);
    parts.belly = &Piece(root, "Belly", PrimitiveShape::Sphere, {0.5f, 0.52f, 0.24f}, {0.0f, 0.84f, 0.24f},
                         costume.belly);
    parts.scarf = &Piece(root, "Scarf", PrimitiveShape::Cylinder, {0.7f, 0.12f, 0.62f}, {0.0f, 1.2f, 0.0f},
                         costume.scarf);

    // Arms hang a little outward.
    parts.leftArm = &Piece(root, "LeftArm", PrimitiveShape::Capsule, {0.2f, 0.58f, 0.2f}, {-0.46f, 0.92f, 0.0f},
                           costume.limbs, {0.0f, 0.0f, -18.0f});
    parts.rightArm = &Piece(root, "RightArm", PrimitiveShape::Capsule, {0.2f, 0.58f, 0.2f}, {0.46f, 0.92f, 0.0f},
                            costume.limbs, {0.0f, 0.0f, 18.0f});

    // The head, with its ears, eyes and cheeks on the front (+z).
    GameObject& head =
        Piece(root, "Head", PrimitiveShape::Sphere, {0.8f, 0.74f, 0.74f}, {0.0f, 1.5f, 0.0f}, costume.body);
    // Ears, eyes, cheeks and headgear hang under the head, so moving or turning the head carries
    // them along.
    parts.head = &head;
    // The ears are not in Parts. ApplyCostume finds them under the head by these two names to give
    // them the body colour.
    Piece(head, "LeftEar", PrimitiveShape::Sphere, {0.22f, 0.26f, 0.16f}, {-0.28f, 0.34f, 0.0f}, costume.body);
    Piece(head, "RightEar", PrimitiveShape::Sphere, {0.22f, 0.26f, 0.16f}, {0.28f, 0.34f, 0.0f}, costume.body);
    // Builds both halves of the face by mirroring x: side -1 puts the left eye at -0.15 and the
    // left cheek at -0.27, side 1 puts the right ones at 0.15 and 0.27.
    for (const float side : {-1.0f, 1.0f}) {
        const char* eye = side < 0.0f ? "LeftEye" : "RightEye";
        GameObject& white = Piece(head, eye, PrimitiveShape::Sphere, {0.2f, 0.26f, 0.1f},
                                  {0.15f * side, 0.05f, 0.33f}, WorldPalette::kHeroEyeWhite);
        // The pupil is a child of the eye white, so its offset is in the eye's frame, slightly
        // forward along z. Eyes and cheeks use fixed palette colours that ApplyCostume never
        // touches, so they look the same in every costume, greyed or not.
        Piece(white, "Pupil", PrimitiveShape::Sphere, {0.11f, 0.15f, 0.06f}, {0.0f, -0.01f, 0.04f},
              WorldPalette::kHeroPupil);
        Piece(head, side < 0.0f ? "LeftCheek" : "RightCheek", PrimitiveShape::Sphere, {0.13f, 0.08f, 0.05f},
              {0.27f * side, -0.09f, 0.3f}, WorldPalette::kHeroCheek);
    }

    // Every costume's pieces, shown only for their own costume.
    for (const CostumePiece& piece : kCostumePieces) {
        GameObject* part = AttachOf(parts, piece.attach);
        if (!part) continue;
        // With make set, Group returns either the group it found or a new one, never null, hence
        // the direct dereference. The knight's rows end up in two groups of the same name, one
        // under the head and one under the left arm.
        GameObject& group = *Group(*part, piece.look, true);
        // Repeated for each row, but rows of one group share a look and so set the same value. The
        // plain look matches no row, which leaves every group hidden.
        group.SetActive(piece.look == costume.look);
        // Pieces of the hidden looks are painted in this costume's colours as well. ApplyCostume
        // repaints them before it shows them, so these colours do not stay on when another costume
        // is worn.
        Piece(group, piece.name, piece.shape, {piece.size[0], piece.size[1], piece.size[2]},
              {piece.position[0], piece.position[1], piece.position[2]}, ColourOf(costume, piece.role),
              {piece.euler[0], piece.euler[1], piece.euler[2]});
    }
    return parts;
}

// Copies a catalogue entry into a Costume by position. The initialisers must follow the order of
// the fields in the struct: the seven colours share one type, so a swapped pair would still
// compile and paint the wrong parts.
HeroFigure::Costume HeroFigure::CostumeOf(int id) {
    const HeroCostume& c = HeroCostumes::Of(id);
    return Costume{c.body, c.belly, c.limbs, c.shoes, c.scarf, c.accent, c.trim, c.look};
}

// Relies on the same field order as CostumeOf. The look passes through untouched.
HeroFigure::Costume HeroFigure::Greyed(const Costume& c) {
    return Costume{Grey(c.body),  Grey(c.belly),  Grey(c.limbs), Grey(c.shoes),
                   Grey(c.scarf), Grey(c.accent), Grey(c.trim),  c.look};
}

// Gives the name under which Build creates a look's groups and later lookups find them. A look
// added to the enumeration and the table needs a case here too, or its group would get the empty
// name.
std::string_view HeroFigure::LookName(CostumeLook look) {
    switch (look) {
        case CostumeLook::Plain: return {};
        case CostumeLook::RangerHat: return "RangerHat";
        case CostumeLook::SpaceHelmet: return "SpaceHelmet";
        case CostumeLook::KnightHelmet: return "KnightHelmet";
        case CostumeLook::PirateHat: return "PirateHat";
        case CostumeLook::ChefHat: return "ChefHat";
        case CostumeLook::NinjaMask: return "NinjaMask";
        case CostumeLook::BearEars: return "BearEars";
        case CostumeLook::StarCape: return "StarCape";
    }
    return {};
}

// Rebuilds Parts from the object tree. The argument becomes the root as it is, without a check of
// its name, so it must be the "Figure" object and not its parent. A name that is missing leaves
// its pointer null, which ApplyCostume and LookPieces tolerate.
HeroFigure::Parts HeroFigure::Find(GameObject& figure) {
    Parts parts;
    parts.root = &figure;
    parts.head = Child(&figure, "Head");
    parts.body = Child(&figure, "Body");
    parts.belly = Child(&figure, "Belly");
    parts.scarf = Child(&figure, "Scarf");
    parts.leftArm = Child(&figure, "LeftArm");
    parts.rightArm = Child(&figure, "RightArm");
    parts.leftLeg = Child(&figure, "LeftLeg");
    parts.rightLeg = Child(&figure, "RightLeg");
    parts.leftShoe = Child(&figure, "LeftShoe");
    parts.rightShoe = Child(&figure, "RightShoe");
    return parts;
}

// Returns the group on the first attachment in table order whose part exists. For the knight that
// is the head, since the helmet rows come before the shield, so the shield's group is not returned
// while the head is present. Passing false to Group keeps this a pure lookup: a figure without the
// group gives null.
GameObject* HeroFigure::LookPieces(const Parts& parts, CostumeLook look) {
    if (look == CostumeLook::Plain) return nullptr;
    for (const CostumePiece& piece : kCostumePieces)
        if (piece.look == look)
            if (GameObject* part = AttachOf(parts, piece.attach)) return Group(*part, look, false);
    return nullptr;
}

// The default Costume has the plain look, so the accessory groups are still created, all hidden,
// and a later ApplyCostume can show any of them.
HeroFigure::Parts HeroFigure::Build(GameObject& parent) { return Build(parent, Costume{}); }

// Repaints the parts first, then walks the whole table to toggle and repaint the accessories. It
// never creates anything: a part, group or piece that is absent is passed over.
void HeroFigure::ApplyCostume(const Parts& parts, const Costume& costume) {
    for (GameObject* piece : {parts.body, parts.head}) Recolour(piece, costume.body);
    if (parts.head)
        for (const char* ear : {"LeftEar", "RightEar"})
            if (platform::Transform* t = parts.head->transform().Find(ear)) Recolour(&t->gameObject(), costume.body);
    Recolour(parts.belly, costume.belly);
    Recolour(parts.scarf, costume.scarf);
    for (GameObject* piece : {parts.leftArm, parts.rightArm, parts.leftLeg, parts.rightLeg})
        Recolour(piece, costume.limbs);
    for (GameObject* piece : {parts.leftShoe, parts.rightShoe}) Recolour(piece, costume.shoes);
    // Hidden groups are repainted too. That does no lasting harm, because a group becomes visible
    // through this same loop, which gives it the right colours in the same pass.
    for (const CostumePiece& piece : kCostumePieces) {
        GameObject* part = AttachOf(parts, piece.attach);
        GameObject* group = part ? Group(*part, piece.look, false) : nullptr;
        if (!group) continue;
        // The visit to a group's first row sets the state, and its remaining rows find it already
        // right. A group whose state does not change gets no SetActive call at all.
        if (group->activeSelf() != (piece.look == costume.look)) group->SetActive(piece.look == costume.look);
        Recolour(Child(group, piece.name), ColourOf(costume, piece.role));
    }
}

}  // namespace pimo

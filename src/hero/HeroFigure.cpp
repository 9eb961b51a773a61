#include "hero/HeroFigure.hpp"

#include <memory>
#include <string>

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
    GameObject& object = parent.AddChild(name);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(euler);
    auto material = std::make_shared<platform::Material>(std::move(name));
    material->SetColor(color);
    object.AddComponent<platform::MeshRenderer>(shape, size).SetSharedMaterial(std::move(material));
    return object;
}

void Recolour(GameObject* object, const Color& color) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<platform::MeshRenderer>())
        if (auto material = renderer->sharedMaterial()) material->SetColor(color);
}

}  // namespace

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
    parts.head = &head;
    Piece(head, "LeftEar", PrimitiveShape::Sphere, {0.22f, 0.26f, 0.16f}, {-0.28f, 0.34f, 0.0f}, costume.body);
    Piece(head, "RightEar", PrimitiveShape::Sphere, {0.22f, 0.26f, 0.16f}, {0.28f, 0.34f, 0.0f}, costume.body);
    for (const float side : {-1.0f, 1.0f}) {
        const char* eye = side < 0.0f ? "LeftEye" : "RightEye";
        GameObject& white = Piece(head, eye, PrimitiveShape::Sphere, {0.2f, 0.26f, 0.1f},
                                  {0.15f * side, 0.05f, 0.33f}, WorldPalette::kHeroEyeWhite);
        Piece(white, "Pupil", PrimitiveShape::Sphere, {0.11f, 0.15f, 0.06f}, {0.0f, -0.01f, 0.04f},
              WorldPalette::kHeroPupil);
        Piece(head, side < 0.0f ? "LeftCheek" : "RightCheek", PrimitiveShape::Sphere, {0.13f, 0.08f, 0.05f},
              {0.27f * side, -0.09f, 0.3f}, WorldPalette::kHeroCheek);
    }
    return parts;
}

HeroFigure::Parts HeroFigure::Build(GameObject& parent) { return Build(parent, Costume{}); }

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
}

}  // namespace pimo

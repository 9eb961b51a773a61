/*
 * Builds figures out of named child objects under a given parent. A joint is a bare child with a
 * position, while a piece also gets a rotation, a mesh renderer and a material. Both return the
 * new child, so a caller can hang further pieces below it.
 */
#include "core/FigurePieces.hpp"

#include <memory>
#include <utility>

#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

platform::GameObject& FigurePieces::Add(platform::GameObject& parent, std::string name, platform::PrimitiveShape shape,
                                        const platform::Vector3& size, const platform::Vector3& position,
                                        const platform::Color& color, const platform::Vector3& euler) {
    platform::GameObject& object = parent.AddChild(name);
    // Position and rotation are relative to the parent, so a piece follows the joint it hangs on.
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(euler);
    // The name is moved only here, after AddChild has used it; the child and its material share
    // the same name.
    auto material = std::make_shared<platform::Material>(std::move(name));
    material->SetColor(color);
    object.AddComponent<platform::MeshRenderer>(shape, size).SetSharedMaterial(std::move(material));
    return object;
}

platform::GameObject& FigurePieces::Joint(platform::GameObject& parent, std::string name,
                                          const platform::Vector3& position) {
    platform::GameObject& object = parent.AddChild(std::move(name));
    object.transform().SetLocalPosition(position);
    return object;
}

}  // namespace pimo

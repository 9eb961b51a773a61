/*
 * Reaches a 3D screen's object by casting across to Component; a null screen gives nullptr.
 */
#include "shell/IChangeUI3D.hpp"

#include "platform/scene/Component.hpp"

namespace pimo {

platform::GameObject* IChangeUI3D::ObjectOf(const IChangeUI3D* screen) {
    const auto* component = dynamic_cast<const platform::Component*>(screen);
    return component ? &component->gameObject() : nullptr;
}

}  // namespace pimo

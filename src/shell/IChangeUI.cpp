/*
 * Casts a screen across to Component to reach its object; a null screen gives nullptr.
 */
#include "shell/IChangeUI.hpp"

#include "platform/scene/Component.hpp"

namespace pimo {

platform::GameObject* IChangeUI::ObjectOf(const IChangeUI* screen) {
    const auto* component = dynamic_cast<const platform::Component*>(screen);
    return component ? &component->gameObject() : nullptr;
}

}  // namespace pimo

#include "platform/ui/CanvasGroup.hpp"

#include <algorithm>

#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

void CanvasGroup::SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->enabled()) alpha *= group->alpha();
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable()) return false;
    return true;
}

}  // namespace pimo::platform

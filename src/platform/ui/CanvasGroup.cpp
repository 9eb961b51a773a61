/*
 * Works out what the groups on an object and its ancestors add up to, walking the parent chain
 * afresh on each call, so a changed group counts from the next call. Destroyed components are
 * passed over, and a disabled group neither dims nor blocks.
 */
#include "platform/ui/CanvasGroup.hpp"

#include <algorithm>

#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

void CanvasGroup::SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }

namespace {
// The live groups on one object, without building a list.
template <class Visit>
bool ForEachGroup(const GameObject& object, Visit&& visit) {
    for (const auto& component : object.components())
        if (!component->IsDestroyed())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()))
                if (!visit(*group)) return false;
    return true;
}
}  // namespace

float CanvasGroup::OwnAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        if (group.enabled()) alpha *= group.alpha();
        return true;
    });
    return alpha;
}

// A group at 0.5 on the object under one at 0.4 on its parent gives 0.2; with no enabled group the
// result stays 1.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const Transform* t = &object.transform(); t; t = t->parent()) alpha *= OwnAlpha(t->gameObject());
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (!ForEachGroup(t->gameObject(), [](const CanvasGroup& group) { return !group.enabled() || group.interactable(); }))
            return false;
    return true;
}

}  // namespace pimo::platform

#pragma once
// Alpha and input switches for everything below an object. Nested groups
// combine: alphas multiply, interactable and blocks-raycasts must hold on
// every enabled group up the tree.
#include "platform/scene/Component.hpp"

namespace pimo::platform {

class CanvasGroup final : public Component {
public:
    PIMO_COMPONENT(CanvasGroup)

    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    // Controls below take input only while true.
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // False takes everything below out of hit testing: touches pass through.
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

    // Product of the alphas of the enabled groups on `object` alone.
    static float OwnAlpha(const GameObject& object);
    // Product of the alphas of the enabled groups on `object` and above it.
    static float EffectiveAlpha(const GameObject& object);
    // Every enabled group on `object` and above it is interactable.
    static bool GroupsAllowInteraction(const GameObject& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

}  // namespace pimo::platform

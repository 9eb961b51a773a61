#pragma once
// Stacks the active children of its rectangle from the top down, each
// stretched across the parent's width at its own height (its size delta's
// y), one below the other with `spacing` between them. Laid out each
// LateUpdate, so heights that tween move the rows below them along.
#include "platform/scene/Component.hpp"

namespace pimo::platform {

class VerticalLayoutGroup final : public Component {
public:
    PIMO_COMPONENT(VerticalLayoutGroup)

    float spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }

    // Places the children now.
    void Layout();
    void LateUpdate() override { Layout(); }

private:
    float m_spacing = 0.0f;
};

}  // namespace pimo::platform

/*
 * Sizes a root canvas to the screen and keeps the UiEvents registration in step with enabling,
 * disabling and sorting overrides. Layout is cached by screen size and scale, so repeated updates
 * cost little until one of them changes.
 */
#include "platform/ui/Canvas.hpp"

#include "platform/render/Screen.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiEvents.hpp"

namespace pimo::platform {

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    // The search starts at the parent so that this canvas does not count as its own ancestor.
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.0f;
    return scaler->ScaleFor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Ensure(gameObject()); }

void Canvas::Awake() { RectTransform::Ensure(gameObject()); }

void Canvas::OnEnable() {
    if (isRootCanvas()) {
        rectTransform().m_rootCanvas = this;
        // Drops the cached layout so that enabling lays out again even at an unchanged screen size
        // and scale.
        m_laidOut = false;
        UpdateLayout();
    }
    if (isSortingRoot()) UiEvents::Instance().RegisterCanvas(*this);
}

void Canvas::SetOverrideSorting(bool override) {
    if (override == m_overrideSorting) return;
    m_overrideSorting = override;
    // While inactive only the flag is stored; OnEnable reads it when deciding whether to register.
    if (!isActiveAndEnabled()) return;
    if (isSortingRoot())
        UiEvents::Instance().RegisterCanvas(*this);
    else
        UiEvents::Instance().UnregisterCanvas(*this);
}

void Canvas::OnDisable() {
    RectTransform& rect = rectTransform();
    if (rect.m_rootCanvas == this) rect.m_rootCanvas = nullptr;
    UiEvents::Instance().UnregisterCanvas(*this);
}

void Canvas::UpdateLayout() {
    if (m_updating || !isRootCanvas()) return;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const float scale = scaleFactor();
    if (m_laidOut && screen == m_appliedScreen && scale == m_appliedScale) return;
    // Makes a nested call return at once if changing the rectangle or transform leads back here.
    m_updating = true;
    RectTransform& rect = rectTransform();
    rect.ChangeLayout([&] {
        rect.m_anchorMin = Vector2(0.0f);
        rect.m_anchorMax = Vector2(0.0f);
        rect.m_pivot = Vector2(0.5f);
        // The size is in layout units and the scale below brings it back to pixels: 1920x1080 at
        // scale 2 gives 960x540 units. With the pivot in the middle, placing it at (960, 540)
        // covers the screen from the origin.
        rect.m_sizeDelta = screen / scale;
    });
    transform().SetLocalRotation(kIdentity);
    transform().SetLocalScale(Vector3(scale));
    transform().SetPosition(Vector3(screen * 0.5f, 0.0f));
    m_appliedScreen = screen;
    m_appliedScale = scale;
    m_laidOut = true;
    m_updating = false;
}

}  // namespace pimo::platform

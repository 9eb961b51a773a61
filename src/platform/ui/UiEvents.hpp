#pragma once
// The UI dispatch: hit tests screen points against the canvases and delivers
// pointer events (down, up, click, drags) to the widgets.
//
// Hit testing follows draw order: canvases by sorting order, inside a canvas
// later siblings and children over earlier ones. The topmost raycast target
// (an enabled Graphic with raycastTarget on an active object) under the
// point takes the event, so anything drawn above a control (a dimmer, a
// blocker) swallows the tap. Objects below a canvas group that does not
// block raycasts, or whose combined alpha is under minimumGroupAlpha(), are
// not hit; parts outside a RectMask2D are not hit. An event then goes from
// the target up to the first object with an enabled handler for it.
//
// A press goes to the down handler (or the click handler); the release sends
// up to that object and a click when it is released over the same click
// handler. Once a drag starts (the pointer moved dragThreshold() pixels),
// a pressed object that is not the dragged one gets its up and no click.
//
// A single process-wide instance attaches to the running engine when the
// first canvas is enabled and handles the frame's touches (or, without
// touches, the real mouse) in the input phase, right after InputSystem.
// Tap, Click and Drag script a gesture at once through the same hit test.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineSystem.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/ui/ComponentTypeCache.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace pimo::platform {

class Canvas;
class Engine;

class UiEvents final : public EngineSystem {
public:
    static constexpr float kDefaultMinimumGroupAlpha = 0.8f;
    static constexpr float kDefaultDragThreshold = 10.0f;

    static UiEvents& Instance();
    void EnsureAttached();

    // Groups whose combined alpha is below this take no touches; 0 turns the rule off.
    float minimumGroupAlpha() const { return m_minimumGroupAlpha; }
    void SetMinimumGroupAlpha(float alpha) { m_minimumGroupAlpha = alpha; }
    // Pixels a pointer moves from its press before a drag starts.
    float dragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

    // The topmost raycast target under a screen point, or nullptr.
    GameObject* Raycast(const Vector2& screenPoint);

    // The first object from `target` up with an active, enabled handler H.
    template <class H>
    static GameObject* FindHandler(GameObject* target) {
        for (GameObject* object = target; object;) {
            for (const auto& c : object->components())
                if (detail::IsA<H>(*c) && c->isActiveAndEnabled()) return object;
            Transform* parent = object->transform().parent();
            object = parent ? &parent->gameObject() : nullptr;
        }
        return nullptr;
    }

    // --- scripted gestures, carried out at once ---
    struct TapResult {
        GameObject* target = nullptr;   // the raycast hit
        GameObject* pressed = nullptr;  // the object that took the press
        GameObject* clicked = nullptr;  // the object that took the click
    };
    // Press and release at a screen point.
    TapResult Tap(const Vector2& screenPoint);
    // Taps the centre of the widget's rectangle; true when the click went to
    // the widget's object (it may still ignore it, e.g. a disabled button).
    bool Click(const Component& widget);
    // Presses the centre of the widget's rectangle, moves by `delta` pixels in
    // `steps` equal moves, and releases; true when the widget's object was dragged.
    bool Drag(const Component& widget, const Vector2& delta, int steps = 1);

    // Root canvases register while enabled.
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    const std::vector<Canvas*>& canvases() const { return m_canvases; }

    void OnInput() override;
    void OnEngineShutdown() override;

private:
    UiEvents() = default;

    static constexpr int kMousePointer = -1;
    static constexpr int kScriptPointer = -2;

    void Press(PointerEventData& event);
    void Move(PointerEventData& event, const Vector2& position);
    // Returns the object that took the click, if any.
    GameObject* Release(PointerEventData& event, bool allowClick);
    bool WidgetCentre(const Component& widget, Vector2& centre) const;

    Engine* m_engine = nullptr;
    std::vector<Canvas*> m_canvases;  // in the order they were enabled
    std::uint64_t m_nextOrder = 1;
    std::unordered_map<int, PointerEventData> m_pointers;
    std::vector<Canvas*> m_sorted;  // scratch for Raycast
    float m_minimumGroupAlpha = kDefaultMinimumGroupAlpha;
    float m_dragThreshold = kDefaultDragThreshold;
};

}  // namespace pimo::platform

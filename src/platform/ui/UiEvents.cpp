/*
 * Turns touches, the mouse and scripted gestures into pointer events on widgets. OnInput, Tap and
 * Drag feed a PointerEventData through Press, Move and Release, which keep the gesture's state in
 * it between calls. Press must come first, as the other two work on what it recorded. Press and
 * Release ask Raycast for the object under the point; it sorts the enabled canvases and lets
 * HitTest walk them from the top until one gives a hit.
 */
#include "platform/ui/UiEvents.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/Engine.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"

namespace pimo::platform {

namespace {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 FromMatrix(const Matrix4& m) { return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]}; }
    // The local pose of a transform (rotation seen in the screen plane).
    static Affine2 Local(const Transform& t) {
        const Vector3& s = t.localScale();
        const Vector3& p = t.localPosition();
        const Quaternion& q = t.localRotation();
        if (q == kIdentity) return {s.x, 0.0f, 0.0f, s.y, p.x, p.y};
        const glm::mat3 r = glm::mat3_cast(q);
        // Each rotated axis is scaled by its own factor: a quarter turn about z with scale (2, 1)
        // takes (1, 0) to (0, 2).
        return {r[0][0] * s.x, r[0][1] * s.x, r[1][0] * s.y, r[1][1] * s.y, p.x, p.y};
    }
    // The right-hand map applies first, so parentWorld * Local takes a point from the child's own
    // space to the screen.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(const Vector2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool Invert(const Vector2& p, Vector2& out) const {
        const float det = a * d - b * c;
        // An object scaled to nothing along an axis has no inverse and so cannot be hit.
        // Otherwise, with scale 2 and shift (10, 0), the point (14, 6) maps back to (2, 3).
        if (std::abs(det) < 1e-12f) return false;
        const float x = p.x - tx;
        const float y = p.y - ty;
        out = Vector2((d * x - c * y) / det, (a * y - b * x) / det);
        return true;
    }
    UiRect Bounds(const UiRect& r) const {
        const Vector2 p[4] = {Apply(r.min()), Apply({r.xMin(), r.yMax()}), Apply(r.max()), Apply({r.xMax(), r.yMin()})};
        Vector2 lo = p[0];
        Vector2 hi = p[0];
        for (const Vector2& q : p) {
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
        }
        return UiRect::MinMax(lo, hi);
    }
};

// What a component is to the hit test, found once per concrete class.
enum Role : unsigned char { kOther, kGroup, kRect, kGraphic, kMask, kCanvas };

Role RoleOf(const Component& c) {
    // Keyed by concrete class, so the chain of casts below runs once per class and later lookups
    // cost one map search.
    static std::unordered_map<const std::type_info*, Role> known;
    const std::type_info* type = &typeid(c);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    Role role = kOther;
    if (dynamic_cast<const CanvasGroup*>(&c))
        role = kGroup;
    else if (dynamic_cast<const RectTransform*>(&c))
        role = kRect;
    else if (dynamic_cast<const Graphic*>(&c))
        role = kGraphic;
    else if (dynamic_cast<const RectMask2D*>(&c))
        role = kMask;
    else if (dynamic_cast<const Canvas*>(&c))
        role = kCanvas;
    known.emplace(type, role);
    return role;
}

// Walks one canvas in reverse draw order and returns the topmost target.
struct HitTest {
    Vector2 point;
    float minimumAlpha;

    // Returns the hit object in this subtree, or nullptr. A return before the child loop rules out
    // the whole subtree. The alpha is a copy, so a group dims this object and what is below it but
    // not its siblings.
    GameObject* Visit(GameObject& object, const Affine2& parentWorld, const Vector2& parentSize, const UiRect* clip,
                      float alpha, bool isRoot) const {
        if (!object.activeInHierarchy()) return nullptr;
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        bool masks = false;
        for (const auto& owned : object.components()) {
            Component* c = owned.get();
            if (c->IsDestroyed()) continue;
            switch (RoleOf(*c)) {
                case kGroup: {
                    auto* group = static_cast<CanvasGroup*>(c);
                    if (!group->enabled()) break;
                    if (!group->blocksRaycasts()) return nullptr;
                    alpha *= group->alpha();
                    break;
                }
                case kRect:
                    rect = static_cast<RectTransform*>(c);
                    break;
                case kGraphic:
                    if (!graphic) graphic = static_cast<Graphic*>(c);
                    break;
                case kMask:
                    masks = masks || c->enabled();
                    break;
                case kCanvas: {
                    // A disabled canvas draws nothing; one with its own sorting is visited on its own.
                    auto* canvas = static_cast<Canvas*>(c);
                    if (!isRoot && (!canvas->enabled() || canvas->overrideSorting())) return nullptr;
                    break;
                }
                case kOther:
                    break;
            }
        }
        // Checked after the loop, when the object's own groups are multiplied in: 0.9 above and
        // 0.85 here give 0.765, under the default minimum of 0.8.
        if (alpha < minimumAlpha) return nullptr;

        const Affine2 world =
            isRoot ? Affine2::FromMatrix(object.transform().localToWorldMatrix()) : parentWorld * Affine2::Local(object.transform());
        UiRect local;
        if (rect) {
            // Anchors take a share of the parent and sizeDelta adds to it: a parent width of 400
            // with anchors 0 to 1 and a delta of -20 gives 380. The rectangle lies around the
            // pivot, so a pivot of 0.5 puts x from -190 to 190.
            const Vector2 size = isRoot ? rect->size()
                                        : parentSize * (rect->anchorMax() - rect->anchorMin()) + rect->sizeDelta();
            local = {-rect->pivot().x * size.x, -rect->pivot().y * size.y, size.x, size.y};
        }

        UiRect ownClip;
        const UiRect* childClip = clip;
        if (masks && rect) {
            // The clip is an upright box in screen space, so a rotated mask clips by its bounds.
            // It narrows the clip from above and applies to the children; this object's own
            // graphic is tested against the outer clip.
            ownClip = world.Bounds(local);
            if (clip) ownClip = ownClip.Intersect(*clip);
            childClip = &ownClip;
        }

        const Transform& t = object.transform();
        // Later children are drawn on top, so they are asked first, and all of them before this
        // object's own graphic.
        for (int i = t.childCount() - 1; i >= 0; --i)
            if (GameObject* hit = Visit(t.GetChild(i)->gameObject(), world, local.size(), childClip, alpha, false))
                return hit;

        if (!graphic || !rect || !graphic->enabled() || !graphic->raycastTarget()) return nullptr;
        if (clip && !clip->Contains(point)) return nullptr;
        Vector2 p;
        // The point is taken into local space, so rotated and scaled rectangles are tested by
        // their true shape.
        return world.Invert(point, p) && local.Contains(p) ? &object : nullptr;
    }
};

// Calls `call` on every active, enabled handler H on `object`.
template <class H, class F>
void Execute(GameObject* object, F&& call) {
    if (!object) return;
    // Collected first as weak references, because a handler may destroy or disable others or
    // change the component list during the calls.
    std::vector<Weak<Component>> handlers;
    for (const auto& c : object->components())
        if (detail::IsA<H>(*c) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
    for (const Weak<Component>& handler : handlers)
        if (Component* c = handler.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

// Delivers to the first handler object from `target` up; returns it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* target, F&& call) {
    GameObject* object = UiEvents::FindHandler<H>(target);
    Execute<H>(object, std::forward<F>(call));
    return object;
}

}  // namespace

UiEvents& UiEvents::Instance() {
    static UiEvents instance;
    instance.EnsureAttached();
    return instance;
}

void UiEvents::EnsureAttached() {
    Engine* engine = Engine::TryCurrent();
    if (engine == m_engine || !engine) return;
    if (m_engine) OnEngineShutdown();
    InputSystem::Instance();  // the snapshot must be taken before the dispatch reads it
    m_engine = engine;
    engine->AddSystem(*this);
}

void UiEvents::OnEngineShutdown() {
    m_engine = nullptr;
    m_canvases.clear();
    m_sorted.clear();
    m_pointers.clear();
    m_nextOrder = 1;
    // The tunable limits return to their defaults too, so custom values must be set again for the
    // next engine.
    m_minimumGroupAlpha = kDefaultMinimumGroupAlpha;
    m_dragThreshold = kDefaultDragThreshold;
}

void UiEvents::RegisterCanvas(Canvas& canvas) {
    if (std::find(m_canvases.begin(), m_canvases.end(), &canvas) != m_canvases.end()) return;
    // A canvas that left the list and registers again gets a new, higher number, which puts it
    // above others of equal sorting order.
    canvas.m_enableOrder = m_nextOrder++;
    m_canvases.push_back(&canvas);
}

// The list holds plain pointers, so a canvas must leave it before it is destroyed.
void UiEvents::UnregisterCanvas(Canvas& canvas) { std::erase(m_canvases, &canvas); }

GameObject* UiEvents::Raycast(const Vector2& screenPoint) {
    m_sorted.clear();
    for (Canvas* canvas : m_canvases)
        if (canvas->isActiveAndEnabled()) m_sorted.push_back(canvas);
    std::sort(m_sorted.begin(), m_sorted.end(), [](const Canvas* x, const Canvas* y) {
        if (x->sortingOrder() != y->sortingOrder()) return x->sortingOrder() > y->sortingOrder();
        return x->m_enableOrder > y->m_enableOrder;
    });
    const HitTest test{screenPoint, m_minimumGroupAlpha};
    for (Canvas* canvas : m_sorted) {
        canvas->UpdateLayout();
        // A canvas inside another one takes on the groups above it.
        float alpha = 1.0f;
        // The walk starts at the parent because Visit counts the canvas's own groups.
        bool blocked = false;
        for (const Transform* t = canvas->transform().parent(); t && !blocked; t = t->parent())
            for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
                if (group->enabled()) {
                    alpha *= group->alpha();
                    blocked = blocked || !group->blocksRaycasts();
                }
        if (blocked) continue;
        if (GameObject* hit = test.Visit(canvas->gameObject(), {}, {}, nullptr, alpha, true)) return hit;
    }
    return nullptr;
}

void UiEvents::Press(PointerEventData& event) {
    event.pressed = true;
    event.pressPosition = event.position;
    event.delta = Vector2(0.0f);
    event.dragging = false;
    event.eligibleForClick = true;
    event.useDragThreshold = true;
    GameObject* hit = Raycast(event.position);
    event.pointerCurrentRaycast = hit;
    event.rawPointerPress = hit;

    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
    hit = event.rawPointerPress.get();  // the handler may have destroyed it
    // An object with only a click handler still becomes the pressed one, which Release needs to
    // grant the click.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit);
    event.pointerPress = pressed;
    // Looked up on its own, so a button inside a scrolling list can be pressed while the list
    // above it takes the drag.
    GameObject* drag = FindHandler<IDragHandler>(hit);
    event.pointerDrag = drag;
    if (drag)
        for (const auto& c : drag->components())
            if (auto* h = dynamic_cast<IDragHandler*>(c.get()); h && c->isActiveAndEnabled()) {
                event.useDragThreshold = h->UsesDragThreshold();
                break;
            }
}

void UiEvents::Move(PointerEventData& event, const Vector2& position) {
    event.delta = position - event.position;
    event.position = position;
    if (!event.pressed) return;
    GameObject* drag = event.pointerDrag.get();
    if (!drag) return;
    if (!event.dragging) {
        // Measured straight from the press point, not along the path: with a threshold of 10, an
        // offset of (6, 8) starts the drag.
        const bool start = !event.useDragThreshold || glm::length(event.position - event.pressPosition) >= m_dragThreshold;
        if (!start) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
        // Set after the begin handlers, which thus still see dragging as false.
        event.dragging = true;
        GameObject* pressed = event.pointerPress.get();
        // The drag takes the gesture from the pressed object: it gets its up now, and the reset
        // references keep Release from sending another.
        if (pressed != event.pointerDrag.get()) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
            event.eligibleForClick = false;
            event.pointerPress.Reset();
            event.rawPointerPress.Reset();
        }
    }
    Execute<IDragHandler>(event.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(event); });
}

GameObject* UiEvents::Release(PointerEventData& event, bool allowClick) {
    // Handlers hear up, then click, then the end of the drag; the event is cleared last because
    // they are all given it.
    Execute<IPointerUpHandler>(event.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    GameObject* over = Raycast(event.position);
    event.pointerCurrentRaycast = over;
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(over);
    GameObject* pressed = event.pointerPress.get();
    GameObject* clicked = nullptr;
    // Press and release must resolve to the same object: pressing one button and letting go over
    // another clicks neither. A child that took the press by its down handler alone keeps a click
    // handler above it from being clicked.
    if (allowClick && pressed && pressed == clickHandler && event.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
        clicked = pressed;
    }
    if (event.dragging)
        Execute<IEndDragHandler>(event.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    event.pressed = false;
    event.dragging = false;
    event.eligibleForClick = false;
    event.pointerPress.Reset();
    event.rawPointerPress.Reset();
    event.pointerDrag.Reset();
    return clicked;
}

void UiEvents::OnInput() {
    const InputSystem& input = InputSystem::Instance();
    const std::vector<Touch>& touches = input.touches();
    for (const Touch& touch : touches) {
        PointerEventData& event = m_pointers[touch.fingerId];
        switch (touch.phase) {
            case TouchPhase::Began:
                event = PointerEventData{};
                event.pointerId = touch.fingerId;
                event.position = touch.position;
                Press(event);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (event.pressed && touch.position != event.position) Move(event, touch.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (event.pressed) {
                    // The last movement is delivered first, so a drag ends at the point where the
                    // finger was lifted. A cancelled touch still gets its up, but no click.
                    if (touch.position != event.position) Move(event, touch.position);
                    Release(event, touch.phase == TouchPhase::Ended);
                }
                m_pointers.erase(touch.fingerId);
                break;
        }
    }
    // Fingers that stopped being reported without being lifted: no click.
    for (auto it = m_pointers.begin(); it != m_pointers.end();) {
        const int id = it->first;
        const bool reported = std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        // Negative ids are not fingers; the mouse entry must outlive this sweep.
        if (id >= 0 && !reported) {
            if (it->second.pressed) Release(it->second, false);
            it = m_pointers.erase(it);
        } else {
            ++it;
        }
    }
    if (!touches.empty()) return;

    // Without touches, the real mouse's primary button.
    PointerEventData& mouse = m_pointers[kMousePointer];
    const Vector2 position = input.deviceMousePosition();
    if (input.deviceMouseDown(0)) {
        mouse = PointerEventData{};
        mouse.pointerId = kMousePointer;
        mouse.position = position;
        Press(mouse);
    } else if (mouse.pressed && position != mouse.position) {
        Move(mouse, position);
    }
    // A separate test, so a press and release within one frame still make a click.
    if (input.deviceMouseUp(0) && mouse.pressed) {
        if (position != mouse.position) Move(mouse, position);
        Release(mouse, true);
    }
}

UiEvents::TapResult UiEvents::Tap(const Vector2& screenPoint) {
    // A local event, so scripted gestures leave the tracked fingers and the mouse alone.
    PointerEventData event;
    event.pointerId = kScriptPointer;
    event.position = screenPoint;
    Press(event);
    TapResult result;
    // Read before Release, which clears the pressed object and replaces the raycast result.
    result.target = event.pointerCurrentRaycast.get();
    result.pressed = event.pointerPress.get();
    result.clicked = Release(event, true);
    return result;
}

bool UiEvents::WidgetCentre(const Component& widget, Vector2& centre) const {
    const RectTransform* rect = widget.gameObject().GetComponent<RectTransform>();
    if (!rect) {
        Log::Warning("UiEvents: \"" + widget.gameObject().name() + "\" has no RectTransform to aim at");
        return false;
    }
    centre = rect->worldRect().center();
    return true;
}

bool UiEvents::Click(const Component& widget) {
    Vector2 centre;
    if (!WidgetCentre(widget, centre)) return false;
    // Also false when another object covers the centre or a handler on a child or parent takes the
    // click.
    return Tap(centre).clicked == &widget.gameObject();
}

bool UiEvents::Drag(const Component& widget, const Vector2& delta, int steps) {
    Vector2 centre;
    if (!WidgetCentre(widget, centre)) return false;
    steps = std::max(steps, 1);
    PointerEventData event;
    event.pointerId = kScriptPointer;
    event.position = centre;
    Press(event);
    bool dragged = false;
    for (int i = 1; i <= steps; ++i) {
        // Measured from the centre each time, so rounding does not add up: a delta of 24 in 4
        // steps visits 6, 12, 18 and 24, and a threshold of 10 starts the drag at the second.
        Move(event, centre + delta * (static_cast<float>(i) / static_cast<float>(steps)));
        // Noted during the moves, since Release clears the flag. A delta shorter than the
        // threshold gives false, unless the drag handler does without the threshold.
        dragged = dragged || (event.dragging && event.pointerDrag.get() == &widget.gameObject());
    }
    Release(event, true);
    return dragged;
}

}  // namespace pimo::platform

/*
 * Once per mailbox phase the player lifts the fingers whose hold has run out, then plays the
 * script's actions that are due. Widgets are found by the end of their path, searching the
 * canvases from the top one down, and touched at the centre of their screen rectangle. Touches,
 * swipes and keys go to InputInjector, typing goes to an InputField and focus changes go to the
 * engine. An action that finds no target is logged, counted and not retried, because m_next has
 * already moved on.
 */
#include "platform/ui/InputScriptPlayer.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiEvents.hpp"

namespace pimo::platform {

namespace {

// Whether the names of `object` and its ancestors end with the segments of `path`.
bool PathEndsWith(const GameObject& object, std::string_view path) {
    // Compares from the last segment upward: for "Menu/StartButton" the object must be named
    // "StartButton" and its direct parent "Menu". Ancestors above the first segment may have any
    // name.
    const GameObject* current = &object;
    while (!path.empty()) {
        // The path has more segments than the object has ancestors.
        if (!current) return false;
        const std::size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (current->name() != last) return false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
        const Transform* parent = current->transform().parent();
        current = parent ? &parent->gameObject() : nullptr;
    }
    return true;
}

// Topmost first: later siblings are drawn over earlier ones.
GameObject* FindBelow(GameObject& object, std::string_view path) {
    // Nothing below an inactive object is active in the hierarchy, so the whole branch is skipped.
    if (!object.activeInHierarchy()) return nullptr;
    const Transform& t = object.transform();
    // Children come before the object itself because they are drawn over it.
    for (int i = t.childCount() - 1; i >= 0; --i)
        if (GameObject* hit = FindBelow(t.GetChild(i)->gameObject(), path)) return hit;
    // A hit has a RectTransform, which lets Play use that component without a null check.
    if (object.GetComponent<RectTransform>() && PathEndsWith(object, path)) return &object;
    return nullptr;
}

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script) : m_script(std::move(script)) {}

InputScriptPlayer::~InputScriptPlayer() { Detach(); }

void InputScriptPlayer::Attach(Engine& engine) {
    // Leaves the previous engine first, so the player is registered with one engine at a time.
    Detach();
    m_engine = &engine;
    engine.AddSystem(*this);
}

void InputScriptPlayer::Detach() {
    // m_engine is null after OnEngineShutdown, so a later Detach, also from the destructor, does
    // not touch that engine.
    if (m_engine) m_engine->RemoveSystem(*this);
    m_engine = nullptr;
}

GameObject* InputScriptPlayer::FindWidget(std::string_view path) {
    // PathEndsWith accepts any object for an empty path, so without this the search would return
    // an arbitrary one.
    if (path.empty()) return nullptr;
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : UiEvents::Instance().canvases())
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
    // Top canvas first; of equal sorting, the one registered later.
    std::reverse(canvases.begin(), canvases.end());
    // The sort must be stable to keep the reversed order among equals: A(0), B(5), C(0) registered
    // in that order are searched as B, C, A.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
    for (Canvas* canvas : canvases)
        if (GameObject* hit = FindBelow(canvas->gameObject(), path)) {
            // Callers go on to read the widget's screen rectangle, so the layout is brought up to
            // date first.
            canvas->UpdateLayout();
            return hit;
        }
    return nullptr;
}

void InputScriptPlayer::OnMailbox() {
    const auto& actions = m_script.actions();
    // The clock of --seconds, in the window as headless. A hair of slack so
    // that "5" is due in the frame that reaches 5 s.
    const double now = Time::unscaledTime() + 1e-9;
    // Runs before the actions, so a hold pressed in this pass is lifted in a later one at the
    // earliest, even with a hold time of 0. The loop below may play several actions in one frame,
    // but stops at the first that is not due: a later line waits for the ones before it.
    ReleaseHolds(now);
    while (m_next < actions.size() && actions[m_next].seconds <= now) Play(actions[m_next++]);
}

void InputScriptPlayer::ReleaseHolds(double now) {
    // The predicate also sends the touch up; erase_if calls it once per hold, so a finger is
    // lifted once.
    std::erase_if(m_holds, [now](const Hold& hold) {
        if (hold.releaseAt > now) return false;
        InputInjector::TouchUp(hold.finger);
        return true;
    });
}

std::string InputScriptPlayer::Where(const InputScriptAction& action) const {
    return m_script.source() + ":" + std::to_string(action.line) + ": ";
}

// A tap the widget cannot take yet (a covered or disabled widget) still goes
// where the player's would, but the log says why it may do nothing.
void InputScriptPlayer::WarnUnlessReady(const InputScriptAction& action, GameObject& widget, Vector2 centre) const {
    // The hit may be a child of the widget, such as its label, so the walk goes up the parents
    // until it meets the widget. With no hit the loop does not run and the second wording is
    // logged.
    GameObject* hit = UiEvents::Instance().Raycast(centre);
    bool onWidget = false;
    for (GameObject* object = hit; object && !onWidget;) {
        onWidget = object == &widget;
        const Transform* parent = object->transform().parent();
        object = parent ? &parent->gameObject() : nullptr;
    }
    if (!onWidget) {
        Log::Warning(Where(action) + "\"" + action.widget + "\" is not ready for a tap: " +
                     (hit ? "\"" + hit->name() + "\" is over it" : std::string("it takes no touches yet")));
        return;
    }
    // Applies to Selectable components; a widget without one gets no warning here.
    for (const auto& component : widget.components())
        if (const auto* control = dynamic_cast<const Selectable*>(component.get());
            control && !control->IsInteractable()) {
            Log::Warning(Where(action) + "\"" + action.widget + "\" is not ready for a tap: it is not interactable yet");
            return;
        }
}

GameObject* InputScriptPlayer::Widget(const InputScriptAction& action, std::string_view verb) {
    GameObject* widget = FindWidget(action.widget);
    if (!widget) {
        // The caller gets nullptr and skips the action, while the script carries on.
        ++m_missed;
        Log::Error(Where(action) + "no active widget named \"" + action.widget + "\" to " + std::string(verb));
    }
    return widget;
}

void InputScriptPlayer::Play(const InputScriptAction& action) {
    const auto screen = Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    switch (action.kind) {
        case InputScriptAction::Kind::TapPoint:
            // Script points count y from the top of the screen and the injector from the bottom:
            // on a screen 1080 high, y 100 becomes 980.
            InputInjector::Tap(Vector2(action.point.x, screen.y - action.point.y));
            break;
        case InputScriptAction::Kind::HoldPoint:
            // The release time counts from the scheduled second, not from the frame that played
            // it: a hold at 2 s for 1.5 s ends in the first pass that reaches 3.5 s, even if the
            // press came late.
            m_holds.push_back({InputInjector::TouchDown(Vector2(action.point.x, screen.y - action.point.y)),
                               action.seconds + action.holdSeconds});
            break;
        case InputScriptAction::Kind::HoldWidget:
            if (GameObject* widget = Widget(action, "hold"))
                m_holds.push_back({InputInjector::TouchDown(widget->GetComponent<RectTransform>()->screenRect().center()),
                                   action.seconds + action.holdSeconds});
            break;
        case InputScriptAction::Kind::TapWidget:
            if (GameObject* widget = Widget(action, "tap")) {
                const Vector2 centre = widget->GetComponent<RectTransform>()->screenRect().center();
                // This only logs; the tap is sent either way.
                WarnUnlessReady(action, *widget, centre);
                InputInjector::Tap(centre);
            }
            break;
        case InputScriptAction::Kind::Type: {
            InputField* field = InputField::Focused();
            if (!action.widget.empty()) {
                GameObject* widget = FindWidget(action.widget);
                // A name that finds no input field leaves `field` null, so the text never falls
                // back to the field that had focus.
                field = widget ? widget->GetComponent<InputField>() : nullptr;
                if (field) field->Focus();
            }
            // TypeText ignores a field that is not interactable without a word, so the miss has to
            // be caught here to be counted and logged.
            if (!field || !field->IsInteractable()) {
                ++m_missed;
                Log::Error(Where(action) +
                           (action.widget.empty() ? std::string("no input field has focus to type into")
                                                  : "no input field named \"" + action.widget + "\" takes typing"));
                break;
            }
            field->TypeText(action.text);
            break;
        }
        case InputScriptAction::Kind::Swipe: {
            const Vector2 centre = screen * 0.5f;
            // A width of 1920 gives 480 pixels; a width of 400 would give 100 and is raised to
            // 160.
            const float length = std::max(kMinimumSwipePixels, screen.x * 0.25f);
            Vector2 delta(0.0f);
            switch (action.swipe) {
                case SwipeDirection::Left: delta.x = -length; break;
                case SwipeDirection::Right: delta.x = length; break;
                case SwipeDirection::Up: delta.y = length; break;  // y grows upward on screen
                case SwipeDirection::Down: delta.y = -length; break;
            }
            // The swipe is centred on the screen: at width 1920, Left runs from x 1200 to x 720.
            InputInjector::Swipe(centre - delta * 0.5f, centre + delta * 0.5f, kSwipeMoveFrames);
            break;
        }
        case InputScriptAction::Kind::Key:
            InputInjector::PressKey(action.key);
            break;
        case InputScriptAction::Kind::Focus:
            // Without an engine the action has no effect, yet it still counts as played.
            if (m_engine) m_engine->PostFocus(action.focused);
            break;
    }
}

}  // namespace pimo::platform

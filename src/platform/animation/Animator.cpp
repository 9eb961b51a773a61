/*
 * Runs a state machine per controller layer and writes the sampled clip curves to this object and
 * objects below it. AdvanceFrame and Update advance each layer's fade and state, where transitions
 * are taken and clip events fire, and then Sample blends the layers and Apply writes the result.
 * Curves are bound on first use, when the found values are recorded as the rest pose. Events call
 * out to other code that may switch states or replace the controller, so generation counters are
 * compared after each event and the step stops if they moved.
 */
#include "platform/animation/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/animation/AnimationSystem.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectTransform.hpp"

namespace pimo::platform {

namespace {

// Times within this of each other count as the same moment, so sums of frame
// times land events on the frame they are due.
constexpr double kEpsilon = 1e-6;
// Bounds the work of one step (chains of zero-length states, huge steps).
constexpr int kMaxTransitionsPerStep = 16;
// Loops whose events are fired in one step. Events of further loops are dropped, while the state
// time still moves the whole way.
constexpr int kMaxLoopsPerStep = 64;

}  // namespace

Animator::Animator(RuntimeAnimatorControllerPtr controller) : m_controller(std::move(controller)) {}

// Current states, parameter values and bound targets are not copied, because the targets point
// into the other object's hierarchy.
Animator::Animator(const Animator& other)
    : Component(other), m_controller(other.m_controller), m_speed(other.m_speed),
      m_applyRootMotion(other.m_applyRootMotion) {}

// Unbinding comes first, so animated properties return to their rest values and the bound states
// are dropped before the old controller is released. The raised generation tells a step in
// progress, when an event handler calls this, that its layer references are stale.
void Animator::SetRuntimeAnimatorController(RuntimeAnimatorControllerPtr controller) {
    Unbind();
    m_controller = std::move(controller);
    ++m_controllerGeneration;
    Reset();
}

// Lets parameters, states and weights be set before Awake has run.
void Animator::EnsureInitialized() {
    if (!m_initialized) Reset();
}

void Animator::Reset() {
    m_initialized = true;
    m_layers.clear();
    m_values.clear();
    // Without a controller the animator still counts as initialised, with no layers or values.
    // Giving it a controller later resets it again.
    if (!m_controller) return;
    for (const AnimatorParameter& p : m_controller->parameters()) {
        ParameterValue v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // A trigger starts unset whatever its default says.
        v.b = p.type == AnimatorParameterType::Trigger ? false : p.defaultBool;
        // m_values stays parallel to the controller's parameters, so one index from FindParameter
        // serves both.
        m_values.push_back(v);
    }
    const auto& layers = m_controller->layers();
    m_layers.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // The first layer has full weight regardless of its default, and SetLayerWeight refuses to
        // change it.
        m_layers[i].weight = i == 0 ? 1.0f : layers[i].defaultWeight;
        if (const AnimatorState* state = layers[i].DefaultState()) Enter(static_cast<int>(i), *state, 0.0, true);
    }
}

// Makes a state current. A positive fade from a different state keeps the old one as the blend
// source; otherwise the change is a cut, also when a state is re-entered. Starting a fade during
// another drops the older source, so the blend then begins from the pose of the state being left.
// With now set, AdvanceFrame holds the layer still for the rest of this frame; exit-time
// transitions pass false because they carry over the remaining step.
void Animator::Enter(int layer, const AnimatorState& state, double time, bool now, float fade) {
    LayerState& l = m_layers[static_cast<std::size_t>(layer)];
    if (fade > 0.0f && l.state && l.state != &state) {
        l.fadeFrom = l.state;
        l.fadeFromTime = l.time;
        l.fadeDuration = fade;
        l.fadeElapsed = 0.0f;
    } else {
        l.fadeFrom = nullptr;
    }
    l.state = &state;
    l.time = time;
    // Makes events and exit points lying exactly at the start time count as due in the next step.
    l.fresh = true;
    // Counts re-entry into the same state too, which comparing state pointers would miss.
    ++l.generation;
    if (now) l.enteredFrame = Time::frameCount();
}

// The key decides what counts as a repeat, so a problem met each frame logs once even if its
// message text differs.
void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    if (m_warned.insert(key).second) Log::Warning(message);
}

bool Animator::ValidLayer(int layer, const char* what) const {
    if (layer >= 0 && layer < static_cast<int>(m_layers.size())) return true;
    // The key holds only the layer number, so a second method using the same bad layer stays
    // silent.
    WarnOnce(std::string("layer:") + std::to_string(layer),
             std::string("Animator: ") + what + " on layer " + std::to_string(layer) + ", which does not exist");
    return false;
}

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
    PlayState(stateName, layer, normalizedTime, 0.0f);
}

// Passes an explicit start time of 0, so fading to the current state restarts it, and Enter then
// makes that a cut. A non-finite duration also becomes a cut.
void Animator::CrossFade(std::string_view stateName, float seconds, int layer) {
    PlayState(stateName, layer, 0.0f, std::isfinite(seconds) ? seconds : 0.0f);
}

void Animator::PlayState(std::string_view stateName, int layer, std::optional<float> normalizedTime, float fade) {
    EnsureInitialized();
    if (!m_controller) {
        WarnOnce("controller", "Animator: Play(\"" + std::string(stateName) + "\") without a controller");
        return;
    }
    const auto& layers = m_controller->layers();
    const AnimatorState* state = nullptr;
    // A negative layer means the first layer, in controller order, that has a state of this name;
    // layer is then set to its index.
    if (layer < 0) {
        for (std::size_t i = 0; i < layers.size() && !state; ++i)
            if ((state = layers[i].FindState(stateName))) layer = static_cast<int>(i);
    } else if (ValidLayer(layer, "Play")) {
        state = layers[static_cast<std::size_t>(layer)].FindState(stateName);
    } else {
        return;
    }
    if (!state) {
        Log::Warning("Animator: no state \"" + std::string(stateName) + "\" in controller \"" + m_controller->name() +
                     "\"");
        return;
    }
    LayerState& l = m_layers[static_cast<std::size_t>(layer)];
    // Without a start time, asking for the state already playing leaves it running, so callers may
    // repeat Play each frame.
    if (!normalizedTime && l.state == state) return;
    // The start is in units of the state's length: 1.5 on a 2 s state starts at 3.0 s. Negative
    // and non-finite values start at 0.
    const double start =
        normalizedTime && std::isfinite(*normalizedTime) ? std::max(0.0f, *normalizedTime) * state->length() : 0.0;
    Enter(layer, *state, start, true, fade);
}

// --- parameters ---

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    // Returns -1 for a missing controller, an unknown name or another type. The type must match
    // exactly: SetBool on a trigger is refused although both are stored in b.
    const int index = m_controller ? m_controller->FindParameter(name) : -1;
    if (index < 0) {
        WarnOnce("param:" + std::string(name), "Animator: parameter \"" + std::string(name) + "\" does not exist");
        return -1;
    }
    if (m_controller->parameters()[static_cast<std::size_t>(index)].type != type) {
        WarnOnce("type:" + std::string(name), "Animator: parameter \"" + std::string(name) + "\" has another type");
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    // Must come before the write, or the later first Reset would replace the value with the
    // default. The other setters rely on the same order.
    EnsureInitialized();
    if (int i = ParameterIndex(name, AnimatorParameterType::Bool); i >= 0) m_values[static_cast<std::size_t>(i)].b = value;
}

// Being const, the getters cannot initialise. Before that they return false or zero without a
// warning, not the parameter's default.
bool Animator::GetBool(std::string_view name) const {
    const int i = m_initialized ? ParameterIndex(name, AnimatorParameterType::Bool) : -1;
    return i >= 0 && m_values[static_cast<std::size_t>(i)].b;
}

void Animator::SetFloat(std::string_view name, float value) {
    EnsureInitialized();
    if (int i = ParameterIndex(name, AnimatorParameterType::Float); i >= 0) m_values[static_cast<std::size_t>(i)].f = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = m_initialized ? ParameterIndex(name, AnimatorParameterType::Float) : -1;
    return i >= 0 ? m_values[static_cast<std::size_t>(i)].f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    EnsureInitialized();
    if (int i = ParameterIndex(name, AnimatorParameterType::Int); i >= 0) m_values[static_cast<std::size_t>(i)].i = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = m_initialized ? ParameterIndex(name, AnimatorParameterType::Int) : -1;
    return i >= 0 ? m_values[static_cast<std::size_t>(i)].i : 0;
}

// The trigger stays set until a taken transition that tests it consumes it, or until ResetTrigger,
// so it can take effect many frames later.
void Animator::SetTrigger(std::string_view name) {
    EnsureInitialized();
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) m_values[static_cast<std::size_t>(i)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    EnsureInitialized();
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) m_values[static_cast<std::size_t>(i)].b = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = m_initialized ? ParameterIndex(name, AnimatorParameterType::Trigger) : -1;
    return i >= 0 && m_values[static_cast<std::size_t>(i)].b;
}

// --- layers and speed ---

int Animator::layerCount() const { return m_controller ? static_cast<int>(m_controller->layers().size()) : 0; }

int Animator::GetLayerIndex(std::string_view layerName) const {
    return m_controller ? m_controller->FindLayer(layerName) : -1;
}

// Before initialisation m_layers is empty, so even layer 0 is reported as missing and gives 0.
float Animator::GetLayerWeight(int layer) const {
    if (!ValidLayer(layer, "GetLayerWeight")) return 0.0f;
    return m_layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureInitialized();
    if (!ValidLayer(layer, "SetLayerWeight") || layer == 0) return;
    // NaN is caught first because std::clamp would pass it through.
    m_layers[static_cast<std::size_t>(layer)].weight = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, 1.0f);
}

// Negative and non-finite speeds become 0, which holds states and fades where they are.
void Animator::SetSpeed(float speed) { m_speed = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f; }

// --- stepping ---

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // The conditions are joined by "and"; an empty list holds. One that names an unknown parameter
    // blocks the transition.
    for (const AnimatorCondition& c : t.conditions) {
        const int index = m_controller->FindParameter(c.parameter);
        if (index < 0) return false;
        const ParameterValue& v = m_values[static_cast<std::size_t>(index)];
        const bool isInt = m_controller->parameters()[static_cast<std::size_t>(index)].type == AnimatorParameterType::Int;
        // Greater and Less compare integers as floats. Equals and NotEqual use the integer value
        // and cut the threshold to an integer, so a threshold of 2.9 compares as 2.
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v.b; break;
            case AnimatorConditionMode::IfNot: holds = !v.b; break;
            case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = number < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = v.i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: holds = v.i != static_cast<int>(c.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

// Resets only the triggers this transition tests. Bools keep their values, so a condition on one
// can hold again in the next step.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        const int index = m_controller->FindParameter(c.parameter);
        if (index >= 0 && m_controller->parameters()[static_cast<std::size_t>(index)].type == AnimatorParameterType::Trigger)
            m_values[static_cast<std::size_t>(index)].b = false;
    }
}

namespace {

// Window of state time covered by one step: (lo, hi].
struct Window {
    double lo;
    double hi;
    bool Contains(double t) const { return t > lo && t <= hi; }
};

// Shifting both ends up by the tolerance makes consecutive windows meet without overlap. With
// steps 0 to 0.5 and 0.5 to 1.0, an event at 0.5 lies in the first window, ending at 0.500001, and
// not in the second, which starts there. A fresh state moves the lower end below its start
// instead, so an event at 0 is included. A zero step on a state that is not fresh gives an empty
// window.
Window MakeWindow(double from, double to, bool fresh) {
    return {fresh ? from - kEpsilon : from + kEpsilon, to + kEpsilon};
}

// The state time at which an exit-time transition becomes due within the
// step from `from` to `to`, if it does.
std::optional<double> ExitPoint(const AnimatorTransition& t, const AnimatorState& state, double from, double to,
                                bool fresh) {
    const double length = state.length();
    // A state without length has no exit point to reach, so its exit is due at once and uses up
    // none of the step.
    if (length <= 0.0) return from;
    const double exit = t.exitTime;
    // An exit time below 1 recurs in each loop. From 1 up it is a single point counted over loops:
    // 2.5 on a 2 s looping state is due at 5.0 s.
    if (state.loop() && exit < 1.0) {
        const Window w = MakeWindow(from, to, fresh);
        // Starts at the last loop whose exit point is not beyond the lower end, so the next
        // candidate is the earliest that can match. With length 2, exit time 0.25 and a step from
        // 2.4 to 2.6, floor(1.2 - 0.25) gives 0; its point 0.5 is already past, and loop 1 gives
        // 2.5, which is returned.
        const double first = std::max(0.0, std::floor(w.lo / length - exit));
        for (double k = first; k < first + 3.0; k += 1.0) {
            const double point = (k + exit) * length;
            if (w.Contains(point)) return point;
            if (point > w.hi) break;
        }
        return std::nullopt;
    }
    // Once: at the exit point when the step reaches it; when the point was
    // passed before this step (a condition came true later), now.
    const double point = exit * length;
    const Window w = MakeWindow(from, to, fresh);
    if (w.Contains(point)) return point;
    // Returning the end of the step leaves no remainder for the next state to use.
    if (point <= w.lo) return to;
    return std::nullopt;
}

}  // namespace

// Fires the events of the layer's current clip that fall in the step, in the order the clip lists
// them. Returns false as soon as a handler has re-entered this layer or replaced the controller;
// the caller must then stop without writing time. A layer without positive weight fires nothing
// and returns true.
bool Animator::FireEvents(int layer, double from, double to, bool fresh) {
    const LayerState& l = m_layers[static_cast<std::size_t>(layer)];
    const AnimatorState* state = l.state;
    if (!state || !state->clip || state->clip->events().empty() || !(l.weight > 0.0f)) return true;
    const auto& events = state->clip->events();
    const double length = state->length();
    const Window w = MakeWindow(from, to, fresh);
    // Both counters are copied because the reference l may dangle once a handler has replaced the
    // controller.
    const std::uint64_t generation = l.generation;
    const std::uint64_t controllerGeneration = m_controllerGeneration;

    auto fire = [&](const AnimationEvent& e) {
        gameObject().SendMessage(e.functionName, e.stringParameter);
        // The controller is compared first: a new one may have fewer layers, and then indexing
        // m_layers would be out of range.
        return m_controllerGeneration == controllerGeneration &&
               m_layers[static_cast<std::size_t>(layer)].generation == generation;
    };

    // State time keeps growing past the end of a clip that does not loop, so its events are passed
    // once per entry.
    if (!state->loop() || length <= 0.0) {
        for (const AnimationEvent& e : events)
            if (w.Contains(e.time) && !fire(e)) return false;
        return true;
    }
    // State time is not wrapped, so each loop's events are shifted by its base. With length 1 and
    // a step from 0.9 to 2.1, bases 0, 1 and 2 are tried: an event at 0 fires for 1.0 and 2.0, and
    // an event at 0.5 only for 1.5.
    const double firstLoop = std::max(0.0, std::floor(w.lo / length));
    for (int n = 0; n < kMaxLoopsPerStep; ++n) {
        const double base = (firstLoop + n) * length;
        if (base > w.hi) break;
        for (const AnimationEvent& e : events)
            if (w.Contains(base + e.time) && !fire(e)) return false;
    }
    return true;
}

// Each round either takes a transition and goes round again with what is left of the step, or
// moves the state time and returns. If the round limit is reached, the remaining step is dropped.
void Animator::AdvanceLayer(int layer, double step) {
    bool parameterTransitionTaken = false;
    const std::uint64_t controllerGeneration = m_controllerGeneration;
    for (int iteration = 0; iteration < kMaxTransitionsPerStep; ++iteration) {
        if (m_controllerGeneration != controllerGeneration) return;
        LayerState& l = m_layers[static_cast<std::size_t>(layer)];
        if (!l.state) return;
        const AnimatorLayer& data = m_controller->layers()[static_cast<std::size_t>(layer)];

        // Parameter transitions, at most one per step: any state first.
        if (!parameterTransitionTaken) {
            const AnimatorTransition* taken = nullptr;
            for (const AnimatorTransition& t : data.anyStateTransitions) {
                // Without this skip, a condition that stays true would restart the state in each
                // step.
                if (!t.canTransitionToSelf && t.destination == l.state->name) continue;
                if (ConditionsHold(t)) {
                    taken = &t;
                    break;
                }
            }
            if (!taken)
                for (const AnimatorTransition& t : l.state->transitions)
                    if (!t.hasExitTime && ConditionsHold(t)) {
                        taken = &t;
                        break;
                    }
            if (taken) {
                // Limits the step to one such transition, so a condition that stays true cannot
                // run through several states at once.
                parameterTransitionTaken = true;
                // Triggers are used up even if the destination is not found; the step then goes on
                // in the current state.
                ConsumeTriggers(*taken);
                if (const AnimatorState* next = data.FindState(taken->destination)) {
                    Enter(layer, *next, 0.0, true, taken->duration);
                    // The new state gets no time in this step, but it still goes round once, so
                    // events at its start fire and a zero-length state can leave at once.
                    step = 0.0;
                    continue;
                }
            }
        }

        // Advance, stopping at the earliest exit-time transition that is due.
        const double from = l.time;
        // The step is in animator time, and the state's own speed turns it into state time.
        const double to = l.time + step * l.state->speed;
        const bool fresh = l.fresh;
        const AnimatorTransition* exitTransition = nullptr;
        double exitAt = std::numeric_limits<double>::infinity();
        for (const AnimatorTransition& t : l.state->transitions) {
            if (!t.hasExitTime) continue;
            const std::optional<double> at = ExitPoint(t, *l.state, from, to, fresh);
            // The strict comparison keeps the first listed transition when two are due at the same
            // moment. One that is due but whose conditions fail does not hide a later one.
            if (at && *at < exitAt && ConditionsHold(t)) {
                exitAt = *at;
                exitTransition = &t;
            }
        }
        // Events beyond the exit point belong to time this state does not play, so only those up
        // to it are fired.
        const double end = exitTransition ? exitAt : to;
        // On false the handler has already set the layer's new state and time, and writing to it
        // here would overwrite them.
        if (!FireEvents(layer, from, end, fresh)) return;

        LayerState& after = m_layers[static_cast<std::size_t>(layer)];
        if (exitTransition) {
            const AnimatorState* next = data.FindState(exitTransition->destination);
            ConsumeTriggers(*exitTransition);
            if (next) {
                // Divides the unused state time by the speed to get animator time again. With
                // speed 2 and a step of 0.5 from 0.6, to is 1.6; an exit at 1.0 leaves 0.6, which
                // is 0.3 for the next state. The fallback of 1 avoids dividing by zero.
                const double speed = after.state->speed > 0.0f ? after.state->speed : 1.0f;
                Enter(layer, *next, 0.0, false, exitTransition->duration);
                // The exit point may lie past the step's end by the tolerance, so the remainder is
                // kept from going negative.
                step = std::max(0.0, to - exitAt) / speed;  // the rest of the step, in animator time
                continue;
            }
        }
        // Time is stored unwrapped for looping states too. The event windows, the exit points and
        // the normalized time rely on it to tell loops apart.
        after.time = to;
        after.fresh = false;
        return;
    }
}

// The per-frame step made by the animation system. A negative delta counts as zero.
void Animator::AdvanceFrame(float scaledDeltaTime) {
    EnsureInitialized();
    if (!m_controller) return;
    const std::int64_t frame = Time::frameCount();
    const double step = std::max(0.0, static_cast<double>(scaledDeltaTime)) * m_speed;
    const std::uint64_t controllerGeneration = m_controllerGeneration;
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        // A state entered earlier in this same frame is shown at its start time first and begins
        // to move in the next frame. Other layers still take the full step.
        const double layerStep = m_layers[i].enteredFrame == frame ? 0.0 : step;
        // The fade moves before the layer, so a crossfade that begins in AdvanceLayer is sampled
        // at its very start.
        AdvanceFade(m_layers[i], layerStep);
        AdvanceLayer(static_cast<int>(i), layerStep);
        // An event may have replaced the controller, and with it m_layers, or disabled this
        // animator. The other layers are then left alone and nothing is sampled.
        if (m_controllerGeneration != controllerGeneration || !isActiveAndEnabled()) return;
    }
    Sample();
}

// Steps by hand. Unlike AdvanceFrame it neither holds states entered in this frame nor checks that
// the animator is enabled, so Play followed by Update(0.5) at speed 1 moves the new state by half
// a second.
void Animator::Update(float deltaTime) {
    EnsureInitialized();
    if (!m_controller) return;
    const double step = std::max(0.0, static_cast<double>(deltaTime)) * m_speed;
    const std::uint64_t controllerGeneration = m_controllerGeneration;
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        AdvanceFade(m_layers[i], step);
        AdvanceLayer(static_cast<int>(i), step);
        if (m_controllerGeneration != controllerGeneration) return;
    }
    Sample();
}

// --- queries ---

bool Animator::IsInState(std::string_view stateName, int layer) const {
    if (!ValidLayer(layer, "IsInState")) return false;
    const AnimatorState* s = m_layers[static_cast<std::size_t>(layer)].state;
    return s && s->name == stateName;
}

// Returns nullptr for a bad layer without the warning the other queries give.
const AnimatorState* Animator::currentState(int layer) const {
    return layer >= 0 && layer < static_cast<int>(m_layers.size()) ? m_layers[static_cast<std::size_t>(layer)].state
                                                                   : nullptr;
}

std::string Animator::GetCurrentStateName(int layer) const { return GetCurrentAnimatorStateInfo(layer).name; }

float Animator::GetCurrentNormalizedTime(int layer) const { return GetCurrentAnimatorStateInfo(layer).normalizedTime; }

// During a crossfade this describes the state being entered, not the one fading out. A bad layer
// or one without a state gives a default info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo")) return info;
    const LayerState& l = m_layers[static_cast<std::size_t>(layer)];
    if (!l.state) return info;
    info.name = l.state->name;
    info.length = l.state->length();
    // Counts loops in its whole part: 5 s into a 2 s loop gives 2.5. It also grows past 1 once a
    // state that does not loop has ended. Without length it is 1, as if finished.
    info.normalizedTime = info.length > 0.0f ? static_cast<float>(l.time / info.length) : 1.0f;
    info.speed = l.state->speed;
    info.loop = l.state->loop();
    return info;
}

std::optional<float> Animator::GetClipLength(std::string_view clipName) const {
    if (!m_controller) return std::nullopt;
    if (AnimationClipPtr clip = m_controller->FindClip(clipName)) return clip->length();
    return std::nullopt;
}

// --- curves ---

namespace {

// One bit per property, at the position of its enum value. The same value indexes the rest and
// value arrays, so masks and arrays stay in step.
constexpr std::uint32_t Bit(AnimatedProperty p) { return 1u << static_cast<int>(p); }
constexpr std::uint32_t kPositionBits = Bit(AnimatedProperty::PositionX) | Bit(AnimatedProperty::PositionY) |
                                        Bit(AnimatedProperty::PositionZ);
constexpr std::uint32_t kRotationBits = Bit(AnimatedProperty::RotationX) | Bit(AnimatedProperty::RotationY) |
                                        Bit(AnimatedProperty::RotationZ);
constexpr std::uint32_t kScaleBits =
    Bit(AnimatedProperty::ScaleX) | Bit(AnimatedProperty::ScaleY) | Bit(AnimatedProperty::ScaleZ);
constexpr std::uint32_t kColorBits = Bit(AnimatedProperty::ColorR) | Bit(AnimatedProperty::ColorG) |
                                     Bit(AnimatedProperty::ColorB) | Bit(AnimatedProperty::ColorA);
constexpr std::uint32_t kAnchoredBits = Bit(AnimatedProperty::AnchoredX) | Bit(AnimatedProperty::AnchoredY);
constexpr std::uint32_t kSizeBits = Bit(AnimatedProperty::SizeX) | Bit(AnimatedProperty::SizeY);

constexpr int Index(AnimatedProperty p) { return static_cast<int>(p); }

// Tests the direct children before going deeper, so a near object wins over a deeper one of the
// same name. The starting node itself is not tested.
GameObject* FindBelow(Transform& node, std::string_view name) {
    for (int i = 0; i < node.childCount(); ++i) {
        Transform* child = node.GetChild(i);
        if (child->gameObject().name() == name) return &child->gameObject();
    }
    for (int i = 0; i < node.childCount(); ++i)
        if (GameObject* found = FindBelow(*node.GetChild(i), name)) return found;
    return nullptr;
}

// Overrides the animated components of a vector.
template <int N>
void Override(float (&into)[N], const std::array<float, kAnimatedPropertyCount>& values, std::uint32_t mask,
              AnimatedProperty first) {
    // Relies on the components of a vector having consecutive enum values, starting at first.
    for (int i = 0; i < N; ++i)
        if (mask & (1u << (Index(first) + i))) into[i] = values[static_cast<std::size_t>(Index(first) + i)];
}

// Maps unwrapped state time to clip time. At 5.5 s a 2 s state samples 1.5 if it loops; otherwise
// it holds its end pose at 2.
float SampleTime(const AnimatorState& state, double time) {
    const double length = state.length();
    if (length <= 0.0) return 0.0f;
    if (state.loop()) return static_cast<float>(std::fmod(std::max(0.0, time), length));
    return static_cast<float>(std::clamp(time, 0.0, length));
}

}  // namespace

// Binds now instead of at the first sample, which also fixes the rest values at this moment.
// Returns the number of distinct objects bound.
int Animator::BindCurves() {
    EnsureInitialized();
    if (!m_bound) Bind();
    return static_cast<int>(m_targets.size());
}

// Returns the index of the object's target and records its rest values when it is first met, so
// several curves on one object share one target. An index is used because adding targets may move
// the vector's storage.
int Animator::TargetFor(GameObject& object) {
    for (std::size_t i = 0; i < m_targets.size(); ++i)
        if (m_targets[i].object == &object) return static_cast<int>(i);
    Target t;
    t.object = &object;
    // Apply tests this before it uses the raw pointers kept beside it.
    t.alive = &object;
    t.transform = &object.transform();
    t.rect = object.GetComponent<RectTransform>();
    t.graphic = object.GetComponent<Graphic>();
    t.group = object.GetComponent<CanvasGroup>();
    auto& r = t.rest;
    const Vector3 p = t.transform->localPosition();
    // Angles about 0 (-18, not 342), so blends toward authored angles take the short way.
    const Vector3 e = t.transform->localEulerAngles();
    auto near0 = [](float degrees) { return std::remainder(degrees, 360.0f); };
    const Vector3 sc = t.transform->localScale();
    const float vectors[3][3] = {{p.x, p.y, p.z}, {near0(e.x), near0(e.y), near0(e.z)}, {sc.x, sc.y, sc.z}};
    // Needs the position, rotation and scale properties to be the first nine enum values, in this
    // order.
    for (int v = 0; v < 3; ++v)
        for (int i = 0; i < 3; ++i) r[static_cast<std::size_t>(v * 3 + i)] = vectors[v][i];
    r[Index(AnimatedProperty::Active)] = object.activeSelf() ? 1.0f : 0.0f;
    const Color c = t.graphic ? t.graphic->color() : Color::White;
    r[Index(AnimatedProperty::ColorR)] = c.r;
    r[Index(AnimatedProperty::ColorG)] = c.g;
    r[Index(AnimatedProperty::ColorB)] = c.b;
    r[Index(AnimatedProperty::ColorA)] = c.a;
    r[Index(AnimatedProperty::GroupAlpha)] = t.group ? t.group->alpha() : 1.0f;
    const Vector2 a = t.rect ? t.rect->anchoredPosition() : Vector2(0.0f);
    const Vector2 size = t.rect ? t.rect->sizeDelta() : Vector2(0.0f);
    r[Index(AnimatedProperty::AnchoredX)] = a.x;
    r[Index(AnimatedProperty::AnchoredY)] = a.y;
    r[Index(AnimatedProperty::SizeX)] = size.x;
    r[Index(AnimatedProperty::SizeY)] = size.y;
    t.value = r;
    m_targets.push_back(t);
    return static_cast<int>(m_targets.size()) - 1;
}

// Resolves each curve of each state to a target. Missing objects and components are warned about
// and skipped, and the other curves still play.
void Animator::Bind() {
    m_bound = true;
    m_targets.clear();
    m_boundStates.clear();
    if (!m_controller) return;
    for (const AnimatorLayer& layer : m_controller->layers())
        for (const AnimatorState& state : layer.states) {
            // A state without curves gets no entry, so a non-null result from Bound also tells
            // SampleLayer that the state has a clip.
            if (!state.clip || state.clip->curves().empty()) continue;
            BoundState bound{&state, {}};
            for (const ClipCurve& curve : state.clip->curves()) {
                // An empty path means this object. Otherwise the path is looked up from here, and
                // a bare name that is not found that way is searched for at any depth.
                GameObject* object = curve.path.empty() ? &gameObject() : nullptr;
                if (!object)
                    if (Transform* found = transform().Find(curve.path)) object = &found->gameObject();
                if (!object && curve.path.find('/') == std::string::npos) object = FindBelow(transform(), curve.path);
                const std::string where = "Animator: state \"" + state.name + "\" of \"" + m_controller->name() + "\" animates ";
                int target = -1;
                const std::uint32_t bit = Bit(curve.property);
                // Covers only position and rotation of this object. Its scale and other properties
                // are animated whatever the root motion setting.
                const bool root = object == &gameObject() && (bit & (kPositionBits | kRotationBits));
                if (!object) {
                    WarnOnce("path:" + curve.path, where + "\"" + curve.path + "\", which is not below " + gameObject().name());
                } else if (root && !m_applyRootMotion) {
                    // The owner moves the object itself.
                } else {
                    target = TargetFor(*object);
                    const Target& t = m_targets[static_cast<std::size_t>(target)];
                    const bool missing = ((bit & kColorBits) && !t.graphic) ||
                                         (curve.property == AnimatedProperty::GroupAlpha && !t.group) ||
                                         ((bit & (kAnchoredBits | kSizeBits)) && !t.rect);
                    if (missing) {
                        WarnOnce("component:" + curve.path + std::string(AnimatedPropertyName(curve.property)),
                                 where + std::string(AnimatedPropertyName(curve.property)) + " of \"" + curve.path +
                                     "\", which has no component for it");
                        target = -1;
                    }
                }
                // Skipped curves store -1, which keeps the list parallel to the clip's curves;
                // SampleLayer uses one index for both.
                bound.targets.push_back(target);
            }
            m_boundStates.push_back(std::move(bound));
        }
}

// Clearing the animated bits makes Apply treat the properties written last as released, so exactly
// those go back to rest. Others are left as they are.
void Animator::Unbind() {
    for (Target& t : m_targets) {
        t.value = t.rest;
        t.animated = 0;
        Apply(t);
    }
    m_targets.clear();
    m_boundStates.clear();
    m_bound = false;
}

const Animator::BoundState* Animator::Bound(const AnimatorState* state) const {
    if (!state) return nullptr;
    for (const BoundState& b : m_boundStates)
        if (b.state == state) return &b;
    return nullptr;
}

// The outgoing state keeps playing at its own speed while it fades, but its events and transitions
// no longer run. Elapsed time is animator time, so a speed of 0 also freezes the fade.
void Animator::AdvanceFade(LayerState& l, double step) {
    if (!l.fadeFrom) return;
    l.fadeFromTime += step * l.fadeFrom->speed;
    l.fadeElapsed += static_cast<float>(step);
    if (l.fadeElapsed >= l.fadeDuration) l.fadeFrom = nullptr;
}

// The first layer to touch a property in a sample starts from the rest value, and later layers
// blend over the result. With rest 0, a layer at 10 with weight 1 gives 10, and a next one at 20
// with weight 0.5 gives 15.
void Animator::Blend(Target& t, int property, float value, float weight) {
    const std::uint32_t bit = 1u << property;
    auto& v = t.value[static_cast<std::size_t>(property)];
    if (!(t.animated & bit)) {
        v = t.rest[static_cast<std::size_t>(property)];
        t.animated |= bit;
    }
    v += (value - v) * weight;
}

// Blends one layer in passes: sample the outgoing state, blend the current one over it, then fade
// out what only the outgoing state animates. The layer's weight is applied after the fade.
void Animator::SampleLayer(const LayerState& l) {
    const BoundState* current = Bound(l.state);
    const BoundState* from = l.fadeFrom ? Bound(l.fadeFrom) : nullptr;
    if (!current && !from) return;
    const float weight = l.weight;
    const float fade = l.fadeFrom && l.fadeDuration > 0.0f ? std::clamp(l.fadeElapsed / l.fadeDuration, 0.0f, 1.0f) : 1.0f;
    // These marks belong to one layer, so those left by the layer before must go.
    for (Target& t : m_targets) t.layerFrom = t.layerCurrent = 0;
    if (from) {
        const float time = SampleTime(*l.fadeFrom, l.fadeFromTime);
        const auto& curves = l.fadeFrom->clip->curves();
        for (std::size_t i = 0; i < curves.size(); ++i) {
            if (from->targets[i] < 0) continue;
            Target& t = m_targets[static_cast<std::size_t>(from->targets[i])];
            t.fromValue[static_cast<std::size_t>(Index(curves[i].property))] = curves[i].Evaluate(time);
            t.layerFrom |= Bit(curves[i].property);
        }
    }
    if (current) {
        const float time = SampleTime(*l.state, l.time);
        const auto& curves = l.state->clip->curves();
        for (std::size_t i = 0; i < curves.size(); ++i) {
            if (current->targets[i] < 0) continue;
            Target& t = m_targets[static_cast<std::size_t>(current->targets[i])];
            const int p = Index(curves[i].property);
            // A property the outgoing state also animates fades from its value; one new to this
            // state fades in from rest. A quarter through the fade, an outgoing 4 and a new 8 give
            // 5.
            const float base = (t.layerFrom & Bit(curves[i].property)) ? t.fromValue[static_cast<std::size_t>(p)]
                                                                       : t.rest[static_cast<std::size_t>(p)];
            const float value = curves[i].Evaluate(time);
            t.layerCurrent |= Bit(curves[i].property);
            Blend(t, p, base + (value - base) * fade, weight);
        }
    }
    if (from) {
        const auto& curves = l.fadeFrom->clip->curves();
        for (std::size_t i = 0; i < curves.size(); ++i) {
            if (from->targets[i] < 0) continue;
            Target& t = m_targets[static_cast<std::size_t>(from->targets[i])];
            // Already blended above with the outgoing value as its base; a second blend would pull
            // it toward rest.
            if (t.layerCurrent & Bit(curves[i].property)) continue;
            const int p = Index(curves[i].property);
            const float base = t.fromValue[static_cast<std::size_t>(p)];
            // Only the outgoing state animates this property, so it moves toward rest: from 4 with
            // rest 0, a quarter through gives 3.
            Blend(t, p, base + (t.rest[static_cast<std::size_t>(p)] - base) * fade, weight);
        }
    }
}

void Animator::Sample() {
    if (!m_bound) Bind();
    if (m_targets.empty()) return;
    // Makes Blend start again from rest, so values from the last sample do not build up.
    for (Target& t : m_targets) t.animated = 0;
    // Layer order is blend order: a later layer at full weight replaces what earlier ones wrote to
    // the same property. Layers at zero weight are skipped, which releases properties only they
    // animated.
    for (const LayerState& l : m_layers)
        if (l.weight > 0.0f) SampleLayer(l);
    for (Target& t : m_targets) Apply(t);
}

// Writes the animated and just released properties to the object and its components. A released
// property is written once with its rest value and then left to other code.
void Animator::Apply(Target& t) {
    // Properties no state animates any more go back to their bound values.
    const std::uint32_t released = t.animatedLast & ~t.animated;
    for (int p = 0; p < kAnimatedPropertyCount; ++p)
        if (released & (1u << p)) t.value[static_cast<std::size_t>(p)] = t.rest[static_cast<std::size_t>(p)];
    const std::uint32_t write = t.animated | released;
    t.animatedLast = t.animated;
    // The rest of the method uses the raw pointers, so it must not be reached once the object is
    // gone.
    if (!write || !t.alive) return;
    if (write & kPositionBits) {
        // Starts from the current vector, so components without a curve keep what other code gave
        // them. With only PositionY animated, x and z are written back unchanged.
        const Vector3 now = t.transform->localPosition();
        float v[3] = {now.x, now.y, now.z};
        Override(v, t.value, write, AnimatedProperty::PositionX);
        t.transform->SetLocalPosition(Vector3(v[0], v[1], v[2]));
    }
    if (write & kRotationBits) {
        const Vector3 now = t.transform->localEulerAngles();
        float v[3] = {now.x, now.y, now.z};
        Override(v, t.value, write, AnimatedProperty::RotationX);
        t.transform->SetLocalEulerAngles(Vector3(v[0], v[1], v[2]));
    }
    if (write & kScaleBits) {
        const Vector3 now = t.transform->localScale();
        float v[3] = {now.x, now.y, now.z};
        Override(v, t.value, write, AnimatedProperty::ScaleX);
        t.transform->SetLocalScale(Vector3(v[0], v[1], v[2]));
    }
    if (write & Bit(AnimatedProperty::Active)) {
        // Blended values lie between 0 and 1, and the object is active above one half. Exactly 0.5
        // counts as inactive.
        const bool active = t.value[Index(AnimatedProperty::Active)] > 0.5f;
        if (t.object->activeSelf() != active) t.object->SetActive(active);
    }
    if ((write & kColorBits) && t.graphic) {
        const Color now = t.graphic->color();
        float v[4] = {now.r, now.g, now.b, now.a};
        Override(v, t.value, write, AnimatedProperty::ColorR);
        t.graphic->SetColor(Color(v[0], v[1], v[2], v[3]));
    }
    if ((write & Bit(AnimatedProperty::GroupAlpha)) && t.group)
        t.group->SetAlpha(t.value[Index(AnimatedProperty::GroupAlpha)]);
    if ((write & kAnchoredBits) && t.rect) {
        const Vector2 now = t.rect->anchoredPosition();
        float v[2] = {now.x, now.y};
        Override(v, t.value, write, AnimatedProperty::AnchoredX);
        t.rect->SetAnchoredPosition(Vector2(v[0], v[1]));
    }
    if ((write & kSizeBits) && t.rect) {
        const Vector2 now = t.rect->sizeDelta();
        float v[2] = {now.x, now.y};
        Override(v, t.value, write, AnimatedProperty::SizeX);
        // An unchanged size is not written again, so a held pose makes no SetSizeDelta calls.
        if (v[0] != now.x || v[1] != now.y) t.rect->SetSizeDelta(Vector2(v[0], v[1]));
    }
}

// --- lifecycle ---

void Animator::Awake() { EnsureInitialized(); }
void Animator::OnEnable() { AnimationSystem::Instance().Register(*this); }
// Only the stepping stops. Layer states, parameters and the last written pose stay, so enabling it
// again continues from there.
void Animator::OnDisable() { AnimationSystem::Instance().Unregister(*this); }

}  // namespace pimo::platform

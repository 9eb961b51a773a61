#pragma once
// Plays a RuntimeAnimatorController on its object: one current state per
// layer, the parameters, layer weights and speed. The animation system
// advances every enabled animator in the systems phase on scaled time: it
// takes transitions and calls the clips' events as named methods on the
// object's components.
//
// Timing: a state entered by Play or by a parameter transition starts at that
// moment; when that is before the systems phase of a frame, the frame adds no
// time to it, and from the next frame on it gains each frame's scaled time x
// speed x state speed. An event at t is called once per pass of the clip, in
// the frame in which the state's time reaches t (events at 0 in the frame the
// state starts). Layers of weight 0 call no events.
//
// Curves: after each step the animator writes what the current states'
// clips animate, blending a layer over the ones below by its weight and a
// state entered by a cross-fade over the one it left. The curves are bound
// to their objects and components once, on the first step after the
// controller is set; a property is written only while a state animates it
// (its other components stay as code set them) and goes back to the value it
// had when bound once no state does. Sampling allocates nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo::platform {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

// What the current state of a layer is at the moment of the call.
struct AnimatorStateInfo {
    std::string name;             // "" when the layer has no state
    float length = 0.0f;          // clip seconds
    float normalizedTime = 0.0f;  // state time / length; keeps growing past 1
    float speed = 1.0f;           // state speed
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
public:
    PIMO_COMPONENT(Animator)

    Animator() = default;
    explicit Animator(RuntimeAnimatorControllerPtr controller);
    // A copy shares the controller and keeps the speed; it starts afresh in
    // the default states with default parameters.
    Animator(const Animator& other);

    const RuntimeAnimatorControllerPtr& runtimeAnimatorController() const { return m_controller; }
    // Replaces the controller; every layer goes to its default state.
    void SetRuntimeAnimatorController(RuntimeAnimatorControllerPtr controller);

    // Plays a state by name. layer -1 picks the lowest layer that has the
    // state. Without a normalised time an already current state goes on and
    // any other starts from its beginning; with one (0 = from the start) the
    // state restarts there. An unknown state or layer logs a warning.
    void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    // As Play from the start, blending out of the current state over `seconds`.
    void CrossFade(std::string_view stateName, float seconds, int layer = -1);

    // Off: curves on the animated object's own position and rotation are not
    // applied (the object's owner moves it).
    bool applyRootMotion() const { return m_applyRootMotion; }
    void SetApplyRootMotion(bool apply) { m_applyRootMotion = apply; }
    // Binds the curves now if they are not yet (tests, tools); the number of
    // objects they drive.
    int BindCurves();

    // --- parameters (an unknown name or a wrong type logs one warning per name) ---
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // --- layers ---
    int layerCount() const;
    int GetLayerIndex(std::string_view layerName) const;
    // 0..1; the base layer always weighs 1.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Playback speed of the whole animator, >= 0.
    float speed() const { return m_speed; }
    void SetSpeed(float speed);

    // Advances every layer by `deltaTime` seconds at once (x speed); 0 just
    // settles pending transitions and events at the current time.
    void Update(float deltaTime);
    using Component::Update;

    // --- state queries ---
    bool IsInState(std::string_view stateName, int layer = 0) const;
    // The current state of a layer; nullptr when none (compare it to see a change without a copy).
    const AnimatorState* currentState(int layer = 0) const;
    std::string GetCurrentStateName(int layer = 0) const;
    float GetCurrentNormalizedTime(int layer = 0) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Length in seconds of a clip of the controller by clip name.
    std::optional<float> GetClipLength(std::string_view clipName) const;
    bool hasController() const { return m_controller != nullptr; }

    // The animation system's step: frame time already scaled.
    void AdvanceFrame(float scaledDeltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerState {
        const AnimatorState* state = nullptr;
        double time = 0.0;  // seconds in the state
        const AnimatorState* fadeFrom = nullptr;  // the state a cross-fade leaves
        double fadeFromTime = 0.0;
        float fadeDuration = 0.0f;
        float fadeElapsed = 0.0f;
        float weight = 1.0f;
        std::int64_t enteredFrame = -1;  // frame of a Play or parameter transition
        bool fresh = true;               // events at time 0 still due
        std::uint64_t generation = 0;    // bumped on every entry
    };
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    void EnsureInitialized();
    void Reset();
    void Enter(int layer, const AnimatorState& state, double time, bool now, float fade = 0.0f);
    void PlayState(std::string_view stateName, int layer, std::optional<float> normalizedTime, float fade);

    // An object the curves drive, with the components they need and the
    // values it had when bound.
    struct Target {
        GameObject* object = nullptr;
        Weak<GameObject> alive;  // a piece destroyed under the animator is skipped
        Transform* transform = nullptr;
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        std::array<float, kAnimatedPropertyCount> rest{};
        std::array<float, kAnimatedPropertyCount> value{};
        std::array<float, kAnimatedPropertyCount> fromValue{};
        std::uint32_t animated = 0;      // properties written this step
        std::uint32_t animatedLast = 0;  // ... and the step before
        std::uint32_t layerFrom = 0;
        std::uint32_t layerCurrent = 0;
    };
    // A state's curves: the target of each curve (-1 when it has none).
    struct BoundState {
        const AnimatorState* state = nullptr;
        std::vector<int> targets;
    };
    void Bind();
    void Unbind();  // puts the driven properties back
    int TargetFor(GameObject& object);
    const BoundState* Bound(const AnimatorState* state) const;
    void Sample();
    void SampleLayer(const LayerState& layer);
    void Blend(Target& target, int property, float value, float weight);
    void Apply(Target& target);
    void AdvanceFade(LayerState& layer, double step);
    void AdvanceLayer(int layer, double step);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    // Calls the events of the layer's state in (from, to] ([0, to] when
    // fresh); false when a handler changed the state or the animator.
    bool FireEvents(int layer, double from, double to, bool fresh);
    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    bool ValidLayer(int layer, const char* what) const;
    void WarnOnce(const std::string& key, const std::string& message) const;

    RuntimeAnimatorControllerPtr m_controller;
    float m_speed = 1.0f;
    bool m_initialized = false;
    std::uint64_t m_controllerGeneration = 0;
    std::vector<LayerState> m_layers;
    std::vector<ParameterValue> m_values;  // by controller parameter index
    mutable std::set<std::string, std::less<>> m_warned;
    bool m_applyRootMotion = true;
    bool m_bound = false;
    std::vector<Target> m_targets;
    std::vector<BoundState> m_boundStates;
};

}  // namespace pimo::platform

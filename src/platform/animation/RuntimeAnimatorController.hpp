#pragma once
// The state-machine data of an animated object, authored per template in
// code or as a JSON resource: parameters, layers of states with their clips,
// and transitions on parameters (triggers included) or at a state's exit
// time. Animators share one controller read-only.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.hpp"

namespace pimo::platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot test a bool or trigger; Greater / Less a float or int;
// Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// Taken when every condition holds and, with an exit time, once the state's
// normalised time reaches it (for a looping state with an exit time below 1,
// at that point of every loop). The triggers it tests are consumed.
struct AnimatorTransition {
    std::string destination;  // a state of the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;            // normalised time
    bool canTransitionToSelf = true;  // any-state transitions only
    float duration = 0.0f;            // seconds of cross-fade from the state left

    AnimatorTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.0f);
    AnimatorTransition& OnTrigger(std::string trigger) { return When(AnimatorConditionMode::If, std::move(trigger)); }
    AnimatorTransition& AtExitTime(float normalizedTime = 1.0f);
    AnimatorTransition& FadeOver(float seconds) {
        duration = seconds > 0.0f ? seconds : 0.0f;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // never null in a built controller
    float speed = 1.0f;                   // >= 0
    std::deque<AnimatorTransition> transitions;

    float length() const { return clip ? clip->length() : 0.0f; }
    bool loop() const { return clip && clip->isLooping(); }
    AnimatorTransition& AddTransition(std::string destination);
    AnimatorState& AddEvent(float time, std::string functionName, std::string stringParameter = {});
    // Gives the state the curves and events of the clip at a resource path.
    // A state with a length keeps it (the clip is stretched to it), its name
    // and loop flag; one without takes the clip's.
    AnimatorState& Animate(std::string_view clipPath);
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;  // the base layer always weighs 1
    std::string defaultState;    // empty: the first state
    std::deque<AnimatorState> states;
    // Parameter transitions checked before the current state's own.
    std::deque<AnimatorTransition> anyStateTransitions;

    // A state with a clip of its own named after it.
    AnimatorState& AddState(std::string name, float lengthSeconds, bool loop = false, float speed = 1.0f);
    // A state playing a clip that may be shared with other states.
    AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1.0f);
    AnimatorTransition& AddAnyStateTransition(std::string destination);
    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState* DefaultState() const;
};

class RuntimeAnimatorController {
public:
    explicit RuntimeAnimatorController(std::string name = {});

    const std::string& name() const { return m_name; }

    // --- authoring ---
    AnimatorLayer& AddLayer(std::string name, float defaultWeight = 1.0f);
    void AddParameter(AnimatorParameter parameter);
    void AddBool(std::string name, bool defaultValue = false);
    void AddFloat(std::string name, float defaultValue = 0.0f);
    void AddInt(std::string name, int defaultValue = 0);
    void AddTrigger(std::string name);

    // --- reading ---
    const std::deque<AnimatorLayer>& layers() const { return m_layers; }
    const std::vector<AnimatorParameter>& parameters() const { return m_parameters; }
    // Index of the parameter or layer; -1 when absent.
    int FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;
    // Every distinct clip, in layer and state order.
    std::vector<AnimationClipPtr> animationClips() const;
    AnimationClipPtr FindClip(std::string_view name) const;

    // The first fault of the data (unknown destination or parameter, a
    // condition that does not fit its parameter, a transition with neither
    // condition nor exit time, duplicate names, no layer); nullopt when sound.
    std::optional<std::string> Validate() const;

    // Parses the JSON form; a malformed or unsound controller logs a warning
    // naming `sourceName` and gives nullptr.
    //   {"name": "Hero",
    //    "parameters": [{"name": "Grounded", "type": "bool", "default": true},
    //                   {"name": "Jump", "type": "trigger"}],
    //    "layers": [{"name": "Base", "weight": 1, "default": "Idle",
    //      "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1, "clip": "idle",
    //                  "motion": "Animation/Hero/Idle",
    //                  "events": [{"time": 0.3, "function": "Step", "parameter": ""}],
    //                  "transitions": [{"to": "Jump", "trigger": "Jump",
    //                                   "conditions": [{"parameter": "Grounded", "mode": "if"}],
    //                                   "exitTime": 0.9, "duration": 0.1}]}],
    //      "anyState": [{"to": "Idle", "trigger": "Reset"}]}]}
    // Condition modes: "if", "ifnot", "greater", "less", "equals", "notequal".
    static std::shared_ptr<const RuntimeAnimatorController> FromJson(std::string_view text,
                                                                     std::string_view sourceName = "controller");
    // The controller at a resource path, parsed once and then shared; missing
    // or malformed gives nullptr with a warning.
    static std::shared_ptr<const RuntimeAnimatorController> Load(std::string_view path);
    static void ClearCache();

private:
    std::string m_name;
    std::vector<AnimatorParameter> m_parameters;
    std::deque<AnimatorLayer> m_layers;
};

using RuntimeAnimatorControllerPtr = std::shared_ptr<const RuntimeAnimatorController>;

}  // namespace pimo::platform

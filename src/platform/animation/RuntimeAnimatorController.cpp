/*
 * Builds, checks and loads the state-machine data that animators play. The authoring helpers
 * append to deques and return references for chaining, whether called from code or by the JSON
 * parser. The parser throws on malformed input, while names that refer to other parts of the
 * controller are left to Validate, which runs once everything is built. FromJson joins the two and
 * turns either kind of failure into one warning and a null result. Load adds the file reading and
 * a cache shared by the whole process, and hands controllers out as const.
 */
#include "platform/animation/RuntimeAnimatorController.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo::platform {

using json = nlohmann::json;

// --- authoring helpers ---

AnimatorTransition& AnimatorTransition::When(AnimatorConditionMode mode, std::string parameter, float threshold) {
    // The parameter's existence and type are not checked here, so conditions may be authored
    // before the parameter is added; Validate looks both up later.
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::AtExitTime(float normalizedTime) {
    hasExitTime = true;
    // A negative, NaN or infinite time becomes 0, which leaves an exit time that is due as soon as
    // the state starts.
    exitTime = std::isfinite(normalizedTime) && normalizedTime > 0.0f ? normalizedTime : 0.0f;
    return *this;
}

AnimatorTransition& AnimatorState::AddTransition(std::string destination) {
    // Appending to a deque leaves references to its elements valid, so a caller may keep the
    // returned transition while adding more to the same state.
    transitions.emplace_back();
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

AnimatorState& AnimatorState::AddEvent(float time, std::string functionName, std::string stringParameter) {
    // A state made by AddState has a clip already; one filled in by hand may not, and gets a
    // zero-length clip named after itself. The event is written into the clip itself, so other
    // states holding the same clip get it too.
    if (!clip) clip = std::make_shared<AnimationClip>(name, 0.0f);
    clip->AddEvent(time, std::move(functionName), std::move(stringParameter));
    return *this;
}

AnimatorState& AnimatorState::Animate(std::string_view clipPath) {
    std::shared_ptr<AnimationClip> loaded = AnimationClip::Load(clipPath);
    // The result is built in a clip of its own and swapped in at the end, so a clip shared with
    // other states keeps its curves and events.
    std::shared_ptr<AnimationClip> merged;
    if (clip && clip->length() > 0.0f) {
        merged = std::make_shared<AnimationClip>(*clip);
    } else {
        // A state without a length takes length and loop flag from the loaded clip and keeps its
        // own clip name. Its events are copied across because this new clip starts without them.
        merged = std::make_shared<AnimationClip>(clip ? clip->name() : name, loaded->length(), loaded->isLooping());
        if (clip)
            for (const AnimationEvent& e : clip->events()) merged->AddEvent(e);
    }
    // Has to come before the copying below, so that what is merged is already on the state's time
    // scale. With a 2 s state and a 1 s resource this is Retime(2); a state that had no length
    // gets the loaded length back, which changes nothing.
    loaded->Retime(merged->length());
    for (const ClipCurve& curve : loaded->curves()) merged->AddCurve(curve);
    for (const AnimationEvent& e : loaded->events()) merged->AddEvent(e);
    clip = std::move(merged);
    return *this;
}

AnimatorState& AnimatorLayer::AddState(std::string name, float lengthSeconds, bool loop, float speed) {
    // Made before the name is moved away in the return statement, since clip and state each need
    // their own copy.
    auto clip = std::make_shared<AnimationClip>(name, lengthSeconds, loop);
    return AddState(std::move(name), std::move(clip), speed);
}

AnimatorState& AnimatorLayer::AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed) {
    states.emplace_back();
    AnimatorState& state = states.back();
    state.name = std::move(name);
    state.clip = clip ? std::move(clip) : std::make_shared<AnimationClip>(state.name, 0.0f);
    // Negative, NaN and infinite speeds become 0, which holds the state at its current time.
    state.speed = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f;
    return state;
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string destination) {
    anyStateTransitions.emplace_back();
    anyStateTransitions.back().destination = std::move(destination);
    return anyStateTransitions.back();
}

const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorLayer::DefaultState() const {
    if (states.empty()) return nullptr;
    // A default name that matches nothing falls through to the first state. Validate reports such
    // a name, but a controller built in code can be used without that call.
    if (!defaultState.empty())
        if (const AnimatorState* s = FindState(defaultState)) return s;
    return &states.front();
}

RuntimeAnimatorController::RuntimeAnimatorController(std::string name) : m_name(std::move(name)) {}

AnimatorLayer& RuntimeAnimatorController::AddLayer(std::string name, float defaultWeight) {
    m_layers.emplace_back();
    AnimatorLayer& layer = m_layers.back();
    layer.name = std::move(name);
    // The layer has been appended already, so size 1 means this is the first, the base layer; its
    // requested weight is ignored. A second layer asked for 1.5 gets 1.
    layer.defaultWeight = m_layers.size() == 1 ? 1.0f : std::clamp(defaultWeight, 0.0f, 1.0f);
    return layer;
}

void RuntimeAnimatorController::AddParameter(AnimatorParameter parameter) { m_parameters.push_back(std::move(parameter)); }

void RuntimeAnimatorController::AddBool(std::string name, bool defaultValue) {
    // Just the default that matches the type is set; the other default fields keep their initial
    // values.
    AnimatorParameter p{std::move(name), AnimatorParameterType::Bool};
    p.defaultBool = defaultValue;
    AddParameter(std::move(p));
}

void RuntimeAnimatorController::AddFloat(std::string name, float defaultValue) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Float};
    p.defaultFloat = defaultValue;
    AddParameter(std::move(p));
}

void RuntimeAnimatorController::AddInt(std::string name, int defaultValue) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Int};
    p.defaultInt = defaultValue;
    AddParameter(std::move(p));
}

void RuntimeAnimatorController::AddTrigger(std::string name) {
    AddParameter({std::move(name), AnimatorParameterType::Trigger});
}

// A linear search returning the first match. The index doubles as the slot of the parameter's
// value in an animator, so the order of declaration matters to running animators.
int RuntimeAnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int RuntimeAnimatorController::FindLayer(std::string_view name) const {
    for (std::size_t i = 0; i < m_layers.size(); ++i)
        if (m_layers[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<AnimationClipPtr> RuntimeAnimatorController::animationClips() const {
    // Duplicates are found by pointer, not by name: two states sharing one clip give one entry,
    // while two separate clips with equal names give two.
    std::vector<AnimationClipPtr> clips;
    for (const AnimatorLayer& layer : m_layers)
        for (const AnimatorState& state : layer.states)
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end())
                clips.push_back(state.clip);
    return clips;
}

// Clip names need not be unique, as Validate does not compare them; the first in layer and state
// order wins.
AnimationClipPtr RuntimeAnimatorController::FindClip(std::string_view name) const {
    for (const AnimatorLayer& layer : m_layers)
        for (const AnimatorState& state : layer.states)
            if (state.clip && state.clip->name() == name) return state.clip;
    return nullptr;
}

// --- validation ---

namespace {

// Decides which tests make sense for a type. Equality is limited to ints, so an "equals" condition
// on a float parameter makes Validate report a fault, and FromJson then rejects the whole
// controller.
bool ConditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

std::optional<std::string> RuntimeAnimatorController::Validate() const {
    if (m_layers.empty()) return "no layer";
    std::set<std::string, std::less<>> names;
    for (const AnimatorParameter& p : m_parameters)
        if (!names.insert(p.name).second) return "parameter \"" + p.name + "\" is declared twice";

    // Shared by state and any-state transitions. The destination is looked up in the given layer
    // alone, so a transition cannot lead to another layer; `from` comes ready for the message,
    // with quotes where it is a state's name.
    auto checkTransition = [&](const AnimatorLayer& layer, const AnimatorTransition& t,
                               const std::string& from) -> std::optional<std::string> {
        const std::string where = "layer \"" + layer.name + "\", transition " + from + " -> \"" + t.destination + "\"";
        if (!layer.FindState(t.destination)) return where + ": no such state";
        if (t.conditions.empty() && !t.hasExitTime) return where + ": needs a condition or an exit time";
        for (const AnimatorCondition& c : t.conditions) {
            const int index = FindParameter(c.parameter);
            if (index < 0) return where + ": unknown parameter \"" + c.parameter + "\"";
            if (!ConditionFits(c.mode, m_parameters[static_cast<std::size_t>(index)].type))
                return where + ": the condition does not fit parameter \"" + c.parameter + "\"";
        }
        return std::nullopt;
    };

    std::set<std::string, std::less<>> layerNames;
    for (const AnimatorLayer& layer : m_layers) {
        if (!layerNames.insert(layer.name).second) return "layer \"" + layer.name + "\" is declared twice";
        if (layer.states.empty()) return "layer \"" + layer.name + "\" has no state";
        if (!layer.defaultState.empty() && !layer.FindState(layer.defaultState))
            return "layer \"" + layer.name + "\": no default state \"" + layer.defaultState + "\"";
        // Declared inside the loop so that names are unique per layer: two layers may each have an
        // "Idle".
        std::set<std::string, std::less<>> stateNames;
        for (const AnimatorState& state : layer.states) {
            if (!stateNames.insert(state.name).second)
                return "layer \"" + layer.name + "\": state \"" + state.name + "\" is declared twice";
            for (const AnimatorTransition& t : state.transitions)
                if (auto fault = checkTransition(layer, t, "\"" + state.name + "\"")) return fault;
        }
        for (const AnimatorTransition& t : layer.anyStateTransitions) {
            // Tested before checkTransition, which would accept an any-state transition that has
            // an exit time and no condition.
            if (t.conditions.empty()) return "layer \"" + layer.name + "\": an any-state transition needs a condition";
            if (auto fault = checkTransition(layer, t, "any state")) return fault;
        }
    }
    return std::nullopt;
}

// --- JSON ---

namespace {

// Thrown inside the parser only; turned into a log line at the boundary.
struct FormatError {
    std::string message;
};

const json& Need(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) throw FormatError{std::string("missing \"") + key + "\""};
    return *it;
}

std::string NeedString(const json& object, const char* key) {
    const json& v = Need(object, key);
    // The type test must come first: get_ref throws a library exception on a value that is not a
    // string.
    if (!v.is_string() || v.get_ref<const std::string&>().empty())
        throw FormatError{std::string("\"") + key + "\" must be a non-empty text"};
    return v.get<std::string>();
}

// An absent key gives the fallback, but a key with the wrong type is an error, so a mistyped value
// is not silently replaced. BoolOr and ArrayOrEmpty follow the same rule.
float NumberOr(const json& object, const char* key, float fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number() || !std::isfinite(it->get<double>()))
        throw FormatError{std::string("\"") + key + "\" must be a number"};
    return it->get<float>();
}

bool BoolOr(const json& object, const char* key, bool fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) throw FormatError{std::string("\"") + key + "\" must be true or false"};
    return it->get<bool>();
}

const json& ArrayOrEmpty(const json& object, const char* key) {
    // Static because a reference to it is returned and callers loop over it after this function
    // has ended.
    static const json empty = json::array();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) throw FormatError{std::string("\"") + key + "\" must be a list"};
    return *it;
}

AnimatorConditionMode ParseMode(const std::string& text) {
    // Matching is exact and case-sensitive: "ifnot" is accepted, "IfNot" throws.
    static const std::unordered_map<std::string, AnimatorConditionMode> modes = {
        {"if", AnimatorConditionMode::If},           {"ifnot", AnimatorConditionMode::IfNot},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},   {"notequal", AnimatorConditionMode::NotEqual}};
    auto it = modes.find(text);
    if (it == modes.end()) throw FormatError{"unknown condition mode \"" + text + "\""};
    return it->second;
}

void ParseTransition(const json& j, AnimatorTransition& t) {
    if (!j.is_object()) throw FormatError{"a transition must be an object"};
    // "trigger" is shorthand for an "if" condition on that parameter. It is added ahead of the
    // listed conditions and joins them, so all of them must hold.
    if (auto it = j.find("trigger"); it != j.end()) {
        if (!it->is_string()) throw FormatError{"\"trigger\" must be a text"};
        t.OnTrigger(it->get<std::string>());
    }
    for (const json& c : ArrayOrEmpty(j, "conditions")) {
        if (!c.is_object()) throw FormatError{"a condition must be an object"};
        auto modeIt = c.find("mode");
        // A missing mode, or one that is not a text, counts as "if"; a text that is no known mode
        // throws in ParseMode.
        const std::string mode = modeIt != c.end() && modeIt->is_string() ? modeIt->get<std::string>() : "if";
        t.When(ParseMode(mode), NeedString(c, "parameter"), NumberOr(c, "threshold", 0.0f));
    }
    // Guarded by the key's presence because AtExitTime also sets hasExitTime; calling it
    // regardless would give every transition an exit time.
    if (j.contains("exitTime")) t.AtExitTime(NumberOr(j, "exitTime", 1.0f));
    t.duration = std::max(0.0f, NumberOr(j, "duration", 0.0f));
    t.canTransitionToSelf = BoolOr(j, "canTransitionToSelf", true);
}

std::shared_ptr<RuntimeAnimatorController> Parse(const json& root) {
    if (!root.is_object()) throw FormatError{"the controller must be an object"};
    auto nameIt = root.find("name");
    auto controller = std::make_shared<RuntimeAnimatorController>(
        nameIt != root.end() && nameIt->is_string() ? nameIt->get<std::string>() : std::string());

    for (const json& p : ArrayOrEmpty(root, "parameters")) {
        if (!p.is_object()) throw FormatError{"a parameter must be an object"};
        const std::string name = NeedString(p, "name");
        const std::string type = NeedString(p, "type");
        if (type == "bool")
            controller->AddBool(name, BoolOr(p, "default", false));
        else if (type == "float")
            controller->AddFloat(name, NumberOr(p, "default", 0.0f));
        else if (type == "int")
            controller->AddInt(name, static_cast<int>(NumberOr(p, "default", 0.0f)));
        else if (type == "trigger")
            controller->AddTrigger(name);
        else
            throw FormatError{"parameter \"" + name + "\" has unknown type \"" + type + "\""};
    }

    for (const json& l : ArrayOrEmpty(root, "layers")) {
        if (!l.is_object()) throw FormatError{"a layer must be an object"};
        // The first layer's "weight" must still be a number, though AddLayer then replaces it with
        // 1.
        AnimatorLayer& layer = controller->AddLayer(NeedString(l, "name"), NumberOr(l, "weight", 1.0f));
        if (auto it = l.find("default"); it != l.end()) {
            if (!it->is_string()) throw FormatError{"\"default\" must be a text"};
            layer.defaultState = it->get<std::string>();
        }
        for (const json& s : ArrayOrEmpty(l, "states")) {
            if (!s.is_object()) throw FormatError{"a state must be an object"};
            const std::string name = NeedString(s, "name");
            auto clipIt = s.find("clip");
            // A missing clip name, or one that is not a text, falls back to the state's name.
            const std::string clipName = clipIt != s.end() && clipIt->is_string() ? clipIt->get<std::string>() : name;
            const float length = NumberOr(s, "length", 0.0f);
            if (length < 0.0f) throw FormatError{"state \"" + name + "\" has a negative length"};
            const float speed = NumberOr(s, "speed", 1.0f);
            if (speed < 0.0f) throw FormatError{"state \"" + name + "\" has a negative speed"};
            // A length of 0 is allowed. Together with "motion" it means that the state takes
            // length and loop flag from the resource, and the "loop" given here then has no
            // effect.
            auto clip = std::make_shared<AnimationClip>(clipName, length, BoolOr(s, "loop", false));
            for (const json& e : ArrayOrEmpty(s, "events")) {
                if (!e.is_object()) throw FormatError{"an event must be an object"};
                auto param = e.find("parameter");
                clip->AddEvent(NumberOr(e, "time", 0.0f), NeedString(e, "function"),
                               param != e.end() && param->is_string() ? param->get<std::string>() : std::string());
            }
            AnimatorState& state = layer.AddState(name, std::move(clip), speed);
            // Comes after the clip is complete, because Animate merges into what the state holds:
            // the events listed in the JSON and those of the resource both end up in the final
            // clip.
            if (auto motion = s.find("motion"); motion != s.end()) {
                if (!motion->is_string()) throw FormatError{"\"motion\" must be a clip's resource path"};
                state.Animate(motion->get_ref<const std::string&>());
            }
            // Destinations are stored as plain names, so a transition may lead to a state listed
            // further down; Validate resolves them once the layer is complete.
            for (const json& t : ArrayOrEmpty(s, "transitions"))
                ParseTransition(t, state.AddTransition(NeedString(t, "to")));
        }
        for (const json& t : ArrayOrEmpty(l, "anyState"))
            ParseTransition(t, layer.AddAnyStateTransition(NeedString(t, "to")));
    }
    return controller;
}

// Created on first use and kept until the program ends or ClearCache empties it.
std::unordered_map<std::string, RuntimeAnimatorControllerPtr>& Cache() {
    static std::unordered_map<std::string, RuntimeAnimatorControllerPtr> cache;
    return cache;
}

}  // namespace

RuntimeAnimatorControllerPtr RuntimeAnimatorController::FromJson(std::string_view text, std::string_view sourceName) {
    std::string fault;
    try {
        // Syntax errors and type errors from the library arrive as json::exception, the parser's
        // own complaints as FormatError, and Validate returns its fault as text. All three end in
        // the same warning below.
        auto controller = Parse(json::parse(text));
        if (auto invalid = controller->Validate()) {
            fault = *invalid;
        } else {
            return controller;
        }
    } catch (const json::exception& e) {
        fault = e.what();
    } catch (const FormatError& e) {
        fault = e.message;
    }
    Log::Warning("Animator controller \"" + std::string(sourceName) + "\" rejected: " + fault);
    return nullptr;
}

RuntimeAnimatorControllerPtr RuntimeAnimatorController::Load(std::string_view path) {
    // The resource root is part of the key, so the same path under another root is a separate
    // entry and is not answered with the earlier controller.
    const std::string key = Resources::Root().string() + "|" + std::string(path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) return nullptr;
    RuntimeAnimatorControllerPtr controller = FromJson(*text, path);
    // Failures are not cached: a path that was missing or rejected is read again on the next call,
    // and a corrected file is then picked up.
    if (controller) cache.emplace(key, controller);
    return controller;
}

// Drops the cache's own references. Controllers still held elsewhere live on, and the next Load of
// the same path parses a new, separate object.
void RuntimeAnimatorController::ClearCache() { Cache().clear(); }

}  // namespace pimo::platform

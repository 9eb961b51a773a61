/*
 * Turns JSON text into animation clips and samples their keyframed curves. Load looks a path up in
 * a process-wide cache and, on a miss, hands the text to FromJson, which runs Parse and turns its
 * exceptions into a warning and nullptr. Parse builds the clip through AddCurve and AddEvent, so
 * parsed clips and clips built by hand follow the same ordering rules. Those rules matter later:
 * Evaluate relies on keys sorted by time, and Retime scales times without sorting again.
 */
#include "platform/animation/AnimationClip.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo::platform {

using json = nlohmann::json;

namespace {

// Indexed by the enumerator's value, so the order must match AnimatedProperty exactly; a property
// inserted in the enum needs its name at the same position here.
constexpr std::array<std::string_view, kAnimatedPropertyCount> kPropertyNames = {
    "position.x", "position.y", "position.z", "rotation.x", "rotation.y", "rotation.z", "scale.x",
    "scale.y",    "scale.z",    "active",     "color.r",    "color.g",    "color.b",    "color.a",
    "group.alpha", "anchored.x", "anchored.y", "size.x",   "size.y"};

}  // namespace

std::string_view AnimatedPropertyName(AnimatedProperty property) {
    return kPropertyNames[static_cast<std::size_t>(property)];
}

// Exact, case-sensitive match. "alpha" is accepted as a second spelling of "color.a";
// AnimatedPropertyName still gives "color.a" for it.
std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name) {
    for (std::size_t i = 0; i < kPropertyNames.size(); ++i)
        if (kPropertyNames[i] == name) return static_cast<AnimatedProperty>(i);
    if (name == "alpha") return AnimatedProperty::ColorA;
    return std::nullopt;
}

// Finds the first key later than `time` and blends from the key before it, using that earlier
// key's interpolation. With keys [0, 30] and [0.3, -30] and time 0.075, u is 0.25: linear gives
// 15, ease turns u into 0.15625 and gives 20.625. A curve without keys gives 0.
float ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // Written as a negation so that a NaN time also ends here, with the first value.
    if (!(time > keys.front().time)) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const ClipKey& b = keys[i];
        // A time equal to a key's moves on to that key, so a step takes effect exactly at its
        // time, and of several keys sharing that time the last one counts.
        if (time >= b.time) continue;
        const ClipKey& a = keys[i - 1];
        const float span = b.time - a.time;
        float u = span > 0.0f ? (time - a.time) / span : 1.0f;
        switch (a.interpolation) {
            case Interpolation::Step: return a.value;
            case Interpolation::Linear: break;
            case Interpolation::Ease: u = u * u * (3.0f - 2.0f * u); break;
        }
        return a.value + (b.value - a.value) * u;
    }
    return keys.back().value;
}

// A negative, NaN or infinite length becomes 0, which keeps 0..m_length a valid range for the
// clamp in AddEvent.
AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop)
    : m_name(std::move(name)), m_length(std::isfinite(lengthSeconds) && lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      m_loop(loop) {}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Clamped before the search, since a NaN would break the ordering that upper_bound needs. The
    // limit is the current length: on a clip of length 0 each event lands at 0, so set the length
    // with Retime before adding later events.
    event.time = std::isfinite(event.time) ? std::clamp(event.time, 0.0f, m_length) : 0.0f;
    // upper_bound places the event after those with an equal time, so simultaneous events keep the
    // order they were added in.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

void AnimationClip::AddEvent(float time, std::string functionName, std::string stringParameter) {
    AddEvent(AnimationEvent{time, std::move(functionName), std::move(stringParameter)});
}

void AnimationClip::AddCurve(ClipCurve curve) {
    if (curve.keys.empty()) return;
    // Stable, so keys with equal times keep their given order, which decides the value Evaluate
    // jumps to there.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    m_curves.push_back(std::move(curve));
}

// Going from 0.6 to 1.2 seconds doubles the times, so an event at 0.3 moves to 0.6. The factor is
// positive, so the sorted order holds. A length that is not finite and positive changes nothing.
void AnimationClip::Retime(float lengthSeconds) {
    if (!std::isfinite(lengthSeconds) || lengthSeconds <= 0.0f) return;
    // A clip of length 0 has no ratio to scale by; its keys and events keep their times and only
    // the length changes.
    if (m_length > 0.0f) {
        const float scale = lengthSeconds / m_length;
        for (ClipCurve& c : m_curves)
            for (ClipKey& k : c.keys) k.time *= scale;
        for (AnimationEvent& e : m_events) e.time *= scale;
    }
    m_length = lengthSeconds;
}

// --- JSON ---

namespace {

// Thrown by the parse helpers for well-formed JSON of the wrong shape. It does not derive from
// std::exception, so FromJson needs its own catch for it.
struct FormatError {
    std::string message;
};

Interpolation ParseInterpolation(const json& j) {
    if (!j.is_string()) throw FormatError{"an interpolation must be a text"};
    const std::string& text = j.get_ref<const std::string&>();
    if (text == "step") return Interpolation::Step;
    if (text == "linear") return Interpolation::Linear;
    if (text == "ease") return Interpolation::Ease;
    throw FormatError{"unknown interpolation \"" + text + "\""};
}

float Number(const json& j, const char* what) {
    if (!j.is_number() || !std::isfinite(j.get<double>())) throw FormatError{std::string(what) + " must be a number"};
    return j.get<float>();
}

// Throws at the first fault, so one bad key or event rejects the whole clip. A "name" that is not
// a text is the milder case: it falls back to `sourceName`.
std::shared_ptr<AnimationClip> Parse(const json& root, std::string_view sourceName) {
    if (!root.is_object()) throw FormatError{"the clip must be an object"};
    auto nameIt = root.find("name");
    const std::string name = nameIt != root.end() && nameIt->is_string() ? nameIt->get<std::string>()
                                                                        : std::string(sourceName);
    // Read before the curves because key times are clamped to it. Without a "length" all keys
    // collapse to time 0: Evaluate then gives the first value up to 0 and the last value after it.
    const float length = root.contains("length") ? Number(root["length"], "\"length\"") : 0.0f;
    if (length < 0.0f) throw FormatError{"\"length\" must not be negative"};
    bool loop = false;
    if (auto it = root.find("loop"); it != root.end()) {
        if (!it->is_boolean()) throw FormatError{"\"loop\" must be true or false"};
        loop = it->get<bool>();
    }
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    if (auto it = root.find("curves"); it != root.end()) {
        if (!it->is_array()) throw FormatError{"\"curves\" must be a list"};
        for (const json& c : *it) {
            if (!c.is_object()) throw FormatError{"a curve must be an object"};
            ClipCurve curve;
            if (auto p = c.find("path"); p != c.end()) {
                if (!p->is_string()) throw FormatError{"\"path\" must be a text"};
                curve.path = p->get<std::string>();
            }
            auto prop = c.find("property");
            if (prop == c.end() || !prop->is_string()) throw FormatError{"a curve needs a \"property\" text"};
            const auto property = ParseAnimatedProperty(prop->get_ref<const std::string&>());
            if (!property) throw FormatError{"unknown property \"" + prop->get<std::string>() + "\""};
            curve.property = *property;
            Interpolation interpolation = Interpolation::Linear;
            if (auto i = c.find("interpolation"); i != c.end()) interpolation = ParseInterpolation(*i);
            auto keys = c.find("keys");
            // An empty list is refused here because AddCurve would drop the curve silently.
            if (keys == c.end() || !keys->is_array() || keys->empty())
                throw FormatError{"curve \"" + curve.path + "\" " + prop->get<std::string>() + " needs keys"};
            for (const json& k : *keys) {
                if (!k.is_array() || k.size() < 2 || k.size() > 3)
                    throw FormatError{"a key must be [time, value] or [time, value, interpolation]"};
                ClipKey key;
                // With length 0.6, a key at 0.8 moves to 0.6. The clamp needs length >= 0, which
                // the check above ensures.
                key.time = std::clamp(Number(k[0], "a key's time"), 0.0f, length);
                key.value = Number(k[1], "a key's value");
                key.interpolation = k.size() == 3 ? ParseInterpolation(k[2]) : interpolation;
                curve.keys.push_back(key);
            }
            clip->AddCurve(std::move(curve));
        }
    }
    if (auto it = root.find("events"); it != root.end()) {
        if (!it->is_array()) throw FormatError{"\"events\" must be a list"};
        for (const json& e : *it) {
            if (!e.is_object()) throw FormatError{"an event must be an object"};
            auto fn = e.find("function");
            if (fn == e.end() || !fn->is_string() || fn->get_ref<const std::string&>().empty())
                throw FormatError{"an event needs a \"function\" text"};
            auto param = e.find("parameter");
            // A missing time means 0, and a parameter that is not a text becomes an empty one
            // instead of rejecting the clip.
            clip->AddEvent(e.contains("time") ? Number(e["time"], "an event's time") : 0.0f, fn->get<std::string>(),
                           param != e.end() && param->is_string() ? param->get<std::string>() : std::string());
        }
    }
    return clip;
}

// Parsed clips by resource root and path. A null entry records a path that was missing or
// malformed.
std::unordered_map<std::string, std::shared_ptr<const AnimationClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view text, std::string_view sourceName) {
    std::string fault;
    try {
        return Parse(json::parse(text), sourceName);
    } catch (const json::exception& e) {
        fault = e.what();
    } catch (const FormatError& e) {
        fault = e.message;
    }
    Log::Warning("Animation clip \"" + std::string(sourceName) + "\" rejected: " + fault);
    return nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view path) {
    // The root is part of the key, so after a change of root the same path is loaded anew.
    const std::string key = Resources::Root().string() + "|" + std::string(path);
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it == cache.end()) {
        std::shared_ptr<const AnimationClip> parsed;
        if (const std::optional<std::string> text = Resources::LoadText(path)) parsed = FromJson(*text, path);
        else Log::Warning("Animation clip \"" + std::string(path) + "\" not found");
        // Failures are stored too, so a bad path is read and warned about once, until ClearCache.
        it = cache.emplace(key, std::move(parsed)).first;
    }
    // The copy has its own events and curves, so a caller's Retime or AddEvent never reaches the
    // cached clip.
    if (it->second) return std::make_shared<AnimationClip>(*it->second);
    const std::size_t slash = path.rfind('/');
    // Only the part after the last slash becomes the name: "clips/Run" gives "Run".
    return std::make_shared<AnimationClip>(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)),
                                           0.0f);
}

// Clips already handed out are copies and stay valid; the next Load of each path reads its
// resource again.
void AnimationClip::ClearCache() { Cache().clear(); }

}  // namespace pimo::platform

#pragma once
// An animation clip: a name, a length, a loop flag, the events placed on it
// and keyframed curves. A curve names its object by a path below the
// animated object ("" is the object itself, "a/b" a path of children; a
// plain name not found among the children is looked up anywhere below) and
// the property it drives. Clips are JSON resources:
//   {"name": "Run", "length": 0.6, "loop": true,
//    "curves": [{"path": "Figure/LeftLeg", "property": "rotation.x", "interpolation": "ease",
//                "keys": [[0, 30], [0.3, -30], [0.6, 30, "step"]]}],
//    "events": [{"time": 0.3, "function": "Step", "parameter": ""}]}
// A key is [time, value] or [time, value, interpolation]; the interpolation
// ("step", "linear", "ease") runs from that key to the next and defaults to
// the curve's (itself "linear" by default).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pimo::platform {

// A call of a named method on the animated object's components at a clip time.
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;  // passed as the method's argument
};

// What a curve drives. Rotations are local Euler degrees; colours and alphas
// are a UI graphic's; "group.alpha" is a canvas group's; anchored position
// and size are the rect transform's; "active" is on above 0.5.
enum class AnimatedProperty {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ,
    ScaleX, ScaleY, ScaleZ,
    Active,
    ColorR, ColorG, ColorB, ColorA,
    GroupAlpha,
    AnchoredX, AnchoredY,
    SizeX, SizeY,
};
inline constexpr int kAnimatedPropertyCount = static_cast<int>(AnimatedProperty::SizeY) + 1;
// The JSON name of a property ("position.x", "color.a", "group.alpha", "anchored.y", "size.x", ...).
std::string_view AnimatedPropertyName(AnimatedProperty property);
std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name);

enum class Interpolation { Step, Linear, Ease };

struct ClipKey {
    float time = 0.0f;
    float value = 0.0f;
    Interpolation interpolation = Interpolation::Linear;  // toward the next key
};

struct ClipCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<ClipKey> keys;  // sorted by time, at least one

    // The value at `time`; before the first key the first, after the last the last.
    float Evaluate(float time) const;
};

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float lengthSeconds, bool loop = false);

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }
    bool isLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }

    // Events sorted by time; times are clamped to 0..length.
    const std::vector<AnimationEvent>& events() const { return m_events; }
    void AddEvent(AnimationEvent event);
    void AddEvent(float time, std::string functionName, std::string stringParameter = {});

    const std::vector<ClipCurve>& curves() const { return m_curves; }
    // Sorts the keys; a curve without keys is dropped.
    void AddCurve(ClipCurve curve);
    // Stretches or shrinks curves and events to a new length (a state whose
    // length the game's data sets).
    void Retime(float lengthSeconds);

    // Parses the JSON form; malformed data logs a warning naming
    // `sourceName` and gives nullptr.
    static std::shared_ptr<AnimationClip> FromJson(std::string_view text, std::string_view sourceName = "clip");
    // A fresh copy of the clip at a resource path (parsed once), so callers
    // may add events or retime it. Missing or malformed: a warning, and an
    // empty clip named after the path (length 0, no curves).
    static std::shared_ptr<AnimationClip> Load(std::string_view path);
    static void ClearCache();

private:
    std::string m_name;
    float m_length = 0.0f;  // seconds, >= 0
    bool m_loop = false;
    std::vector<AnimationEvent> m_events;
    std::vector<ClipCurve> m_curves;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace pimo::platform

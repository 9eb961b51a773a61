#pragma once
// An animation clip as the engine keeps it headless: a name, a length, a loop
// flag and the events placed on it. No curves are sampled.
#include <memory>
#include <string>
#include <vector>

namespace pimo::platform {

// A call of a named method on the animated object's components at a clip time.
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;  // passed as the method's argument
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

private:
    std::string m_name;
    float m_length = 0.0f;  // seconds, >= 0
    bool m_loop = false;
    std::vector<AnimationEvent> m_events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace pimo::platform

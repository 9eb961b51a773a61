#pragma once
// A sound clip as the game sees it: a name and a length. The game's clock
// for it is the record: a clip resource is a small JSON record, e.g.
// "Sound/BGM/x" is <assets>/Sound/BGM/x.json holding {"length": 92.5} (and
// the source its sound is rendered from). The samples are a sound file of
// the same name (`SoundFiles`), which only the presenter's output reads.
#include <memory>
#include <string>
#include <string_view>

namespace pimo::platform {

class AudioClip;
// Clips are shared resource objects; the same path loads the same clip.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds);

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }

    // A clip made in code (tests, generated sounds).
    static AudioClipPtr Create(std::string name, float lengthSeconds);
    // The clip at a resource path, loaded once and then shared. A missing or
    // malformed record logs a warning and gives nullptr. Optional fields:
    // "name" (default: the last part of the path).
    static AudioClipPtr Load(std::string_view path);
    // Forgets every loaded clip (tests that swap the resource root).
    static void ClearCache();

private:
    std::string m_name;
    float m_length;  // seconds, >= 0
};

}  // namespace pimo::platform

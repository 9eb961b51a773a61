#pragma once
// What the prologue shows while its timeline runs: the title drops in and
// settles, stars twinkle, clouds drift past the moon and the hero runs
// across the hills towards his house. Motion is a function of the time
// since the prologue showed (unscaled), so nothing is made or freed per frame.
#include <array>

#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo {

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

class PrologueScenery final : public platform::Component {
public:
    PIMO_COMPONENT(PrologueScenery)

    static constexpr int kStars = 12;
    static constexpr int kClouds = 3;

    struct Parts {
        platform::RectTransform* title = nullptr;
        platform::RectTransform* hero = nullptr;
        std::array<platform::Image*, kStars> stars{};
        std::array<platform::RectTransform*, kClouds> clouds{};
    };
    void SetParts(const Parts& parts);

    // Seconds since the prologue showed.
    float elapsed() const { return m_elapsed; }

    void OnEnable() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Pose();

    platform::Weak<platform::RectTransform> m_title;
    platform::Weak<platform::RectTransform> m_hero;
    std::array<platform::Weak<platform::Image>, kStars> m_stars;
    std::array<platform::Weak<platform::RectTransform>, kClouds> m_clouds;
    float m_elapsed = 0.0f;
};

}  // namespace pimo

/*
 * Moves the prologue's title, hero, stars and clouds from one clock, m_elapsed. Enabling the
 * component sets the clock to zero, each Update adds the unscaled frame time, and Pose works out
 * all positions and alphas from the total. A part that is missing is skipped.
 */
#include "shell/PrologueScenery.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace pimo {

using platform::Vector2;

namespace {

// Where the title rests and how far above it starts, layout units.
constexpr Vector2 kTitleRest{0.0f, 470.0f};
constexpr float kTitleDrop = 700.0f;
constexpr float kTitleFall = 0.7f;  // seconds to land
// The hero's run along the hill, layout units.
constexpr float kRunFrom = -640.0f;
constexpr float kRunTo = 250.0f;
constexpr float kRunSeconds = 3.6f;
constexpr float kRunHeight = -430.0f;

// Ease out with a small bounce: 0 at t = 0, 1 from t = 1 on.
float Bounce(float t) {
    // At t = 0.5 settle is 0.75 and the sine term adds 0.06, giving 0.81; the title is then 0.19 *
    // 700 = 133 units above its rest.
    t = std::clamp(t, 0.0f, 1.0f);
    const float settle = 1.0f - (1.0f - t) * (1.0f - t);
    return settle + 0.12f * std::sin(t * 3.14159265f) * (1.0f - t);
}

}  // namespace

void PrologueScenery::SetParts(const Parts& parts) {
    m_title = parts.title;
    m_hero = parts.hero;
    for (int i = 0; i < kStars; ++i) m_stars[static_cast<std::size_t>(i)] = parts.stars[static_cast<std::size_t>(i)];
    for (int i = 0; i < kClouds; ++i)
        m_clouds[static_cast<std::size_t>(i)] = parts.clouds[static_cast<std::size_t>(i)];
}

void PrologueScenery::RemapReferences(const platform::CloneMap& map) {
    m_title = map.Remap(m_title.get());
    m_hero = map.Remap(m_hero.get());
    for (auto& star : m_stars) star = map.Remap(star.get());
    for (auto& cloud : m_clouds) cloud = map.Remap(cloud.get());
}

void PrologueScenery::OnEnable() {
    m_elapsed = 0.0f;
    // Poses at once, so the title starts 700 units up instead of showing at its template position
    // first.
    Pose();
}

void PrologueScenery::Update() {
    m_elapsed += platform::Time::unscaledDeltaTime();
    Pose();
}

void PrologueScenery::Pose() {
    const float t = m_elapsed;
    if (platform::RectTransform* title = m_title.get())
        title->SetAnchoredPosition(kTitleRest + Vector2(0.0f, kTitleDrop * (1.0f - Bounce(t / kTitleFall))));
    if (platform::RectTransform* hero = m_hero.get()) {
        // Halfway, at 1.8 s, x is -640 + 890 * 0.5 = -195. The run ends at 3.6 s, before the 4 s
        // timeline does; the hop is not clamped and goes on in place.
        const float run = std::clamp(t / kRunSeconds, 0.0f, 1.0f);
        // A hop every third of a second.
        const float hop = std::abs(std::sin(t * 9.4f)) * 28.0f;
        hero->SetAnchoredPosition(Vector2(kRunFrom + (kRunTo - kRunFrom) * run, kRunHeight + hop));
    }
    // Alpha swings between 0.1 and 1. Speed and phase both depend on i, so the stars do not blink
    // together.
    for (int i = 0; i < kStars; ++i)
        if (platform::Image* star = m_stars[static_cast<std::size_t>(i)].get())
            star->SetAlpha(0.55f + 0.45f * std::sin(t * (2.0f + 0.37f * static_cast<float>(i)) + static_cast<float>(i)));
    for (int i = 0; i < kClouds; ++i)
        if (platform::RectTransform* cloud = m_clouds[static_cast<std::size_t>(i)].get()) {
            // Only x comes from the clock; y is read back, which keeps the template's height. x
            // runs from -700 up to 700 and wraps: cloud 2 starts at 340, moves 90 units a second
            // and wraps after 4 s.
            const Vector2 p = cloud->anchoredPosition();
            const float speed = 40.0f + 25.0f * static_cast<float>(i);
            float x = -700.0f + std::fmod(static_cast<float>(i) * 520.0f + t * speed, 1400.0f);
            cloud->SetAnchoredPosition(Vector2(x, p.y));
        }
}

}  // namespace pimo

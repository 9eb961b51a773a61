#include "core/EffectLooks.hpp"

#include <algorithm>
#include <array>

namespace pimo {

using platform::Color;
using platform::MinMaxCurve;
using platform::ParticleCurve;
using platform::ParticleGradient;
using platform::ParticleLookModule;
using platform::ParticleSprite;

namespace {

// White that keeps the start colour, fading to nothing.
Color Alpha(float a) { return Color::White.WithAlpha(a); }

// What each look is, by EffectLook: sizes in world units, speeds in units
// per second, angles in degrees; the colour keys multiply the start colour
// (white keeps it), the size keys the start size, over the particle's life.
struct Recipe {
    ParticleSprite sprite;
    bool additive;
    MinMaxCurve size;
    MinMaxCurve speed;
    float cone;  // half-angle round up
    float radius;
    float gravity;  // negative rises
    float drag;
    MinMaxCurve rotation;
    MinMaxCurve spin;
    ParticleGradient color;
    ParticleCurve grow;
    MinMaxCurve lifetime;  // seconds
    int room;              // particles alive at once, at least
};

const std::array<Recipe, 7>& Recipes() {
    using S = ParticleSprite;
    using M = MinMaxCurve;
    static const std::array<Recipe, 7> recipes = {{
        // Sparkle: a white flash that takes the tint, twinkles and fades.
        {S::Star, true, M(0.2f, 0.4f), M(2.5f, 5.0f), 75.0f, 0.3f, 4.0f, 2.0f, M(0.0f, 90.0f), M(-240.0f, 240.0f),
         {{0.0f, Color::White}, {0.25f, Color::White}, {0.6f, Alpha(0.9f)}, {1.0f, Alpha(0.0f)}},
         {{0.0f, 0.3f}, {0.2f, 1.0f}, {0.7f, 0.8f}, {1.0f, 0.0f}}, M(0.45f, 0.7f), 48},
        // Dust: puffs that spread, swell and thin out.
        {S::Soft, false, M(0.5f, 0.9f), M(1.5f, 3.5f), 80.0f, 0.5f, -0.4f, 2.5f, M(0.0f), M(0.0f),
         {{0.0f, Alpha(0.85f)}, {0.5f, Alpha(0.5f)}, {1.0f, Alpha(0.0f)}}, {{0.0f, 0.5f}, {0.4f, 1.3f}, {1.0f, 1.8f}},
         M(0.9f, 1.5f), 40},
        // Smoke: fades in, rises and swells as it fades out.
        {S::Soft, false, M(0.9f, 1.5f), M(0.8f, 2.0f), 60.0f, 0.6f, -1.2f, 1.5f, M(0.0f), M(0.0f),
         {{0.0f, Alpha(0.0f)}, {0.12f, Alpha(0.8f)}, {1.0f, Alpha(0.0f)}}, {{0.0f, 0.6f}, {1.0f, 2.4f}}, M(0.9f, 1.4f), 32},
        // Fire: yellow-white heat, through the tint, to grey smoke.
        {S::Soft, false, M(1.0f, 1.8f), M(2.0f, 5.0f), 180.0f, 0.4f, -1.5f, 3.0f, M(0.0f), M(0.0f),
         {{0.0f, Color(1.0f, 1.0f, 0.8f, 1.0f)},
          {0.2f, Color::White},
          {0.45f, Color(0.75f, 0.45f, 0.35f, 0.8f)},
          {0.7f, Color(0.35f, 0.32f, 0.32f, 0.6f)},
          {1.0f, Color(0.3f, 0.3f, 0.3f, 0.0f)}},
         {{0.0f, 0.4f}, {0.25f, 1.2f}, {1.0f, 2.0f}}, M(0.7f, 1.1f), 40},
        // Confetti: strips thrown up that tumble down and fade at the very end.
        {S::Confetti, false, M(0.22f, 0.34f), M(5.0f, 9.0f), 40.0f, 0.4f, 7.0f, 1.6f, M(0.0f, 180.0f), M(-420.0f, 420.0f),
         {{0.0f, Color::White}, {0.8f, Color::White}, {1.0f, Alpha(0.0f)}}, {{0.0f, 0.6f}, {0.1f, 1.0f}, {1.0f, 0.9f}},
         M(1.6f, 2.4f), 80},
        // Glow: soft light that swells and rises.
        {S::Soft, true, M(0.8f, 1.4f), M(0.5f, 1.5f), 180.0f, 0.8f, -2.0f, 1.0f, M(0.0f), M(0.0f),
         {{0.0f, Alpha(0.0f)}, {0.2f, Alpha(0.9f)}, {1.0f, Alpha(0.0f)}}, {{0.0f, 0.4f}, {0.3f, 1.0f}, {1.0f, 1.6f}},
         M(0.8f, 1.2f), 40},
        // Trail: small dots that shrink and fade where they were left.
        {S::Soft, true, M(0.3f, 0.5f), M(0.1f, 0.5f), 180.0f, 0.2f, 0.0f, 0.0f, M(0.0f), M(0.0f),
         {{0.0f, Alpha(0.8f)}, {1.0f, Alpha(0.0f)}}, {{0.0f, 1.0f}, {1.0f, 0.2f}}, M(0.3f, 0.5f), 40},
    }};
    return recipes;
}

}  // namespace

Color EffectLooks::DefaultTint(EffectLook look) {
    switch (look) {
        case EffectLook::Sparkle: return kGold;
        case EffectLook::Dust: return kDust;
        case EffectLook::Smoke: return kSmoke;
        case EffectLook::Fire: return kFire;
        case EffectLook::Confetti: return kWhite;
        case EffectLook::Glow: return kRevive;
        case EffectLook::Trail: return kWhite;
    }
    return kWhite;
}

std::string_view EffectLooks::Name(EffectLook look) {
    switch (look) {
        case EffectLook::Sparkle: return "Sparkle";
        case EffectLook::Dust: return "Dust";
        case EffectLook::Smoke: return "Smoke";
        case EffectLook::Fire: return "Fire";
        case EffectLook::Confetti: return "Confetti";
        case EffectLook::Glow: return "Glow";
        case EffectLook::Trail: return "Trail";
    }
    return "";
}

void EffectLooks::SetBurst(platform::ParticleSystem& system, int count) {
    system.emission().rateOverTime = 0.0f;
    system.emission().bursts = {{0.0f, count, 1, 0.01f}};
}

void EffectLooks::Give(platform::ParticleSystem& system, EffectLook look) { Give(system, look, DefaultTint(look)); }

void EffectLooks::Give(platform::ParticleSystem& system, EffectLook look, const Color& tint) {
    const Recipe& r = Recipes()[static_cast<std::size_t>(look)];
    ParticleLookModule l;
    l.enabled = true;
    l.sprite = r.sprite;
    l.additive = r.additive;
    l.startSize = r.size;
    l.startSpeed = r.speed;
    l.coneAngle = r.cone;
    l.radius = r.radius;
    l.gravity = r.gravity;
    l.drag = r.drag;
    l.startRotation = r.rotation;
    l.rotationSpeed = r.spin;
    l.colorOverLifetime = r.color;
    l.sizeOverLifetime = r.grow;
    if (look == EffectLook::Confetti)
        l.SetStartColors({Color::FromBytes(255, 82, 110), Color::FromBytes(255, 200, 40), Color::FromBytes(70, 200, 120),
                          Color::FromBytes(60, 160, 255), Color::FromBytes(190, 110, 255), Color::FromBytes(255, 140, 60)});
    else
        l.SetStartColors({tint});
    system.look() = l;
    system.main().startLifetime = r.lifetime;
    system.main().maxParticles = std::max(system.main().maxParticles < 1000 ? system.main().maxParticles : 0, r.room);
}

}  // namespace pimo

#include "core/EffectLooks.hpp"

#include <algorithm>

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
    ParticleLookModule l;
    l.enabled = true;
    l.SetStartColors({tint});
    int room = 32;
    MinMaxCurve lifetime(0.6f, 0.9f);
    switch (look) {
        case EffectLook::Sparkle:
            l.sprite = ParticleSprite::Star;
            l.additive = true;
            l.startSize = MinMaxCurve(0.2f, 0.4f);
            l.startSpeed = MinMaxCurve(2.5f, 5.0f);
            l.coneAngle = 75.0f;
            l.radius = 0.3f;
            l.gravity = 4.0f;
            l.drag = 2.0f;
            l.startRotation = MinMaxCurve(0.0f, 90.0f);
            l.rotationSpeed = MinMaxCurve(-240.0f, 240.0f);
            // A white flash that takes the tint, twinkles and fades.
            l.colorOverLifetime = ParticleGradient{{0.0f, Color::White},
                                                   {0.25f, Color::White},
                                                   {0.6f, Alpha(0.9f)},
                                                   {1.0f, Alpha(0.0f)}};
            l.sizeOverLifetime = ParticleCurve{{0.0f, 0.3f}, {0.2f, 1.0f}, {0.7f, 0.8f}, {1.0f, 0.0f}};
            lifetime = MinMaxCurve(0.45f, 0.7f);
            room = 48;
            break;
        case EffectLook::Dust:
            l.sprite = ParticleSprite::Soft;
            l.startSize = MinMaxCurve(0.5f, 0.9f);
            l.startSpeed = MinMaxCurve(1.5f, 3.5f);
            l.coneAngle = 80.0f;
            l.radius = 0.5f;
            l.gravity = -0.4f;
            l.drag = 2.5f;
            l.colorOverLifetime = ParticleGradient{{0.0f, Alpha(0.85f)}, {0.5f, Alpha(0.5f)}, {1.0f, Alpha(0.0f)}};
            l.sizeOverLifetime = ParticleCurve{{0.0f, 0.5f}, {0.4f, 1.3f}, {1.0f, 1.8f}};
            lifetime = MinMaxCurve(0.9f, 1.5f);
            room = 40;
            break;
        case EffectLook::Smoke:
            l.sprite = ParticleSprite::Soft;
            l.startSize = MinMaxCurve(0.9f, 1.5f);
            l.startSpeed = MinMaxCurve(0.8f, 2.0f);
            l.coneAngle = 60.0f;
            l.radius = 0.6f;
            l.gravity = -1.2f;
            l.drag = 1.5f;
            l.colorOverLifetime = ParticleGradient{{0.0f, Alpha(0.0f)}, {0.12f, Alpha(0.8f)}, {1.0f, Alpha(0.0f)}};
            l.sizeOverLifetime = ParticleCurve{{0.0f, 0.6f}, {1.0f, 2.4f}};
            lifetime = MinMaxCurve(0.9f, 1.4f);
            room = 32;
            break;
        case EffectLook::Fire:
            l.sprite = ParticleSprite::Soft;
            l.startSize = MinMaxCurve(1.0f, 1.8f);
            l.startSpeed = MinMaxCurve(2.0f, 5.0f);
            l.radius = 0.4f;
            l.gravity = -1.5f;
            l.drag = 3.0f;
            // Yellow-white heat, through the tint, to grey smoke.
            l.colorOverLifetime = ParticleGradient{{0.0f, Color(1.0f, 1.0f, 0.8f, 1.0f)},
                                                   {0.2f, Color::White},
                                                   {0.45f, Color(0.75f, 0.45f, 0.35f, 0.8f)},
                                                   {0.7f, Color(0.35f, 0.32f, 0.32f, 0.6f)},
                                                   {1.0f, Color(0.3f, 0.3f, 0.3f, 0.0f)}};
            l.sizeOverLifetime = ParticleCurve{{0.0f, 0.4f}, {0.25f, 1.2f}, {1.0f, 2.0f}};
            lifetime = MinMaxCurve(0.7f, 1.1f);
            room = 40;
            break;
        case EffectLook::Confetti:
            l.sprite = ParticleSprite::Confetti;
            l.SetStartColors({Color::FromBytes(255, 82, 110), Color::FromBytes(255, 200, 40),
                              Color::FromBytes(70, 200, 120), Color::FromBytes(60, 160, 255),
                              Color::FromBytes(190, 110, 255), Color::FromBytes(255, 140, 60)});
            l.startSize = MinMaxCurve(0.22f, 0.34f);
            l.startSpeed = MinMaxCurve(5.0f, 9.0f);
            l.coneAngle = 40.0f;
            l.radius = 0.4f;
            l.gravity = 7.0f;
            l.drag = 1.6f;
            l.startRotation = MinMaxCurve(0.0f, 180.0f);
            l.rotationSpeed = MinMaxCurve(-420.0f, 420.0f);
            l.colorOverLifetime = ParticleGradient{{0.0f, Color::White}, {0.8f, Color::White}, {1.0f, Alpha(0.0f)}};
            l.sizeOverLifetime = ParticleCurve{{0.0f, 0.6f}, {0.1f, 1.0f}, {1.0f, 0.9f}};
            lifetime = MinMaxCurve(1.6f, 2.4f);
            room = 80;
            break;
        case EffectLook::Glow:
            l.sprite = ParticleSprite::Soft;
            l.additive = true;
            l.startSize = MinMaxCurve(0.8f, 1.4f);
            l.startSpeed = MinMaxCurve(0.5f, 1.5f);
            l.radius = 0.8f;
            l.gravity = -2.0f;
            l.drag = 1.0f;
            l.colorOverLifetime = ParticleGradient{{0.0f, Alpha(0.0f)}, {0.2f, Alpha(0.9f)}, {1.0f, Alpha(0.0f)}};
            l.sizeOverLifetime = ParticleCurve{{0.0f, 0.4f}, {0.3f, 1.0f}, {1.0f, 1.6f}};
            lifetime = MinMaxCurve(0.8f, 1.2f);
            room = 40;
            break;
        case EffectLook::Trail:
            l.sprite = ParticleSprite::Soft;
            l.additive = true;
            l.startSize = MinMaxCurve(0.3f, 0.5f);
            l.startSpeed = MinMaxCurve(0.1f, 0.5f);
            l.radius = 0.2f;
            l.colorOverLifetime = ParticleGradient{{0.0f, Alpha(0.8f)}, {1.0f, Alpha(0.0f)}};
            l.sizeOverLifetime = ParticleCurve{{0.0f, 1.0f}, {1.0f, 0.2f}};
            lifetime = MinMaxCurve(0.3f, 0.5f);
            room = 40;
            break;
    }
    system.look() = l;
    system.main().startLifetime = lifetime;
    system.main().maxParticles = std::max(system.main().maxParticles < 1000 ? system.main().maxParticles : 0, room);
}

}  // namespace pimo

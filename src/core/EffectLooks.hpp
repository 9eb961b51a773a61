#pragma once
// The looks of the game's particle effects, written as curves: what each
// effect's particles are drawn with (a soft dot, a sparkle star or a
// confetti strip), how they start and move, and how their colour and size
// run over their life. `Give` puts a look onto a particle system; every
// effect of the game takes one of these.
//
//   EffectLooks::Give(system, EffectLook::Dust);
//   EffectLooks::Give(system, EffectLook::Sparkle, EffectLooks::kGold);
#include <string_view>

#include "platform/math/Color.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace pimo {

enum class EffectLook {
    Sparkle,   // stars that burst out, twinkle and fade: pickups, rewards
    Dust,      // brown-grey puffs that spread and thin out: crashes, landings, kicks
    Smoke,     // pale puffs that rise, swell and fade: powers ending, things vanishing
    Fire,      // a hot flash that cools into smoke: explosions, boss blows
    Confetti,  // bright paper strips that fly up, tumble and fall: rewards
    Glow,      // soft light that swells around a point: powers starting, the revive
    Trail,     // small soft dots left behind by something moving
};

struct EffectLooks {
    static constexpr platform::Color kGold = platform::Color::FromBytes(255, 214, 64);
    static constexpr platform::Color kDust = platform::Color::FromBytes(176, 150, 120);
    static constexpr platform::Color kSmoke = platform::Color::FromBytes(236, 236, 240);
    static constexpr platform::Color kFire = platform::Color::FromBytes(255, 160, 40);
    static constexpr platform::Color kRevive = platform::Color::FromBytes(120, 230, 255);
    static constexpr platform::Color kWhite = platform::Color::White;

    // Gives `system` the look, its start colour `tint` (confetti keeps its
    // own colours), and a lifetime and particle room that suit it.
    static void Give(platform::ParticleSystem& system, EffectLook look, const platform::Color& tint);
    static void Give(platform::ParticleSystem& system, EffectLook look);
    // Makes each play of `system` one burst of `count` particles at its start, and nothing after.
    static void SetBurst(platform::ParticleSystem& system, int count);
    // The tint a look takes without one.
    static platform::Color DefaultTint(EffectLook look);
    static std::string_view Name(EffectLook look);
};

}  // namespace pimo

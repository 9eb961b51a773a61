/*
 * Keeps a set of idle particle systems and makes them emit a fixed number of particles at a given
 * point. Build creates them on a template from kRecipes, RemapReferences points a clone at its own
 * copies, and OnEnable makes that clone the target of the static At, which forwards to Play.
 */
#include "hero/RunEffects.hpp"

#include "core/EffectLooks.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo {

using platform::Color;

namespace {

// One burst's look; the row's position in kRecipes must match the value in Burst, since Play and
// system() index by it.
struct Recipe {
    const char* name;
    EffectLook look;
    Color tint;
    int count;
    // A second look emitted with it (count 0: none).
    EffectLook extraLook;
    Color extraTint;
    int extraCount;
};

constexpr Color kItem = Color::FromBytes(190, 240, 255);
constexpr Color kPower = Color::FromBytes(255, 236, 150);

// By Burst.
constexpr Recipe kRecipes[RunEffects::kBursts] = {
    {"CoinSparkle", EffectLook::Sparkle, EffectLooks::kGold, 7, EffectLook::Sparkle, EffectLooks::kGold, 0},
    {"ItemSparkle", EffectLook::Sparkle, kItem, 14, EffectLook::Glow, kItem, 4},
    {"PowerStartGlow", EffectLook::Glow, kPower, 12, EffectLook::Sparkle, kPower, 10},
    {"PowerEndSmoke", EffectLook::Smoke, EffectLooks::kSmoke, 10, EffectLook::Smoke, EffectLooks::kSmoke, 0},
    {"CrashDust", EffectLook::Dust, EffectLooks::kDust, 18, EffectLook::Sparkle, EffectLooks::kWhite, 6},
    {"ReviveGlow", EffectLook::Glow, EffectLooks::kRevive, 16, EffectLook::Sparkle, EffectLooks::kRevive, 14},
};

platform::ParticleSystem& System(platform::GameObject& parent, const char* name, EffectLook look, const Color& tint) {
    platform::GameObject& object = parent.AddChild(name);
    auto& system = object.AddComponent<platform::ParticleSystem>();
    // No loop, no start on awake and a rate of zero: particles come from EmitAt alone.
    system.main().loop = false;
    system.main().playOnAwake = false;
    system.emission().rateOverTime = 0.0f;
    EffectLooks::Give(system, look, tint);
    return system;
}

}  // namespace

void RunEffects::At(Burst burst, const platform::Vector3& where) {
    if (s_current) s_current->Play(burst, where);
}

void RunEffects::Build(platform::GameObject& root) {
    platform::GameObject& holder = root.AddChild("RunEffects");
    auto& effects = holder.AddComponent<RunEffects>();
    for (int i = 0; i < kBursts; ++i) {
        const Recipe& r = kRecipes[i];
        effects.m_systems[static_cast<std::size_t>(i)] = &System(holder, r.name, r.look, r.tint);
        // A row with extraCount 0, such as CoinSparkle, keeps a null extra, which Play skips.
        if (r.extraCount > 0)
            effects.m_extras[static_cast<std::size_t>(i)] =
                &System(holder, (std::string(r.name) + "Extra").c_str(), r.extraLook, r.extraTint);
    }
}

void RunEffects::Play(Burst burst, const platform::Vector3& where) {
    const auto i = static_cast<std::size_t>(burst);
    // A crash, for example, emits 18 dust particles here and 6 white sparkles from its extra.
    if (m_systems[i]) m_systems[i]->EmitAt(where, kRecipes[i].count);
    if (m_extras[i]) m_extras[i]->EmitAt(where, kRecipes[i].extraCount);
}

void RunEffects::OnEnable() { s_current = this; }

void RunEffects::OnDisable() {
    // If a second instance was enabled before this one is disabled, s_current already points to it
    // and must stay.
    if (s_current == this) s_current = nullptr;
}

void RunEffects::RemapReferences(const platform::CloneMap& map) {
    // Taken by reference to the pointer, so the array entries themselves change; otherwise a clone
    // would keep emitting from the template's systems.
    for (auto* systems : {&m_systems, &m_extras})
        for (platform::ParticleSystem*& system : *systems) map.RemapInPlace(system);
}

}  // namespace pimo

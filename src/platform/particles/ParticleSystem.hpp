#pragma once
// A particle effect, simulated headless as a set of particle lifetimes: what
// the game reads is whether it plays or emits, how many particles live, and
// the moment it has stopped. The particle system manager advances it in the
// systems phase on scaled time (or unscaled, if set).
//
// Playing emits rateOverTime particles per second plus the bursts, for
// `duration` seconds (again and again when looping). Each particle lives its
// start lifetime (a constant or a random value in a range). Stop ends the
// emission; the system counts as stopped once no particle is left, and then
// runs its stop action (Callback: OnParticleSystemStopped on the object's
// components). A system started before the systems phase of a frame emits
// only its bursts at time 0 in that frame.
#include <cstdint>
#include <vector>

#include "platform/scene/Component.hpp"

namespace pimo::platform {

// A constant, or a uniform random value between two constants.
struct MinMaxCurve {
    enum class Mode { Constant, TwoConstants };
    Mode mode = Mode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    MinMaxCurve(float constant = 0.0f)  // NOLINT: implicit like a plain number
        : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}
    // The constant (the upper value of a range).
    float constant() const { return constantMax; }
    // The value at `t` in 0..1 across the range.
    float Evaluate(float t) const { return mode == Mode::Constant ? constantMax : constantMin + (constantMax - constantMin) * t; }
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle of the system
    int count = 1;
    int cycleCount = 1;            // 0 repeats for the whole cycle
    float repeatInterval = 0.01f;  // seconds between repeats
};

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMainModule {
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    float startDelay = 0.0f;  // seconds before the first cycle
    MinMaxCurve startLifetime = 5.0f;
    int maxParticles = 1000;
    bool playOnAwake = true;  // plays each time the object becomes active
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
};

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;  // particles per second (the constant is used)
    std::vector<ParticleBurst> bursts;
};

// Only the multipliers are kept (particles have no positions headless).
struct ParticleVelocityOverLifetimeModule {
    bool enabled = false;
    float xMultiplier = 1.0f;
    float yMultiplier = 1.0f;
    float zMultiplier = 1.0f;
};

class ParticleSystem : public Component {
public:
    PIMO_COMPONENT(ParticleSystem)

    ParticleSystem() = default;
    // A copy keeps the modules and seed and starts stopped with no particles.
    ParticleSystem(const ParticleSystem& other);

    ParticleMainModule& main() { return m_main; }
    const ParticleMainModule& main() const { return m_main; }
    ParticleEmissionModule& emission() { return m_emission; }
    const ParticleEmissionModule& emission() const { return m_emission; }
    ParticleVelocityOverLifetimeModule& velocityOverLifetime() { return m_velocity; }
    const ParticleVelocityOverLifetimeModule& velocityOverLifetime() const { return m_velocity; }
    // Seed of the start-lifetime draws; the same seed gives the same run.
    std::uint32_t randomSeed() const { return m_seed; }
    void SetRandomSeed(std::uint32_t seed);

    // withChildren also reaches the systems on active objects below this one.
    // Play starts a stopped system from the beginning and resumes a paused one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Emits `count` particles at once, playing or not (up to maxParticles).
    void Emit(int count);

    // Played and not yet stopped (particles may still live after the emission ends).
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isEmitting() const;
    bool isPaused() const { return m_paused; }
    bool isStopped() const { return !m_playing && !m_paused && m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    // Seconds into the current cycle (negative during the start delay).
    float time() const { return static_cast<float>(m_time); }
    // The longest start lifetime a particle can get.
    float LargestStartLifetime() const;

    // The manager's step.
    void AdvanceFrame(float scaledDeltaTime, float unscaledDeltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& apply);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Advance(double step);
    void EmitCycle(double from, double to, bool inclusive);
    void Spawn(int count);
    float NextRandom();  // 0..1
    void Finish();

    ParticleMainModule m_main;
    ParticleEmissionModule m_emission;
    ParticleVelocityOverLifetimeModule m_velocity;
    std::uint32_t m_seed = 0x9E3779B9u;

    std::vector<float> m_particles;  // remaining seconds of each live particle
    std::uint32_t m_random = 0x9E3779B9u;
    bool m_playing = false;
    bool m_paused = false;
    bool m_stopPending = false;  // played since the last stop; the stop action is due
    bool m_fresh = true;         // emission at the current time still due
    double m_time = 0.0;         // seconds into the cycle
    double m_rateCarry = 0.0;    // fraction of a particle owed by the rate
    std::int64_t m_startedFrame = -1;
};

}  // namespace pimo::platform

#pragma once
// A particle effect: what the game reads is whether it plays or emits, how
// many particles live, and the moment it has stopped. The particle system
// manager advances it in the systems phase on scaled time (or unscaled, if set).
//
// With its look enabled, each particle also moves (start speed in a cone of
// directions, gravity, drag, spin) and carries what the presenter draws: a
// soft round, star or confetti sprite whose colour and size follow curves
// over its life. Particles live in storage reserved for maxParticles when
// the system is copied or enabled, so emitting allocates nothing.
//
// Playing emits rateOverTime particles per second plus the bursts, for
// `duration` seconds (again and again when looping). Each particle lives its
// start lifetime (a constant or a random value in a range). Stop ends the
// emission; the system counts as stopped once no particle is left, and then
// runs its stop action (Callback: OnParticleSystemStopped on the object's
// components). A system started before the systems phase of a frame emits
// only its bursts at time 0 in that frame.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"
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

inline float ParticleMix(float a, float b, float f) { return a + (b - a) * f; }
inline Color ParticleMix(const Color& a, const Color& b, float f) { return Color::LerpUnclamped(a, b, f); }

// A value over a particle's life (0 at birth, 1 at its end): up to kMaxKeys
// keys, straight lines between them, held flat outside them.
template <class T>
struct ParticleCurveOf {
    static constexpr int kMaxKeys = 6;
    struct Key {
        float time = 0.0f;
        T value{};
    };
    std::array<Key, kMaxKeys> keys{};
    int count = 0;

    ParticleCurveOf() = default;
    ParticleCurveOf(std::initializer_list<Key> list) {  // keys in time order; those past kMaxKeys are dropped
        for (const Key& key : list)
            if (count < kMaxKeys) keys[static_cast<std::size_t>(count++)] = key;
    }
    bool empty() const { return count == 0; }
    // `fallback` with no keys.
    T Evaluate(float t, const T& fallback) const {
        if (count == 0) return fallback;
        if (t <= keys[0].time) return keys[0].value;
        for (int i = 1; i < count; ++i) {
            const Key& b = keys[static_cast<std::size_t>(i)];
            if (t < b.time) {
                const Key& a = keys[static_cast<std::size_t>(i - 1)];
                const float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
                return ParticleMix(a.value, b.value, f);
            }
        }
        return keys[static_cast<std::size_t>(count - 1)].value;
    }
};
using ParticleCurve = ParticleCurveOf<float>;
using ParticleGradient = ParticleCurveOf<Color>;

// The picture a particle is drawn with.
enum class ParticleSprite {
    Soft,      // a round dot that fades out towards its edge (dust, smoke, glow)
    Star,      // a five-pointed star with a soft halo (sparkles)
    Confetti,  // a small paper rectangle, drawn at the particle's rotation
};

enum class ParticleSimulationSpace {
    World,  // particles stay where they were emitted as the emitter moves on
    Local,  // particles move with the emitter
};

// How particles start, move and look; off, they only count.
struct ParticleLookModule {
    bool enabled = false;
    ParticleSprite sprite = ParticleSprite::Soft;
    bool additive = false;  // adds light (glows, sparkles) instead of covering
    ParticleSimulationSpace space = ParticleSimulationSpace::World;
    MinMaxCurve startSize = 0.4f;   // world units across
    MinMaxCurve startSpeed = 2.0f;  // units per second
    MinMaxCurve startRotation = 0.0f;  // degrees
    MinMaxCurve rotationSpeed = 0.0f;  // degrees per second
    float gravity = 0.0f;  // units per second squared, downward; negative rises
    float drag = 0.0f;     // share of the speed lost per second
    // Start positions lie within this radius of the emitter; directions within
    // `coneAngle` degrees of `direction` (emitter space; 180: every way).
    float radius = 0.0f;
    Vector3 direction{0.0f, 1.0f, 0.0f};
    float coneAngle = 180.0f;
    // Each particle takes one of these at random (none: white).
    std::array<Color, 6> startColors{};
    int startColorCount = 0;
    // Multiply the start colour and size over the particle's life.
    ParticleGradient colorOverLifetime;
    ParticleCurve sizeOverLifetime;

    void SetStartColors(std::initializer_list<Color> colors);
};

// One live particle. Position and velocity are in world space, or the
// emitter's space with ParticleSimulationSpace::Local.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    Color color = Color::White;  // its start colour
    float age = 0.0f;            // seconds
    float lifetime = 0.0f;       // seconds
    float size = 0.0f;           // start size
    float rotation = 0.0f;       // degrees
    float spin = 0.0f;           // degrees per second
    // 0 at birth, 1 at the end of its life.
    float Life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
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
    ParticleLookModule& look() { return m_look; }
    const ParticleLookModule& look() const { return m_look; }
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
    // The same, from a world point instead of the emitter's place.
    void EmitAt(const Vector3& worldPosition, int count);

    // Played and not yet stopped (particles may still live after the emission ends).
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isEmitting() const;
    bool isPaused() const { return m_paused; }
    bool isStopped() const { return !m_playing && !m_paused && m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    std::span<const Particle> particles() const { return m_particles; }
    // What the presenter draws of a particle: its colour and size (world units) now.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    // Room kept for particles (maxParticles once copied or enabled).
    std::size_t reservedParticles() const { return m_particles.capacity(); }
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
    void Spawn(int count, const Vector3* at = nullptr);
    void Reserve();
    void Move(float step);
    float NextRandom();  // 0..1
    float Draw(const MinMaxCurve& curve);
    void Finish();

    ParticleMainModule m_main;
    ParticleEmissionModule m_emission;
    ParticleVelocityOverLifetimeModule m_velocity;
    ParticleLookModule m_look;
    std::uint32_t m_seed = 0x9E3779B9u;

    std::vector<Particle> m_particles;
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

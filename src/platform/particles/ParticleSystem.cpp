/*
 * Runs an effect's clock, emission and particles. Play and Stop mostly set flags; the work happens
 * in AdvanceFrame, which picks the time step and calls Advance. That ages, removes and moves the
 * old particles first, then lets EmitCycle spawn new ones for the stretch of cycle time covered,
 * and last calls Finish once emission is over and no particle is left. Emit and EmitAt go straight
 * to Spawn and leave the clock alone. All draws share one random stream, so their order is part of
 * what a seed reproduces.
 */
#include "platform/particles/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.hpp"
#include "platform/math/QuaternionMath.hpp"
#include "platform/particles/ParticleSystemManager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo::platform {

namespace {
// Sums of frame times within this of a due moment count as reaching it.
constexpr double kEpsilon = 1e-6;
// Bounds the cycles one step may run; time beyond them is dropped. With a 0.01 s cycle, a 1 s step
// covers 0.64 s.
constexpr int kMaxCyclesPerStep = 64;
constexpr int kMaxBurstRepeats = 100000;
constexpr float kPi = 3.14159265358979f;

// Two unit vectors square to `axis` and to each other.
void Basis(const Vector3& axis, Vector3& u, Vector3& v) {
    // Crossing the axis with a nearly parallel vector would give almost zero, which cannot be
    // normalised, so a steep axis is paired with x instead of y.
    const Vector3 other = std::fabs(axis.y) < 0.9f ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f);
    u = glm::normalize(glm::cross(axis, other));
    v = glm::cross(axis, u);
}
}  // namespace

void ParticleLookModule::SetStartColors(std::initializer_list<Color> colors) {
    startColorCount = 0;
    for (const Color& color : colors)
        if (startColorCount < static_cast<int>(startColors.size()))
            startColors[static_cast<std::size_t>(startColorCount++)] = color;
}

// The random stream restarts from the seed rather than from the other system's current position,
// so a copy repeats the run from its beginning.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      m_main(other.m_main),
      m_emission(other.m_emission),
      m_velocity(other.m_velocity),
      m_look(other.m_look),
      m_seed(other.m_seed),
      m_random(other.m_seed) {
    Reserve();
}

void ParticleSystem::Reserve() {
    const auto wanted = static_cast<std::size_t>(std::max(0, m_main.maxParticles));
    if (m_particles.capacity() < wanted) m_particles.reserve(wanted);
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    // Xorshift maps 0 to 0 for ever, so a zero seed is replaced by 1.
    m_seed = seed != 0 ? seed : 1;
    m_random = m_seed;
}

float ParticleSystem::NextRandom() {
    std::uint32_t x = m_random;  // xorshift32
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    m_random = x;
    // The top 24 bits fit a float exactly, so the result is a multiple of 1/2^24 from 0 up to just
    // below 1.
    return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& apply) {
    apply(*this);
    if (!withChildren) return;
    for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>(false))
        if (child != this) apply(*child);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // A stopped system without particles is left unpaused, so that it still reports itself as
        // stopped.
        if (ps.m_playing || !ps.m_particles.empty()) ps.m_paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.m_particles.clear(); });
}

void ParticleSystem::PlaySelf() {
    // A system paused in mid-play resumes where it was. One paused after Stop, with only leftover
    // particles, falls through and starts afresh.
    if (m_paused) {
        m_paused = false;
        if (m_playing) return;
    }
    if (m_playing) return;
    m_playing = true;
    m_stopPending = true;
    m_fresh = true;
    m_time = -std::max(0.0f, m_main.startDelay);
    m_rateCarry = 0.0;
    m_startedFrame = Time::frameCount();
}

// Leaves m_stopPending set, so the stop action still runs from a later Advance when the last
// particle is gone. Unpausing lets the leftover particles age out.
void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    m_playing = false;
    m_paused = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) m_particles.clear();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::EmitAt(const Vector3& worldPosition, int count) { Spawn(count, &worldPosition); }

// A constant consumes no random number, so turning a constant into a range shifts every later draw
// of the stream.
float ParticleSystem::Draw(const MinMaxCurve& curve) {
    return curve.mode == MinMaxCurve::Mode::Constant ? curve.constantMax : curve.Evaluate(NextRandom());
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const Color over = m_look.colorOverLifetime.Evaluate(particle.Life(), Color::White);
    const Color& c = particle.color;
    return {c.r * over.r, c.g * over.g, c.b * over.b, c.a * over.a};
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * std::max(0.0f, m_look.sizeOverLifetime.Evaluate(particle.Life(), 1.0f));
}

bool ParticleSystem::isEmitting() const {
    return m_playing && !m_paused && m_emission.enabled && (m_main.loop || m_time < m_main.duration);
}

float ParticleSystem::LargestStartLifetime() const {
    const MinMaxCurve& l = m_main.startLifetime;
    return l.mode == MinMaxCurve::Mode::Constant ? l.constantMax : std::max(l.constantMin, l.constantMax);
}

void ParticleSystem::Spawn(int count, const Vector3* at) {
    // Live particles count against the limit: with maxParticles 100 and 95 alive, a request for 10
    // spawns 5.
    const int room = std::max(0, m_main.maxParticles - particleCount());
    const int n = std::clamp(count, 0, room);
    if (n == 0) return;
    const bool moving = m_look.enabled;
    Vector3 origin(0.0f);
    Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
    Vector3 axis(0.0f, 1.0f, 0.0f), u(1.0f, 0.0f, 0.0f), v(0.0f, 0.0f, 1.0f);
    if (moving) {
        const bool local = m_look.space == ParticleSimulationSpace::Local;
        const Transform& t = gameObject().transform();
        // In local space the particles stay in the emitter's frame, so rotation remains the
        // identity and only world space applies the emitter's turn.
        if (!local) rotation = t.rotation();
        origin = at ? (local ? t.InverseTransformPoint(*at) : *at) : (local ? Vector3(0.0f) : t.position());
        const float length = glm::length(m_look.direction);
        axis = length > 1e-6f ? m_look.direction / length : Vector3(0.0f, 1.0f, 0.0f);
        Basis(axis, u, v);
    }
    // Drawing z evenly between this cosine and 1 covers the cap evenly: 180 degrees gives -1 and
    // the whole sphere, 90 gives 0 and a half sphere, 0 leaves only the axis.
    const float cosCone = std::cos(std::clamp(m_look.coneAngle, 0.0f, 180.0f) * kPi / 180.0f);
    for (int i = 0; i < n; ++i) {
        Particle p;
        const float lifetime = Draw(m_main.startLifetime);
        // An infinite or NaN lifetime would never pass the expiry test in Advance and would hold
        // its place for good.
        p.lifetime = std::isfinite(lifetime) ? std::max(0.0f, lifetime) : 0.0f;
        if (moving) {
            // A direction within the cone, spread evenly over its cap.
            const float z = 1.0f - (1.0f - cosCone) * NextRandom();
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            const float turn = 2.0f * kPi * NextRandom();
            const Vector3 direction = rotation * (axis * z + u * (ring * std::cos(turn)) + v * (ring * std::sin(turn)));
            // Volume grows with the cube of the radius, so the cube root keeps particles from
            // crowding the centre: a draw of 0.125 lands at half the radius.
            const float reach = m_look.radius * std::cbrt(NextRandom());
            p.position = origin + direction * reach;
            p.velocity = direction * Draw(m_look.startSpeed);
            p.size = std::max(0.0f, Draw(m_look.startSize));
            p.rotation = Draw(m_look.startRotation);
            p.spin = Draw(m_look.rotationSpeed);
            if (m_look.startColorCount > 0) {
                const int pick = std::min(m_look.startColorCount - 1,
                                          static_cast<int>(NextRandom() * static_cast<float>(m_look.startColorCount)));
                p.color = m_look.startColors[static_cast<std::size_t>(pick)];
            }
        }
        m_particles.push_back(p);
    }
}

void ParticleSystem::Move(float step) {
    // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor at 0 makes heavy drag over a long
    // step halt a particle instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - m_look.drag * step);
    const float fall = m_look.gravity * step;
    for (Particle& p : m_particles) {
        p.velocity *= keep;
        p.velocity.y -= fall;
        p.position += p.velocity * step;
        p.rotation += p.spin * step;
    }
}

// Emits what falls due between two cycle times; the part before 0 is start delay and emits
// nothing. `inclusive` says that the moment `from` itself has not been served yet.
void ParticleSystem::EmitCycle(double from, double to, bool inclusive) {
    if (!m_emission.enabled) return;
    const double lo = std::max(from, 0.0);
    if (to < lo) return;
    const double rate = std::max(0.0f, m_emission.rateOverTime.constant());
    // Fractions carry over between steps: at 10 per second and 0.016 s steps, 0.16 is added each
    // time, and the seventh step reaches 1.12, spawns one and keeps 0.12.
    m_rateCarry += rate * (to - lo);
    const double due = std::floor(m_rateCarry + kEpsilon);
    m_rateCarry = std::max(0.0, m_rateCarry - due);
    Spawn(static_cast<int>(std::min(due, 1e6)));

    // Each window ends just after `to`, so the next must begin just after the same moment or a
    // burst there would fire twice. A fresh cycle, or the step that leaves the start delay, has to
    // include its first moment.
    const double windowLo = inclusive || from < 0.0 ? lo - kEpsilon : lo + kEpsilon;
    const double windowHi = to + kEpsilon;
    const double cycleEnd = m_main.duration + kEpsilon;
    for (const ParticleBurst& burst : m_emission.bursts) {
        const double interval = std::max(0.0001f, burst.repeatInterval);
        const int repeats = burst.cycleCount > 0 ? burst.cycleCount : kMaxBurstRepeats;
        for (int k = 0; k < repeats; ++k) {
            const double t = burst.time + k * interval;
            // Repeat times only grow, so the first one past the window or the cycle ends the
            // search.
            if (t > windowHi || t > cycleEnd) break;
            if (t > windowLo) Spawn(burst.count);
        }
    }
}

void ParticleSystem::Advance(double step) {
    if (step > 0.0) {
        // Ageing comes before emission, so particles born in this step start at age 0.
        for (Particle& p : m_particles) p.age += static_cast<float>(step);
        std::erase_if(m_particles, [](const Particle& p) { return p.lifetime - p.age <= kEpsilon; });
        if (m_look.enabled) Move(static_cast<float>(step));
    }
    if (m_playing) {
        const double duration = std::max(0.0f, m_main.duration);
        for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle) {
            const double from = m_time;
            const double to = from + step;
            EmitCycle(from, std::min(to, duration), m_fresh);
            m_fresh = false;
            if (to + kEpsilon < duration) {
                m_time = to;
                break;
            }
            if (!m_main.loop || duration <= 0.0) {
                m_time = duration;
                break;
            }
            // The time left over runs on in the next cycle: with duration 1, m_time 0.9 and step
            // 0.3, the first pass emits up to 1 and the second covers 0 to 0.2.
            step = std::max(0.0, to - duration);
            m_time = 0.0;
            m_fresh = true;
        }
    }
    const bool emitting = m_playing && (m_main.loop || m_time < m_main.duration);
    // m_stopPending is set only by PlaySelf, so particles from Emit on a system that was never
    // played trigger no stop action.
    if (m_stopPending && !emitting && m_particles.empty()) Finish();
}

void ParticleSystem::Finish() {
    // The flags are cleared before the action, because a callback may call Play again and its new
    // state must survive.
    m_playing = false;
    m_paused = false;
    m_stopPending = false;
    switch (m_main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Callback: {
            const auto& components = gameObject().components();
            for (std::size_t i = 0; i < components.size(); ++i)
                if (components[i]->isActiveAndEnabled()) components[i]->OnParticleSystemStopped();
            break;
        }
        case ParticleSystemStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            if (Scene* scene = gameObject().scene()) scene->Destroy(gameObject());
            break;
    }
}

void ParticleSystem::AdvanceFrame(float scaledDeltaTime, float unscaledDeltaTime) {
    if (m_paused) return;
    double step = (m_main.useUnscaledTime ? unscaledDeltaTime : scaledDeltaTime) *
                  static_cast<double>(std::max(0.0f, m_main.simulationSpeed));
    // The negated test also turns a NaN step into 0. Advance still runs with a zero step, so
    // bursts at time 0 fire and a due stop action is noticed.
    if (m_startedFrame == Time::frameCount() || !(step > 0.0)) step = 0.0;
    Advance(step);
}

void ParticleSystem::OnEnable() {
    Reserve();
    ParticleSystemManager::Instance().Register(*this);
    if (m_main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    ParticleSystemManager::Instance().Unregister(*this);
    m_playing = false;
    m_paused = false;
    // Disabling drops a pending stop action instead of running it.
    m_stopPending = false;
    m_particles.clear();
}

}  // namespace pimo::platform

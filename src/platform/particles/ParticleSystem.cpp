#include "platform/particles/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.hpp"
#include "platform/particles/ParticleSystemManager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo::platform {

namespace {
// Sums of frame times within this of a due moment count as reaching it.
constexpr double kEpsilon = 1e-6;
constexpr int kMaxCyclesPerStep = 64;
constexpr int kMaxBurstRepeats = 100000;
}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      m_main(other.m_main),
      m_emission(other.m_emission),
      m_velocity(other.m_velocity),
      m_seed(other.m_seed),
      m_random(other.m_seed) {}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    m_seed = seed != 0 ? seed : 1;
    m_random = m_seed;
}

float ParticleSystem::NextRandom() {
    std::uint32_t x = m_random;  // xorshift32
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    m_random = x;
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
        if (ps.m_playing || !ps.m_particles.empty()) ps.m_paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.m_particles.clear(); });
}

void ParticleSystem::PlaySelf() {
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

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    m_playing = false;
    m_paused = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) m_particles.clear();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

bool ParticleSystem::isEmitting() const {
    return m_playing && !m_paused && m_emission.enabled && (m_main.loop || m_time < m_main.duration);
}

float ParticleSystem::LargestStartLifetime() const {
    const MinMaxCurve& l = m_main.startLifetime;
    return l.mode == MinMaxCurve::Mode::Constant ? l.constantMax : std::max(l.constantMin, l.constantMax);
}

void ParticleSystem::Spawn(int count) {
    const int room = std::max(0, m_main.maxParticles - particleCount());
    const int n = std::clamp(count, 0, room);
    for (int i = 0; i < n; ++i) {
        const MinMaxCurve& l = m_main.startLifetime;
        const float lifetime = l.mode == MinMaxCurve::Mode::Constant ? l.constantMax : l.Evaluate(NextRandom());
        m_particles.push_back(std::isfinite(lifetime) ? std::max(0.0f, lifetime) : 0.0f);
    }
}

void ParticleSystem::EmitCycle(double from, double to, bool inclusive) {
    if (!m_emission.enabled) return;
    const double lo = std::max(from, 0.0);
    if (to < lo) return;
    const double rate = std::max(0.0f, m_emission.rateOverTime.constant());
    m_rateCarry += rate * (to - lo);
    const double due = std::floor(m_rateCarry + kEpsilon);
    m_rateCarry = std::max(0.0, m_rateCarry - due);
    Spawn(static_cast<int>(std::min(due, 1e6)));

    const double windowLo = inclusive || from < 0.0 ? lo - kEpsilon : lo + kEpsilon;
    const double windowHi = to + kEpsilon;
    const double cycleEnd = m_main.duration + kEpsilon;
    for (const ParticleBurst& burst : m_emission.bursts) {
        const double interval = std::max(0.0001f, burst.repeatInterval);
        const int repeats = burst.cycleCount > 0 ? burst.cycleCount : kMaxBurstRepeats;
        for (int k = 0; k < repeats; ++k) {
            const double t = burst.time + k * interval;
            if (t > windowHi || t > cycleEnd) break;
            if (t > windowLo) Spawn(burst.count);
        }
    }
}

void ParticleSystem::Advance(double step) {
    if (step > 0.0) {
        for (float& remaining : m_particles) remaining -= static_cast<float>(step);
        std::erase_if(m_particles, [](float remaining) { return remaining <= kEpsilon; });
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
            step = std::max(0.0, to - duration);
            m_time = 0.0;
            m_fresh = true;
        }
    }
    const bool emitting = m_playing && (m_main.loop || m_time < m_main.duration);
    if (m_stopPending && !emitting && m_particles.empty()) Finish();
}

void ParticleSystem::Finish() {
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
    if (m_startedFrame == Time::frameCount() || !(step > 0.0)) step = 0.0;
    Advance(step);
}

void ParticleSystem::OnEnable() {
    ParticleSystemManager::Instance().Register(*this);
    if (m_main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    ParticleSystemManager::Instance().Unregister(*this);
    m_playing = false;
    m_paused = false;
    m_stopPending = false;
    m_particles.clear();
}

}  // namespace pimo::platform

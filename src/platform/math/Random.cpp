#include "platform/math/Random.hpp"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/math/Mathf.hpp"

namespace pimo::platform {
namespace {

// The built-in source and the borrowed override: the documented single instance.
XorShiftRandomSource& BuiltInSource() {
    static XorShiftRandomSource source;
    return source;
}

IRandomSource* g_borrowed = nullptr;

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// [0, 1): 24 random bits, exact in a float.
float UnitExclusive(IRandomSource& source) { return static_cast<float>(source.NextUInt32() >> 8) * 0x1p-24f; }

// Redraws allowed before Range(int) settles for a slightly biased word. A real
// stream needs more than a handful with odds below 2^-64; a stuck fake stops here.
constexpr int kMaxRedraws = 64;

}  // namespace

float IRandomSource::Value() {
    // Dividing by 2^32 - 1 reaches both 0 and 1.
    return static_cast<float>(static_cast<double>(NextUInt32()) / 4294967295.0);
}

float IRandomSource::Range(float a, float b) {
    const double t = Value();
    const double value = static_cast<double>(a) * (1.0 - t) + static_cast<double>(b) * t;
    return std::clamp(static_cast<float>(value), std::min(a, b), std::max(a, b));
}

int IRandomSource::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);  // 1 .. 2^32 - 1
    // Split the words into `span` equal runs and redraw the few left over at
    // the top, so every result is equally likely.
    const std::uint64_t run = 0x100000000ull / span;
    const std::uint64_t usable = run * span;
    std::uint64_t word = NextUInt32();
    for (int redraw = 0; word >= usable && redraw < kMaxRedraws; ++redraw) word = NextUInt32();
    const std::uint64_t offset = word < usable ? word / run : span - 1;
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(offset));
}

Quaternion IRandomSource::RotationUniform() {
    // Uniform point on the unit 3-sphere from three uniform numbers.
    const float u1 = UnitExclusive(*this);
    const float u2 = UnitExclusive(*this) * 2.0f * Mathf::Pi;
    const float u3 = UnitExclusive(*this) * 2.0f * Mathf::Pi;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(Quaternion(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

std::uint32_t XorShiftRandomSource::NextUInt32() {
    std::uint32_t t = state_[3];
    const std::uint32_t s = state_[0];
    state_[3] = state_[2];
    state_[2] = state_[1];
    state_[1] = s;
    t ^= t << 11;
    t ^= t >> 8;
    state_[0] = t ^ s ^ (s >> 19);
    return state_[0];
}

void XorShiftRandomSource::Seed(std::uint32_t seed) {
    std::uint64_t mix = seed;
    const std::uint64_t lo = SplitMix64(mix);
    const std::uint64_t hi = SplitMix64(mix);
    state_[0] = static_cast<std::uint32_t>(lo);
    state_[1] = static_cast<std::uint32_t>(lo >> 32);
    state_[2] = static_cast<std::uint32_t>(hi);
    state_[3] = static_cast<std::uint32_t>(hi >> 32);
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;  // an all-zero state stays zero
}

float Random::Value() { return Source().Value(); }
float Random::Range(float a, float b) { return Source().Range(a, b); }
int Random::Range(int lo, int hi) { return hi <= lo ? lo : Source().Range(lo, hi); }
Quaternion Random::RotationUniform() { return Source().RotationUniform(); }
void Random::Seed(std::uint32_t seed) { Source().Seed(seed); }

std::uint32_t Random::SeedFromEntropy() {
    // random_device reads the kernel's entropy source on Linux.
    std::random_device device;
    const std::uint32_t seed = device();
    Source().Seed(seed);
    return seed;
}

IRandomSource& Random::Source() { return g_borrowed != nullptr ? *g_borrowed : BuiltInSource(); }

IRandomSource* Random::SetSource(IRandomSource* source) {
    IRandomSource* previous = &Source();
    g_borrowed = source;
    return previous;
}

}  // namespace pimo::platform

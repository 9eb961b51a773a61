#pragma once
// Seedable game randomness (not for keys or nonces: the crypto layer has its
// own secure source). One process-wide source serves the game; tests inject
// their own to script or pin the draws.
#include <cstdint>

#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

// A stream of uniform 32-bit words.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual std::uint32_t NextUInt32() = 0;
    // Restarts the stream; equal seeds give equal streams.
    virtual void Seed(std::uint32_t seed) = 0;
};

// xorshift128 with the seed spread by splitmix64: fast, small, deterministic.
class XorShiftRandomSource final : public IRandomSource {
public:
    explicit XorShiftRandomSource(std::uint32_t seed = 0) { XorShiftRandomSource::Seed(seed); }
    std::uint32_t NextUInt32() override;
    void Seed(std::uint32_t seed) override;

private:
    std::uint32_t state_[4] = {};
};

// Draws on the current source. Every draw also has an overload on an explicit
// source, for systems that keep a stream of their own.
class Random {
public:
    // Float in [0, 1], both ends included.
    static float Value();
    static float Value(IRandomSource& source);
    // Float between a and b, both included (either order).
    static float Range(float a, float b);
    static float Range(IRandomSource& source, float a, float b);
    // Int in [lo, hi), hi excluded; lo when hi <= lo. Unbiased.
    static int Range(int lo, int hi);
    static int Range(IRandomSource& source, int lo, int hi);
    // Rotation drawn uniformly over all orientations.
    static Quaternion RotationUniform();
    static Quaternion RotationUniform(IRandomSource& source);

    // Reseeds the current source.
    static void Seed(std::uint32_t seed);

    // The current source: the built-in one (seed 0 until reseeded) unless a
    // borrowed one is set.
    static IRandomSource& Source();
    // Borrows `source` (the caller keeps it alive until it is replaced);
    // nullptr restores the built-in one. Returns the previous source.
    static IRandomSource* SetSource(IRandomSource* source);
};

}  // namespace pimo::platform

#pragma once
// Seedable game randomness (not for keys or nonces: the crypto layer has its
// own secure source). One process-wide source serves the game; tests inject
// their own to pin the stream or script the draws.
#include <cstdint>

#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

// A stream of uniform 32-bit words and the draws built on it. A fake can
// override NextUInt32 alone (all-zero words give the low end of every draw),
// or any draw to script its outcomes directly.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual std::uint32_t NextUInt32() = 0;
    // Restarts the stream; equal seeds give equal streams.
    virtual void Seed(std::uint32_t seed) = 0;

    // Float in [0, 1], both ends included: word 0 gives 0, the largest word 1.
    virtual float Value();
    // Float between a and b, both included (either order).
    virtual float Range(float a, float b);
    // Int in [lo, hi), hi excluded; lo when hi <= lo. Unbiased, and
    // nondecreasing in the word drawn.
    virtual int Range(int lo, int hi);
    // Rotation drawn uniformly over all orientations.
    virtual Quaternion RotationUniform();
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

// Draws on the current source; see IRandomSource for each draw's contract.
class Random {
public:
    static float Value();
    static float Range(float a, float b);
    // lo when hi <= lo, without drawing.
    static int Range(int lo, int hi);
    static Quaternion RotationUniform();

    // Reseeds the current source.
    static void Seed(std::uint32_t seed);
    // Reseeds the current source from the system's entropy, so that each
    // process draws its own stream; returns the seed used.
    static std::uint32_t SeedFromEntropy();

    // The current source: the built-in one (seed 0 until reseeded) unless a
    // borrowed one is set.
    static IRandomSource& Source();
    // Borrows `source` (the caller keeps it alive until it is replaced);
    // nullptr restores the built-in one. Returns the previous source.
    static IRandomSource* SetSource(IRandomSource* source);
};

}  // namespace pimo::platform

#pragma once
// Deterministic 2D gradient noise (improved Perlin), the same on every run.

namespace pimo::platform {

// Smooth noise in [0, 1], period 256 on both axes; 0.5 on every integer point.
float PerlinNoise(float x, float y);

}  // namespace pimo::platform

#pragma once
// Scene-wide render settings: the fog and the sky. One process-wide set of values that
// keeps through a scene reload. Colours are RGBA in 0..1.
#include "platform/math/MathTypes.hpp"
#include "platform/math/Color.hpp"

namespace pimo::platform {

namespace detail {
struct RenderSettingsState {
    bool fog = true;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;  // exponential fog, per world unit
    Color skyColor = Color::Clear;  // top of the sky; clear: the sky is one colour
};
}  // namespace detail

class RenderSettings {
public:
    static bool fog() { return s.fog; }
    static void SetFog(bool on) { s.fog = on; }
    static const Color& fogColor() { return s.fogColor; }
    static void SetFogColor(const Color& rgba) { s.fogColor = rgba; }
    static float fogDensity() { return s.fogDensity; }
    static void SetFogDensity(float density) { s.fogDensity = density > 0.0f ? density : 0.0f; }
    // The colour at the top of the view's sky, which fades into the clear
    // colour (the fog's) at the bottom; a clear colour leaves the sky flat.
    static const Color& skyColor() { return s.skyColor; }
    static void SetSkyColor(const Color& rgba) { s.skyColor = rgba; }
    // Back to the defaults: fog on, grey, density 0.01, a flat sky.
    static void Reset() { s = detail::RenderSettingsState{}; }

private:
    static inline detail::RenderSettingsState s;
};

}  // namespace pimo::platform

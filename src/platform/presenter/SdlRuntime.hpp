#pragma once
// Keeps SDL and SDL_ttf started while any presenter part needs them; the
// last holder to go shuts them down. Hold one per user: `SdlRuntime sdl(flags)`.
#include <cstdint>

namespace pimo::platform {

class SdlRuntime {
public:
    // flags: SDL subsystems to start (SDL_INIT_VIDEO, SDL_INIT_AUDIO ...);
    // 0 starts only the core and the font engine, which the off-screen
    // renderer needs and which work without a display.
    explicit SdlRuntime(std::uint32_t flags = 0);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    // Whether every asked subsystem started (an error line says why not).
    bool ok() const { return m_ok; }
    bool fontsReady() const;

private:
    std::uint32_t m_flags;
    bool m_ok = false;
};

}  // namespace pimo::platform

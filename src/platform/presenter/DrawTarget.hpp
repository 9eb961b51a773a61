#pragma once
// Where a frame is drawn: a window on the desktop, or a picture in memory
// drawn by SDL's software renderer (no display needed).
#include <memory>
#include <optional>
#include <string>

#include "platform/presenter/PixelImage.hpp"
#include "platform/presenter/SdlRuntime.hpp"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace pimo::platform {

class DrawTarget {
public:
    // A software-rendered picture of width x height pixels; nullptr (and an
    // error line) when SDL cannot make it.
    static std::unique_ptr<DrawTarget> CreateOffscreen(int width, int height);
    // A resizable window of width x height points, scaled down to fit the
    // desktop when `fitToDisplay`; nullptr (and an error line) when there is
    // no display.
    static std::unique_ptr<DrawTarget> CreateWindow(const std::string& title, int width, int height,
                                                    bool fitToDisplay);
    ~DrawTarget();
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    SDL_Renderer* renderer() const { return m_renderer; }
    SDL_Window* window() const { return m_window; }
    bool offscreen() const { return m_window == nullptr; }
    // The 32-bit pixels SDL's software renderer draws into: the off-screen
    // picture, or a software window's own surface (a resize replaces it, so
    // ask again each frame); nullptr where a GPU draws.
    SDL_Surface* surface() const;
    // Whether what was drawn stays on the target after Present (the software
    // renderer draws into a picture of its own; a GPU's back buffer is lost).
    bool keepsPixels() const { return m_keepsPixels; }

    // Output size in pixels (a window's can change; see RefreshSize).
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Re-reads the output size; true when it changed.
    bool RefreshSize();
    // Window pixels per window point (1 unless the desktop scales).
    float pixelsPerPoint() const;

    // Shows what was drawn; a software window updates only `boxes` (target
    // pixels) of the desktop's copy where given, all of it otherwise.
    void Present(const SDL_Rect* boxes = nullptr, int count = 0);
    // The pixels drawn so far this frame; nullopt (and a warning) if SDL cannot read them.
    std::optional<PixelImage> ReadPixels() const;

private:
    DrawTarget() = default;

    std::unique_ptr<SdlRuntime> m_sdl;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;  // off-screen picture
    SDL_Renderer* m_renderer = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_keepsPixels = true;
};

}  // namespace pimo::platform

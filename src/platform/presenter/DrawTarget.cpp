/*
 * Sets up the surface, window and renderer a frame is drawn with, and passes the finished pixels
 * to the desktop or back as an image. Both factories fill a target step by step and return nullptr
 * at the first failure that leaves nothing to draw with, so the destructor must cope with a target
 * that is only partly filled. A null m_window marks an off-screen target, and m_keepsPixels marks
 * a software renderer; surface() and Present choose their path by these two. A window's size is as
 * of the last RefreshSize, which the caller repeats after a resize.
 */
#include "platform/presenter/DrawTarget.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace {
// At this limit a row takes 65,536 bytes and a full 32-bit picture 2^30, so both still fit in an
// int.
constexpr int kMaxSide = 16384;

// SDL keeps only its latest error text, so this has to run before another SDL call can replace it.
std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }
}  // namespace

std::unique_ptr<DrawTarget> DrawTarget::CreateOffscreen(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        Log::Error("Presenter: an off-screen size of " + std::to_string(width) + "x" + std::to_string(height) +
                   " is out of range");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<DrawTarget> target(new DrawTarget());
    // No subsystem is asked for: a surface and its software renderer work without video.
    target->m_sdl = std::make_unique<SdlRuntime>(0);
    target->m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target->m_surface) {
        Log::Error(SdlError("Presenter: no off-screen picture"));
        return nullptr;
    }
    // The renderer draws straight into m_surface and keeps pointing at it, so the surface has to
    // outlive it.
    target->m_renderer = SDL_CreateSoftwareRenderer(target->m_surface);
    if (!target->m_renderer) {
        Log::Error(SdlError("Presenter: no software renderer"));
        return nullptr;
    }
    target->m_width = width;
    target->m_height = height;
    return target;
}

std::unique_ptr<DrawTarget> DrawTarget::CreateWindow(const std::string& title, int width, int height,
                                                     bool fitToDisplay) {
    std::unique_ptr<DrawTarget> target(new DrawTarget());
    target->m_sdl = std::make_unique<SdlRuntime>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!target->m_sdl->ok()) {
        Log::Error("Presenter: no display to open a window on (use --headless or --screenshot)");
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; a
    // window there is only wanted when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset or empty, "dummy" is refused here; with SDL_VIDEODRIVER=dummy it
    // goes on and opens its invisible window.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked)) {
        Log::Error("Presenter: no display to open a window on (use --headless or --screenshot)");
        return nullptr;
    }
    // Unlike the off-screen path, a size out of range is pulled in rather than refused. It also
    // keeps the divisions below from dividing by zero.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    SDL_Rect usable;
    if (fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Keep the shape; leave room for the window frame.
        const double fit = std::min({1.0, 0.9 * usable.w / width, 0.9 * usable.h / height});
        // For example, 2000x1000 on a usable 1000x1000 gives a fit of min(1, 0.45, 0.9) = 0.45 and
        // a window of 900x450. A very long shape could truncate its short side to 0, hence the
        // floor of 1.
        width = std::max(1, static_cast<int>(width * fit));
        height = std::max(1, static_cast<int>(height * fit));
    }
    target->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!target->m_window) {
        Log::Error(SdlError("Presenter: could not open a window"));
        return nullptr;
    }
    target->m_renderer = SDL_CreateRenderer(target->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!target->m_renderer) {
        Log::Info(SdlError("Presenter: no accelerated renderer, drawing in software"));
        target->m_renderer = SDL_CreateRenderer(target->m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!target->m_renderer) {
        Log::Error(SdlError("Presenter: no renderer for the window"));
        return nullptr;
    }
    SDL_RendererInfo info;
    // The member starts as true, which suits the off-screen picture; a window has to prove it, and
    // stays false if the query fails.
    target->m_keepsPixels = false;
    if (SDL_GetRendererInfo(target->m_renderer, &info) == 0) {
        target->m_keepsPixels = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        if (info.name) Log::Info(std::string("Presenter: the window draws with SDL's ") + info.name + " renderer");
    }
    // With high DPI the output can have more pixels than the points asked for, so the size is read
    // back rather than copied from width and height.
    target->RefreshSize();
    return target;
}

DrawTarget::~DrawTarget() {
    // The renderer goes before the surface or window it draws to. m_sdl is a member, so it is
    // released only after this body has run.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
}

bool DrawTarget::RefreshSize() {
    if (!m_window) return false;
    int w = 0;
    int h = 0;
    // The fallback counts points, not pixels, so on a scaled desktop it can be smaller than the
    // real output.
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) SDL_GetWindowSize(m_window, &w, &h);
    w = std::max(1, w);
    h = std::max(1, h);
    const bool changed = w != m_width || h != m_height;
    m_width = w;
    m_height = h;
    return changed;
}

// Divides the stored pixel width by the live point width, e.g. 1600 / 800 = 2. After a resize call
// RefreshSize first, or the two numbers belong to different sizes.
float DrawTarget::pixelsPerPoint() const {
    if (!m_window) return 1.0f;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return w > 0 ? static_cast<float>(m_width) / static_cast<float>(w) : 1.0f;
}

SDL_Surface* DrawTarget::surface() const {
    if (!m_window) return m_surface;
    if (!m_keepsPixels) return nullptr;
    // The window's own pixels, as SDL's software renderer draws into them;
    // the engine's rasteriser writes 32-bit pixels with red, green and blue
    // where ARGB8888 has them (a format without alpha ignores its byte).
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    // The alpha mask is left out of the test, so XRGB8888 passes as well as ARGB8888; a 16-bit or
    // red-blue swapped surface gives nullptr.
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0x00FF0000u ||
        surface->format->Gmask != 0x0000FF00u || surface->format->Bmask != 0x000000FFu)
        return nullptr;
    return surface;
}

void DrawTarget::Present(const SDL_Rect* boxes, int count) {
    if (!m_window || !m_keepsPixels || !boxes) {
        SDL_RenderPresent(m_renderer);
        return;
    }
    // What SDL has queued goes into the window's surface, then only the boxes go to the desktop.
    SDL_RenderFlush(m_renderer);
    // Boxes with a count of 0 mean that nothing changed, so the desktop keeps its picture. If the
    // partial update fails, the whole frame is presented instead.
    if (count > 0 && SDL_UpdateWindowSurfaceRects(m_window, boxes, count) != 0) SDL_RenderPresent(m_renderer);
}

std::optional<PixelImage> DrawTarget::ReadPixels() const {
    PixelImage image(m_width, m_height);
    // RGBA32 fixes the byte order as red, green, blue, alpha on any machine. Where a GPU draws,
    // this has to come before Present, after which the back buffer's contents are undefined.
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes().data(), m_width * 4) != 0) {
        Log::Warning(SdlError("Presenter: could not read the frame"));
        return std::nullopt;
    }
    return image;
}

}  // namespace pimo::platform

#include "platform/presenter/KeptWorld.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderSettings.hpp"

namespace pimo::platform {

namespace {

bool ByRenderer(const WorldDrawer::Drawn& a, const WorldDrawer::Drawn& b) { return a.renderer < b.renderer; }

void Grow(WorldDrawer::Box& into, const WorldDrawer::Box& box) {
    if (box.empty()) return;
    into.x0 = std::min(into.x0, box.x0);
    into.y0 = std::min(into.y0, box.y0);
    into.x1 = std::max(into.x1, box.x1);
    into.y1 = std::max(into.y1, box.y1);
}

}  // namespace

KeptWorld::KeptWorld(SDL_Renderer* renderer, SDL_Surface* surface) : m_renderer(renderer), m_surface(surface) {
    m_last.reserve(WorldDrawer::kRoomRenderers);
    m_now.reserve(WorldDrawer::kRoomRenderers);
}

KeptWorld::~KeptWorld() {
    if (m_picture) SDL_DestroyTexture(m_picture);
}

SDL_Rect KeptWorld::Changed(int width, int height) {
    WorldDrawer::Box box;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < m_last.size() || j < m_now.size()) {
        if (j == m_now.size() || (i < m_last.size() && m_last[i].renderer < m_now[j].renderer)) {
            Grow(box, m_last[i++].box);  // gone
        } else if (i == m_last.size() || m_now[j].renderer < m_last[i].renderer) {
            Grow(box, m_now[j++].box);  // new
        } else {
            if (m_last[i].hash != m_now[j].hash) {
                Grow(box, m_last[i].box);
                Grow(box, m_now[j].box);
            }
            ++i;
            ++j;
        }
    }
    if (box.empty()) return {0, 0, 0, 0};
    // A pixel of margin for the rasteriser's rounding.
    const int x0 = std::clamp(static_cast<int>(std::floor(box.x0)) - 1, 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(box.y0)) - 1, 0, height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(box.x1)) + 1, 0, width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(box.y1)) + 1, 0, height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void KeptWorld::Draw(const Scene& scene, const Camera* camera, int width, int height) {
    m_now.clear();
    if (camera) {
        m_world.Build(scene, *camera, width, height);
        const std::vector<WorldDrawer::Drawn>& drawn = m_world.drawn();
        if (m_now.capacity() < drawn.size()) m_now.reserve(drawn.size() + drawn.size() / 2);
        m_now.assign(drawn.begin(), drawn.end());
        std::sort(m_now.begin(), m_now.end(), ByRenderer);
    }
    const Color skyTop = RenderSettings::skyColor();
    const Color clear = WorldDrawer::ClearColor();
    const bool sameSetup = width == m_width && height == m_height && (camera != nullptr) == m_hadCamera &&
                           skyTop == m_skyTop && clear == m_clear;
    const SDL_Rect changed = sameSetup ? Changed(width, height) : SDL_Rect{0, 0, width, height};
    const long long area = static_cast<long long>(changed.w) * changed.h;
    const long long view = static_cast<long long>(width) * height;
    m_width = width;
    m_height = height;
    m_hadCamera = camera != nullptr;
    m_skyTop = skyTop;
    m_clear = clear;
    std::swap(m_last, m_now);

    const bool withWorld = camera != nullptr;
    const auto drawView = [&](const SDL_Rect* within) {
        WorldDrawer::DrawSky(m_renderer, width, height);
        if (withWorld) m_world.Rasterise(m_renderer, within);
    };
    // Made on the first frame, even one drawn straight, so that later frames need not make it.
    if (m_picture) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(m_picture, nullptr, nullptr, &w, &h);
        if (w != width || h != height) {
            SDL_DestroyTexture(m_picture);
            m_picture = nullptr;
        }
    }
    if (!m_picture) {
        m_valid = false;
        // Ours to fill when the rasteriser draws, SDL's render target otherwise.
        const int access = m_surface ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET;
        m_picture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height);
        if (m_picture) SDL_SetTextureBlendMode(m_picture, SDL_BLENDMODE_NONE);
    }
    if (!sameSetup || static_cast<float>(area) > kMostOfTheView * static_cast<float>(view)) {
        m_valid = false;
        m_redrawn = view;
        if (!FillStraight(withWorld)) drawView(nullptr);
        return;
    }
    const SDL_Rect whole{0, 0, width, height};
    m_redrawn = !m_valid ? view : area;
    if (m_surface) {
        void* pixels = nullptr;
        int pitch = 0;
        if (!m_picture || SDL_LockTexture(m_picture, nullptr, &pixels, &pitch) != 0) {
            m_valid = false;
            m_redrawn = view;
            if (!FillStraight(withWorld)) drawView(nullptr);
            return;
        }
        if (!m_valid || area > 0) {
            PixelTarget target;
            target.pixels = static_cast<Uint32*>(pixels);
            target.pitch = pitch / 4;
            target.width = width;
            target.height = height;
            target.clip = m_valid ? changed : whole;
            Fill(target, withWorld);
        }
        SDL_UnlockTexture(m_picture);
    } else {
        SDL_Rect viewport;
        SDL_RenderGetViewport(m_renderer, &viewport);
        if (!m_picture || SDL_SetRenderTarget(m_renderer, m_picture) != 0) {
            m_valid = false;
            m_redrawn = view;
            drawView(nullptr);
            return;
        }
        SDL_RenderSetViewport(m_renderer, nullptr);
        if (!m_valid) {
            SDL_RenderSetClipRect(m_renderer, nullptr);
            drawView(nullptr);
        } else if (area > 0) {
            SDL_RenderSetClipRect(m_renderer, &changed);
            drawView(&changed);
            SDL_RenderSetClipRect(m_renderer, nullptr);
        }
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_RenderSetViewport(m_renderer, &viewport);
        SDL_RenderSetClipRect(m_renderer, nullptr);
    }
    m_valid = true;
    SDL_RenderCopy(m_renderer, m_picture, nullptr, &whole);
}

void KeptWorld::Fill(const PixelTarget& target, bool withWorld) {
    SoftRasteriser::Band sky[WorldDrawer::kSkyBands];
    const int bands = WorldDrawer::SkyBands(target.height, sky);
    const std::vector<SDL_Vertex>& triangles = m_world.triangles();
    SoftRasteriser::Draw(target, sky, bands, triangles.data(), withWorld ? triangles.size() : 0);
}

bool KeptWorld::FillStraight(bool withWorld) {
    if (!m_surface || SDL_GetRenderTarget(m_renderer)) return false;
    // What SDL has queued lies below the view.
    SDL_RenderFlush(m_renderer);
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_renderer, &viewport);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer);
    if (clipped) SDL_RenderGetClipRect(m_renderer, &clip);
    Fill(PixelTarget::Of(*m_surface, viewport, clipped ? &clip : nullptr), withWorld);
    return true;
}

}  // namespace pimo::platform

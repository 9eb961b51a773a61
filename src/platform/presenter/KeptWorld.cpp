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

KeptWorld::KeptWorld(SDL_Renderer* renderer) : m_renderer(renderer) {
    m_last.reserve(1024);
    m_now.reserve(1024);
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
    Update(scene, camera, width, height);
    Show(nullptr);
}

SDL_Rect KeptWorld::Update(const Scene& scene, const Camera* camera, int width, int height) {
    m_now.clear();
    if (camera) {
        m_world.Build(scene, *camera, width, height);
        m_now.assign(m_world.drawn().begin(), m_world.drawn().end());
        std::sort(m_now.begin(), m_now.end(), ByRenderer);
    }
    const Color skyTop = RenderSettings::skyColor();
    const Color clear = WorldDrawer::ClearColor();
    const bool sameSetup = width == m_width && height == m_height && (camera != nullptr) == m_hadCamera &&
                           skyTop == m_skyTop && clear == m_clear;
    const SDL_Rect whole{0, 0, width, height};
    const SDL_Rect changed = sameSetup ? Changed(width, height) : whole;
    const long long area = static_cast<long long>(changed.w) * changed.h;
    const long long view = static_cast<long long>(width) * height;
    m_width = width;
    m_height = height;
    m_hadCamera = camera != nullptr;
    m_skyTop = skyTop;
    m_clear = clear;
    std::swap(m_last, m_now);

    m_straight = false;
    if (!sameSetup || static_cast<float>(area) > kMostOfTheView * static_cast<float>(view)) {
        m_straight = true;
        m_valid = false;
        m_redrawn = view;
        return whole;
    }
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
        m_picture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (m_picture) SDL_SetTextureBlendMode(m_picture, SDL_BLENDMODE_NONE);
    }
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_renderer, &viewport);
    if (!m_picture || SDL_SetRenderTarget(m_renderer, m_picture) != 0) {
        m_straight = true;
        m_valid = false;
        m_redrawn = view;
        return whole;
    }
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_Rect shown = changed;
    if (!m_valid) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        DrawView(nullptr);
        m_redrawn = view;
        shown = whole;
    } else if (area > 0) {
        SDL_RenderSetClipRect(m_renderer, &changed);
        DrawView(&changed);
        SDL_RenderSetClipRect(m_renderer, nullptr);
        m_redrawn = area;
    } else {
        m_redrawn = 0;
    }
    m_valid = true;
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetViewport(m_renderer, &viewport);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return shown;
}

void KeptWorld::DrawView(const SDL_Rect* within) {
    WorldDrawer::DrawSky(m_renderer, m_width, m_height);
    if (m_hadCamera) m_world.Rasterise(m_renderer, within);
}

void KeptWorld::Show(const SDL_Rect* within) {
    if (m_straight) {
        // Most of the view changed: drawn whole, straight onto the target.
        DrawView(nullptr);
        return;
    }
    const SDL_Rect whole{0, 0, m_width, m_height};
    const SDL_Rect& box = within ? *within : whole;
    if (box.w <= 0 || box.h <= 0) return;
    SDL_RenderCopy(m_renderer, m_picture, &box, &box);
}

}  // namespace pimo::platform

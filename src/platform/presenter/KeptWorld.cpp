/*
 * Compares what each renderer drew in this frame with the last one and refills only the boxes that
 * differ. Update builds the triangles, finds the boxes and then either refreshes the kept picture,
 * through SoftRasteriser or an SDL render target, or leaves the frame to be drawn straight. Show
 * carries out that choice, so it relies on the sizes, triangles and m_straight flag of the Update
 * before it. m_valid tells whether the picture can be patched or must be filled whole.
 */
#include "platform/presenter/KeptWorld.hpp"

#include <algorithm>
#include <cmath>

#include "platform/presenter/BlitCopies.hpp"
#include "platform/render/RenderSettings.hpp"

namespace pimo::platform {

namespace {

// The order that the merge in FindChanged depends on.
bool ByRenderer(const WorldDrawer::Drawn& a, const WorldDrawer::Drawn& b) { return a.renderer < b.renderer; }

// The whole pixels of `box` inside the view, with a pixel of margin for the rasteriser's rounding.
SDL_Rect Pixels(const WorldDrawer::Box& box, int width, int height) {
    if (box.empty()) return {0, 0, 0, 0};
    // In a view 100 wide, a box from x 10.2 to 20.7 gives 9 to 22, so a width of 13. A box wholly
    // outside has both edges clamped to the same side and ends up with no width or height.
    const int x0 = std::clamp(static_cast<int>(std::floor(box.x0)) - 1, 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(box.y0)) - 1, 0, height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(box.x1)) + 1, 0, width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(box.y1)) + 1, 0, height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

KeptWorld::KeptWorld(SDL_Renderer* renderer, SDL_Surface* surface) : m_renderer(renderer), m_surface(surface) {
    m_last.reserve(WorldDrawer::kRoomRenderers);
    m_now.reserve(WorldDrawer::kRoomRenderers);
}

KeptWorld::~KeptWorld() {
    if (m_picture) SDL_DestroyTexture(m_picture);
}

void KeptWorld::UseSurface(SDL_Surface* surface) {
    // The picture is ours to fill only with a surface; SDL's render target otherwise.
    if ((surface != nullptr) != (m_surface != nullptr) && m_picture) {
        // A texture's access is fixed when it is made, so the picture is dropped, and the next
        // Update makes another and marks it not valid. Replacing one surface by another keeps the
        // picture.
        SDL_DestroyTexture(m_picture);
        m_picture = nullptr;
    }
    m_surface = surface;
}

// Walks both lists once, side by side, so both must be sorted by renderer, and it must run before
// Update swaps them. With A and B last time and B and C now, A's box and C's box are added, and B
// adds boxes only if its hash changed.
void KeptWorld::FindChanged(int width, int height) {
    m_changed.Clear();
    const auto add = [&](const WorldDrawer::Box& box) { m_changed.Add(Pixels(box, width, height)); };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < m_last.size() || j < m_now.size()) {
        if (j == m_now.size() || (i < m_last.size() && m_last[i].renderer < m_now[j].renderer)) {
            add(m_last[i++].box);  // gone
        } else if (i == m_last.size() || m_now[j].renderer < m_last[i].renderer) {
            add(m_now[j++].box);  // new
        } else {
            // Both boxes are needed: the old one to uncover what lay behind, the new one to show
            // the renderer where it is now.
            if (m_last[i].hash != m_now[j].hash) {
                add(m_last[i].box);
                add(m_now[j].box);
            }
            ++i;
            ++j;
        }
    }
}

void KeptWorld::Draw(const Scene& scene, const Camera* camera, int width, int height) {
    Update(scene, camera, width, height);
    Show(nullptr);
}

const DirtyBoxes& KeptWorld::Update(const Scene& scene, const Camera* camera, int width, int height) {
    m_now.clear();
    if (camera) {
        m_world.Build(scene, *camera, width, height);
        const std::vector<WorldDrawer::Drawn>& drawn = m_world.drawn();
        // Reserves half as much again, so a slowly growing scene does not allocate on every frame:
        // 1000 drawn makes room for 1500.
        if (m_now.capacity() < drawn.size()) m_now.reserve(drawn.size() + drawn.size() / 2);
        m_now.assign(drawn.begin(), drawn.end());
        std::sort(m_now.begin(), m_now.end(), ByRenderer);
    }
    const Color skyTop = RenderSettings::skyColor();
    const Color clear = WorldDrawer::ClearColor();
    // None of these shows up in the per-renderer records, so a change in one of them counts as the
    // whole view changing.
    const bool sameSetup = width == m_width && height == m_height && (camera != nullptr) == m_hadCamera &&
                           skyTop == m_skyTop && clear == m_clear;
    const SDL_Rect whole{0, 0, width, height};
    m_changed.Clear();
    if (sameSetup)
        FindChanged(width, height);
    else
        m_changed.Add(whole);
    // Measured now, because `straight` below replaces m_changed with the whole view.
    const long long area = m_changed.area();
    const long long view = static_cast<long long>(width) * height;
    m_width = width;
    m_height = height;
    m_hadCamera = camera != nullptr;
    m_skyTop = skyTop;
    m_clear = clear;
    // This frame's records become the ones to compare with next time, whichever way the view is
    // drawn; swapping keeps both buffers' room.
    std::swap(m_last, m_now);

    // The picture misses this frame's changes while m_last already holds them, so it can no longer
    // be patched: clearing m_valid makes the next kept frame fill it whole.
    const auto straight = [&]() -> const DirtyBoxes& {
        m_straight = true;
        m_valid = false;
        m_redrawn = view;
        m_changed.Clear();
        m_changed.Add(whole);
        return m_changed;
    };
    m_straight = false;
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
        if (m_picture) {
            SDL_SetTextureBlendMode(m_picture, SDL_BLENDMODE_NONE);
            // Its blitter built now: it may first be shown many frames later (a run's view is drawn straight).
            BlitCopies::Prime(m_renderer, m_picture, SDL_Color{255, 255, 255, 255}, SDL_BLENDMODE_NONE, false);
        }
    }
    // In a view of 800 x 600, more than 240000 changed pixels are drawn straight; exactly half
    // still goes through the picture.
    if (!sameSetup || static_cast<float>(area) > kMostOfTheView * static_cast<float>(view)) return straight();
    if (m_surface) {
        // FillPicture reads m_valid to choose between the boxes and the whole view, so the flag is
        // raised only after it.
        if (!FillPicture()) return straight();
        m_redrawn = m_valid ? area : view;
        if (!m_valid) {
            m_changed.Clear();
            m_changed.Add(whole);
        }
        m_valid = true;
        return m_changed;
    }
    // The caller's viewport and target are noted before the switch to the picture and put back
    // once it is filled.
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_renderer, &viewport);
    SDL_Texture* target = SDL_GetRenderTarget(m_renderer);
    if (!m_picture || SDL_SetRenderTarget(m_renderer, m_picture) != 0) return straight();
    SDL_RenderSetViewport(m_renderer, nullptr);
    if (!m_valid) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        DrawView(nullptr);
        m_redrawn = view;
        m_changed.Clear();
        m_changed.Add(whole);
    } else {
        for (const SDL_Rect& box : m_changed) {
            // The clip confines the sky as well, which DrawView paints at full size for every box.
            SDL_RenderSetClipRect(m_renderer, &box);
            DrawView(&box);
        }
        SDL_RenderSetClipRect(m_renderer, nullptr);
        m_redrawn = area;
    }
    m_valid = true;
    SDL_SetRenderTarget(m_renderer, target);
    SDL_RenderSetViewport(m_renderer, &viewport);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return m_changed;
}

void KeptWorld::DrawView(const SDL_Rect* within) {
    WorldDrawer::DrawSky(m_renderer, m_width, m_height);
    // Without a camera Build did not run, and m_world may still hold an earlier frame's triangles;
    // Fill passes a count of zero for the same reason.
    if (m_hadCamera) m_world.Rasterise(m_renderer, within);
}

void KeptWorld::Fill(const PixelTarget& target, const SDL_Rect* clips, std::size_t clipCount) {
    SoftRasteriser::Band sky[WorldDrawer::kSkyBands];
    const int bands = WorldDrawer::SkyBands(target.height, sky);
    const std::vector<SDL_Vertex>& triangles = m_world.triangles();
    SoftRasteriser::Draw(target, clips ? clips : &target.clip, clips ? clipCount : 1, sky, bands, triangles.data(),
                         m_hadCamera ? triangles.size() : 0);
}

bool KeptWorld::FillPicture() {
    void* pixels = nullptr;
    int pitch = 0;
    if (!m_picture || SDL_LockTexture(m_picture, nullptr, &pixels, &pitch) != 0) return false;
    PixelTarget target;
    target.pixels = static_cast<Uint32*>(pixels);
    // SDL gives the pitch in bytes and the rasteriser counts 32-bit pixels: 3200 bytes are 800
    // pixels.
    target.pitch = pitch / 4;
    target.width = m_width;
    target.height = m_height;
    target.clip = {0, 0, m_width, m_height};
    if (!m_valid)
        Fill(target);
    else
        Fill(target, m_changed.begin(), m_changed.size());
    SDL_UnlockTexture(m_picture);
    return true;
}

bool KeptWorld::FillStraight() {
    // While a render target is set, the renderer's output goes there and not into the surface.
    if (!m_surface || SDL_GetRenderTarget(m_renderer)) return false;
    // What SDL has queued lies below the view.
    SDL_RenderFlush(m_renderer);
    // The rasteriser writes past SDL into the surface, so the viewport and clip have to be handed
    // to it.
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_renderer, &viewport);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer);
    if (clipped) SDL_RenderGetClipRect(m_renderer, &clip);
    Fill(PixelTarget::Of(*m_surface, viewport, clipped ? &clip : nullptr));
    return true;
}

void KeptWorld::Show(const SDL_Rect* within) {
    if (m_straight) {
        // Most of the view changed: drawn whole, straight onto the target.
        if (!FillStraight()) DrawView(nullptr);
        return;
    }
    const SDL_Rect whole{0, 0, m_width, m_height};
    // The picture has the view's size, so one box serves as source and destination and nothing is
    // scaled.
    const SDL_Rect& box = within ? *within : whole;
    if (box.w <= 0 || box.h <= 0) return;
    SDL_RenderCopy(m_renderer, m_picture, &box, &box);
}

}  // namespace pimo::platform

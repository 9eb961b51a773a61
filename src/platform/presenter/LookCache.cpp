/*
 * Keeps painted shapes as textures, so that a shape drawn again costs copies instead of painting.
 * A key that Find misses is put to ShouldPaint, which holds back until a later frame asks again;
 * BeginPaint then clears a scratch surface and lends a painter for it, and EndPaint turns the
 * result into a stored look for Draw. EndFrame advances the frame count that all the ages are
 * measured by, and drops idle looks once the stored pixels exceed the budget.
 */
#include "platform/presenter/LookCache.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace {
// DrawList is told while the texture still exists, and only then is it destroyed.
void Destroy(SDL_Texture* texture) {
    if (!texture) return;
    DrawList::PictureGone(texture);
    SDL_DestroyTexture(texture);
}
}  // namespace

// Takes each field as one 32-bit step, and their order counts. Unequal keys may share a hash, as
// lookups compare the keys themselves.
std::size_t LookCache::KeyHash::operator()(const Key& key) const {
    // FNV-1a over the fields.
    const std::uint32_t fields[] = {static_cast<std::uint32_t>(key.kind),    static_cast<std::uint32_t>(key.shape),
                                    static_cast<std::uint32_t>(key.width),   static_cast<std::uint32_t>(key.height),
                                    static_cast<std::uint32_t>(key.radius),  static_cast<std::uint32_t>(key.outline),
                                    static_cast<std::uint32_t>(key.shadowX), static_cast<std::uint32_t>(key.shadowY),
                                    static_cast<std::uint32_t>(key.softness), key.top,
                                    key.bottom,                               key.outlineColor,
                                    key.shadowColor,                          static_cast<std::uint32_t>(key.flags)};
    std::uint64_t h = 1469598103934665603ULL;
    for (const std::uint32_t f : fields) {
        h ^= f;
        h *= 1099511628211ULL;
    }
    return static_cast<std::size_t>(h);
}

LookCache::LookCache(DrawList& out) : m_target(out.renderer()), m_out(out) { m_looks.reserve(256); }

LookCache::~LookCache() {
    for (auto& [key, look] : m_looks) {
        if (look.texture) Destroy(look.texture);
        if (look.middle) Destroy(look.middle);
    }
    // The painter goes before the renderer it was made with, and the renderer before the surface
    // it draws into. BeginPaint keeps the same order.
    m_painter.reset();
    if (m_scratchRenderer) SDL_DestroyRenderer(m_scratchRenderer);
    if (m_scratch) SDL_FreeSurface(m_scratch);
}

// A hit also stamps the look with this frame, which is what keeps it from being dropped in
// EndFrame.
const LookCache::Look* LookCache::Find(const Key& key) {
    const auto it = m_looks.find(key);
    if (it == m_looks.end()) return nullptr;
    it->second.lastUsed = m_frame;
    return &it->second;
}

// True only for a key noted in an earlier frame. A key first asked for in frame 5 gets false
// throughout frame 5 and true in frame 6 if its slot was not taken meanwhile, so a look that
// differs on every frame is never worth a texture.
bool LookCache::ShouldPaint(const Key& key) {
    // Two places a key may sit, so that two looks that share one take turns in neither.
    const std::size_t h = KeyHash{}(key);
    Candidate& first = m_candidates[h % m_candidates.size()];
    // Uses the part of the hash that the first slot left out. With 8 slots, a hash of 100 gives
    // slots 4 and 5. The two can coincide, which merely leaves that key one place.
    Candidate& second = m_candidates[(h / m_candidates.size() + 1) % m_candidates.size()];
    for (Candidate* slot : {&first, &second}) {
        // A negative frame marks a slot as empty, whatever its key holds.
        if (slot->frame < 0 || !(slot->key == key)) continue;
        return slot->frame < m_frame;
    }
    // The key noted longest ago makes way; empty slots, being negative, go first.
    Candidate& older = first.frame <= second.frame ? first : second;
    older = {key, m_frame};
    return false;
}

// Returns a painter for the cleared top-left width x height of the scratch surface, or nullptr for
// an empty or too large size or when the surface cannot be made. A painter from an earlier call is
// gone once the surface has grown.
ShapePainter* LookCache::BeginPaint(int width, int height) {
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxPixels) return nullptr;
    if (!m_scratch || m_scratch->w < width || m_scratch->h < height) {
        // Each side only grows, so mixed sizes soon stop remaking it: 300 x 100 makes 300 x 256,
        // and 100 x 300 after that makes 300 x 300.
        const int w = std::max(width, m_scratch ? m_scratch->w : 256);
        const int h = std::max(height, m_scratch ? m_scratch->h : 256);
        m_painter.reset();
        if (m_scratchRenderer) SDL_DestroyRenderer(m_scratchRenderer);
        if (m_scratch) SDL_FreeSurface(m_scratch);
        m_scratchRenderer = nullptr;
        m_scratch = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (m_scratch) m_scratchRenderer = SDL_CreateSoftwareRenderer(m_scratch);
        if (!m_scratchRenderer) {
            Log::Warning(std::string("LookCache: no picture to paint looks on: ") + SDL_GetError());
            // Everything is left null, so the next call tries again from the start.
            if (m_scratch) SDL_FreeSurface(m_scratch);
            m_scratch = nullptr;
            return nullptr;
        }
        m_painter = std::make_unique<ShapePainter>(m_scratchRenderer);
    }
    const SDL_Rect area{0, 0, width, height};
    SDL_RenderSetClipRect(m_scratchRenderer, &area);
    // With blending on, a fill of zero alpha would leave the previous look's pixels in place.
    SDL_SetRenderDrawBlendMode(m_scratchRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_scratchRenderer, 0, 0, 0, 0);
    SDL_RenderFillRect(m_scratchRenderer, &area);
    return m_painter.get();
}

namespace {

bool Opaque(const std::uint8_t* pixels, int pitch, int x, int y) {
    // The pitch is in bytes, so the row is found before the cast to 32-bit pixels; alpha is the
    // top byte.
    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
    return (row[x] >> 24) == 255;
}

// The opaque run through the middle row and column, if the box they span is opaque throughout.
SDL_Rect OpaqueBox(const std::uint8_t* pixels, int pitch, int width, int height) {
    const int cx = width / 2;
    const int cy = height / 2;
    // The search grows from the centre, so a look that is clear or translucent there has no opaque
    // box.
    if (!Opaque(pixels, pitch, cx, cy)) return {0, 0, 0, 0};
    int x0 = cx;
    int x1 = cx;
    int y0 = cy;
    int y1 = cy;
    while (x0 > 0 && Opaque(pixels, pitch, x0 - 1, cy)) --x0;
    while (x1 + 1 < width && Opaque(pixels, pitch, x1 + 1, cy)) ++x1;
    while (y0 > 0 && Opaque(pixels, pitch, cx, y0 - 1)) --y0;
    while (y1 + 1 < height && Opaque(pixels, pitch, cx, y1 + 1)) ++y1;
    // Rounded corners: step in until the whole box is opaque.
    for (int inset = 0; x0 + inset <= x1 - inset && y0 + inset <= y1 - inset; ++inset) {
        bool all = true;
        for (int y = y0 + inset; y <= y1 - inset && all; ++y)
            for (int x = x0 + inset; x <= x1 - inset && all; ++x) all = Opaque(pixels, pitch, x, y);
        // For a 100 x 100 rounded square the arms reach 0 to 99; if its corners are first clear of
        // the box at inset 6, the result is {6, 6, 88, 88}.
        if (all) return {x0 + inset, y0 + inset, x1 - x0 - 2 * inset + 1, y1 - y0 - 2 * inset + 1};
        // Bounds the cost of the search; a look with larger corners is treated as having no opaque
        // box.
        if (inset > 64) break;
    }
    return {0, 0, 0, 0};
}

}  // namespace

// Must follow a BeginPaint that returned a painter, with the same width and height, since it reads
// the scratch surface from its top-left corner. Returns nullptr, storing nothing, when the texture
// cannot be made.
const LookCache::Look* LookCache::EndPaint(const Key& key, int width, int height, int pad) {
    // SDL may still be holding the painter's commands in its queue; they must reach the surface
    // before its pixels are read.
    SDL_RenderFlush(m_scratchRenderer);
    // Painting over a clear picture leaves colours multiplied by their
    // cover; the picture is drawn with plain blending, so divide it out.
    if (SDL_MUSTLOCK(m_scratch)) SDL_LockSurface(m_scratch);
    auto* pixels = static_cast<std::uint8_t*>(m_scratch->pixels);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * m_scratch->pitch);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 255) continue;
            // No colour can be recovered at zero alpha, and the division below would be by zero.
            if (a == 0) {
                row[x] = 0;
                continue;
            }
            // Rounds to nearest: at alpha 128 a stored 64 becomes (16320 + 64) / 128 = 128. The
            // cap holds a channel that rounding left above its alpha.
            const auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
        }
    }
    const SDL_Rect opaque = OpaqueBox(pixels, m_scratch->pitch, width, height);
    SDL_Texture* texture = SDL_CreateTexture(m_target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, pixels, m_scratch->pitch);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        DrawList::PictureChanged(texture);
    }
    // The opaque middle as a picture of its own, copied without blending.
    SDL_Texture* middle = nullptr;
    // A small or missing opaque box gets no second texture, and Draw then blends the whole look.
    if (texture && opaque.w * opaque.h >= kMinOpaquePixels) {
        middle = SDL_CreateTexture(m_target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, opaque.w, opaque.h);
        if (middle) {
            SDL_UpdateTexture(middle, nullptr, pixels + static_cast<std::ptrdiff_t>(opaque.y) * m_scratch->pitch + opaque.x * 4,
                              m_scratch->pitch);
            SDL_SetTextureBlendMode(middle, SDL_BLENDMODE_NONE);
            DrawList::PictureChanged(middle);
        }
    }
    if (SDL_MUSTLOCK(m_scratch)) SDL_UnlockSurface(m_scratch);
    if (!texture) return nullptr;
    ++m_painted;
    m_pixels += static_cast<long long>(width) * height;
    // A key painted again reuses its entry: the old textures are destroyed and their pixels taken
    // off the total before the new ones replace them.
    Look& look = m_looks[key];
    if (look.texture) {
        m_pixels -= static_cast<long long>(look.width) * look.height;
        Destroy(look.texture);
    }
    if (look.middle) {
        m_pixels -= static_cast<long long>(look.opaque.w) * look.opaque.h;
        Destroy(look.middle);
    }
    // The opaque box is stored only along with its texture, so the pixel counts here and in
    // EndFrame can add it without asking whether there is one.
    look = {texture, middle, width, height, pad, middle ? opaque : SDL_Rect{0, 0, 0, 0}, m_frame};
    m_pixels += static_cast<long long>(look.opaque.w) * look.opaque.h;
    return &look;
}

void LookCache::Draw(const Look& look, int x, int y, float alpha) const {
    const int a = static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    if (a <= 0) return;
    const SDL_Color mod{255, 255, 255, static_cast<Uint8>(a)};
    // (x, y) is where the shape itself begins; the picture starts `pad` earlier on both axes, so x
    // 50 with a pad of 8 draws from 42.
    const int left = x - look.pad;
    const int top = y - look.pad;
    const SDL_Rect& o = look.opaque;
    const auto frect = [](const SDL_Rect& r) {
        return SDL_FRect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                         static_cast<float>(r.h)};
    };
    // The middle texture does not blend, so it would ignore a fade; it serves only at full alpha.
    if (a < 255 || !look.middle) {
        m_out.Copy(look.texture, nullptr, frect({left, top, look.width, look.height}), mod);
        return;
    }
    // The opaque middle as a plain copy, which the software renderer does
    // far faster than blending; the edges round it blended.
    const auto copy = [&](const SDL_Rect& from) {
        if (from.w <= 0 || from.h <= 0) return;
        m_out.Copy(look.texture, &from, frect({left + from.x, top + from.y, from.w, from.h}), mod);
    };
    // The five pieces tile the look without overlap, as an edge blended twice would come out too
    // dense. For a 100 x 60 look with the opaque box {10, 8, 80, 44}, they are the middle, two
    // strips of 100 x 8 above and below, and two of 10 x 44 at the sides.
    m_out.Copy(look.middle, nullptr, frect({left + o.x, top + o.y, o.w, o.h}), mod);
    copy({0, 0, look.width, o.y});
    copy({0, o.y + o.h, look.width, look.height - o.y - o.h});
    copy({0, o.y, o.x, o.h});
    copy({o.x + o.w, o.y, look.width - o.x - o.w, o.h});
}

void LookCache::EndFrame() {
    ++m_frame;
    // Within the budget even long idle looks stay. Above it only idle ones go, so the total can
    // remain over while the rest are in use.
    if (m_pixels <= kBudgetPixels) return;
    for (auto it = m_looks.begin(); it != m_looks.end();) {
        if (m_frame - it->second.lastUsed > kIdleFrames) {
            m_pixels -= static_cast<long long>(it->second.width) * it->second.height +
                        static_cast<long long>(it->second.opaque.w) * it->second.opaque.h;
            Destroy(it->second.texture);
            if (it->second.middle) Destroy(it->second.middle);
            it = m_looks.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace pimo::platform

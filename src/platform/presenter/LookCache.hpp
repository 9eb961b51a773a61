#pragma once
// Keeps the drawn looks of interface shapes as pictures. A panel's rounded
// rectangle, outline and soft shadow, or an icon, look the same from frame
// to frame, so each look is painted once, off the target, by a shape painter
// of its own, and from then on drawn as one copy of its picture, which
// neither rasterises triangles nor allocates. A look is keyed by everything
// that shapes its pixels; the group alpha is applied as it is copied.
//
// A look is painted only once it has been asked for in two frames, so a
// panel that changes size every frame (a tween) is drawn directly instead of
// being painted anew each frame. Looks unused for a while are dropped once
// the pictures pass their budget.
//
//   LookCache::Key key = ...;                 // shape, size, colours
//   if (const LookCache::Look* look = cache.Find(key))
//       cache.Draw(*look, x, y, alpha);
//   else if (cache.ShouldPaint(key))
//       cache.Paint(key, w, h, pad, [&](ShapePainter& painter, const ShapePainter::Frame& frame) {...});
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <SDL.h>

#include "platform/presenter/DrawList.hpp"
#include "platform/presenter/ShapePainter.hpp"

namespace pimo::platform {

class LookCache {
public:
    // Everything that shapes a look's pixels. Lengths are in quarter pixels.
    struct Key {
        std::int32_t kind = 0;  // what paints it (the caller's numbering)
        std::int32_t shape = 0;
        std::int32_t width = 0;  // pixels
        std::int32_t height = 0;
        std::int32_t radius = 0;
        std::int32_t outline = 0;
        std::int32_t shadowX = 0;
        std::int32_t shadowY = 0;
        std::int32_t softness = 0;
        std::uint32_t top = 0;  // RGBA
        std::uint32_t bottom = 0;
        std::uint32_t outlineColor = 0;
        std::uint32_t shadowColor = 0;
        std::int32_t flags = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // A painted look: its picture and where the look's rectangle sits in it.
    struct Look {
        SDL_Texture* texture = nullptr;  // owned by the cache
        SDL_Texture* middle = nullptr;   // the opaque box alone, drawn unblended; may be null
        int width = 0;                   // the picture's, pixels
        int height = 0;
        int pad = 0;  // the look's rectangle starts `pad` pixels in from each edge
        SDL_Rect opaque{0, 0, 0, 0};  // the box of the picture `middle` holds (empty without it)
        long long lastUsed = 0;
    };

    // Pictures above this many pixels are not kept (a look this big is drawn directly).
    static constexpr int kMaxPixels = 1 << 21;
    // The pictures' budget, in pixels, before unused looks are dropped.
    static constexpr long long kBudgetPixels = 24LL << 20;
    // An opaque middle smaller than this is drawn blended with the rest.
    static constexpr int kMinOpaquePixels = 1024;
    // A look unused for this many frames may be dropped.
    static constexpr long long kIdleFrames = 120;

    // Copies into `out` (which outlives the cache); pictures are made for its renderer.
    explicit LookCache(DrawList& out);
    ~LookCache();
    LookCache(const LookCache&) = delete;
    LookCache& operator=(const LookCache&) = delete;

    // The painted look for `key`, marked used this frame; nullptr if none yet.
    const Look* Find(const Key& key);
    // Whether `key` was asked for in an earlier frame too, so that painting it pays.
    bool ShouldPaint(const Key& key);
    // Paints the look of `key` onto a clear picture width x height pixels:
    // `paint(painter, frame)` begins the painter with `frame` (whose height
    // is the picture's, to be placed by the caller) and paints. The look's
    // rectangle starts `pad` pixels in from the picture's top-left corner.
    // nullptr when the picture cannot be made.
    template <class Painting>
    const Look* Paint(const Key& key, int width, int height, int pad, Painting&& paint) {
        ShapePainter* painter = BeginPaint(width, height);
        if (!painter) return nullptr;
        ShapePainter::Frame frame;
        frame.height = static_cast<float>(height);
        paint(*painter, frame);
        return EndPaint(key, width, height, pad);
    }
    // Copies `look` with its rectangle's top-left corner at pixel (x, y) of the target.
    void Draw(const Look& look, int x, int y, float alpha) const;
    // Counts the frame and drops idle looks while the pictures are over budget.
    void EndFrame();

    std::size_t size() const { return m_looks.size(); }
    long long pixels() const { return m_pixels; }
    // Looks painted so far (misses that were painted).
    long long painted() const { return m_painted; }

private:
    ShapePainter* BeginPaint(int width, int height);
    const Look* EndPaint(const Key& key, int width, int height, int pad);

    SDL_Renderer* m_target;
    DrawList& m_out;
    // The scratch picture looks are painted on, with its own software renderer.
    SDL_Surface* m_scratch = nullptr;
    SDL_Renderer* m_scratchRenderer = nullptr;
    std::unique_ptr<ShapePainter> m_painter;
    std::unordered_map<Key, Look, KeyHash> m_looks;
    // Keys asked for once, by frame: a fixed table, so that asking allocates nothing.
    struct Candidate {
        Key key;
        long long frame = -1;
    };
    std::array<Candidate, 512> m_candidates{};
    long long m_frame = 0;
    long long m_pixels = 0;
    long long m_painted = 0;
};

}  // namespace pimo::platform

#pragma once
// The screen's 3D view, kept between frames. The sky and the world are drawn
// into a picture of the view's size; each later frame fills again only the
// pixels of what moved, appeared or went since the frame before (the boxes
// its triangles covered then and cover now) and copies the picture out, so
// a view that holds still, or where only the hero idles, costs a copy and a
// small redraw. Where most of the view changes (the camera moves), the
// view is drawn straight onto the target instead, as before.
//
// Given the surface SDL's software renderer draws into, the view is filled
// by the engine's own SoftRasteriser, pixel for pixel as SDL would, straight
// into that surface or into the kept picture's pixels.
#include <vector>

#include <SDL.h>

#include "platform/math/Color.hpp"
#include "platform/presenter/SoftRasteriser.hpp"
#include "platform/presenter/WorldDrawer.hpp"

namespace pimo::platform {

class Camera;
class Scene;

class KeptWorld {
public:
    // Above this share of the view changed, the view is drawn straight.
    static constexpr float kMostOfTheView = 0.5f;

    // `surface`: the pixels `renderer` draws into when it is SDL's software
    // renderer on a surface of ours (nullptr: SDL draws the view).
    explicit KeptWorld(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
    ~KeptWorld();
    KeptWorld(const KeptWorld&) = delete;
    KeptWorld& operator=(const KeptWorld&) = delete;

    // Draws the sky and what `camera` (nullptr: the sky alone) sees into the
    // renderer's viewport, width x height pixels.
    void Draw(const Scene& scene, const Camera* camera, int width, int height);
    const WorldDrawer::Stats& stats() const { return m_world.lastStats(); }
    // Pixels of the view filled anew by the last Draw.
    long long redrawnPixels() const { return m_redrawn; }
    // Forgets the kept picture (the next frame draws everything).
    void Invalidate() { m_valid = false; }

private:
    // The box, in whole pixels inside the view, of what changed since the last frame.
    SDL_Rect Changed(int width, int height);
    // Fills the sky and the last Build's triangles (none without a camera) into `target`.
    void Fill(const PixelTarget& target, bool withWorld);
    // Fills the view straight into the surface; false where it cannot (SDL draws it then).
    bool FillStraight(bool withWorld);

    SDL_Renderer* m_renderer;
    SDL_Surface* m_surface;  // borrowed; nullptr when SDL draws
    WorldDrawer m_world;
    SDL_Texture* m_picture = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_valid = false;  // the picture holds the last frame's view
    bool m_hadCamera = false;
    Color m_skyTop;
    Color m_clear;
    std::vector<WorldDrawer::Drawn> m_last;  // by renderer
    std::vector<WorldDrawer::Drawn> m_now;
    long long m_redrawn = 0;
};

}  // namespace pimo::platform

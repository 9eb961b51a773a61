#pragma once
// The screen's 3D view, kept between frames. The sky and the world are drawn
// into a picture of the view's size; each later frame fills again only the
// pixels of what moved, appeared or went since the frame before (the boxes
// its triangles covered then and cover now) and copies the picture out, so
// a view that holds still, or where only the hero idles, costs a copy and a
// small redraw. Where most of the view changes (the camera moves), the
// view is drawn straight onto the target instead, as before.
//
// Given the surface SDL's software renderer draws into (the off-screen
// picture or a software window's), the view is filled by the engine's own
// SoftRasteriser, pixel for pixel as SDL would, straight into that surface or
// into the kept picture's pixels.
#include <vector>

#include <SDL.h>

#include "platform/math/Color.hpp"
#include "platform/presenter/DirtyBoxes.hpp"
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
    // renderer (nullptr: SDL draws the view).
    explicit KeptWorld(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
    ~KeptWorld();
    KeptWorld(const KeptWorld&) = delete;
    KeptWorld& operator=(const KeptWorld&) = delete;

    // Draws the sky and what `camera` (nullptr: the sky alone) sees into the
    // renderer's viewport, width x height pixels: Update, then Show of all of it.
    void Draw(const Scene& scene, const Camera* camera, int width, int height);
    // Brings the kept picture up to date with the scene; the boxes of the
    // view that now differ from the last frame's (all of it where the view is
    // drawn straight, none when nothing changed).
    const DirtyBoxes& Update(const Scene& scene, const Camera* camera, int width, int height);
    // Puts the view of the last Update onto the renderer's viewport; with
    // `within`, only that box of it (a view drawn straight is drawn whole).
    void Show(const SDL_Rect* within);
    const WorldDrawer::Stats& stats() const { return m_world.lastStats(); }
    // Pixels of the view filled anew by the last Draw.
    long long redrawnPixels() const { return m_redrawn; }
    // Forgets the kept picture (the next frame draws everything).
    void Invalidate() { m_valid = false; }
    // The pixels the renderer draws into now (a window's change with its size).
    void UseSurface(SDL_Surface* surface);

private:
    // The boxes, in whole pixels inside the view, of what changed since the last frame.
    void FindChanged(int width, int height);
    // The sky, and the world's triangles (those that reach `within`, if given).
    void DrawView(const SDL_Rect* within);
    // The sky and the world's triangles filled into `target` (into `clips`
    // only, when given), by the rasteriser.
    void Fill(const PixelTarget& target, const SDL_Rect* clips = nullptr, std::size_t clipCount = 0);
    // Fills the view straight into the surface; false where it cannot (SDL draws it then).
    bool FillStraight();
    // Fills the boxes of m_changed (all of the view while the picture is not valid) into the kept picture.
    bool FillPicture();

    SDL_Renderer* m_renderer;
    SDL_Surface* m_surface;  // borrowed; nullptr when SDL draws
    WorldDrawer m_world;
    SDL_Texture* m_picture = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_valid = false;  // the picture holds the last frame's view
    bool m_hadCamera = false;
    bool m_straight = false;  // the last Update left the view to be drawn straight
    Color m_skyTop;
    Color m_clear;
    std::vector<WorldDrawer::Drawn> m_last;  // by renderer
    std::vector<WorldDrawer::Drawn> m_now;
    DirtyBoxes m_changed;
    long long m_redrawn = 0;
};

}  // namespace pimo::platform

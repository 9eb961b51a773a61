#pragma once
// Draws the particles of every playing particle system with a look, as a
// camera sees them, over the world already drawn: each particle is one copy
// of a small sprite, tinted to its colour and scaled to its size. The
// sprites (a soft dot, a sparkle star, a confetti strip) are painted once by
// the shape painter into an atlas texture, the star and the confetti at
// several turns, so a rotated particle is a copy of the nearest turn. A
// frame allocates nothing once its lists have grown: the atlas has a copy
// for each way particles blit it (added or blended, tinted, faded), made as
// it is painted, so no copy's blitter is rebuilt as the ways alternate.
#include <memory>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/particles/ParticleSystem.hpp"
#include "platform/presenter/BlitCopies.hpp"

namespace pimo::platform {

class Camera;
class DrawList;
class Scene;

class ParticleDrawer {
public:
    static constexpr int kCell = 64;  // pixels of one sprite in the atlas
    static constexpr int kStarTurns = 8;      // across the star's quarter turn
    static constexpr int kConfettiTurns = 8;  // across the strip's half turn

    explicit ParticleDrawer(SDL_Renderer* renderer);
    ~ParticleDrawer();
    ParticleDrawer(const ParticleDrawer&) = delete;
    ParticleDrawer& operator=(const ParticleDrawer&) = delete;

    // Draws what `camera` sees of the scene's particles through `out` into the
    // renderer's viewport, width x height pixels. Onto a see-through picture
    // (`opaqueTarget` false) glowing particles cover instead of adding light,
    // as added light would leave the picture's cover unchanged.
    void Draw(DrawList& out, const Scene& scene, const Camera& camera, int width, int height, bool opaqueTarget = true);
    // Particles drawn by the last Draw.
    int drawnParticles() const { return m_drawn; }

    // The atlas cell of a sprite at a rotation (degrees).
    static SDL_Rect Cell(ParticleSprite sprite, float rotation);

private:
    void PaintAtlas();

    SDL_Renderer* m_renderer;
    std::unique_ptr<BlitCopies> m_atlas;
    std::vector<std::pair<float, const ParticleSystem*>> m_order;  // (depth, system), far first
    int m_drawn = 0;
};

}  // namespace pimo::platform

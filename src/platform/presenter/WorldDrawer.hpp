#pragma once
// Draws the 3D world as a camera sees it: every active, enabled renderer on
// a layer the camera draws, as its primitive shape in its material colour,
// Lambert-shaded under a fixed sun, fogged by each corner's distance, bent downward with
// distance by the "_Bending" shader value, clipped to the view and sorted
// back to front into one SDL geometry batch.
#include <cstdint>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

class Camera;
class Scene;

class WorldDrawer {
public:
    // Direction towards the sun, world space.
    static constexpr Vector3 kSunDirection{0.35f, 0.85f, -0.4f};
    static constexpr float kAmbient = 0.5f;
    // Clear colour when the fog is off.
    static constexpr Color kSky{0.42f, 0.62f, 0.85f, 1.0f};

    struct Stats {
        int renderers = 0;  // drawn
        int triangles = 0;  // after culling and clipping
    };

    // Fills the target with the clear colour: the fog colour while fog is
    // on, else the sky.
    static Color ClearColor();
    static void Clear(SDL_Renderer* renderer);
    // Fills the view (width x height pixels) with the sky: the sky colour at
    // the top fading into the clear colour at the bottom, or the clear colour alone.
    static void DrawSky(SDL_Renderer* renderer, int width, int height);

    // Draws what `camera` sees onto `renderer`, whose output is width x height pixels.
    void Draw(SDL_Renderer* renderer, const Scene& scene, const Camera& camera, int width, int height);
    const Stats& lastStats() const { return m_stats; }

    // The vertical offset the world bending gives a point `depth` units in
    // front of the camera, from the shader values "_Bending" (strength,
    // negative bends down), "_Distance" (where it starts), "_Divident" (the
    // distance it takes to reach the full strength, 100 when unset) and
    // "_BendPower" (2 when unset).
    static float BendOffset(float depth);

private:
    struct View;
    void AddRenderer(const View& view, const class Renderer& renderer);
    // Clips a view-space polygon lit in `lit`, fogs its corners and queues its triangles.
    void EmitPolygon(const View& view, Vector3* points, int count, const Color& lit);

    std::vector<SDL_Vertex> m_vertices;   // three per triangle, in scene order
    std::vector<std::pair<float, std::uint32_t>> m_order;  // (depth, triangle)
    std::vector<SDL_Vertex> m_sorted;
    std::vector<Vector3> m_world;  // scratch: a mesh's positions in world space
    std::vector<Vector3> m_viewSpace;
    Stats m_stats;
};

}  // namespace pimo::platform

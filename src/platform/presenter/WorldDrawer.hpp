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
#include "platform/presenter/SoftRasteriser.hpp"
#include "platform/scene/LiveList.hpp"

namespace pimo::platform {

class Camera;
class Component;
class Material;
class Renderer;
class Scene;
class Transform;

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
        int kept = 0;       // renderers whose triangles stood from the frame before
        int listed = 0;     // renderers in the scene, drawn or not
        bool still = false;  // the whole picture stood: nothing placed, nothing sorted
        bool resorted = false;  // every triangle sorted anew, not only the moved ones
        int read = 0;  // renderers whose state was read: all of them, or only those the scene marked changed
    };

    // Fills the target with the clear colour: the fog colour while fog is
    // on, else the sky.
    static Color ClearColor();
    static void Clear(SDL_Renderer* renderer);
    // Fills the view (width x height pixels) with the sky: the sky colour at
    // the top fading into the clear colour at the bottom, or the clear colour alone.
    static void DrawSky(SDL_Renderer* renderer, int width, int height);
    // The sky as bands of flat colour, top to bottom, for a view `height` pixels tall; their count.
    static constexpr int kSkyBands = 48;
    static int SkyBands(int height, SoftRasteriser::Band (&bands)[kSkyBands]);

    // Room kept from the start, so that a frame's lists need not grow.
    static constexpr std::size_t kRoomTriangles = 8192;
    static constexpr std::size_t kRoomRenderers = 2048;

    WorldDrawer();
    ~WorldDrawer();
    WorldDrawer(const WorldDrawer&) = delete;
    WorldDrawer& operator=(const WorldDrawer&) = delete;

    // Draws what `camera` sees onto `renderer`, whose output is width x height pixels.
    void Draw(SDL_Renderer* renderer, const Scene& scene, const Camera& camera, int width, int height);
    // The two halves of Draw: lays out and sorts the triangles, then fills them.
    void Build(const Scene& scene, const Camera& camera, int width, int height);
    // Fills the triangles of the last Build; with `within`, only those that reach that box.
    void Rasterise(SDL_Renderer* renderer, const SDL_Rect* within = nullptr);
    const Stats& lastStats() const { return m_stats; }
    // The last Build's triangles, three corners each, back to front.
    const std::vector<SDL_Vertex>& triangles() const { return m_sorted; }

    // A pixel box, y down; empty while x0 > x1.
    struct Box {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        bool empty() const { return x0 > x1 || y0 > y1; }
    };
    // A renderer the last Build drew: what its triangles hash to and the box they cover.
    struct Drawn {
        const class Renderer* renderer = nullptr;
        std::uint64_t hash = 0;
        Box box;
        std::size_t first = 0;  // its vertices in the Build's list
        std::size_t end = 0;
        std::size_t slot = 0;  // its place in the scene's list of renderers
    };
    // In drawing order of the scene (creation order).
    const std::vector<Drawn>& drawn() const { return m_drawn; }

    // The vertical offset the world bending gives a point `depth` units in
    // front of the camera, from the shader values "_Bending" (strength,
    // negative bends down), "_Distance" (where it starts), "_Divident" (the
    // distance it takes to reach the full strength, 100 when unset) and
    // "_BendPower" (2 when unset).
    static float BendOffset(float depth);

private:
    struct View;
    // Queues a renderer's triangles, placed by `world`, in `base`; false when it is out of view or clear.
    bool AddRenderer(const View& view, const class Renderer& renderer, const Matrix4& world, const Color& base);
    // Hashes and boxes the vertices [first, end) of `drawn`.
    void Measure(Drawn& drawn, std::size_t first, std::size_t end) const;
    // Everything of a view that places and colours the triangles.
    struct ViewKey {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool orthographic = false;
        float nearPlane = 0.0f, farPlane = 0.0f, halfWidth = 0.0f, halfHeight = 0.0f, width = 0.0f, height = 0.0f;
        std::uint32_t cullingMask = 0;
        float bendStrength = 0.0f, bendStart = 0.0f, bendSpan = 0.0f, bendPower = 0.0f;
        bool fog = false;
        Color fogColor;
        float fogDensity = 0.0f;
        bool operator==(const ViewKey&) const = default;
    };
    // Clips a view-space polygon lit in `lit`, fogs its corners and queues its triangles.
    void EmitPolygon(const View& view, Vector3* points, int count, const Color& lit);
    // A view-space point bent and projected, and how much of its colour the fog leaves.
    struct Unfogged {
        SDL_FPoint position{0.0f, 0.0f};
        float fog = 1.0f;
    };
    static Unfogged Unclipped(const View& view, const Vector3& p);
    static SDL_Color Fogged(const View& view, const Color& lit, float fog);
    // A mesh vertex of the renderer being added, placed once for all its faces.
    struct Corner {
        bool placed = false;
        bool inside = false;  // within every clip plane; then:
        float depth = 0.0f;
        Unfogged corner;
    };
    const Corner& Place(const View& view, std::uint16_t vertex);
    // Queues a triangle whose corners are all inside the clip planes.
    void EmitInside(const View& view, const Corner* const (&corners)[3], const Color& lit);

    std::vector<SDL_Vertex> m_vertices;   // three per triangle, in scene order
    std::vector<std::uint64_t> m_order;  // depth and triangle, in one sorting key
    std::vector<SDL_Vertex> m_sorted;
    std::vector<Vector3> m_world;  // scratch: a mesh's positions in world space
    std::vector<Vector3> m_viewSpace;
    std::vector<Corner> m_corners;  // scratch of AddRenderer, by mesh vertex
    LiveList<Renderer> m_renderers;
    std::vector<Drawn> m_drawn;
    std::vector<Drawn> m_previousDrawn;
    std::vector<SDL_Vertex> m_previousVertices;
    std::vector<SDL_Vertex> m_within;  // scratch of Rasterise
    // A white pixel of the renderer last drawn with (see Rasterise).
    SDL_Texture* White(SDL_Renderer* renderer);
    SDL_Texture* m_white = nullptr;
    SDL_Renderer* m_whiteRenderer = nullptr;
    // By place in the live list of renderers: what each was last placed
    // from, while the list stands (invalid: hidden, or not placed yet).
    struct Seen {
        std::uint64_t place = 0;  // the transform's worldVersion
        const Material* material = nullptr;
        std::uint64_t materialVersion = 0;
        int shape = 0;
        Vector3 size{0.0f};
        bool valid = false;
        bool Same(const Seen& o) const {
            return place == o.place && material == o.material && materialVersion == o.materialVersion &&
                   shape == o.shape && size == o.size;
        }
    };
    // Starts this Build's lists from the first `vertices` and `drawn` of the
    // last one, which stood so far, and leaves the frame's standing run.
    void EndStillRun(std::size_t vertices, std::size_t drawn);
    // Appends the last Build's drawn renderers [from, to), unchanged, with their triangles.
    void KeepDrawn(std::size_t from, std::size_t to);
    // Adds to m_marked the places of the renderers on `transform`'s object, and with `below` on every one under it.
    void CollectMarked(const Transform& transform, bool below);
    // Sorts the triangles far to near into m_order: all of them anew, or,
    // under the same view, only the new ones merged into the last order.
    void Order(bool sameView);
    // A triangle's sorting key: far to near, then in scene order.
    std::uint64_t SortKey(std::size_t triangle) const;
    // Sorts unique keys ascending (a radix sort through `scratch`, kept between frames).
    static void SortKeys(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch);
    std::vector<std::uint64_t> m_sortScratch;
    // While true, this Build's triangles so far are the last one's, not yet copied.
    bool m_stillRun = false;
    std::vector<std::uint32_t> m_remap;  // last Build's triangle -> this Build's, or kGone
    static constexpr std::uint32_t kGone = 0xFFFFFFFFu;
    std::vector<std::uint64_t> m_freshOrder;  // sorting keys of the triangles placed this Build
    std::vector<std::uint64_t> m_previousOrder;
    std::vector<Seen> m_seen;
    const Scene* m_seenScene = nullptr;
    std::uint64_t m_seenVersion = 0;
    // The list's renderers by address, with their places, to find a marked one's place.
    std::vector<std::pair<const Component*, std::uint32_t>> m_slots;
    std::vector<std::uint32_t> m_marked;  // places of the renderers to read this Build, in order
    std::uint64_t m_round = 0;            // the scene's change round this drawer last ended
    std::uint64_t m_materialVersion = 0;  // the latest material version at the last Build
    ViewKey m_previousView;
    Stats m_stats;
};

}  // namespace pimo::platform

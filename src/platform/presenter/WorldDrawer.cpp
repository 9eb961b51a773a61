/*
 * Turns the scene's primitive shapes into flat-shaded, fogged, depth-sorted screen triangles and
 * draws them through SDL, which has no depth buffer here, so far triangles go first and near ones
 * cover them. Build places each renderer's mesh in view space, clips, bends, lights and projects
 * it, then writes the triangles in drawing order into m_sorted; Rasterise only reads that list, so
 * Build has to run first. Build also keeps last frame's vertices, order and per-renderer records.
 * Under an unchanged view and list it copies or reuses what still holds and places just the
 * changed renderers anew. Vertex ranges, slots and the triangle remap must therefore stay in step
 * with one another.
 */
#include "platform/presenter/WorldDrawer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/presenter/PrimitiveMesh.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Shader.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo::platform {

namespace {

// Clip planes reach this far past the view sides, so that most triangles
// need no side clipping and none reaches coordinates SDL cannot handle.
constexpr float kGuardBand = 2.0f;

// Lowers or raises points by their depth so that the ground seems to curve away. The curve is zero
// up to `start` and grows by a power of the distance beyond it.
struct Bending {
    float strength = 0.0f;
    float start = 0.0f;
    float span = 100.0f;
    float power = 2.0f;

    // Zero, negative or NaN values of the divisor and the power fail the > 0 test and leave the
    // defaults 100 and 2, so Offset never divides by zero.
    static Bending Read() {
        Bending b;
        b.strength = Shader::GetGlobalFloat("_Bending");
        b.start = Shader::GetGlobalFloat("_Distance");
        if (const float d = Shader::GetGlobalFloat("_Divident"); d > 0.0f) b.span = d;
        if (const float p = Shader::GetGlobalFloat("_BendPower"); p > 0.0f) b.power = p;
        return b;
    }
    // With strength -8, start 20, span 100 and power 2, a depth of 70 gives -8 * (50 / 100)^2 = -2
    // units. Depths at or before `start` return early, which also keeps the base of std::pow
    // positive.
    float Offset(float depth) const {
        if (strength == 0.0f || !std::isfinite(strength) || depth <= start) return 0.0f;
        return strength * std::pow((depth - start) / span, power);
    }
};

// Clamps before converting, so over-bright lighting saturates instead of wrapping round: 1.3 gives
// 255, and 0.5 gives 127.5 + 0.5 = 128.
SDL_Color ToBytes(const Color& c) {
    // Rounded half away from zero as std::lround rounds: a float below 256 plus a half is exact as a double.
    const auto b = [](float v) {
        return static_cast<Uint8>(static_cast<int>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255.0f) + 0.5));
    };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

// One camera's settings as plain numbers, read once per Build so that the per-vertex work never
// goes back to the camera or the global settings. View space has z pointing forward, and depth
// means that z.
struct WorldDrawer::View {
    Vector3 position;
    Quaternion inverseRotation;
    bool orthographic = false;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    float halfWidth = 1.0f;   // perspective: tan(fov/2) * aspect; ortho: half width in units
    float halfHeight = 1.0f;  // perspective: tan(fov/2); ortho: half height in units
    float width = 1.0f;       // pixels
    float height = 1.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    Bending bending;
    bool fog = false;
    Color fogColor;
    float fogDensity = 0.0f;
    Vector3 sun;
    Vector3 forward;  // the camera's, world space

    Vector3 ToView(const Vector3& world) const { return inverseRotation * (world - position); }
    // Maps the visible range -1..1 to pixels and turns y up into y down: on an 800 x 600 target,
    // sx = 0.5 lands at x = 600 and sy = 0.5 at y = 150. Perspective divides by v.z, so the point
    // must already lie in front of the near plane.
    SDL_FPoint Project(const Vector3& v) const {
        const float sx = orthographic ? v.x / halfWidth : v.x / (v.z * halfWidth);
        const float sy = orthographic ? v.y / halfHeight : v.y / (v.z * halfHeight);
        return {(sx * 0.5f + 0.5f) * width, (0.5f - sy * 0.5f) * height};
    }
    // Signed distances to the clip planes; inside is >= 0.
    float Plane(int i, const Vector3& v) const {
        // The side planes stand at twice the visible half size, so before bending a kept point
        // projects no farther than half a target width or height outside the picture. The far
        // plane is not among these five; the emitting methods test it themselves.
        const float gx = orthographic ? halfWidth * kGuardBand : v.z * halfWidth * kGuardBand;
        const float gy = orthographic ? halfHeight * kGuardBand : v.z * halfHeight * kGuardBand;
        switch (i) {
            case 0: return v.z - nearPlane;
            case 1: return gx - v.x;
            case 2: return gx + v.x;
            case 3: return gy - v.y;
            default: return gy + v.y;
        }
    }
};

// Reads the shader globals on each call, whereas a Build uses the one reading it took at its
// start.
float WorldDrawer::BendOffset(float depth) { return Bending::Read().Offset(depth); }

// With fog on, the background takes the fog's colour, so distant shapes fade into it without an
// outline.
Color WorldDrawer::ClearColor() {
    return RenderSettings::fog() ? RenderSettings::fogColor().WithAlpha(1.0f) : kSky;
}

void WorldDrawer::Clear(SDL_Renderer* renderer) {
    const SDL_Color c = ToBytes(ClearColor());
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer);
}

// Blending is off, so each band replaces what was there. The bands meet edge to edge and cover the
// full height.
void WorldDrawer::DrawSky(SDL_Renderer* renderer, int width, int height) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SoftRasteriser::Band bands[kSkyBands];
    const int count = SkyBands(height, bands);
    for (int i = 0; i < count; ++i) {
        const SDL_Color& c = bands[i].color;
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
        const SDL_Rect r{0, bands[i].y0, width, bands[i].y1 - bands[i].y0};
        SDL_RenderFillRect(renderer, &r);
    }
}

// Returns how many entries of `bands` were filled, which can be fewer than kSkyBands. A sky colour
// with zero alpha means no gradient: one band in the clear colour spans the whole height.
int WorldDrawer::SkyBands(int height, SoftRasteriser::Band (&bands)[kSkyBands]) {
    const Color& skyTop = RenderSettings::skyColor();
    if (skyTop.a <= 0.0f) {
        bands[0] = {0, height, ToBytes(ClearColor())};
        return 1;
    }
    // Bands of flat colour: filling rectangles costs far less than shading
    // one big pair of triangles in the software renderer, and 2-pixel-level
    // steps do not show.
    const Color top = skyTop.WithAlpha(1.0f);
    const Color bottom = ClearColor();
    int count = 0;
    for (int band = 0; band < kSkyBands; ++band) {
        // The lower edge of one band is computed by the same formula as the upper edge of the
        // next, so integer division leaves neither gaps nor overlaps, and the last band ends
        // exactly at `height`. On a target lower than the number of bands some come out empty and
        // are skipped.
        const int y0 = height * band / kSkyBands;
        const int y1 = height * (band + 1) / kSkyBands;
        if (y1 <= y0) continue;
        // The colour is taken at the middle of the band, so the first band is slightly off the
        // pure top colour and the last slightly off the clear colour.
        const float t = (static_cast<float>(band) + 0.5f) / static_cast<float>(kSkyBands);
        SDL_Color c = ToBytes(Color::Lerp(top, bottom, t));
        c.a = 255;
        bands[count++] = {y0, y1, c};
    }
    return count;
}

void WorldDrawer::Draw(SDL_Renderer* renderer, const Scene& scene, const Camera& camera, int width, int height) {
    Build(scene, camera, width, height);
    Rasterise(renderer);
}

// Works in three stages: set up the view and decide what may be kept, walk the renderers in list
// order to keep or replace their triangles, then merge the sort keys and write m_sorted. If
// nothing changed, it returns before the last stage and m_sorted stays valid from the Build
// before.
void WorldDrawer::Build(const Scene& scene, const Camera& camera, int width, int height) {
    m_stats = {};
    // Last frame's triangles, kept for the renderers that did not change.
    std::swap(m_vertices, m_previousVertices);
    std::swap(m_drawn, m_previousDrawn);
    std::swap(m_order, m_previousOrder);
    m_vertices.clear();
    m_order.clear();
    m_drawn.clear();
    m_freshOrder.clear();
    // One entry for each of last frame's triangles, all gone until a kept renderer claims them.
    // Order relies on this to drop the triangles of changed or removed renderers.
    m_remap.assign(m_previousVertices.size() / 3, kGone);

    View view;
    const Transform& t = camera.transform();
    view.position = t.position();
    view.inverseRotation = glm::inverse(t.rotation());
    view.orthographic = camera.orthographic();
    // A near plane at zero or behind the eye would let Project divide by zero, hence the lower
    // limit.
    view.nearPlane = std::max(camera.nearClipPlane(), 0.01f);
    view.farPlane = camera.farClipPlane();
    view.width = static_cast<float>(std::max(1, width));
    view.height = static_cast<float>(std::max(1, height));
    const float aspect = view.width / view.height;
    if (view.orthographic) {
        view.halfHeight = camera.orthographicSize();
    } else {
        // Half the picture's height at distance 1. A 60 degree field of view gives tan(30°) =
        // 0.577, and on a 16:9 target the half width becomes 1.026.
        view.halfHeight = std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
    }
    view.halfWidth = view.halfHeight * aspect;
    view.cullingMask = camera.cullingMask();
    view.bending = Bending::Read();
    view.fog = RenderSettings::fog();
    view.fogColor = RenderSettings::fogColor();
    view.fogDensity = RenderSettings::fogDensity();
    view.sun = glm::normalize(kSunDirection);
    view.forward = t.rotation() * Axis::Forward;
    // Whatever changes the placing or colouring of all triangles at once belongs in this key. A
    // view setting used by the code below but left out here would leave kept triangles showing its
    // old value. The forward direction needs no entry, as it follows from the rotation.
    const ViewKey key{view.position,   view.inverseRotation, view.orthographic,    view.nearPlane,
                      view.farPlane,   view.halfWidth,       view.halfHeight,      view.width,
                      view.height,     view.cullingMask,     view.bending.strength, view.bending.start,
                      view.bending.span, view.bending.power, view.fog,             view.fogColor,
                      view.fogDensity};
    const bool sameView = key == m_previousView;
    m_previousView = key;

    const std::vector<const Renderer*>& renderers = m_renderers.Of(scene);
    m_stats.listed = static_cast<int>(renderers.size());
    // What each renderer of the list was placed from, while the list stands.
    const bool sameList =
        &scene == m_seenScene && scene.liveVersion() == m_seenVersion && m_seen.size() == renderers.size();
    // Slots are positions in the renderer list, so a new list makes every remembered slot
    // meaningless. The records are reset, and the pairs of pointer and slot are sorted by pointer
    // for the binary search in CollectMarked.
    if (!sameList) {
        m_seen.assign(renderers.size(), Seen{});
        m_seenScene = &scene;
        m_seenVersion = scene.liveVersion();
        m_slots.clear();
        for (std::size_t i = 0; i < renderers.size(); ++i)
            m_slots.emplace_back(renderers[i], static_cast<std::uint32_t>(i));
        std::sort(m_slots.begin(), m_slots.end());
        m_marked.reserve(renderers.size());
    }
    // Under the same view, the same list and the same materials, only the
    // renderers the scene marked changed since the last Build are read; the
    // others stand as they were.
    const bool keeping = sameView && sameList;
    // The round is closed on every Build, even when all renderers are read anyway, so that the
    // next Build has a point to compare with. A stored round of zero means there is no earlier
    // one, and everything is read.
    const std::uint64_t since = m_round;
    m_round = Transform::EndRound();
    // The marks come from transforms and say nothing about materials, so a change to any material
    // makes the loop check every renderer. That costs only the comparison: the ones whose own
    // record still matches are kept.
    bool readAll = !keeping || since == 0 || Material::latestVersion() != m_materialVersion;
    m_materialVersion = Material::latestVersion();
    if (!readAll) {
        m_marked.clear();
        // If the visit reports false, the marks are not relied on and the whole list is read
        // instead.
        readAll = !Transform::VisitChangedSince(
            since, [&](const Transform& changed) { CollectMarked(changed, changed.movedRound() > since); });
        // The loop needs rising slots, because `cursor` only moves forward and m_drawn must stay
        // ordered by slot. Duplicates occur when an object is marked itself and also reached
        // through a moved parent.
        std::sort(m_marked.begin(), m_marked.end());
        m_marked.erase(std::unique(m_marked.begin(), m_marked.end()), m_marked.end());
    }
    // Until a renderer differs from the last Build, its triangles are not even copied.
    m_stillRun = keeping;
    // While the still run lasts, the kept renderers form an unbroken prefix of last frame's lists,
    // so these two lengths describe them completely and nothing has to be copied.
    std::size_t stillVertices = 0;
    std::size_t stillDrawn = 0;
    // The last Build's drawn renderers before `cursor` are kept or gone.
    std::size_t cursor = 0;
    // Carries over last frame's drawn renderers from `cursor` up to, but not including, `slot`.
    // The binary search works because m_previousDrawn is ordered by slot. During the still run it
    // merely lengthens the prefix; afterwards it copies.
    const auto keepBefore = [&](std::size_t slot) {
        const auto stop = std::partition_point(m_previousDrawn.begin() + static_cast<std::ptrdiff_t>(cursor),
                                               m_previousDrawn.end(), [&](const Drawn& d) { return d.slot < slot; });
        const auto end = static_cast<std::size_t>(stop - m_previousDrawn.begin());
        if (end == cursor) return;
        m_stats.renderers += static_cast<int>(end - cursor);
        m_stats.kept += static_cast<int>(end - cursor);
        if (m_stillRun) {
            stillVertices = m_previousDrawn[end - 1].end;
            stillDrawn = end;
        } else {
            KeepDrawn(cursor, end);
        }
        cursor = end;
    };
    const std::size_t count = readAll ? renderers.size() : m_marked.size();
    m_stats.read = static_cast<int>(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t index = readAll ? k : m_marked[k];
        const Renderer* r = renderers[index];
        Seen& seen = m_seen[index];
        const int layer = r->gameObject().layer();
        const bool hidden = !r->isActiveAndEnabled() || r->shape() == PrimitiveShape::None ||
                            (layer >= 0 && layer < 32 && !(view.cullingMask & (1u << layer)));
        // Stays invalid for a hidden renderer. Storing that record makes the renderer count as
        // changed when it is shown again, even if it has not moved meanwhile.
        Seen now;
        const std::vector<MaterialPtr>& materials = r->sharedMaterials();  // no shared-pointer copy
        const Material* material = materials.empty() ? nullptr : materials.front().get();
        if (!hidden) {
            now.place = r->transform().worldVersion();
            now.material = material;
            now.materialVersion = material ? material->version() : 0;
            now.shape = static_cast<int>(r->shape());
            now.size = r->size();
            now.valid = true;
            // Unchanged since the last Build, under the same view: its
            // triangles stand, or it is still out of view.
            if (keeping && seen.valid && seen.Same(now)) continue;
        } else if (!seen.valid) {
            continue;  // hidden then and now
        }
        // Changed: the ones before it stand, its last triangles go.
        if (keeping) {
            // Everything before this slot must be carried over first, or the new triangles would
            // land ahead of older slots and break the slot order of m_drawn.
            keepBefore(index);
            if (cursor < m_previousDrawn.size() && m_previousDrawn[cursor].slot == index) {
                // The renderer had triangles last time and they are about to be dropped, so the
                // lists can no longer stand whole. Stepping past its record leaves its remap
                // entries marked as gone.
                if (m_stillRun) EndStillRun(stillVertices, stillDrawn);
                ++cursor;
            }
        }
        seen = now;
        if (hidden) continue;
        // AddRenderer appends to m_vertices, which is still empty during the still run, so the
        // kept prefix has to be copied in before it.
        if (m_stillRun) EndStillRun(stillVertices, stillDrawn);
        const std::size_t first = m_vertices.size();
        if (AddRenderer(view, *r, r->transform().localToWorldMatrix(), material ? material->color() : Color::White)) {
            Drawn drawn;
            drawn.renderer = r;
            drawn.slot = index;
            Measure(drawn, first, m_vertices.size());
            m_drawn.push_back(drawn);
            // The keys hold final triangle numbers: vertices are only ever appended, so later
            // renderers do not shift these.
            for (std::size_t i = first / 3; i < drawn.end / 3; ++i) m_freshOrder.push_back(SortKey(i));
        }
    }
    // Carries over the drawn renderers behind the last changed one.
    if (keeping) keepBefore(renderers.size());
    // The same renderers, drawn the same: last frame's lists and order stand whole.
    if (m_stillRun) {
        // Undoes the swaps made at the start, so the current lists are again the full ones and the
        // next Build finds them as its previous ones.
        std::swap(m_vertices, m_previousVertices);
        std::swap(m_drawn, m_previousDrawn);
        std::swap(m_order, m_previousOrder);
        m_stats.still = true;
        m_stats.triangles = static_cast<int>(m_vertices.size() / 3);
        return;
    }
    Order(sameView);
    m_sorted.resize(m_vertices.size());
    for (std::size_t k = 0; k < m_order.size(); ++k) {
        // The low half of a key is the triangle's number in m_vertices; the high half has done its
        // work once the order stands.
        const auto i = static_cast<std::uint32_t>(m_order[k] & 0xFFFFFFFFu);
        for (int v = 0; v < 3; ++v) {
            m_sorted[k * 3 + v] = m_vertices[i * 3 + v];
            // The texture coordinate carried the depth key until now. It must be cleared, since
            // see-through triangles are drawn with a texture and SDL would take the key as a place
            // in it.
            m_sorted[k * 3 + v].tex_coord = {0.0f, 0.0f};
        }
    }
    m_stats.triangles = static_cast<int>(m_vertices.size() / 3);
}

// Ends the state in which last frame's lists are merely referred to, by copying their first
// `vertices` vertices and `drawn` records. These triangles keep their numbers, so their remap is
// the identity. It has to run before anything is appended to m_vertices or m_drawn, because assign
// replaces their contents.
void WorldDrawer::EndStillRun(std::size_t vertices, std::size_t drawn) {
    m_stillRun = false;
    m_vertices.assign(m_previousVertices.begin(), m_previousVertices.begin() + static_cast<std::ptrdiff_t>(vertices));
    m_drawn.assign(m_previousDrawn.begin(), m_previousDrawn.begin() + static_cast<std::ptrdiff_t>(drawn));
    for (std::size_t i = 0; i < vertices / 3; ++i) m_remap[i] = static_cast<std::uint32_t>(i);
}

// Copies the records [from, to), which must not be empty, with their vertices in one block, as
// neighbouring records own neighbouring ranges. If the block starts at vertex 30 and lands at 12,
// ranges move down by 18 and triangle 10 becomes triangle 4. Hash and box are copied as they are,
// since neither depends on the position in the list.
void WorldDrawer::KeepDrawn(std::size_t from, std::size_t to) {
    const std::size_t first = m_previousDrawn[from].first;
    const std::size_t end = m_previousDrawn[to - 1].end;
    const std::size_t at = m_vertices.size();
    m_vertices.insert(m_vertices.end(), m_previousVertices.begin() + static_cast<std::ptrdiff_t>(first),
                      m_previousVertices.begin() + static_cast<std::ptrdiff_t>(end));
    for (std::size_t i = from; i < to; ++i) {
        Drawn drawn = m_previousDrawn[i];
        drawn.first = drawn.first - first + at;
        drawn.end = drawn.end - first + at;
        m_drawn.push_back(drawn);
    }
    for (std::size_t t = first / 3; t < end / 3; ++t) m_remap[t] = static_cast<std::uint32_t>(t - first / 3 + at / 3);
}

// Finds the slots of the renderers on a changed object. `below` is set when the object moved: its
// children then move too, without necessarily being marked themselves, so the whole subtree is
// collected.
void WorldDrawer::CollectMarked(const Transform& transform, bool below) {
    for (const auto& component : transform.gameObject().components()) {
        const auto it = std::lower_bound(m_slots.begin(), m_slots.end(), component.get(),
                                         [](const auto& slot, const Component* c) { return slot.first < c; });
        // Components that are not in the renderer list, such as scripts, simply find no match
        // here.
        if (it != m_slots.end() && it->first == component.get()) m_marked.push_back(it->second);
    }
    if (below)
        for (int i = 0; i < transform.childCount(); ++i) CollectMarked(*transform.GetChild(i), true);
}

std::uint64_t WorldDrawer::SortKey(std::size_t triangle) const {
    // Depth of a triangle: its farthest corner, kept in the vertex's unused texture coordinate.
    // One integer sorts far to near, then in scene order: the depth's bits made to order as
    // unsigned numbers and turned round, above the triangle's number.
    std::uint32_t bits;
    // Depth 2.0 has the bits 0x40000000 and becomes 0xC0000000, inverted 0x3FFFFFFF; depth 1.0
    // ends as 0x407FFFFF. The farther one is smaller and is drawn first. Triangles of equal depth
    // fall back to their number, so the order does not flicker between frames.
    std::memcpy(&bits, &m_vertices[triangle * 3].tex_coord.x, sizeof bits);
    const std::uint32_t ascending = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return (static_cast<std::uint64_t>(~ascending) << 32) | static_cast<std::uint32_t>(triangle);
}

// Fills m_order from last frame's order and this frame's new keys. It needs m_remap complete, so
// all keeping and adding must be done before. Sorting only the new keys and merging them takes
// linear time when little has changed.
void WorldDrawer::Order(bool sameView) {
    const std::size_t count = m_vertices.size() / 3;
    if (m_order.capacity() < count) m_order.reserve(count + count / 2);
    SortKeys(m_freshOrder, m_sortScratch);
    if (!sameView) {
        // Every triangle was placed anew.
        m_stats.resorted = true;
        m_order.swap(m_freshOrder);
        return;
    }
    // The kept triangles stand in last frame's order among themselves (the
    // same depths, their numbers shifted alike): merge the new ones in.
    auto fresh = m_freshOrder.begin();
    for (const std::uint64_t before : m_previousOrder) {
        // The depth half of the old key is still right because the view is the same; only the
        // triangle number is replaced. Kept triangles never overtake one another when renumbered,
        // so the rebuilt keys still rise and a single merge pass is enough.
        const std::uint32_t now = m_remap[before & 0xFFFFFFFFu];
        if (now == kGone) continue;
        const std::uint64_t key = (before & 0xFFFFFFFF00000000ull) | now;
        while (fresh != m_freshOrder.end() && *fresh < key) m_order.push_back(*fresh++);
        m_order.push_back(key);
    }
    m_order.insert(m_order.end(), fresh, m_freshOrder.end());
}

// Sorts in place from the caller's point of view; `scratch` is working room whose contents
// afterwards mean nothing.
void WorldDrawer::SortKeys(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch) {
    // Least significant byte first, each pass stable; a byte all keys share is
    // skipped. The keys are unique, so this is the one ascending order.
    if (keys.size() < 2) return;
    // All eight histograms can be counted in one pass up front, since moving the keys about does
    // not change how often a byte value occurs.
    std::uint32_t counts[8][256] = {};
    for (const std::uint64_t key : keys)
        for (int b = 0; b < 8; ++b) ++counts[b][(key >> (8 * b)) & 0xFF];
    scratch.resize(keys.size());
    std::uint64_t* from = keys.data();
    std::uint64_t* to = scratch.data();
    for (int b = 0; b < 8; ++b) {
        std::uint32_t* count = counts[b];
        if (count[(from[0] >> (8 * b)) & 0xFF] == keys.size()) continue;
        // Turns the counts into starting places: counts of 3, 0, 2 become 0, 3, 3. Each key then
        // goes to the next free place of its byte value, which keeps equal bytes in their earlier
        // order.
        std::uint32_t sum = 0;
        for (int d = 0; d < 256; ++d) {
            const std::uint32_t c = count[d];
            count[d] = sum;
            sum += c;
        }
        for (std::size_t i = 0; i < keys.size(); ++i) to[count[(from[i] >> (8 * b)) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    // After an odd number of passes the result lies in the scratch buffer, so the two vectors
    // trade storage.
    if (from != keys.data()) keys.swap(scratch);
}

// Reserves room ahead so that ordinary frames need not allocate. The per-slot lists get twice the
// room of the drawn ones, as they also cover renderers that are out of view or hidden.
WorldDrawer::WorldDrawer() {
    for (std::vector<SDL_Vertex>* list : {&m_vertices, &m_previousVertices, &m_sorted}) list->reserve(3 * kRoomTriangles);
    for (std::vector<std::uint64_t>* list : {&m_order, &m_previousOrder, &m_freshOrder, &m_sortScratch})
        list->reserve(kRoomTriangles);
    m_remap.reserve(kRoomTriangles);
    m_drawn.reserve(kRoomRenderers);
    m_previousDrawn.reserve(kRoomRenderers);
    m_seen.reserve(2 * kRoomRenderers);
    m_slots.reserve(2 * kRoomRenderers);
    m_marked.reserve(2 * kRoomRenderers);
}

WorldDrawer::~WorldDrawer() {
    if (m_white) SDL_DestroyTexture(m_white);
}

// Creates the 1 x 1 white texture on first use and again when another SDL renderer is passed,
// since a texture belongs to the renderer that made it. If creation fails the result is null, and
// SDL_RenderGeometry then draws the triangles untextured.
SDL_Texture* WorldDrawer::White(SDL_Renderer* renderer) {
    if (m_white && m_whiteRenderer == renderer) return m_white;
    if (m_white) SDL_DestroyTexture(m_white);
    m_white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    m_whiteRenderer = renderer;
    if (m_white) {
        const Uint32 white = 0xFFFFFFFFu;
        SDL_UpdateTexture(m_white, nullptr, &white, 4);
        // For textured geometry SDL takes the blend mode from the texture, not from the renderer's
        // draw state, so it has to be set here as well.
        SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
    }
    return m_white;
}

// Draws the triangles of the last Build, and can be called repeatedly for different boxes.
// `within` only selects triangles: those crossing its edge are drawn whole, so a caller that needs
// an exact cut sets SDL's clip rectangle itself.
void WorldDrawer::Rasterise(SDL_Renderer* renderer, const SDL_Rect* within) {
    const std::vector<SDL_Vertex>* triangles = &m_sorted;
    if (within) {
        // Only the triangles that reach the box: the others would be clipped away whole.
        const float x0 = static_cast<float>(within->x);
        const float y0 = static_cast<float>(within->y);
        const float x1 = x0 + static_cast<float>(within->w);
        const float y1 = y0 + static_cast<float>(within->h);
        m_within.clear();
        // Compares bounding boxes, so a triangle may be kept although it just misses the box, but
        // one that reaches it is never lost. The depth order is preserved.
        for (std::size_t i = 0; i + 2 < m_sorted.size(); i += 3) {
            const SDL_FPoint& a = m_sorted[i].position;
            const SDL_FPoint& b = m_sorted[i + 1].position;
            const SDL_FPoint& c = m_sorted[i + 2].position;
            if (std::max({a.x, b.x, c.x}) < x0 || std::min({a.x, b.x, c.x}) > x1 || std::max({a.y, b.y, c.y}) < y0 ||
                std::min({a.y, b.y, c.y}) > y1)
                continue;
            m_within.push_back(m_sorted[i]);
            m_within.push_back(m_sorted[i + 1]);
            m_within.push_back(m_sorted[i + 2]);
        }
        triangles = &m_within;
    }
    const std::vector<SDL_Vertex>& list = *triangles;
    // Runs of opaque triangles skip blending, which the software renderer
    // would otherwise do for every pixel.
    std::size_t run = 0;
    while (run < list.size()) {
        // One corner speaks for the triangle, as all three share the alpha of their material. Only
        // neighbours are grouped: alphas of 255, 255, 128, 255 make three runs, because collecting
        // all opaque triangles first would break the far-to-near order.
        const bool opaque = list[run].color.a == 255;
        std::size_t end = run + 3;
        while (end < list.size() && (list[end].color.a == 255) == opaque) end += 3;
        SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // See-through triangles are drawn with a white picture tinted by their
        // colours: SDL's software renderer blends plain ones through a picture
        // it makes, and frees, for each triangle.
        SDL_RenderGeometry(renderer, opaque ? nullptr : White(renderer), list.data() + run,
                           static_cast<int>(end - run), nullptr, 0);
        run = end;
    }
}

// Records which vertices a renderer owns, a fingerprint of them and their screen bounds. It must
// run while the depth keys are still in the texture coordinates, so that a change of depth alone
// also changes the hash.
void WorldDrawer::Measure(Drawn& drawn, std::size_t first, std::size_t end) const {
    drawn.first = first;
    drawn.end = end;
    drawn.box = {};
    // FNV-1a over the triangles' words: positions, colours and depth keys.
    static_assert(sizeof(SDL_Vertex) % sizeof(std::uint32_t) == 0);
    std::uint64_t h = 1469598103934665603ULL;
    const std::size_t words = (end - first) * (sizeof(SDL_Vertex) / sizeof(std::uint32_t));
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_vertices.data() + first);
    for (std::size_t i = 0; i < words; ++i) {
        std::uint32_t word;
        std::memcpy(&word, bytes + i * sizeof word, sizeof word);
        h ^= word;
        h *= 1099511628211ULL;
    }
    // Mixes in the number of vertices. An empty range is allowed and leaves the box at its initial
    // value.
    drawn.hash = h ^ (end - first);
    for (std::size_t i = first; i < end; ++i) {
        const SDL_FPoint& p = m_vertices[i].position;
        drawn.box.x0 = std::min(drawn.box.x0, p.x);
        drawn.box.y0 = std::min(drawn.box.y0, p.y);
        drawn.box.x1 = std::max(drawn.box.x1, p.x);
        drawn.box.y1 = std::max(drawn.box.y1, p.y);
    }
}

// Appends the renderer's visible triangles to m_vertices. False means it was rejected as a whole
// and nothing was added; true means it passed the bounds test, even if every triangle then turned
// out to be hidden or clipped.
bool WorldDrawer::AddRenderer(const View& view, const Renderer& renderer, const Matrix4& world, const Color& base) {
    const PrimitiveMesh::Sized sized = PrimitiveMesh::For(renderer.shape(), renderer.size());
    if (!sized.mesh) return false;
    if (base.a <= 0.0f) return false;

    // The columns of the combined matrix are the object's scaled axes. Half the length of their
    // combined diagonal bounds a unit-sized mesh: sizes 3, 4 and 12 give 13 / 2 = 6.5.
    const Matrix4 model = world * glm::scale(Matrix4(1.0f), sized.scale);
    const Vector3 centre = Vector3(model[3]);

    // Bounding sphere against the view, before any per-vertex work.
    const float radius = 0.5f * glm::length(Vector3(glm::length(Vector3(model[0])), glm::length(Vector3(model[1])),
                                                    glm::length(Vector3(model[2]))));
    const Vector3 c = view.ToView(centre);
    if (c.z + radius < view.nearPlane || c.z - radius > view.farPlane) return false;
    if (view.orthographic) {
        if (std::abs(c.x) - view.halfWidth > radius || std::abs(c.y) - view.halfHeight > radius) return false;
    } else {
        // Distances to the side planes through the eye.
        const float sideX = (std::abs(c.x) - c.z * view.halfWidth) / std::sqrt(1.0f + view.halfWidth * view.halfWidth);
        const float sideY =
            (std::abs(c.y) - c.z * view.halfHeight) / std::sqrt(1.0f + view.halfHeight * view.halfHeight);
        // The bending moves points down: keep what it may bring into view.
        const float bendReach = std::abs(view.bending.Offset(c.z + radius));
        if (sideX > radius || sideY > radius + bendReach) return false;
    }
    ++m_stats.renderers;

    const PrimitiveMesh& mesh = *sized.mesh;
    m_world.resize(mesh.positions.size());
    m_viewSpace.resize(mesh.positions.size());
    // Corners are remembered by vertex index, so they must be reset for each renderer or Place
    // would return points of the previous mesh.
    m_corners.assign(mesh.positions.size(), Corner{});
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        m_world[i] = Vector3(model * Vector4(mesh.positions[i], 1.0f));
        m_viewSpace[i] = view.ToView(m_world[i]);
    }
    // A negative scale on an odd number of axes reverses the winding of the triangles, and with it
    // the direction of the cross product.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;

    for (std::size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
        const std::uint16_t i0 = mesh.indices[k];
        const std::uint16_t i1 = mesh.indices[k + 1];
        const std::uint16_t i2 = mesh.indices[k + 2];
        const Vector3& a = m_world[i0];
        const Vector3& b = m_world[i1];
        const Vector3& d = m_world[i2];
        Vector3 normal = glm::cross(b - a, d - a);
        const float area = glm::length(normal);
        // Triangles without area have no normal, and the division below would produce infinities
        // or NaN.
        if (area <= 1e-12f) continue;
        normal /= area;
        if (mirrored) normal = -normal;
        const Vector3 mid = (a + b + d) / 3.0f;
        // Closed shapes face outward; the centre tells which way that is.
        if (mesh.closed && glm::dot(normal, mid - centre) < 0.0f) normal = -normal;
        // An orthographic camera looks along one direction everywhere, while in perspective the
        // direction to the eye differs for each triangle.
        const Vector3 toEye = view.orthographic ? -view.forward : view.position - mid;
        if (glm::dot(normal, toEye) < 0.0f) {
            if (mesh.closed) continue;  // a back face
            normal = -normal;           // a quad is seen from both sides
        }
        // One brightness for the whole triangle: faces turned away from the sun get kAmbient, a
        // face square to it gets 1. Alpha is left out of the lighting.
        const float light = kAmbient + (1.0f - kAmbient) * std::max(0.0f, glm::dot(normal, view.sun));
        const Color lit{base.r * light, base.g * light, base.b * light, base.a};
        const Corner* corners[3] = {&Place(view, i0), &Place(view, i1), &Place(view, i2)};
        if (corners[0]->inside && corners[1]->inside && corners[2]->inside) {
            EmitInside(view, corners, lit);
            continue;
        }
        Vector3 polygon[3] = {m_viewSpace[i0], m_viewSpace[i1], m_viewSpace[i2]};
        EmitPolygon(view, polygon, 3, lit);
    }
    return true;
}

// Computes a vertex the first time a triangle asks for it, so corners shared by several triangles
// are bent, projected and fogged once. Vertices outside a plane are remembered too, with `inside`
// false, which sends their triangles to EmitPolygon. The negated comparison also counts NaN as
// outside.
const WorldDrawer::Corner& WorldDrawer::Place(const View& view, std::uint16_t vertex) {
    Corner& corner = m_corners[vertex];
    if (corner.placed) return corner;
    corner.placed = true;
    const Vector3& p = m_viewSpace[vertex];
    for (int plane = 0; plane < 5; ++plane)
        if (!(view.Plane(plane, p) >= 0.0f)) return corner;
    corner.inside = true;
    corner.depth = p.z;
    corner.corner = Unclipped(view, p);
    return corner;
}

// Clipping works on the straight position and bending comes after it, changing only y, so the
// depth used for dividing and sorting stays the same. The fog factor is the share of the shape's
// own colour that remains: density 0.01 at distance 100 leaves about 0.37.
WorldDrawer::Unfogged WorldDrawer::Unclipped(const View& view, const Vector3& p) {
    Unfogged u;
    Vector3 bent = p;
    bent.y += view.bending.Offset(p.z);
    u.position = view.Project(bent);
    u.fog = view.fog ? std::exp(-view.fogDensity * glm::length(p)) : 1.0f;
    return u;
}

// With a factor of 0.25, a lit red of 1.0 and a fog red of 0.6, the result is 0.6 + 0.4 * 0.25 =
// 0.7. Alpha is kept, so fog does not make see-through shapes solid.
SDL_Color WorldDrawer::Fogged(const View& view, const Color& lit, float fog) {
    if (!view.fog) return ToBytes(lit);
    Color c = lit;
    c.r = view.fogColor.r + (lit.r - view.fogColor.r) * fog;
    c.g = view.fogColor.g + (lit.g - view.fogColor.g) * fog;
    c.b = view.fogColor.b + (lit.b - view.fogColor.b) * fog;
    return ToBytes(c);
}

// Must give the same vertices and key as EmitPolygon would, or a face would change as it touches
// the guard band.
void WorldDrawer::EmitInside(const View& view, const Corner* const (&corners)[3], const Color& lit) {
    // As EmitPolygon does for a triangle no plane cuts, from its corners placed once.
    float depth = 0.0f;
    for (const Corner* c : corners) {
        if (c->depth > view.farPlane) return;
        depth = std::max(depth, c->depth);
    }
    float nearest = depth;
    for (const Corner* c : corners) nearest = std::min(nearest, c->depth);
    // Corners at depths 4, 6 and 10 give the key 7. All three vertices carry it, though SortKey
    // reads only the first.
    const float key = 0.5f * (depth + nearest);
    for (const Corner* c : corners) {
        SDL_Vertex v;
        v.position = c->corner.position;
        v.color = Fogged(view, lit, c->corner.fog);
        v.tex_coord = {key, 0.0f};
        m_vertices.push_back(v);
    }
}

// Cuts a convex polygon against one plane after another, feeding each result into the next, and
// emits what is left as triangles. Each plane adds at most one corner to a triangle's three, so
// five planes give at most eight and the buffers of twelve suffice.
void WorldDrawer::EmitPolygon(const View& view, Vector3* points, int count, const Color& lit) {
    // Clip in view space: the near plane always, the guard band when needed.
    Vector3 bufferA[12];
    Vector3 bufferB[12];
    const Vector3* in = points;
    Vector3* out = bufferA;
    int n = count;
    for (int plane = 0; plane < 5; ++plane) {
        bool allInside = true;
        for (int i = 0; i < n && allInside; ++i) allInside = view.Plane(plane, in[i]) >= 0.0f;
        if (allInside) continue;
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Vector3& p = in[i];
            const Vector3& q = in[(i + 1) % n];
            const float dp = view.Plane(plane, p);
            const float dq = view.Plane(plane, q);
            if (dp >= 0.0f) out[m++] = p;
            // The edge crosses the plane, so a new corner goes where the distance reaches zero:
            // distances 1 and -3 put it a quarter of the way from p to q. The signs differ, so dp
            // - dq cannot be zero.
            if ((dp >= 0.0f) != (dq >= 0.0f) && m < 12) out[m++] = p + (q - p) * (dp / (dp - dq));
        }
        n = m;
        if (n < 3) return;
        in = out;
        // Switches to the other buffer, so the next plane never writes into the corners it is
        // reading.
        out = out == bufferA ? bufferB : bufferA;
    }
    float depth = 0.0f;
    for (int i = 0; i < n; ++i) {
        if (in[i].z > view.farPlane) return;  // beyond the far plane: dropped whole
        depth = std::max(depth, in[i].z);
    }
    // Mean of the farthest and nearest corner sorts boxes side by side well.
    float nearest = depth;
    for (int i = 0; i < n; ++i) nearest = std::min(nearest, in[i].z);
    const float key = 0.5f * (depth + nearest);

    SDL_Vertex v[12];
    for (int i = 0; i < n; ++i) {
        // Fog by each corner's distance, so the triangles of one face meet without a seam.
        const Unfogged u = Unclipped(view, in[i]);
        v[i].position = u.position;
        v[i].color = Fogged(view, lit, u.fog);
        v[i].tex_coord = {key, 0.0f};
    }
    // Splits the convex polygon into a fan round its first corner: five corners give (0,1,2),
    // (0,2,3) and (0,3,4). Only whole triangles are added, which the divisions by three elsewhere
    // depend on.
    for (int i = 1; i + 1 < n; ++i) {
        m_vertices.push_back(v[0]);
        m_vertices.push_back(v[i]);
        m_vertices.push_back(v[i + 1]);
    }
}

}  // namespace pimo::platform

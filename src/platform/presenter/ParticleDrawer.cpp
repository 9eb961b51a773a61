#include "platform/presenter/ParticleDrawer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.hpp"
#include "platform/particles/ParticleSystemManager.hpp"
#include "platform/presenter/DrawList.hpp"
#include "platform/presenter/ShapePainter.hpp"
#include "platform/presenter/WorldDrawer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo::platform {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kCells = 1 + ParticleDrawer::kStarTurns + ParticleDrawer::kConfettiTurns;
constexpr float kStarPeriod = 90.0f;      // the sparkle looks the same every quarter turn
constexpr float kConfettiPeriod = 180.0f;  // the strip every half turn
// Particles smaller than this on screen are left out; larger ones are held to the view's height.
constexpr float kSmallestPixels = 0.75f;

// The turn (0 .. turns-1) nearest `rotation` on a shape that repeats every `period` degrees.
int Turn(float rotation, float period, int turns) {
    float r = std::fmod(rotation, period);
    if (r < 0.0f) r += period;
    return static_cast<int>(std::lround(r / period * static_cast<float>(turns))) % turns;
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A dot fading from full in the middle to nothing at its edge: discs laid over
// each other, each a little smaller, so the cover grows towards the middle.
void SoftDot(ShapePainter& painter, const Vector2& c, float r, float alpha) {
    constexpr int kRings = 10;
    for (int i = 0; i < kRings; ++i) {
        const float f = 1.0f - static_cast<float>(i) / kRings;
        painter.Ellipse(c, Vector2(r * f), ShapePainter::Fill::Flat(Color::White.WithAlpha(alpha)));
    }
}

// A four-pointed sparkle with thin points, turned by `degrees`, over a faint halo.
void Sparkle(ShapePainter& painter, const Vector2& c, float r, float degrees) {
    SoftDot(painter, c, r * 0.62f, 0.07f);
    Vector2 points[8];
    for (int i = 0; i < 8; ++i) {
        const float a = (degrees + 45.0f * static_cast<float>(i)) * kPi / 180.0f + 0.5f * kPi;
        const float reach = i % 2 == 0 ? r : r * 0.24f;
        points[i] = c + Vector2(std::cos(a), std::sin(a)) * reach;
    }
    painter.Polygon(points, 8, ShapePainter::Fill::Flat(Color::White));
    SoftDot(painter, c, r * 0.22f, 0.3f);
}

// A paper strip twice as long as it is wide, turned by `degrees`.
void Strip(ShapePainter& painter, const Vector2& c, float r, float degrees) {
    const float a = degrees * kPi / 180.0f;
    const Vector2 along(std::cos(a) * r * 0.7f, std::sin(a) * r * 0.7f);
    const Vector2 across(-std::sin(a) * r * 0.35f, std::cos(a) * r * 0.35f);
    const Vector2 points[4] = {c - along - across, c + along - across, c + along + across, c - along + across};
    painter.Polygon(points, 4, ShapePainter::Fill::Flat(Color::White));
}

// Cuts a sprite copy (`to` on the view, `from` in the atlas) down to the part
// inside the view; false when none is. The software renderer scales a copy
// that crosses the target's edge through a temporary picture of its own,
// so a copy is kept wholly inside: its atlas part is cut in whole pixels
// inward, and the view part follows it.
bool ClipToView(SDL_FRect& to, SDL_Rect& from, float width, float height) {
    if (to.x >= width || to.y >= height || to.x + to.w <= 0.0f || to.y + to.h <= 0.0f) return false;
    if (to.x >= 0.0f && to.y >= 0.0f && to.x + to.w <= width && to.y + to.h <= height) return true;
    const float perX = static_cast<float>(from.w) / to.w;  // atlas pixels per view pixel
    const float perY = static_cast<float>(from.h) / to.h;
    const int x0 = static_cast<int>(std::ceil(std::max(0.0f, -to.x) * perX));
    const int y0 = static_cast<int>(std::ceil(std::max(0.0f, -to.y) * perY));
    const int x1 = from.w - static_cast<int>(std::ceil(std::max(0.0f, to.x + to.w - width) * perX));
    const int y1 = from.h - static_cast<int>(std::ceil(std::max(0.0f, to.y + to.h - height) * perY));
    if (x1 <= x0 || y1 <= y0) return false;
    const SDL_FRect cut{to.x + static_cast<float>(x0) / perX, to.y + static_cast<float>(y0) / perY,
                        static_cast<float>(x1 - x0) / perX, static_cast<float>(y1 - y0) / perY};
    to = {std::max(cut.x, 0.0f), std::max(cut.y, 0.0f), std::min(cut.w, width - std::max(cut.x, 0.0f)),
          std::min(cut.h, height - std::max(cut.y, 0.0f))};
    from = {from.x + x0, from.y + y0, x1 - x0, y1 - y0};
    return to.w > 0.0f && to.h > 0.0f;
}

}  // namespace

ParticleDrawer::ParticleDrawer(SDL_Renderer* renderer) : m_renderer(renderer) {
    m_order.reserve(64);
    PaintAtlas();
}

ParticleDrawer::~ParticleDrawer() = default;

SDL_Rect ParticleDrawer::Cell(ParticleSprite sprite, float rotation) {
    int cell = 0;
    switch (sprite) {
        case ParticleSprite::Soft: cell = 0; break;
        case ParticleSprite::Star: cell = 1 + Turn(rotation, kStarPeriod, kStarTurns); break;
        case ParticleSprite::Confetti:
            cell = 1 + kStarTurns + Turn(rotation, kConfettiPeriod, kConfettiTurns);
            break;
    }
    return {cell * kCell, 0, kCell, kCell};
}

void ParticleDrawer::PaintAtlas() {
    const auto make = [this] {
        return SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kCells * kCell, kCell);
    };
    SDL_Texture* atlas = make();
    if (!atlas) {
        Log::Warning(std::string("Presenter: no particle sprites: ") + SDL_GetError());
        return;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, atlas) != 0) {
        SDL_DestroyTexture(atlas);
        return;
    }
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // White everywhere, so the tint alone gives the colour; see-through outside the shapes.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 255, 255, 255, 0);
    SDL_RenderClear(m_renderer);
    ShapePainter painter(m_renderer);
    ShapePainter::Frame frame;
    frame.height = static_cast<float>(kCell);
    painter.Begin(frame);
    const float r = 0.5f * static_cast<float>(kCell) - 1.0f;
    const auto centre = [](int cell) { return Vector2((static_cast<float>(cell) + 0.5f) * kCell, 0.5f * kCell); };
    SoftDot(painter, centre(0), r, 0.16f);
    for (int i = 0; i < kStarTurns; ++i)
        Sparkle(painter, centre(1 + i), r, kStarPeriod * static_cast<float>(i) / kStarTurns);
    for (int i = 0; i < kConfettiTurns; ++i)
        Strip(painter, centre(1 + kStarTurns + i), r, kConfettiPeriod * static_cast<float>(i) / kConfettiTurns);
    painter.Flush();
    // The copies, made now while no frame is being drawn.
    m_atlas = std::make_unique<BlitCopies>(atlas, [this, atlas, make]() -> SDL_Texture* {
        SDL_Texture* copy = make();
        if (!copy || SDL_SetRenderTarget(m_renderer, copy) != 0) {
            if (copy) SDL_DestroyTexture(copy);
            return nullptr;
        }
        SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(m_renderer, atlas, nullptr, nullptr);
        return copy;
    });
    DrawList::PictureChanged(atlas);
    SDL_SetRenderTarget(m_renderer, previous);
    // Every way particles are blitted: added or blended, tinted or not, faded
    // or not, stretched or at the sprite's own size.
    std::vector<BlitCopies::Way> ways;
    for (const SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD})
        for (const bool stretched : {true, false})
            for (const Uint8 tint : {Uint8{255}, Uint8{128}})
                for (const Uint8 fade : {Uint8{255}, Uint8{128}}) ways.push_back({{tint, tint, tint, fade}, blend, stretched});
    m_atlas->Prepare(m_renderer, ways);
}

void ParticleDrawer::Draw(DrawList& out, const Scene& scene, const Camera& camera, int width, int height,
                          bool opaqueTarget) {
    m_drawn = 0;
    if (!m_atlas || width <= 0 || height <= 0) return;
    const Transform& eye = camera.transform();
    const Vector3 position = eye.position();
    const Quaternion toView = glm::inverse(eye.rotation());
    const bool orthographic = camera.orthographic();
    const float nearPlane = std::max(camera.nearClipPlane(), 0.01f);
    const float farPlane = camera.farClipPlane();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float halfHeight =
        orthographic ? camera.orthographicSize() : std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
    const float halfWidth = halfHeight * w / h;
    const std::uint32_t mask = camera.cullingMask();

    m_order.clear();
    for (const ParticleSystem* system : ParticleSystemManager::Instance().systems()) {
        if (!system || system->particleCount() == 0 || !system->look().enabled) continue;
        const GameObject& object = system->gameObject();
        if (object.scene() != &scene || !system->isActiveAndEnabled() || !((mask >> object.layer()) & 1u)) continue;
        const float depth = (toView * (object.transform().position() - position)).z;
        m_order.emplace_back(depth, system);
    }
    std::sort(m_order.begin(), m_order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    for (const auto& [depth, system] : m_order) {
        const ParticleLookModule& look = system->look();
        const bool local = look.space == ParticleSimulationSpace::Local;
        const Matrix4 toWorld = local ? system->gameObject().transform().localToWorldMatrix() : Matrix4(1.0f);
        const SDL_BlendMode blend = look.additive && opaqueTarget ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        for (const Particle& particle : system->particles()) {
            const Vector3 world = local ? Vector3(toWorld * Vector4(particle.position, 1.0f)) : particle.position;
            Vector3 v = toView * (world - position);
            if (v.z < nearPlane || v.z > farPlane) continue;
            v.y += WorldDrawer::BendOffset(v.z);
            const float across = orthographic ? 2.0f * halfHeight : 2.0f * halfHeight * v.z;
            const float pixels = std::min(system->SizeOf(particle) / across * h, h);
            const Color color = system->ColorOf(particle);
            if (pixels < kSmallestPixels || color.a <= 0.0f) continue;
            const float sx = orthographic ? v.x / halfWidth : v.x / (v.z * halfWidth);
            const float sy = orthographic ? v.y / halfHeight : v.y / (v.z * halfHeight);
            SDL_FRect to{(sx * 0.5f + 0.5f) * w - 0.5f * pixels, (0.5f - sy * 0.5f) * h - 0.5f * pixels, pixels,
                               pixels};
            SDL_Rect from = Cell(look.sprite, particle.rotation);
            if (!ClipToView(to, from, w, h)) continue;
            const SDL_Color tint{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
            out.Copy(m_atlas->For(tint, blend, BlitCopies::Stretched(from, to)), &from, to, tint, blend);
            ++m_drawn;
        }
    }
}

}  // namespace pimo::platform

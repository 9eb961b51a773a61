/*
 * Turns a scene's enabled canvases into draw-list commands, once per call to Draw. Draw gathers
 * the control tints and the target height first, because the later steps read both, then sorts the
 * canvases and walks each object tree. On the way down the walk carries a world pose, the parent's
 * size, a clip and a running alpha, and it hands each enabled image, raw image and text to its own
 * drawing method. Shapes and shadows are taken from a cache of painted looks where possible and
 * are painted directly otherwise. Layout coordinates run y up and the target's run y down, so
 * positions are flipped with m_height at the last moment.
 */
#include "platform/presenter/UiDrawer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/presenter/RenderTextureCache.hpp"
#include "platform/presenter/SpriteArt.hpp"
#include "platform/presenter/TextPainter.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InlineSprites.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiEvents.hpp"

namespace pimo::platform {

namespace {

// Channels are clamped before scaling, so a value above 1 saturates instead of wrapping round in
// the byte. Only the colour's alpha is multiplied by `alpha`; for example 1.0 at alpha 0.5 gives
// 127.5, which rounds to 128.
SDL_Color ToBytes(const Color& c, float alpha) {
    const auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a * alpha)};
}

Color Multiply(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

// A stable sort for the short lists of a frame that, unlike std::stable_sort,
// takes no buffer from the heap.
template <class T, class Less>
void SortInPlace(std::vector<T>& items, Less less) {
    // An insertion sort: the inner loop stops at the first item that is not greater, so equal
    // items keep their order. Keys 2a, 1, 2b become 1, 2a, 2b. Both the tint lookup and the canvas
    // order rely on this. The cost grows with the square of the length.
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = items[i];
        std::size_t j = i;
        for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = item;
    }
}

}  // namespace

// The matrix is indexed column first: column 0 gives a and b, column 1 gives c and d, column 3 the
// translation. Depth is dropped.
UiDrawer::Affine UiDrawer::Affine::FromMatrix(const Matrix4& m) {
    return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}

// Scale is applied first, then rotation, then position. Without rotation the off-diagonal terms
// are exactly zero and no rotation matrix is built: scale (2, 3) at (10, 20) gives {2, 0, 0, 3,
// 10, 20}.
UiDrawer::Affine UiDrawer::Affine::Local(const Transform& t) {
    const Vector3& s = t.localScale();
    const Vector3& p = t.localPosition();
    const Quaternion& q = t.localRotation();
    if (q == kIdentity) return {s.x, 0.0f, 0.0f, s.y, p.x, p.y};
    const glm::mat3 r = glm::mat3_cast(q);
    return {r[0][0] * s.x, r[0][1] * s.x, r[1][0] * s.y, r[1][1] * s.y, p.x, p.y};
}

// The result applies `o` first and then this one, so a child's world pose is parent * local. With
// a parent of scale 2 at x 10 and a child at x 5, the child lands at 2 * 5 + 10 = 20.
UiDrawer::Affine UiDrawer::Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
            b * o.tx + d * o.ty + ty};
}

UiDrawer::UiDrawer(DrawList& out, TextPainter& text, SpriteArt& art, const RenderTextureCache& renderTextures)
    : m_out(out),
      m_text(text),
      m_art(art),
      m_renderTextures(renderTextures),
      m_shapes(out),
      m_looks(out) {}

namespace {
ShapePainter::Frame FrameOf(const UiDrawer::Affine& w, float height) {
    return {w.a, w.b, w.c, w.d, w.tx, w.ty, height};
}
}  // namespace

// Rebuilds the sorted tint list that TintOf searches, so it has to run before anything is drawn.
void UiDrawer::CollectTints(const Scene& scene) {
    m_tints.clear();
    for (const Selectable* selectable : m_selectables.Of(scene)) {
        if (selectable->IsDestroyed() || !selectable->targetGraphic() || !selectable->gameObject().activeInHierarchy())
            continue;
        // Disabled is tested first, so a control that is both pressed and not interactable shows
        // the disabled tint. A control in neither state adds no entry.
        if (!selectable->IsInteractable())
            m_tints.push_back({selectable->targetGraphic(), kDisabledTint});
        else if (selectable->isPressed())
            m_tints.push_back({selectable->targetGraphic(), kPressedTint});
    }
    // By graphic; of two controls on one graphic the later one counts.
    SortInPlace(m_tints, [](const Tint& x, const Tint& y) { return x.graphic < y.graphic; });
}

// Needs m_tints sorted by graphic. upper_bound lands just past the run of equal graphics, so the
// entry before it is the last one collected for this graphic. The pointer goes into m_tints and
// holds only until the next CollectTints; null means no tint.
const Color* UiDrawer::TintOf(const Graphic& graphic) const {
    const auto it = std::upper_bound(m_tints.begin(), m_tints.end(), &graphic,
                                     [](const Graphic* g, const Tint& t) { return g < t.graphic; });
    if (it == m_tints.begin() || std::prev(it)->graphic != &graphic) return nullptr;
    return &std::prev(it)->tint;
}

Color UiDrawer::Tinted(const Graphic& graphic) const {
    const Color* tint = TintOf(graphic);
    return tint ? Multiply(graphic.color(), *tint) : graphic.color();
}

void UiDrawer::Draw(const Scene& scene, int height) {
    // Reset before the early return, so a frame without canvases reports zero counts.
    m_stats = {};
    // Dropping the fits loses only cached work: FittedSize measures again for each text that is
    // still drawn.
    if (m_fits.size() > 4096) m_fits.clear();  // texts come and go with screens
    m_height = static_cast<float>(height);
    const std::vector<Canvas*>& canvases = UiEvents::Instance().canvases();
    if (canvases.empty()) return;
    CollectTints(scene);
    // Registration order is enabling order: among equal sorting orders, later is on top.
    m_sorted.clear();
    for (Canvas* canvas : canvases)
        if (canvas->isActiveAndEnabled()) m_sorted.push_back(canvas);
    // The stable sort is what keeps registration order among canvases with the same sorting order.
    SortInPlace(m_sorted, [](const Canvas* x, const Canvas* y) { return x->sortingOrder() < y->sortingOrder(); });
    for (Canvas* canvas : m_sorted) DrawCanvas(*canvas);
    // The walk leaves the last object's clip set, which would otherwise cut whatever is added to
    // the list next.
    m_out.SetClip(nullptr);
    m_looks.EndFrame();
}

// Layout is updated before the walk, since Visit reads sizes and poses from it.
void UiDrawer::DrawCanvas(Canvas& canvas) {
    canvas.UpdateLayout();
    ++m_stats.canvases;
    // A canvas inside another one takes on the groups above it.
    float alpha = 1.0f;
    // Starts at the parent because Visit applies the canvas object's own group itself; starting at
    // the canvas would count that alpha twice.
    for (const Transform* t = canvas.transform().parent(); t; t = t->parent())
        alpha *= CanvasGroup::OwnAlpha(t->gameObject());
    if (alpha <= 0.0f) return;
    // The empty pose and parent size are placeholders: for a root, Visit takes the pose from the
    // full matrix and the size from the rect itself.
    Visit(canvas.gameObject(), {}, {}, nullptr, alpha, true);
}

// Flips a y-up clip into the target's y-down pixels and rounds outwards, so partly covered pixels
// stay visible. At height 100, a clip with x 3.2 to 7.8 and y 10.5 to 20.5 becomes x 3, width 5,
// top 79, height 11.
void UiDrawer::ApplyClip(const UiRect* clip) {
    if (!clip) {
        m_out.SetClip(nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->xMin()));
    const int x1 = static_cast<int>(std::ceil(clip->xMax()));
    const int top = static_cast<int>(std::floor(m_height - clip->yMax()));
    const int bottom = static_cast<int>(std::ceil(m_height - clip->yMin()));
    // An empty clip still clips everything: SDL treats a zero-size rectangle as "none".
    const SDL_Rect r{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
    m_out.SetClip(&r);
}

// Draws the object first and its children after it in order, so children cover their parent and
// later siblings cover earlier ones. Returning early skips the whole subtree. `alpha` is passed by
// value, so a group affects this object and those below it but not its siblings.
void UiDrawer::Visit(GameObject& object, const Affine& parentWorld, const Vector2& parentSize, const UiRect* clip,
                     float alpha, bool isRoot) {
    if (!object.activeInHierarchy()) return;
    RectTransform* rect = nullptr;
    bool masks = false;
    // All components are scanned before any is drawn, because a group, mask or nested canvas may
    // come after the graphic it affects.
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (c->IsDestroyed()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            if (group->enabled()) alpha *= group->alpha();
        } else if (auto* r = dynamic_cast<RectTransform*>(c)) {
            rect = r;
        } else if (dynamic_cast<RectMask2D*>(c)) {
            masks = masks || c->enabled();
        } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            // A disabled canvas draws nothing; one with its own sorting is drawn on its own.
            if (!isRoot && (!canvas->enabled() || canvas->overrideSorting())) return;
        }
    }
    if (alpha <= 0.0f) return;

    // Bring the pose up to date with the parent's size first: touches read the same pose.
    if (rect) rect->SyncPose(isRoot);
    // A root may sit under any chain of transforms and takes the full matrix. Below it, each level
    // multiplies its local pose onto the parent's, without walking up the tree again.
    const Affine world =
        isRoot ? Affine::FromMatrix(object.transform().localToWorldMatrix()) : parentWorld * Affine::Local(object.transform());
    UiRect local;
    if (rect) {
        // The anchors span a fraction of the parent and sizeDelta is added on top: in a parent 400
        // wide, anchors 0 to 1 with a delta of -20 give 380.
        const Vector2 size =
            isRoot ? rect->size() : parentSize * (rect->anchorMax() - rect->anchorMin()) + rect->sizeDelta();
        // The pivot is the local origin, so the rect extends to both sides of it: width 380 with
        // pivot 0.5 runs from -190 to 190.
        local = {-rect->pivot().x * size.x, -rect->pivot().y * size.y, size.x, size.y};
    }

    // An object without a rect draws nothing itself, but its children are still visited with its
    // pose.
    if (rect) {
        // Set again for each object, because the subtree of an earlier sibling may have left a
        // narrower clip behind.
        ApplyClip(clip);
        for (const auto& owned : object.components()) {
            const Component* c = owned.get();
            if (c->IsDestroyed() || !c->enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(c))
                DrawImage(*image, world, local, alpha);
            else if (const auto* text = dynamic_cast<const Text*>(c))
                DrawText(*text, world, local, alpha);
            else if (const auto* raw = dynamic_cast<const RawImage*>(c))
                DrawRawImage(*raw, world, local, alpha);
        }
    }

    // Lives in this call's frame while childClip points at it, so it must stay declared outside
    // the mask block to outlast the loop over the children.
    UiRect ownClip;
    const UiRect* childClip = clip;
    // The mask applies to the children only; the object's own graphics were drawn above with the
    // inherited clip. The clip is the axis-aligned bounds of the four corners, so a rotated mask
    // lets through more than its exact rectangle. Intersecting with the outer clip means a nested
    // mask can only narrow it.
    if (masks && rect) {
        const Vector2 p[4] = {world.Apply(local.min()), world.Apply({local.xMin(), local.yMax()}),
                              world.Apply(local.max()), world.Apply({local.xMax(), local.yMin()})};
        Vector2 lo = p[0];
        Vector2 hi = p[0];
        for (const Vector2& q : p) {
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
        }
        ownClip = UiRect::MinMax(lo, hi);
        if (clip) ownClip = ownClip.Intersect(*clip);
        childClip = &ownClip;
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        Visit(t.GetChild(i)->gameObject(), world, local.size(), childClip, alpha, false);
}

void UiDrawer::FillQuad(const Affine& world, const UiRect& local, SDL_Color color) {
    if (color.a == 0) return;
    // A fully opaque fill covers what is below it, so it needs no blending.
    const SDL_BlendMode blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (world.axisAligned()) {
        // A negative scale can swap the two corners, hence min, max and abs: the rectangle keeps a
        // positive size when mirrored.
        const Vector2 lo = world.Apply(local.min());
        const Vector2 hi = world.Apply(local.max());
        const SDL_FRect r{std::min(lo.x, hi.x), m_height - std::max(lo.y, hi.y), std::abs(hi.x - lo.x),
                          std::abs(hi.y - lo.y)};
        m_out.Fill(r, color, blend);
        return;
    }
    // Corners go round the quad from the local bottom-left; the two triangles share the diagonal
    // from corner 0 to corner 2.
    const Vector2 corners[4] = {world.Apply(local.min()), world.Apply({local.xMax(), local.yMin()}),
                                world.Apply(local.max()), world.Apply({local.xMin(), local.yMax()})};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, m_height - corners[i].y}, color, {0.0f, 0.0f}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    m_out.Geometry(nullptr, v, 4, indices, 6, blend);
}

void UiDrawer::DrawImage(const Image& image, const Affine& world, const UiRect& local, float alpha) {
    const Color tinted = Tinted(image);
    if (tinted.a * alpha <= 0.0f || local.width <= 0.0f || local.height <= 0.0f) return;
    ++m_stats.images;
    UiRect shown = local;
    float fill = 1.0f;
    if (image.type() == Image::Type::Filled) {
        // Filled images fill from the left.
        fill = image.fillAmount();
        if (fill <= 0.0f) return;
        // Only the width shrinks, so the left edge stays put. The texture coordinates below are
        // cut by the same factor, which crops the picture instead of squeezing it.
        shown.width *= fill;
    }
    const std::shared_ptr<const Sprite>& sprite = image.sprite();
    const std::optional<SpriteArt::Picture> picture = sprite ? m_art.Find(*sprite) : std::nullopt;
    // A flat colour stands in for a missing picture, in the image's shape.
    const Color shownColor = sprite && !picture ? Multiply(tinted, SpriteArt::StandIn(sprite->name)) : tinted;
    // A picture that was found wins over the image's shape; the shape is used only when there is
    // none.
    const bool shaped = !picture && image.shaped();
    // The shadow and the shape together as one kept look where they can be.
    const int parts = (image.hasShadow() ? kLookShadow : 0) | (shaped ? kLookShape : 0);
    // On success the look already holds the requested parts, so a shaped image is finished. If the
    // look held only a shadow, the quad or picture is still drawn on top of it. On failure the
    // same parts are painted directly.
    if (parts != 0 && DrawLook(image, shownColor, world, shown, alpha, parts)) {
        if (shaped) return;
    } else {
        // The shadow goes first so that it lies underneath. It may be hollow only under a fully
        // opaque image without a sprite, as anything see-through would reveal the gap.
        if (image.hasShadow())
            DrawShadow(image, world, shown, tinted.a * alpha >= 1.0f && !sprite ? 1.0f : 0.0f, alpha);
        if (shaped) {
            DrawShape(image, shownColor, world, shown, alpha);
            return;
        }
    }
    if (!picture) {
        FillQuad(world, shown, ToBytes(shownColor, alpha));
        return;
    }
    // The sprite's rect, origin bottom-left in the texture, as texture coordinates.
    const float tw = static_cast<float>(picture->width);
    const float th = static_cast<float>(picture->height);
    // A sprite without a usable rect stands for the whole texture.
    const UiRect src = sprite->rect.width > 0.0f && sprite->rect.height > 0.0f ? sprite->rect : UiRect{0, 0, tw, th};
    // The texture's v runs down while the sprite's y runs up, hence the 1 - y. In a 100 by 200
    // texture, a rect at (10, 20) sized 40 by 60 with fill 0.5 gives u 0.1 to 0.3 and v 0.6 to
    // 0.9.
    const float u0 = src.xMin() / tw;
    const float u1 = (src.xMin() + src.width * fill) / tw;
    const float v0 = 1.0f - src.yMax() / th;
    const float v1 = 1.0f - src.yMin() / th;
    const SDL_Color color = ToBytes(tinted, alpha);
    const Vector2 corners[4] = {world.Apply(shown.min()), world.Apply({shown.xMax(), shown.yMin()}),
                                world.Apply(shown.max()), world.Apply({shown.xMin(), shown.yMax()})};
    // In the same order as the corners: corner 0 is the bottom-left and so takes the larger v.
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, m_height - corners[i].y}, color, uv[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    m_out.Geometry(picture->texture, v, 4, indices, 6, SDL_BLENDMODE_BLEND);
}

void UiDrawer::DrawRawImage(const RawImage& image, const Affine& world, const UiRect& local, float alpha) {
    const Color tinted = Tinted(image);
    if (!image.texture() || tinted.a * alpha <= 0.0f || local.width <= 0.0f || local.height <= 0.0f) return;
    SDL_Texture* picture = m_renderTextures.Drawn(*image.texture());
    if (!picture) return;
    ++m_stats.rawImages;
    const SDL_Color color = ToBytes(tinted, alpha);
    // Rotated or mirrored pictures cannot be given as a plain target rectangle, so they go through
    // the triangles below.
    if (world.axisAligned() && world.a > 0.0f && world.d > 0.0f) {
        // A plain copy: the software renderer maps a screen-sized picture's two triangles unevenly.
        const Vector2 low = world.Apply(local.min());
        const Vector2 high = world.Apply(local.max());
        const SDL_FRect to{low.x, m_height - high.y, high.x - low.x, high.y - low.y};
        m_out.Copy(picture, nullptr, to, color);
        return;
    }
    // The picture's top row is the camera's top.
    const Vector2 corners[4] = {world.Apply(local.min()), world.Apply({local.xMax(), local.yMin()}),
                                world.Apply(local.max()), world.Apply({local.xMin(), local.yMax()})};
    const SDL_FPoint uv[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, m_height - corners[i].y}, color, uv[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    m_out.Geometry(picture, v, 4, indices, 6, SDL_BLENDMODE_BLEND);
}

namespace {

// The shadow of `image` under `local`, onto a begun painter.
void PaintShadow(ShapePainter& painter, const Image& image, const UiRect& local, bool hollowable) {
    const UiRect moved{local.x + image.shadowOffset().x, local.y + image.shadowOffset().y, local.width, local.height};
    switch (image.shape()) {
        case ImageShape::Rectangle:
        {
            // Under an opaque image that covers it, the shadow's middle would never show.
            const Vector2 drop = image.shadowOffset();
            // The hollow middle must stay hidden under the image even after the shadow is moved.
            // With softness 12 and offset (3, -5), 6 >= 5 allows it; an offset of 8 needs the full
            // shadow.
            const bool hollow =
                hollowable && 0.5f * image.shadowSoftness() >= std::max(std::abs(drop.x), std::abs(drop.y));
            painter.SoftShadow(moved, image.cornerRadius(), image.shadowSoftness(), image.shadowColor(), hollow);
            break;
        }
        case ImageShape::Ellipse:
            // A soft ellipse is painted as a rounded rectangle with half the shorter side as
            // radius: exact for a circle, while 100 by 40 gets round ends of radius 20 and
            // straight long sides. Without softness a true ellipse is used.
            if (image.shadowSoftness() > 0.0f)
                painter.SoftShadow(moved, 0.5f * std::min(moved.width, moved.height), image.shadowSoftness(),
                                   image.shadowColor());
            else
                painter.Ellipse(moved.center(), 0.5f * moved.size(), ShapePainter::Fill::Flat(image.shadowColor()));
            break;
        default:
            // Icon shapes get a hard-edged shadow: softness is not used here.
            painter.Icon(image.shape(), moved, image.shadowColor());
            break;
    }
}

// The shape of `image` in `shown`, its fill running from `top` to `bottom`, onto a begun painter.
void PaintShape(ShapePainter& painter, const Image& image, const Color& top, const Color& bottom, const UiRect& shown) {
    const auto fill = ShapePainter::Fill::Vertical(top, bottom, shown);
    const float outline = image.outlineWidth();
    // The outline takes on the alpha of the top colour, so it fades together with a translucent or
    // tinted image.
    const Color outlineColor = Multiply(image.outlineColor(), Color(1.0f, 1.0f, 1.0f, top.a));
    switch (image.shape()) {
        case ImageShape::Rectangle:
            painter.RoundedRect(shown, image.cornerRadius(), fill);
            if (outline > 0.0f) painter.RoundedOutline(shown, image.cornerRadius(), outline, outlineColor);
            break;
        case ImageShape::Ellipse:
            painter.Ellipse(shown.center(), 0.5f * shown.size(), fill);
            if (outline > 0.0f) painter.EllipseRing(shown.center(), 0.5f * shown.size(), outline, outlineColor);
            break;
        default:
            // Icons are painted flat in the top colour; the gradient's bottom and the outline do
            // not apply to them.
            painter.Icon(image.shape(), shown, top);
            break;
    }
}

// Red ends up in the highest byte and alpha in the lowest: opaque red is 0xFF0000FF. Colours that
// round to the same bytes give the same key.
std::uint32_t Packed(const Color& c) {
    const SDL_Color b = ToBytes(c, 1.0f);
    return static_cast<std::uint32_t>(b.r) << 24 | static_cast<std::uint32_t>(b.g) << 16 |
           static_cast<std::uint32_t>(b.b) << 8 | b.a;
}

// Rounds to quarter pixels, so nearly equal sizes share one cached look: 10.3 becomes 41. The
// clamp keeps the product well within 32 bits.
std::int32_t Quarters(float pixels) {
    return static_cast<std::int32_t>(std::lround(std::clamp(pixels, -1.0e6f, 1.0e6f) * 4.0f));
}

}  // namespace

void UiDrawer::DrawShadow(const Image& image, const Affine& world, const UiRect& local, float opaque, float alpha) {
    m_shapes.Begin(FrameOf(world, m_height), alpha);
    PaintShadow(m_shapes, image, local, opaque > 0.0f);
    m_shapes.Flush();
}

// Without a gradient both ends get the same colour, which makes the fill flat. `tinted` already
// contains the control's tint, so only a separate bottom colour is multiplied by it here.
Color UiDrawer::GradientBottom(const Image& image, const Color& tinted) const {
    // The press and disabled tints darken both ends of a gradient.
    const Color* tint = TintOf(image);
    return !image.gradientBottom() ? tinted : !tint ? *image.gradientBottom() : Multiply(*image.gradientBottom(), *tint);
}

void UiDrawer::DrawShape(const Image& image, const Color& tinted, const Affine& world, const UiRect& shown,
                         float alpha) {
    m_shapes.Begin(FrameOf(world, m_height), alpha);
    PaintShape(m_shapes, image, tinted, GradientBottom(image, tinted), shown);
    m_shapes.Flush();
}

namespace {

// Where a look lands on the target: the whole pixel its rectangle's
// top-left corner is in, and the rest in sixteenths of a pixel, the
// rasteriser's own grid (the look is painted at that offset, so that its
// edges cover the pixels a direct draw covers).
struct Placement {
    static constexpr int kSteps = 16;
    int x = 0;
    int y = 0;
    int stepX = 0;
    int stepY = 0;
    float offsetX() const { return static_cast<float>(stepX) / kSteps; }
    float offsetY() const { return static_cast<float>(stepY) / kSteps; }
};

// Both steps end up in 0 to 15, which the key's bit fields depend on. 10.97 has 15.52 sixteenths,
// which rounds to 16 and carries over to pixel 11, step 0. Because of floor, -0.25 becomes pixel
// -1, step 12.
Placement Place(float x, float y) {
    Placement p;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    p.x = static_cast<int>(fx);
    p.y = static_cast<int>(fy);
    p.stepX = static_cast<int>(std::lround((x - fx) * Placement::kSteps));
    p.stepY = static_cast<int>(std::lround((y - fy) * Placement::kSteps));
    if (p.stepX == Placement::kSteps) p = {p.x + 1, p.y, 0, p.stepY};
    if (p.stepY == Placement::kSteps) p = {p.x, p.y + 1, p.stepX, 0};
    return p;
}

}  // namespace

// Draws the chosen parts as one cached picture. False means nothing was drawn and the caller must
// paint directly; that covers rotated, mirrored, empty or very large images and looks the cache
// does not paint now.
bool UiDrawer::DrawLook(const Image& image, const Color& tinted, const Affine& world, const UiRect& shown, float alpha,
                        int parts) {
    if (!world.axisAligned() || world.a <= 0.0f || world.d <= 0.0f) return false;
    const Vector2 lo = world.Apply(shown.min());
    const Vector2 hi = world.Apply(shown.max());
    const float w = hi.x - lo.x;
    const float h = hi.y - lo.y;
    if (w <= 0.0f || h <= 0.0f || w > 4096.0f || h > 4096.0f) return false;
    const Placement at = Place(lo.x, m_height - hi.y);
    const float sx = world.a;
    const float sy = world.d;
    // Radius, outline and softness are single numbers, so under uneven scaling the key uses the
    // mean of both axes.
    const float scale = 0.5f * (sx + sy);
    const bool shadow = (parts & kLookShadow) != 0;
    const bool shape = (parts & kLookShape) != 0;

    LookCache::Key key;
    // Whatever changes the painted pixels has to go into the key, or two different images would
    // share one look. The group alpha stays out because it is applied when the look is drawn, so a
    // fading panel can keep its looks.
    key.kind = parts;
    key.shape = static_cast<std::int32_t>(image.shape());
    key.width = Quarters(w);
    key.height = Quarters(h);
    key.radius = Quarters(image.cornerRadius() * scale);
    if (shape) {
        key.top = Packed(tinted);
        key.bottom = Packed(GradientBottom(image, tinted));
        key.outline = Quarters(image.outlineWidth() * scale);
        // Without an outline its colour is left out, so images differing only in that unseen
        // colour share a look.
        if (key.outline > 0) key.outlineColor = Packed(image.outlineColor());
    }
    int pad = 2;
    if (shadow) {
        key.shadowX = Quarters(image.shadowOffset().x * sx);
        key.shadowY = Quarters(image.shadowOffset().y * sy);
        key.softness = Quarters(image.shadowSoftness() * scale);
        key.shadowColor = Packed(image.shadowColor());
        // The margin grows by the shadow's farthest reach on every side. At scale 1, an offset of
        // 6 with softness 8 gives 2 + 6 + 8 = 16 pixels.
        pad += static_cast<int>(std::ceil(std::max(std::abs(image.shadowOffset().x * sx),
                                                   std::abs(image.shadowOffset().y * sy)) +
                                          image.shadowSoftness() * scale));
    }
    // The shape covers its shadow's middle only where it is opaque.
    const bool hollowable = shape && tinted.a >= 1.0f && !image.sprite();
    // Bit 0 is the hollow flag, stepX starts at bit 4 and stepY at bit 9, so they do not overlap.
    // Hollow with steps 3 and 5 gives 1 + 48 + 2560 = 2609.
    key.flags = (hollowable ? 1 : 0) | at.stepX << 4 | at.stepY << 9;

    const LookCache::Look* look = m_looks.Find(key);
    if (!look) {
        if (!m_looks.ShouldPaint(key)) return false;
        // The offset is added before rounding up, so a shape pushed into one more pixel still
        // fits: 0.5 + 10.25 needs 11 pixels, plus 16 of padding on each side makes 43.
        const int width = static_cast<int>(std::ceil(at.offsetX() + w)) + 2 * pad;
        const int height = static_cast<int>(std::ceil(at.offsetY() + h)) + 2 * pad;
        look = m_looks.Paint(key, width, height, pad, [&](ShapePainter& painter, ShapePainter::Frame frame) {
            // The rectangle's top-left corner at (pad, pad) plus the placement's quarters.
            frame.a = sx;
            frame.d = sy;
            // Chosen so that the shape's left edge, sx * xMin + tx, falls on pad + offsetX. The
            // next line does the same for the top edge, measured down from the picture's height
            // because y runs up.
            frame.tx = static_cast<float>(pad) + at.offsetX() - sx * shown.xMin();
            frame.ty = frame.height - static_cast<float>(pad) - at.offsetY() - sy * shown.yMax();
            painter.Begin(frame, 1.0f);
            if (shadow) PaintShadow(painter, image, shown, hollowable);
            if (shape) PaintShape(painter, image, tinted, GradientBottom(image, tinted), shown);
            painter.Flush();
        });
        if (!look) return false;
    }
    m_looks.Draw(*look, at.x, at.y, alpha);
    ++m_stats.looks;
    return true;
}

// The counterpart of DrawLook for icons inside text. `r` is already in target pixels with y down,
// so no pose is needed. False again leaves the drawing to the caller.
bool UiDrawer::DrawIconLook(ImageShape shape, const Color& color, const PixelRect& r, float alpha) {
    if (r.w <= 0.0f || r.h <= 0.0f || r.w > 1024.0f || r.h > 1024.0f) return false;
    const Placement at = Place(r.x, r.y);
    LookCache::Key key;
    key.kind = kLookInlineIcon;
    key.shape = static_cast<std::int32_t>(shape);
    key.width = Quarters(r.w);
    key.height = Quarters(r.h);
    key.top = Packed(color);
    key.flags = at.stepX << 4 | at.stepY << 9;
    const LookCache::Look* look = m_looks.Find(key);
    if (!look) {
        if (!m_looks.ShouldPaint(key)) return false;
        constexpr int kPad = 2;
        const int width = static_cast<int>(std::ceil(at.offsetX() + r.w)) + 2 * kPad;
        const int height = static_cast<int>(std::ceil(at.offsetY() + r.h)) + 2 * kPad;
        look = m_looks.Paint(key, width, height, kPad, [&](ShapePainter& painter, ShapePainter::Frame frame) {
            painter.Begin(frame, 1.0f);
            // y up from the picture's bottom edge, as the target's.
            const float x = static_cast<float>(kPad) + at.offsetX();
            const float top = static_cast<float>(kPad) + at.offsetY();
            // UiRect starts at its bottom edge, so the icon's height is subtracted as well as the
            // distance from the top.
            painter.Icon(shape, UiRect{x, frame.height - top - r.h, r.w, r.h}, color);
            painter.Flush();
        });
        if (!look) return false;
    }
    m_looks.Draw(*look, at.x, at.y, alpha);
    ++m_stats.looks;
    return true;
}

// Only reads what FittedSize stored and never measures, so a text that has not been fitted yet
// gives no value.
std::optional<float> UiDrawer::FittedPixelSize(const Text& text) const {
    const auto it = m_fits.find(&text);
    if (it == m_fits.end() || it->second.fitted <= 0.0f) return std::nullopt;
    return it->second.fitted;
}

// Finds a pixel size at which the text fits its box and remembers it per text. The result is
// reused while the layout count, box and starting size stay the same, so measuring is limited to
// changes.
float UiDrawer::FittedSize(const Text& text, const PixelRect& box, const TextStyle& style) {
    Fit& fit = m_fits[&text];
    if (fit.layoutCount == text.layoutCount() && fit.width == box.w && fit.height == box.h &&
        fit.size == style.pixelSize && fit.fitted > 0.0f)
        return fit.fitted;
    // The min keeps a minimum above the font's own size from enlarging the text.
    const float smallest = std::min(style.pixelSize, text.bestFitMinSize() * style.scale);
    TextStyle trial = style;
    // Text grows about linearly with its size; two narrowing passes settle wrapped lines too.
    for (int pass = 0; pass < 4; ++pass) {
        const auto [w, h] = m_text.Measure(text.text(), box.w, trial);
        if (w <= box.w + 0.5f && h <= box.h + 0.5f) break;
        // The tighter direction decides. At size 40 in a 200 by 50 box, a measured 250 by 30 gives
        // min(0.8, 1.67) = 0.8, so the next trial is 32.
        const float shrink = std::min(w > 0.0f ? box.w / w : 1.0f, h > 0.0f ? box.h / h : 1.0f);
        // Capping the factor at 0.97 makes each pass shrink by at least 3 percent even when the
        // overshoot is tiny, unless the minimum size is reached; the check below then ends the
        // loop.
        const float next = std::max(smallest, trial.pixelSize * std::min(shrink, 0.97f));
        if (next >= trial.pixelSize) break;
        trial.pixelSize = next;
    }
    fit = {text.layoutCount(), box.w, box.h, style.pixelSize, trial.pixelSize};
    return fit.fitted;
}

void UiDrawer::DrawText(const Text& text, const Affine& world, const UiRect& local, float alpha) {
    const Color color = Tinted(text);
    if (text.text().empty() || color.a * alpha <= 0.0f) return;
    ++m_stats.texts;
    // The box on screen; a rotated text is drawn upright in its bounds.
    const Vector2 p[4] = {world.Apply(local.min()), world.Apply({local.xMin(), local.yMax()}), world.Apply(local.max()),
                          world.Apply({local.xMax(), local.yMin()})};
    Vector2 lo = p[0];
    Vector2 hi = p[0];
    for (const Vector2& q : p) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    // The length of the transformed vertical axis, which rotation does not change: at scale 2
    // turned by 90 degrees, c is 2 or -2 and d is 0, and the result is still 2.
    const float scale = std::sqrt(world.c * world.c + world.d * world.d);  // layout units to pixels, vertically
    TextStyle style;
    style.pixelSize = text.fontSize() * scale;
    style.color = color;
    style.horizontal = TextAlignment::Center;
    style.vertical = TextVerticalAlignment::Middle;
    style.richText = text.richText();
    style.scale = scale;
    if (style.pixelSize < 1.0f) return;
    const PixelRect box{lo.x, m_height - hi.y, hi.x - lo.x, hi.y - lo.y};
    // Fitted before the shadow copies the style, so text and shadow share one size.
    if (text.bestFitMinSize() > 0.0f) style.pixelSize = FittedSize(text, box, style);
    if (text.hasShadow()) {
        TextStyle shade = style;
        shade.color = text.shadowColor();
        shade.shadow = true;
        // The offset's y points up while the box's y runs down, hence the minus.
        const PixelRect moved{box.x + text.shadowOffset().x * scale, box.y - text.shadowOffset().y * scale, box.w,
                              box.h};
        // Inline icons cast no shadow of their own.
        m_text.Draw(text.text(), moved, shade, alpha, [](const RichSpan&, const PixelRect&, float) {});
    }
    // The callback places each inline sprite, looked up by name or, when the name is empty, by
    // index. A known icon comes from the look cache or is painted directly; an unknown one becomes
    // a plain coloured box.
    m_text.Draw(text.text(), box, style, alpha, [this](const RichSpan& sprite, const PixelRect& r, float a) {
        const InlineSprites::Picture* picture =
            sprite.spriteName.empty() ? InlineSprites::Find(sprite.spriteIndex) : InlineSprites::Find(sprite.spriteName);
        if (picture && DrawIconLook(picture->shape, picture->color, r, a)) return;
        if (picture) {
            // The icon in the text's own pixels: y runs up from the target's bottom edge.
            m_shapes.Begin(ShapePainter::Frame{.height = m_height}, a);
            m_shapes.Icon(picture->shape, UiRect{r.x, m_height - r.y - r.h, r.w, r.h}, picture->color);
            m_shapes.Flush();
            return;
        }
        const Color c = SpriteArt::StandIn(sprite.spriteName.empty() ? std::to_string(sprite.spriteIndex)
                                                                     : sprite.spriteName);
        const SDL_Color bytes = ToBytes(c, a);
        // Inset by a tenth on each side: a 20 by 20 slot gets a 16 by 16 box, 2 pixels in.
        const SDL_FRect box{r.x + r.w * 0.1f, r.y + r.h * 0.1f, r.w * 0.8f, r.h * 0.8f};
        m_out.Fill(box, bytes, SDL_BLENDMODE_BLEND);
    });
}

}  // namespace pimo::platform

#pragma once
// Draws the UI canvases over the 3D view, in the order touches hit them
// (sorting order, then enabling order; inside a canvas, tree order): images
// as their sprite's picture or a coloured rectangle (rounded, outlined,
// with a gradient, or an icon shape, through the shape painter), soft
// shadows beneath, raw images as the picture a camera drew into their
// render texture, texts through the text painter (best fit, shadows),
// with canvas-group alpha, rectangle masks, fill amounts, z rotation, and
// the press and disabled tints of controls.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/presenter/DrawList.hpp"
#include "platform/presenter/LookCache.hpp"
#include "platform/presenter/ShapePainter.hpp"
#include "platform/scene/LiveList.hpp"
#include "platform/ui/UiRect.hpp"

namespace pimo::platform {

class Canvas;
class GameObject;
class Graphic;
class Image;
class RawImage;
class RenderTextureCache;
class Scene;
class Selectable;
class SpriteArt;
class Text;
class TextPainter;

class UiDrawer {
public:
    // Tints of controls (times the graphic's colour).
    static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    struct Stats {
        int canvases = 0;
        int images = 0;
        int rawImages = 0;  // drawn with a picture
        int texts = 0;
        int looks = 0;  // shapes and shadows drawn as kept pictures
    };

    // Draws into `out` (a recording list keeps the frame for the presenter to compare and replay).
    UiDrawer(DrawList& out, TextPainter& text, SpriteArt& art, const RenderTextureCache& renderTextures);

    // Draws every enabled canvas onto a target `height` pixels high.
    void Draw(const Scene& scene, int height);
    const Stats& lastStats() const { return m_stats; }
    // The pixel size a best-fit text was last drawn at; nullopt before it was drawn.
    std::optional<float> FittedPixelSize(const Text& text) const;

    // A 2D affine map from an object's rectangle space to the screen (y up).
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        static Affine FromMatrix(const Matrix4& m);
        static Affine Local(const class Transform& t);
        Affine operator*(const Affine& o) const;
        Vector2 Apply(const Vector2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        bool axisAligned() const { return b == 0.0f && c == 0.0f; }
    };

private:
    void CollectTints(const Scene& scene);
    void DrawCanvas(Canvas& canvas);
    void Visit(GameObject& object, const Affine& parentWorld, const Vector2& parentSize, const UiRect* clip,
               float alpha, bool isRoot);
    void DrawImage(const Image& image, const Affine& world, const UiRect& local, float alpha);
    void DrawRawImage(const RawImage& image, const Affine& world, const UiRect& local, float alpha);
    void DrawText(const Text& text, const Affine& world, const UiRect& local, float alpha);
    void FillQuad(const Affine& world, const UiRect& local, SDL_Color color);
    // `opaque` (1 or 0): the image itself will cover the middle of its shadow.
    void DrawShadow(const Image& image, const Affine& world, const UiRect& local, float opaque, float alpha);
    void DrawShape(const Image& image, const Color& tinted, const Affine& world, const UiRect& shown, float alpha);
    // What a look is made of (LookCache::Key::kind).
    static constexpr int kLookShape = 1;
    static constexpr int kLookShadow = 2;
    static constexpr int kLookInlineIcon = 8;
    // Draws the shadow and/or shape of an upright image as a kept picture;
    // false when it is drawn directly instead (turned, too big, still changing).
    bool DrawLook(const Image& image, const Color& tinted, const Affine& world, const UiRect& shown, float alpha,
                  int parts);
    // An inline icon of a text at pixel box `r`, as a kept picture; false when drawn directly.
    bool DrawIconLook(ImageShape shape, const Color& color, const struct PixelRect& r, float alpha);
    // The lower colour of an image's gradient, with its control's tint.
    Color GradientBottom(const Image& image, const Color& tinted) const;
    // The pixel size a best-fit text is drawn at in `box` (cached per text).
    float FittedSize(const Text& text, const struct PixelRect& box, const struct TextStyle& style);
    void ApplyClip(const UiRect* clip);
    Color Tinted(const Graphic& graphic) const;
    // The press or disabled tint of a control's graphic; nullptr if none.
    const Color* TintOf(const Graphic& graphic) const;

    DrawList& m_out;
    TextPainter& m_text;
    SpriteArt& m_art;
    const RenderTextureCache& m_renderTextures;
    float m_height = 0.0f;  // target pixels, to turn y up into y down
    struct Tint {
        const Graphic* graphic;
        Color tint;
    };
    std::vector<Tint> m_tints;  // sorted by graphic, rebuilt every frame
    LiveList<Selectable> m_selectables;
    std::vector<Canvas*> m_sorted;
    ShapePainter m_shapes;
    LookCache m_looks;
    struct Fit {
        std::uint64_t layoutCount = 0;
        float width = 0.0f, height = 0.0f, size = 0.0f;  // what it was fitted for
        float fitted = 0.0f;
    };
    std::unordered_map<const Text*, Fit> m_fits;
    Stats m_stats;
};

}  // namespace pimo::platform

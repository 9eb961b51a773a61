#pragma once
// Lays out and draws texts with SDL_ttf: rich-text spans, word wrap inside a
// box, alignment, line spacing, underline and strike, inline sprites. Each
// piece of text (a word or a run of spaces) is rendered once
// to a white texture and tinted when drawn, and each text's layout is kept
// until its text, size or box width changes; pieces unused for a while are
// dropped, and so are layouts, whose room is kept for new texts (with no
// room left, a new text takes the layout unused longest). Words of
// figures (digits and the signs counters use) are drawn from a GlyphAtlas of
// their font instead, the figures of a line as one draw command, so a
// changing counter renders nothing new and keeps its number of commands.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.hpp"
#include "platform/presenter/DrawList.hpp"
#include "platform/presenter/FontLibrary.hpp"
#include "platform/presenter/GlyphAtlas.hpp"
#include "platform/presenter/RichText.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace pimo::platform {

enum class TextVerticalAlignment { Top, Middle, Bottom };

// A box in draw pixels: origin top-left, y down.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

struct TextStyle {
    float pixelSize = 16.0f;  // draw pixels
    Color color = Color::White;
    TextAlignment horizontal = TextAlignment::Left;
    TextVerticalAlignment vertical = TextVerticalAlignment::Top;
    bool wrap = true;
    bool richText = true;
    bool bold = false;
    float lineSpacing = 1.0f;  // times the font's line height
    float scale = 1.0f;        // draw pixels per layout unit, for pixel values in tags
    // A text's shadow: drawn from copies of the pieces kept for shadows, so
    // that no piece's tint switches between its text's colour and its
    // shadow's every frame (SDL's software renderer rebuilds, and allocates,
    // a picture's blit whenever its tint switches on or off).
    bool shadow = false;
};

class TextPainter {
public:
    // Draws an inline sprite in its box; without one a tinted square stands in.
    using SpriteDrawer = std::function<void(const RichSpan& sprite, const PixelRect& box, float alpha)>;

    static constexpr std::int64_t kKeepUnusedFrames = 300;
    // Layouts kept for reuse once unused, so that new texts need no heap.
    static constexpr std::size_t kSpareLayouts = 128;

    // Draws straight onto `renderer`, until DrawInto gives it a list.
    TextPainter(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws `text` in `box` at `alpha` (times the colours' own alpha).
    void Draw(std::string_view text, const PixelRect& box, const TextStyle& style, float alpha = 1.0f,
              const SpriteDrawer& sprites = {});
    // Width and height the text takes when laid out in a box `width` wide.
    std::pair<float, float> Measure(std::string_view text, float width, const TextStyle& style);

    // Draws into `out` from now on (it outlives the painter); nullptr: straight onto the renderer again.
    void DrawInto(DrawList* out) { m_out = out ? out : &m_direct; }

    // Ends a frame: drops pieces that have not been drawn for a while.
    void EndFrame();
    std::size_t cachedPieces() const { return m_cache.size(); }
    std::size_t cachedAtlases() const { return m_atlases.size(); }
    // Whether words of figures are drawn from glyph atlases (the default) or rendered as words.
    void UseGlyphAtlases(bool use) { m_useAtlases = use; }
    std::size_t cachedLayouts() const { return m_layouts.size(); }

private:
    struct Piece;
    struct Line;
    struct Layout;
    struct PieceKey;
    struct Entry {
        SDL_Texture* texture = nullptr;  // owned; nullptr for blank pieces
        SDL_Texture* shadowTexture = nullptr;  // owned; the copy shadows are drawn from, made on first use
        int width = 0;
        int height = 0;
        int ascent = 0;
        int lineSkip = 0;
        std::int64_t lastUsed = 0;
        const PieceKey* key = nullptr;  // the cache's own key of this entry
    };

    // A rendered piece: its font (face, style and size packed) and its text.
    struct PieceKey {
        std::uint32_t font;
        std::string text;
    };
    struct PieceKeyView {
        std::uint32_t font;
        std::string_view text;
    };
    struct PieceKeyHash {
        using is_transparent = void;
        std::size_t operator()(const PieceKeyView& key) const;
        std::size_t operator()(const PieceKey& key) const { return (*this)(PieceKeyView{key.font, key.text}); }
    };
    struct PieceKeyEqual {
        using is_transparent = void;
        static PieceKeyView View(const PieceKey& key) { return {key.font, key.text}; }
        static PieceKeyView View(const PieceKeyView& key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return View(a).font == View(b).font && View(a).text == View(b).text;
        }
    };

    // The kept layout of `text` in a box `width` wide, laid out on first use.
    const Layout& LayoutOf(std::string_view text, float width, const TextStyle& style);
    void Build(Layout& layout, const TextStyle& style);
    Entry* Lookup(FontFace face, bool bold, bool italic, int pixelSize, std::string_view text);
    // The piece `text` in the font of `fontBits`, rendered white; nullptr when blank or unrenderable.
    SDL_Texture* Render(std::uint32_t fontBits, const std::string& text, int* width = nullptr, int* height = nullptr);
    SDL_Texture* ShadowTexture(Entry& entry);
    // The figures' metrics of a font, measured on first use and kept.
    const GlyphMetrics& MetricsFor(FontFace face, bool bold, int pixelSize);
    // The atlas of a font, made on first use (dropped once not drawn for a while); nullptr when it cannot be made.
    GlyphAtlas* AtlasFor(FontFace face, bool bold, int pixelSize);
    // Draws the quads gathered since the last flush as one command.
    void FlushQuads();

    SDL_Renderer* m_renderer;
    DrawList m_direct;
    DrawList* m_out = &m_direct;
    FontLibrary& m_fonts;
    std::unordered_map<PieceKey, Entry, PieceKeyHash, PieceKeyEqual> m_cache;
    // Keyed by a hash of the text and the settings that shape the layout.
    using Layouts = std::unordered_multimap<std::size_t, std::unique_ptr<Layout>>;
    Layouts m_layouts;
    std::vector<Layouts::node_type> m_spareLayouts;
    std::vector<Piece> m_pieces;        // scratch of Build
    std::vector<std::size_t> m_breaks;  // scratch of Build
    // By font bits: the metrics for the painter's life (a few hundred bytes
    // each; layouts point to them), the pictures while they are drawn.
    std::unordered_map<std::uint32_t, std::unique_ptr<GlyphMetrics>> m_figureMetrics;
    std::unordered_map<std::uint32_t, std::unique_ptr<GlyphAtlas>> m_atlases;
    bool m_useAtlases = true;
    // Quads of figures waiting to be drawn (scratch of Draw), from this atlas picture.
    std::vector<SDL_Vertex> m_quadVertices;
    std::vector<int> m_quadIndices;
    SDL_Texture* m_quadTexture = nullptr;
    std::int64_t m_frame = 0;
};

}  // namespace pimo::platform

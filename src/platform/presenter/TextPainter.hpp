#pragma once
// Lays out and draws texts with SDL_ttf: rich-text spans, word wrap inside a
// box, alignment, line spacing, underline and strike, inline sprites. Each
// piece of text is rendered once to a white texture and tinted when drawn;
// pieces unused for a while are dropped.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.hpp"
#include "platform/presenter/FontLibrary.hpp"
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
};

class TextPainter {
public:
    // Draws an inline sprite in its box; without one a tinted square stands in.
    using SpriteDrawer = std::function<void(const RichSpan& sprite, const PixelRect& box, float alpha)>;

    static constexpr std::int64_t kKeepUnusedFrames = 300;

    TextPainter(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws `text` in `box` at `alpha` (times the colours' own alpha).
    void Draw(std::string_view text, const PixelRect& box, const TextStyle& style, float alpha = 1.0f,
              const SpriteDrawer& sprites = {});
    // Width and height the text takes when laid out in a box `width` wide.
    std::pair<float, float> Measure(std::string_view text, float width, const TextStyle& style);

    // Ends a frame: drops pieces that have not been drawn for a while.
    void EndFrame();
    std::size_t cachedPieces() const { return m_cache.size(); }

private:
    struct Piece;
    struct Line;
    struct Entry {
        SDL_Texture* texture = nullptr;  // owned; nullptr for blank pieces
        int width = 0;
        int height = 0;
        int ascent = 0;
        int lineSkip = 0;
        std::int64_t lastUsed = 0;
    };

    // Pieces point into `spans`, which must outlive the lines.
    std::vector<Line> Layout(std::string_view text, float width, const TextStyle& style, std::vector<RichSpan>& spans);
    Entry* Lookup(FontFace face, bool bold, bool italic, int pixelSize, const std::string& text);

    SDL_Renderer* m_renderer;
    FontLibrary& m_fonts;
    std::unordered_map<std::string, Entry> m_cache;
    std::int64_t m_frame = 0;
};

}  // namespace pimo::platform

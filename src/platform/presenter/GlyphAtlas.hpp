#pragma once
// The figures of one font kept as glyphs in one picture: the digits and the
// few signs counters use, rendered once by SDL_ttf. A word made only of them
// is drawn as textured quads from this picture, so a counter that changes
// every frame neither renders a new word nor makes a texture for it, and
// draws as one command whatever its number of digits.
//
// Each glyph lands where SDL_ttf puts it when it renders the whole word: the
// pen advances by the glyph's advance in 64ths of a pixel and the glyph's
// bitmap sits at the pen's whole pixel plus its left bearing. A word whose
// glyph boxes would overlap is not drawn from the atlas (SDL_ttf merges
// overlapping glyphs in a way blending cannot), so the atlas draws a word's
// pixels exactly as its rendered picture would.
//
// GlyphMetrics is where the glyphs go, without their picture: a few hundred
// bytes a font, so a text is laid out and measured (a text fitted to its box
// tries several sizes) without making a picture for every size tried.
//
//   GlyphMetrics metrics(font);
//   if (const int w = metrics.Width("12"); w >= 0) {
//       GlyphAtlas atlas(renderer, font, metrics);
//       atlas.Append("12", x, y, colour, vertices, indices);  // then one SDL_RenderGeometry
//   }
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/presenter/BlitCopies.hpp"

typedef struct _TTF_Font TTF_Font;

namespace pimo::platform {

class GlyphMetrics {
public:
    static constexpr std::string_view kCharacters = "0123456789+-x.,:/%";
    // Whether every byte of `word` is one of kCharacters (and it is not empty).
    static bool Keeps(std::string_view word);

    // Measures the glyphs of `font` (nullptr: none kept).
    explicit GlyphMetrics(TTF_Font* font);

    // The width of `word` as SDL_ttf renders it; -1 where the glyphs cannot lay it out.
    int Width(std::string_view word) const;
    int height() const { return m_height; }
    int ascent() const { return m_ascent; }
    int lineSkip() const { return m_lineSkip; }

private:
    friend class GlyphAtlas;
    struct Glyph {
        bool kept = false;
        int advance = 0;  // 64ths of a pixel
        int left = 0;     // the bitmap's left edge from the pen
        int width = 0;    // the bitmap's width
        int atlasX = 0;   // where the bitmap is in the picture
    };
    // The glyph of `c`; nullptr when it is not kept.
    const Glyph* Find(char c) const;
    // The pen start at which `word` is laid out so that no glyph falls left of 0, and its width; false if overlapping.
    bool Place(std::string_view word, int& start, int& width) const;

    std::array<Glyph, kCharacters.size()> m_glyphs{};
    int m_atlasWidth = 0;  // the glyphs' bitmaps side by side, a pixel apart
    int m_height = 0;
    int m_ascent = 0;
    int m_lineSkip = 0;
};

class GlyphAtlas {
public:
    static constexpr std::string_view kCharacters = GlyphMetrics::kCharacters;
    static bool Keeps(std::string_view word) { return GlyphMetrics::Keeps(word); }

    // Renders the glyphs of `font` white into one picture for `renderer`, where
    // `metrics` (measured from the same font) places them; ok() is false when
    // SDL_ttf or SDL cannot make it.
    GlyphAtlas(SDL_Renderer* renderer, TTF_Font* font, const GlyphMetrics& metrics);
    GlyphAtlas(SDL_Renderer* renderer, TTF_Font* font) : GlyphAtlas(renderer, font, GlyphMetrics(font)) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    bool ok() const { return m_textures != nullptr; }
    // The width of `word` as SDL_ttf renders it; -1 where the atlas cannot draw it.
    int Width(std::string_view word) const { return ok() ? m_metrics.Width(word) : -1; }
    // Appends two triangles a glyph for `word` (which Width accepted), its
    // picture's top-left corner at (x, y), tinted `color`.
    void Append(std::string_view word, int x, int y, SDL_Color color, std::vector<SDL_Vertex>& vertices,
                std::vector<int>& indices) const;

    // The picture to draw with `tint`: a copy for each way it is tinted (see BlitCopies).
    SDL_Texture* texture(SDL_Color tint);
    int height() const { return m_metrics.height(); }
    int ascent() const { return m_metrics.ascent(); }
    int lineSkip() const { return m_metrics.lineSkip(); }

    std::int64_t lastUsed = 0;

private:
    SDL_Renderer* m_renderer;
    GlyphMetrics m_metrics;
    SDL_Surface* m_pixels = nullptr;  // kept to make copies
    std::unique_ptr<BlitCopies> m_textures;
    int m_textureWidth = 1;
    int m_textureHeight = 1;
};

}  // namespace pimo::platform

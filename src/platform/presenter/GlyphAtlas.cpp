/*
 * Measures a fixed set of characters, packs their white pictures into one texture row and turns
 * words into textured quads. GlyphMetrics keeps only characters whose computed layout agrees with
 * SDL_ttf's own widths. Its Place is the single layout rule behind both Width and Append, so a
 * measured word and a drawn one agree. A word Place refuses measures -1 and appends nothing, which
 * tells the caller to draw it another way. The atlas has to be built with the same font as its
 * metrics.
 */
#include "platform/presenter/GlyphAtlas.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/presenter/DrawList.hpp"

namespace pimo::platform {

namespace {

// Gives the smallest power of two not below `atLeast`: 300 becomes 512, and 1 stays 1.
int PowerOfTwo(int atLeast) {
    int n = 1;
    while (n < atLeast) n *= 2;
    return n;
}

// Returns -1 on failure, because 0 is a valid width.
int TtfWidth(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : -1;
}

// The caller owns the texture. The stamp is bumped here so that a recorded frame notices the new
// picture.
SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* pixels) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    DrawList::PictureChanged(texture);
    return texture;
}

}  // namespace

// Looks only at the characters, not at a font: Place can still refuse a word that passes here.
bool GlyphMetrics::Keeps(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return kCharacters.find(c) != std::string_view::npos;
    });
}

GlyphMetrics::GlyphMetrics(TTF_Font* font) {
    if (!font) return;
    m_ascent = TTF_FontAscent(font);
    m_lineSkip = TTF_FontLineSkip(font);
    m_height = TTF_FontHeight(font);
    for (std::size_t i = 0; i < kCharacters.size(); ++i) {
        const std::string one(1, kCharacters[i]);
        Glyph& g = m_glyphs[i];
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        // A run of 65 less a run of one is 64 advances: the advance in 64ths of a pixel.
        const int one65 = TtfWidth(font, std::string(65, kCharacters[i]));
        const int alone = TtfWidth(font, one);
        if (one65 < 0 || alone < 0 || TTF_GlyphMetrics32(font, static_cast<Uint32>(kCharacters[i]), &minX, &maxX, &minY,
                                                        &maxY, &advance) != 0)
            continue;
        // Kept only where SDL_ttf renders the glyph alone as a picture the atlas can copy from.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, one.c_str(), SDL_Color{255, 255, 255, 255});
        const bool copyable =
            rendered && rendered->h == m_height && rendered->format->format == SDL_PIXELFORMAT_ARGB8888;
        if (rendered) SDL_FreeSurface(rendered);
        if (!copyable) continue;
        // If 65 copies measure 590 and one measures 10, the advance is 580, or 9.0625 pixels.
        // Sixteen of them move the pen 145 pixels, where whole-pixel advances would give 144.
        g.advance = one65 - alone;
        g.left = minX;
        g.width = std::max(0, maxX - minX);
        g.atlasX = m_atlasWidth;
        g.kept = true;
        // The spare column keeps neighbours apart: a glyph 7 wide at 0 puts the next at 8.
        m_atlasWidth += g.width + 1;
    }
    // The layout above must give SDL_ttf's own widths, alone and beside a digit.
    for (std::size_t i = 0; i < kCharacters.size(); ++i) {
        if (!m_glyphs[i].kept) continue;
        const std::string one(1, kCharacters[i]);
        for (const std::string& word : {one, one + "0", "0" + one}) {
            int start = 0;
            int width = 0;
            // A dropped glyph makes Place refuse later words that contain it, so those are not
            // compared. Its room in the atlas stays reserved, which leaves the other positions
            // valid.
            if (Place(word, start, width) && width != TtfWidth(font, word)) m_glyphs[i].kept = false;
        }
    }
}

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, TTF_Font* font, const GlyphMetrics& metrics)
    : m_renderer(renderer), m_metrics(metrics) {
    if (!font) return;
    const int textureWidth = PowerOfTwo(std::max(1, m_metrics.m_atlasWidth));
    const int textureHeight = PowerOfTwo(std::max(1, m_metrics.m_height));
    m_pixels = SDL_CreateRGBSurfaceWithFormat(0, textureWidth, textureHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_pixels) return;
    // Clears to transparent, so the gaps and the padding up to the power of two draw nothing.
    SDL_FillRect(m_pixels, nullptr, 0);
    for (std::size_t i = 0; i < kCharacters.size(); ++i) {
        const GlyphMetrics::Glyph& g = m_metrics.m_glyphs[i];
        // A character without ink, such as a space, needs no picture; only its advance counts.
        if (!g.kept || g.width == 0) continue;
        const std::string one(1, kCharacters[i]);
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, one.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) continue;
        // Alone, the glyph's bitmap starts at its left bearing, or at 0 where that is negative.
        SDL_Rect from{std::max(0, g.left), 0, g.width, m_metrics.m_height};
        SDL_Rect to{g.atlasX, 0, g.width, m_metrics.m_height};
        // Copies colour and alpha unchanged. Blending onto the transparent surface would turn a
        // half-covered white edge grey, and drawing would then darken it again.
        SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(rendered, &from, m_pixels, &to);
        SDL_FreeSurface(rendered);
    }
    // The callback uploads m_pixels again for each further texture, so the surface is kept after
    // the first upload.
    if (SDL_Texture* texture = Upload(m_renderer, m_pixels))
        m_textures = std::make_unique<BlitCopies>(texture, [this] { return Upload(m_renderer, m_pixels); });
    m_textureWidth = textureWidth;
    m_textureHeight = textureHeight;
}

GlyphAtlas::~GlyphAtlas() {
    // The textures go first, since the callback they hold reads m_pixels.
    m_textures.reset();
    if (m_pixels) SDL_FreeSurface(m_pixels);
}

// A character outside the set and one dropped by the constructor both give nullptr.
const GlyphMetrics::Glyph* GlyphMetrics::Find(char c) const {
    const std::size_t i = kCharacters.find(c);
    return i != std::string_view::npos && m_glyphs[i].kept ? &m_glyphs[i] : nullptr;
}

// The pen runs in 64ths of a pixel and is cut to whole pixels for each glyph. A lone glyph with
// left -1, width 8 and advance 580 covers -1 to 7 while the pen ends at 9, so start is 1 and width
// 10. An empty word succeeds with width 0; on failure the outputs are left untouched.
bool GlyphMetrics::Place(std::string_view word, int& start, int& width) const {
    int pen = 0;
    int minX = 0;
    int maxX = 0;
    int right = 0;  // the right edge of the glyphs so far
    bool any = false;
    for (const char c : word) {
        const Glyph* g = Find(c);
        if (!g) return false;
        const int x = (pen >> 6) + g->left;
        if (g->width > 0) {
            // Overlapping quads would blend their shared pixels twice. With right at 7, a glyph
            // starting at 7 is accepted and one at 6 refuses the whole word.
            if (any && x < right) return false;
            right = std::max(right, x + g->width);
            any = true;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x + g->width);
        }
        pen += g->advance;
    }
    maxX = std::max(maxX, pen >> 6);
    start = -minX;
    width = maxX - minX;
    return true;
}

int GlyphMetrics::Width(std::string_view word) const {
    int start = 0;
    int width = 0;
    return Place(word, start, width) ? width : -1;
}

// x and y are the top left corner of the word's box, not the pen's origin; start moves the pen so
// that ink left of it stays inside. Output is added after what the vectors already hold, so
// several words can share one draw.
void GlyphAtlas::Append(std::string_view word, int x, int y, SDL_Color color, std::vector<SDL_Vertex>& vertices,
                        std::vector<int>& indices) const {
    int start = 0;
    int width = 0;
    if (!ok() || !m_metrics.Place(word, start, width)) return;
    const float texW = static_cast<float>(m_textureWidth);
    const float texH = static_cast<float>(m_textureHeight);
    // The texture is usually taller than the glyphs: a height of 19 in a texture of 32 ends at
    // 0.59375.
    const float v1 = static_cast<float>(m_metrics.m_height) / texH;
    const float y0 = static_cast<float>(y);
    const float y1 = static_cast<float>(y + m_metrics.m_height);
    int pen = 0;
    for (const char c : word) {
        // Place has just succeeded, so Find cannot return nullptr for these characters.
        const GlyphMetrics::Glyph& g = *m_metrics.Find(c);
        if (g.width > 0) {
            // This has to round the pen exactly as Place does, or the glyphs would leave the
            // measured box.
            const float x0 = static_cast<float>(x + start + (pen >> 6) + g.left);
            const float x1 = x0 + static_cast<float>(g.width);
            const float u0 = static_cast<float>(g.atlasX) / texW;
            const float u1 = static_cast<float>(g.atlasX + g.width) / texW;
            const int first = static_cast<int>(vertices.size());
            vertices.push_back({{x0, y0}, color, {u0, 0.0f}});
            vertices.push_back({{x1, y0}, color, {u1, 0.0f}});
            vertices.push_back({{x1, y1}, color, {u1, v1}});
            vertices.push_back({{x0, y1}, color, {u0, v1}});
            // Two triangles share the diagonal from top left to bottom right; with first = 4 the
            // indices are 4, 5, 6, 4, 6, 7.
            for (const int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
        }
        pen += g.advance;
    }
}

SDL_Texture* GlyphAtlas::texture(SDL_Color tint) { return m_textures ? m_textures->For(tint, SDL_BLENDMODE_BLEND) : nullptr; }

}  // namespace pimo::platform

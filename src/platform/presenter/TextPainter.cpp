/*
 * Lays out text as lines of pieces and draws them through the current draw list. Measure and Draw
 * both ask LayoutOf, which finds a kept layout or has Build parse the spans, cut them into pieces,
 * measure these and break them into lines. Draw then walks the lines, gathering figures into quads
 * and sending other pieces one by one. Layouts hold plain pointers into the piece cache, so using
 * a layout also marks its pieces as used. EndFrame advances the frame count that all these marks
 * are compared with and clears out what has gone unused.
 */
#include "platform/presenter/TextPainter.hpp"

#include "platform/text/Utf8.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace pimo::platform {

namespace {

// The no-break space U+00A0 is not listed, so it counts as part of a word and no line breaks at
// it.
bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Clamps before rounding, so 0.5 becomes 128 and 1.3 becomes 255; the extra alpha scales the alpha
// channel alone.
SDL_Color Bytes(const Color& c, float alpha) {
    const auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a * alpha)};
}

}  // namespace

// The unit that line breaking moves around: one font, one span, one kind. It owns its text but not
// what it points to: the span lives in the layout, the entry in the piece cache and the metrics in
// the painter.
struct TextPainter::Piece {
    enum class Kind { Word, Space, Sprite };
    Kind kind = Kind::Word;
    std::string text;
    FontFace face = FontFace::Latin;
    bool bold = false;
    bool italic = false;
    int size = 16;
    bool underline = false;
    bool strike = false;
    bool glued = false;  // no line break before it
    const RichSpan* span = nullptr;  // its colour, unless the span has none, is the style's
    float width = 0.0f;
    float lead = 0.0f;  // room before it: an indent set mid-line moves the pen on to it
    float ascent = 0.0f;
    float lineSkip = 0.0f;
    Entry* entry = nullptr;
    const GlyphMetrics* figures = nullptr;  // a word of figures drawn from its font's atlas (then no entry)
};

// The width leaves out the indent, so code that needs the full extent adds the two.
struct TextPainter::Line {
    std::vector<Piece> pieces;
    float width = 0.0f;  // without trailing spaces
    float height = 0.0f;
    float ascent = 0.0f;
    bool started = false;
    std::optional<TextAlignment> align;
    float indent = 0.0f;
    float lineHeightShare = 1.0f;

    // Empty again, keeping the room of its pieces.
    void Reset() {
        pieces.clear();
        width = height = ascent = indent = 0.0f;
        started = false;
        align.reset();
        lineHeightShare = 1.0f;
    }
};

// Colour, alignment and shadow are not recorded here because Draw applies them afterwards; a text
// that just changes colour keeps its layout.
struct TextPainter::Layout {
    // What it was laid out for.
    std::string text;
    float width = 0.0f;
    float pixelSize = 0.0f;
    float lineSpacing = 0.0f;
    float scale = 0.0f;
    bool wrap = false;
    bool richText = false;
    bool bold = false;

    std::vector<RichSpan> spans;  // the pieces point into these
    std::vector<Line> lines;
    std::int64_t lastUsed = 0;

    // Set up for `t` in a box `w` wide, keeping the room of its lists.
    void Reset(std::string_view t, float w, const TextStyle& style) {
        text.assign(t.data(), t.size());
        width = w;
        pixelSize = style.pixelSize;
        lineSpacing = style.lineSpacing;
        scale = style.scale;
        wrap = style.wrap;
        richText = style.richText;
        bold = style.bold;
        lastUsed = 0;
    }
    // Needed because two texts can share a hash. The cheap comparisons come first and the text
    // last; floats must be exactly equal, so a box a fraction wider gets a layout of its own.
    bool Matches(std::string_view t, float w, const TextStyle& style) const {
        return width == w && pixelSize == style.pixelSize && lineSpacing == style.lineSpacing &&
               scale == style.scale && wrap == style.wrap && richText == style.richText && bold == style.bold &&
               text == t;
    }
};

namespace {

// The result depends on order, so a width of 16 with a size of 20 does not simply hash like a
// width of 20 with a size of 16.
std::size_t Mix(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Hashes the bit pattern: 0.0 and -0.0 are equal to Matches but hash apart, which costs a second
// layout and nothing else.
std::size_t Bits(float value) {
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Covers the same settings as Matches. A setting that shapes the layout must be in Matches, or a
// wrong layout is returned; leaving it out here would just make more collisions.
std::size_t LayoutHash(std::string_view text, float width, const TextStyle& style) {
    std::size_t h = std::hash<std::string_view>{}(text);
    h = Mix(h, Bits(width));
    h = Mix(h, Bits(style.pixelSize));
    h = Mix(h, Bits(style.lineSpacing));
    h = Mix(h, Bits(style.scale));
    return Mix(h, (style.wrap ? 1u : 0u) | (style.richText ? 2u : 0u) | (style.bold ? 4u : 0u));
}

// Bit 0 is the face, bit 1 bold, bit 2 italic and the size sits above them: bold Latin at 20 gives
// 2 + 160 = 162. Render unpacks the same bits, so the two must change together.
std::uint32_t FontBits(FontFace face, bool bold, bool italic, int pixelSize) {
    return (face == FontFace::Latin ? 0u : 1u) | (bold ? 2u : 0u) | (italic ? 4u : 0u) |
           (static_cast<std::uint32_t>(pixelSize) << 3);
}

// The draw list is told first, while the pointer still names a living texture.
void Destroy(SDL_Texture* texture) {
    if (!texture) return;
    DrawList::PictureGone(texture);
    SDL_DestroyTexture(texture);
}

}  // namespace

// Stored keys hash through the same view, which lets Lookup search the cache with a string_view
// and build no string on a hit.
std::size_t TextPainter::PieceKeyHash::operator()(const PieceKeyView& key) const {
    return Mix(std::hash<std::string_view>{}(key.text), key.font);
}

TextPainter::TextPainter(SDL_Renderer* renderer, FontLibrary& fonts)
    : m_renderer(renderer), m_direct(renderer), m_fonts(fonts) {
    // Layouts made ahead, with room for a line of a few words: a new text
    // takes one of these, and later one that went unused.
    m_layouts.reserve(4 * kSpareLayouts);
    m_spareLayouts.reserve(kSpareLayouts);
    for (std::size_t i = 0; i < kSpareLayouts; ++i) {
        auto layout = std::make_unique<Layout>();
        layout->spans.reserve(4);
        layout->lines.resize(1);
        layout->lines.front().pieces.reserve(8);
        // A map node can be had just by inserting and extracting, so each layout passes through
        // the map under a dummy key; LayoutOf sets the real one. The map ends up empty.
        m_spareLayouts.push_back(m_layouts.extract(m_layouts.emplace(0, std::move(layout))));
    }
    m_quadVertices.reserve(256);
    m_quadIndices.reserve(384);
}

TextPainter::~TextPainter() {
    for (auto& [key, entry] : m_cache) {
        Destroy(entry.texture);
        Destroy(entry.shadowTexture);
    }
}

// Drawn in white because a tint multiplies the texture's colour, so one texture serves each colour
// of the same piece. Both sizes are read from the surface before it is freed.
SDL_Texture* TextPainter::Render(std::uint32_t fontBits, const std::string& text, int* width, int* height) {
    const FontFace face = (fontBits & 1u) ? FontFace::Korean : FontFace::Latin;
    TTF_Font* font = m_fonts.Font(face, (fontBits & 2u) != 0, static_cast<int>(fontBits >> 3), (fontBits & 4u) != 0);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    if (width) *width = surface->w;
    if (height) *height = surface->h;
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    DrawList::PictureChanged(texture);
    return texture;
}

// Renders the piece a second time from its cache key. If that fails the ordinary texture is
// returned, and the next call tries again.
SDL_Texture* TextPainter::ShadowTexture(Entry& entry) {
    if (!entry.shadowTexture && entry.texture && entry.key) entry.shadowTexture = Render(entry.key->font, entry.key->text);
    return entry.shadowTexture ? entry.shadowTexture : entry.texture;
}

// Entries are never removed and sit behind unique_ptr, so the pointers that pieces keep to them
// survive a rehash of the map.
const GlyphMetrics& TextPainter::MetricsFor(FontFace face, bool bold, int pixelSize) {
    const std::uint32_t fontBits = FontBits(face, bold, false, pixelSize);
    auto it = m_figureMetrics.find(fontBits);
    if (it == m_figureMetrics.end())
        it = m_figureMetrics.emplace(fontBits, std::make_unique<GlyphMetrics>(m_fonts.Font(face, bold, pixelSize))).first;
    return *it->second;
}

// An atlas that could not be made is kept as well, so the attempt is not repeated at each draw;
// the caller gets nullptr and renders the word instead.
GlyphAtlas* TextPainter::AtlasFor(FontFace face, bool bold, int pixelSize) {
    const std::uint32_t fontBits = FontBits(face, bold, false, pixelSize);
    auto it = m_atlases.find(fontBits);
    if (it == m_atlases.end())
        it = m_atlases
                 .emplace(fontBits, std::make_unique<GlyphAtlas>(m_renderer, m_fonts.Font(face, bold, pixelSize),
                                                                 MetricsFor(face, bold, pixelSize)))
                 .first;
    it->second->lastUsed = m_frame;
    return it->second->ok() ? it->second.get() : nullptr;
}

// Has to run before anything else is drawn and before the texture changes, or gathered figures
// would land above later pieces or use the wrong picture. Clearing keeps the vectors' capacity.
void TextPainter::FlushQuads() {
    if (!m_quadIndices.empty())
        m_out->Geometry(m_quadTexture, m_quadVertices.data(), static_cast<int>(m_quadVertices.size()),
                        m_quadIndices.data(), static_cast<int>(m_quadIndices.size()), SDL_BLENDMODE_BLEND);
    m_quadVertices.clear();
    m_quadIndices.clear();
    m_quadTexture = nullptr;
}

// Returns a pointer into the cache, whose elements stay in place when it rehashes, so it holds
// until EndFrame erases the entry. Without a font nothing is cached and nullptr comes back.
TextPainter::Entry* TextPainter::Lookup(FontFace face, bool bold, bool italic, int pixelSize, std::string_view text) {
    const std::uint32_t fontBits = FontBits(face, bold, italic, pixelSize);
    if (auto it = m_cache.find(PieceKeyView{fontBits, text}); it != m_cache.end()) {
        it->second.lastUsed = m_frame;
        return &it->second;
    }
    TTF_Font* font = m_fonts.Font(face, bold, pixelSize, italic);
    if (!font) return nullptr;
    const std::string textCopy(text);  // SDL_ttf wants it terminated
    Entry entry;
    entry.ascent = TTF_FontAscent(font);
    entry.lineSkip = TTF_FontLineSkip(font);
    entry.height = TTF_FontHeight(font);
    entry.lastUsed = m_frame;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, textCopy.c_str(), &w, &h) == 0) entry.width = w;
    // Blank pieces need a width but no texture, so they stop at the measurement above.
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
    if (!blank && entry.width > 0) {
        int rendered = 0;
        int tall = 0;
        entry.texture = Render(fontBits, textCopy, &rendered, &tall);
        if (entry.texture) {
            // The picture's own size replaces the measured one, since Draw copies it at this size
            // and must not stretch it.
            entry.width = rendered;
            entry.height = tall;
        }
    }
    const auto it = m_cache.emplace(PieceKey{fontBits, textCopy}, entry).first;
    // Points at the key stored in the map, not at a local copy, so ShadowTexture can still read it
    // later.
    it->second.key = &it->first;
    return &it->second;
}

// The result stays valid for the rest of the frame: it is marked with the current frame, and
// layouts so marked are not taken for reuse. More texts than spares in one frame make the map grow
// instead.
const TextPainter::Layout& TextPainter::LayoutOf(std::string_view text, float width, const TextStyle& style) {
    const std::size_t hash = LayoutHash(text, width, style);
    Layout* layout = nullptr;
    for (auto [it, end] = m_layouts.equal_range(hash); it != end; ++it)
        if (it->second->Matches(text, width, style)) {
            layout = it->second.get();
            break;
        }
    if (!layout) {
        // A spare layout, or else the one unused longest (not this frame, so
        // none handed out this frame is laid out anew), or else a new one.
        Layouts::node_type node;
        if (!m_spareLayouts.empty()) {
            node = std::move(m_spareLayouts.back());
            m_spareLayouts.pop_back();
        } else {
            auto oldest = m_layouts.end();
            for (auto it = m_layouts.begin(); it != m_layouts.end(); ++it)
                if (it->second->lastUsed < m_frame &&
                    (oldest == m_layouts.end() || it->second->lastUsed < oldest->second->lastUsed))
                    oldest = it;
            if (oldest != m_layouts.end()) node = m_layouts.extract(oldest);
        }
        Layouts::iterator made;
        if (node) {
            // A key can be changed while its node is outside the map, so the node and its layout
            // move to the new hash without a new allocation.
            node.key() = hash;
            made = m_layouts.insert(std::move(node));
        } else {
            made = m_layouts.emplace(hash, std::make_unique<Layout>());
        }
        layout = made->second.get();
        layout->Reset(text, width, style);
        Build(*layout, style);
    }
    // Its pieces stay cached as long as the layout does.
    layout->lastUsed = m_frame;
    for (const Line& line : layout->lines)
        for (const Piece& piece : line.pieces)
            if (piece.entry) piece.entry->lastUsed = m_frame;
    return *layout;
}

// Works in three passes: cut the spans into pieces, measure each piece, then place the pieces on
// lines. The piece and break lists are members shared between calls, so one Build must finish
// before another starts.
void TextPainter::Build(Layout& layout, const TextStyle& style) {
    // Parses the layout's own copy of the text, not the caller's view, which may be gone by the
    // next frame.
    const std::string_view text = layout.text;
    const float width = layout.width;
    std::vector<RichSpan>& spans = layout.spans;
    if (style.richText) RichText::Parse(text, spans);
    else RichText::Plain(text, spans);

    // With no wrapping or no width the limit is infinite, so the overflow test further down never
    // succeeds.
    const float avail = style.wrap && width > 0.0f ? width : std::numeric_limits<float>::infinity();
    const int baseSize = std::clamp(static_cast<int>(std::lround(style.pixelSize)), FontLibrary::kMinPixelSize,
                                    FontLibrary::kMaxPixelSize);
    // Used when the font is missing: a size of 20 gives lines of 23.4.
    float baseLineSkip = static_cast<float>(baseSize) * 1.17f;
    if (TTF_Font* f = m_fonts.Font(FontFace::Latin, style.bold, baseSize))
        baseLineSkip = static_cast<float>(TTF_FontLineSkip(f));

    // Pieces: words of one font, runs of spaces, sprites, line breaks.
    std::vector<Piece>& pieces = m_pieces;
    std::vector<std::size_t>& breaks = m_breaks;  // piece indices that start a new line
    pieces.clear();
    breaks.clear();
    // Carried from span to span, so a word whose colour changes halfway is two pieces with the
    // second glued to the first. It starts true because nothing precedes the first piece.
    bool afterSpace = true;
    for (const RichSpan& span : spans) {
        // Sizes in pixels come from tags in layout units and need the scale: 20 at a scale of 1.5
        // is 30. Relative sizes multiply a size that is already in draw pixels.
        const float sizeF = span.sizePixels ? *span.sizePixels * style.scale : style.pixelSize * span.sizeScale;
        const int size = std::clamp(static_cast<int>(std::lround(sizeF)), FontLibrary::kMinPixelSize,
                                    FontLibrary::kMaxPixelSize);
        Piece base;
        base.bold = style.bold || span.bold;
        base.italic = span.italic;
        base.size = size;
        base.underline = span.underline;
        base.strike = span.strike;
        base.span = &span;
        if (span.lineBreak) {
            // Stores the index of the piece to come. Two breaks between pieces 0 and 1 store 1
            // twice, which later gives an empty line between them.
            breaks.push_back(pieces.size());
            afterSpace = true;
            continue;
        }
        if (span.gap) {
            Piece p = base;
            p.kind = Piece::Kind::Space;
            p.glued = span.noBreak;
            // A gap of 10 pixels and 0.5 em at scale 2 and size 20 is 20 + 10 = 30 wide.
            p.width = span.gapPixels * style.scale + span.gapEms * static_cast<float>(size);
            p.lineSkip = baseLineSkip * static_cast<float>(size) / static_cast<float>(baseSize);
            p.ascent = p.lineSkip * 0.8f;
            pieces.push_back(std::move(p));
            afterSpace = true;
            continue;
        }
        if (span.sprite) {
            Piece p = base;
            p.kind = Piece::Kind::Sprite;
            // A sprite straight after a word stays on that word's line; one after a space may
            // wrap.
            p.glued = !afterSpace;
            p.width = static_cast<float>(size);
            p.ascent = static_cast<float>(size) * 0.9f;
            p.lineSkip = baseLineSkip * static_cast<float>(size) / static_cast<float>(baseSize);
            pieces.push_back(std::move(p));
            afterSpace = false;
            continue;
        }
        std::size_t i = 0;
        const std::string_view s = span.text;
        while (i < s.size()) {
            const std::size_t start = i;
            const char32_t cp = Utf8::Next(s, i);
            const bool space = IsSpace(cp);
            // Spaces take the Latin face whatever surrounds them, so a run of them is not split by
            // font.
            const FontFace face = space ? FontFace::Latin : m_fonts.FaceFor(cp);
            Piece* last = pieces.empty() ? nullptr : &pieces.back();
            // A piece grows just within one span and one face. A word mixing Latin and Korean
            // letters becomes several pieces, glued so that it still wraps as one.
            const bool continues = last && last->span == &span &&
                                   ((space && last->kind == Piece::Kind::Space) ||
                                    (!space && last->kind == Piece::Kind::Word && last->face == face));
            if (continues) {
                last->text.append(s.substr(start, i - start));
            } else {
                Piece p = base;
                p.kind = space ? Piece::Kind::Space : Piece::Kind::Word;
                p.face = face;
                p.text.assign(s.substr(start, i - start));
                p.glued = span.noBreak || (!space && !afterSpace);
                pieces.push_back(std::move(p));
            }
            afterSpace = space;
        }
    }
    // Measured after cutting, because a piece's text can grow until the next one starts.
    for (Piece& p : pieces) {
        if (p.kind == Piece::Kind::Sprite || p.span->gap) continue;
        // Figures come from their font's atlas, where it draws them as SDL_ttf renders the word; laid
        // out from the glyphs' metrics alone, so a text measured at a size it is not drawn at makes no atlas.
        if (m_useAtlases && p.kind == Piece::Kind::Word && !p.italic && GlyphMetrics::Keeps(p.text))
            if (const GlyphMetrics& metrics = MetricsFor(p.face, p.bold, p.size); metrics.Width(p.text) >= 0) {
                p.figures = &metrics;
                p.width = static_cast<float>(metrics.Width(p.text));
                p.ascent = static_cast<float>(metrics.ascent());
                p.lineSkip = static_cast<float>(metrics.lineSkip());
                continue;
            }
        // Without an entry the piece keeps a width and height of zero: it takes no room and Draw
        // shows nothing for it.
        p.entry = Lookup(p.face, p.bold, p.italic, p.size, p.text);
        if (p.entry) {
            p.width = static_cast<float>(p.entry->width);
            p.ascent = static_cast<float>(p.entry->ascent);
            p.lineSkip = static_cast<float>(p.entry->lineSkip);
        }
    }

    std::vector<Line>& lines = layout.lines;
    // Keeps the first line's piece storage for reuse. At least one line exists from here on, so an
    // empty text is one line high and lines.back() is valid.
    lines.resize(1);
    lines.front().Reset();
    std::size_t nextBreak = 0;
    bool wrapped = false;  // the current line began by wrapping
    float x = 0.0f;
    // Shares are taken of the wrap width, or of the box when the limit is infinite: 0.25 of 400
    // plus 10 pixels at scale 1.5 is 115.
    const auto indentOf = [&](const RichSpan& span) {
        return span.indentShare * (std::isfinite(avail) ? avail : width) + span.indentPixels * style.scale;
    };
    float penIndent = 0.0f;  // the indent in force on the current line
    // The first piece placed on a line fixes its alignment, indent and height share; later spans
    // on that line do not change them.
    const auto startLine = [&](Line& line, const Piece& first) {
        if (line.started) return;
        line.started = true;
        const RichSpan& span = *first.span;
        line.align = span.align;
        line.indent = indentOf(span);
        line.lineHeightShare = span.lineHeightShare.value_or(1.0f);
        penIndent = line.indent;
    };
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        // A loop, since several breaks can name the same piece; each one adds a line.
        while (nextBreak < breaks.size() && breaks[nextBreak] == k) {
            lines.emplace_back();
            x = 0.0f;
            wrapped = false;
            ++nextBreak;
        }
        Piece& p = pieces[k];
        Line* line = &lines.back();
        // A new indent within a line moves the pen on to it (never back over what is written).
        const float indent = indentOf(*p.span);
        // x counts from the line's indent. With a line indent of 20 and x at 50, a new indent of
        // 100 leads by 30; with x at 90 the result would be -10 and becomes 0.
        p.lead = line->started && indent != penIndent ? std::max(0.0f, indent - line->indent - x) : 0.0f;
        // Spaces never wrap but hang past the edge. A piece on an empty line stays there even if
        // it is too wide, so an overlong word sticks out of the box.
        if (p.kind != Piece::Kind::Space && !p.glued && !line->pieces.empty()) {
            // Glued pieces move together: with 100 available and x at 50, pieces of 30 and 25 make
            // 105, so both go to the next line although the first would fit.
            float group = p.width;
            for (std::size_t g = k + 1; g < pieces.size() && pieces[g].glued && pieces[g].kind != Piece::Kind::Space;
                 ++g)
                group += pieces[g].width;
            if (x + p.lead + group > avail - line->indent) {
                lines.emplace_back();
                // Adding a line can move the whole vector, so the pointer is fetched again.
                line = &lines.back();
                x = 0.0f;
                p.lead = 0.0f;
                wrapped = true;
            }
        }
        if (p.kind == Piece::Kind::Space && wrapped && line->pieces.empty()) continue;
        startLine(*line, p);
        penIndent = indent;
        x += p.lead + p.width;
        // x counts spaces, but the width is updated at other pieces alone, so trailing spaces do
        // not shift centred or right-aligned text.
        if (p.kind != Piece::Kind::Space) line->width = x;
        line->ascent = std::max(line->ascent, p.ascent);
        line->height = std::max(line->height, p.lineSkip);
        line->pieces.push_back(std::move(p));
    }
    // Breaks after the last piece hold an index the loop above never reaches; a text ending in a
    // break gets its empty last line here.
    while (nextBreak < breaks.size()) {  // trailing line breaks
        lines.emplace_back();
        ++nextBreak;
    }
    for (Line& line : lines) {
        // Lines that got no height from pieces, such as empty ones, take that of the base font.
        if (line.height <= 0.0f) {
            line.height = baseLineSkip;
            line.ascent = baseLineSkip * 0.8f;
        }
        // The ascent is not scaled, so extra spacing falls below the text: a height of 24 at
        // spacing 1.5 becomes 36 with the baseline where it was.
        line.height *= line.lineHeightShare * style.lineSpacing;
    }
    pieces.clear();
}

// Uses the same kept layout as Draw, so measuring and then drawing with the same width and style
// lays the text out once.
std::pair<float, float> TextPainter::Measure(std::string_view text, float width, const TextStyle& style) {
    const Layout& layout = LayoutOf(text, width, style);
    float w = 0.0f;
    float h = 0.0f;
    for (const Line& line : layout.lines) {
        w = std::max(w, line.width + line.indent);
        h += line.height;
    }
    return {w, h};
}

void TextPainter::Draw(std::string_view text, const PixelRect& box, const TextStyle& style, float alpha,
                       const SpriteDrawer& sprites) {
    if (text.empty() || alpha <= 0.0f) return;
    const std::vector<Line>& lines = LayoutOf(text, box.w, style).lines;
    float total = 0.0f;
    for (const Line& line : lines) total += line.height;
    float y = box.y;
    // Text taller than the box spills over evenly: 60 in a box of 40 starts 10 above it. The room
    // of an overlong line below works the same way.
    if (style.vertical == TextVerticalAlignment::Middle) y += (box.h - total) * 0.5f;
    if (style.vertical == TextVerticalAlignment::Bottom) y += box.h - total;

    for (const Line& line : lines) {
        const TextAlignment align = line.align.value_or(style.horizontal);
        const float room = box.w - line.indent - line.width;
        float x = box.x + line.indent;
        if (align == TextAlignment::Center) x += room * 0.5f;
        if (align == TextAlignment::Right) x += room;
        // All pieces of a line share this baseline and start at it minus their own ascent, so
        // small and large text line up at the foot.
        const float baseline = y + line.ascent;
        for (const Piece& p : line.pieces) {
            x += p.lead;
            const SDL_Color c = Bytes(p.span->color.value_or(style.color), alpha);
            // Figures whose atlas cannot be made are rendered as a word.
            GlyphAtlas* atlas = p.figures && c.a > 0 ? AtlasFor(p.face, p.bold, p.size) : nullptr;
            // Figures were laid out without an entry, so the fallback asks the cache at draw time;
            // after the first time this is a plain cache hit.
            Entry* entry = p.figures && c.a > 0 && !atlas ? Lookup(p.face, p.bold, p.italic, p.size, p.text)
                                                : p.entry;
            if (atlas) {
                // The figures of a line, and the spaces between them, gather into one command.
                SDL_Texture* texture = atlas->texture(c);
                // One command has one texture, so quads gathered from another have to go out
                // first.
                if (texture != m_quadTexture) FlushQuads();
                m_quadTexture = texture;
                atlas->Append(p.text, static_cast<int>(std::round(x)), static_cast<int>(std::round(baseline - p.ascent)),
                              c, m_quadVertices, m_quadIndices);
            } else if (p.kind == Piece::Kind::Sprite) {
                FlushQuads();
                const PixelRect spriteBox{x, baseline - p.ascent, p.width, p.width};
                if (sprites) {
                    sprites(*p.span, spriteBox, alpha);
                } else {
                    m_out->Fill(SDL_FRect{spriteBox.x, spriteBox.y, spriteBox.w, spriteBox.h}, c, SDL_BLENDMODE_BLEND);
                }
            } else if (entry && entry->texture && c.a > 0) {
                FlushQuads();
                SDL_Texture* texture = style.shadow ? ShadowTexture(*entry) : entry->texture;
                // Rounded to whole pixels so the texture is not blurred between them; x itself
                // stays exact, so rounding errors do not add up along the line.
                const SDL_FRect dst{std::round(x), std::round(baseline - p.ascent), static_cast<float>(entry->width),
                                    static_cast<float>(entry->height)};
                m_out->Copy(texture, nullptr, dst, c);
            }
            // Spaces pass this test too, which keeps a line under several words unbroken.
            if ((p.underline || p.strike) && p.kind != Piece::Kind::Sprite && c.a > 0) {
                FlushQuads();
                // Size 28 gives 2 pixels; smaller sizes never go below 1.
                const float thickness = std::max(1.0f, std::round(static_cast<float>(p.size) / 14.0f));
                if (p.underline) m_out->Fill(SDL_FRect{x, baseline + thickness, p.width, thickness}, c, SDL_BLENDMODE_BLEND);
                if (p.strike)
                    m_out->Fill(SDL_FRect{x, baseline - p.ascent * 0.35f, p.width, thickness}, c, SDL_BLENDMODE_BLEND);
            }
            x += p.width;
        }
        y += line.height;
    }
    // Sends figures at the end of the text and leaves the scratch empty, as the next call may draw
    // into another list.
    FlushQuads();
}

// Meant to run once per frame. The sweep comes every 60 frames and drops what went unused for more
// than 300, so a piece goes 301 to 360 frames after its last use.
void TextPainter::EndFrame() {
    ++m_frame;
    if (m_frame % 60 != 0) return;
    // Layouts first: the pieces they use were used as recently as they were.
    for (auto it = m_layouts.begin(); it != m_layouts.end();) {
        if (m_frame - it->second->lastUsed <= kKeepUnusedFrames) {
            ++it;
        } else if (m_spareLayouts.size() < kSpareLayouts) {
            const auto next = std::next(it);
            // A spare may still point at entries erased below; LayoutOf resets and rebuilds it
            // before its pieces are read.
            m_spareLayouts.push_back(m_layouts.extract(it));
            it = next;
        } else {
            it = m_layouts.erase(it);
        }
    }
    for (auto it = m_atlases.begin(); it != m_atlases.end();) {
        if (m_frame - it->second->lastUsed > kKeepUnusedFrames) it = m_atlases.erase(it);
        else ++it;
    }
    // LayoutOf marks a layout's entries together with the layout, so no layout left in the map
    // points at an entry erased here.
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (m_frame - it->second.lastUsed > kKeepUnusedFrames) {
            Destroy(it->second.texture);
            Destroy(it->second.shadowTexture);
            it = m_cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace pimo::platform

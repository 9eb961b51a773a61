// The engine's own triangle filler against SDL's software renderer: every
// pixel the same, for a table of awkward triangles, for many random ones
// and for a whole view (sky bands, opaque and see-through triangles mixed).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/presenter/SdlRuntime.hpp"
#include "platform/presenter/SoftRasteriser.hpp"

using namespace pimo::platform;

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 72;

// The texture coordinates can stay zero because the only texture used is a single white pixel.
SDL_Vertex V(float x, float y, SDL_Color c) { return {{x, y}, c, {0.0f, 0.0f}}; }

// A surface drawn by SDL's software renderer, starting from a patterned background.
class SdlCanvas {
public:
    SdlCanvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        // The renderer draws straight into the surface's memory, which is why the pixels can be
        // filled and compared without a read-back call.
        renderer = SDL_CreateSoftwareRenderer(surface);
        white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        // Opaque white leaves the corner colours unchanged when SDL multiplies them with the
        // texture.
        const Uint32 pixel = 0xFFFFFFFFu;
        SDL_UpdateTexture(white, nullptr, &pixel, 4);
        // For textured geometry SDL takes the blend mode from the texture, not from the renderer,
        // so it has to be set here.
        SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
        auto* p = static_cast<Uint32*>(surface->pixels);
        // Neighbouring pixels differ, so a stray or wrongly blended pixel shows up against the
        // background. Pixel (1, 1), for instance, is 0xFF253501. The pitch is in bytes, hence the
        // division by four.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                p[y * (surface->pitch / 4) + x] = 0xFF000000u | static_cast<Uint32>((x * 37) & 0xFF) << 16 |
                                                  static_cast<Uint32>((y * 53) & 0xFF) << 8 |
                                                  static_cast<Uint32>((x * y) & 0xFF);
        // Taken after the pattern is written and before anything is drawn, so both sides start out
        // equal. Whole rows are copied, which lets one index address the same pixel in both.
        copy.assign(static_cast<Uint32*>(surface->pixels),
                    static_cast<Uint32*>(surface->pixels) + (surface->pitch / 4) * kHeight);
    }
    // The texture goes before its renderer and the renderer before the surface it draws on. SDL
    // itself is still running, as members are destroyed only after this body.
    ~SdlCanvas() {
        SDL_DestroyTexture(white);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Draws as the world drawer does: opaque runs unblended, see-through ones through the white picture.
    void Triangles(const std::vector<SDL_Vertex>& v) {
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            // The first corner decides for the whole triangle, so corners of one triangle must be
            // all opaque or all see-through. Alphas of 40, 230 and 100 count as see-through.
            const bool opaque = v[i].color.a == 255;
            SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer, opaque ? nullptr : white, v.data() + i, 3, nullptr, 0);
        }
        // SDL queues its draw calls; without the flush the surface could be compared before they
        // are carried out.
        SDL_RenderFlush(renderer);
    }
    // A view onto the copy, not a new buffer: it must not outlive the canvas. Its pitch is in
    // pixels where SDL's is in bytes. Without a clip the whole picture is open to drawing.
    PixelTarget Ours(const SDL_Rect* clip = nullptr) {
        PixelTarget t;
        t.pixels = copy.data();
        t.pitch = surface->pitch / 4;
        t.width = kWidth;
        t.height = kHeight;
        t.clip = clip ? *clip : SDL_Rect{0, 0, kWidth, kHeight};
        return t;
    }
    // The pixels where SDL's and ours differ, with the first of them.
    std::string Differences() const {
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        int count = 0;
        std::string first;
        // Compares the full 32 bits, alpha included. With 96 pixels to a row, index 205 is
        // reported as (13, 2). An empty string means no difference.
        for (std::size_t i = 0; i < copy.size(); ++i) {
            if (p[i] == copy[i]) continue;
            if (count++ == 0) {
                char line[96];
                std::snprintf(line, sizeof line, " first at (%d, %d): SDL %08X, ours %08X",
                              static_cast<int>(i % (surface->pitch / 4)), static_cast<int>(i / (surface->pitch / 4)),
                              p[i], copy[i]);
                first = line;
            }
        }
        return count ? std::to_string(count) + " pixels differ;" + first : "";
    }

    // Declared first, so SDL is started before the constructor's body uses it and stopped after
    // the destructor's body has freed everything.
    SdlRuntime sdl{0};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* white = nullptr;
    std::vector<Uint32> copy;  // ours, drawn from the same background
};

constexpr SDL_Color kRed{220, 40, 30, 255};
constexpr SDL_Color kGreen{30, 200, 60, 255};
constexpr SDL_Color kBlue{20, 50, 230, 255};
constexpr SDL_Color kGlass{120, 200, 255, 100};

struct Case {
    const char* name;
    std::vector<SDL_Vertex> corners;
};

TEST(SoftRasteriserTest, FillsEachTriangleAsSdlDoes) {
    const SDL_Color fadeA{255, 255, 255, 40};
    const SDL_Color fadeB{0, 90, 30, 230};
    // Entries 8 and 9 are picked by index below to make a square, so new cases must not be put in
    // front of them. Both windings are listed because either must fill the same as in SDL.
    const std::vector<Case> cases = {
        {"flat, clockwise", {V(10, 10, kRed), V(60, 14, kRed), V(30, 50, kRed)}},
        {"flat, anticlockwise", {V(10, 10, kRed), V(30, 50, kRed), V(60, 14, kRed)}},
        {"fractional corners", {V(10.7f, 10.2f, kBlue), V(60.5f, 14.9f, kBlue), V(30.1f, 50.6f, kBlue)}},
        {"shaded", {V(5, 3, kRed), V(90, 20, kGreen), V(40, 70, kBlue)}},
        {"thin", {V(4, 4, kGreen), V(90, 6, kGreen), V(4, 5, kGreen)}},
        {"sliver", {V(3, 2, kRed), V(93, 70, kBlue), V(4, 3, kGreen)}},
        {"one pixel", {V(20, 20, kRed), V(21, 20, kRed), V(20, 21, kRed)}},
        {"degenerate", {V(10, 10, kRed), V(50, 50, kRed), V(30, 30, kRed)}},
        {"shared edge, left half", {V(10, 10, kRed), V(80, 60, kRed), V(10, 60, kRed)}},
        {"shared edge, right half", {V(10, 10, kBlue), V(80, 10, kBlue), V(80, 60, kBlue)}},
        {"clipped on every side", {V(-40, -30, kRed), V(200, 20, kGreen), V(30, 150, kBlue)}},
        {"negative corners", {V(-5.5f, -3.7f, kGreen), V(40.2f, -0.4f, kRed), V(-0.6f, 30.9f, kBlue)}},
        {"off the picture", {V(-50, -50, kRed), V(-10, -40, kRed), V(-30, -5, kRed)}},
        {"see-through, flat", {V(5, 5, kGlass), V(80, 15, kGlass), V(30, 65, kGlass)}},
        {"see-through, shaded", {V(5, 60, fadeA), V(90, 50, fadeB), V(40, 2, kGlass)}},
        {"see-through, clipped", {V(-30, 10, kGlass), V(130, 30, kGlass), V(50, 100, kGlass)}},
        {"large, shaded", {V(-900, -700, kRed), V(1500, 40, kGreen), V(20, 1800, kBlue)}},
    };
    for (const Case& c : cases) {
        // A fresh canvas for each case keeps one difference from being reported again under later
        // names.
        SdlCanvas canvas;
        canvas.Triangles(c.corners);
        SoftRasteriser::FillTriangle(canvas.Ours(), c.corners.data());
        EXPECT_EQ(canvas.Differences(), "") << c.name;
    }
    // Both halves of a square, one after the other: each pixel of the diagonal once.
    SdlCanvas canvas;
    // The halves meet along the line from (10, 10) to (80, 60). One is red and the other blue, so
    // a diagonal pixel given to the wrong half shows as a difference.
    std::vector<SDL_Vertex> square = cases[8].corners;
    square.insert(square.end(), cases[9].corners.begin(), cases[9].corners.end());
    // Columns 12 to 61 and rows 7 to 37, which cuts the square on the left, right and bottom. SDL
    // gets the clip through its renderer, ours through the target.
    const SDL_Rect clip{12, 7, 50, 31};
    SDL_RenderSetClipRect(canvas.renderer, &clip);
    canvas.Triangles(square);
    SoftRasteriser::FillTriangle(canvas.Ours(&clip), square.data());
    SoftRasteriser::FillTriangle(canvas.Ours(&clip), square.data() + 3);
    EXPECT_EQ(canvas.Differences(), "") << "a square in a clip rectangle";
}

// Makes count triangles, three corners each, with every seeThroughEvery-th one see-through: 4
// picks numbers 3 and 7 out of ten, and 0 makes all of them opaque.
std::vector<SDL_Vertex> RandomTriangles(std::mt19937& random, int count, int seeThroughEvery) {
    // Corners may fall up to 30 pixels outside the picture, so clipping at the edges is covered as
    // well.
    std::uniform_real_distribution<float> x(-30.0f, kWidth + 30.0f);
    std::uniform_real_distribution<float> y(-30.0f, kHeight + 30.0f);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<SDL_Vertex> v;
    for (int i = 0; i < count; ++i) {
        const bool seeThrough = seeThroughEvery > 0 && i % seeThroughEvery == seeThroughEvery - 1;
        // The remainder is 0 to 254 and never 255, which would send the triangle down the opaque
        // path.
        const Uint8 alpha = seeThrough ? static_cast<Uint8>(byte(random) % 255) : 255;
        const bool flat = i % 3 == 0;
        SDL_Color c{static_cast<Uint8>(byte(random)), static_cast<Uint8>(byte(random)),
                    static_cast<Uint8>(byte(random)), alpha};
        for (int k = 0; k < 3; ++k) {
            // Each corner gets a new colour but keeps the triangle's alpha; every third triangle
            // skips this and stays flat.
            if (!flat) c = {static_cast<Uint8>(byte(random)), static_cast<Uint8>(byte(random)),
                            static_cast<Uint8>(byte(random)), alpha};
            v.push_back(V(x(random), y(random), c));
        }
    }
    return v;
}

TEST(SoftRasteriserTest, FillsRandomTrianglesAsSdlDoes) {
    // A fixed seed makes the generator repeat its numbers on every run. It carries on through the
    // rounds, so each round still gets other triangles.
    std::mt19937 random(42);
    for (int round = 0; round < 40; ++round) {
        SdlCanvas canvas;
        const std::vector<SDL_Vertex> v = RandomTriangles(random, 10, 4);
        canvas.Triangles(v);
        const PixelTarget ours = canvas.Ours();
        for (std::size_t i = 0; i < v.size(); i += 3) SoftRasteriser::FillTriangle(ours, v.data() + i);
        ASSERT_EQ(canvas.Differences(), "") << "round " << round;
    }
}

// SDL's side of the sky only; ours is handed the same bands through Draw. A band covers the rows
// from y0 up to but not including y1, and the renderer's clip applies.
void FillSky(SdlCanvas& canvas, const SoftRasteriser::Band (&sky)[3]) {
    // Triangles leaves the draw mode as its last triangle needed it, so it is set again before
    // filling.
    SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_NONE);
    for (const auto& band : sky) {
        SDL_SetRenderDrawColor(canvas.renderer, band.color.r, band.color.g, band.color.b, 255);
        const SDL_Rect r{0, band.y0, kWidth, band.y1 - band.y0};
        SDL_RenderFillRect(canvas.renderer, &r);
    }
}

// A whole view: sky bands, then triangles back to front.
TEST(SoftRasteriserTest, DrawsAViewAsSdlDoes) {
    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        SdlCanvas canvas;
        // Every third round has no glass at all; in the others 5 of the 40 triangles are
        // see-through.
        std::vector<SDL_Vertex> v = RandomTriangles(random, 40, round % 3 == 0 ? 0 : 7);
        const SoftRasteriser::Band sky[3] = {
            {0, 20, {90, 140, 220, 255}}, {20, 45, {120, 170, 230, 255}}, {45, kHeight, {160, 200, 240, 255}}};
        // Odd rounds are clipped to columns 9 to 69 and rows 4 to 53, and outside that the
        // background must stay untouched on both sides.
        const SDL_Rect clip = round % 2 ? SDL_Rect{9, 4, 61, 50} : SDL_Rect{0, 0, kWidth, kHeight};
        SDL_RenderSetClipRect(canvas.renderer, &clip);
        FillSky(canvas, sky);
        canvas.Triangles(v);
        // One call draws the sky and then the triangles in array order, the order in which SDL was
        // given them.
        SoftRasteriser::Draw(canvas.Ours(&clip), sky, 3, v.data(), v.size());
        ASSERT_EQ(canvas.Differences(), "") << "round " << round;
    }
}

// Boxes of a view, as the kept world draws what changed: a mesh of quads
// sharing edges amid random triangles, glass among them, into three boxes.
TEST(SoftRasteriserTest, DrawsBoxesOfAViewAsSdlDoes) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byte(0, 255);
    // The boxes do not overlap and leave gaps between them, where both pictures must keep the
    // background.
    const SDL_Rect boxes[3] = {{2, 3, 30, 20}, {40, 10, 50, 30}, {5, 41, 80, 30}};
    const SoftRasteriser::Band sky[3] = {
        {0, 25, {90, 140, 220, 255}}, {25, 50, {120, 170, 230, 255}}, {50, kHeight, {160, 200, 240, 255}}};
    for (int round = 0; round < 6; ++round) {
        std::vector<SDL_Vertex> v = RandomTriangles(random, 30, 0);
        for (int gy = 0; gy < 6; ++gy)
            for (int gx = 0; gx < 8; ++gx) {
                // Quads 11.3 wide and 11.7 high, each column 0.4 lower than the one before. The
                // right-hand corners add the same 0.4, so they meet the next column's left-hand
                // ones on slanted edges at fractional positions.
                const float x = 3.5f + 11.3f * gx;
                const float y = 2.2f + 11.7f * gy + 0.4f * gx;
                const SDL_Color c{static_cast<Uint8>(byte(random)), static_cast<Uint8>(byte(random)), 90, 255};
                const SDL_Color d{c.r, 40, static_cast<Uint8>(byte(random)), 255};
                // Two triangles to a quad, both using the diagonal from top left to bottom right.
                for (const SDL_Vertex& corner : {V(x, y, c), V(x + 11.3f, y + 0.4f, d), V(x + 11.3f, y + 12.1f, c),
                                                 V(x, y, c), V(x + 11.3f, y + 12.1f, c), V(x, y + 11.7f, d)})
                    v.push_back(corner);
            }
        const std::vector<SDL_Vertex> more = RandomTriangles(random, 20, round % 2 ? 3 : 5);
        // In rounds 0 and 3 the extra triangles go in after the tenth, so opaque ones are drawn
        // over the glass; otherwise they come last. The offset of 30 corners is a multiple of
        // three, which keeps the triangles whole.
        v.insert(round % 3 ? v.end() : v.begin() + 30, more.begin(), more.end());
        SdlCanvas canvas;
        // SDL has one clip rectangle at a time, so its side replays the sky and the whole list for
        // each box.
        for (const SDL_Rect& box : boxes) {
            SDL_RenderSetClipRect(canvas.renderer, &box);
            FillSky(canvas, sky);
            canvas.Triangles(v);
        }
        // Ours takes all three boxes in a single call, with the target's own clip left at the full
        // picture.
        SoftRasteriser::Draw(canvas.Ours(), boxes, 3, sky, 3, v.data(), v.size());
        ASSERT_EQ(canvas.Differences(), "") << "round " << round;
    }
}

}  // namespace

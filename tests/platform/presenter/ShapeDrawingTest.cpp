// Rounded panels, outlines, shadows, gradients, icons, best-fit texts and
// the letterboxed view, drawn off-screen and read back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/presenter/Presenter.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

// What the backdrop looks like with the fog colour set in Open; the tests read a pixel close to
// this as nothing drawn there.
constexpr Rgba8 kGrey{128, 128, 128, 255};

// Compares each colour channel by itself and ignores alpha. A tolerance of 0 asks for the exact
// colour.
bool Near(Rgba8 p, Rgba8 q, int tolerance = 12) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance && std::abs(p.b - q.b) <= tolerance;
}
// Runs from 0 to 765; kGrey gives 384.
int Brightness(Rgba8 p) { return p.r + p.g + p.b; }

class ShapeDrawingTest : public ::testing::Test {
protected:
    // A grey view of `width` x `height` pixels; the canvas is laid out for
    // 720 x 1280, so at 360 x 640 one layout unit is half a pixel.
    void Open(int width = 360, int height = 640) {
        // Fog settings are static and outlive the test, which is why TearDown resets them.
        RenderSettings::SetFog(true);
        RenderSettings::SetFogColor(Color::Gray);
        presenter = Presenter::CreateOffscreen(width, height);
        ASSERT_TRUE(presenter);
        // Once attached, the presenter draws as the world is stepped, so Frame only has to step
        // and read.
        presenter->Attach(world.engine());
        canvas = &world.Create("Canvas");
        CanvasScaler& scaler = canvas->AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({720, 1280});
        // With a view of 9 to 16 the width and height ratios agree, so the weight has no effect:
        // 0.5 at 360 x 640 and 0.5625 at 405 x 720.
        scaler.SetMatchWidthOrHeight(0.5f);
        canvas->AddComponent<Canvas>();
    }
    // Puts back the static state that later tests in the same process would otherwise inherit, the
    // screen size included, since opening a presenter changes it.
    void TearDown() override {
        RenderSettings::Reset();
        Screen::SetSize(1080, 1920);
    }
    // Positions are layout units from the canvas centre with y up. At 360 x 640 a position (px,
    // py) lands on pixel (180 + px / 2, 320 - py / 2), so {0, 400} is centred on row 120.
    RectTransform& MakeRect(const Vector2& position, const Vector2& size) {
        GameObject& object = world.Create("Rect", &canvas->transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    Image& MakeImage(const Vector2& position, const Vector2& size, const Color& color) {
        Image& image = MakeRect(position, size).gameObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    // Each call advances the world by one step, so changes made since the last call are in the
    // picture. A failed read is reported and yields an empty image.
    PixelImage Frame() {
        world.Step(1);
        auto image = presenter->ReadPixels();
        EXPECT_TRUE(image);
        return image ? *image : PixelImage();
    }

    // Declared before the presenter so that it is destroyed after it: the presenter is attached to
    // this world's engine.
    HeadlessScene world;
    std::unique_ptr<Presenter> presenter;
    GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(ShapeDrawingTest, APanelHasRoundCornersAnOutlineInsideItsEdgeAndASoftShadowBelow) {
    Open();
    // 400 x 200 units at the centre: pixels x 80..280, y 270..370; corners of 30 px.
    Image& panel = MakeImage({0, 0}, {400, 200}, Color::Red);
    // 30 pixels, so the corner's circle is centred on (110, 300). The sample at (83, 273) is about
    // 38 pixels from there and so lies outside the curve.
    panel.SetCornerRadius(60);
    // 5 pixels wide and inside the edge: rows 270 to 274 along the top and columns 80 to 84 on the
    // left. Row 278 is already past it.
    panel.SetOutline(10, Color::White);
    // The shadow is moved 12 pixels down with a blur of 8. Its lower edge is at row 382 and the
    // blur ends near 390, so row 374 is dark and row 392 is plain backdrop.
    panel.SetShadow(Color::Black.WithAlpha(0.8f), {0, -24}, 16);
    const PixelImage image = Frame();

    EXPECT_EQ(image.At(180, 320), (Rgba8{255, 0, 0, 255})) << "the middle";
    EXPECT_TRUE(Near(image.At(83, 273), kGrey)) << "the rounded-off corner shows what lies behind";
    EXPECT_TRUE(Near(image.At(180, 272), Rgba8{255, 255, 255, 255})) << "the outline along the top edge";
    EXPECT_TRUE(Near(image.At(82, 320), Rgba8{255, 255, 255, 255})) << "the outline along the left edge";
    EXPECT_TRUE(Near(image.At(180, 278), Rgba8{255, 0, 0, 255})) << "inside the outline";
    EXPECT_LT(Brightness(image.At(180, 374)), Brightness(kGrey) - 60) << "the shadow just below the panel";
    EXPECT_GT(Brightness(image.At(180, 382)), Brightness(image.At(180, 376))) << "fading outward";
    EXPECT_TRUE(Near(image.At(180, 392), kGrey)) << "nothing beyond the blur";
    EXPECT_TRUE(Near(image.At(180, 262), kGrey)) << "no shadow above: it is offset downward";
}

TEST_F(ShapeDrawingTest, GradientsRunFromTheTopColourToTheBottomColour) {
    Open();
    // Set after Open, which touches only the fog; the other tests here leave the sky colour alone.
    RenderSettings::SetSkyColor(Color::Blue);
    // A band across the top third; the sky shows below it.
    Image& band = MakeImage({0, 400}, {720, 400}, Color::Green);
    band.SetGradientBottom(Color::Red);
    const PixelImage image = Frame();

    const Rgba8 top = image.At(180, 22);
    const Rgba8 middle = image.At(180, 120);
    const Rgba8 bottom = image.At(180, 218);
    EXPECT_GT(top.g, 230);
    EXPECT_LT(top.r, 25);
    EXPECT_NEAR(middle.r, 128, 16);
    EXPECT_NEAR(middle.g, 128, 16);
    EXPECT_GT(bottom.r, 230);
    EXPECT_LT(bottom.g, 25);

    // Both rows lie below the band, so they show bare sky.
    EXPECT_GT(image.At(10, 245).b, image.At(10, 635).b + 60) << "the sky is bluer higher up";
    EXPECT_TRUE(Near(image.At(10, 639), kGrey, 4)) << "and meets the fog colour at the bottom";
}

TEST_F(ShapeDrawingTest, IconsAreDrawnFromShapesInsideTheirSquare) {
    struct Case {
        ImageShape shape;
        Vector2 inside[2];   // in the icon's square, -1..1, y up
        Vector2 outside[2];  // background shows
        const char* why;
    };
    // The points are picked for what sets a shape apart. The gear's {0.9, 0} is on a tooth, while
    // {0.92, 0.38} is at nearly the full radius but falls in a gap; the bag's {0, 0.65} is the
    // hole under its handle.
    const Case cases[] = {
        {ImageShape::Coin, {{0.6f, 0}, {0, 0.9f}}, {{0.9f, 0.9f}, {-0.9f, -0.9f}}, "a disc"},
        {ImageShape::GachaCoin, {{0, 0}, {0.9f, 0}}, {{0.9f, 0.9f}, {-0.9f, 0.9f}}, "a disc with a star"},
        {ImageShape::Diamond, {{0, 0}, {0, -0.8f}}, {{0.9f, -0.8f}, {-0.9f, 0.8f}}, "a gem, pointed below"},
        {ImageShape::Gear, {{0.9f, 0}, {0.5f, 0.5f}}, {{0.92f, 0.38f}, {0.95f, 0.95f}}, "teeth with gaps between"},
        {ImageShape::Trophy, {{0, 0.5f}, {0, -0.8f}}, {{0.9f, -0.3f}, {-0.9f, 0.97f}}, "a cup on a base"},
        {ImageShape::Bag, {{0, -0.5f}, {0, 0.88f}}, {{0, 0.65f}, {0.95f, 0.9f}}, "a handle with a hole"},
        {ImageShape::Envelope, {{0.8f, -0.5f}, {0, -0.1f}}, {{0, 0.85f}, {0, -0.85f}}, "a wide letter"},
        {ImageShape::PlayTriangle, {{0, 0}, {-0.5f, 0.6f}}, {{0.8f, 0.6f}, {-0.8f, 0}}, "pointing right"},
        {ImageShape::Star, {{0, 0}, {0, 0.9f}}, {{0.9f, 0.9f}, {0, -0.9f}}, "five points"},
        {ImageShape::Heart, {{0, 0}, {-0.45f, 0.6f}}, {{0, 0.6f}, {0.8f, -0.6f}}, "two lobes and a point"},
        {ImageShape::Shirt, {{0, -0.5f}, {-0.8f, 0.4f}}, {{-0.8f, -0.5f}, {0, 0.97f}}, "a body with sleeves"},
        {ImageShape::Car, {{0, 0}, {0.55f, -0.45f}}, {{0, 0.85f}, {0, -0.85f}}, "a body on two wheels"},
    };
    Open();
    // A square of 200 px at the centre of the 360 x 640 view: centre (180, 320).
    Image& icon = MakeImage({0, 0}, {400, 400}, Color::FromBytes(255, 200, 40));
    for (const Case& c : cases) {
        // Every shape goes through the same checks, so the trace is what names the shape in a
        // failure.
        SCOPED_TRACE(c.why);
        icon.SetShape(c.shape);
        const PixelImage image = Frame();
        // Maps the icon's square to pixels, 100 to the unit, with y negated because image rows run
        // downward: {-0.5, 0.6} becomes (130, 260).
        const auto pixel = [&](const Vector2& p) {
            return image.At(180 + static_cast<int>(p.x * 100), 320 - static_cast<int>(p.y * 100));
        };
        // Inside, one channel more than 20 away from the backdrop is enough, so shading within an
        // icon does not matter; outside, the backdrop must match within 4.
        for (const Vector2& p : c.inside)
            EXPECT_FALSE(Near(pixel(p), kGrey, 20)) << "inside at " << p.x << ", " << p.y;
        for (const Vector2& p : c.outside) EXPECT_TRUE(Near(pixel(p), kGrey, 4)) << "outside at " << p.x << ", " << p.y;
        // The square starts at column 80, so this is 20 pixels to its left, and it must match
        // exactly.
        EXPECT_TRUE(Near(image.At(60, 320), kGrey, 0)) << "nothing beyond the square";
    }
}

TEST_F(ShapeDrawingTest, ABestFitTextShrinksToStayInsideItsBox) {
    Open();
    // A 300 x 60 box (150 x 30 px) centred at pixel (180, 320).
    RectTransform& rect = MakeRect({0, 0}, {300, 60});
    Text& text = rect.gameObject().AddComponent<Text>();
    text.SetText("MISSIONS AND EVENTS");
    // At half scale this is 28 pixels, far too large for 19 characters on a line of 150 pixels,
    // and a box 30 pixels high has no room for a second line. The text has to shrink.
    text.SetFontSize(56);
    text.SetColor(Color::White);
    text.SetBestFit(12);
    const PixelImage image = Frame();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 360; ++x) {
            // The backdrop sums to 384, so 600 keeps only pixels that are mostly white and skips
            // the faint edges of the letters.
            if (Brightness(image.At(x, y)) < 600) continue;
            // The box in pixels, 180 plus or minus 75 and 320 plus or minus 15, with the upper
            // bounds exclusive.
            const bool in = x >= 105 && x < 255 && y >= 305 && y < 335;
            (in ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 100) << "the text is drawn";
    EXPECT_EQ(outside, 0) << "and none of it leaves its box";
}

TEST_F(ShapeDrawingTest, ALandscapeTargetShowsTheWholePortraitViewWithBarsBeside) {
    Open(1280, 720);
    // 720 high: the view is 405 wide, from x 437.
    ASSERT_EQ(presenter->view().x, 437);
    ASSERT_EQ(presenter->view().w, 405);
    // The screen reports the view and not the whole target, so the canvas is laid out as if the
    // bars were not there.
    EXPECT_EQ(Screen::width(), 405);
    EXPECT_EQ(Screen::height(), 720);
    // A marker in the layout's top-left corner.
    RectTransform& corner = MakeRect({0, 0}, {100, 100});
    // Anchors and pivot all go to the top-left corner, since y runs up. The position is then set
    // again because it is now measured from that corner and no longer from the centre.
    corner.SetAnchors({0, 1}, {0, 1});
    corner.SetPivot({0, 1});
    corner.SetAnchoredPosition({0, 0});
    corner.gameObject().AddComponent<Image>().SetColor(Color::Red);
    const PixelImage image = Frame();
    // The picture read back includes the bars, so the samples below count columns from the
    // target's left edge.
    ASSERT_EQ(image.width(), 1280);
    EXPECT_TRUE(Near(image.At(20, 360), Rgba8{Presenter::kBarGrey, Presenter::kBarGrey, Presenter::kBarGrey, 255}, 2))
        << "a bar on the left";
    EXPECT_TRUE(Near(image.At(1260, 360), Rgba8{Presenter::kBarGrey, Presenter::kBarGrey, Presenter::kBarGrey, 255}, 2))
        << "and on the right";
    EXPECT_TRUE(Near(image.At(640, 360), kGrey, 2)) << "the view between them";
    // Three pixels into the view, which starts at column 437; the last check looks three pixels to
    // the left of that start.
    EXPECT_EQ(image.At(440, 3), (Rgba8{255, 0, 0, 255})) << "the layout's corner is the view's corner";
    EXPECT_TRUE(Near(image.At(434, 3), Rgba8{Presenter::kBarGrey, Presenter::kBarGrey, Presenter::kBarGrey, 255}, 2));
}

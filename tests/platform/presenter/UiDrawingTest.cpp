/*
 * Checks how the presenter draws canvases, images, texts, masks and sprites, by the pixels of an
 * offscreen frame. The fixture's helpers build a canvas laid out at 720 x 1280 and shown at 360 x
 * 640, so a layout unit is half a pixel. Frame steps the world once and reads the picture back.
 * Layout positions count from the centre with y upwards, image rows from the top, so a layout
 * point (x, y) is found at pixel (180 + x / 2, 320 - y / 2); the sampled coordinates in the tests
 * come from this.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/presenter/PngFile.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/presenter/SpriteArt.hpp"
#include "platform/presenter/UiDrawer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Screen.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InlineSprites.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/presenter/OffscreenDrawingTest.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
namespace fs = std::filesystem;

namespace {

// Half the canvas's reference size in both directions. Changing either moves every pixel
// coordinate written out in the tests.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

bool IsWhite(Rgba8 p) { return p.r > 220 && p.g > 220 && p.b > 220; }
// Red may be as low as 121, so a shaded side of a lit box still counts, while white and grey fail
// on green and blue.
bool IsRed(Rgba8 p) { return p.r > 120 && p.g < 40 && p.b < 40; }

int Count(const PixelImage& image, int x0, int y0, int x1, int y1, bool (*test)(Rgba8)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(image.At(x, y)) ? 1 : 0;
    return n;
}

class UiDrawingTest : public pimo::test::OffscreenDrawingTest {
protected:
    // Black is the clear colour, and several tests rely on it: they expect exactly (0, 0, 0) where
    // nothing is drawn, or compute a blend over it.
    UiDrawingTest() : OffscreenDrawingTest(kWidth, kHeight, Color::Black) {}
    void TearDown() override {
        // The base class takes its part down first, and the resource root is put back after it,
        // for tests that set their own.
        OffscreenDrawingTest::TearDown();
        Resources::ResetRoot();
    }

    // An overlay canvas designed for 720 x 1280, scaled to the 360 x 640 target.
    GameObject& MakeCanvas(int sortingOrder = 0) {
        GameObject& object = world.Create("Canvas");
        CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({720, 1280});
        // Width and height both scale by 0.5 here, so the weight between them does not change the
        // result.
        scaler.SetMatchWidthOrHeight(0.5f);
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return object;
    }
    // A rectangle by anchored position and size (layout units) from the parent's centre.
    GameObject& MakeRect(GameObject& parent, const Vector2& position, const Vector2& size) {
        GameObject& object = world.Create("Rect", &parent.transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }
    Image& MakeImage(GameObject& parent, const Vector2& position, const Vector2& size, const Color& color) {
        // The rectangle is added before the Image, so the image finds its size and place already
        // set.
        Image& image = MakeRect(parent, position, size).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    PixelImage Frame() {
        world.Step(1);
        auto image = presenter->ReadPixels();
        EXPECT_TRUE(image);
        // A failed read is reported by the EXPECT above, and the test goes on with an empty image.
        return image ? *image : PixelImage();
    }

};

TEST_F(UiDrawingTest, ARedBoxAndAWhiteTextShowRedAndWhitePixelsWhereTheyBelong) {
    GameObject& cameraObject = world.Create("Main Camera");
    cameraObject.SetTag(Camera::kMainCameraTag);
    cameraObject.AddComponent<Camera>();
    GameObject& box = world.Create("Box");
    box.transform().SetPosition({0, 0, 5});
    // Red at depth 5 in the middle of the view, with the text far above it, so neither can hide
    // the other and each colour stands for one of them.
    box.AddComponent<MeshRenderer>(PrimitiveShape::Box, Vector3(1.0f)).material().SetColor(Color::Red);

    // "PIMO" across the top: a 600 x 200 box 40 units below the top edge.
    GameObject& canvas = MakeCanvas();
    GameObject& label = world.Create("Title", &canvas.transform());
    RectTransform& rect = label.AddComponent<RectTransform>();
    // Anchor and pivot both sit at the top middle, so the position below is the distance of the
    // label's top edge from the canvas's top edge.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({600, 200});
    rect.SetAnchoredPosition({0, -40});
    Text& text = label.AddComponent<Text>();
    text.SetText("PIMO");
    text.SetFontSize(120);
    text.SetColor(Color::White);

    const PixelImage image = Frame();
    // The label's box on the 360 x 640 target is x 30..330, y 20..120.
    EXPECT_GT(Count(image, 30, 20, 330, 120, IsWhite), 300) << "the text";
    EXPECT_EQ(Count(image, 0, 130, kWidth, kHeight, IsWhite), 0) << "no text below its box";
    EXPECT_TRUE(IsRed(image.At(kWidth / 2, kHeight / 2))) << "the box in the middle";
    EXPECT_EQ(Count(image, 0, 0, kWidth, 120, IsRed), 0) << "the box stays below the text";
    EXPECT_EQ(presenter->uiStats().texts, 1);
}

TEST_F(UiDrawingTest, ImagesAreColouredRectanglesUnderTheirGroupsAlpha) {
    GameObject& canvas = MakeCanvas();
    MakeImage(canvas, {-200, 0}, {200, 200}, Color::Green);
    GameObject& faded = MakeRect(canvas, {200, 0}, {200, 200});
    // The alpha is set on the parent and not on the image, so the blend shows that it reaches the
    // children: 255 * 0.5 is about 128 over black.
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    MakeImage(faded, {0, 0}, {200, 200}, Color::Green);
    const PixelImage image = Frame();
    EXPECT_EQ(image.At(80, 320), (Rgba8{0, 255, 0, 255})) << "layout x -200 is pixel 80 at half scale";
    const Rgba8 half = image.At(280, 320);
    EXPECT_NEAR(half.g, 128, 2);
    EXPECT_EQ(image.At(180, 320), (Rgba8{0, 0, 0, 255})) << "between them";
}

TEST_F(UiDrawingTest, LaterCanvasesAndSiblingsDrawOnTop) {
    // Created first but with the higher order, so drawing canvases in the order of creation would
    // put the red one over it.
    GameObject& top = MakeCanvas(5);
    MakeImage(top, {0, 0}, {100, 100}, Color::Blue);
    GameObject& bottom = MakeCanvas(0);  // enabled later, but a lower sorting order
    MakeImage(bottom, {0, 0}, {300, 300}, Color::Red);
    MakeImage(bottom, {100, 0}, {100, 100}, Color::Green);  // a later sibling over the red one
    const PixelImage image = Frame();
    // Blue covers x 155 to 205, red 105 to 255 and green 205 to 255. The three points therefore
    // lie on blue over red, green over red, and red alone.
    EXPECT_EQ(image.At(180, 320), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(image.At(230, 320), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(image.At(180, 380), (Rgba8{255, 0, 0, 255}));
}

TEST_F(UiDrawingTest, MasksClipAndFilledImagesDrawTheirShare) {
    GameObject& canvas = MakeCanvas();
    GameObject& viewport = MakeRect(canvas, {0, 200}, {200, 200});
    viewport.AddComponent<RectMask2D>();
    // Unmasked it would cover x 30 to 330 and y 70 to 370. The viewport leaves x 130 to 230 and y
    // 170 to 270, so both points tested outside lie within the image and are cut off by the mask
    // alone.
    MakeImage(viewport, {0, 0}, {600, 600}, Color::Red);
    Image& bar = MakeImage(canvas, {0, -200}, {400, 100}, Color::Green);
    bar.SetType(Image::Type::Filled);
    // The bar spans x 80 to 280, so a quarter of it ends at x 130: pixel 90 is filled and pixel
    // 150 is not.
    bar.SetFillAmount(0.25f);
    const PixelImage image = Frame();
    EXPECT_TRUE(IsRed(image.At(180, 220))) << "inside the viewport";
    EXPECT_FALSE(IsRed(image.At(180, 140))) << "above the viewport";
    EXPECT_FALSE(IsRed(image.At(60, 220))) << "left of the viewport";
    EXPECT_EQ(image.At(90, 420), (Rgba8{0, 255, 0, 255})) << "the first quarter of the bar";
    EXPECT_EQ(image.At(150, 420), (Rgba8{0, 0, 0, 255})) << "past the fill";
}

TEST_F(UiDrawingTest, ControlsShowTheirDisabledTint) {
    GameObject& canvas = MakeCanvas();
    Image& image = MakeImage(canvas, {0, 0}, {200, 200}, Color::White);
    Button& button = image.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    EXPECT_EQ(Frame().At(180, 320), (Rgba8{255, 255, 255, 255}));
    button.SetInteractable(false);
    const Rgba8 dim = Frame().At(180, 320);
    // 255 * 0.78 * 0.5 is about 99; the tolerance of 2 covers rounding in the tint and in the
    // blend.
    EXPECT_NEAR(dim.r, 255 * 0.78 * 0.5, 2) << "grey at half alpha over black";
}

TEST_F(UiDrawingTest, SpritesShowTheirPictureFileOrAStandInColour) {
    const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "pimo-art-XXXXXX").string();
        return fs::path(mkdtemp(pattern.data()));
    }();
    fs::create_directories(root / "Images");
    PixelImage picture(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture.Set(x, y, y < 2 ? Rgba8{255, 0, 255, 255} : Rgba8{0, 255, 255, 255});
    ASSERT_TRUE(PngFile::Write(root / "Images" / "icons.png", picture));
    Resources::SetRoot(root);

    GameObject& canvas = MakeCanvas();
    Image& withFile = MakeImage(canvas, {-150, 0}, {200, 200}, Color::White);
    withFile.SetSprite(Sprite::FromTexture("icons", 4, 4));
    Image& withoutFile = MakeImage(canvas, {150, 0}, {200, 200}, Color::White);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "coin";
    // No file of this name is in the folder, so the colour must come from the sprite's name.
    sprite->texture = "nowhere";
    withoutFile.SetSprite(sprite);

    const PixelImage image = Frame();
    // The image covers y 270 to 370 with the seam at 320. Both samples stay 20 pixels away from
    // it, where scaling cannot mix the halves.
    EXPECT_EQ(image.At(105, 300), (Rgba8{255, 0, 255, 255})) << "the picture's top half";
    EXPECT_EQ(image.At(105, 340), (Rgba8{0, 255, 255, 255})) << "the picture's bottom half";
    const Color coin = SpriteArt::StandIn("coin");
    const Rgba8 standIn = image.At(255, 320);
    EXPECT_NEAR(standIn.r, coin.r * 255, 1);
    EXPECT_NEAR(standIn.g, coin.g * 255, 1);
    EXPECT_EQ(SpriteArt::StandIn("btn_ok"), SpriteArt::StandIn("btn_ok")) << "stable per name";
    fs::remove_all(root);
}

}  // namespace

TEST_F(UiDrawingTest, InlineSpriteTagsDrawTheirTablesIconAndAPlainSquareWithoutAnEntry) {
    InlineSprites::Set(7, {ImageShape::Ellipse, Color::Red});
    // Stored as "Ruby" and asked for as "ruby" below: names are matched without regard to case.
    InlineSprites::Set("Ruby", {ImageShape::Ellipse, Color::Red});
    struct Case {
        const char* text;
        bool round;
    };
    const Case cases[] = {{"<sprite=7>", true}, {"<sprite name=\"ruby\">", true}, {"<sprite=8>", false}};
    GameObject& canvas = MakeCanvas();
    Text& text = MakeRect(canvas, {0, 0}, {600, 400}).AddComponent<Text>();
    text.SetFontSize(200);
    text.SetRichText(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text.SetText(c.text);
        const PixelImage image = Frame();
        // The bounds of what was drawn.
        int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgba8 p = image.At(x, y);
                // Near-black pixels count as background, so faint antialiased edges do not widen
                // the bounds.
                if (p.r + p.g + p.b < 60) continue;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        ASSERT_GT(x1 - x0, 20) << "something is drawn";
        if (c.round) {
            EXPECT_TRUE(IsRed(image.At((x0 + x1) / 2, (y0 + y1) / 2))) << "the icon in its colour";
            // Two pixels in from the corner tells a disc from a square. Even at the smallest size
            // let through, 22 pixels wide, this point is about 12 from the centre of a disc of
            // radius 11.
            const Rgba8 corner = image.At(x0 + 2, y0 + 2);
            EXPECT_LT(corner.r + corner.g + corner.b, 60) << "a disc leaves its square's corners empty";
        } else {
            const Rgba8 corner = image.At(x0 + 2, y0 + 2);
            EXPECT_GT(corner.r + corner.g + corner.b, 60) << "the stand-in fills its square";
        }
    }
    // The table is global and would otherwise carry these entries into later tests.
    InlineSprites::Clear();
}

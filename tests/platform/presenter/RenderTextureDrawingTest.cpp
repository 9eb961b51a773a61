/*
 * Draws a small scene through a presenter and checks the pixels read back, to pin down how a
 * camera's render texture reaches the screen by way of a raw image. SetUp builds the scene once
 * for each test; a test then changes the camera, the texture or the picture and calls Frame, which
 * steps the world and reads the result. The tests share the texture, the camera and the picture
 * through the fixture, and a change shows only in the next Frame. Besides pixels they check the
 * presenter's own counts of drawn raw images and of textures it holds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/presenter/Presenter.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/presenter/OffscreenDrawingTest.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;
// Used as a bit index in culling masks: 1u << 8 is 256, and its complement selects the other
// layers.
constexpr int kPreviewLayer = 8;

// Red may be as dark as 121, which leaves room for shading on the box, while the green backing and
// the black backdrop both fail.
bool IsRed(Rgba8 p) { return p.r > 120 && p.g < 40 && p.b < 40; }

// The upper bounds are exclusive, so (130, 320, 230, 321) covers one row of 100 pixels.
int CountRed(const PixelImage& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += IsRed(image.At(x, y)) ? 1 : 0;
    return n;
}

// A red box on the preview layer in front of two cameras at the origin: the
// screen's, which leaves that layer out, and one drawing only that layer
// into a render texture that a raw image in the middle of the screen shows.
class RenderTextureDrawingTest : public pimo::test::OffscreenDrawingTest {
protected:
    RenderTextureDrawingTest() : OffscreenDrawingTest(kWidth, kHeight, Color::Black) {}
    void SetUp() override {
        // The base comes first because the world and the presenter used below belong to it. A
        // failed ASSERT there only leaves the base's own function, hence the check that follows.
        OffscreenDrawingTest::SetUp();
        if (HasFatalFailure()) return;

        GameObject& main = world.Create("Main Camera");
        main.SetTag(Camera::kMainCameraTag);
        main.AddComponent<Camera>().SetCullingMask(~(1u << kPreviewLayer));
        GameObject& box = world.Create("Box");
        box.SetLayer(kPreviewLayer);
        // Neither camera is moved from the origin, so z = 5 puts the box in front of both.
        box.transform().SetPosition({0, 0, 5});
        box.AddComponent<MeshRenderer>(PrimitiveShape::Box, Vector3(1.0f)).material().SetColor(Color::Red);

        texture = RenderTexture::Create(64, 64, 16, RenderTextureFormat::ARGB32);
        // The static Create above makes only the object; this call creates it on the device, and
        // until then nothing can be drawn into it.
        ASSERT_TRUE(texture->Create());
        GameObject& view = world.Create("Preview Camera");
        previewCamera = &view.AddComponent<Camera>();
        previewCamera->SetCullingMask(1u << kPreviewLayer);
        previewCamera->SetClearFlags(CameraClearFlags::SolidColor);
        // A transparent background is what lets the green image show round the box in the picture.
        previewCamera->SetBackgroundColor(Color::Clear);
        previewCamera->SetTargetTexture(texture);

        canvas = &world.Create("Canvas");
        CanvasScaler& scaler = canvas->AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({720, 1280});
        // The weight makes no difference at this size: 360 / 720 and 640 / 1280 are both 0.5, so
        // one layout unit is half a pixel.
        scaler.SetMatchWidthOrHeight(0.5f);
        canvas->AddComponent<Canvas>();
        // Green behind the picture: the texture's clear parts let it through.
        MakeRect(*canvas, {0, 0}, {200, 200}).AddComponent<Image>().SetColor(Color::Green);
        // Same parent, place and size as the green image but made after it, so it is drawn on top.
        picture = &MakeRect(*canvas, {0, 0}, {200, 200}).AddComponent<RawImage>();
        picture->SetTexture(texture);
    }
    GameObject& MakeRect(GameObject& parent, const Vector2& position, const Vector2& size) {
        GameObject& object = world.Create("Rect", &parent.transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }
    // Failure is reported with EXPECT because ASSERT cannot be used in a function that returns a
    // value; the caller then gets an empty image.
    PixelImage Frame() {
        world.Step(1);
        auto image = presenter->ReadPixels();
        EXPECT_TRUE(image);
        return image ? *image : PixelImage();
    }
    // Red pixels along the picture's middle row (pixels 130..230 at half scale).
    int RedAcross(const PixelImage& image) { return CountRed(image, 130, 320, 230, 321); }

    RenderTexturePtr texture;
    Camera* previewCamera = nullptr;
    GameObject* canvas = nullptr;
    RawImage* picture = nullptr;
};

TEST_F(RenderTextureDrawingTest, TheTextureCamerasViewShowsInTheRawImageAndNowhereElse) {
    const PixelImage image = Frame();
    // The 200 x 200 layout picture is 100 x 100 pixels round the middle.
    EXPECT_TRUE(IsRed(image.At(180, 320))) << "the box in the picture";
    // The picture covers columns 130 to 229 and rows 270 to 369. The four areas checked round it
    // stay two pixels clear of its edges.
    EXPECT_EQ(CountRed(image, 0, 0, kWidth, 268), 0) << "nothing red above the picture";
    EXPECT_EQ(CountRed(image, 0, 372, kWidth, kHeight), 0) << "nor below it";
    EXPECT_EQ(CountRed(image, 0, 268, 128, 372) + CountRed(image, 232, 268, kWidth, 372), 0) << "nor beside it";
    // Five pixels in from the picture's top-left corner, a spot the box does not reach.
    EXPECT_EQ(image.At(135, 275), (Rgba8{0, 255, 0, 255})) << "a clear background shows the screen behind";
    EXPECT_EQ(presenter->uiStats().rawImages, 1);
    EXPECT_EQ(presenter->renderTextures().size(), 1);

    // Without the picture the screen camera alone leaves the box out.
    picture->SetEnabled(false);
    // The preview camera is still on here, so any red would have to come from the screen's camera.
    EXPECT_EQ(CountRed(Frame(), 0, 0, kWidth, kHeight), 0);
}

TEST_F(RenderTextureDrawingTest, NothingIsShownBeforeACameraDrewTheTexture) {
    // Switched off before the first frame: the texture exists on the device but has never been
    // drawn, and the raw image is not counted as drawn either.
    previewCamera->SetEnabled(false);
    const PixelImage image = Frame();
    EXPECT_EQ(image.At(180, 320), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(presenter->uiStats().rawImages, 0);
    // Nor is a texture not created on the device drawn into.
    auto uncreated = RenderTexture::Create(64, 64, 16);
    // The target is changed while the camera is off, so that once enabled it draws towards the
    // uncreated texture and not the first one.
    previewCamera->SetTargetTexture(uncreated);
    previewCamera->SetEnabled(true);
    picture->SetTexture(uncreated);
    EXPECT_EQ(Frame().At(180, 320), (Rgba8{0, 255, 0, 255}));
    picture->SetTexture(nullptr);
    EXPECT_EQ(Frame().At(180, 320), (Rgba8{0, 255, 0, 255}));
}

TEST_F(RenderTextureDrawingTest, TheSkyClearIsOpaqueAndTintGroupAlphaAndMasksApply) {
    previewCamera->SetClearFlags(CameraClearFlags::Skybox);
    EXPECT_EQ(Frame().At(135, 275), (Rgba8{0, 0, 0, 255})) << "the fog-black sky covers the green";

    previewCamera->SetClearFlags(CameraClearFlags::SolidColor);
    previewCamera->SetBackgroundColor(Color::Blue);
    // Half-transparent blue over green gives 0.5 * 255, about 128, in both channels.
    picture->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    const Rgba8 half = Frame().At(135, 275);
    EXPECT_NEAR(half.b, 128, 3);
    EXPECT_NEAR(half.g, 128, 3);

    // The tint goes back to opaque white so that the next check depends on the group's alpha
    // alone.
    picture->SetColor(Color::White);
    picture->gameObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);
    EXPECT_EQ(Frame().At(135, 275), (Rgba8{0, 255, 0, 255})) << "a hidden group hides the picture";
    picture->gameObject().GetComponent<CanvasGroup>()->SetAlpha(1.0f);

    // Moved into a 40 x 40 mask, only its middle shows.
    GameObject& mask = MakeRect(*canvas, {0, 0}, {40, 40});
    mask.AddComponent<RectMask2D>();
    // At half scale the mask covers columns 170 to 189 and rows 310 to 329, so (180, 320) lies
    // inside it and (135, 275) outside.
    picture->transform().SetParent(&mask.transform(), false);
    const PixelImage masked = Frame();
    EXPECT_TRUE(IsRed(masked.At(180, 320)));
    EXPECT_EQ(masked.At(135, 275), (Rgba8{0, 255, 0, 255})) << "clipped outside the mask";
}

TEST_F(RenderTextureDrawingTest, AResizedTextureIsRedrawnAtItsNewSize) {
    const int square = RedAcross(Frame());
    // A lower bound keeps the later comparison meaningful: with no red at all, twice zero would
    // match too.
    EXPECT_GT(square, 8);
    // Twice as tall: the camera's view is half as wide, so the box spans twice the share of the width.
    texture->Release();
    ASSERT_TRUE(texture->SetSize(64, 128));
    ASSERT_TRUE(texture->Create());
    const int tall = RedAcross(Frame());
    EXPECT_NEAR(tall, 2 * square, 4);
    EXPECT_EQ(presenter->renderTextures().size(), 1) << "the old size is not kept";
    EXPECT_FALSE(texture->SetSize(32, 32)) << "a created texture keeps its size";
}

TEST_F(RenderTextureDrawingTest, NoSdlTextureIsKeptOnceTheRenderTextureIsGone) {
    Frame();
    ASSERT_EQ(presenter->renderTextures().size(), 1);
    texture->Release();
    // The presenter's count is looked at only after another frame has run without the texture.
    Frame();
    EXPECT_EQ(presenter->renderTextures().size(), 0) << "released";
    ASSERT_TRUE(texture->Create());
    Frame();
    ASSERT_EQ(presenter->renderTextures().size(), 1);
    // The camera, the picture and the fixture were each given the texture, so all three let go of
    // it before the frame that must find it gone.
    previewCamera->SetTargetTexture(nullptr);
    picture->SetTexture(nullptr);
    texture.reset();
    const PixelImage image = Frame();
    EXPECT_EQ(presenter->renderTextures().size(), 0) << "gone";
    EXPECT_EQ(image.At(180, 320), (Rgba8{0, 255, 0, 255}));
}

}  // namespace

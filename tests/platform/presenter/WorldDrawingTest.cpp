#include <gtest/gtest.h>

#include <memory>

#include "platform/presenter/Presenter.hpp"
#include "platform/presenter/WorldDrawer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Shader.hpp"
#include "platform/presenter/OffscreenDrawingTest.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 214;  // no wider than the portrait view, so no bars

bool IsReddish(Rgba8 p) { return p.r > 120 && p.g < 40 && p.b < 40; }
bool IsBluish(Rgba8 p) { return p.b > 120 && p.r < 40 && p.g < 40; }

class WorldDrawingTest : public pimo::test::OffscreenDrawingTest {
protected:
    WorldDrawingTest() : OffscreenDrawingTest(kWidth, kHeight) {}

    Camera& MakeCamera(const Vector3& position = {0, 0, 0}, const Vector3& euler = {0, 0, 0}) {
        GameObject& object = world.Create("Main Camera");
        object.SetTag(Camera::kMainCameraTag);
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetFieldOfView(60.0f);
        return camera;
    }
    MeshRenderer& MakeBox(const Vector3& position, const Color& color, const Vector3& size = Vector3(1.0f),
                          PrimitiveShape shape = PrimitiveShape::Box) {
        GameObject& object = world.Create("Box");
        object.transform().SetPosition(position);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>(shape, size);
        renderer.material().SetColor(color);
        return renderer;
    }
    PixelImage Frame() {
        world.Step(1);
        auto image = presenter->ReadPixels();
        EXPECT_TRUE(image);
        return image ? *image : PixelImage();
    }
    // Mean row of the pixels that pass `test`, or -1 when none does.
    static double MeanRow(const PixelImage& image, bool (*test)(Rgba8)) {
        double sum = 0.0;
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (test(image.At(x, y))) {
                    sum += y;
                    ++count;
                }
        return count ? sum / count : -1.0;
    }

};

TEST_F(WorldDrawingTest, TheScreenTakesTheTargetSizeAndAnEmptyWorldShowsTheSky) {
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    const PixelImage image = Frame();
    ASSERT_EQ(image.width(), kWidth);
    ASSERT_EQ(image.height(), kHeight);
    const Rgba8 sky{static_cast<std::uint8_t>(WorldDrawer::kSky.r * 255 + 0.5f),
                    static_cast<std::uint8_t>(WorldDrawer::kSky.g * 255 + 0.5f),
                    static_cast<std::uint8_t>(WorldDrawer::kSky.b * 255 + 0.5f), 255};
    EXPECT_EQ(image.At(5, 5), sky);

    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color::FromBytes(10, 200, 30));
    EXPECT_EQ(Frame().At(60, 100), (Rgba8{10, 200, 30, 255})) << "with fog on the clear colour is the fog's";
}

TEST_F(WorldDrawingTest, ABoxInFrontOfTheCameraIsDrawnInItsColourWhereItProjects) {
    Camera& camera = MakeCamera();
    MakeBox({0, 0, 5}, Color::Red);
    const PixelImage image = Frame();
    EXPECT_TRUE(IsReddish(image.At(kWidth / 2, kHeight / 2)));
    EXPECT_FALSE(IsReddish(image.At(3, 3)));
    EXPECT_FALSE(IsReddish(image.At(kWidth - 3, kHeight - 3)));
    // The box's right edge lands where the camera maps it (screen y is up, image rows down).
    const Vector3 edge = camera.WorldToScreenPoint({0.5f, 0.0f, 4.5f});
    const int x = static_cast<int>(edge.x);
    const int row = kHeight - static_cast<int>(edge.y);
    EXPECT_TRUE(IsReddish(image.At(x - 2, row)));
    EXPECT_FALSE(IsReddish(image.At(x + 2, row)));
    EXPECT_EQ(presenter->worldStats().renderers, 1);
}

TEST_F(WorldDrawingTest, NearerShapesCoverFartherOnesWhateverTheSceneOrder) {
    MakeCamera();
    MakeBox({0, 0, 3}, Color::Blue, Vector3(0.5f));       // near, made first
    MakeBox({0, 0, 8}, Color::Red, Vector3(4.0f, 4.0f, 1.0f));  // far and large
    const PixelImage image = Frame();
    EXPECT_TRUE(IsBluish(image.At(kWidth / 2, kHeight / 2)));
    EXPECT_TRUE(IsReddish(image.At(kWidth / 2, kHeight / 2 + 35)));
}

TEST_F(WorldDrawingTest, HiddenRenderersAreNotDrawn) {
    struct Case {
        int hide;  // 0 object inactive, 1 renderer disabled, 2 layer off the culling mask, 3 behind, 4 clear colour
        const char* why;
    };
    const Case cases[] = {
        {0, "an inactive object"},
        {1, "a disabled renderer"},
        {2, "a layer the camera does not draw"},
        {3, "behind the camera"},
        {4, "a fully transparent material"},
    };
    Camera& camera = MakeCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MeshRenderer& box = MakeBox({0, 0, c.hide == 3 ? -5.0f : 5.0f}, Color::Red);
        if (c.hide == 0) box.gameObject().SetActive(false);
        if (c.hide == 1) box.SetEnabled(false);
        if (c.hide == 2) {
            box.gameObject().SetLayer(5);
            camera.SetCullingMask(~(1u << 5));
        }
        if (c.hide == 4) box.material().SetColor(Color::Red.WithAlpha(0.0f));
        EXPECT_FALSE(IsReddish(Frame().At(kWidth / 2, kHeight / 2)));
        EXPECT_EQ(presenter->worldStats().triangles, 0);
        world.scene().DestroyImmediate(box.gameObject());
        camera.SetCullingMask(0xFFFFFFFFu);
    }
}

TEST_F(WorldDrawingTest, AGroundReachingBehindTheCameraIsClippedNotDropped) {
    MakeCamera({0, 2, 0}, {10, 0, 0});
    MakeBox({0, -0.5f, 20}, Color::Red, {10.0f, 1.0f, 60.0f});  // from z -10 to 50, under the camera
    const PixelImage image = Frame();
    EXPECT_TRUE(IsReddish(image.At(kWidth / 2, kHeight - 2))) << "the ground right under the view";
    EXPECT_FALSE(IsReddish(image.At(kWidth / 2, 2))) << "the sky above the horizon";
}

TEST_F(WorldDrawingTest, EveryShapeDrawsSomething) {
    MakeCamera();
    for (PrimitiveShape shape :
         {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Capsule, PrimitiveShape::Cylinder, PrimitiveShape::Quad}) {
        SCOPED_TRACE(static_cast<int>(shape));
        MeshRenderer& r = MakeBox({0, 0, 5}, Color::Red, {1.0f, 2.0f, 1.0f}, shape);
        EXPECT_TRUE(IsReddish(Frame().At(kWidth / 2, kHeight / 2)));
        if (shape == PrimitiveShape::Quad) {
            // A quad is seen from behind as well.
            r.transform().SetEulerAngles({0, 180, 0});
            EXPECT_TRUE(IsReddish(Frame().At(kWidth / 2, kHeight / 2)));
        }
        world.scene().DestroyImmediate(r.gameObject());
    }
}

TEST_F(WorldDrawingTest, FogBlendsFarShapesIntoTheFogColour) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color::FromBytes(0, 200, 0));
    RenderSettings::SetFogDensity(0.05f);
    MakeCamera();
    MakeBox({0, 0, 3}, Color::Red, Vector3(0.5f));
    MakeBox({0.8f, 0, 60}, Color::Red, Vector3(20.0f));
    const PixelImage image = Frame();
    const Rgba8 nearBox = image.At(kWidth / 2, kHeight / 2);
    const Rgba8 farBox = image.At(kWidth - 5, kHeight / 2);
    EXPECT_GT(nearBox.r, 100);
    EXPECT_LT(nearBox.g, 40);
    EXPECT_LT(farBox.r, 20) << "60 units at density 0.05 is almost all fog";
    EXPECT_GT(farBox.g, 180);
}

TEST_F(WorldDrawingTest, TheBendingValueLowersFarShapes) {
    MakeCamera();
    MakeBox({0, 0, 40}, Color::Red, Vector3(3.0f));
    const double flat = MeanRow(Frame(), IsReddish);
    ASSERT_GT(flat, 0.0);
    EXPECT_NEAR(flat, kHeight / 2.0, 3.0);
    Shader::SetGlobalFloat("_Bending", -4.0f);
    Shader::SetGlobalFloat("_Divident", 40.0f);  // full strength at the box
    const double bent = MeanRow(Frame(), IsReddish);
    EXPECT_GT(bent, flat + 5.0) << "a negative bending pulls the far world down the screen";
    EXPECT_FLOAT_EQ(WorldDrawer::BendOffset(20.0f), -4.0f * 0.25f);
    EXPECT_FLOAT_EQ(WorldDrawer::BendOffset(-1.0f), 0.0f);
}

TEST_F(WorldDrawingTest, ACameraRenderingIntoATextureDoesNotDrawTheScreen) {
    Camera& offscreen = MakeCamera();
    offscreen.SetTargetTexture(RenderTexture::Create(64, 64, 16));
    MakeBox({0, 0, 5}, Color::Red);
    EXPECT_FALSE(IsReddish(Frame().At(kWidth / 2, kHeight / 2)));
    MakeCamera({0, 0, 0}, {0, 0, 0}).gameObject().SetTag("Untagged");
    EXPECT_TRUE(IsReddish(Frame().At(kWidth / 2, kHeight / 2))) << "an untagged screen camera stands in";
}

}  // namespace

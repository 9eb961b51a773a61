/*
 * Checks how the 3D world is drawn: projection, depth order, culling, clipping, fog and bending,
 * and the reuse of work between frames. Most tests place a camera and coloured boxes, call Frame
 * to step the world and read the picture, and look at a few pixels or at worldStats. Two tests at
 * the end concern reuse. One drives WorldDrawer directly and compares a drawer kept through a
 * chain of changes with a newly built one after each change; the other compares two frames of a
 * still scene pixel by pixel.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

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

// Bright in one channel and nearly dark in the others, so any shading of the pure colour passes
// while sky and fog colours do not.
bool IsReddish(Rgba8 p) { return p.r > 120 && p.g < 40 && p.b < 40; }
bool IsBluish(Rgba8 p) { return p.b > 120 && p.r < 40 && p.g < 40; }

class WorldDrawingTest : public pimo::test::OffscreenDrawingTest {
protected:
    WorldDrawingTest() : OffscreenDrawingTest(kWidth, kHeight) {}

    Camera& MakeCamera(const Vector3& position = {0, 0, 0}, const Vector3& euler = {0, 0, 0}) {
        GameObject& object = world.Create("Main Camera");
        // The tag makes this the main camera. The last calls win, so a test can take the tag away
        // again afterwards.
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
    // Adding 0.5 before the cast rounds to the nearest byte, as the exact comparison needs; a
    // plain cast would cut down.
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
    // Two pixels to each side of the edge allow for rounding, yet still catch an error in the
    // scale of the projection.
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
    // 35 rows below the centre is past the small blue box but still on the large red one, so red
    // was drawn and is only covered in the middle.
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
            // Clears bit 5 and leaves the other layers on, so the box is skipped for its layer
            // alone.
            camera.SetCullingMask(~(1u << 5));
        }
        if (c.hide == 4) box.material().SetColor(Color::Red.WithAlpha(0.0f));
        EXPECT_FALSE(IsReddish(Frame().At(kWidth / 2, kHeight / 2)));
        // No triangles at all, which is stricter than the pixel: a shape laid out but drawn
        // invisibly or off the screen would fail here.
        EXPECT_EQ(presenter->worldStats().triangles, 0);
        // Each case needs an empty world and a full mask again; a box left over would be drawn in
        // the next pass.
        world.scene().DestroyImmediate(box.gameObject());
        camera.SetCullingMask(0xFFFFFFFFu);
    }
}

TEST_F(WorldDrawingTest, AGroundReachingBehindTheCameraIsClippedNotDropped) {
    MakeCamera({0, 2, 0}, {10, 0, 0});
    // Its top face is at y 0, two units below the camera, and part of it lies behind the view.
    // Dropping whatever has a corner behind the camera would lose the ground at the viewer's feet.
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
    // Density times depth is 0.15 for the near box and 3 for the far one, so the first must keep
    // its red and the second must be almost all fog.
    RenderSettings::SetFogDensity(0.05f);
    MakeCamera();
    MakeBox({0, 0, 3}, Color::Red, Vector3(0.5f));
    MakeBox({0.8f, 0, 60}, Color::Red, Vector3(20.0f));
    const PixelImage image = Frame();
    const Rgba8 nearBox = image.At(kWidth / 2, kHeight / 2);
    // Taken near the right border, beside the small near box, where only the large far one
    // reaches.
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
    // -1 would mean that the box was not seen at all, and the comparison below would then prove
    // nothing.
    ASSERT_GT(flat, 0.0);
    EXPECT_NEAR(flat, kHeight / 2.0, 3.0);
    // Global values, read at drawing: the same scene without any change to its objects has to come
    // out lower in the next frame.
    Shader::SetGlobalFloat("_Bending", -4.0f);
    Shader::SetGlobalFloat("_Divident", 40.0f);  // full strength at the box
    const double bent = MeanRow(Frame(), IsReddish);
    EXPECT_GT(bent, flat + 5.0) << "a negative bending pulls the far world down the screen";
    // The offset grows with the square of depth over divisor: at 20 of 40 it is (0.5)^2 = 0.25 of
    // the bending, so -1. A negative depth gives none.
    EXPECT_FLOAT_EQ(WorldDrawer::BendOffset(20.0f), -4.0f * 0.25f);
    EXPECT_FLOAT_EQ(WorldDrawer::BendOffset(-1.0f), 0.0f);
}

TEST_F(WorldDrawingTest, ACameraRenderingIntoATextureDoesNotDrawTheScreen) {
    Camera& offscreen = MakeCamera();
    // This camera still carries the main camera tag, but a camera with a target texture must not
    // be chosen for the screen.
    offscreen.SetTargetTexture(RenderTexture::Create(64, 64, 16));
    MakeBox({0, 0, 5}, Color::Red);
    EXPECT_FALSE(IsReddish(Frame().At(kWidth / 2, kHeight / 2)));
    MakeCamera({0, 0, 0}, {0, 0, 0}).gameObject().SetTag("Untagged");
    EXPECT_TRUE(IsReddish(Frame().At(kWidth / 2, kHeight / 2))) << "an untagged screen camera stands in";
}

}  // namespace

namespace {

bool SameTriangles(const WorldDrawer& a, const WorldDrawer& b) {
    const std::vector<SDL_Vertex>& x = a.triangles();
    const std::vector<SDL_Vertex>& y = b.triangles();
    // The sizes are compared first, so memcmp never reads past the shorter list. Comparing bytes
    // is stricter than comparing floats with a tolerance: vertices must agree in order and in the
    // last bit.
    return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(SDL_Vertex)) == 0;
}

// Gives null when the drawer laid out nothing for the renderer. The result points into the
// drawer's own list, which Build fills, so callers copy out what they want to compare after
// another Build.
const WorldDrawer::Drawn* DrawnOf(const WorldDrawer& drawer, const Renderer& renderer) {
    for (const WorldDrawer::Drawn& d : drawer.drawn())
        if (d.renderer == &renderer) return &d;
    return nullptr;
}

}  // namespace

// A drawer that keeps what did not change must lay out exactly what a new one,
// which places every renderer anew, does: after every kind of change.
TEST_F(WorldDrawingTest, KeptTrianglesAreTheOnesAFreshBuildMakesWhateverChanged) {
    Camera& camera = MakeCamera({0, 1, -2}, {8, 0, 0});
    GameObject& rig = world.Create("Rig");
    // The rig carries the red box, which carries the blue sphere, so a move of the rig has to
    // reach a grandchild.
    rig.transform().SetPosition({-1, 0, 6});
    MeshRenderer& carried = MakeBox({0, 0, 0}, Color::Red);
    carried.transform().SetParent(&rig.transform(), false);
    MeshRenderer& tip = MakeBox({0, 1, 0}, Color::Blue, Vector3(0.5f), PrimitiveShape::Sphere);
    tip.transform().SetParent(&carried.transform(), false);
    GameObject& other = world.Create("Other");
    other.transform().SetPosition({2, 0, 9});
    // Boxes side by side at close depths, so their triangles interleave in the sort.
    std::vector<MeshRenderer*> row;
    for (int i = 0; i < 6; ++i)
        row.push_back(&MakeBox({-2.5f + i, -1.0f, 7.0f + 0.3f * (i % 3)}, Color::FromBytes(40 * i, 200, 90)));
    const MaterialPtr shared = std::make_shared<Material>("Shared");
    shared->SetColor(Color::FromBytes(200, 120, 40));
    world.Step(1);

    WorldDrawer kept;
    kept.Build(world.scene(), camera, kWidth, kHeight);
    // Copied now, since the builds below replace the entries. The end of the test uses both values
    // to show that the changes really took place.
    const std::uint64_t tipBefore = DrawnOf(kept, tip)->hash;
    const float carriedLeft = DrawnOf(kept, carried)->box.x0;

    // A sentinel, because the number of listed renderers changes along the steps; it is replaced
    // by the count from the fresh drawer.
    constexpr int kAll = -1;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool still;     // nothing placed anew
        bool resorted;  // every triangle sorted anew, not only the moved ones
        int read;       // renderers whose state was read: only those the change reached, or all of them
    };
    // The steps build on each other, so their order matters: the rig moves two renderers at first,
    // but only one once the sphere has gone to the other parent. Setting an equal position reads
    // nothing. A colour set on a material reads all listed renderers, but sorts only the changed
    // ones. Changes to the camera, its mask or its position, also sort everything anew.
    const Step steps[] = {
        {"nothing", [] {}, true, false, 0},
        {"the same position again", [&] { rig.transform().SetPosition(rig.transform().position()); }, true, false, 0},
        {"the grandparent moves", [&] { rig.transform().SetPosition({-0.5f, 0, 6}); }, false, false, 2},
        {"moved under another parent", [&] { tip.transform().SetParent(&other.transform(), false); }, false, false, 1},
        {"the new parent turns", [&] { other.transform().Rotate(Axis::Up, 30.0f); }, false, false, 1},
        {"deactivated", [&] { row[2]->gameObject().SetActive(false); }, false, false, 1},
        {"still while inactive", [] {}, true, false, 0},
        {"moved while inactive, then active", [&] {
             // Moved while it is not drawn: the drawer must not bring back the place it knew from
             // before.
             row[2]->transform().SetPosition({0.2f, -1.0f, 6.8f});
             row[2]->gameObject().SetActive(true);
         }, false, false, 1},
        {"a new colour", [&] { row[4]->material().SetColor(Color::Blue); }, false, false, kAll},
        {"two share a material", [&] {
             row[0]->SetSharedMaterial(shared);
             row[5]->SetSharedMaterial(shared);
         }, false, false, 2},
        {"the shared material's colour", [&] { shared->SetColor(Color::FromBytes(60, 60, 220)); }, false, false, kAll},
        {"a new shape", [&] { row[3]->SetShape(PrimitiveShape::Sphere, Vector3(0.8f)); }, false, false, 1},
        {"the parent deactivated", [&] { rig.SetActive(false); }, false, false, 1},
        {"the parent moved while inactive, then reactivated", [&] {
             rig.transform().SetPosition({-0.3f, 0.2f, 6});
             rig.SetActive(true);
         }, false, false, 1},
        {"disabled", [&] { row[1]->SetEnabled(false); }, false, false, 1},
        {"enabled", [&] { row[1]->SetEnabled(true); }, false, false, 1},
        {"scaled", [&] { row[0]->transform().SetLocalScale({1.0f, 2.0f, 1.0f}); }, false, false, 1},
        {"a layer the camera skips", [&] {
             // Renderer and camera change in one step. It is the camera's mask that makes the
             // drawer read and sort everything; the step back to layer 0 reads one renderer.
             row[5]->gameObject().SetLayer(5);
             camera.SetCullingMask(~(1u << 5));
         }, false, true, kAll},
        {"back to a drawn layer", [&] { row[5]->gameObject().SetLayer(0); }, false, false, 1},
        {"moved from the front to behind the others", [&] { row[3]->transform().SetPosition({0.5f, -1.0f, 12.0f}); },
         false, false, 1},
        {"the camera moves", [&] { camera.transform().SetPosition({0.3f, 1, -2}); }, false, true, kAll},
        {"still again", [] {}, true, false, 0},
        {"destroyed", [&] { world.scene().DestroyImmediate(row[4]->gameObject()); }, false, false, kAll},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The world is not stepped between changes, so Build itself has to notice what happened
        // since its last run.
        step.change();
        kept.Build(world.scene(), camera, kWidth, kHeight);
        // Has no earlier state, so it cannot hold anything stale and serves as the reference.
        WorldDrawer fresh;
        fresh.Build(world.scene(), camera, kWidth, kHeight);
        EXPECT_TRUE(SameTriangles(kept, fresh));
        // An ASSERT, since the loop indexes both lists by the length of one.
        ASSERT_EQ(kept.drawn().size(), fresh.drawn().size());
        for (std::size_t i = 0; i < fresh.drawn().size(); ++i) {
            EXPECT_EQ(kept.drawn()[i].renderer, fresh.drawn()[i].renderer);
            EXPECT_EQ(kept.drawn()[i].hash, fresh.drawn()[i].hash);
        }
        EXPECT_EQ(kept.lastStats().still, step.still);
        EXPECT_EQ(kept.lastStats().resorted, step.resorted);
        EXPECT_EQ(kept.lastStats().renderers, fresh.lastStats().renderers);
        EXPECT_EQ(kept.lastStats().triangles, fresh.lastStats().triangles);
        // Guards the saving itself: reading too many renderers would still give the right
        // triangles, and only this count would show it.
        EXPECT_EQ(kept.lastStats().read, step.read == kAll ? fresh.lastStats().listed : step.read);
        if (step.still) {
            EXPECT_EQ(kept.lastStats().kept, kept.lastStats().renderers);
        }
    }
    // The moves reached the children: the tip left its first place, the carried box went right.
    ASSERT_TRUE(DrawnOf(kept, tip) && DrawnOf(kept, carried));
    EXPECT_NE(DrawnOf(kept, tip)->hash, tipBefore);
    // The rig went from x -1 to -0.3 and the camera only 0.3 to the right, so the box ends 0.4
    // units further right in view.
    EXPECT_GT(DrawnOf(kept, carried)->box.x0, carriedLeft + 1.0f);
}

TEST_F(WorldDrawingTest, AStillSceneIsDrawnAgainFromWhatStoodAndLooksTheSame) {
    MakeCamera({0, 1, -2}, {8, 0, 0});
    MakeBox({0, 0, 5}, Color::Red);
    MakeBox({0.6f, 0.2f, 6}, Color::Blue, Vector3(1.0f), PrimitiveShape::Sphere);
    MakeBox({0, -1, 10}, Color::FromBytes(30, 160, 40), {8.0f, 0.2f, 20.0f});
    const PixelImage first = Frame();
    // The first frame has nothing to reuse. The second must report reuse, or the equal pixels
    // below would only show that two full builds agree.
    EXPECT_FALSE(presenter->worldStats().still);
    const PixelImage second = Frame();
    EXPECT_TRUE(presenter->worldStats().still);
    // All three boxes were taken over, none placed anew.
    EXPECT_EQ(presenter->worldStats().kept, 3);
    ASSERT_EQ(first.width(), second.width());
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) ASSERT_EQ(first.At(x, y), second.At(x, y)) << x << "," << y;
}

/*
 * Single particles are drawn off-screen and judged by sampling pixels at distances worked out from
 * the particle's projected size. Most samples are read as the red they add over the sky on the
 * same row, since the sky itself changes from row to row. The expected places all follow from
 * kWidth, kHeight, kDepth, kSize and the 60 degree camera, so a change to one of these moves every
 * sample.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/particles/ParticleSystem.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Shader.hpp"
#include "platform/presenter/OffscreenDrawingTest.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 214;
// One particle 10 units ahead, 3.2 units across: about 60 pixels of the 214-pixel height.
constexpr float kDepth = 10.0f;
constexpr float kSize = 3.2f;
// Half the field of view is 30 degrees, so the view is 2 * tan(30) * 10 = 11.55 units high at this
// depth, and 3.2 / 11.55 * 214 is about 59.3 pixels. The radius used below is thus about 29.7.
const float kPixels = kSize / (2.0f * std::tan(30.0f * 3.14159265f / 180.0f) * kDepth) * kHeight;

class ParticleDrawingTest : public pimo::test::OffscreenDrawingTest {
protected:
    ParticleDrawingTest() : OffscreenDrawingTest(kWidth, kHeight) {}
    void SetUp() override {
        OffscreenDrawingTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before going on.
        if (HasFatalFailure()) return;
        GameObject& eye = world.Create("Main Camera");
        eye.SetTag(Camera::kMainCameraTag);
        eye.AddComponent<Camera>().SetFieldOfView(60.0f);
    }
    // A still white particle of `sprite` in the middle of the view (or `x` units to the side).
    PixelImage Draw(ParticleSprite sprite, float x = 0.0f) {
        GameObject& object = world.Create("Effect");
        object.transform().SetPosition(Vector3(x, 0.0f, kDepth));
        auto& ps = object.AddComponent<ParticleSystem>();
        // Emit below is to be the only source of particles. The long lifetime and zero speed keep
        // that one particle alive and in place while it is drawn.
        ps.main().playOnAwake = false;
        ps.main().startLifetime = 100.0f;
        ps.look().enabled = true;
        ps.look().sprite = sprite;
        ps.look().startSize = kSize;
        ps.look().startSpeed = 0.0f;
        ps.Emit(1);
        world.Step(1);
        auto image = presenter->ReadPixels();
        EXPECT_TRUE(image);
        EXPECT_EQ(presenter->particles().drawnParticles(), 1);
        return image ? *image : PixelImage();
    }
    // Red above the sky's on the same row (the sky is blue and fades by row) at a pixel offset from the middle.
    int Light(const PixelImage& image, float dx, float dy) const {
        // Offsets are rounded to whole pixels: dx = 14.8 gives column 75. Column 1 serves as the
        // sky, so the particle must not reach the left edge when this is used.
        const int x = static_cast<int>(std::lround(kWidth / 2.0f + dx));
        const int y = static_cast<int>(std::lround(kHeight / 2.0f + dy));
        return image.At(x, y).r - image.At(1, y).r;
    }

};

TEST_F(ParticleDrawingTest, ASoftParticleIsARoundDotFadingToItsEdge) {
    const PixelImage image = Draw(ParticleSprite::Soft);
    const float r = kPixels / 2.0f;
    const int middle = Light(image, 0.0f, 0.0f);
    EXPECT_GT(middle, 100) << "bright in the middle";
    // Round: the same at one distance every way, straight or slanted.
    const float d = 0.5f * r;
    // Rounding puts the straight samples 15 pixels from the middle and the slanted ones about
    // 14.1, which is why the ring values may differ a little.
    const int ring[] = {Light(image, d, 0), Light(image, -d, 0), Light(image, 0, d), Light(image, 0, -d),
                        Light(image, d * 0.7071f, d * 0.7071f), Light(image, -d * 0.7071f, -d * 0.7071f)};
    for (int v : ring) {
        EXPECT_NEAR(v, ring[0], 12);
        EXPECT_LT(v, middle) << "fading outward";
        EXPECT_GT(v, 10);
    }
    // Soft to nothing at its edge, and nothing in the corners of its square.
    EXPECT_LT(Light(image, 0.95f * r, 0), ring[0] / 3);
    // 0.85 of the radius both ways is about 1.2 radii from the middle: outside the dot but still
    // inside its square, where a square sprite would show.
    EXPECT_LE(std::abs(Light(image, 0.85f * r, 0.85f * r)), 2);
}

TEST_F(ParticleDrawingTest, AParticleAcrossTheViewsEdgeDrawsTheHalfInside) {
    // Its middle on the left edge of the view.
    const float halfView = std::tan(30.0f * 3.14159265f / 180.0f) * kDepth * kWidth / kHeight;
    // The half view is 5.77 * 120 / 214, about 3.24 units, so the particle's middle falls on
    // column 0.
    const PixelImage image = Draw(ParticleSprite::Soft, -halfView);
    const int y = kHeight / 2;
    // The sky is taken from the far right column, because the column that Light uses lies under
    // this particle.
    EXPECT_GT(image.At(0, y).r - image.At(kWidth - 1, y).r, 100) << "bright at the edge, where its middle is";
    EXPECT_GT(image.At(static_cast<int>(kPixels / 4), y).r, image.At(kWidth - 1, y).r + 10) << "fading inward";
    // The particle ends about 29.7 pixels in, so column 31 must match the sky exactly.
    EXPECT_EQ(image.At(static_cast<int>(kPixels / 2) + 2, y), image.At(kWidth - 1, y)) << "nothing past its edge";
}

TEST_F(ParticleDrawingTest, AStarParticleReachesOutAlongItsPointsOnly) {
    const PixelImage image = Draw(ParticleSprite::Star);
    const float r = kPixels / 2.0f;
    const float d = 0.6f * r;
    const int points[] = {Light(image, 0, -d), Light(image, d, 0), Light(image, 0, d), Light(image, -d, 0)};
    // The gaps are sampled at the same distance as the points but turned by 45 degrees, so a plain
    // round dot would fail the comparison.
    const int between[] = {Light(image, d * 0.7071f, d * 0.7071f), Light(image, -d * 0.7071f, d * 0.7071f),
                           Light(image, d * 0.7071f, -d * 0.7071f), Light(image, -d * 0.7071f, -d * 0.7071f)};
    EXPECT_GT(Light(image, 0, 0), 120);
    for (int p : points)
        for (int b : between) EXPECT_GT(p, b + 60) << "the points stand out from the gaps between them";
}

TEST_F(ParticleDrawingTest, ColourAndFadeTintTheSpriteAndAFadedParticleLeavesNoMark) {
    GameObject& object = world.Create("Effect");
    object.transform().SetPosition(Vector3(0.0f, 0.0f, kDepth));
    auto& ps = object.AddComponent<ParticleSystem>();
    ps.main().playOnAwake = false;
    ps.main().startLifetime = 100.0f;
    ps.look().enabled = true;
    ps.look().startSize = kSize;
    ps.look().startSpeed = 0.0f;
    ps.look().SetStartColors({Color(1.0f, 0.0f, 0.0f, 1.0f)});
    ps.Emit(1);
    world.Step(1);
    auto red = presenter->ReadPixels();
    ASSERT_TRUE(red);
    // Taken from the same row as the middle, so the sky's fade by row does not enter the
    // comparison.
    const Rgba8 sky = red->At(1, kHeight / 2);
    const Rgba8 middle = red->At(kWidth / 2, kHeight / 2);
    EXPECT_GT(middle.r, sky.r + 80);
    EXPECT_LT(middle.g, sky.g) << "red covers the sky's green";
    // A single key holds for the whole lifetime, so the particle is still alive but fully
    // transparent. It must then be skipped, which the count of 0 shows, and not merely drawn
    // without effect.
    ps.look().colorOverLifetime = ParticleGradient{{0.0f, Color::White.WithAlpha(0.0f)}};
    world.Step(1);
    auto faded = presenter->ReadPixels();
    ASSERT_TRUE(faded);
    EXPECT_EQ(faded->At(kWidth / 2, kHeight / 2).r, sky.r);
    EXPECT_EQ(presenter->particles().drawnParticles(), 0);
}

}  // namespace

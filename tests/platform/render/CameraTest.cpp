/*
 * Checks how a camera turns pixels into rays and world points, how it takes its pixel size, and
 * how the main camera is chosen. The fixture owns a headless scene and builds a posed camera in it
 * for each test. The screen size is static state shared by the whole test binary, so it is set to
 * 1080 x 1920 before and after every test. Expected values come from the camera's own transform,
 * so one check serves many poses.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Screen.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

// Compares axis by axis, so a failure names the component that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(1080, 1920); }
    void TearDown() override { Screen::SetSize(1080, 1920); }
    Camera& MakeCamera(const Vector3& position, const Vector3& euler) {
        GameObject& object = world.Create("Camera");
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }
    HeadlessScene world;
};

TEST_F(CameraTest, TheRayThroughTheScreenCentreIsTheCameraForward) {
    struct Case {
        Vector3 euler;
        bool target;
        const char* why;
    };
    const Case cases[] = {
        {{0, 0, 0}, false, "looking north"},
        {{0, 90, 0}, false, "turned east"},
        {{15, 0, 0}, false, "pitched down like the run camera"},
        {{15, 200, 30}, false, "any pose"},
        {{0, 45, 0}, true, "rendering into a 512 x 256 texture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Camera& camera = MakeCamera({1, 4, -4}, c.euler);
        camera.SetFieldOfView(70.0f);
        if (c.target) camera.SetTargetTexture(RenderTexture::Create(512, 256, 16));
        // Taken from the camera and not from Screen, because a target texture changes the size:
        // 540, 960 for the screen but 256, 128 for the 512 x 256 texture.
        const Vector2 centre(camera.pixelWidth() / 2.0f, camera.pixelHeight() / 2.0f);
        const Ray ray = camera.ScreenPointToRay(centre);
        const Vector3 forward = camera.transform().forward();
        ExpectNear(ray.direction, forward);
        // Rays start on the near clip plane, not at the camera's position.
        ExpectNear(ray.origin, camera.transform().position() + forward * camera.nearClipPlane());
    }
}

TEST_F(CameraTest, ScreenPointsAndWorldPointsMapBothWays) {
    Camera& camera = MakeCamera({0, 2, 0}, {10, 30, 0});
    struct Case {
        Vector3 screen;  // pixels, distance
        const char* why;
    };
    const Case cases[] = {
        {{540, 960, 5}, "the centre"},
        {{0, 0, 5}, "bottom-left corner"},
        {{1080, 1920, 12}, "top-right corner, further away"},
        {{200, 1500, 0.5f}, "close to the camera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Vector3 world = camera.ScreenToWorldPoint(c.screen);
        // Looser than the default because x and y are pixels up to 1920, where float rounding is
        // larger.
        ExpectNear(camera.WorldToScreenPoint(world), c.screen, 1e-2f);
        // The point lies on the ray through its pixel.
        const Ray ray = camera.ScreenPointToRay(c.screen);
        // The ray starts at the near plane, so this direction matches just for points beyond it.
        // The closest case, depth 0.5, relies on the near plane being nearer than that.
        const Vector3 toPoint = glm::normalize(world - ray.origin);
        ExpectNear(toPoint, ray.direction);
    }
    // The top edge of the view is half the field of view above the axis.
    const Ray top = camera.ScreenPointToRay(Vector2(540, 1920));
    const float angle = glm::degrees(std::acos(glm::dot(top.direction, camera.transform().forward())));
    // No field of view is set here, so this also pins the default at 60 degrees: half of it is 30.
    // At x 540 the ray has no sideways part to add to the angle.
    EXPECT_NEAR(angle, 30.0f, 1e-3f);
    EXPECT_LT(camera.WorldToScreenPoint(camera.transform().position() - camera.transform().forward()).z, 0.0f)
        << "a point behind the camera has a negative depth";
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& ui = MakeCamera({}, {});
    Camera& first = MakeCamera({}, {});
    Camera& second = MakeCamera({}, {});
    first.gameObject().SetTag("MainCamera");
    second.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &second) << "an inactive camera object does not count";
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first.gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), &first);
    // The untagged camera counts here, while the disabled one does not.
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    world.scene().DestroyImmediate(first.gameObject());
    // The other tagged camera is still disabled and the last one has no tag, so nothing qualifies.
    // No frame has to pass first.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().front(), &ui);
}

TEST_F(CameraTest, ATargetTextureSetsThePixelSizeUntilItIsCleared) {
    Camera& camera = MakeCamera({}, {});
    auto rt = RenderTexture::Create(1024, 1024, 16, RenderTextureFormat::ARGB32);
    ASSERT_TRUE(rt->Create());
    camera.SetTargetTexture(rt);
    EXPECT_EQ(camera.pixelWidth(), 1024);
    // 1024 / 1024 is 1, where the portrait screen would give 1080 / 1920 = 0.5625.
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    camera.SetTargetTexture(nullptr);
    EXPECT_EQ(camera.pixelWidth(), 1080);
    EXPECT_EQ(camera.pixelHeight(), 1920);
}

}  // namespace

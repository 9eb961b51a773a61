/*
 * Checks how the run camera follows the hero, shakes, changes its field of view and returns to its
 * starting poses. One follow step can be made by calling UpdateCamera directly, while shakes and
 * field of view changes move on as the world steps. The expected numbers rest on HeroWorld's frame
 * of 1/64 second, so a change of one second takes about 64 steps.
 */
#include <gtest/gtest.h>

#include "HeroTestWorld.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/math/QuaternionMath.hpp"
#include "platform/render/Camera.hpp"

using namespace pimo;
using platform::Vector3;
using test::HeroWorld;

namespace {

float FieldOfView(const HeroWorld& w) { return w.camera->gameCamera->fieldOfView(); }

}  // namespace

TEST(RunCamera, TheFollowStepConvergesBehindAndAboveAtAFixedPitch) {
    HeroWorld w;
    w.Step();
    // These calls run between frames and share one frame time. Each leaves 54/64 of the distance,
    // so after 200 of them nothing measurable remains of the starting pose.
    for (int i = 0; i < 200; ++i) w.camera->UpdateCamera(0.0f, 0.0f, 0.0f);
    const Vector3 local = w.camera->transform().localPosition();
    EXPECT_NEAR(local.x, 0.0f, 1e-4f);
    EXPECT_NEAR(local.y, 4.0f, 1e-4f);
    EXPECT_NEAR(local.z, -4.0f, 1e-4f);
    EXPECT_NEAR(platform::Angle(w.camera->transform().localRotation(), platform::Euler(15.0f, 0.0f, 0.0f)), 0.0f, 0.01f);

    // One step blends by frame time x speed: 10/64 of the way.
    w.camera->TargetPositionOffset = Vector3(0.0f, 0.0f, 1.0f);
    // The target is now (2, 5, -3). From (0, 4, -4) one step covers 0.15625 of each distance and
    // gives about (0.3125, 4.156, -3.844).
    w.camera->UpdateCamera(2.0f, 1.0f, 0.0f);
    const Vector3 blended = w.camera->transform().localPosition();
    EXPECT_NEAR(blended.x, 2.0f * 10.0f / 64.0f, 1e-4f);
    EXPECT_NEAR(blended.y, 4.0f + 10.0f / 64.0f, 1e-4f);
    EXPECT_NEAR(blended.z, -4.0f + 10.0f / 64.0f, 1e-4f);
}

TEST(RunCamera, ALongFrameJumpsStraightOntoTheTarget) {
    // A frame of 0.1 second times the speed of 10 makes 1, so a single step covers the whole way.
    test::HeadlessScene world(0.1);
    platform::GameObject& lens = world.Create("Lens");
    auto& camera = lens.AddComponent<GameCamera>();
    world.Step();
    camera.UpdateCamera(0.8f, 0.5f, 2.0f);
    const Vector3 local = lens.transform().localPosition();
    EXPECT_FLOAT_EQ(local.x, 0.8f);
    EXPECT_FLOAT_EQ(local.y, 4.5f);
    EXPECT_FLOAT_EQ(local.z, -2.0f);
    // Only x and y are passed here, so z returns to the plain -4 from the -2 of the call before.
    camera.InstantUpdateCamera(-1.0f, 0.0f);
    EXPECT_EQ(lens.transform().localPosition(), Vector3(-1.0f, 4.0f, -4.0f));
}

TEST(RunCamera, AShakeDriftsFivePhasesAndEndsOnePhaseAway) {
    HeroWorld w;
    const Vector3 start = w.camera->transform().position();
    w.camera->ShakeCamera();
    // Seven moves make 0.35, so each move shifts x and y by 0.05.
    w.Step(6);  // seven moves of the first phase: down-left
    const Vector3 firstPhase = w.camera->transform().position() - start;
    EXPECT_NEAR(firstPhase.x, -0.35f, 1e-4f);
    EXPECT_NEAR(firstPhase.y, -0.35f, 1e-4f);
    w.Step(7);  // back up-right
    EXPECT_NEAR(platform::Distance(w.camera->transform().position(), start), 0.0f, 1e-4f);
    // Leaves room for three more phases of seven moves, 21 in all, so the offset is read after the
    // shake has ended.
    w.Step(40);
    const Vector3 end = w.camera->transform().position() - start;
    EXPECT_NEAR(end.x, -0.35f, 1e-4f);
    EXPECT_NEAR(end.y, -0.35f, 1e-4f);
    EXPECT_NEAR(end.z, 0.0f, 1e-5f);
}

TEST(RunCamera, FieldOfViewChangesEaseFromWhereTheyStand) {
    struct Case {
        // The lens is set to from, while start and target are the arguments of SetFOV. With 75
        // between 70 and 80, only half the change remains.
        float from, start, target;
        int frames;  // about
        const char* why;
    };
    const Case cases[] = {
        {70.0f, 70.0f, 80.0f, 64, "a change from scratch takes about a second"},
        {75.0f, 70.0f, 80.0f, 32, "from halfway only the remaining half"},
        {80.0f, 80.0f, 70.0f, 64, "back down"},
        {72.0f, 72.0f, 72.0f, 64, "equal values hold for about a second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeroWorld w;
        w.Step();
        w.camera->gameCamera->SetFieldOfView(c.from);
        w.camera->SetFOV(c.start, c.target);
        int frames = 0;
        float last = FieldOfView(w);
        bool running = true;
        while (running && frames < 200) {
            w.Step();
            ++frames;
            // A change between equal values shows no movement, so the second condition keeps the
            // loop going up to frame 64.
            running = FieldOfView(w) != last || (c.start == c.target && frames < 64);
            last = FieldOfView(w);
        }
        EXPECT_NEAR(frames, c.frames, 3);
        // Allows about one frame's share of the change: 10/60 plus 0.01 is 0.177.
        EXPECT_NEAR(FieldOfView(w), c.target, std::abs(c.target - c.start) / 60.0f + 0.01f);
    }
}

TEST(RunCamera, ResetFovDuringAChangeLeavesSeventy) {
    HeroWorld w;
    w.camera->SetFOV(70.0f, 80.0f);
    w.Step(20);
    ASSERT_GT(FieldOfView(w), 72.0f);
    w.camera->ResetFOV();
    // Fifty steps in all are fewer than the 64 of a full change, which would have ended at 80, so
    // the 70 comes from the reset.
    w.Step(30);
    EXPECT_FLOAT_EQ(FieldOfView(w), 70.0f);
    EXPECT_FALSE(w.camera->resetFOV) << "the change consumed the request";
}

TEST(RunCamera, TheOpeningPoseAndTheRunReset) {
    HeroWorld w;
    w.camera->TargetPositionOffset = Vector3(1.0f, 2.0f, 3.0f);
    w.control->RestartGame();
    EXPECT_EQ(w.camera->TargetPositionOffset, Vector3(0.0f));
    EXPECT_EQ(w.camera->transform().localPosition(), w.camera->openingScenePosition);
    // With a start position, the restart skips the opening pose and puts the camera in its follow
    // pose without blending.
    w.control->RestartGame(Vector3(0.0f, 0.0f, 50.0f));
    EXPECT_EQ(w.camera->transform().localPosition(), Vector3(0.0f, 4.0f, -4.0f)) << "a super car start places it at once";
    EXPECT_FLOAT_EQ(w.control->baseSpeed, w.run.setting.supercarspeed);
    EXPECT_FLOAT_EQ(w.control->transform().position().z, 50.0f);
}

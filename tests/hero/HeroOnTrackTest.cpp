/*
 * Runs the hero's controller on a real track and checks what only the two together can show: that
 * he keeps to the road's curves, that frames settle to almost no allocations, and that the camera
 * sees him from behind. In each world step he moves and reports his distance through
 * TravelDistance, which passes it to the track director. Frames and physics share a step of 1/64
 * s, so distances can be checked frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "../track/AllocationCounter.hpp"
#include "../track/TrackTestWorld.hpp"
#include "HeroTestWorld.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/LocalEngineAnalytics.hpp"
#include "track/BezierCurve.hpp"
#include "track/ChunkObject.hpp"

using namespace pimo;
using platform::Vector3;

namespace {

// The hero's run controller on a real track: distances go to the track director.
class TrackRunController final : public test::HeroRunController {
public:
    // The track's obstacles stand in the lanes; protected, the hero runs on through every hit.
    bool IsProtected() const override { return protectedRun; }
    // Off by default and set only by the long run; the allocation test leaves it off, so a hit
    // there can still end in a reported crash.
    bool protectedRun = false;
    void TravelDistance(float distance) override {
        // Recorded before the track reacts, so `travelled.back()` holds this step's distance. The
        // track may be null, in which case the distance is only recorded.
        HeroRunController::TravelDistance(distance);
        if (track) track->PlayerMoving(distance);
    }
};

// Nearest distance on the ground plane from `p` to the curve, sampled every tenth of a unit.
float DistanceToCurve(const BezierCurve& curve, const Vector3& p) {
    float best = 1e9f;
    const platform::Transform& node = curve.transform();
    // Half a sample of slack keeps the curve's end in the search: with a length of 10, the last
    // sample still counts if the summed steps come to 10.0001.
    for (float d = 0.0f; d <= curve.TotalCurveLength + 0.05f; d += 0.1f) {
        Vector3 point = node.TransformPoint(curve.GetPointByDistance(d));
        Vector3 offset = p - point;
        // Height is dropped, so a jump or a slope does not count as leaving the road.
        offset.y = 0.0f;
        best = std::min(best, platform::Magnitude(offset));
    }
    return best;
}

// The hero on a set-up, restarted AmbrelTown track, running at 40 units a second.
struct HeroOnAmbrelTown {
    static constexpr double kStep = 1.0 / 64.0;

    HeroOnAmbrelTown() : track(kStep) {
        // The physics step is process-wide, so it is matched to the frame step here and put back
        // in the destructor for the tests that follow.
        platform::Time::SetFixedDeltaTime(static_cast<float>(kStep));
        HeroPrefabs::Register();
        track.SetUp();
        track.Restart();
        mgm.session.SetTutorialFinished(true);
        run.SetMainGameManager(&mgm);
        run.track = track.director;
        // Set before SetGameplayManager, which is handed this setting further down.
        run.setting.speed = 40.0f;
        platform::GameObject* root = platform::Prefabs::Instantiate(HeroPrefabs::PlayerCharacter);
        control = root->GetComponent<CharacterControl>();
        run.control = control;
        control->SetGameplayManager(&run, run.setting);
        control->SetPlayerEntryCollider(*platform::Prefabs::Instantiate(HeroPrefabs::EntryCollider, &root->transform()));
        control->SetPlayerCharacter(*platform::Prefabs::Instantiate(HeroPrefabs::Body, &root->transform()));
        control->RestartGame();
        control->SetIsRunning(true);
    }
    ~HeroOnAmbrelTown() { platform::Time::SetFixedDeltaTime(platform::Time::kDefaultFixedDeltaTime); }

    test::TempDataFolder data;
    test::TrackWorld track;
    test::HeroMainGameManager mgm;
    TrackRunController run;
    CharacterControl* control = nullptr;
};

}  // namespace

TEST(HeroOnTrack, TheHeroRunsStraightThenFollowsTwoHundredChunksOfAmbrelTown) {
    HeroOnAmbrelTown w;
    test::TrackWorld& track = w.track;
    TrackRunController& run = w.run;
    run.protectedRun = true;
    CharacterControl* control = w.control;
    constexpr double kStep = HeroOnAmbrelTown::kStep;
    int entered = 0, lefts = 0, rights = 0, frames = 0;
    IChunkObject* last = nullptr;
    float worst = 0.0f;
    const float step = static_cast<float>(kStep);
    // The frame limit is about 937 s of running; a hero who stops reaching chunks ends the loop
    // and fails the count below instead of hanging the test.
    while (entered < 200 && frames < 60000) {
        // Now and then a lane change between the mid and the right lane (the normal way at junctions).
        if (frames % 150 == 75) control->lanePosition() == PlayerLanePosition::Mid ? control->TryMoveRight()
                                                                                   : control->TryMoveLeft();
        // The curve this step places the node on.
        BezierCurve* followed = control->pathCurves.empty() ? nullptr : control->pathCurves.front();
        // The step may take the front curve off the queue, so `followed` is read beforehand and
        // his new position is measured against the curve he was placed on.
        track.world.Step();
        ++frames;
        // Nobody fights the boss here, so a fight is ended within 60 frames and the run can go on
        // to its 200 chunks.
        if (!track.gameplay->activeBoss().empty() && frames % 60 == 0) {
            track.gameplay->EndBossFight();
            track.director->ResetToNextM1();
        }
        // At 40 units a second, one step of 1/64 s covers 0.625 units.
        ASSERT_FLOAT_EQ(run.travelled.back(), control->totalSpeed() * step) << "frame " << frames;
        const Vector3 body = control->mainCharacter()->transform().position();
        // Up to this distance he runs straight ahead without a curve, so only his x position and
        // heading are checked.
        if (control->_totalDistanceTraveled < CharacterControl::kStraightStretch) {
            ASSERT_NEAR(control->transform().position().x, 0.0f, 1e-4f);
            ASSERT_NEAR(platform::Angle(control->transform().forward(), platform::Axis::Forward), 0.0f, 1e-3f);
            continue;
        }
        ASSERT_FALSE(control->pathCurves.empty()) << "the queue ran dry at frame " << frames;
        if (!followed) continue;  // the step that took the first curve
        const float off = DistanceToCurve(*followed, body);
        worst = std::max(worst, off);
        // In an outer lane he is a full lane offset from the middle. The 0.05 covers the sampling,
        // since the nearest sample can lie half of a 0.1 step away from the true nearest point.
        ASSERT_LE(off, CharacterControl::kLaneOffset + 0.05f) << "frame " << frames;
        // A chunk counts when the current one changes, so a pooled chunk that returns later counts
        // again.
        if (control->currentChunk() != last) {
            last = control->currentChunk();
            ++entered;
            if (last->GetDirection() == Direction::Left) ++lefts;
            if (last->GetDirection() == Direction::Right) ++rights;
        }
    }
    EXPECT_GE(entered, 200);
    EXPECT_GT(lefts, 0);
    EXPECT_GT(rights, 0);
    EXPECT_GT(worst, 2.0f) << "the lane changes took him off the middle of the road";
    EXPECT_TRUE(control->isRunning());
}

TEST(HeroOnTrack, ARunningHeroCreatesNothingAndAllocatesNothingPerFrame) {
    HeroOnAmbrelTown w;
    // Lane changes repeat every 150 frames, jumps and slides every 200, so their combinations come
    // round every 600 frames. Both loops below start at frame 0 and run through the same five
    // rounds, so the measured loop asks for nothing the warm-up did not.
    auto lane = [&](int frame) {
        if (frame % 150 == 75)
            w.control->lanePosition() == PlayerLanePosition::Mid ? w.control->TryMoveRight() : w.control->TryMoveLeft();
        if (frame % 200 == 100) w.control->TryJump();
        if (frame % 200 == 30) w.control->TrySlide();
    };
    for (int frame = 0; frame < 3000; ++frame) {  // warm every pool and list
        lane(frame);
        w.track.world.Step();
    }
    // Frames in which the body strikes an obstacle report it (a crash, once a run); the rest allocate nothing.
    auto* analytics = dynamic_cast<platform::LocalEngineAnalytics*>(&platform::Services::engineAnalytics());
    ASSERT_NE(analytics, nullptr);
    const std::size_t objects = w.track.world.scene().objectCount();
    std::int64_t made = 0;
    int quietFrames = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        lane(frame);
        const std::size_t events = analytics->events().size();
        // Read after the lane input and the event count, so only allocations made inside Step are
        // measured.
        const std::int64_t before = test::AllocationCounter::allocations.load();
        w.track.world.Step();
        if (analytics->events().size() != events) continue;
        made += test::AllocationCounter::allocations.load() - before;
        ++quietFrames;
    }
    EXPECT_EQ(w.track.world.scene().objectCount(), objects);
    // Fewer than 100 frames may be left out as hits; otherwise the skipping could hide real
    // allocations.
    EXPECT_GT(quietFrames, 2900);
    // An allocation in every frame would give over 2900, so this bound allows only a rare late
    // growth of some list.
    EXPECT_LT(made, 10) << "allocations in " << quietFrames << " frames";
}

TEST(HeroOnTrack, TheRunCameraShowsTheHeroFromBehindOnTheRoad) {
    HeroOnAmbrelTown w;
    // Fog would blend into the costume's colour and could push it out of the range tested below.
    platform::RenderSettings::SetFog(false);
    auto presenter = platform::Presenter::CreateOffscreen(180, 320);
    ASSERT_TRUE(presenter);
    // Attached before stepping, so the frames that follow are drawn and ReadPixels has an image to
    // return.
    presenter->Attach(w.track.world.engine());
    w.track.world.Step(120);  // on the straight start, the camera settled behind him
    ASSERT_EQ(platform::Camera::main(), w.control->gameCamera()->gameCamera);
    const auto image = presenter->ReadPixels();
    ASSERT_TRUE(image);
    presenter->SaveScreenshot(std::filesystem::path(testing::TempDir()) / "hero_run.png");
    // The costume's orange fills the lower middle of the view: him, from behind.
    int orange = 0, elsewhere = 0;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            const platform::Rgba8 p = image->At(x, y);
            // Keeps strong red with medium green and little blue: (230, 120, 40) counts, while the
            // yellow (230, 200, 40) is dropped for its green.
            if (p.r < 150 || p.g < 60 || p.g > 170 || p.b > 80) continue;
            const bool middle = x > 60 && x < 120 && y > 160;
            (middle ? orange : elsewhere)++;
        }
    EXPECT_GT(orange, 150);
    // Guards against an orange scene passing for the hero: with 200 pixels in the middle, at most
    // 49 may lie elsewhere.
    EXPECT_LT(elsewhere, orange / 4);
    // Render settings and screen size outlive the test, so both are put back.
    platform::RenderSettings::Reset();
    platform::Screen::SetSize(1080, 1920);
}

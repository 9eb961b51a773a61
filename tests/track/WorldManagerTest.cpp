/*
 * Tests how WorldManager fills its pools, lays the track and recycles it, using the test world's
 * clock and small areas served as the text of "AmbrelTown". The sequence is SetUp, which pools
 * objects and lays nothing, then a restart, which lays indexes 0 to 3, then entries, which add
 * chunks ahead and park those behind. Because chunks and their content share a spawn index, a
 * single index shows what should be in play after each entry. Other cases cover junctions, an
 * empty pool, overlapping entries, a restart in mid-entry and an area that is refused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/PimoDebugger.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Shader.hpp"
#include "support/LogCapture.hpp"
#include "track/ChunkLeftRightObject.hpp"
#include "track/ChunkObject.hpp"
#include "track/ObstacleManager.hpp"
#include "track/PropsManager.hpp"
#include "TrackTestWorld.hpp"

using namespace pimo;
using platform::Vector3;
using pimo::test::Area;
using pimo::test::Def;

// Restarts lay the track on "AmbrelTown": the tests below serve their own
// areas under that stage name.
namespace {

// Compares the straight-line distance, so the tolerance covers all three axes together, and prints
// both points on failure.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_LT(platform::Distance(a, b), tolerance) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                                   << ", " << b.y << ", " << b.z << ")";
}

// The interface has no transform, so the chunk is cast to its component; the reference cast throws
// if the object is not one. West comes out as 270, while noise just below 0 is kept near 0.
float Yaw(const IChunkObject& chunk) {
    const Vector3 forward = dynamic_cast<const platform::Component&>(chunk).transform().forward();
    float yaw = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
    return yaw < -0.5f ? yaw + 360.0f : yaw;
}

// A straight road of forward chunks only.
std::string LineArea(int forwardCopies = 8) {
    // Each road chunk carries one obstacle, one prop and one pickup, and the start chunk none. An
    // entry lays before it parks, so up to six chunks are out for a moment (entering 3 holds 1 to
    // 6), and the default of 8 copies never runs dry.
    return Area("Line",
                {Def("start", 1, "ChunkForward", R"("m1":{"t":[3]})"),
                 Def("road", 3, "ChunkForward", R"("m1":{"t":[3]})",
                     R"("obstacles":[{"l":{"x":2.8,"y":0,"z":12},"name":"Barrier"}],)"
                     R"("props":[{"l":{"x":-7,"y":0,"z":20},"r":{"x":0,"y":45,"z":0},"name":"Tree"}],)"
                     R"("pickup":[{"l":{"x":0,"y":1,"z":30},"name":"Coin"}])")},
                R"([{"n":"ChunkForward","t":)" + std::to_string(forwardCopies) + "}]");
}

}  // namespace

TEST(WorldManager, SetUpCountsAndFillsEveryPoolAndLaysNothing) {
    test::TrackWorld track;
    // Taken before SetUp so that the growth of the scene can be held against the number of pooled
    // objects.
    const std::size_t before = track.world.scene().objectCount();
    track.SetUp();
    WorldManager& director = *track.director;
    EXPECT_TRUE(director.poolCounted());
    // AmbrelTown and the three worlds its stage changes lead to, each under its
    // own area word; the pickups' fixed list 400+1+8x3.
    int chunks = 0, props = 0, obstacles = 0;
    // Adds up the pool lists straight from the stage texts, which gives expected sizes that do not
    // depend on the director's own counting.
    for (const std::string_view stage : TrackPrefabs::Stages) {
        const auto area = AreaData::Parse(*platform::Resources::LoadText("World/" + std::string(stage)));
        ASSERT_TRUE(area);
        for (const PoolData& p : area->c) chunks += p.t;
        for (const PoolData& p : area->p) props += p.t;
        for (const PoolData& p : area->o) obstacles += p.t;
    }
    EXPECT_EQ(director.chunkManager()->PoolSize(), chunks);
    EXPECT_EQ(director.trackManagers()[0]->PoolSize(), props);
    EXPECT_EQ(director.trackManagers()[1]->PoolSize(), obstacles);
    EXPECT_EQ(director.trackManagers()[2]->PoolSize(), 425);
    const int total = chunks + props + obstacles + 425;
    // One figure is what was counted beforehand and the other what was really created; they agree
    // only when filling has finished without skipping a copy.
    EXPECT_EQ(director.totalPoolSize(), total);
    EXPECT_EQ(director.totalPooled(), total);
    EXPECT_GT(track.world.scene().objectCount(), before + total);
    EXPECT_TRUE(director.chunkManager()->activeObjects().empty());
    const auto* pool = director.chunkManager()->Pool("AmbrelTownChunkForward");
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->size(), static_cast<std::size_t>(director.CurrentAreaData()->c[0].t));
    // This is the parked state: not spawned, index 0, at the hidden position and disabled. Index 0
    // is also the first chunk's index, so the index alone cannot tell whether an object is in
    // play.
    for (ITrackObject* obj : *pool) {
        EXPECT_FALSE(obj->Spawned());
        EXPECT_EQ(obj->SpawnIndex(), 0);
        ExpectNear(obj->GetWorldPosition(), GameConfigs::HIDDEN);
        EXPECT_FALSE(dynamic_cast<platform::Component*>(obj)->enabled());
    }
    EXPECT_NE(director.GetPowerUpManager(), nullptr);
    EXPECT_NE(director.GetObstacleManager(), nullptr);
}

TEST(WorldManager, TheRunControllerBuildsTheLaneManagerAndSetsItUp) {
    test::TrackWorld track;
    const platform::RoutineHandle build = track.gameplay->StartRoutine(track.gameplay->BuildTrack());
    // The flag is already set when StartRoutine returns, so the build runs up to its first wait
    // inside that call.
    EXPECT_TRUE(track.gameplay->isInitializingWorld);
    ASSERT_GE(track.world.RunUntil([&] { return !build.IsRunning(); }), 0);
    EXPECT_FALSE(track.gameplay->isInitializingWorld);
    ASSERT_NE(track.gameplay->treadmillManager(), nullptr);
    EXPECT_EQ(track.gameplay->treadmillManager()->totalPooled(), track.gameplay->treadmillManager()->totalPoolSize());
    // The pickups alone make 425, so a larger total shows that the other pools were filled too.
    EXPECT_GT(track.gameplay->treadmillManager()->totalPooled(), 425);
    EXPECT_EQ(track.gameplay->treadmillManager()->CurrentAreaData()->name, "AmbrelTown");
}

TEST(WorldManager, ARestartLaysIndexesZeroToThreeFromTheOriginFacingNorth) {
    test::TrackWorld track;
    track.SetUp();
    track.Restart();
    WorldManager& director = *track.director;
    EXPECT_EQ(track.ChunkIndexes(), (std::vector<int>{0, 1, 2, 3}));
    // The current index is the one the next chunk will get, not that of the newest chunk, which is
    // 3.
    EXPECT_EQ(director.GetCurrentIndex(), 4);
    IChunkObject* first = track.ChunkAt(0);
    ASSERT_NE(first, nullptr);
    ExpectNear(first->GetPosition(), Vector3(0.0f));
    EXPECT_NEAR(Yaw(*first), 0.0f, 0.01f);
    // Compares addresses: the chunk refers to the definition inside the area data, not to a copy.
    EXPECT_EQ(first->GetChunkInformation(), &director.CurrentAreaData()->chunk[0]);
    EXPECT_FALSE(dynamic_cast<ChunkObject*>(first)->enterPoint->activeSelf()) << "the first chunk counts as entered";
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(track.ChunkAt(i), nullptr);
        // Every chunk starts where the one before it ends, so an error in one exit point would
        // shift the whole track after it.
        ExpectNear(track.ChunkAt(i)->GetPosition(), track.ChunkAt(i - 1)->GetExitPoint());
    }
    // After the restart the current direction is the facing of the newest chunk.
    EXPECT_NEAR(Yaw(*track.ChunkAt(3)), CompassYaw(director.GetCurrentDirection()), 0.01f);
    EXPECT_EQ(director.currentChunk(), track.ChunkAt(3));
    EXPECT_EQ(platform::Shader::GetGlobalFloat("_Bending"), -4.0f);
    EXPECT_EQ(director.cameraParticleEffects(), (std::vector<int>{1}));
}

TEST(WorldManager, TheStartDefinitionFollowsTheTutorialAndThePreRunPowerUp) {
    struct Case {
        bool tutorialFinished;
        bool prerun;
        const char* course;
        bool tutorialMark;
        const char* why;
    };
    // The last row sets both conditions, to show that an unfinished tutorial wins over the pre-run
    // power-up.
    const Case cases[] = {
        {true, false, "start_00", false, "the area's first definition"},
        {true, true, "startp_chunk", false, "the pre-run power-up in the town"},
        {false, true, "tutorial_00", true, "the tutorial run, whatever the power-up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::TrackWorld track;
        // Session and power-up are set before the track is built, as the restart picks the start
        // definition from them.
        track.mgm.session.SetTutorialFinished(c.tutorialFinished);
        track.mgm.prerunActive = c.prerun;
        track.SetUp();
        track.Restart();
        EXPECT_EQ(track.ChunkAt(0)->GetChunkInformation()->name, "start_00") << "the template is always chunk[0]'s";
        EXPECT_EQ(WorldManager::tutorialChunkInitialized, c.tutorialMark);
        // The start definition's content and rules are used for chunk 0.
        if (std::string(c.course) == "startp_chunk") {
            // Chunk 0 still reports start_00 as its definition, so the power-up start can be told
            // only by its content. The comparison adds 1 for each pickup placed with index 0.
            int coinsOnChunk0 = 0;
            for (ITrackObject* obj : static_cast<ATrackManager*>(track.director->trackManagers()[2])->activeObjects())
                coinsOnChunk0 += obj->SpawnIndex() == 0;
            EXPECT_EQ(coinsOnChunk0, 10);
        }
    }
}

// For n = 3 the entry lays index 6, moves the current index to 7 and leaves chunks 2 to 6. One
// chunk behind the hero stays in play.
TEST(WorldManager, EnteringChunkNLaysOneChunkAndParksEverythingOfNMinusTwoAndLower) {
    test::TrackWorld track;
    track.mgm.assets.texts["AmbrelTown"] = LineArea();
    track.SetUp();
    track.Restart();
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        track.Enter(track.ChunkAt(n));
        EXPECT_EQ(track.director->GetCurrentIndex(), n + 4);
        std::vector<int> expected;
        // The lower bound is cut at 0 for the first entry, where n - 1 is 0 and nothing is parked
        // yet.
        for (int i = std::max(0, n - 1); i <= n + 3; ++i) expected.push_back(i);
        EXPECT_EQ(track.ChunkIndexes(), expected);
        for (ITrackObject* obj : track.AllInPlay()) EXPECT_GE(obj->SpawnIndex(), n - 1);
        // The sweep keeps only objects in play, in placing order.
        for (ITrackManager* tm : track.director->trackManagers())
            for (ITrackObject* obj : static_cast<ATrackManager*>(tm)->activeObjects()) EXPECT_TRUE(obj->Spawned());
    }
    // Looks through the whole pool, because copies that were parked are no longer on the active
    // list.
    const auto* barriers = track.director->GetObstacleManager()->Pool("AmbrelTownBarrier");
    ASSERT_NE(barriers, nullptr);
    for (ITrackObject* obj : *barriers)
        if (!obj->Spawned()) {
            ExpectNear(obj->GetWorldPosition(), GameConfigs::HIDDEN);
            EXPECT_EQ(obj->SpawnIndex(), 0);
        }
}

TEST(WorldManager, YawsMatchTheCompassAndObjectsTurnAboutTheChunkOrigin) {
    test::TrackWorld track;
    const std::string southContent = R"("obstacles":[{"l":{"x":2.8,"y":0,"z":12},"name":"Barrier"}],)"
                                     R"("props":[{"l":{"x":1,"y":0,"z":2},"r":{"x":0,"y":45,"z":0},"name":"Tree"}])";
    // Each definition names a single successor, which fixes the route. Only L3 has content, so
    // whatever is placed belongs to chunk 3.
    track.mgm.assets.texts["AmbrelTown"] =
        Area("Turns", {Def("start", 1, "ChunkForward", R"("m1":{"n":["L1"]})"),
                       Def("L1", 3, "ChunkLeft", R"("m1":{"n":["L2"]})"),
                       Def("L2", 3, "ChunkLeft", R"("m1":{"n":["L3"]})"),
                       Def("L3", 3, "ChunkLeft", R"("m1":{"n":["R1"]})", southContent),
                       Def("R1", 3, "ChunkRight", R"("m1":{"n":["R2"]})"),
                       Def("R2", 3, "ChunkRight", R"("m1":{"n":["F"]})"),
                       Def("F", 3, "ChunkForward", R"("m1":{"n":["F"]})")});
    track.SetUp();
    track.Restart();
    // Facing of chunks 0..6: N, N, W (left of N), S, E (left of S), S (right of E), W (right of S).
    const float yaws[] = {0.0f, 0.0f, 270.0f, 180.0f, 90.0f, 180.0f, 270.0f};
    // A turning chunk faces the way it is entered and its turn shows in the next one: L1 at index
    // 1 has yaw 0 and L2 at index 2 has 270. The chunk before must still be in play, so each one
    // is checked right after it is laid.
    auto expectLaid = [&](int i) {
        SCOPED_TRACE(i);
        IChunkObject* chunk = track.ChunkAt(i);
        ASSERT_NE(chunk, nullptr);
        EXPECT_NEAR(Yaw(*chunk), yaws[i], 0.01f);
        if (i > 0) ExpectNear(chunk->GetPosition(), track.ChunkAt(i - 1)->GetExitPoint());
    };
    for (int i = 0; i <= 3; ++i) expectLaid(i);
    for (int n = 1; n <= 3; ++n) {
        track.Enter(track.ChunkAt(n));
        expectLaid(n + 3);
    }
    // Chunk 6 is now the newest and faces west, matching its yaw of 270.
    EXPECT_EQ(track.director->GetCurrentDirection(), Compass::West);

    // Chunk 3 faces South: its obstacle at (2.8, 0, 12) stands at O + (-2.8, 0, -12), turned 180 degrees;
    // its prop at r = 45 ends at a yaw of 225.
    const Vector3 origin = track.ChunkAt(3)->GetPosition();
    ITrackObject* barrier = nullptr;
    for (ITrackObject* obj : static_cast<ATrackManager*>(track.director->GetObstacleManager())->activeObjects())
        if (obj->SpawnIndex() == 3) barrier = obj;
    ASSERT_NE(barrier, nullptr);
    ExpectNear(barrier->GetWorldPosition(), origin + Vector3(-2.8f, 0.0f, -12.0f));
    EXPECT_NEAR(dynamic_cast<platform::Component*>(barrier)->transform().eulerAngles().y, 180.0f, 0.01f);
    // The only prop placed is the one of chunk 3, so it stands first in the list.
    ITrackObject* tree = static_cast<ATrackManager*>(track.director->trackManagers()[0])->activeObjects().front();
    EXPECT_EQ(tree->SpawnIndex(), 3);
    ExpectNear(tree->GetWorldPosition(), origin + Vector3(-1.0f, 0.0f, -2.0f));
    EXPECT_NEAR(dynamic_cast<platform::Component*>(tree)->transform().eulerAngles().y, 225.0f, 0.01f);
}

TEST(WorldManager, EnteringAJunctionLaysNothingUntilAPathIsEntered) {
    test::TrackWorld track;
    track.mgm.assets.texts["AmbrelTown"] =
        Area("Fork", {Def("start", 1, "ChunkForward", R"("m1":{"n":["fork"]})"),
                      Def("fork", 0, "ChunkJunction", R"("m1":{"n":["road"]})"),
                      Def("road", 3, "ChunkForward", R"("m1":{"n":["road"]})")});
    track.SetUp();
    track.Restart();
    auto* junction = dynamic_cast<ChunkLeftRightObject*>(track.ChunkAt(1));
    ASSERT_NE(junction, nullptr);
    EXPECT_EQ(junction->GetDirection(), Direction::LeftRight);
    // A junction hands on its normal path's exit, so the track ahead is laid along that path
    // before the hero has chosen.
    ExpectNear(junction->GetExitPoint(), junction->normalPath->GetExitPoint());
    EXPECT_EQ(junction->GetAlternatePath(), junction->alternatePath);
    // The normal path turns away from the alternate path's side: right, so chunk 2 faces East.
    EXPECT_NEAR(Yaw(*track.ChunkAt(2)), 90.0f, 0.01f);
    ExpectNear(track.ChunkAt(2)->GetPosition(), junction->normalPath->GetExitPoint());

    // The current index stays at 4, since the chunk is laid later, by the entry of one of the
    // paths. If both entries laid one, the track would run one chunk further ahead after every
    // fork.
    track.Enter(junction);
    EXPECT_EQ(track.director->GetCurrentIndex(), 4);
    EXPECT_EQ(track.ChunkIndexes(), (std::vector<int>{0, 1, 2, 3}));
    // The entry point is switched off once the junction has been entered.
    EXPECT_FALSE(junction->entryPoint->activeSelf());

    track.Enter(junction->normalPath);
    EXPECT_EQ(track.director->GetCurrentIndex(), 5) << "a path lays one chunk";
    EXPECT_EQ(track.ChunkIndexes(), (std::vector<int>{0, 1, 2, 3, 4})) << "a path keeps index 0: nothing is parked";

    // The usual parking resumes with the first indexed chunk after the path: entering 2 parks
    // index 0, and entering 3 parks index 1, the junction.
    track.Enter(track.ChunkAt(2));
    EXPECT_EQ(track.ChunkIndexes(), (std::vector<int>{1, 2, 3, 4, 5}));
    track.Enter(track.ChunkAt(3));
    EXPECT_EQ(track.ChunkIndexes(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_FALSE(junction->Spawned());
    EXPECT_FALSE(junction->normalPath->Spawned()) << "the paths park with their junction";
    EXPECT_FALSE(junction->alternatePath->Spawned());
}

// The pool has four copies and the restart uses all of them. Entering chunk 1 parks nothing, so no
// copy is left for index 4.
TEST(WorldManager, ADryPoolPlacesNothingAndChangesNoState) {
    test::TrackWorld track;
    track.mgm.assets.texts["AmbrelTown"] =
        Area("Line", {Def("start", 1, "ChunkForward", R"("m1":{"t":[3]},"m2":{"n":["road"]})"),
                      Def("road", 3, "ChunkForward", R"("m1":{"t":[3]},"m2":{"n":["road"]})",
                          R"("obstacles":[{"l":{"x":0,"y":0,"z":10},"name":"Barrier"}])")},
             R"([{"n":"ChunkForward","t":4}])");
    track.SetUp();
    track.Restart();
    WorldManager& director = *track.director;
    // State is recorded before the entry, so that afterwards each value can be shown to be
    // unchanged rather than merely plausible.
    IChunkObject* newest = director.currentChunk();
    const GridCourseScriptable* newestDefinition = newest->GetChunkInformation();
    const GridCourseScriptable* course = director.currentCourse();
    const Compass direction = director.GetCurrentDirection();
    director.mode2Coin = 12;  // not enough for rule 2: the counters must stay as they are
    director.mode2Session = 3.5f;
    const std::size_t obstacles = director.GetObstacleManager()->activeObjects().size();
    std::vector<std::string> silent;
    // The sink writes to a local vector, so the previous one is put back as soon as the entry is
    // over.
    auto old = PimoDebugger::SetSink([&](PimoDebugger::Level, std::string_view m) { silent.emplace_back(m); });

    track.Enter(track.ChunkAt(1));
    PimoDebugger::SetSink(old);
    EXPECT_EQ(director.GetCurrentIndex(), 4);
    EXPECT_EQ(director.currentChunk(), newest);
    EXPECT_EQ(director.currentCourse(), course);
    EXPECT_EQ(director.GetCurrentDirection(), direction);
    EXPECT_EQ(director.mode2Coin, 12);
    EXPECT_EQ(director.mode2Session, 3.5f);
    EXPECT_EQ(newest->GetChunkInformation(), newestDefinition) << "the last chunk keeps its own definition";
    EXPECT_EQ(director.chunkManager()->GetLastChunk(), newest);
    EXPECT_EQ(director.GetObstacleManager()->activeObjects().size(), obstacles) << "no content without its chunk";
    EXPECT_EQ(track.ChunkIndexes(), (std::vector<int>{0, 1, 2, 3}));
    // Stops the test when nothing was logged, since front() on an empty vector is undefined.
    ASSERT_FALSE(silent.empty());
    EXPECT_EQ(silent.front(), "There is no free AmbrelTownChunkForward in pool!");

    // Once a copy is parked the chain goes on from the same exit point.
    track.Enter(track.ChunkAt(2));
    // Entering 2 finds the pool still empty and only then parks chunk 0. Entering 3 uses that copy
    // for index 4 and then parks chunk 1, which leaves 2, 3 and 4.
    track.Enter(track.ChunkAt(3));
    EXPECT_EQ(track.ChunkIndexes(), (std::vector<int>{2, 3, 4}));
    ExpectNear(track.ChunkAt(4)->GetPosition(), track.ChunkAt(3)->GetExitPoint());
}

TEST(WorldManager, EntriesCloseTogetherAreServedInOrderOneAtATime) {
    test::TrackWorld track;
    track.mgm.assets.texts["AmbrelTown"] = LineArea();
    track.SetUp();
    track.Restart();
    // Two entries in one frame: each lays its own chunk at the exit of the one before.
    track.director->EnterChunk(track.ChunkAt(1));
    // The first entry is already being served, so only this second one is counted as pending.
    track.director->EnterChunk(track.ChunkAt(2));
    EXPECT_EQ(track.director->pendingEntries(), 1u);
    ASSERT_GE(track.world.RunUntil([&] { return track.EntriesServed(); }, 600), 0);
    EXPECT_EQ(track.ChunkIndexes(), (std::vector<int>{1, 2, 3, 4, 5}));
    for (int i = 2; i <= 5; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(track.ChunkAt(i)->GetPosition(), track.ChunkAt(i - 1)->GetExitPoint());
    }
    // Two entries lay two chunks, taking the index from 4 to 6. Serving them at the same time
    // could give both chunks the same exit point.
    EXPECT_EQ(track.director->GetCurrentIndex(), 6);
}

TEST(WorldManager, ARestartDropsPendingEntriesAndLaysAFreshTrack) {
    test::TrackWorld track;
    track.mgm.assets.texts["AmbrelTown"] = LineArea();
    track.SetUp();
    track.Restart();
    // Raises the coin counter first, so that the zero after the restart shows a reset.
    track.director->OnPlayerPickUpCoin();
    track.director->EnterChunk(track.ChunkAt(1));
    // At the restart one entry is under way and another is waiting; both must go, or a chunk of
    // the old run would be laid onto the new track.
    track.director->EnterChunk(track.ChunkAt(2));
    track.Restart();
    EXPECT_EQ(track.director->pendingEntries(), 0u);
    EXPECT_FALSE(track.director->isEnteringChunk());
    EXPECT_EQ(track.ChunkIndexes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(track.director->mode2Coin, 0);
    ExpectNear(track.ChunkAt(0)->GetPosition(), Vector3(0.0f));
    EXPECT_EQ(track.director->areaCacheSize(), 1u) << "the text is parsed once";
}

TEST(WorldManager, ClearingTheTrackParksObstaclesOfEveryChunkButTheNewestAndKeepsProps) {
    test::TrackWorld track;
    track.mgm.assets.texts["AmbrelTown"] = LineArea();
    track.SetUp();
    track.Restart();
    int raised = 0;
    auto subscription = WorldManager::OnClearTrackObject.Subscribe([&](WorldManager*) { ++raised; });
    // The number of props in play is kept for the comparison after clearing.
    const std::size_t props = track.director->trackManagers()[0]->PoolSize() > 0
                                  ? static_cast<ATrackManager*>(track.director->trackManagers()[0])->activeObjects().size()
                                  : 0;
    track.director->ClearTrackObject();
    EXPECT_EQ(raised, 1);
    // Before the call chunks 1 to 3 each have a barrier. The list is read without a Spawned test,
    // so the cleared ones must have left it and not merely been parked.
    for (ITrackObject* obj : track.director->GetObstacleManager()->activeObjects()) EXPECT_EQ(obj->SpawnIndex(), 3);
    EXPECT_EQ(static_cast<ATrackManager*>(track.director->trackManagers()[0])->activeObjects().size(), props);
}

TEST(WorldManager, TheNextChunkInPlayIsFoundByIndex) {
    test::TrackWorld track;
    track.mgm.assets.texts["AmbrelTown"] = LineArea();
    track.SetUp();
    track.Restart();
    // The chunk is looked up among those in play, so the newest one has no next chunk until
    // another entry lays it.
    EXPECT_EQ(track.director->GetNextChunk(track.ChunkAt(1)), track.ChunkAt(2));
    EXPECT_EQ(track.director->GetNextChunk(track.ChunkAt(3)), nullptr) << "chunk 4 is not laid yet";
}

TEST(WorldManager, AStageWithoutAUsableAreaLeavesTheTrackUnset) {
    test::TrackWorld track;
    // Capturing starts before SetUp, because the errors are written while it runs.
    pimo::test::LogCapture logs;
    // The text for the stage exists, so the failure comes from its content. One error names the
    // refused area and the other the stage left without one.
    track.mgm.assets.texts["Lonely"] = Area("Lonely", {Def("only", 3, "ChunkForward", "")});
    track.SetUp("Lonely");
    EXPECT_EQ(track.director->CurrentAreaData(), nullptr);
    // Setting up stops before the pools are counted, and the current area stays null for callers
    // to test.
    EXPECT_FALSE(track.director->poolCounted());
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "Area \"Lonely\" refused"));
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "no area for stage \"Lonely\""));
}

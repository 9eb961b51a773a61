/*
 * Tests how the track managers count, fill, use and empty their object pools, and when they agree
 * to place something. Manager routines are run to their end on the run controller, and the frames
 * they took are often part of the check. Some tests use the managers of the director that the
 * fixture sets up, others build an ObstacleManager of their own so that its counts start from
 * nothing. Error paths are checked by the text of their log lines. The list of restricted indexes
 * is static and shared between managers, so tests that fill it clear it again.
 */
#include <gtest/gtest.h>

#include "core/PimoDebugger.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/scene/Scene.hpp"
#include "track/ObstacleManager.hpp"
#include "track/ObstacleObject.hpp"
#include "track/PropsManager.hpp"
#include "TrackTestWorld.hpp"

using namespace pimo;
using platform::Vector3;
using pimo::test::Area;
using pimo::test::Def;

namespace {

// Collects the silent logger's lines for the life of the object.
struct SilentLog {
    SilentLog() {
        // The sink keeps a pointer to this object, so it must stay where it is until the
        // destructor puts the former sink back.
        previous = PimoDebugger::SetSink([this](PimoDebugger::Level, std::string_view m) { lines.emplace_back(m); });
    }
    ~SilentLog() { PimoDebugger::SetSink(previous); }
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;
    PimoDebugger::Sink previous;
};

// Gives each test a fresh track that is already set up, a parent node for extra pools and helpers
// to run manager routines.
class TrackManagers : public ::testing::Test {
protected:
    void SetUp() override {
        track.SetUp();
        parent = &track.world.Create("Pools").transform();
    }
    // Runs a manager routine on the run controller; the frames it took.
    int Frames(platform::Routine routine) {
        // The handle is polled after the start, so a routine that ends without waiting gives 0
        // frames. The search stops after 2000 frames.
        const platform::RoutineHandle handle = track.gameplay->StartRoutine(std::move(routine));
        return track.world.RunUntil([&] { return !handle.IsRunning(); }, 2000);
    }
    // The result is dereferenced unchecked, so the text has to be a valid area.
    AreaData Parse(const std::string& text) { return *AreaData::Parse(text); }
    // A manager built inside a test is not known to the director, so it is given the director here
    // before any of its routines run.
    ObstacleManager& Bound(ObstacleManager& m) {
        m.SetTreadmillManager(track.director);
        return m;
    }

    test::TrackWorld track;
    platform::Transform* parent = nullptr;
    // The chunk pools are empty because these tests fill obstacle pools; the obstacle list itself
    // comes from Area.
    const std::string twoObstacles =
        Area("Pool", {Def("a", 3, "ChunkForward", ""), Def("b", 3, "ChunkForward", "")}, "[]");
};

}  // namespace

TEST_F(TrackManagers, PoolsFillInTimeSlicesAndEveryNewTemplateTakesAFrame) {
    const AreaData area = Parse(twoObstacles);  // Barrier 8, Car 4
    ObstacleManager whole;
    Bound(whole);
    // With the full tick budget, the 8 barriers and 4 cars are made in bulk, so the copies hardly
    // add frames.
    const int wholeFrames = Frames(whole.PoolTrackObject(area, *parent, AppConfigs::MaxSinglePoolingTicks, 0.0f));
    EXPECT_EQ(whole.PooledObjectsCount(), 12);
    EXPECT_LE(wholeFrames, 4) << "the bundle request, then one frame per template";

    ObstacleManager sliced;
    Bound(sliced);
    // A budget of -1 is spent before the first copy, so 12 copies take at least 12 frames.
    const int slicedFrames = Frames(sliced.PoolTrackObject(area, *parent, -1, 0.0f));
    EXPECT_EQ(sliced.PooledObjectsCount(), 12);
    EXPECT_GE(slicedFrames, 12) << "a spent budget pauses after each copy";
    EXPECT_FALSE(sliced.IsPooling());
}

TEST_F(TrackManagers, PoolingAnAreaAgainCreatesNothingAndAnotherAreaWordGetsItsOwnPool) {
    ObstacleManager& obstacles = *track.director->GetObstacleManager();
    const int pooled = obstacles.PooledObjectsCount();
    const std::size_t objects = track.world.scene().objectCount();
    const AreaData town = *track.director->CurrentAreaData();
    Frames(obstacles.PoolTrackObject(town, *parent, AppConfigs::MaxSinglePoolingTicks, 0.0f));
    // The pools for this area were filled during SetUp. The scene's object count is compared too,
    // as it would also show copies made outside the pools.
    EXPECT_EQ(obstacles.PooledObjectsCount(), pooled);
    EXPECT_EQ(track.world.scene().objectCount(), objects);

    platform::Prefabs::Register("Prefab/Other/Obstacle/Barrier",
                                [](platform::GameObject& root) { root.AddComponent<ObstacleObject>(); });
    AreaData other = Parse(twoObstacles);
    // Pool keys join the area's res word and the obstacle name, so "Other" and "Barrier" give
    // "OtherBarrier", apart from "AmbrelTownBarrier". The template path uses the same word, hence
    // the registration above.
    other.res = "Other";
    Frames(obstacles.PoolTrackObject(other, *parent, AppConfigs::MaxSinglePoolingTicks, 0.0f));
    ASSERT_NE(obstacles.Pool("OtherBarrier"), nullptr);
    EXPECT_EQ(obstacles.Pool("OtherBarrier")->size(), 8u);
    EXPECT_EQ(obstacles.Pool("AmbrelTownBarrier")->size(), static_cast<std::size_t>(town.o[0].t));
}

TEST_F(TrackManagers, CountingTakesEachKeyOnceAndTheFirstOfADuplicateObstacle) {
    SilentLog silent;
    // Area already writes an "o" list, and this one follows it in the text. The size of 5 below
    // shows that this later list is the one in use.
    const AreaData area = Parse(Area("Dup", {Def("a", 3, "ChunkForward", ""), Def("b", 3, "ChunkForward", "")}, "[]",
                                     R"("o":[{"n":"Barrier","t":5},{"n":"Barrier","t":9},{"n":"Missing","t":3}])"));
    ObstacleManager obstacles;
    Bound(obstacles);
    Frames(obstacles.AddPoolSize(area));
    // The first Barrier entry gives 5, the second is refused with a log line instead of adding 9,
    // and Missing adds nothing because it has no template.
    EXPECT_EQ(obstacles.PoolSize(), 5);
    EXPECT_TRUE(silent.Has("Obstacle Barrier already exist!"));
    Frames(obstacles.AddPoolSize(area));
    EXPECT_EQ(obstacles.PoolSize(), 5) << "a key already counted adds nothing";

    Frames(obstacles.PoolTrackObject(area, *parent, AppConfigs::MaxSinglePoolingTicks, 0.0f));
    // The missing template is reported when the pool is filled.
    EXPECT_TRUE(silent.Has("Prefab/AmbrelTown/Obstacle/Missing not found in AmbrelTown"));
    EXPECT_EQ(obstacles.Pool("AmbrelTownBarrier")->size(), 5u);
}

TEST_F(TrackManagers, ACopyWithoutATrackObjectIsLeftOutOfThePool) {
    SilentLog silent;
    // The template exists but carries no component, which is a different case from a missing one.
    platform::Prefabs::Register("Prefab/AmbrelTown/Obstacle/Plain", [](platform::GameObject&) {});
    const AreaData area = Parse(Area("Plain", {Def("a", 3, "ChunkForward", ""), Def("b", 3, "ChunkForward", "")}, "[]",
                                     R"("o":[{"n":"Plain","t":2}])"));
    ObstacleManager obstacles;
    Bound(obstacles);
    Frames(obstacles.AddPoolSize(area));
    EXPECT_EQ(obstacles.PoolSize(), 0) << "counting skips it silently";
    Frames(obstacles.PoolTrackObject(area, *parent, AppConfigs::MaxSinglePoolingTicks, 0.0f));
    EXPECT_TRUE(silent.Has("Prefab/AmbrelTown/Obstacle/Plain NOT IMPLEMENT ITRACKOBJECT"));
    EXPECT_EQ(obstacles.PooledObjectsCount(), 0);
}

TEST_F(TrackManagers, ADryPoolAnswersWithAnErrorAndServesAgainAfterASweep) {
    SilentLog silent;
    ATrackManager& pickups = *track.director->GetPowerUpManager();
    // The pool holds one LootBox: the first call takes it and the other two find none free.
    for (int i = 0; i < 3; ++i) pickups.SpawnObjectInstantly("LootBox", Vector3(0.0f, 0.0f, 10.0f * i), 2);
    EXPECT_EQ(pickups.activeObjects().size(), 1u) << "one LootBox copy";
    EXPECT_TRUE(silent.Has("There is no free LootBox in pool!"));
    // A dry pool and an unknown name both answer false; the log line below tells the unknown name
    // apart.
    EXPECT_FALSE(pickups.CheckObject("LootBox"));
    EXPECT_FALSE(pickups.CheckObject("Nothing"));
    EXPECT_TRUE(silent.Has("Nothing is not found in dictionary"));
    // The box was placed at index 2, far enough behind 4 to be swept, which returns it to the pool
    // for the next spawn.
    Frames(pickups.HideTrackObject(4));
    EXPECT_TRUE(pickups.activeObjects().empty());
    EXPECT_TRUE(pickups.CheckObject("LootBox"));
    pickups.SpawnObjectInstantly("LootBox", Vector3(1.0f, 2.0f, 3.0f), 9);
    ASSERT_EQ(pickups.activeObjects().size(), 1u);
    EXPECT_EQ(pickups.activeObjects()[0]->SpawnIndex(), 9);
}

TEST_F(TrackManagers, InstantPlacementIgnoresRestrictionsAndFacesTheNewestChunk) {
    ATrackManager& pickups = *track.director->GetPowerUpManager();
    // Index 5 is restricted and spawning is switched off, and the coin is still placed there: the
    // instant call heeds neither.
    ATrackManager::RestrictedIndexes = {5};
    pickups.DisableSpawn();
    pickups.SpawnObjectInstantly("Coin", Vector3(4.0f, 1.0f, 4.0f), 5);
    ASSERT_EQ(pickups.activeObjects().size(), 1u);
    ITrackObject& coin = *pickups.activeObjects()[0];
    EXPECT_EQ(coin.SpawnIndex(), 5);
    EXPECT_EQ(coin.compass(), Compass::North);
    EXPECT_LT(platform::Distance(coin.GetWorldPosition(), Vector3(4.0f, 1.0f, 4.0f)), 1e-4f);
    // The list would otherwise carry over into later tests.
    ATrackManager::RestrictedIndexes.clear();
}

TEST_F(TrackManagers, ObstaclesWaitForTheFirstRestartAndRestrictedIndexesWhilePropsAlwaysCome) {
    const AreaData& town = *track.director->CurrentAreaData();
    const GridCourseScriptable& withBoth = *town.GetChunk("straight_00");
    ObstacleManager& obstacles = *track.director->GetObstacleManager();
    auto& props = *static_cast<PropsManager*>(track.director->trackManagers()[0]);

    // One frame here and none for the restricted index below tell the two refusals apart.
    EXPECT_EQ(Frames(obstacles.SpawnTrackObjects(town, withBoth, 1, Vector3(0.0f), Compass::North)), 1)
        << "not yet restarted: nothing, after one frame";
    EXPECT_TRUE(obstacles.activeObjects().empty());
    // Props need no restart first, so the same chunk gets all its props at once.
    Frames(props.SpawnTrackObjects(town, withBoth, 1, Vector3(0.0f), Compass::North));
    EXPECT_EQ(props.activeObjects().size(), withBoth.props.size());

    // The restart is what allows obstacles to spawn from here on.
    Frames(obstacles.RestartGame());
    ATrackManager::RestrictedIndexes = {2};
    EXPECT_EQ(Frames(obstacles.SpawnTrackObjects(town, withBoth, 2, Vector3(0.0f), Compass::North)), 0)
        << "a restricted index ends at once";
    EXPECT_TRUE(obstacles.activeObjects().empty());
    Frames(obstacles.SpawnTrackObjects(town, withBoth, 3, Vector3(0.0f), Compass::North));
    EXPECT_EQ(obstacles.activeObjects().size(), withBoth.obstacles.size());
    ATrackManager::RestrictedIndexes.clear();
}

TEST_F(TrackManagers, AZeroScaleMeansOneForObstaclesAndZeroForProps) {
    // The first barrier and the tree both carry scale 0; the second barrier has 2 to show that
    // other values pass through unchanged.
    const AreaData area = Parse(Area(
        "Scales",
        {Def("a", 3, "ChunkForward", "",
             R"("obstacles":[{"l":{"x":0,"y":0,"z":1},"s":{"x":0,"y":0,"z":0},"name":"Barrier"},)"
             R"({"l":{"x":0,"y":0,"z":2},"s":{"x":2,"y":2,"z":2},"name":"Barrier"}],)"
             R"("props":[{"l":{"x":0,"y":0,"z":3},"s":{"x":0,"y":0,"z":0},"name":"Tree"}])"),
         Def("b", 3, "ChunkForward", "")}));
    ObstacleManager& obstacles = *track.director->GetObstacleManager();
    auto& props = *static_cast<PropsManager*>(track.director->trackManagers()[0]);
    Frames(obstacles.RestartGame());
    // This area was never pooled itself. Its res word is AmbrelTown, so its names lead to the
    // pools that the director has already filled.
    Frames(obstacles.SpawnTrackObjects(area, area.chunk[0], 1, Vector3(0.0f), Compass::North));
    Frames(props.SpawnTrackObjects(area, area.chunk[0], 1, Vector3(0.0f), Compass::North));
    // The interface has no transform, so the object is cast across to its component side.
    auto scale = [](ITrackObject* obj) { return dynamic_cast<platform::Component*>(obj)->transform().localScale(); };
    ASSERT_EQ(obstacles.activeObjects().size(), 2u);
    EXPECT_EQ(scale(obstacles.activeObjects()[0]), Vector3(1.0f));
    EXPECT_EQ(scale(obstacles.activeObjects()[1]), Vector3(2.0f));
    ASSERT_EQ(props.activeObjects().size(), 1u);
    EXPECT_EQ(scale(props.activeObjects()[0]), Vector3(0.0f));
}

TEST_F(TrackManagers, ARestartParksEverythingInPlayAndAllowsSpawning) {
    ATrackManager& pickups = *track.director->GetPowerUpManager();
    pickups.SetRestrictM2AndM3(true);
    pickups.SetRestrictM4(true);
    EXPECT_TRUE(pickups.RestrictM2());
    pickups.SpawnObjectInstantly("Coin", Vector3(0.0f), 1);
    // The pointer is taken before the restart empties the active list. The object itself lives on
    // in the pool and can still be asked for its state.
    ITrackObject* coin = pickups.activeObjects().front();
    Frames(pickups.RestartGame());
    EXPECT_TRUE(pickups.activeObjects().empty());
    EXPECT_FALSE(coin->Spawned());
    // Parking moves the object to the hidden position as well as clearing its spawned state.
    EXPECT_LT(platform::Distance(coin->GetWorldPosition(), GameConfigs::HIDDEN), 1e-3f);
    EXPECT_FALSE(pickups.RestrictM2());
    EXPECT_FALSE(pickups.RestrictM4());
    EXPECT_TRUE(pickups.isAllowedSpawn());
}

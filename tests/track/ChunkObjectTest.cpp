/*
 * Builds a small course from area texts, then enters its chunks by hand to see what gets laid,
 * switched or forgotten. Area texts are put in before SetUp, and Restart lays the run before a
 * chunk is looked up by index. The stage-change tests share a course with a junction at index 4
 * and enter chunks in running order, because up to the junction entering chunk n lays chunk n + 3.
 * The door tests put a hero, a trigger and a recording screen into the same kind of world and step
 * frames to collect fade values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/PimoEventCallbacks.hpp"
#include "hero/CharacterControl.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Shader.hpp"
#include "track/BezierCurve.hpp"
#include "track/ChunkAlternateObject.hpp"
#include "track/ChunkBossObject.hpp"
#include "track/ChunkLeftRightObject.hpp"
#include "track/DoorWhiteObject.hpp"
#include "track/IFadeScreen.hpp"
#include "support/LogCapture.hpp"
#include "TrackTestWorld.hpp"

using namespace pimo;
using platform::Vector3;
using pimo::test::Area;
using pimo::test::Def;

namespace {

// Heading in degrees from +z towards +x: a forward of (1, 0, 0) gives 90, and (-1, 0, 0) gives
// -90, which becomes 270. Values from -0.5 to 0 are left alone, so that rounding noise on a chunk
// facing +z reads as about 0 and not about 360.
float Yaw(const IChunkObject& chunk) {
    const Vector3 f = dynamic_cast<const platform::Component&>(chunk).transform().forward();
    const float yaw = std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    return yaw < -0.5f ? yaw + 360.0f : yaw;
}

// A town whose roads can change stage to the cave through a junction.
void ServeTownAndCave(test::TrackWorld& track) {
    track.mgm.assets.texts["AmbrelTown"] =
        Area("AmbrelTown", {Def("start", 1, "ChunkForward", R"("m1":{"n":["road"]})"),
                            Def("road", 3, "ChunkForward", R"("m1":{"n":["road"]},"m3":{"n":["fork"],"c":"BrackelCave"})"),
                            Def("fork", 0, "ChunkJunction", R"("m1":{"n":["road"]})"),
                            Def("boss_gate", 0, "ChunkBoss", R"("m1":{"n":["road"]})")});
    // The key has no blank but the area's own name does, and tests on the name expect the blank.
    // The first definition is called "fork" like the town's junction, so a name alone does not
    // tell which area a chunk comes from.
    track.mgm.assets.texts["BrackelCave"] =
        Area("Brackel Cave", {Def("fork", 0, "ChunkForward", R"("m1":{"n":["cave_road"]})"),
                              Def("cave_road", 3, "ChunkForward", R"("m1":{"n":["cave_road"]})")},
             R"([{"n":"ChunkForward","t":8}])", R"("fog":{"r":51,"g":51,"b":102,"d":0},"bending":2)");
    track.mgm.assets.available.insert("BrackelCave");
}

// Restarts, forces the stage change and lays the junction as index 4.
ChunkLeftRightObject* LayJunction(test::TrackWorld& track) {
    // The stage has to be forced before chunk 1 is entered, since that entry lays index 4. The
    // cast gives null when something other than a junction lies there, so callers assert the
    // result first.
    track.Restart();
    track.director->ForceStage(WorldLevel::BrackelCave);
    track.Enter(track.ChunkAt(1));
    return dynamic_cast<ChunkLeftRightObject*>(track.ChunkAt(4));
}

// The chunk with that index laid for the given area's definitions.
IChunkObject* ChunkOfArea(test::TrackWorld& track, int index, const AreaData* area) {
    // Past a junction two chunks can share an index, so the definition decides, compared by
    // address. Both areas have a "fork", but GetChunk returns the given area's own record, which
    // matches just the chunk laid from it. Null means that no such chunk is laid now.
    for (ITrackObject* obj : track.chunks().activeObjects()) {
        auto* chunk = dynamic_cast<IChunkObject*>(obj);
        if (obj->Spawned() && obj->SpawnIndex() == index && chunk->GetChunkInformation() &&
            area->GetChunk(chunk->GetChunkInformation()->name) == chunk->GetChunkInformation())
            return chunk;
    }
    return nullptr;
}

}  // namespace

TEST(ChunkObjects, CollidersComeOnWithAPlacementAndTheEntryTriggerGoesOffOnEntry) {
    test::TrackWorld track;
    track.SetUp();
    for (ITrackObject* obj : *track.chunks().Pool("AmbrelTownChunkForward"))
        for (auto* collider : dynamic_cast<platform::Component*>(obj)->gameObject().GetComponentsInChildren<platform::Collider>(true))
            EXPECT_FALSE(collider->enabled()) << "switched off when pooled";
    track.Restart();
    auto* second = dynamic_cast<ChunkObject*>(track.ChunkAt(1));
    ASSERT_NE(second, nullptr);
    const auto colliders = second->gameObject().GetComponentsInChildren<platform::Collider>(true);
    ASSERT_GE(colliders.size(), 4u) << "ground, two walls and the entry trigger";
    for (auto* collider : colliders) EXPECT_TRUE(collider->enabled());
    ASSERT_NE(second->enterPoint, nullptr);
    EXPECT_EQ(second->enterPoint->layer(), 13);
    EXPECT_TRUE(second->enterPoint->GetComponent<platform::BoxCollider>()->isTrigger());
    EXPECT_TRUE(second->enterPoint->activeSelf());
    ASSERT_NE(second->GetPathCurve(), nullptr);
    EXPECT_EQ(second->GetPathCurve()->points.size(), 2u);
    EXPECT_EQ(second->GetAlternatePath(), nullptr);
    second->OnPlayerEnter();
    EXPECT_FALSE(second->enterPoint->activeSelf());
}

TEST(ChunkObjects, EnteringABossChunkAsksTheRunControllerForItsBoss) {
    test::TrackWorld track;
    ServeTownAndCave(track);
    // Replaces the town's text before SetUp, so that "start" leads straight to "boss_gate" and the
    // boss chunk gets index 1.
    track.mgm.assets.texts["AmbrelTown"] =
        Area("AmbrelTown", {Def("start", 1, "ChunkForward", R"("m1":{"n":["boss_gate"]})"),
                            Def("boss_gate", 0, "ChunkBoss", R"("m1":{"n":["road"]})"),
                            Def("road", 3, "ChunkForward", R"("m1":{"n":["road"]})")});
    track.SetUp();
    track.Restart();
    auto* boss = dynamic_cast<ChunkBossObject*>(track.ChunkAt(1));
    ASSERT_NE(boss, nullptr);
    {
        // This world has no hero to carry a boss: the fight is asked for, refused with a log line, and the run goes on.
        test::LogCapture logs;
        track.Enter(boss);
        // The counter goes up when a fight is asked for, even if it is then refused, so it reads 1
        // with no boss spawned.
        EXPECT_EQ(track.gameplay->bossFightsStarted(), 1);
        EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "boss BossAmbrel"));
        EXPECT_FALSE(track.gameplay->isBossSpawned());
    }
    // This is the index the next chunk will get: entering chunk 1 laid chunk 4, so it reads 5.
    EXPECT_EQ(track.director->GetCurrentIndex(), 5) << "a boss chunk is entered like any other";

    // A boss name that would reach outside the boss's own resources starts no fight.
    boss->bossName = "../Data/PowerUp";
    test::LogCapture logs;
    boss->OnPlayerEnter();
    EXPECT_EQ(track.gameplay->bossFightsStarted(), 1);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "not a plain name"));
}

TEST(ChunkObjects, AStageChangeLaysAnAlternateTwinWithTheSameIndexOnTheOtherSide) {
    test::TrackWorld track;
    ServeTownAndCave(track);
    track.SetUp();
    ChunkLeftRightObject* junction = LayJunction(track);
    ASSERT_NE(junction, nullptr);
    const AreaData* cave = track.director->areaNextData();
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(cave->name, "Brackel Cave");
    EXPECT_EQ(track.director->alternateChunk(), junction->alternatePath);

    // Entering chunk 2 lays index 5 twice, once after each path of the junction, and the two are
    // told apart by the area of their definitions.
    track.Enter(track.ChunkAt(2));
    IChunkObject* twin = ChunkOfArea(track, 5, cave);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->GetChunkInformation()->name, "fork") << "the cave's definition named like the junction's";
    EXPECT_LT(platform::Distance(twin->GetPosition(), junction->alternatePath->GetExitPoint()), 1e-3f);
    EXPECT_NEAR(Yaw(*twin), 270.0f, 0.01f) << "the alternate path leaves left of North";
    IChunkObject* normal = ChunkOfArea(track, 5, track.director->CurrentAreaData());
    ASSERT_NE(normal, nullptr);
    EXPECT_NEAR(Yaw(*normal), 90.0f, 0.01f) << "the normal path leaves right";
}

TEST(ChunkObjects, TakingTheAlternatePathSwitchesToTheNewAreaAndItsCompass) {
    test::TrackWorld track;
    ServeTownAndCave(track);
    track.SetUp();
    ChunkLeftRightObject* junction = LayJunction(track);
    ASSERT_NE(junction, nullptr);
    const AreaData* cave = track.director->areaNextData();
    track.Enter(track.ChunkAt(2));
    track.Enter(track.ChunkAt(3));
    track.Enter(junction);
    // Chunks 2 and 3 have laid 5 and 6, so the next index is 7. The junction's two paths take up
    // no index of their own.
    EXPECT_EQ(track.director->GetCurrentIndex(), 7) << "entering the junction lays nothing";

    std::vector<float> portalRuns, portalDays;
    auto achievements = PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [&](AchievementActionType kind, float value, AchievementProgressionType how) {
            if (kind == AchievementActionType::PortalUsedInOneRun && how == AchievementProgressionType::SingleRun)
                portalRuns.push_back(value);
        });
    auto tasks = PimoEventCallbacks::OnDailyTaskMissionEvent.Subscribe([&](DailyTaskType kind, float value, bool, bool save) {
        if (kind == DailyTaskType::PortalUsed && save) portalDays.push_back(value);
    });
    track.Enter(junction->alternatePath);
    EXPECT_EQ(portalRuns, (std::vector<float>{1.0f})) << "the first portal of the run";
    EXPECT_EQ(portalDays, (std::vector<float>{1.0f}));
    EXPECT_EQ(track.director->CurrentAreaData(), cave);
    EXPECT_EQ(track.director->alternateRouteChosen(), 1);
    EXPECT_EQ(track.director->areaNextData(), nullptr);
    EXPECT_EQ(track.director->GetCurrentDirection(), Compass::West);
    // The cave's course runs "fork" at 5 and "cave_road" at 6 and 7, since "cave_road" names
    // itself as its successor.
    IChunkObject* next = ChunkOfArea(track, 7, cave);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetChunkInformation()->name, "cave_road");
    EXPECT_NEAR(Yaw(*next), 270.0f, 0.01f);
    // The fog and bending fade to the cave's over 2 s.
    track.world.StepSeconds(2.5);
    // The bending of 2 in the area text reaches the shader with its sign reversed.
    EXPECT_NEAR(platform::Shader::GetGlobalFloat("_Bending"), -2.0f, 1e-4f);
    EXPECT_NEAR(platform::RenderSettings::fogColor().b, 102.0f / 255.0f, 1e-4f);
}

TEST(ChunkObjects, AnAlternatePathLeftUntakenIsForgottenWhenItsJunctionIsParked) {
    test::TrackWorld track;
    ServeTownAndCave(track);
    track.SetUp();
    ChunkLeftRightObject* junction = LayJunction(track);
    ASSERT_NE(junction, nullptr);
    for (int n = 2; n <= 3; ++n) track.Enter(track.ChunkAt(n));
    track.Enter(junction);
    track.Enter(junction->normalPath);
    EXPECT_NE(track.director->areaNextData(), nullptr);
    track.Enter(ChunkOfArea(track, 5, track.director->CurrentAreaData()));
    EXPECT_NE(track.director->alternateChunk(), nullptr);
    // Entering index 6 parks the junction at index 4, and the next area, the alternate chunk and
    // the alternate course go with it. After index 5 the alternate chunk was still held.
    track.Enter(ChunkOfArea(track, 6, track.director->CurrentAreaData()));
    EXPECT_FALSE(junction->Spawned());
    EXPECT_EQ(track.director->areaNextData(), nullptr);
    EXPECT_EQ(track.director->alternateChunk(), nullptr);
    EXPECT_EQ(track.director->alternateCourse(), nullptr);
    EXPECT_EQ(track.director->CurrentAreaData()->name, "AmbrelTown");
}

namespace {

class RecordingFade final : public IFadeScreen {
public:
    void SetFade(float value) override { fades.push_back(value); }
    void GodrayFade(float duration) override { godray.push_back(duration); }
    std::vector<float> fades;
    std::vector<float> godray;
};

}  // namespace

TEST(WhiteDoor, TheFadeValueIsGuardedWhenTheHeroStartsAtTheDoor) {
    // The arguments are squared distances, the current one and the starting one, and the result is
    // 1 - current / start, held at 0 or above: 150 of 100 would give -0.5 but gives 0. A start of
    // 0 would divide 0 by 0, so that case yields 1.
    EXPECT_EQ(DoorWhiteObject::FadeValue(0.0f, 0.0f), 1.0f);
    EXPECT_FALSE(std::isnan(DoorWhiteObject::FadeValue(0.0f, 0.0f)));
    EXPECT_EQ(DoorWhiteObject::FadeValue(25.0f, 100.0f), 0.75f);
    EXPECT_EQ(DoorWhiteObject::FadeValue(150.0f, 100.0f), 0.0f);
}

TEST(WhiteDoor, ItFadesInStepsAsTheHeroClosesInThenHandsOverToTheGodRays) {
    test::TrackWorld track;
    track.SetUp();
    RecordingFade screen;
    // The finder belongs to the class and captures a local screen by reference, so it is reset at
    // the end of the test; left in place it would refer to a dead object.
    DoorWhiteObject::FindFadeScreen = [&] { return &screen; };
    auto& hero = track.world.Create("Hero").AddComponent<CharacterControl>();
    track.gameplay->SetCharacterControl(&hero);
    track.gameplay->isRunning = true;

    platform::GameObject& doorObject = track.world.Create("Door");
    auto& col = doorObject.AddComponent<platform::BoxCollider>(Vector3(9.0f, 4.0f, 1.0f));
    col.SetIsTrigger(true);
    auto& door = doorObject.AddComponent<DoorWhiteObject>();
    door.SetTrackManager(track.director->trackManagers()[0]);
    door.col = &col;
    door.Spawn();
    door.SetPosition(Vector3(0.0f, 0.0f, 20.0f), 1);

    hero.transform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    // The distance at this moment scales the whole fade: 10 units, squared to 100. The collider
    // goes off, so the door does not trigger again while it fades.
    door.OnTriggerEnter(col);
    EXPECT_TRUE(door.fading);
    EXPECT_FALSE(col.enabled());
    // The hero is 8, 6, 4 and then 2 units away, which gives fades of 0.36, 0.64, 0.84 and 0.96.
    // The last position is already within 3 units, but a frame in which the hero still comes
    // closer fades and does not hand over.
    for (float z : {12.0f, 14.0f, 16.0f, 18.0f}) {
        hero.transform().SetPosition(Vector3(0.0f, 0.0f, z));
        track.world.Step();
    }
    ASSERT_EQ(screen.fades.size(), 4u);
    for (std::size_t i = 1; i < screen.fades.size(); ++i) EXPECT_GT(screen.fades[i], screen.fades[i - 1]);
    EXPECT_NEAR(screen.fades.back(), 1.0f - 4.0f / 100.0f, 1e-5f);
    track.world.Step();  // not closer, within 3 units
    EXPECT_EQ(screen.godray, (std::vector<float>{0.7f}));
    EXPECT_FALSE(door.fading);

    // A hero standing at the door when it triggers fades no NaN.
    door.Spawn();
    // Start and current distance are both 0 here, so one step is enough to finish, which adds the
    // second god-ray call.
    hero.transform().SetPosition(door.transform().position());
    door.OnTriggerEnter(col);
    track.world.Step();
    for (float f : screen.fades) EXPECT_FALSE(std::isnan(f));
    EXPECT_EQ(screen.godray.size(), 2u);
    DoorWhiteObject::FindFadeScreen = nullptr;
}

/*
 * Checks that what the director lays on the track agrees with the world data it was laid from, for
 * the stages listed in TrackPrefabs and, in the last test, for three small areas written as text.
 * The laying tests set up a test::TrackWorld, start a run and then enter chunk after chunk,
 * because past the first few chunks the track grows only when one is entered. Positions and yaws
 * are compared with values worked out from the parsed AreaData. Across a stage change the next
 * chunk is found by where it stands, not by its index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/PimoEventCallbacks.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Shader.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/ChunkLeftRightObject.hpp"
#include "track/ChunkObject.hpp"
#include "track/ObstacleManager.hpp"
#include "track/PropsManager.hpp"
#include "TrackTestWorld.hpp"

using namespace pimo;
using platform::Vector3;
using pimo::test::Area;
using pimo::test::Def;

namespace {

// Measures the yaw from +Z towards +X, so a forward of (-1, 0, 0) gives -90 and is returned as
// 270. Values between -0.5 and 0 are left alone: rounding noise about north must read as nearly 0,
// not as 359.99.
float YawOf(const platform::Transform& t) {
    const Vector3 forward = t.forward();
    const float yaw = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
    return yaw < -0.5f ? yaw + 360.0f : yaw;
}

// Takes the shorter way round the circle, so 359 and 1 differ by 2. The fmod also lets a caller
// pass a sum above a full turn: 450 against 90 gives 0.
float YawDifference(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// The point `l` of a chunk's own frame, for a chunk at `origin` facing `yaw`.
Vector3 Placed(const Vector3& origin, float yaw, const Vector3& l) {
    // The offset is turned before the origin is added, since it is given in the chunk's own frame.
    // At yaw 180 an offset of (2.8, 0, 12) lands at origin + (-2.8, 0, -12).
    return origin + platform::AngleAxis(yaw, Vector3(0.0f, 1.0f, 0.0f)) * l;
}

// The objects in play of one manager for a chunk index.
std::vector<ATrackObject*> InPlay(const ITrackManager* manager, int index) {
    std::vector<ATrackObject*> out;
    // The active list can still hold parked objects, and a parked object's index goes back to 0.
    // Without the Spawned test they would be counted as content of chunk 0.
    for (ITrackObject* obj : static_cast<const ATrackManager*>(manager)->activeObjects())
        if (obj->Spawned() && obj->SpawnIndex() == index) out.push_back(dynamic_cast<ATrackObject*>(obj));
    return out;
}

// The chunk in play whose origin stands on `at`'s exit point.
IChunkObject* Successor(const test::TrackWorld& track, const IChunkObject& at) {
    // Chunks join exit to origin, so a position match within 1e-3 finds the follower even where
    // paths of a junction are involved. The result is null when nothing has been laid there yet.
    for (ITrackObject* obj : track.chunks().activeObjects())
        if (obj->Spawned() && platform::Distance(obj->GetWorldPosition(), at.GetExitPoint()) < 1e-3f)
            return dynamic_cast<IChunkObject*>(obj);
    return nullptr;
}

}  // namespace

TEST(WorldContent, EachWorldLaysItsChunksWithObstaclesAndPropsAboutTheChunkOriginAndParksThemBehind) {
    for (const std::string_view stageView : TrackPrefabs::Stages) {
        const std::string stage(stageView);
        SCOPED_TRACE(stage);
        test::TrackWorld track;
        track.SetUp();
        // A super-car start lays the first chunks of any world.
        ASSERT_TRUE(track.Run(track.director->RestartOnCar(stage, Vector3(0.0f))));
        const AreaData& area = *track.director->CurrentAreaData();
        EXPECT_EQ(area.res, stage);
        // A restart lays indexes 0 to 3 and each entry adds one more. From index 3 on, the end of
        // the loop body therefore enters the chunk before the one just checked: entering 2 lays 4,
        // entering 3 lays 5, and entering 4 lays 6.
        for (int index = 0; index < 6; ++index) {
            SCOPED_TRACE(index);
            IChunkObject* chunk = track.ChunkAt(index);
            ASSERT_NE(chunk, nullptr);
            const auto& chunkNode = dynamic_cast<const platform::Component&>(*chunk).transform();
            const Vector3 origin = chunkNode.position();
            const float yaw = YawOf(chunkNode);
            const GridCourseScriptable& def = *chunk->GetChunkInformation();
            // The half degree keeps a yaw just under a quarter turn from wrapping: 89.995 becomes
            // 90.495 and leaves 0.495, which is within the tolerance of 0.5.
            EXPECT_NEAR(std::fmod(yaw + 0.5f, 90.0f), 0.5f, 0.01f) << "chunks face a compass point";
            // Every obstacle and prop of the definition stands at origin + its offset, turned with the chunk.
            const auto obstacles = InPlay(track.director->trackManagers()[1], index);
            const auto props = InPlay(track.director->trackManagers()[0], index);
            // Chunk 0 carries no obstacles, whatever its definition lists.
            EXPECT_EQ(obstacles.size(), index == 0 ? 0u : def.obstacles.size()) << def.name;
            if (index > 0)
                for (std::size_t i = 0; i < def.obstacles.size() && i < obstacles.size(); ++i) {
                    // Comparing entry by entry relies on the active list keeping the order in
                    // which the definition's objects were placed.
                    EXPECT_LT(platform::Distance(obstacles[i]->GetWorldPosition(),
                                                 Placed(origin, yaw, def.obstacles[i].l.Vector3())), 1e-2f);
                    EXPECT_LT(YawDifference(YawOf(obstacles[i]->transform()), yaw), 0.01f);
                    EXPECT_EQ(obstacles[i]->gameObject().name(), def.obstacles[i].name + "(Clone)");
                }
            // This has to be an assertion that stops the test, because the loop below uses the
            // number of placed props to index the definitions. Chunk 0 takes its props from the
            // area's first definition.
            ASSERT_EQ(props.size(), index == 0 ? area.chunk[0].props.size() : def.props.size());
            const auto& propDefs = index == 0 ? area.chunk[0].props : def.props;
            for (std::size_t i = 0; i < props.size(); ++i) {
                EXPECT_LT(platform::Distance(props[i]->GetWorldPosition(), Placed(origin, yaw, propDefs[i].l.Vector3())),
                          1e-2f);
                // A prop adds its own yaw to the chunk's, and the sum may pass 360, which
                // YawDifference folds back.
                EXPECT_LT(YawDifference(YawOf(props[i]->transform()), yaw + propDefs[i].r.Y()), 0.05f);
            }
            if (index >= 3) track.Enter(track.ChunkAt(index - 1));
        }
        // Entering chunk 4 parked everything placed for chunks 0 to 2.
        for (int index = 0; index <= 2; ++index)
            for (ITrackObject* obj : track.AllInPlay()) EXPECT_NE(obj->SpawnIndex(), index);
        // An object may stay listed after it is parked, until a later sweep drops it. Such
        // leftovers must already stand at the hidden position.
        for (ITrackManager* manager : track.director->trackManagers())
            for (ITrackObject* obj : static_cast<ATrackManager*>(manager)->activeObjects())
                if (!obj->Spawned()) {
                    EXPECT_EQ(obj->GetWorldPosition(), GameConfigs::HIDDEN);
                }
    }
}

TEST(WorldContent, EveryObstacleKindOfEveryWorldIsPlacedByItsChunks) {
    test::TrackWorld track;
    track.SetUp();
    for (const std::string_view stage : TrackPrefabs::Stages) {
        SCOPED_TRACE(stage);
        const auto area = AreaData::Parse(*platform::Resources::LoadText("World/" + std::string(stage)));
        ASSERT_TRUE(area);
        std::set<std::string> placed;
        for (const GridCourseScriptable& def : area->chunk)
            for (const ObstacleData& o : def.obstacles) placed.insert(o.name);
        std::set<std::string> pooled;
        for (const PoolData& p : area->o) pooled.insert(p.n);
        // Set equality fails in both directions: for an obstacle that is pooled but never placed,
        // and for one that is placed without a pool to draw from.
        EXPECT_EQ(placed, pooled) << "each pooled obstacle is met on some chunk";
        // Stage changes lead to worlds with templates, and their entry definitions exist there.
        for (const GridCourseScriptable& def : area->chunk) {
            if (!def.HasM3()) continue;
            EXPECT_TRUE(track.mgm.assets.IsAssetAvailable(def.m3->c)) << def.m3->c;
            const auto next = AreaData::Parse(*platform::Resources::LoadText("World/" + def.m3->c));
            ASSERT_TRUE(next);
            for (const std::string& junction : def.m3->n) EXPECT_NE(next->GetChunk(junction), nullptr) << junction;
        }
    }
}

namespace {

// The hero's entries up to a taken portal into the cave: restart, force the
// stage change, lay the junction and its alternate twin.
struct PortalRun {
    // The order matters. The stage change is forced after the restart but before chunk 1 is
    // entered, since that entry lays index 4, the first place where the junction can appear.
    PortalRun() {
        track.SetUp();
        track.Restart();
        track.director->ForceStage(WorldLevel::BrackelCave);
        track.Enter(track.ChunkAt(1));  // lays the junction, index 4
        junction = dynamic_cast<ChunkLeftRightObject*>(track.ChunkAt(4));
        track.Enter(track.ChunkAt(2));  // lays index 5 and its alternate twin
        // Chunk 3 is the last one before the junction, so the junction is the next thing for a
        // test to enter.
        track.Enter(track.ChunkAt(3));
    }
    test::TrackWorld track;
    // Points at a chunk owned by the track above. It stays null when index 4 turns out not to be a
    // junction, so a test checks it before use.
    ChunkLeftRightObject* junction = nullptr;
};

}  // namespace

TEST(WorldContent, TakingThePortalIntoTheCaveSwitchesFogBendingAndMusicOnTheirClocks) {
    PortalRun run;
    test::TrackWorld& track = run.track;
    ASSERT_NE(run.junction, nullptr);
    EXPECT_EQ(track.director->alternateRoot(), run.junction->alternatePath);
    EXPECT_EQ(track.director->areaNextData()->name, "Brackel Cave");
    // The reference is taken before the switch so that the later address comparison proves the
    // prepared area itself becomes the current one.
    const AreaData& cave = *track.director->areaNextData();
    std::vector<float> portalValues;
    platform::Subscription portals = PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [&](AchievementActionType type, float value, AchievementProgressionType) {
            if (type == AchievementActionType::PortalUsedInOneRun) portalValues.push_back(value);
        });
    // Drops what was played for the town, leaving only music started by the switch.
    track.mgm.music.clear();
    EXPECT_EQ(platform::Shader::GetGlobalFloat("_Bending"), -4.0f);

    track.Enter(run.junction);
    track.director->EnterChunk(run.junction->alternatePath);  // the switch happens in this call
    EXPECT_EQ(track.director->CurrentAreaData(), &cave);
    EXPECT_EQ(portalValues, (std::vector<float>{1.0f}));
    // The fog waits the cave's delay, then the music switches and the fog fades over 2 s.
    ASSERT_GT(cave.fog.d, 0.5f);
    // With a delay of 1 s the checks fall at 0.9, 1.1, 2.1 and 3.2 s: just before and after the
    // music starts at 1, after the bending ends at 2, and after the fog ends at 3.
    track.world.StepSeconds(cave.fog.d - 0.1);
    EXPECT_TRUE(track.mgm.music.empty());
    track.world.StepSeconds(0.2);
    EXPECT_EQ(track.mgm.music, (std::vector<std::string>{"Sound/BGM/stage_brackel"}));
    EXPECT_EQ(track.director->cameraParticleEffects(), (std::vector<int>{1})) << "the town's until the fade ends";
    // The bending fades over the first 2 s, toward the cave's.
    track.world.StepSeconds(2.0 - cave.fog.d);
    EXPECT_NEAR(platform::Shader::GetGlobalFloat("_Bending"), -cave.bending, 1e-3f);
    track.world.StepSeconds(cave.fog.d + 0.1);
    const platform::Color fog = platform::RenderSettings::fogColor();
    // The area data give each fog channel as 0 to 255 while the render settings use 0 to 1, so 51
    // would become 0.2.
    EXPECT_NEAR(fog.r, cave.fog.r / 255.0f, 1e-3f);
    EXPECT_NEAR(fog.g, cave.fog.g / 255.0f, 1e-3f);
    EXPECT_NEAR(fog.b, cave.fog.b / 255.0f, 1e-3f);
    EXPECT_EQ(track.director->cameraParticleEffects(), cave.e);

    // The track goes on from the cave's chunks, and the town behind is recycled.
    ASSERT_TRUE(track.EntriesServed());
    // The walk starts from the path that was taken, because its exit, not the junction's, leads
    // into the cave.
    IChunkObject* at = run.junction->alternatePath;
    for (int i = 0; i < 5; ++i) {
        IChunkObject* next = Successor(track, *at);
        ASSERT_NE(next, nullptr) << "the track goes on";
        EXPECT_NE(cave.GetChunk(next->GetChunkInformation()->name), nullptr) << "laid from the cave's definitions";
        track.Enter(next);
        at = next;
    }
    for (ITrackObject* obj : static_cast<ATrackManager*>(track.director->trackManagers()[1])->activeObjects()) {
        if (!obj->Spawned()) continue;
        const std::string& name = dynamic_cast<platform::Component*>(obj)->gameObject().name();
        EXPECT_NE(cave.GetChunk("straight_00"), nullptr);
        bool caveObstacle = false;
        // Placed objects are recognised by name: the pool entry's name followed by "(Clone)".
        for (const PoolData& p : cave.o) caveObstacle |= name == p.n + "(Clone)";
        EXPECT_TRUE(caveObstacle) << name << ": no town obstacle is left in play";
    }
}

TEST(WorldContent, AStageLoadThatFillsNewPoolsKeepsTheRouteItPrepared) {
    // The cave is pooled at set-up; the sewer only when the cave's stage change loads it.
    test::TrackWorld track;
    // The three texts must be in place before SetUp, which fills its pools from them. A junction
    // name such as toCave is defined on both sides of a stage change, as the fork in one area and
    // as the entry chunk in the next.
    track.mgm.assets.texts["AmbrelTown"] =
        Area("AmbrelTown", {Def("start", 1, "ChunkForward", R"("m1":{"n":["road"]})"),
                            Def("road", 3, "ChunkForward", R"("m1":{"n":["road"]},"m3":{"n":["toCave"],"c":"BrackelCave"})"),
                            Def("toCave", 0, "ChunkJunction", R"("m1":{"n":["road"]})")});
    auto world = [](const std::string& name, const std::string& res, const std::string& defs) {
        return R"({"name":")" + name + R"(","res":")" + res + R"(","chunk":[)" + defs +
               R"(],"c":[{"n":"ChunkForward","t":10},{"n":"ChunkJunction","t":3}]})";
    };
    track.mgm.assets.texts["BrackelCave"] = world(
        "Brackel Cave", "BrackelCave",
        Def("toCave", 0, "ChunkForward", R"("m1":{"n":["cave"]})") + "," +
            Def("cave", 3, "ChunkForward", R"("m1":{"n":["cave"]},"m3":{"n":["toSewer"],"c":"Sewer"})") + "," +
            Def("toSewer", 0, "ChunkJunction", R"("m1":{"n":["cave"]})"));
    track.mgm.assets.texts["Sewer"] =
        world("Sewer", "Sewer", Def("toSewer", 0, "ChunkForward", R"("m1":{"n":["sewer"]})") + "," +
                                    Def("sewer", 3, "ChunkForward", R"("m1":{"n":["sewer"]})"));
    track.SetUp();
    EXPECT_EQ(track.director->chunkManager()->Pool("SewerChunkJunction"), nullptr);
    track.Restart();

    // The hero walks the track: at a junction he takes the alternate path
    // whenever a route starts there, else the normal one.
    IChunkObject* at = track.ChunkAt(0);
    int sewerJunctions = 0;  // entered while the sewer is pending
    bool sewerPending = false;
    // One step enters the chunk that follows and, at a junction, one of its paths as well. A
    // failed ASSERT leaves only this lambda, so the loops that call it carry their own limit.
    auto step = [&] {
        // Keeps both counters of rule 3 high before each entry, so the stage change need not wait
        // for coins or time that this walk does not collect.
        track.director->mode3Coin = 1000;
        track.director->mode3Session = 1000.0f;
        IChunkObject* next = Successor(track, *at);
        ASSERT_NE(next, nullptr) << "the track goes on";
        track.Enter(next);
        at = next;
        const AreaData* pending = track.director->areaNextData();
        // The flag is never cleared, which is what lets the check below notice a route that was
        // prepared and then lost.
        if (pending && pending->name == "Sewer") sewerPending = true;
        // Once the sewer's route is prepared it stays until it is taken.
        if (sewerPending && track.director->CurrentAreaData()->name != "Sewer") {
            ASSERT_NE(pending, nullptr) << "the prepared route was forgotten";
        }
        if (auto* junction = dynamic_cast<ChunkLeftRightObject*>(next)) {
            const bool alternate = track.director->alternateRoot() == junction->alternatePath;
            // Counted before a path is entered, since entering the alternate path can already make
            // the sewer the current area.
            if (sewerPending && junction->GetChunkInformation()->name == "toSewer") ++sewerJunctions;
            at = alternate ? static_cast<IChunkObject*>(junction->alternatePath) : junction->normalPath;
            track.Enter(at);
        }
    };
    for (int guard = 0; guard < 30 && track.director->CurrentAreaData()->name != "Brackel Cave"; ++guard) step();
    ASSERT_EQ(track.director->CurrentAreaData()->name, "Brackel Cave");
    for (int guard = 0; guard < 30 && track.director->CurrentAreaData()->name != "Sewer"; ++guard) step();
    ASSERT_EQ(track.director->CurrentAreaData()->name, "Sewer");
    EXPECT_NE(track.director->chunkManager()->Pool("SewerChunkJunction"), nullptr) << "filled during the run";
    // A count of 2 would mean that the first junction offered no way into the sewer although its
    // route was pending.
    EXPECT_EQ(sewerJunctions, 1) << "the first junction met with the sewer pending leads there";
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(track.director->CurrentAreaData()->name, "Sewer");
}

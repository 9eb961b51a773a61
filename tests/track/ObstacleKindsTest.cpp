/*
 * Places obstacles by hand on a set-up track and moves a hero towards them, to check what the
 * different kinds do when the hero comes near, pauses, crashes or clears them away. A bench owns
 * the track world and the hero controller, and obstacles come from the obstacle manager by key.
 * What they do depends on shared state: the hero's position and speed, the running flag and the
 * global time scale. Tests set that state and then step the world, because triggers and drives
 * advance with the frames. The last test also replaces the global analytics service with one that
 * records in memory.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hero/CharacterControl.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/LocalEngineAnalytics.hpp"
#include "platform/app/TempDataFolder.hpp"
#include "SilentLog.hpp"
#include "track/ObstacleAnimatedObject.hpp"
#include "track/ObstacleManager.hpp"
#include "track/ObstacleMovingObject.hpp"
#include "track/ObstacleObjectWAnalytic.hpp"
#include "track/ObstacleParticleObject.hpp"
#include "track/ObstacleSuddenObject.hpp"
#include "track/ObstacleTag.hpp"
#include "track/PropsManager.hpp"
#include "track/PropsObjectWAnalytic.hpp"
#include "TrackTestWorld.hpp"

using namespace pimo;
using platform::Vector3;

namespace {

// The track set up on the real worlds, a hero controller running at
// `speed` along +z from the origin, and obstacles placed by hand.
class ObstacleBench {
public:
    // The speed is fixed before anything is placed because a moving obstacle derives its own speed
    // from the hero's during placement. Changing baseSpeed later does not alter an obstacle that
    // already stands.
    explicit ObstacleBench(float speed = 10.0f) {
        track.SetUp();
        hero = &track.world.Create("Hero").AddComponent<CharacterControl>();
        hero->baseSpeed = speed;
        track.gameplay->SetCharacterControl(hero);
        track.gameplay->isRunning = true;
    }
    // The time scale is global, so a test that ends while paused would otherwise freeze the tests
    // after it.
    ~ObstacleBench() { platform::Time::SetTimeScale(1.0f); }

    ObstacleManager& obstacles() const { return *track.director->GetObstacleManager(); }
    // Places the obstacle of `key` at `at`, facing North.
    template <class T = ObstacleObject>
    T& Place(const std::string& key, const Vector3& at) {
        // The manager keeps the obstacle it placed last in tempObj, so it has to be read before
        // anything else is placed.
        obstacles().SpawnObjectInstantly(key, at, 0);
        auto* placed = dynamic_cast<T*>(obstacles().tempObj());
        EXPECT_NE(placed, nullptr) << key;
        return *placed;
    }
    void Park(ObstacleObject& obstacle) { obstacles().DeactivateTrackObject(obstacle); }
    // A jump, not a walk: obstacles do not react to the new position until the world is stepped.
    void HeroAt(float z) { hero->transform().SetPosition(Vector3(0.0f, 0.0f, z)); }
    // Walks the hero at its speed for `frames` frames.
    void Walk(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The move comes before the step, so obstacles see the new position in the same frame.
            // At speed 10 and 60 frames a second, 48 frames cover 8 units.
            hero->transform().Translate(Vector3(0.0f, 0.0f, hero->baseSpeed * static_cast<float>(track.world.dt())),
                                        platform::Space::World);
            track.world.Step();
        }
    }

    test::TrackWorld track;
    CharacterControl* hero = nullptr;
};

// How far the model is from the obstacle's own place along its local z: 40 for a freshly placed
// town car, about 0 once it has arrived.
float ModelOffset(const ObstacleMovingObject& car) { return car.obsModel->localPosition().z; }

}  // namespace

TEST(MovingObstacles, TheModelStartsAheadAndReachesItsRestingPlaceAsTheHeroDoes) {
    ObstacleBench bench(10.0f);
    auto& car = bench.Place<ObstacleMovingObject>("AmbrelTownCar", Vector3(0.0f, 0.0f, 100.0f));
    // The hero needs 8 / 10 = 0.8 s for its 8 units, so the model has to cover 40 / 0.8 = 50 units
    // a second to arrive at the same moment.
    EXPECT_FLOAT_EQ(car.speed(), 50.0f) << "40 units while the hero covers 8";
    EXPECT_FLOAT_EQ(ModelOffset(car), 40.0f);

    bench.HeroAt(80.0f);
    bench.track.world.Step(5);
    EXPECT_FLOAT_EQ(ModelOffset(car), 40.0f) << "still waiting: the hero is 20 units away";
    EXPECT_TRUE(car.armed());

    // The drive starts 8 units before the obstacle, at z = 92, so this is just inside and the next
    // frame sets it off.
    bench.HeroAt(92.05f);
    bench.Walk(1);
    EXPECT_FALSE(car.armed());
    // 0.8 s later both stand at the obstacle's place, and the engine is heard.
    bench.Walk(47);
    // The tolerances are one frame of travel for each, 50 / 60 for the model and 10 / 60 for the
    // hero, because the start is noticed on a whole frame. The small extra covers float rounding.
    EXPECT_NEAR(ModelOffset(car), 0.0f, 50.0f / 60.0f + 1e-3f);
    EXPECT_NEAR(bench.hero->transform().position().z, 100.0f, 10.0f / 60.0f + 1e-3f);
    bench.Walk(3);
    EXPECT_EQ(bench.track.mgm.sounds.CountOf("stage_ambrel_car_accelerating"), 1);
}

TEST(MovingObstacles, APauseKeepsTheDriveWaitingAndACrashEndsIt) {
    ObstacleBench bench(10.0f);
    auto& car = bench.Place<ObstacleMovingObject>("AmbrelTownCar", Vector3(0.0f, 0.0f, 100.0f));
    // Seven units away is inside the 8 unit trigger, so the car is already driving after these
    // frames.
    bench.HeroAt(93.0f);
    bench.track.world.Step(3);
    const float driving = ModelOffset(car);
    EXPECT_LT(driving, 40.0f);

    // A pause and a crash both clear isRunning; the time scale tells them apart. At scale 0 the
    // drive waits and later goes on, while at scale 1 a cleared flag ends it.
    platform::Time::SetTimeScale(0.0f);
    bench.track.gameplay->isRunning = false;  // paused
    bench.track.world.Step(30);
    EXPECT_FLOAT_EQ(ModelOffset(car), driving) << "time stands still";
    platform::Time::SetTimeScale(1.0f);
    bench.track.gameplay->isRunning = true;
    bench.track.world.Step(3);
    const float resumed = ModelOffset(car);
    EXPECT_LT(resumed, driving) << "the same drive goes on";

    bench.track.gameplay->isRunning = false;  // the hero crashed
    // Sixty frames are a full second, longer than the whole 0.8 s drive, so a drive that ignored
    // the crash would have moved the model by now.
    bench.track.world.Step(60);               // the engine sound comes due meanwhile
    EXPECT_FLOAT_EQ(ModelOffset(car), resumed) << "it stops where it stands";
    // Running again shows that the drive was ended and not just held: a waiting one would move on
    // in these ten frames.
    bench.track.gameplay->isRunning = true;
    bench.track.world.Step(10);
    EXPECT_FLOAT_EQ(ModelOffset(car), resumed) << "and the drive has ended for good";
    EXPECT_EQ(bench.track.mgm.sounds.CountOf("stage_ambrel_car_accelerating"), 0) << "not running when it came due";
}

TEST(MovingObstacles, AZeroTriggerRangeOrAStandingHeroNeverDividesByZero) {
    ObstacleBench bench(0.0f);
    auto& stone = bench.Place<ObstacleMovingObject>("BrackelCaveRollingStone", Vector3(0.0f, 0.0f, 50.0f));
    EXPECT_FLOAT_EQ(stone.speed(), 0.0f);
    // Five units away, so the trigger fires although the hero stands still. The drive time would
    // be a distance divided by a speed of 0, and the model's offset must stay finite all the same.
    bench.HeroAt(45.0f);
    test::SilentLines log;
    bench.track.world.Step(30);  // the trigger fires with the hero standing: no sound is due
    EXPECT_FALSE(stone.armed());
    EXPECT_TRUE(std::isfinite(ModelOffset(stone)));
    EXPECT_EQ(bench.track.mgm.sounds.CountOf("object_rolling"), 0);

    // A template with no trigger range keeps its model at rest instead of at infinite speed.
    bench.Park(stone);
    stone.obsModel->SetLocalPosition(Vector3(0.0f));
    // The range is changed while the stone is parked; OnStart and Spawn then repeat its set-up
    // with the new value. The hero gets a speed of 10 before Spawn, so the resulting speed of 0
    // comes from the missing range and not from a standing hero.
    stone.triggerGrid = 0.0f;
    stone.OnStart();
    bench.hero->baseSpeed = 10.0f;
    stone.Spawn();
    EXPECT_FLOAT_EQ(stone.speed(), 0.0f);
    EXPECT_FLOAT_EQ(ModelOffset(stone), 0.0f);
    bench.track.world.Step(5);
    EXPECT_FLOAT_EQ(ModelOffset(stone), 0.0f);
}

TEST(TriggeredObstacles, EachFiresOnceWithinItsRangeAndAgainAfterItIsPlacedAnew) {
    struct Row {
        const char* key;
        float range;  // world units
        const char* sound;
    };
    const Row rows[] = {
        {"AmbrelTownExcavator", 20.0f, "stage_ambrel_moving_excavator"},
        {"AmbrelTownWorker", 20.0f, "stage_ambrel_sewer_worker"},
        {"BrackelCaveRockFall", 20.0f, "stage_brackel_rock_fall"},
        {"AmbrelTownHydrant", 15.0f, "stage_sewer_hydrant_burst"},
        {"BrackelCaveGasVent", 15.0f, "stage_brackel_ground_gas"},
        {"SewerToxicPool", 15.0f, "stage_sewer_toxic_sewage"},
        {"SewerWaterChannel", 15.0f, "water_channeled"},
        {"QuillonHouseTap", 15.0f, "stage_sewer_general_water"},
    };
    ObstacleBench bench;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        ObstacleObject& obstacle = bench.Place(row.key, Vector3(0.0f, 0.0f, 200.0f));
        // A row is one of two kinds. Both share the range and the once-per-placement rule but show
        // it differently: one through an animator and dust, the other through its particle
        // systems.
        auto* sudden = dynamic_cast<ObstacleSuddenObject*>(&obstacle);
        auto* particle = dynamic_cast<ObstacleParticleObject*>(&obstacle);
        ASSERT_TRUE(sudden || particle);
        // The bench and its sound record are shared by all rows, so the checks compare with the
        // count at the start of the row and not with fixed totals.
        const int before = bench.track.mgm.sounds.CountOf(row.sound);

        // The two positions lie 0.1 units on either side of the edge: for a range of 20 the hero
        // stands at 179.9, which is 20.1 away, and then at 180.1, which is 19.9 away.
        bench.HeroAt(200.0f - row.range - 0.1f);
        bench.track.world.Step(2);
        EXPECT_EQ(bench.track.mgm.sounds.CountOf(row.sound), before) << "just out of range";
        bench.HeroAt(200.0f - row.range + 0.1f);
        bench.track.world.Step(2);
        EXPECT_EQ(bench.track.mgm.sounds.CountOf(row.sound), before + 1);
        if (sudden) {
            EXPECT_TRUE(sudden->animator->IsInState("Play"));
            EXPECT_TRUE(sudden->dust->isPlaying());
        } else {
            ASSERT_FALSE(particle->particles().empty());
            EXPECT_TRUE(particle->particles().front()->isPlaying());
        }
        bench.HeroAt(199.0f);
        bench.track.world.Step(2);
        EXPECT_EQ(bench.track.mgm.sounds.CountOf(row.sound), before + 1) << "once per placement";

        bench.Park(obstacle);
        if (sudden) {
            EXPECT_FALSE(sudden->animator->enabled());
        } else {
            EXPECT_FALSE(particle->particles().front()->isPlaying());
        }
        // The hero goes back before the obstacle is placed again, so the second sound comes from a
        // new approach and not from a hero already standing in range.
        bench.HeroAt(0.0f);
        ObstacleObject& again = bench.Place(row.key, Vector3(0.0f, 0.0f, 200.0f));
        EXPECT_EQ(&again, &obstacle) << "the same copy comes back";
        bench.HeroAt(199.0f);
        bench.track.world.Step(2);
        EXPECT_EQ(bench.track.mgm.sounds.CountOf(row.sound), before + 2);
        bench.Park(obstacle);
    }
}

TEST(AnimatedObstacles, ACrashedBodyRidesTheStickPointForTheDeathClipThenComesBack) {
    ObstacleBench bench;
    auto& curtain = bench.Place<ObstacleAnimatedObject>("QuillonHouseCurtain", Vector3(0.0f, 0.0f, 30.0f));
    platform::GameObject& holder = bench.track.world.Create("HeroHolder");
    platform::GameObject& body = bench.track.world.Create("Body", &holder.transform());
    auto& collider = body.AddComponent<platform::BoxCollider>(Vector3(1.0f));
    auto& rigidbody = body.AddComponent<platform::Rigidbody>();
    // The collision is filled in by hand and passed straight to the handler, so the test needs no
    // physics contact, just the collider and the body that the curtain is to carry.
    platform::Collision hit;
    hit.collider = &collider;
    hit.rigidbody = &rigidbody;

    curtain.OnCollisionEnter(hit);
    EXPECT_EQ(curtain.carried(), nullptr) << "while the run runs the hero decides the crash";

    bench.track.gameplay->isRunning = false;
    curtain.OnCollisionEnter(hit);
    EXPECT_EQ(body.transform().parent(), curtain.stickPoint);
    EXPECT_EQ(body.transform().localPosition(), Vector3(0.0f));
    EXPECT_TRUE(curtain.animator->IsInState("Play"));
    ASSERT_NE(curtain.deathClip, nullptr);
    // The two waits end 0.1 s before and 0.1 s after the clip does, so the check follows the
    // clip's length if that changes.
    bench.track.world.StepSeconds(curtain.deathClip->length() - 0.1);
    EXPECT_EQ(body.transform().parent(), curtain.stickPoint);
    bench.track.world.StepSeconds(0.2);
    // The body returns to the parent it had before the crash, not to the scene root, so the
    // curtain has to remember that parent while it carries the body.
    EXPECT_EQ(body.transform().parent(), &holder.transform());
    EXPECT_EQ(curtain.carried(), nullptr);
}

TEST(Obstacles, CollidersFollowPlayAndAPowerUpRaisesTheEventWhileTheObstacleStillStands) {
    ObstacleBench bench;
    ObstacleObject& barrier = bench.Place("AmbrelTownBarrier", Vector3(2.8f, 0.0f, 40.0f));
    // The list is taken once and the same colliders are asked again at the end. That works because
    // clearing an obstacle puts it away without destroying its components.
    const auto colliders = barrier.gameObject().GetComponentsInChildren<platform::Collider>(true);
    ASSERT_FALSE(colliders.empty());
    for (const platform::Collider* c : colliders) EXPECT_TRUE(c->enabled());

    std::vector<std::pair<bool, Vector3>> seen;  // spawned, position
    // The state is written down inside the handler because it lasts only that long: the obstacle
    // is despawned, then the event is raised, then the obstacle moves to HIDDEN and its old place
    // is gone.
    platform::Subscription listening = ObstacleObject::ObstacleDestroyedWithPowerUp.Subscribe(
        [&](ObstacleObject* o) { seen.emplace_back(o->Spawned(), o->GetWorldPosition()); });
    bench.obstacles().DeactivateTrackObjectWithPowerUp(barrier);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].first) << "despawned first";
    EXPECT_EQ(seen[0].second, Vector3(2.8f, 0.0f, 40.0f)) << "then raised at its place";
    EXPECT_EQ(barrier.GetWorldPosition(), GameConfigs::HIDDEN);
    for (const platform::Collider* c : colliders) EXPECT_FALSE(c->enabled());
}

TEST(Obstacles, CoinOffsetsFollowTheXScaleAndExplosionOffsetsNever) {
    ObstacleBench bench;
    ObstacleObject& car = bench.Place("AmbrelTownCar", Vector3(0.0f, 0.0f, 40.0f));
    // Taken at scale 1 and kept as copies, so the values after the rescale have something to be
    // held against. With an x scale of 2, an offset at x = 1.5 should move to 3 with y and z
    // unchanged.
    const std::vector<Vector3> plain = car.CoinPositions();
    const std::vector<Vector3> blasts = car.ExplosionPositions();
    car.SetScale(Vector3(2.0f, 1.0f, 1.0f));
    const std::vector<Vector3>& scaled = car.CoinPositions();
    ASSERT_EQ(scaled.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(scaled[i], Vector3(plain[i].x * 2.0f, plain[i].y, plain[i].z));
    EXPECT_EQ(car.ExplosionPositions(), blasts);
}

TEST(Obstacles, TheHerosCollisionReportReadsEachTemplatesDeathAnimationAndSound) {
    struct Row {
        const char* key;
        DeathAnim anim;
        DeathSound sound;
    };
    const Row rows[] = {
        {"AmbrelTownBarrier", DeathAnim::TRIPPING, DeathSound::NONE},
        {"AmbrelTownCar", DeathAnim::WALL_CRASH, DeathSound::CAR_HONK},
        {"AmbrelTownBillboard", DeathAnim::HIT_PLANK, DeathSound::NONE},
        {"BrackelCaveCrystalWall", DeathAnim::WALL_STICK, DeathSound::BRACKEL_HIT},
        {"SewerToxicPool", DeathAnim::STICKY, DeathSound::SEWER_HIT},
        {"SewerLeak", DeathAnim::CURTAIN, DeathSound::NONE},
        {"QuillonHouseJackInBox", DeathAnim::CAMERA_CRASH, DeathSound::NONE},
        {"QuillonHouseToyCar", DeathAnim::WALL_CRASH, DeathSound::CAR_BRAKE},
    };
    ObstacleBench bench;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        ObstacleObject& obstacle = bench.Place(row.key, Vector3(0.0f, 0.0f, 60.0f));
        // What the hero touches is a collider; the tag and the obstacle are found from it.
        const auto colliders = obstacle.gameObject().GetComponentsInChildren<platform::Collider>();
        ASSERT_FALSE(colliders.empty());
        // The collider may sit on a child of the obstacle, so the death data and the obstacle have
        // to be reachable from the touched object and not just from the root.
        const platform::GameObject& touched = colliders.front()->gameObject();
        EXPECT_EQ(ObstacleTag::DeathAnimOf(touched), row.anim);
        EXPECT_EQ(ObstacleTag::DeathSoundOf(touched), row.sound);
        EXPECT_EQ(touched.GetComponentInParent<ObstacleObject>(), &obstacle);
        EXPECT_EQ(touched.tag(), "Obstacle");
        bench.Park(obstacle);
    }
    // An object that is no obstacle gets the defaults. The crash animation is the same as the town
    // car's, so in that row it is the sound that proves the template was read.
    const platform::GameObject& wall = bench.track.world.Create("PlainWall");
    EXPECT_EQ(ObstacleTag::DeathAnimOf(wall), DeathAnim::WALL_CRASH);
    EXPECT_EQ(ObstacleTag::DeathSoundOf(wall), DeathSound::NONE);
}

namespace {

// Analytics recorded in memory (and a scratch data folder) for the life of the object.
struct RecordedAnalytics {
    RecordedAnalytics() {
        auto owned = std::make_unique<platform::LocalEngineAnalytics>();
        // The service takes ownership, so this pointer is borrowed and stays valid until the
        // service is reset or replaced.
        local = owned.get();
        platform::Services::Set(std::move(owned));
    }
    ~RecordedAnalytics() { platform::Services::Reset(); }
    const std::vector<platform::AnalyticsRecord>& events() const { return local->events(); }
    // Members are built before the constructor body and destroyed after the destructor body, so
    // the folder is there before the recorder is registered and remains until the service has been
    // reset.
    test::TempDataFolder data;
    platform::LocalEngineAnalytics* local = nullptr;
};

}  // namespace

TEST(Obstacles, PlacementsOfAnalyticsTemplatesAreReportedUnderTheirNameUnlessItIsBlank) {
    // Declared before the bench so that the recorder is in place while the track is set up and is
    // removed after the bench is gone. The count of 1 below therefore also shows that set-up
    // reported nothing.
    RecordedAnalytics analytics;
    ObstacleBench bench;

    auto& billboard = bench.Place<ObstacleObjectWAnalytic>("AmbrelTownBillboard", Vector3(0.0f, 0.0f, 60.0f));
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].name, "ads_analytic");
    ASSERT_NE(analytics.events()[0].params.Find("game_obstacle"), nullptr);
    EXPECT_EQ(*analytics.events()[0].params.Find("game_obstacle"), platform::AnalyticsValue("ambrel_board"));

    // Relies on the props manager being first in the director's list; a change to that order
    // breaks this cast.
    PropsManager& props = *dynamic_cast<PropsManager*>(bench.track.director->trackManagers()[0]);
    props.SpawnObjectInstantly("AmbrelTownPoster", Vector3(8.0f, 0.0f, 60.0f), 0);
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(*analytics.events()[1].params.Find("game_props"), platform::AnalyticsValue("ambrel_poster"));

    bench.Park(billboard);
    for (const char* blank : {"", "   "}) {
        // The name is changed on the parked copy, and the next placement brings that same copy
        // back. Parking it again at the end of each pass is what keeps this true for the next
        // name.
        billboard.analyticName = blank;
        bench.Place("AmbrelTownBillboard", Vector3(0.0f, 0.0f, 60.0f));
        bench.Park(billboard);
    }
    EXPECT_EQ(analytics.events().size(), 2u) << "a blank name sends nothing";
}

/*
 * Checks Physics::Raycast, Physics::RaycastAll and the layer masks against a small scene whose
 * surfaces can be worked out on paper. SetUp fills a fresh headless world before each fixture
 * test, and the static Physics calls find its colliders without being handed the world. Expected
 * distances and normals follow from the positions and sizes given there, so moving a shape in
 * SetUp changes the numbers the tests need. The closing Layers test uses no scene and ties layer
 * names to the bits behind the raw mask values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/Layers.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

// A mask holds one bit per layer: 6144 is 2048 + 4096, bits 11 and 12, which are Lane and Ramp.
constexpr LayerMask kLaneAndRamp(6144);
constexpr LayerMask kRamp(4096);
// 4096 + 1024, bits 12 and 10: Ramp and SideRamp, with Lane left out.
constexpr LayerMask kSideRays(5120);
constexpr Vector3 kDown{0, -1, 0};

// A strip of track: lane ground, a ramp on the right lane, a side ramp and a
// lane wall beside the mid lane, a crate, an entry trigger far ahead, and a
// few shapes off to the side.
class RaycastTest : public ::testing::Test {
protected:
    // Sets layer and pose before returning, so callers attach a collider to an object already in
    // place. The reference lets them chain AddComponent or go on to set a tag or scale.
    GameObject& Place(const char* name, int layer, const Vector3& position, const Quaternion& rotation = kIdentity) {
        GameObject& go = world.Create(name);
        go.SetLayer(layer);
        go.transform().SetPositionAndRotation(position, rotation);
        return go;
    }

    void SetUp() override {
        // Half the height of 1 above a centre at -0.3 puts the ground at y = 0.2, the height used
        // by body and onRamp. Along z the slab runs from -10 to 50.
        Place("LaneSlab", Layers::Lane, {0, -0.3f, 20}).AddComponent<BoxCollider>(Vector3(8.4f, 1, 60));
        GameObject& ramp = Place("Ramp", Layers::Ramp, {2.8f, 0.5f, 10}, rampRotation);
        ramp.SetTag("Ramp");
        ramp.AddComponent<BoxCollider>(Vector3(2.8f, 0.2f, 6));
        // Spans x 0.8 to 1.2, so its near face is 0.8 from the middle of the mid lane; LaneWall
        // mirrors it at -0.8.
        Place("SideRamp", Layers::SideRamp, {1.0f, 1, 5}).AddComponent<BoxCollider>(Vector3(0.4f, 2, 4));
        Place("LaneWall", Layers::Lane, {-1.0f, 1, 5}).AddComponent<BoxCollider>(Vector3(0.4f, 2, 4));
        Place("Crate", Layers::Lane, {0, 1.5f, 30}).AddComponent<BoxCollider>(Vector3(2, 2, 2));
        GameObject& entry = Place("EntryPoint", Layers::EntryPoint, {0, 5, 400});
        // Being a trigger does not hide it from rays: the entry search and the RaycastAll test
        // both expect to hit it.
        entry.AddComponent<BoxCollider>(Vector3(8, 14, 0.5f)).SetIsTrigger(true);
        Place("Tilted", Layers::Lane, {-20, 0, 0}, tiltRotation).AddComponent<BoxCollider>(Vector3(2, 2, 2));
        GameObject& ball = Place("Ball", Layers::Lane, {20, 1, 0});
        // Scale 2 turns the collider's radius of 0.5 into 1 in the world.
        ball.transform().SetLocalScale(Vector3(2));
        ball.AddComponent<SphereCollider>(0.5f);
        // The height of 3 includes both caps: with radius 0.5 the straight core runs from x = 39
        // to 41 and the tips reach 38.5 and 41.5.
        Place("Pipe", Layers::Lane, {40, 1, 0}).AddComponent<CapsuleCollider>(0.5f, 3.0f, CapsuleCollider::Direction::X);
    }

    HeadlessScene world{0.0167};
    const Quaternion rampRotation = Euler(-15, 0, 0);  // rises toward +z
    const Quaternion tiltRotation = Euler(0, 0, 30);
};

// One ray and the hit it should give. For a miss, distance and normal are not looked at.
struct RayCase {
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    LayerMask mask;
    const char* collider;  // nullptr: a miss
    float distance;
    Vector3 normal;
    const char* why;
};

TEST_F(RaycastTest, RaysTheHeroCastsFindTheExpectedSurface) {
    const Vector3 body{0, 0.2f, 5};      // on the mid lane ground line
    const Vector3 onRamp{2.8f, 0.2f, 10};
    const Vector3 rampNormal = rampRotation * Axis::Up;
    // Straight up through a tilted slab is longer than its half thickness: 0.1 / cos 15° is about
    // 0.1035, so the surface lies near y = 0.6035. This holds because the ramp rays go down
    // through the ramp's centre.
    const float rampTop = 0.5f + 0.1f / rampNormal.y;  // ramp surface above its centre
    const Vector3 tiltNormal = tiltRotation * Axis::Up;
    // Most distances are the start height minus the surface height. The ramp report starts at y =
    // 2.2 and travels about 1.5965. The entry search starts at z = 46 and meets the trigger's
    // front face at 399.75, giving 353.75. The ball ray is 0.6 off centre on radius 1, so it lands
    // 0.8 above the centre at y = 1.8, 3.2 below its start. The end cap ray is 0.3 past the core's
    // end on radius 0.5, so it lands 0.4 above the axis at y = 1.4.
    const RayCase cases[] = {
        {body + Vector3(0, 1, 0), kDown, 1.05f, kLaneAndRamp, "LaneSlab", 1.0f, Axis::Up, "landing ray onto lane ground"},
        {body + Vector3(0, 1.2f, 0), kDown, 1.05f, kLaneAndRamp, nullptr, 0, {}, "landing ray from 0.2 higher is short"},
        {body + Vector3(0, 0.5f, 0), kDown, 0.55f, kLaneAndRamp, "LaneSlab", 0.5f, Axis::Up, "ground test standing"},
        {body + Vector3(0, 0.8f, 0), kDown, 0.55f, kLaneAndRamp, nullptr, 0, {}, "ground test 0.3 up in a jump"},
        {onRamp + Vector3(0, 2, 0), kDown, 2.0f, kRamp, "Ramp", 2.2f - rampTop, rampNormal, "ramp report on a ramp"},
        {body + Vector3(0, 2, 0), kDown, 2.0f, kRamp, nullptr, 0, {}, "ramp report over plain ground"},
        {onRamp + Vector3(0, 1, 0), kDown, 15.0f, kLaneAndRamp, "Ramp", 1.2f - rampTop, rampNormal,
         "shadow ray takes the nearer ramp over the ground and its tilted normal"},
        {body + Vector3(0, 1, 1), Axis::Right, 1.0f, kSideRays, "SideRamp", 0.8f, {-1, 0, 0}, "side ray, forward"},
        {body + Vector3(0, 0.6f, 0), Axis::Right, 1.0f, kSideRays, "SideRamp", 0.8f, {-1, 0, 0}, "side ray, low"},
        {body + Vector3(0, 1, 0), -Axis::Right, 1.0f, kSideRays, nullptr, 0, {}, "side ray skips lane layer 11"},
        {body + Vector3(0, 1, 0), -Axis::Right, 1.0f, kLaneAndRamp, "LaneWall", 0.8f, {1, 0, 0},
         "the same wall with lane ground in the mask"},
        {Vector3(0, 0, 50) - 4.0f * Axis::Forward + 6.0f * Axis::Up, Axis::Forward, Physics::kInfinity,
         LayerMask::GetMask({"EntryPoint"}), "EntryPoint", 353.75f, {0, 0, -1},
         "unlimited forced entry search hits the entry trigger"},
        {Vector3(0, 1.5f, 30), kDown, 5.0f, kLaneAndRamp, "LaneSlab", 1.3f, Axis::Up,
         "ray from inside the crate misses it and finds the ground"},
        {Vector3(0, 1.5f, 26), Axis::Forward, 10.0f, LayerMask::FromLayers({Layers::Lane}), "Crate", 3.0f, {0, 0, -1},
         "the same crate from outside"},
        {Vector3(-20, 5, 0), kDown, 10.0f, kLaneAndRamp, "Tilted", 5.0f - 1.0f / tiltNormal.y, tiltNormal,
         "box turned about z reports its turned face normal"},
        {Vector3(20.6f, 5, 0), kDown, 10.0f, kLaneAndRamp, "Ball", 3.2f, {0.6f, 0.8f, 0}, "sphere scaled by 2"},
        {Vector3(40.5f, 5, 0), kDown, 10.0f, kLaneAndRamp, "Pipe", 3.5f, Axis::Up, "capsule side"},
        {Vector3(41.3f, 5, 0), kDown, 10.0f, kLaneAndRamp, "Pipe", 3.6f, {0.6f, 0.8f, 0}, "capsule end cap"},
        {Vector3(42.1f, 5, 0), kDown, 10.0f, kLaneAndRamp, nullptr, 0, {}, "past the capsule"},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.why);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, hit);
        // A wrong hit or miss ends the test here, so the lines below read the hit only after a ray
        // that found something.
        ASSERT_EQ(found, c.collider != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.gameObject()->name(), c.collider);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // Rebuilds the point from the expected distance, so hit.point and hit.distance must tell
        // the same story.
        EXPECT_NEAR(glm::distance(hit.point, c.origin + glm::normalize(c.direction) * c.distance), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-4f);
        EXPECT_EQ(hit.transform(), &hit.gameObject()->transform());
    }
}

TEST_F(RaycastTest, ChangesToCollidersAreSeenByTheNextRayAtOnce) {
    GameObject& crate = *world.scene().Find("Crate");
    // The ray runs level at y = 1.5, well above the ground slab, so the crate is the only thing in
    // its path and a miss can only mean the crate was left out.
    const Vector3 origin{0, 1.5f, 26};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(origin, Axis::Forward, 10.0f, kLaneAndRamp, hit));

    crate.transform().SetPosition({0, 1.5f, 28});
    ASSERT_TRUE(Physics::Raycast(origin, Axis::Forward, 10.0f, kLaneAndRamp, hit));
    // The front face moved from z = 29 to 27, one unit ahead of the origin at 26.
    EXPECT_NEAR(hit.distance, 1.0f, 1e-5f) << "moved";

    crate.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(origin, Axis::Forward, 10.0f, kLaneAndRamp)) << "collider disabled";
    crate.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(origin, Axis::Forward, 10.0f, kLaneAndRamp)) << "enabled again";

    crate.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(origin, Axis::Forward, 10.0f, kLaneAndRamp)) << "object inactive";
}

TEST_F(RaycastTest, RecastingUntilNothingIsHitEndsAfterEachObstacleIsTakenOut) {
    // Near faces stand at z = 9.5, 12.5 and 15.5, all within the ray's 30. Nothing placed by SetUp
    // is on layer 20.
    for (int i = 0; i < 3; ++i)
        Place(("Obstacle" + std::to_string(i)).c_str(), 20, {60, 1, 10.0f + 3.0f * i})
            .AddComponent<BoxCollider>(Vector3(1));
    std::vector<std::string> removed;
    RaycastHit hit;
    const LayerMask obstacles = LayerMask::FromLayers({20});
    // Each pass must deactivate what it hit, or the same obstacle would be found again. The cap of
    // 10 keeps a failure from looping forever.
    while (removed.size() < 10 && Physics::Raycast({60, 1, 0}, Axis::Forward, 30.0f, obstacles, hit)) {
        removed.push_back(hit.gameObject()->name());
        hit.gameObject()->SetActive(false);
    }
    EXPECT_EQ(removed, (std::vector<std::string>{"Obstacle0", "Obstacle1", "Obstacle2"}));
}

TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
    // At x = 0 and y = 1 the ray clears the ground and passes between the side ramp and the lane
    // wall. It meets the crate after 34 units and the trigger after 404.75.
    const auto hits = Physics::RaycastAll({0, 1.0f, -5}, Axis::Forward, Physics::kInfinity, LayerMask::Everything());
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Crate", "EntryPoint"}));
    // Stops the test before the indexing below if there are fewer than two hits.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(RaycastTest, DegenerateRaysMissWithoutHarm) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 1, 5}, Vector3(0), 10.0f, LayerMask::Everything(), hit)) << "zero direction";
    EXPECT_FALSE(Physics::Raycast({0, 1, 5}, kDown, -1.0f, LayerMask::Everything(), hit)) << "negative length";
    EXPECT_FALSE(Physics::Raycast({0, 1, 5}, kDown, std::nanf(""), LayerMask::Everything(), hit)) << "NaN length";
    EXPECT_FALSE(Physics::Raycast({0, 1, 5}, kDown, 10.0f, LayerMask::Nothing(), hit)) << "empty mask";
    // Same origin as the misses above, but a valid ray: it shows that ground is there to be hit.
    // Unnormalised, the distance would come out as 0.8 / 7 instead of 0.8.
    EXPECT_TRUE(Physics::Raycast({0, 1, 5}, Vector3(0, -7, 0), 10.0f, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.distance, 0.8f, 1e-5f) << "a long direction vector is normalised";
}

TEST(Layers, NamesNumbersAndMasksAgree) {
    EXPECT_EQ(Layers::NameToLayer("Lane"), 11);
    EXPECT_EQ(Layers::NameToLayer("Ramp"), 12);
    EXPECT_EQ(Layers::NameToLayer("EntryPoint"), 13);
    EXPECT_EQ(Layers::NameToLayer("UI"), Layers::UI);
    EXPECT_EQ(Layers::NameToLayer("lane"), -1) << "names are exact";
    EXPECT_EQ(Layers::LayerToName(12), "Ramp");
    // A number beyond the 32 layers gives an empty name.
    EXPECT_EQ(Layers::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask({"Lane", "Ramp"}).value, 6144u);
    EXPECT_EQ(LayerMask::FromLayers({Layers::SideRamp, Layers::Ramp}).value, 5120u);
    EXPECT_EQ(LayerMask::FromLayers({Layers::Ramp}), LayerMask(4096));
    // Created before the lookup so that it catches the warning. The unknown name adds no bit, and
    // Ramp's bit is kept.
    pimo::test::LogCapture log;
    EXPECT_EQ(LayerMask::GetMask({"Ramp", "Nowhere"}).value, 4096u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nowhere"));
}

}  // namespace

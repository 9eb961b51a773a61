/*
 * Puts colliders and bodies into a headless physics world and compares the callbacks they raise
 * with an exact expected sequence. ContactLog components write to the shared g_log, and Take
 * empties it, so a comparison covers the calls since the one before. Objects are placed through
 * their transforms, and a world step has to follow before contacts are reported. The order of
 * creation matters, as the side registered first hears first. The last test leaves callbacks aside
 * and checks how gravity, impulses and forces move bodies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/Layers.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

// A far-off parking spot where many volumes may lie on top of each other.
const Vector3 kHidden{0, -10000, 0};
// One log for all objects, so the order of calls between different objects can be compared too.
std::vector<std::string> g_log;

// Notes every contact callback as "<object>:<kind>:<other object>".
class ContactLog final : public Component {
public:
    PIMO_COMPONENT(ContactLog)
    std::function<void(Collider&)> onTrigger;  // extra work inside the callback
    // Notes the call before running the extra work, since that work may destroy the other object.
    // Nothing may touch `other` after onTrigger returns.
    void OnTriggerEnter(Collider& other) override {
        Note("TriggerEnter", other);
        if (onTrigger) onTrigger(other);
    }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("CollisionEnter", *collision.collider);
        last = collision;
    }
    void Note(const char* kind, Collider& other) {
        g_log.push_back(gameObject().name() + ":" + kind + ":" + other.gameObject().name());
    }
    // A copy of the latest collision, kept for checks after the step. The colliders it points to
    // must still exist when it is read.
    Collision last;
};

class ContactTest : public ::testing::Test {
protected:
    // The log is global and outlives a test, so leftovers from the previous one have to go.
    void SetUp() override { g_log.clear(); }

    // A kinematic body with a 1 x 2 x 1 box standing on its origin.
    GameObject& Hero(const Vector3& at = {0, 0, 0}) {
        GameObject& hero = world.Create("Hero");
        hero.AddComponent<Rigidbody>().SetIsKinematic(true);
        hero.AddComponent<BoxCollider>(Vector3(1, 2, 1), Vector3(0, 1, 0));
        hero.AddComponent<ContactLog>();
        hero.transform().SetPosition(at);
        return hero;
    }
    // Has no Rigidbody, so two volumes that overlap raise nothing between them; a body has to be
    // involved.
    GameObject& Volume(const char* name, const Vector3& at, const Vector3& size, bool trigger) {
        GameObject& go = world.Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<BoxCollider>(size).SetIsTrigger(trigger);
        go.AddComponent<ContactLog>();
        return go;
    }
    // Hands over the log and leaves it empty in one move.
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }

    HeadlessScene world{0.0167};  // one physics step per frame
};

using Calls = std::vector<std::string>;

TEST_F(ContactTest, BodyRunThroughATriggerAndIntoAWallEntersEachOnce) {
    GameObject& hero = Hero();
    Volume("Pass", {0, 1, 5}, {3, 3, 0.5f}, true).SetTag("Obstacle");
    Volume("Wall", {0, 1, 10}, {3, 3, 1}, false);
    // The step of 0.25 is shorter than the 0.5 depth of Pass, so the hero cannot jump across it.
    // Multiples of 0.25 are exact floats. At z = 9 the hero's front just touches the wall at 9.5,
    // which is not yet a contact; at 9.25 it is.
    for (float z = 0.0f; z <= 12.0f; z += 0.25f) {
        hero.transform().SetPosition({0, 0, z});
        world.Step();
    }
    // The wall gives no exit entries because ContactLog does not record the end of a collision.
    EXPECT_EQ(Take(), (Calls{"Hero:TriggerEnter:Pass", "Pass:TriggerEnter:Hero", "Hero:TriggerExit:Pass",
                           "Pass:TriggerExit:Hero", "Hero:CollisionEnter:Wall", "Wall:CollisionEnter:Hero"}));

    const Collision& hit = hero.GetComponent<ContactLog>()->last;
    EXPECT_EQ(hit.gameObject().name(), "Wall");
    EXPECT_EQ(hit.thisCollider, hero.GetComponent<BoxCollider>());
    // The wall is a collider without a body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    // First step in the wall: hero box centre at (0, 1, 9.25); nearest wall point.
    EXPECT_NEAR(glm::distance(hit.contactPoint, Vector3(0, 1, 9.5f)), 0.0f, 1e-5f);

    // Back out of the wall and in again: a second enter only after separating.
    hero.transform().SetPosition({0, 0, 7});
    world.Step();
    hero.transform().SetPosition({0, 0, 9.5f});
    // Three steps inside the wall must still give a single enter per side.
    world.Step(3);
    EXPECT_EQ(Take(), (Calls{"Hero:CollisionEnter:Wall", "Wall:CollisionEnter:Hero"}));
}

// One way to part a volume from the hero and bring it back, with the calls expected from the whole
// round. stepWhileApart tells whether a physics step runs in between.
struct SeparationCase {
    std::function<void(GameObject& volume)> leave;
    std::function<void(GameObject& volume)> rejoin;
    bool stepWhileApart;
    Calls expected;
    const char* why;
};

TEST_F(ContactTest, PooledVolumesEnterAgainAfterEveryKindOfSeparation) {
    auto collider = [](GameObject& go) { return go.GetComponent<BoxCollider>(); };
    // The old contact ends before the new one begins, and Hero comes first within each pair
    // because it was created first.
    const Calls bothExitAndEnter{"Hero:TriggerExit:Volume", "Volume:TriggerExit:Hero", "Hero:TriggerEnter:Volume",
                               "Volume:TriggerEnter:Hero"};
    const SeparationCase cases[] = {
        {[](GameObject& v) { v.SetActive(false); }, [](GameObject& v) { v.SetActive(true); }, true,
         {"Hero:TriggerExit:Volume", "Hero:TriggerEnter:Volume", "Volume:TriggerEnter:Hero"},
         "deactivated: the inactive side hears no exit"},
        {[&](GameObject& v) { collider(v)->SetEnabled(false); }, [&](GameObject& v) { collider(v)->SetEnabled(true); },
         true, bothExitAndEnter, "collider disabled"},
        {[&](GameObject& v) { collider(v)->SetEnabled(false); }, [&](GameObject& v) { collider(v)->SetEnabled(true); },
         false, bothExitAndEnter, "collider switched off and on between two steps"},
        {[](GameObject& v) { v.transform().SetPosition(kHidden); },
         [](GameObject& v) { v.transform().SetPosition({0, 1, 0}); }, true, bothExitAndEnter,
         "parked at the hidden position and placed again"},
    };
    Hero();
    GameObject& volume = Volume("Volume", {0, 1, 0}, {2, 2, 2}, true);
    world.Step(3);
    ASSERT_EQ(Take(), (Calls{"Hero:TriggerEnter:Volume", "Volume:TriggerEnter:Hero"})) << "once while overlapping";
    // The cases share one volume. Each starts with the overlap in place and must restore it, or
    // the next case would begin from the wrong state.
    for (const SeparationCase& c : cases) {
        SCOPED_TRACE(c.why);
        c.leave(volume);
        // Without this step the shapes overlap in both the previous and the next pass. The switch
        // itself must then be enough to cause an exit and a new enter.
        if (c.stepWhileApart) world.Step();
        c.rejoin(volume);
        world.Step(3);
        EXPECT_EQ(Take(), c.expected);
    }
}

// The body has no collider of its own; the shape sits on its child. Hitbox hears first, then Body,
// while Door is told about the collider's object and gets one call.
TEST_F(ContactTest, CallbacksReachTheColliderObjectAndItsBodyObject) {
    GameObject& body = world.Create("Body");
    body.AddComponent<Rigidbody>().SetIsKinematic(true);
    body.AddComponent<ContactLog>();
    GameObject& hitbox = world.Create("Hitbox", &body.transform());
    hitbox.AddComponent<SphereCollider>(0.5f);
    hitbox.AddComponent<ContactLog>();
    // A second log on the same object. If it were called, Hitbox would appear twice.
    ContactLog& muted = hitbox.AddComponent<ContactLog>();
    muted.SetEnabled(false);
    Volume("Door", {0, 0, 0}, {1, 1, 1}, true);
    world.Step();
    EXPECT_EQ(Take(), (Calls{"Hitbox:TriggerEnter:Door", "Body:TriggerEnter:Door", "Door:TriggerEnter:Hitbox"}))
        << "the disabled log hears nothing";
}

TEST_F(ContactTest, OnlyPairsWithABodyAndMeetingLayersRaiseCallbacks) {
    GameObject& laneTrigger = world.Create("LaneTrigger");
    laneTrigger.AddComponent<Rigidbody>().SetIsKinematic(true);
    laneTrigger.AddComponent<BoxCollider>(Vector3(1)).SetIsTrigger(true);
    laneTrigger.AddComponent<ContactLog>();
    GameObject& entry = Volume("Entry", {0, 0, 0.5f}, {4, 4, 0.5f}, true);
    entry.SetLayer(Layers::EntryPoint);
    // These two overlap by 1.5 along x, but neither has a body, so the pair must stay silent.
    Volume("StaticA", {50, 0, 0}, {2, 2, 2}, false);
    Volume("StaticB", {50.5f, 0, 0}, {2, 2, 2}, true);
    GameObject& hero = Hero({0, 0, 30});
    hero.AddComponent<SphereCollider>(1.0f, Vector3(0, 1, 0));  // a second shape of the same body
    // Sits right inside the hero's box, so the ignored layer pair is the one thing that keeps them
    // apart.
    GameObject& ghost = Volume("Ghost", {0, 1, 30}, {1, 1, 1}, false);
    ghost.SetLayer(21);
    Physics::IgnoreLayerCollision(21, Layers::Default);
    world.Step(2);
    EXPECT_EQ(Take(), (Calls{"LaneTrigger:TriggerEnter:Entry", "Entry:TriggerEnter:LaneTrigger"}))
        << "trigger pairs count; static pairs, one body's own shapes and ignored layers do not";
    // Set as (21, Default) and read the other way round: the setting has no direction.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::Default, 21));
}

TEST_F(ContactTest, CapsuleBodyMeetsBoxesAndSpheresByItsShape) {
    GameObject& body = world.Create("Capsule");
    body.AddComponent<Rigidbody>().SetIsKinematic(true);
    body.AddComponent<CapsuleCollider>(0.5f, 4.0f, CapsuleCollider::Direction::Z);  // caps end at z = -2 and 2
    body.AddComponent<ContactLog>();
    // The cap's centre is at z = 2 - 0.5 = 1.5. The nearest corner of this box, (0.35, 0.35,
    // 1.85), is about 0.61 away, more than the radius 0.5.
    Volume("NearCorner", {0.4f, 0.4f, 1.9f}, {0.1f, 0.1f, 0.1f}, false);  // inside the bounds, off the cap
    // Reaches back to z = 1.95, so the tip of the cap at 2 is 0.05 inside it.
    Volume("AheadOfCap", {0, 0, 2.05f}, {0.2f, 0.2f, 0.2f}, false);
    world.Step();
    EXPECT_EQ(Take(), (Calls{"Capsule:CollisionEnter:AheadOfCap", "AheadOfCap:CollisionEnter:Capsule"}))
        << "the box in the corner of the bounds misses the rounded cap";
}

TEST_F(ContactTest, CallbackThatRemovesTheOtherObjectDoesNotDisturbThePass) {
    GameObject& hero = Hero();
    Volume("First", {0, 1, 0}, {2, 2, 2}, true);
    Volume("Second", {0, 1, 0.5f}, {2, 2, 2}, true);
    // Destroys First while the pass is still handing out calls. First therefore never gets its own
    // enter, but the pair with Second must still be reported in full.
    hero.GetComponent<ContactLog>()->onTrigger = [&](Collider& other) {
        if (other.gameObject().name() == "First") world.scene().DestroyImmediate(other.gameObject());
    };
    world.Step();
    EXPECT_EQ(Take(), (Calls{"Hero:TriggerEnter:First", "Hero:TriggerEnter:Second", "Second:TriggerEnter:Hero"}));
    world.Step();
    EXPECT_TRUE(Take().empty());
    // The contact with First is dropped without an exit, leaving Hero with Second.
    EXPECT_EQ(PhysicsWorld::Instance().contactCount(), 1u);
    // The ray ends at z = -5 + 4.4 = -0.6. First would have been hit at -1.
    EXPECT_FALSE(Physics::Raycast({0, 1, -5}, Axis::Forward, 4.4f)) << "First is gone, Second starts at -0.5";
}

TEST_F(ContactTest, HundredsOfParkedVolumesMeetOnlyABodyParkedWithThem) {
    // All 300 share one spot, which makes 44850 overlapping pairs, but none has a body and so none
    // may raise a call.
    for (int i = 0; i < 300; ++i) Volume(("Parked" + std::to_string(i)).c_str(), kHidden, {2, 2, 2}, true);
    Volume("LongGround", {0, -0.5f, 2500}, {8, 1, 5000}, false);  // spans far more cells than one
    // The hero stands 0.2 deep in the ground, whose top is at y = 0, and far from its centre at z
    // = 2500.
    GameObject& hero = Hero({0, -0.2f, 1800});
    world.Step();
    EXPECT_EQ(Take(), (Calls{"LongGround:CollisionEnter:Hero", "Hero:CollisionEnter:LongGround"}))
        << "the side registered first hears first";
    hero.transform().SetPosition(kHidden);
    world.Step();
    const Calls log = Take();
    // Two calls for each of the 300 volumes. Leaving the ground adds nothing, as collision exits
    // are not logged.
    ASSERT_EQ(log.size(), 600u);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(log[2 * i], "Parked" + std::to_string(i) + ":TriggerEnter:Hero") << "in registration order";
        ASSERT_EQ(log[2 * i + 1], "Hero:TriggerEnter:Parked" + std::to_string(i));
    }
}

// A NaN position cannot be compared with anything in a useful way. The body that has it must be
// skipped, while the other hero still meets its gate.
TEST_F(ContactTest, BodyWithABrokenPoseIsLoggedOnceAndSparesTheOthers) {
    pimo::test::LogCapture log;
    GameObject& broken = Hero({std::nanf(""), 0, 0});
    broken.SetName("Broken");
    Hero({0, 0, 20});
    Volume("Gate", {0, 1, 20}, {2, 2, 2}, true);
    world.Step(3);
    EXPECT_EQ(Take(), (Calls{"Hero:TriggerEnter:Gate", "Gate:TriggerEnter:Hero"}));
    int warnings = 0;
    // Adds 1 for each line that holds the quoted name. Three steps must not repeat the warning.
    for (const auto& line : log.lines) warnings += line.text.find("\"Broken\"") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

// Builds and runs the same scene from scratch and returns its log. Four bodies, boxes and spheres
// in turn, move 0.2 per frame along four columns 1.5 apart, each through the three volumes in its
// column. In 120 frames they cover 24 units, enough for the last body to go from z = -9 to 15,
// past the last volume at 13.
Calls RunScriptedScene() {
    HeadlessScene world(0.0167);
    g_log.clear();
    std::vector<GameObject*> bodies;
    for (int b = 0; b < 4; ++b) {
        GameObject& body = world.Create("Body" + std::to_string(b));
        body.AddComponent<Rigidbody>().SetIsKinematic(true);
        if (b % 2)
            body.AddComponent<SphereCollider>(0.6f);
        else
            body.AddComponent<BoxCollider>(Vector3(1.2f));
        body.AddComponent<ContactLog>();
        body.transform().SetPosition({b * 1.5f - 2.25f, 0, -3.0f * b});
        bodies.push_back(&body);
    }
    for (int v = 0; v < 12; ++v) {
        GameObject& volume = world.Create("Volume" + std::to_string(v));
        volume.transform().SetPosition({(v % 4) * 1.5f - 2.25f, 0, 2.0f + v});
        volume.AddComponent<BoxCollider>(Vector3(1.0f, 1.0f, 0.5f)).SetIsTrigger(v % 3 != 0);
        volume.AddComponent<ContactLog>();
    }
    for (int frame = 0; frame < 120; ++frame) {
        for (GameObject* body : bodies) body->transform().Translate({0, 0, 0.2f});
        if (frame == 60) world.scene().Find("Volume5")->SetActive(false);
        world.Step();
    }
    return std::exchange(g_log, {});
}

TEST_F(ContactTest, IdenticalRunsGiveTheSameCallbackSequence) {
    const Calls first = RunScriptedScene();
    const Calls second = RunScriptedScene();
    // Two empty logs would be equal as well, so the run must really produce calls. Twelve volumes
    // give 24 enters, and the eight triggers among them 16 exits, 40 in all.
    EXPECT_GT(first.size(), 30u);
    EXPECT_EQ(first, second);
}

TEST_F(ContactTest, DynamicBodiesFallWithGravityAndKinematicOnesStayPut) {
    GameObject& ball = world.Create("Ball");
    Rigidbody& dynamic = ball.AddComponent<Rigidbody>();
    GameObject& sled = world.Create("Sled");
    Rigidbody& pushed = sled.AddComponent<Rigidbody>();
    pushed.SetUseGravity(false);
    pushed.SetMass(2.0f);
    GameObject& marker = world.Create("Marker");
    Rigidbody& kinematic = marker.AddComponent<Rigidbody>();
    kinematic.SetIsKinematic(true);

    pushed.AddForce({2, 0, 0}, ForceMode::Impulse);
    // Forces on a kinematic body are recorded but do not move it. The last one is kept as given,
    // not added to the first.
    kinematic.AddForce({35, 0, 35});
    kinematic.AddForce({-35, 0, 35});
    const int steps = 10;
    world.Step(steps);

    const float dt = Time::fixedDeltaTime();
    EXPECT_NEAR(dynamic.velocity().y, -9.81f * dt * steps, 1e-4f);
    // Velocity is updated before position, so step k moves the ball by k x 9.81 x dt². Ten steps
    // add up to 1 + 2 + ... + 10 = 55 of these; moving first would give 45.
    EXPECT_NEAR(ball.transform().position().y, -9.81f * dt * dt * steps * (steps + 1) / 2.0f, 1e-4f);
    EXPECT_NEAR(pushed.velocity().x, 1.0f, 1e-6f) << "impulse 2 on mass 2";
    EXPECT_NEAR(sled.transform().position().x, 1.0f * dt * steps, 1e-5f);
    EXPECT_EQ(marker.transform().position(), Vector3(0.0f));
    EXPECT_EQ(kinematic.velocity(), Vector3(0.0f));
    EXPECT_EQ(kinematic.forceCount(), 2);
    EXPECT_EQ(kinematic.lastForce(), Vector3(-35, 0, 35));

    Time::SetTimeScale(0.0f);
    world.Step(5);
    EXPECT_NEAR(dynamic.velocity().y, -9.81f * dt * steps, 1e-4f) << "no physics steps at time scale 0";
}

}  // namespace

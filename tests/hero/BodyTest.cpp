/*
 * Puts a hero into a HeroWorld and checks what his body shows: animator state, sounds played,
 * enabled colliders, shadow and reported contacts. Where an animation is picked by chance,
 * ScriptedRandom is installed through RandomScope, so the draws are known before SetAnimation uses
 * them. Most results are read back through State, while contacts arrive in RecordingCollision
 * during a world step. The random source, the services and the debugger sink are shared by the
 * whole process, so a test that replaces one puts it back at its end.
 */
#include <gtest/gtest.h>

#include <deque>

#include "HeroTestWorld.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/LocalEngineAnalytics.hpp"
#include "track/ObstacleTag.hpp"

using namespace pimo;
using platform::Vector3;
using test::HeroWorld;

namespace {

// Hands out scripted draws, then 0.9.
class ScriptedRandom final : public platform::IRandomSource {
public:
    // Only Value is scripted. Seed does nothing, so seeding cannot disturb the queued draws.
    std::uint32_t NextUInt32() override { return 0; }
    void Seed(std::uint32_t) override {}
    float Value() override {
        // An empty script answers 0.9, which lies above the 0.6 and 0.7 draws that give the plain
        // animations in the tests below.
        if (draws.empty()) return 0.9f;
        const float v = draws.front();
        draws.pop_front();
        return v;
    }
    std::deque<float> draws;
};

// SetSource returns the source it replaces, which the destructor installs again. Declare the
// ScriptedRandom before its scope: locals are destroyed in reverse order, so the source is then
// swapped out before it dies.
struct RandomScope {
    explicit RandomScope(ScriptedRandom& r) : previous(platform::Random::SetSource(&r)) {}
    ~RandomScope() { platform::Random::SetSource(previous); }
    platform::IRandomSource* previous;
};

// Reads layer 0 only; the bike test checks the weight of layer 1 separately.
std::string State(const HeroWorld& w) { return w.character->animator()->GetCurrentStateName(0); }

// Records what the body reports.
class RecordingCollision final : public ICharacterCollision {
public:
    void OnRampAscend(float h) override { ramps.push_back(h); }
    void OnHitObstacle(ObstacleTag* ot, const Vector3& at, std::string_view name) override {
        // The name is copied into a string because a string_view need not outlive the call. The
        // tag pointer is not owned and is good only while the world's object lives.
        hits.push_back({ot, at, std::string(name)});
    }
    void OnHitTrap(TrapAnim) override {}
    void OnHitSideRamp(const Vector3&) override {}
    void EnterChunk(IChunkObject*) override {}
    ControlScheme controlScheme() const override { return ControlScheme::Normal; }
    void SetControlScheme(ControlScheme) override {}
    struct Hit {
        ObstacleTag* tag;
        Vector3 at;
        std::string name;
    };
    std::vector<float> ramps;
    std::vector<Hit> hits;
};

}  // namespace

TEST(HeroBody, HeroStatesPlayTheirAnimationStates) {
    struct Case {
        CharacterState state;
        bool bike;
        // Used front to back. For a jump, 0.6 alone gives the plain start, while 0.4 asks for a
        // second draw: 0.6 then picks BackJump and 0.4 picks FrontFlip.
        std::vector<float> draws;
        const char* want;
        const char* sound;  // "" for none
    };
    // For running, 0.5 still gives LookBack and 0.6 gives Run. DEAD and the value 0 expect the
    // Idle that was set beforehand, so those rows check that no other animation shows.
    const Case cases[] = {
        {CharacterState::RUNNING, false, {0.6f}, "Run", ""},
        {CharacterState::RUNNING, false, {0.5f}, "LookBack", ""},
        {CharacterState::RUNNING, true, {}, "Pedal", ""},
        {CharacterState::JUMP, false, {0.6f}, "Jump Start", ""},
        {CharacterState::JUMP, false, {0.4f, 0.6f}, "BackJump", ""},
        {CharacterState::JUMP, false, {0.4f, 0.4f}, "FrontFlip", ""},
        {CharacterState::JUMP, true, {}, "BikeJump", ""},
        {CharacterState::ROLL, false, {0.6f}, "Sliding", "action_slide"},
        {CharacterState::ROLL, false, {0.2f}, "Rolling", "action_roll"},
        {CharacterState::ROLL, true, {}, "BikeSliding", "action_slide"},
        {CharacterState::JUMP_LEFT, false, {}, "Left Jump", ""},
        {CharacterState::JUMP_LEFT, true, {}, "BikeLeft", ""},
        {CharacterState::JUMP_RIGHT, true, {}, "BikeRight", ""},
        {CharacterState::FALLING, false, {}, "Jump Hold", ""},
        {CharacterState::LANDING, false, {}, "Landing", ""},
        {CharacterState::START_RUN, false, {}, "Start Run", ""},
        {CharacterState::NONE, false, {}, "None", ""},
        {CharacterState::DEAD, false, {}, "Idle", ""},
        {static_cast<CharacterState>(0), false, {}, "Idle", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        // A new world for each case, since how the hero last slid can affect a later animation.
        HeroWorld w;
        w.character->PlayAnimation("Idle");
        w.character->isBike = c.bike;
        // Drops whatever the setup played, so that only sounds from SetAnimation are compared.
        w.mgm.sounds.played.clear();
        ScriptedRandom random;
        random.draws.assign(c.draws.begin(), c.draws.end());
        // Installed after the world is built, so building it cannot use up the scripted draws.
        RandomScope scope(random);
        w.character->SetAnimation(c.state);
        EXPECT_EQ(State(w), c.want);
        // The whole list is compared, so a sound played twice or an extra one fails as well.
        EXPECT_EQ(w.mgm.sounds.played, std::string(c.sound).empty() ? std::vector<std::string>{}
                                                                    : std::vector<std::string>{c.sound});
    }
}

TEST(HeroBody, TheRiseAfterASlideDependsOnHowItSlid) {
    ScriptedRandom random;
    RandomScope scope(random);
    HeroWorld w;
    random.draws = {0.2f};  // a roll
    w.character->SetAnimation(CharacterState::ROLL);
    // The rise follows the draw of the last ROLL: 0.2 was a roll and leads straight to Run, 0.7
    // was a slide and needs Rising. The script is empty by now, so any further draw gives 0.9.
    w.character->SetAnimation(CharacterState::SLIDING_RISE);
    EXPECT_EQ(State(w), "Run");
    random.draws = {0.7f};  // a plain slide
    w.character->SetAnimation(CharacterState::ROLL);
    w.character->SetAnimation(CharacterState::SLIDING_RISE);
    EXPECT_EQ(State(w), "Rising");
    // No new ROLL comes before this rise, so the last slide is still the plain one, and the bike
    // alone changes the result.
    w.character->isBike = true;
    w.character->SetAnimation(CharacterState::SLIDING_RISE);
    EXPECT_EQ(State(w), "BikeSlidingRise");
}

TEST(HeroBody, RunningWhileTheControllerSlidesReplaysASlide) {
    ScriptedRandom random;
    RandomScope scope(random);
    HeroWorld w;
    w.StartRunning();
    w.control->TrySlide();
    // Cleared after TrySlide, so the one sound expected below must come from the RUNNING request.
    w.mgm.sounds.played.clear();
    // Set only now, so that TrySlide cannot take the draw meant for SetAnimation.
    random.draws = {0.7f};
    w.character->SetAnimation(CharacterState::RUNNING);
    EXPECT_EQ(State(w), "Sliding");
    EXPECT_EQ(w.mgm.sounds.played, std::vector<std::string>{"action_slide"});
}

TEST(HeroBody, DeathAnimationsByKind) {
    HeroWorld w;
    // The kinds are plain integers so that values on both sides of 0 to 6 can be tried; 7 and -1
    // give the same Dying as 0.
    const std::pair<int, const char*> cases[] = {{0, "Dying"},      {1, "FrontFall"},  {2, "HitPlank"},
                                                 {3, "StickyDie"},  {4, "CameraDying"}, {5, "DyingHalf"},
                                                 {6, "Curtain"},    {7, "Dying"},       {-1, "Dying"}};
    for (const auto& [kind, want] : cases) {
        // Without this reset, a kind that started nothing would still show the previous result,
        // and -1 follows 7 with the same expected state.
        w.character->PlayAnimation("Idle");
        w.character->PlayDeathAnimation(static_cast<DeathAnim>(kind));
        EXPECT_EQ(State(w), want) << kind;
    }
}

TEST(HeroBody, OnlyRunningAndRollSwitchTheColliders) {
    HeroWorld w;
    std::vector<std::string> errors;
    // The lambda holds a reference to the local errors list, so the old sink has to be back in
    // place before the test returns.
    auto old = PimoDebugger::SetSink([&](PimoDebugger::Level level, std::string_view m) {
        if (level == PimoDebugger::Level::Error) errors.emplace_back(m);
    });
    EXPECT_TRUE(w.character->SetCollider(CharacterState::ROLL));
    EXPECT_FALSE(w.character->runCollider->enabled());
    EXPECT_TRUE(w.character->rollCollider->enabled());
    EXPECT_FALSE(w.character->SetCollider(CharacterState::JUMP));
    EXPECT_TRUE(w.character->rollCollider->enabled()) << "left unchanged";
    // Exactly one message: the refused JUMP logged it, and the accepted ROLL before it logged
    // nothing.
    EXPECT_EQ(errors, std::vector<std::string>{"This function only accepts ROLL or RUNNING state"});
    EXPECT_TRUE(w.character->SetCollider(CharacterState::RUNNING));
    EXPECT_TRUE(w.character->runCollider->enabled());
    PimoDebugger::SetSink(std::move(old));
}

TEST(HeroBody, GroundTestAndShadowFollowTheGroundBelow) {
    struct Case {
        float height;
        bool withGround;
        bool grounded;
        bool shadowShown;
        // A negative value means that UpdateShadow must leave the scale alone.
        float scale;  // < 0: kept from before
    };
    // Height 0 gives the full 0.22 and height 2 gives half, 0.11. At 4.5 the shadow is still shown
    // but no longer scaled. At -1.5 the hero counts as grounded even with no ground in the world,
    // and the shadow is hidden.
    const Case cases[] = {
        {0.0f, true, true, true, 0.22f},
        {2.0f, true, false, true, 0.5f * 0.22f},
        {4.5f, true, false, true, -1.0f},
        {-1.5f, false, true, false, -1.0f},
        {20.0f, false, false, false, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        HeroWorld w(c.withGround);
        w.character->SetLocalPosition(Vector3(0.0f, c.height, 0.0f));
        platform::Transform& shadow = *w.character->_shadow;
        // A marker that matches none of the computed scales, so an untouched shadow can be told
        // from a rescaled one.
        shadow.SetLocalScale(Vector3(0.7f));
        w.character->UpdateShadow();
        EXPECT_EQ(w.character->CheckGrounded(), c.grounded);
        EXPECT_EQ(shadow.gameObject().activeSelf(), c.shadowShown);
        EXPECT_NEAR(shadow.localScale().x, c.scale < 0.0f ? 0.7f : c.scale, 1e-5f);
        if (c.shadowShown) {
            // A visible shadow lies on the ground at world height 0, however high the body is.
            EXPECT_NEAR(shadow.position().y, 0.0f, 1e-5f);
        }
    }
}

TEST(HeroBody, TheBikeAndHelmetShowAndHideWithTheirAnimations) {
    HeroWorld w;
    w.character->ShowBike();
    EXPECT_TRUE(w.character->bike.front()->enabled());
    EXPECT_TRUE(w.character->helm->enabled());
    EXPECT_FLOAT_EQ(w.character->animator()->GetLayerWeight(1), 1.0f);
    EXPECT_EQ(State(w), "Pedal");
    w.character->SetLocalPosition(Vector3(0.0f, 3.0f, 0.0f));
    // HideBike picks the next animation from the ground test. At height 3 the hero is in the air,
    // so he goes to Jump Hold instead of running.
    w.character->HideBike();
    EXPECT_FALSE(w.character->bike.front()->enabled());
    EXPECT_FALSE(w.character->helm->enabled());
    EXPECT_FLOAT_EQ(w.character->animator()->GetLayerWeight(1), 0.0f);
    EXPECT_EQ(State(w), "Jump Hold") << "in the air";
    w.character->SetLocalPosition(Vector3(0.0f));
    w.character->ShowBike();
    w.character->HideBike();
    // The random source is not scripted here, so both outcomes of the run choice are accepted.
    EXPECT_TRUE(State(w) == "Run" || State(w) == "LookBack") << "on the ground: the run choice";
}

TEST(HeroBody, CollisionsReportRampsAndObstaclesWithTheirNames) {
    HeroWorld w;
    // Starts from fresh services, so the last analytics event read below belongs to this test.
    platform::Services::Reset();
    RecordingCollision recorder;
    w.character->SetCharacterCollision(&recorder, nullptr);

    platform::GameObject& ramp = w.world.Create("Ramp");
    ramp.SetTag("Ramp");
    ramp.transform().SetPosition(Vector3(0.0f, 0.5f, 3.0f));
    ramp.AddComponent<platform::BoxCollider>(Vector3(2.0f, 1.0f, 2.0f));
    platform::GameObject& car = w.world.Create("Car");
    car.transform().SetPosition(Vector3(0.0f, 0.0f, 6.0f));
    // The collider and the tag sit on a child of the car. This separates the two values checked
    // later: the name comes from the root, the tag from the child.
    platform::GameObject& solid = w.world.Create("CarBody", &car.transform());
    solid.transform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    solid.AddComponent<platform::BoxCollider>(Vector3(2.0f, 2.0f, 2.0f));
    solid.AddComponent<ObstacleTag>().deathAnim = DeathAnim::TRIPPING;

    w.character->transform().SetPosition(Vector3(0.0f, 0.2f, 3.0f));  // into the ramp
    w.Step();
    // Only asks for at least one report, since a ramp may be reported more than once.
    ASSERT_FALSE(recorder.ramps.empty());
    EXPECT_TRUE(recorder.hits.empty()) << "a ramp is no obstacle";
    w.character->transform().SetPosition(Vector3(0.0f, 0.2f, 5.5f));  // into the car
    w.Step();
    ASSERT_EQ(recorder.hits.size(), 1u);
    EXPECT_EQ(recorder.hits[0].name, "Car") << "the obstacle's root";
    EXPECT_EQ(recorder.hits[0].tag, solid.GetComponent<ObstacleTag>());
    // The list of events belongs to LocalEngineAnalytics, not to the interface. The cast gives
    // null for any other implementation, so that is checked before use.
    auto* analytics = dynamic_cast<platform::LocalEngineAnalytics*>(&platform::Services::engineAnalytics());
    ASSERT_NE(analytics, nullptr);
    ASSERT_FALSE(analytics->events().empty());
    EXPECT_EQ(analytics->events().back().name, "crashed");
    platform::Services::Reset();
}

TEST(HeroBody, ObstaclesPassedSlidingOrJumpingCountOncePerCheck) {
    HeroWorld w;
    std::vector<DailyTaskType> counted;
    auto listener = PimoEventCallbacks::OnDailyTaskMissionEvent.Subscribe(
        [&](DailyTaskType type, float, bool, bool) { counted.push_back(type); });
    // Builds a trigger that carries the Obstacle tag, so the hero can pass through it.
    auto gate = [&](float z) {
        platform::GameObject& passage = w.world.Create("Pass");
        passage.SetTag("Obstacle");
        passage.transform().SetPosition(Vector3(0.0f, 1.0f, z));
        passage.AddComponent<platform::BoxCollider>(Vector3(3.0f, 2.0f, 0.5f)).SetIsTrigger(true);
    };
    gate(1.0f);
    gate(1.2f);  // entered while the first check runs: not counted
    w.StartRunning();
    w.control->TrySlide();
    // Moved only after the slide has begun, since the passage is counted by what the hero is
    // doing. At z 1.1 he stands between the gates at 1.0 and 1.2 and reaches both together, yet
    // one count is expected.
    w.character->transform().SetPosition(Vector3(0.0f, 0.0f, 1.1f));
    w.Step(3);
    EXPECT_EQ(counted, std::vector<DailyTaskType>{DailyTaskType::ObstacleSlid});
    EXPECT_TRUE(w.character->_obstaclePassed) << "waits until the slide ends";
    // Stopping the run clears the flag at once, without waiting for the slide to end.
    IGameplayManager::CharacterStopped.Raise(&w.run);
    EXPECT_FALSE(w.character->_obstaclePassed) << "the run stopped: the next obstacle starts afresh";
}

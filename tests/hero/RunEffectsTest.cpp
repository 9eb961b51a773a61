/*
 * Drives the small components around the hero, from lens effects and speed lines to the boss
 * attachment and the intro shadow, and reads the scene afterwards. The first tests build bare
 * objects in a HeadlessScene and wire the component's public fields by hand. The PimoAnimation and
 * IntroShadow tests start from HeroWorld, which supplies the built character, its control and the
 * run. Where a component has to start or to see a change, the test steps the world first, so the
 * order of wiring, stepping and reading matters.
 */
#include <gtest/gtest.h>

#include "HeroTestWorld.hpp"
#include "core/IBossCharacter.hpp"
#include "core/IBossSystem.hpp"
#include "hero/CameraParticle.hpp"
#include "hero/CheckParticleAlive.hpp"
#include "hero/EffectSpeed.hpp"
#include "hero/IntroShadow.hpp"
#include "hero/ParticleEmissionSound.hpp"
#include "hero/PimoAnimation.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/MeshRenderer.hpp"

using namespace pimo;
using platform::Vector3;

// The same four objects go through every row, so a call that failed to switch the earlier effects
// off would show up: row one lights objects 1 and 2, and row two expects them dark again.
TEST(CameraEffects, EffectsSwitchOnByIdAfterEverythingWentOff) {
    test::HeadlessScene world;
    auto& effects = world.Create("Lens").AddComponent<CameraParticle>();
    platform::GameObject* objects[4];
    // The rows below pass plain integers, and their results rest on None being 0, BrackelEmber 1
    // and SpeedFlash 2. Reordering the enum breaks the table.
    const CameraParticleID ids[4] = {CameraParticleID::None, CameraParticleID::BrackelEmber,
                                     CameraParticleID::BrackelEmber, CameraParticleID::SpeedFlash};
    for (int i = 0; i < 4; ++i) {
        objects[i] = &world.Create("Effect");
        // The last record has an object but no system, to prove that switching does not depend on
        // a system being there.
        auto* system = i == 3 ? nullptr : &objects[i]->AddComponent<platform::ParticleSystem>();
        effects.particles.push_back({ids[i], system, objects[i]});
    }
    struct Case {
        std::vector<int> ids;
        // Tells a missing list from an empty one: when set, the call receives a null pointer
        // instead of the address of ids.
        bool absent;
        std::array<bool, 4> on;
        const char* why;
    };
    const Case cases[] = {
        {{1}, false, {false, true, true, false}, "two records of one id both go on"},
        {{0}, false, {true, false, false, false}, "None switches on the record that carries None"},
        {{2, 1}, false, {false, true, true, true}, "a record without a system switches its object only"},
        {{7}, false, {false, false, false, false}, "an id no record carries"},
        {{}, true, {false, false, false, false}, "no list: everything off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        effects.SetCameraParticleEffects(c.absent ? nullptr : &c.ids);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(objects[i]->activeSelf(), c.on[i]) << i;
            // Record 3 carries a null system, so only the first three can be asked whether they
            // play.
            if (i < 3) {
                EXPECT_EQ(effects.particles[i].ps->isPlaying(), c.on[i]) << i;
            }
        }
    }
}

// A system that ends by itself has to raise the static event through the notifier beside it, with
// that notifier as the sender.
TEST(CameraEffects, AStoppedSystemRaisesParticleFinished) {
    test::HeadlessScene world;
    platform::GameObject& burst = world.Create("Burst");
    auto& system = burst.AddComponent<platform::ParticleSystem>();
    // Looping is off and both times are short: emission ends after 0.1 s and the last particle
    // dies about 0.1 s later, well within the one second stepped. A looping system would not come
    // to its stop action.
    system.main().loop = false;
    system.main().duration = 0.1f;
    system.main().startLifetime = 0.1f;
    system.main().stopAction = platform::ParticleSystemStopAction::Callback;
    auto& notifier = burst.AddComponent<CheckParticleAlive>();
    std::vector<CheckParticleAlive*> senders;
    auto listener = CheckParticleAlive::particleFinished.Subscribe([&](CheckParticleAlive* s) { senders.push_back(s); });
    system.Play();
    world.StepSeconds(1.0);
    // Comparing the whole list checks the sender and also that the event came exactly once.
    EXPECT_EQ(senders, std::vector<CheckParticleAlive*>{&notifier});
}

// Each row runs some frames and compares the total drift and turn. The lines move 0.1 a frame and
// turn 4 degrees on frames 1, 3 and 5, so three or four frames make 2 turns and five make 3.
TEST(SpeedLines, RotateEverySkippedFrameDriftAndJumpBack) {
    struct Case {
        int resetPosition;
        float timeScale;
        int frames;
        float drift;     // along forward at the end
        int rotations;   // steps of 4 degrees
        const char* why;
    };
    // With resetPosition 3 the drift grows to 0.1, 0.2 and 0.3, and the fourth frame returns to
    // the start. With 0 each frame is a jump back, while the turning goes on regardless.
    const Case cases[] = {
        {3, 1.0f, 3, 0.3f, 2, "three steps forward; a turn every second frame"},
        {3, 1.0f, 4, 0.0f, 2, "the fourth frame jumps back"},
        {0, 1.0f, 5, 0.0f, 3, "with no steps allowed it never drifts"},
        {3, 0.0f, 5, 0.0f, 0, "paused lines freeze"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Every row gets its own world, so the component's step and frame counts begin afresh.
        test::HeadlessScene world;
        platform::GameObject& lines = world.Create("SpeedLines");
        // Starting at z 1 and not at 0 shows that the jump goes back to the starting place and not
        // to the parent's origin.
        lines.transform().SetLocalPosition(Vector3(0.0f, 0.0f, 1.0f));
        auto& mesh = lines.AddComponent<platform::MeshRenderer>();
        auto& effect = lines.AddComponent<EffectSpeed>();
        effect.meshRenderer = &mesh;
        effect.rotate = true;
        effect.moving = true;
        effect.resetPosition = c.resetPosition;
        platform::Time::SetTimeScale(c.timeScale);
        world.Step(c.frames);
        // The time scale is static and outlives the world, so it goes back to 1 before anything is
        // checked.
        platform::Time::SetTimeScale(1.0f);
        EXPECT_NEAR(lines.transform().localPosition().z, 1.0f + c.drift, 1e-4f);
        EXPECT_NEAR(platform::EulerAngles(lines.transform().localRotation()).z, 4.0f * c.rotations, 1e-3f);
    }
}

TEST(EmissionSound, OneSoundForEachFrameThatGainedParticles) {
    test::HeadlessScene world;
    platform::GameObject& object = world.Create("Sparks");
    auto& system = object.AddComponent<platform::ParticleSystem>();
    // The system must not start by itself, or its own particles would add to the five emitted
    // below.
    system.main().playOnAwake = false;
    auto& source = object.AddComponent<platform::AudioSource>();
    auto& sound = object.AddComponent<ParticleEmissionSound>();
    sound._particleSystem = &system;
    sound._audioSource = &source;
    sound._clip = platform::AudioClip::Create("spark", 0.2f);
    // The component sees a count of zero first; the next step then finds 5 where 0 was and plays
    // once for the whole gain.
    world.Step();
    system.Emit(5);
    world.Step();
    EXPECT_EQ(source.oneShotCount(), 1u) << "five new particles, one sound";
    world.Step(3);
    EXPECT_EQ(source.oneShotCount(), 1u) << "the count stays or falls: nothing";
}

// No boss is given to the run here. The hero has to return under his controller all the same, with
// the parent noted when the animation started.
TEST(PimoAnimation, DetachingWithoutABossRestoresTheStartTimeParent) {
    test::HeroWorld w;
    w.Step(2);  // PimoAnimation has started
    PimoAnimation* animation = w.control->pimoAnimation();
    ASSERT_NE(animation, nullptr);
    animation->SetGameplayManager(&w.run);
    // These four lines set by hand what clinging to a boss leaves behind: a forward target, locked
    // input, a detached character and an odd local position. Each differs from the value expected
    // later, so no check can pass by chance.
    w.control->SetTargetPositionZ(3.0f);
    w.control->SetPlayerControlActive(false);
    w.character->transform().SetParent(nullptr, true);
    w.character->SetLocalPosition(Vector3(5.0f, 1.0f, 2.0f));
    animation->RemoveFromBoss();
    EXPECT_EQ(w.character->transform().parent(), &w.control->transform());
    EXPECT_EQ(w.character->transform().localPosition(), Vector3(0.0f));
    EXPECT_FLOAT_EQ(w.control->_targetPosZ, 0.0f);
    EXPECT_FALSE(w.control->inputLocked);
    EXPECT_TRUE(w.character->shadow()->activeSelf());
    EXPECT_EQ(w.character->animator()->GetCurrentStateName(0), "JumpFromBoss");
}

TEST(PimoAnimation, TheHeroClingsToTheBossAndComesBackUnderHisController) {
    // One object plays both the boss system and the boss character. It is declared before the
    // world and so destroyed after it, which keeps the pointer in w.run.bosses valid to the end.
    struct Boss final : IBossSystem, IBossCharacter {
        void OnBossSpawn(std::string_view) override {}
        // The interface asks for a mutable character from a const method. The cast is allowed
        // because the boss object itself is not const.
        IBossCharacter* GetBossCharacter() const override { return const_cast<Boss*>(this); }
        platform::Transform* StickPoint() override { return stick; }
        void StartRewardCountdown() override { ++countdowns; }
        platform::Transform* stick = nullptr;
        int countdowns = 0;
    } boss;
    test::HeroWorld w;
    w.run.bosses = &boss;
    platform::GameObject& point = w.world.Create("StickPoint");
    point.transform().SetPosition(Vector3(0.0f, 6.0f, 20.0f));
    boss.stick = &point.transform();
    w.Step(2);
    PimoAnimation* animation = w.control->pimoAnimation();
    // The world position is taken before the call, since afterwards the hero hangs under another
    // parent and has moved.
    const Vector3 before = w.character->transform().position();
    ASSERT_TRUE(animation->HasMethod("OnStickingToBoss")) << "the animation data calls it by name";
    animation->CallMethod("OnStickingToBoss");
    EXPECT_EQ(w.character->transform().parent(), &point.transform());
    const Vector3 local = w.character->transform().localPosition();
    // Turns the old world position into the stick point's space. With the point at z 20 and
    // unrotated, a hero at z 0 would be kept at -17 after the 3 forward, not at -20.
    const Vector3 kept = point.transform().InverseTransformPoint(before);
    EXPECT_NEAR(local.z, kept.z + 3.0f, 1e-4f) << "world pose kept, then 3 forward";
    EXPECT_FALSE(w.character->shadow()->activeSelf());
    EXPECT_FLOAT_EQ(w.control->_targetPosZ, 3.0f);
    EXPECT_EQ(boss.countdowns, 1);
    // The way back mirrors the way there: the parent, the zero local position and the shadow
    // return, with a boss present this time.
    animation->RemoveFromBoss();
    EXPECT_EQ(w.character->transform().parent(), &w.control->transform());
    EXPECT_EQ(w.character->transform().localPosition(), Vector3(0.0f));
    EXPECT_TRUE(w.character->shadow()->activeSelf());
}

TEST(PimoAnimation, EffectsPlayOnRequest) {
    test::HeroWorld w;
    PimoAnimation* animation = w.control->pimoAnimation();
    platform::GameObject& fx = w.world.Create("Electric");
    auto& electric = fx.AddComponent<platform::ParticleSystem>();
    // With playing on awake switched off, the system can only be running because SetElectrified
    // started it.
    electric.main().playOnAwake = false;
    animation->electricParticle = {&electric};
    animation->SetElectrified();
    EXPECT_TRUE(electric.isPlaying());
    animation->StopElectricParticle();
    EXPECT_FALSE(electric.isPlaying());
}

TEST(IntroShadow, TheShadowFollowsTheGroundAndStaysWithoutIt) {
    test::HeroWorld w;
    platform::GameObject& model = w.world.Create("IntroPimo");
    model.transform().SetPosition(Vector3(0.0f, 2.0f, 5.0f));
    // The animated child sits on the model without an offset, so moving the model moves the point
    // whose shadow is drawn.
    platform::GameObject& anim = w.world.Create("pimo_anim", &model.transform());
    platform::GameObject& shadow = w.world.Create("IntroShadow");
    auto& intro = model.AddComponent<IntroShadow>();
    intro.pimoAnimTransform = &anim.transform();
    intro.shadow = &shadow.transform();
    w.Step();
    EXPECT_NEAR(shadow.transform().position().y, 0.0f, 1e-5f);
    // The two factors give a scale of 0.11 for a model 2 units above the ground.
    EXPECT_NEAR(shadow.transform().localScale().x, 0.5f * 0.22f, 1e-5f);
    model.transform().SetPosition(Vector3(0.0f, 2.0f, 1000.0f));  // past the ground's end
    w.Step();
    // The last step over ground left the shadow at z 5.093. With the model at z 1000 it must
    // neither follow nor drop, so the old value is expected unchanged.
    EXPECT_NEAR(shadow.transform().position().z, 5.093f, 1e-3f) << "no ground: the shadow stays";
}

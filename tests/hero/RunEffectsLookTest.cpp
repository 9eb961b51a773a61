// The looks of the game's particle effects, and the run's bursts emitting
// from their pools without allocating.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../track/AllocationCounter.hpp"
#include "core/EffectLooks.hpp"
#include "hero/HeroPrefabs.hpp"
#include "hero/PickupPrefabs.hpp"
#include "hero/RunEffects.hpp"
#include "inbox/PopupRedeem3D.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "run/BossPrefabs.hpp"
#include "support/HeadlessScene.hpp"
#include "track/TrackPrefabs.hpp"

using namespace pimo;
using platform::ParticleSprite;

namespace {

// The system on `path` below a template, or on the template itself with an empty path.
const platform::ParticleSystem* SystemIn(const platform::GameObject& root, const std::string& path) {
    // A path that leads to no child stays null and gives the same answer as an object without a
    // system, so one ASSERT_TRUE in the caller covers both.
    const platform::Transform* object = path.empty() ? &root.transform() : root.transform().Find(path);
    return object ? object->gameObject().GetComponent<platform::ParticleSystem>() : nullptr;
}

}  // namespace

// Walks a table of prefab names and child paths, loads each template and compares its look with
// the row. Nothing is played here: the checks read the configured values only. The popup at the
// end is built by hand, because it comes from BuildTemplate and not from a registered name.
TEST(EffectLooks, EveryNamedEffectOfTheGameHasItsLook) {
    test::HeadlessScene world;
    // The four groups register their templates before the first Load, because the table asks for
    // them by name. A row of an unregistered group would end the test at the root check.
    TrackPrefabs::Register();
    HeroPrefabs::Register();
    PickupPrefabs::Register();
    BossPrefabs::Register();
    struct Case {
        std::string prefab;
        std::string path;
        ParticleSprite sprite;
        bool bursts;  // plays as a burst rather than a stream
    };
    // One boss stands for the rest. The name is used twice, as folder and as prefab, so a boss
    // called X is loaded from Prefab/Character/X/X.
    const std::string& name = BossPrefabs::Bosses().front();
    const std::string boss = "Prefab/Character/" + name + "/" + name;
    const std::vector<Case> cases = {
        {"Prefab/Effect/PowerUpSmoke", "", ParticleSprite::Soft, true},
        {"Prefab/Effect/Explosion", "", ParticleSprite::Soft, true},
        {std::string(HeroPrefabs::PlayerCharacter), "RunEffects/CoinSparkle", ParticleSprite::Star, false},
        {std::string(HeroPrefabs::PlayerCharacter), "RunEffects/ItemSparkle", ParticleSprite::Star, false},
        {std::string(HeroPrefabs::PlayerCharacter), "RunEffects/PowerStartGlow", ParticleSprite::Soft, false},
        {std::string(HeroPrefabs::PlayerCharacter), "RunEffects/PowerEndSmoke", ParticleSprite::Soft, false},
        {std::string(HeroPrefabs::PlayerCharacter), "RunEffects/CrashDust", ParticleSprite::Soft, false},
        {std::string(HeroPrefabs::PlayerCharacter), "RunEffects/ReviveGlow", ParticleSprite::Soft, false},
        {std::string(HeroPrefabs::PlayerCharacter), "RunEffects/ReviveGlowExtra", ParticleSprite::Star, false},
        {std::string(HeroPrefabs::PlayerCharacter), "Main Camera/SpeedFlash", ParticleSprite::Soft, false},
        {std::string(PickupPrefabs::PowerBall), "Impact", ParticleSprite::Star, true},
        {std::string(PickupPrefabs::PowerBall), "Impact2", ParticleSprite::Soft, true},
        {std::string(PickupPrefabs::PowerBall), "Kick", ParticleSprite::Soft, true},
        {std::string(PickupPrefabs::PowerBall), "Trail", ParticleSprite::Soft, false},
        {boss, "CoinParticle", ParticleSprite::Star, false},
        {boss, "DefeatParticle", ParticleSprite::Soft, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab + " " + c.path);
        const platform::GameObject* root = platform::Prefabs::Load(c.prefab);
        // A missing template or system ends the whole test here, since the checks below
        // dereference both. The look checks use EXPECT, so one row can report several differences
        // and the table goes on.
        ASSERT_TRUE(root);
        const platform::ParticleSystem* system = SystemIn(*root, c.path);
        ASSERT_TRUE(system);
        EXPECT_TRUE(system->look().enabled);
        EXPECT_EQ(system->look().sprite, c.sprite);
        EXPECT_FALSE(system->look().colorOverLifetime.empty()) << "its colour fades over its life";
        EXPECT_FALSE(system->look().sizeOverLifetime.empty()) << "and its size changes";
        // Both directions are tested: a row marked true needs at least one burst, and a row marked
        // false, such as CoinSparkle, fails as soon as its emission lists one.
        EXPECT_EQ(!system->emission().bursts.empty(), c.bursts);
    }
    // The redeem popup's confetti: coloured, turning strips in bursts.
    platform::GameObject& popup = world.Create("Popup");
    // The template is filled in place on a plain object, which is then both searched for its
    // confetti and used as the source of the shown copy.
    PopupRedeem3D::BuildTemplate(popup);
    const platform::ParticleSystem* confetti = SystemIn(popup, "Confetti0");
    ASSERT_TRUE(confetti);
    EXPECT_EQ(confetti->look().sprite, ParticleSprite::Confetti);
    EXPECT_GE(confetti->look().startColorCount, 4);
    // Different ends of the range let the strips turn at different speeds; equal ends would turn
    // them all in step.
    EXPECT_NE(confetti->look().rotationSpeed.constantMin, confetti->look().rotationSpeed.constantMax);
    EXPECT_FALSE(confetti->emission().bursts.empty());
    // Shown, its camera draws into a picture made on the device (one never made is never drawn).
    platform::GameObject& shown = world.scene().Instantiate(popup);
    auto* screen = shown.GetComponent<PopupRedeem3D>();
    ASSERT_TRUE(screen);
    screen->Show();
    ASSERT_TRUE(screen->GetRenderTexture());
    EXPECT_TRUE(screen->GetRenderTexture()->IsCreated());
    // The camera has to draw into the very texture the popup hands out, or the picture on screen
    // would not be the one drawn. Both are read between Show and Hide.
    EXPECT_EQ(screen->uiCamera1->targetTexture(), screen->GetRenderTexture());
    screen->Hide();
    // The registry is reached through static calls and not through the world, so it is emptied
    // here by hand.
    platform::Prefabs::Clear();
}

// Runs 900 frames of dense pickups and power effects, and checks in each frame that no system
// exceeds its particle limit and, after the last one, that the allocation count has not moved.
TEST(RunEffects, BurstsComeFromTheirPoolsWithoutAllocatingFrameByFrame) {
    // With steps of a thirtieth of a second, the 900 frames below cover 30 seconds of play.
    test::HeadlessScene world(1.0 / 30.0);
    const std::unique_ptr<platform::GameObject> controller = platform::GameObject::CreateTemplate("Controller");
    RunEffects::Build(*controller);
    platform::GameObject& copy = world.scene().Instantiate(*controller);
    RunEffects* effects = copy.GetComponentInChildren<RunEffects>();
    ASSERT_TRUE(effects);
    // RunEffects::At is static and takes no instance, so the live copy has to be the current one,
    // not the template it was made from.
    ASSERT_EQ(RunEffects::Current(), effects);
    // This step lets the new objects start before the counter is read, so that their one-time
    // setup is not counted as emission.
    world.Step(1);
    int most = 0;
    const std::int64_t before = test::AllocationCounter::allocations.load();
    for (int frame = 0; frame < 900; ++frame) {
        // The bursts cycle through x = -2.8, 0 and 2.8 and move 3 units ahead each frame; frame 4,
        // for instance, emits at x 0 and z 12.
        const platform::Vector3 at(static_cast<float>(frame % 3) * 2.8f - 2.8f, 1.0f, static_cast<float>(frame) * 3.0f);
        RunEffects::At(RunEffects::Burst::CoinPickup, at);
        if (frame % 7 == 0) RunEffects::At(RunEffects::Burst::ItemPickup, at);
        // The remainders keep the four rarer bursts on different frames: 0 and 45 for PowerStart,
        // 20 and 65 for PowerEnd, 60 for Crash, 75 for Revive. Coins emit in every frame beside
        // them.
        if (frame % 45 == 0) RunEffects::At(RunEffects::Burst::PowerStart, at);
        if (frame % 45 == 20) RunEffects::At(RunEffects::Burst::PowerEnd, at);
        if (frame % 90 == 60) RunEffects::At(RunEffects::Burst::Crash, at);
        if (frame % 90 == 75) RunEffects::At(RunEffects::Burst::Revive, at);
        world.Step(1);
        for (int b = 0; b < RunEffects::kBursts; ++b) {
            // The cast needs the Burst values to run from 0 to kBursts - 1 without gaps; a new
            // burst has to keep to that.
            const platform::ParticleSystem* system = effects->system(static_cast<RunEffects::Burst>(b));
            ASSERT_TRUE(system);
            EXPECT_LE(system->particleCount(), system->main().maxParticles);
            most = std::max(most, system->particleCount());
        }
    }
    EXPECT_EQ(test::AllocationCounter::allocations.load() - before, 0) << "nothing allocated while emitting";
    // Guards against an empty success: without this check, a run that emitted nothing would also
    // allocate nothing and pass.
    EXPECT_GT(most, 20) << "the coin sparkles overlap";
    copy.SetActive(false);
    // Switching the object off withdraws it as the current instance, so static callers no longer
    // reach it.
    EXPECT_EQ(RunEffects::Current(), nullptr);
}

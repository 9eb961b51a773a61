/*
 * Runs the bike and helmet powers in a live game world and checks what the player would notice:
 * speed, view angle, sounds, blinking, multiplier and protection. Each test builds its own
 * PowerRun, triggers a power through the run or a real pickup, then steps game time and reads the
 * run, hero, camera and HUD again. The bike brings the helmet's protection with it, so isBike and
 * isHelmet are watched together. The activated power and the pickup flag are static, so a test
 * that sets them must also reset them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/AudioSourceSoundManager.hpp"
#include "core/ICharacterControl.hpp"
#include "hero/CameraParticle.hpp"
#include "hero/CharacterControl.hpp"
#include "hero/FriendshipPowerUp.hpp"
#include "hero/GameCamera.hpp"
#include "hero/MainCharacter.hpp"
#include "hero/PickupPrefabs.hpp"
#include "hero/PowerHelmet.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/ui/Image.hpp"
#include "run/GameplayUI.hpp"
#include "track/ATrackManager.hpp"
#include "track/ITrackManager.hpp"
#include "track/ITreadmillManager.hpp"
#include "RunWorld.hpp"

namespace pimo {

using test::RunWorld;

namespace {

// A live run whose hero stands still (so he meets no obstacle while the
// timers run) and whose bike lasts 15 s at the player's level.
struct PowerRun {
    PowerRun() {
        w.session().FriendshipLevelList().push_back({3, 3, "Pimo", 1});
        w.StartRun();
        control().SetIsRunning(false);
    }
    GameplayManager& run() { return w.run(); }
    CharacterControl& control() { return *dynamic_cast<CharacterControl*>(run().characterControl()); }
    MainCharacter& body() { return *dynamic_cast<MainCharacter*>(control().mainCharacter()); }
    GameplayUI& hud() { return *w.game.ui().GetUI<GameplayUI>(Paths::UI_GAMEPLAY); }
    float fov() { return control().gameCamera()->gameCamera->fieldOfView(); }
    bool speedFlash() {
        CameraParticle* effects = control().gameCamera()->cameraParticle;
        if (!effects) return false;
        // The first SpeedFlash entry decides. No effects, no such entry or an entry without an
        // object all count as not flashing.
        for (const CameraParticleModel& model : effects->particles)
            if (model.particleId == CameraParticleID::SpeedFlash) return model.go && model.go->activeSelf();
        return false;
    }
    // True when a gameplay channel plays the clip `name`.
    bool Playing(std::string_view name) {
        // A stopped source may still hold its clip, so the name counts only while the source
        // plays.
        for (platform::AudioSource* source : w.game.manager->soundManager()->sfxSources())
            if (source->isPlaying() && source->clip() && source->clip()->name() == name) return true;
        return false;
    }
    void Step(double seconds) { w.game.world.StepSeconds(seconds); }

    RunWorld w;
};

}  // namespace

TEST(BikePower, TheBikeRampsSpeedWarnsBlinksAndEndsEverythingTogether) {
    PowerRun p;
    int faster = 0;
    auto blink = IGameplayManager::blinkBlinkFaster.Subscribe([&](IGameplayManager*) { ++faster; });
    const float speed = p.control().totalSpeed();
    ASSERT_FLOAT_EQ(speed, 20.0f);
    p.run().OnPowerUpBike();
    EXPECT_TRUE(p.run().isBike);
    EXPECT_TRUE(p.run().IsProtected());
    EXPECT_TRUE(p.body().bike.front()->enabled());
    EXPECT_TRUE(p.Playing("powerup_bike_ride"));
    EXPECT_EQ(p.run().Multiplier(), 2) << "the bike doubles a live run's multiplier";
    EXPECT_FLOAT_EQ(p.run().remainingBikeDuration, 15.0f);

    // The ramp reaches its top after 10 quarter seconds: 2.5 s for a bonus of 10, half of the 20
    // checked above. 2.6 s lies just past that. The fill bar shows the time used, not the time
    // left, so it stands at 2.6 / 15, about 0.17.
    p.Step(2.6);
    EXPECT_FLOAT_EQ(p.control().BikeSpeedBonus(), 10.0f) << "1 a quarter second up to half the speed";
    EXPECT_NEAR(p.fov(), 80.0f, 0.5f);
    EXPECT_TRUE(p.speedFlash());
    EXPECT_NEAR(p.hud().layout().powerFill->fillAmount(), 2.6f / 15.0f, 0.01f);

    p.Step(9.5);  // 2.9 s left
    EXPECT_TRUE(p.Playing("powerup_off_countdown"));
    EXPECT_EQ(faster, 0);
    // 12.1 s have passed before this step and 14.1 s after it. The faster blinking is signalled
    // somewhere between, and the final count of 1 shows that it is not repeated.
    p.Step(2.0);  // 0.9 s left
    EXPECT_EQ(faster, 1);
    EXPECT_TRUE(p.run().isBike);

    p.Step(1.0);
    EXPECT_FALSE(p.run().isBike);
    EXPECT_FALSE(p.run().isHelmet);
    EXPECT_FLOAT_EQ(p.control().BikeSpeedBonus(), 0.0f);
    EXPECT_FALSE(p.body().bike.front()->enabled());
    EXPECT_FALSE(p.Playing("powerup_off_countdown"));
    EXPECT_FALSE(p.Playing("powerup_bike_ride"));
    EXPECT_FALSE(p.speedFlash());
    EXPECT_EQ(FriendshipPowerUp::ActivatedPowerUpType, PowerUpType::None);
    p.Step(1.0);
    EXPECT_NEAR(p.fov(), 70.0f, 0.5f);
    EXPECT_EQ(faster, 1);
}

TEST(BikePower, AProtectedHitEndsTheBikeAFrameAfterTheProtectionAndTheRunGoesOn) {
    PowerRun p;
    p.run().OnPowerUpBike();
    p.Step(0.5);
    // The hero must be running for the hit to prove that the run goes on. He is stopped again
    // right after, so no real obstacle meets him while the protection runs out.
    p.control().SetIsRunning(true);
    p.control().OnHitObstacle(nullptr, p.body().transform().position() + platform::Vector3(0, 0, 1), "Stand-in");
    EXPECT_TRUE(p.run().isRunning);
    EXPECT_TRUE(p.control().isRunning());
    EXPECT_TRUE(p.run().isBike) << "the protection lasts 0.1 s more";
    p.control().SetIsRunning(false);
    p.Step(0.1);
    EXPECT_FALSE(p.run().isHelmet);
    EXPECT_FALSE(p.Playing("powerup_bike_ride"));
    // The protection falls first and the bike follows, so the flags are checked in that order,
    // with two frames of room for the second.
    p.Step(2.0 / 60.0);
    EXPECT_FALSE(p.run().isBike);
    EXPECT_TRUE(p.run().isRunning);
}

TEST(BikePower, APickupReportEndsRefillsOrSparesTheProtection) {
    struct Case {
        bool bike;              // the bike runs, else only the helmet
        PowerUpType activated;  // the power the pickup named
        bool helmetsOwnReport;  // the helmet pickup reports itself
        bool stays;
        const char* what;
    };
    const Case cases[] = {
        {true, PowerUpType::Nessa, false, false, "a friendship power ends the bike"},
        {true, PowerUpType::Bike, false, true, "another bike refills it"},
        {false, PowerUpType::Magnet, false, false, "a friendship power ends the helmet"},
        {false, PowerUpType::None, true, true, "the helmet's own report leaves it on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PowerRun p;
        int refills = 0;
        auto refill = IGameplayManager::continuePowerUp.Subscribe([&](IGameplayManager*) { ++refills; });
        if (c.bike) {
            p.run().OnPowerUpBike();
            p.Step(13.0);  // 2 s left, warned
        } else {
            p.run().OnPowerUpHelm();
            p.Step(1.0);
        }
        // Raise is given neither value: the named power and the helmet's flag are statics, so they
        // must be set before the report goes out.
        FriendshipPowerUp::ActivatedPowerUpType = c.activated;
        PowerHelmet::ReportingPickup = c.helmetsOwnReport;
        PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::FriendshipPowerUsed, 1.0f, false, true);
        PowerHelmet::ReportingPickup = false;
        EXPECT_EQ(p.run().isHelmet, c.stays);
        EXPECT_EQ(p.run().isBike, c.bike && c.stays);
        if (c.bike && c.stays) {
            EXPECT_FLOAT_EQ(p.run().remainingBikeDuration, 15.0f);
            EXPECT_EQ(refills, 1);
            // Without the refill the 2 s left would have run out by now; from a full 15 s, 10
            // remain.
            p.Step(5.0);
            EXPECT_TRUE(p.run().isBike) << "the time restarted from full";
        }
        // Reset so that the next case and later tests start with no power named.
        FriendshipPowerUp::ActivatedPowerUpType = PowerUpType::None;
    }
}

TEST(HelmetPower, APickedHelmetProtectsForItsTimeWithoutDoublingTheMultiplier) {
    PowerRun p;
    // With 2 s, the first check after the pickup comes at about 1.52 s (1/60 + 1.5), still
    // protected, and the second at about 2.12 s, past the end.
    p.w.game.manager->powerUpSetting().helmetDuration = 2.0f;
    const platform::GameObject* prefab = platform::Prefabs::Load(PickupPrefabs::Helmet);
    ASSERT_NE(prefab, nullptr);
    auto& helmet = *p.w.game.world.scene().Instantiate(*prefab).GetComponent<PowerHelmet>();
    helmet.SetTrackManager(p.run().treadmillManager()->GetPowerUpManager());
    // Placed 1 above the hero's position, the pickup is within his reach, so the single frame
    // below is enough to collect it.
    helmet.SetPosition(p.body().transform().position() + platform::Vector3(0.0f, 1.0f, 0.0f), 1);
    helmet.Spawn();
    p.Step(1.0 / 60.0);
    EXPECT_FALSE(helmet.Spawned());
    EXPECT_TRUE(p.run().IsProtected()) << "its own pickup report does not end it";
    EXPECT_TRUE(p.body().helm->enabled());
    EXPECT_EQ(p.run().Multiplier(), 1);
    p.Step(1.5);
    EXPECT_TRUE(p.run().IsHelmActive());
    p.Step(0.6);
    EXPECT_FALSE(p.run().IsHelmActive());
    EXPECT_FALSE(p.body().helm->enabled());
}

}  // namespace pimo

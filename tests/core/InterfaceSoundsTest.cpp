/*
 * Checks two sound services in a headless scene. The first tests build an AudioSourceSoundManager
 * behind a tagged main object and click a button whose UISFXPlayer components ask it for sounds,
 * then count the interface sources that play the expected clip. The last test gives SoundManager
 * four sources of its own and follows its music weights over stepped time. Both services need
 * their Initialize routine to finish before a test uses them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/AudioSourceSoundManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Identifiers.hpp"
#include "core/Paths.hpp"
#include "core/SoundManager.hpp"
#include "core/SoundServiceBuilder.hpp"
#include "core/UISFXPlayer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiEvents.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

using platform::AudioSource;

// The main object of a scene with only the sound service the players look for.
class SoundHost final : public platform::Component, public IMainGameManager {
public:
    PIMO_COMPONENT(SoundHost)
    AudioSourceSoundManager* soundManager() override { return sound; }
    // Not owned: it points at the service that SetUp builds in the scene, and it is null until
    // then.
    AudioSourceSoundManager* sound = nullptr;
};

class InterfaceSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::GameObject& main = world.Create("MainGameManager");
        main.SetTag(std::string(Identifiers::MainGameManagerTag));
        host = &main.AddComponent<SoundHost>();
        host->sound = &SoundServiceBuilder::Build(world.scene(), &main);
        const platform::RoutineHandle start = host->sound->StartRoutine(host->sound->Initialize());
        // Initialize is a routine, so it advances as the world steps. Waiting for its end here
        // lets each test begin with a service that is ready.
        world.RunUntil([&] { return !start.IsRunning(); });

        platform::GameObject& canvas = world.Create("Canvas");
        platform::RectTransform::Ensure(canvas);
        canvas.AddComponent<platform::Canvas>();
        button = &world.Create("Button", &canvas.transform());
        auto& rect = platform::RectTransform::Ensure(*button);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({200.0f, 100.0f});
        button->AddComponent<platform::Image>();
    }

    // Interface players sounding `key`.
    int Sounding(std::string_view key) const {
        // Both conditions count: the clip tells which sound a source holds, and isPlaying leaves
        // out a source that holds it but is silent. Two sources with the same clip count as two.
        int count = 0;
        for (AudioSource* source : host->sound->uiSources())
            if (source->isPlaying() && source->clip() == host->sound->UiClip(key)) ++count;
        return count;
    }

    LogCapture log;
    HeadlessScene world;
    SoundHost* host = nullptr;
    platform::GameObject* button = nullptr;
};

// The three flags are separate triggers, and one Click sets off all of them. The count of 3 also
// shows that overlapping sounds get a source each instead of cutting one another off.
TEST_F(InterfaceSoundsTest, OneTapWithEveryTriggerSetPlaysThreeSoundsOnThreePlayers) {
    auto& player = button->AddComponent<UISFXPlayer>(UISFXPlayer::AudioType::Pop, true, true, true);
    ASSERT_TRUE(platform::UiEvents::Instance().Click(player));
    EXPECT_EQ(Sounding(Paths::SFX_UI_GENERAL_POP), 3);
}

TEST_F(InterfaceSoundsTest, EachKindPlaysItsSoundOnlyOnItsTrigger) {
    struct Case {
        UISFXPlayer::AudioType type;
        std::string_view key;
    };
    const Case cases[] = {{UISFXPlayer::AudioType::Pop, Paths::SFX_UI_GENERAL_POP},
                          {UISFXPlayer::AudioType::PopMenu, Paths::SFX_UI_GENERAL_POP_MENU},
                          {UISFXPlayer::AudioType::Close, Paths::SFX_UI_GENERAL_CLOSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        auto& player = button->AddComponent<UISFXPlayer>(c.type, false, false, true);
        ASSERT_TRUE(platform::UiEvents::Instance().Click(player));
        EXPECT_EQ(Sounding(c.key), 1);
        // The player goes before the next one is added, so that a click meets one UISFXPlayer on
        // the button. The stop and the two seconds let the sound end: the check after the loop
        // expects 0 for the Pop key, which the first case has played.
        world.scene().DestroyImmediate(player);
        host->sound->StopAllGameplaySounds();
        world.StepSeconds(2.0);
    }
    auto& silent = button->AddComponent<UISFXPlayer>(UISFXPlayer::AudioType::Pop, false, false, false);
    // Click still succeeds with all triggers off; the component takes the event and stays silent.
    ASSERT_TRUE(platform::UiEvents::Instance().Click(silent));
    EXPECT_EQ(Sounding(Paths::SFX_UI_GENERAL_POP), 0);
    // A call by name bypasses the trigger flags, which are all false here.
    silent.CallMethod("PlayStamp");
    EXPECT_EQ(Sounding(Paths::SFX_UI_GENERAL_DOUBLE_STAMP), 1) << "layout events reach it by name";
}

TEST(LegacySoundManager, MusicFadesByWeightAndUnknownKeysOnlyLog) {
    HeadlessScene world;
    platform::GameObject& host = world.Create("LegacySound");
    auto& bgm = world.Create("BGM", &host.transform()).AddComponent<AudioSource>();
    auto& gameplay = world.Create("Gameplay", &host.transform()).AddComponent<AudioSource>();
    auto& voice = world.Create("Voice", &host.transform()).AddComponent<AudioSource>();
    auto& ui = world.Create("UI", &host.transform()).AddComponent<AudioSource>();
    auto& legacy = host.AddComponent<SoundManager>();
    legacy.SetPlayers(&bgm, &gameplay, &voice, &ui);
    // The first curve rises from 0 to 1 and the second falls from 1 to 0. Being linear, they make
    // the weight equal to the share of the fade that has passed, which the numbers below rely on.
    legacy.SetFadeCurves(platform::AnimationCurve::Linear(0, 0, 1, 1), platform::AnimationCurve::Linear(0, 1, 1, 0));
    const platform::RoutineHandle start = legacy.StartRoutine(legacy.Initialize());
    world.RunUntil([&] { return !start.IsRunning(); });

    legacy.SwitchBGM(Paths::BGM_SCREEN_MAIN_MENU, 1.0f, false, true);
    world.StepSeconds(0.5);
    // Half of a one-second fade gives 0.5; the tolerance of 0.05 allows for time advancing in
    // frames.
    EXPECT_NEAR(legacy.Weight(Paths::BGM_SCREEN_MAIN_MENU), 0.5f, 0.05f);
    // Brings the total to 1.5 seconds, past the end of the first fade, so the menu music starts
    // the next one from full weight.
    world.StepSeconds(1.0);
    legacy.SwitchBGM(Paths::BGM_SCREEN_SHOP, 1.0f, false, true);
    world.StepSeconds(0.5);
    EXPECT_NEAR(legacy.Weight(Paths::BGM_SCREEN_SHOP), 0.5f, 0.05f);
    EXPECT_NEAR(legacy.Weight(Paths::BGM_SCREEN_MAIN_MENU), 0.5f, 0.05f);
    // Halfway through the crossfade the music source already holds the new clip.
    EXPECT_EQ(bgm.clip()->name(), "screen_shop");
    EXPECT_FALSE(legacy.AddBGM(std::string(Paths::BGM_SCREEN_SHOP), bgm.clip(), true)) << "no key twice";

    // An unknown key leaves the current music as it was, even with a fade time of zero.
    legacy.SwitchBGM("Sound/BGM/none", 0.0f, false, true);
    EXPECT_EQ(legacy.currentBGM(), Paths::BGM_SCREEN_SHOP);
    legacy.PlayAudio("none", SFXType::UI);
    EXPECT_FALSE(ui.isPlaying());
    legacy.PlayAudio("action_jump", SFXType::Gameplay);
    EXPECT_TRUE(gameplay.isPlaying());
    legacy.SetSFXVolume(0.4f);
    EXPECT_FLOAT_EQ(legacy.SFXVolume(), 0.4f);
    // The effects volume reaches the voice source too.
    EXPECT_FLOAT_EQ(voice.volume(), 0.4f);
}

}  // namespace
}  // namespace pimo::test

// The window plays the rendered sounds through the sound service and the
// mixer: a real window on SDL's off-screen video and dummy audio drivers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/AudioSourceSoundManager.hpp"
#include "core/Paths.hpp"
#include "core/SoundServiceBuilder.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/presenter/PresenterLoop.hpp"
#include "platform/presenter/SoundOutput.hpp"
#include "platform/render/Screen.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

using platform::AudioMixer;
using platform::Presenter;
using platform::PresenterLoop;
using platform::SoundOutput;

// The rendered music peaks at most this high (the renderer's normalising).
constexpr float kMusicPeak = 0.85f;

class SoundPlaybackWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        presenter = Presenter::CreateWindow(90, 160, false);
        if (!presenter || !presenter->sound() || !presenter->sound()->open())
            GTEST_SKIP() << "SDL has no off-screen video or dummy audio driver here";
        presenter->Attach(world.engine());
        mixer = AudioMixer::CreateDefault();
        sound = &SoundServiceBuilder::Build(world.scene(), nullptr, mixer);
        const platform::RoutineHandle start = sound->StartRoutine(sound->Initialize());
        world.RunUntil([&] { return !start.IsRunning(); });
    }
    void TearDown() override {
        presenter.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        platform::Screen::SetSize(1080, 1920);
    }
    SoundOutput& output() { return *presenter->sound(); }
    float Gain(const char* parameter) const { return AudioMixer::DecibelsToLinear(*mixer->GetFloat(parameter)); }
    // Runs the window on the wall clock until the output mixes what plays,
    // then for `seconds` more; what the device was given in that time.
    SoundOutput::MixStats Listen(double seconds) {
        for (int i = 0; i < 40 && (output().decoding() || output().voiceCount() == 0); ++i)
            PresenterLoop::RunWindow(world.engine(), *presenter, 0.1);
        PresenterLoop::RunWindow(world.engine(), *presenter, 0.1);
        output().TakeMixStats();
        PresenterLoop::RunWindow(world.engine(), *presenter, seconds);
        return output().TakeMixStats();
    }

    LogCapture log;  // no main game manager here
    HeadlessScene world;
    std::unique_ptr<Presenter> presenter;
    std::shared_ptr<AudioMixer> mixer;
    AudioSourceSoundManager* sound = nullptr;
};

TEST_F(SoundPlaybackWindowTest, TheMenuMusicAndARunsEffectsAreHeardWithinTheVolumesSet) {
    // The main menu's music at half volume, effects off.
    sound->SetBgmVolume(0.5f);
    sound->SetSfxVolume(0.0f);
    sound->SwitchBGM(Paths::BGM_SCREEN_MAIN_MENU, 0.0f, false, true);
    const SoundOutput::MixStats music = Listen(0.5);
    EXPECT_GT(music.frames, 0u);
    EXPECT_GT(music.rms, 0.01f) << "the music is heard";
    EXPECT_LE(music.peak, kMusicPeak * Gain("bgm_volume") + 1e-3f) << "and no louder than its volume lets it";

    // A run's effects, many at once at full volume, the music muted: heard, never clipped.
    sound->SetBgmVolume(0.0f);
    sound->SetSfxVolume(1.0f);
    for (const char* effect : {"action_crash", "stage_general_coins", "action_jump", "boss_rocket", "powerup_bike_get",
                               "hit_object", "stage_general_gacha_coins", "zeph_impact"})
        EXPECT_GE(sound->PlayGameplaySoundSingle(effect, false), 0) << effect;
    const SoundOutput::MixStats effects = Listen(0.25);
    EXPECT_GT(effects.peak, 0.2f) << "the effects are heard";
    EXPECT_LE(effects.peak, SoundOutput::kCeiling + 1e-3f) << "the limiter keeps them below full scale";

    // Both volumes at 0: the players still play, nothing is heard.
    sound->SetSfxVolume(0.0f);
    sound->StopAllGameplaySounds();
    EXPECT_GE(sound->PlayGameplaySoundLooped("powerup_bike_ride"), 0);
    const SoundOutput::MixStats silent = Listen(0.2);
    EXPECT_GT(silent.frames, 0u);
    EXPECT_EQ(silent.peak, 0.0f);
}

}  // namespace
}  // namespace pimo::test

/*
 * Drives the sound service through a headless scene and checks its music switching, its player
 * pools, its mixer volumes and its character voices. The fixture builds the service and runs its
 * start-up routine to the end, so a test body begins with the players made and the clips loaded.
 * From there a test makes a request, lets frames pass with Step or StepSeconds, and reads the
 * state of the AudioSource objects. Where no frame is stepped between a request and its check, the
 * effect has to come about inside the call itself. Time is simulated at 60 frames a second, which
 * is where the expected positions and volumes come from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AudioSourceSoundManager.hpp"
#include "core/Paths.hpp"
#include "core/SoundServiceBuilder.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Time.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

using platform::AudioSource;

constexpr std::string_view kMenu = Paths::BGM_SCREEN_MAIN_MENU;
constexpr std::string_view kLoading = Paths::BGM_SCREEN_LOADING;
constexpr std::string_view kShop = Paths::BGM_SCREEN_SHOP;

// Gives each test its own scene, mixer and service, so volumes, busy players and recorded track
// positions do not carry over. The time scale is global and has to be put back by hand.
class SoundServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture keeps its own reference to the mixer it hands to the service, so the volume
        // test can read the decibel values the service wrote there.
        mixer = platform::AudioMixer::CreateDefault();
        sound = &SoundServiceBuilder::Build(world.scene(), nullptr, mixer);
        // Initialize is a routine spread over frames, so starting it is not enough: the scene has
        // to be stepped until the handle reports the end. The number of frames that took is kept
        // for the start-up test.
        const platform::RoutineHandle start = sound->StartRoutine(sound->Initialize());
        initFrames = world.RunUntil([&] { return !start.IsRunning(); });
    }
    // One test sets the time scale to 0, and a failed ASSERT there would return before its own
    // reset. Without this line the tests after it would run with game time stopped.
    void TearDown() override { platform::Time::SetTimeScale(1.0f); }

    // The music player now sounding `key`, or nullptr.
    AudioSource* PlayerOf(std::string_view key) const {
        // Matches by clip and searches the active music players alone. A track that has faded out
        // and been dropped gives nullptr, so a test that wants to look at a stopped player must
        // keep its pointer from before the switch.
        for (AudioSource* source : sound->activeBGMSources())
            if (source->clip() == sound->BgmClip(key)) return source;
        return nullptr;
    }

    // Declared before the scene, so it already captures while the service is built and is
    // destroyed after the scene.
    LogCapture log;  // the missing main game manager is logged
    HeadlessScene world;
    std::shared_ptr<platform::AudioMixer> mixer;
    // Points at the object Build returned by reference; the fixture does not delete it.
    AudioSourceSoundManager* sound = nullptr;
    int initFrames = 0;
};

TEST_F(SoundServiceTest, StartUpMakesThePlayerGroupsAndLoadsEveryClipOfTheThreeTables) {
    EXPECT_GE(initFrames, 2) << "the player groups are made a frame apart";
    EXPECT_EQ(sound->bgmSources().size(), SoundServiceBuilder::kBgmSourceCount);
    EXPECT_EQ(sound->sfxSources().size(), SoundServiceBuilder::kSfxSourceCount);
    EXPECT_EQ(sound->uiSources().size(), SoundServiceBuilder::kUiSourceCount);
    // The three counts are written out as numbers, so adding or removing a clip in a table means
    // changing the matching line here.
    EXPECT_EQ(sound->bgmClipCount(), 16u);
    EXPECT_EQ(sound->sfxClipCount(), 59u);
    EXPECT_EQ(sound->uiClipCount(), 32u);

    // Each group was made the first child in turn; the templates are gone.
    const platform::Transform& host = sound->transform();
    // Since a new first child pushes the earlier ones down, the order reads newest first: the
    // music group at index 2 was made first and the gameplay group at index 0 last.
    EXPECT_EQ(host.GetChild(0)->gameObject().name(), AudioSourceSoundManager::kGameplayGroupName);
    EXPECT_EQ(host.GetChild(1)->gameObject().name(), AudioSourceSoundManager::kUiGroupName);
    EXPECT_EQ(host.GetChild(2)->gameObject().name(), AudioSourceSoundManager::kBgmGroupName);
    EXPECT_EQ(host.Find("BGM_Source"), nullptr);
    EXPECT_EQ(host.Find("UI_Source"), nullptr);
    EXPECT_EQ(host.Find("Gameplay_Source"), nullptr);
    // A key that stands in both effect tables is in each.
    EXPECT_NE(sound->SfxClip("open_box"), nullptr);
    EXPECT_NE(sound->UiClip("open_box"), nullptr);
    // Lookup goes by table and not by prefix: this key starts with UI/ and still gives nullptr,
    // while open_box above is found without one.
    EXPECT_EQ(sound->UiClip("UI/screen_gachapool_shake"), nullptr);
}

TEST_F(SoundServiceTest, TheCurrentTrackIsLeftAloneEvenWhenAskedToStartFromTheBeginning) {
    // The arguments are the track key, the fade length in seconds, whether to force a switch to
    // the track already current, and whether to start from the beginning instead of the recorded
    // position.
    sound->SwitchBGM(kMenu, 0.0f, false, true);
    world.StepSeconds(2.0);
    AudioSource* menu = PlayerOf(kMenu);
    ASSERT_NE(menu, nullptr);
    const float position = menu->time();
    EXPECT_GT(position, 1.5f);

    // A request for the current track is dropped before any switch begins, so despite the fade of
    // 1 second nothing is switching afterwards. No frame passes between the two reads of the
    // position, which is why they can be compared for equality.
    sound->SwitchBGM(kMenu, 1.0f, false, true);
    EXPECT_FALSE(sound->isSwitching());
    EXPECT_EQ(sound->activeBGMSources().size(), 1u);
    EXPECT_FLOAT_EQ(menu->time(), position);

    // Forcing the duplicate does restart it on another player.
    sound->SwitchBGM(kMenu, 0.0f, true, true);
    // With a fade of 0 the old player is already out of the active list when the call returns. The
    // same clip now sounds on another player, so the pointer must differ even though the key is
    // the same.
    ASSERT_EQ(sound->activeBGMSources().size(), 1u);
    EXPECT_NE(sound->activeBGMSources().front(), menu);
    EXPECT_FLOAT_EQ(sound->activeBGMSources().front()->time(), 0.0f);
}

TEST_F(SoundServiceTest, AFadeOfZeroSwitchesInOnePass) {
    sound->SwitchBGM(kLoading, 0.0f, false, true);
    world.Step();
    AudioSource* loading = PlayerOf(kLoading);
    ASSERT_NE(loading, nullptr);

    // No frame is stepped after this call. The checks below hold because the routine runs its
    // first part inside SwitchBGM, and with no fade that part is the whole switch.
    sound->SwitchBGM(kMenu, 0.0f, false, true);
    AudioSource* menu = PlayerOf(kMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(sound->isSwitching()) << "the routine ends in its first step";
    EXPECT_FLOAT_EQ(menu->volume(), 1.0f);
    EXPECT_FALSE(loading->isPlaying());
    // The outgoing player loses its clip as well as being stopped, so PlayerOf could no longer
    // find it; the pointer taken earlier is needed here.
    EXPECT_EQ(loading->clip(), nullptr);
    ASSERT_EQ(sound->activeBGMSources().size(), 1u);
    EXPECT_EQ(sound->activeBGMSources().front(), menu);
}

TEST_F(SoundServiceTest, ASwitchedBackTrackResumesWhereItStoodWhenTheOtherCameIn) {
    sound->SwitchBGM(kMenu, 0.0f, false, true);
    world.StepSeconds(3.0);
    const float left = PlayerOf(kMenu)->time();

    sound->SwitchBGM(kShop, 1.0f, false, false);
    // Recorded at the last frame's step, before the players moved on.
    const float stored = sound->PlaybackTime(sound->BgmClip(kMenu));
    // The recorded position may trail the player by one frame: with the player at 3.0 s the record
    // can stand at about 2.983 s. The tolerance is that one frame, 1/60 s, plus a little for float
    // rounding.
    EXPECT_NEAR(stored, left, 1.0 / 60.0 + 1e-4);
    // The menu track goes on sounding while it fades, but its place is no longer recorded.
    world.StepSeconds(2.0);
    // Two seconds outlast the fade of 1 second, so the menu player is gone. Had recording gone on
    // during the fade, the stored position would now be up to a second later.
    EXPECT_EQ(PlayerOf(kMenu), nullptr) << "faded out and dropped";
    EXPECT_FLOAT_EQ(sound->PlaybackTime(sound->BgmClip(kMenu)), stored);

    sound->SwitchBGM(kMenu, 1.0f, false, false);
    ASSERT_NE(PlayerOf(kMenu), nullptr);
    EXPECT_FLOAT_EQ(PlayerOf(kMenu)->time(), stored);

    // Asked from the beginning, it starts at 0 instead.
    sound->SwitchBGM(kShop, 0.0f, false, true);
    // The shop track has sounded for about two seconds by now, so a position of 0 shows that the
    // last argument wins over resuming.
    EXPECT_FLOAT_EQ(PlayerOf(kShop)->time(), 0.0f);
}

TEST_F(SoundServiceTest, AFadeRunsOnRealTimeWhileTracksLeftBehindFallOnGameTime) {
    sound->SwitchBGM(kLoading, 0.0f, false, true);
    world.Step();
    sound->SwitchBGM(kMenu, 2.0f, false, true);
    world.Step(30);  // half a second: loading is at 0.75, menu at 0.25
    AudioSource* loading = PlayerOf(kLoading);
    ASSERT_NE(loading, nullptr);
    // At a fade of 2 seconds one frame moves the volume by 1/120, about 0.008, so 0.02 leaves room
    // for two frames of difference.
    EXPECT_NEAR(loading->volume(), 0.75f, 0.02f);

    platform::Time::SetTimeScale(0.0f);
    world.Step();
    sound->SwitchBGM(kShop, 1.0f, false, true);
    // Interrupting a fade drops nobody: loading and menu are both left behind at their partial
    // volumes while shop comes in, which makes three active players.
    ASSERT_EQ(sound->activeBGMSources().size(), 3u);
    const float loadingBefore = loading->volume();
    world.Step(30);
    EXPECT_FLOAT_EQ(loading->volume(), loadingBefore) << "no game time passes at time scale 0";
    EXPECT_NEAR(PlayerOf(kShop)->volume(), 0.5f, 0.02f) << "the newest fades in on real time";

    platform::Time::SetTimeScale(1.0f);
    // Six frames are 0.1 s, and 0.1 times 5 is a drop of 0.5, taking loading from about 0.74 to
    // about 0.24. The fall starts from the volume the track had, not from 1.
    world.Step(6);  // 0.1 s of game time: 5 units per second
    EXPECT_NEAR(loading->volume(), loadingBefore - 0.5f, 0.02f);
    // One more second is enough for everything to settle: shop had about 0.4 s of its fade left,
    // and the tracks left behind needed about 0.05 s to reach 0 and leave the list.
    world.Step(60);
    EXPECT_EQ(sound->activeBGMSources().size(), 1u);
    EXPECT_EQ(sound->activeBGMSources().front(), PlayerOf(kShop));
    EXPECT_FLOAT_EQ(PlayerOf(kShop)->volume(), 1.0f);
    EXPECT_FALSE(sound->isSwitching());
}

TEST_F(SoundServiceTest, VolumesMapOntoTheMixerAndReadBack) {
    struct Case {
        float value;
        float decibels;
        const char* why;
    };
    // The decibels are compared almost exactly, so they are the values of the curve's keys and not
    // of a logarithm: 20 * log10(0.5) is about -6.02 and would fail against -6.
    const Case cases[] = {
        {0.0f, -80.0f, "exactly 0 is silence"},
        {1.0f, 0.0f, "full volume"},
        {0.5f, -6.0f, "a key of the curve"},
        {0.25f, -12.0f, "another key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        sound->SetBgmVolume(c.value);
        sound->SetSfxVolume(c.value);
        EXPECT_FLOAT_EQ(*mixer->GetFloat("bgm_volume"), c.decibels);
        EXPECT_FLOAT_EQ(*mixer->GetFloat("sfx_volume"), c.decibels);
        // Reading back turns decibels into a volume again, which is approximate; hence a tolerance
        // here and the stricter comparison for the mixer values.
        EXPECT_NEAR(sound->bgmVolume(), c.value, 0.01f);
        EXPECT_NEAR(sound->sfxVolume(), c.value, 0.01f);
    }
    // 0.7 is none of the values tried above, so it checks the way there and back with a wider
    // tolerance.
    sound->SetBgmVolume(0.7f);
    EXPECT_NEAR(sound->bgmVolume(), 0.7f, 0.02f);
}

TEST_F(SoundServiceTest, InterfaceSoundsTakeFreePlayersFromThePoolAndNeverCutOneAnother) {
    const std::string_view pop = Paths::SFX_UI_GENERAL_POP;
    // A play returns the index of the player it took. Free players are taken from the lowest index
    // up, and as no frame passes, the earlier pops are still sounding, so the indexes count 0, 1,
    // 2 and so on.
    for (int i = 0; i < SoundServiceBuilder::kUiSourceCount; ++i) EXPECT_EQ(sound->PlayUISound(pop), i);
    EXPECT_EQ(sound->PlayUISound(pop), -1) << "every interface player is busy";
    // The refused request must leave the pool as it was: every player still sounds the pop.
    for (AudioSource* source : sound->uiSources()) {
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->clip(), sound->UiClip(pop));
    }
    // The pop lasts well under a second; then the first player is free again.
    world.StepSeconds(1.5);
    EXPECT_EQ(sound->PlayUISound(Paths::SFX_UI_GENERAL_CLOSE), 0);
}

TEST_F(SoundServiceTest, BusyGameplayPlayersAreCutOnlyWhenMarkedOverrideable) {
    const std::string_view loop = "running";
    // Looped sounds do not end by themselves, so the whole pool stays busy until a channel is
    // stopped.
    for (int i = 0; i < SoundServiceBuilder::kSfxSourceCount; ++i) EXPECT_EQ(sound->PlayGameplaySoundLooped(loop), i);
    EXPECT_EQ(sound->PlayGameplaySoundSingle("action_jump", false), -1) << "nothing is cut";
    for (AudioSource* source : sound->sfxSources()) EXPECT_EQ(source->clip(), sound->SfxClip(loop));

    // Free two channels, fill them with overrideable sounds, then ask twice more.
    sound->StopGameplaySound(2);
    sound->StopGameplaySound(5);
    // The two freed channels are taken in index order, and both go on the overrideable list, as 2
    // and then 5.
    EXPECT_EQ(sound->PlayGameplaySoundSingle("hit_object", true), 2);
    EXPECT_EQ(sound->PlayGameplaySoundSingle("action_crash", true), 5);
    EXPECT_EQ(sound->PlayGameplaySoundSingle("action_jump", false), 2) << "the earliest marked one is cut";
    // Being cut does not move a channel on the list. Channel 2 stays ahead of 5, so it is taken a
    // second time, although the sound now on it was itself requested as not overrideable.
    EXPECT_EQ(sound->PlayGameplaySoundSingle("action_slide", false), 2) << "and it is still the earliest listed";
    EXPECT_EQ(sound->sfxSources()[2]->clip(), sound->SfxClip("action_slide"));

    // Once the marked players fall silent they leave the list.
    sound->StopGameplaySound(2);
    sound->StopGameplaySound(5);
    // The list is tidied during a frame and not by StopGameplaySound, so a step is needed before
    // it can be empty.
    world.Step();
    EXPECT_TRUE(sound->overrideableSfxSources().empty());
}

TEST_F(SoundServiceTest, StoppingAChannelRewindsAndClearsItAndAnUnknownChannelIsRefused) {
    const int channel = sound->PlayGameplaySoundLooped("powerup_bike_ride");
    ASSERT_GE(channel, 0);
    // Lets the sound move away from 0, so that the rewind checked below can be told from a player
    // that had not advanced.
    world.StepSeconds(0.5);
    sound->StopGameplaySound(channel);
    AudioSource* source = sound->sfxSources()[channel];
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->clip(), nullptr);

    // -1 is what a refused play returns, so a caller may pass such a result straight on;
    // kSfxSourceCount is one past the last valid index.
    sound->StopGameplaySound(-1);
    sound->StopGameplaySound(SoundServiceBuilder::kSfxSourceCount);
    SUCCEED() << "indexes no play gave stop nothing";
}

TEST_F(SoundServiceTest, PauseHoldsGameplayAndMusicButNotInterfaceSounds) {
    sound->SwitchBGM(kMenu, 0.0f, false, true);
    const int channel = sound->PlayGameplaySoundLooped("running");
    const int ui = sound->PlayUISound(Paths::SFX_UI_GENERAL_POP);
    // No frame is stepped in this test, so the short pop cannot run out by itself and its state
    // shows the effect of the pause alone.
    sound->PauseAllGameplaySounds();
    EXPECT_FALSE(sound->sfxSources()[channel]->isPlaying());
    // A paused music player keeps its clip and its place in the active list, so PlayerOf still
    // finds it here.
    EXPECT_FALSE(PlayerOf(kMenu)->isPlaying());
    EXPECT_TRUE(sound->uiSources()[ui]->isPlaying());
    sound->ResumeAllGameplaySounds();
    EXPECT_TRUE(sound->sfxSources()[channel]->isPlaying());
    EXPECT_TRUE(PlayerOf(kMenu)->isPlaying());
}

TEST_F(SoundServiceTest, AKeyOutsideTheTablesPlaysNothingAndSaysSo) {
    struct Case {
        std::function<int()> play;
        const char* key;
        const char* why;
    };
    // The lambdas run later, inside the loop, so each request is made under the trace of its own
    // row. The last row shows that the interface table does not fall back on the gameplay table.
    const Case cases[] = {
        {[&] { return sound->PlayUISound("UI/no_such_sound"); }, "UI/no_such_sound", "interface"},
        {[&] { return sound->PlayGameplaySoundSingle("no_such_sound", true); }, "no_such_sound", "gameplay once"},
        {[&] { return sound->PlayGameplaySoundLooped("no_such_loop"); }, "no_such_loop", "gameplay looped"},
        {[&] { return sound->PlayUISound("screen_gachapool_shake"); }, "screen_gachapool_shake",
         "a gameplay-only key asked of the interface table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.play(), -1);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, c.key));
    }
    sound->SwitchBGM("Sound/BGM/no_such_track", 0.0f, false, true);
    // An unknown track is refused before a player is taken, so the active list stays empty.
    EXPECT_TRUE(sound->activeBGMSources().empty());
    EXPECT_TRUE(log.Contains("Sound/BGM/no_such_track"));
    // An unknown key has a duration of 0, so a caller that waits for the sound to end does not
    // wait at all.
    EXPECT_FLOAT_EQ(sound->CheckSoundDuration("Sound/BGM/no_such_track"), 0.0f);
    EXPECT_FLOAT_EQ(sound->CheckSoundDuration(Paths::BGM_SCREEN_RESULT_NORMAL), 4.2f);
    for (AudioSource* source : sound->sfxSources()) EXPECT_FALSE(source->isPlaying());
    for (AudioSource* source : sound->uiSources()) EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundServiceTest, AVoicePlaysFromTheStartUnlessItStillPlays) {
    sound->PlayCharacterVoice(1);
    world.StepSeconds(0.5);
    // Character 1 sounds through an AudioSource of its own, found by its path below the service's
    // transform and not through the three pool lists.
    auto& voice = *sound->transform().Find("Voice_AudioSources/nessa")->gameObject().GetComponent<AudioSource>();
    const float position = voice.time();
    EXPECT_GT(position, 0.4f);
    sound->PlayCharacterVoice(1);
    // The repeated request is ignored while the voice sounds. A restart would have put the
    // position back to 0.
    EXPECT_FLOAT_EQ(voice.time(), position);
    sound->PlayCharacterVoice(99);  // refused, nothing else happens
    // Lets the clip run out: after 2.5 s in all the voice has ended, so the next request counts as
    // new and starts at 0.
    world.StepSeconds(2.0);
    sound->PlayCharacterVoice(1);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_FLOAT_EQ(voice.time(), 0.0f);
}

}  // namespace
}  // namespace pimo::test

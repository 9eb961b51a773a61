/*
 * Drives audio players, the mixer and clip loading without a real device, by stepping a headless
 * scene frame by frame and reading positions, levels and play history back. The player tests add a
 * source to a scene, start it, step a known number of 0.1 s frames and compare the position with
 * the time that must have passed. The mixer tests check the volume to decibel conversion, then
 * route sources through groups to see the level take effect. The clip tests write small JSON
 * records into a temporary resources root and load them by path. The clip cache and the resources
 * root are shared by the whole process, so the clip fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Time.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/storage/TempFolder.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
using pimo::test::LogCapture;
using pimo::test::TempFolder;

namespace {

// Seconds per frame. 0.1 has no exact binary form, so positions summed over frames are compared
// with a tolerance of 1e-4.
constexpr double kDt = 0.1;

TEST(AudioSource, PositionFollowsUnscaledTimeOnlyWhilePlaying) {
    struct Case {
        float timeScale;
        bool pause;
        bool play;
        float expected;  // seconds after 10 frames of 0.1 s
        const char* why;
    };
    const Case cases[] = {
        {1.0f, false, true, 1.0f, "plays at normal speed"},
        {0.0f, false, true, 1.0f, "a paused game (time scale 0) does not stop the music"},
        {0.25f, false, true, 1.0f, "slow motion does not slow the music"},
        {1.0f, true, true, 0.3f, "a paused player keeps its position"},
        {1.0f, false, false, 0.0f, "a player that was never started stays at 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new world for each row, so that each player starts at position 0 and the rows can't
        // affect one another.
        HeadlessScene world(kDt);
        auto& source = world.Add<AudioSource>(AudioClip::Create("bgm", 60.0f), true);
        Time::SetTimeScale(c.timeScale);
        if (c.play) source.Play();
        // Three frames give 0.3 s before the pause and the seven below bring the total to 10. The
        // paused row must therefore still read 0.3, while the playing rows read 1.0.
        world.Step(3);
        if (c.pause) source.Pause();
        EXPECT_EQ(source.isPlaying(), c.play && !c.pause);
        world.Step(7);
        EXPECT_NEAR(source.time(), c.expected, 1e-4);
        if (c.pause) {
            source.UnPause();
            world.Step(2);
            // Resuming continues from the kept position: 0.3 s plus two frames of 0.1 s is 0.5 s.
            EXPECT_NEAR(source.time(), c.expected + 0.2f, 1e-4);
        }
    }
}

TEST(AudioSource, ALoopingClipWrapsAndAOneTimeClipStopsAndRewindsAtItsEnd) {
    HeadlessScene world(kDt);
    auto clip = AudioClip::Create("jingle", 0.45f);
    auto& looped = world.Add<AudioSource>(clip, true);
    auto& once = world.Add<AudioSource>(clip, false);
    looped.Play();
    once.Play();
    // The clip is 0.45 s long, so the fifth frame passes its end. The looped player carries the
    // rest over, 0.5 - 0.45 = 0.05, while the other one stops and is set back to exactly 0.
    world.Step(5);  // 0.5 s
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.05f, 1e-4);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.time(), 0.0f);
    // One entry for two players: wrapping a looped clip doesn't count as finishing. The frame is 5
    // because 0.4 s, after four frames, is still inside the clip.
    const auto finished = AudioSystem::Instance().HistoryOf(AudioPlayKind::Finished);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].clip, "jingle");
    EXPECT_EQ(finished[0].frame, 5);
}

TEST(AudioSource, PlayStartsFromTheSetPositionAndStopRewinds) {
    HeadlessScene world(kDt);
    auto& source = world.Add<AudioSource>(AudioClip::Create("track", 10.0f));
    // The position is set while the player is stopped, and Play must keep it: 4.0 plus two frames
    // of 0.1 s is 4.2.
    source.SetTime(4.0f);
    source.Play();
    world.Step(2);
    EXPECT_NEAR(source.time(), 4.2f, 1e-4);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    source.SetTime(25.0f);
    EXPECT_EQ(source.time(), 10.0f) << "a position past the end is clamped to the length";

    // Playing from 3 s first gives SetClip both a running state and a non-zero position to reset.
    source.SetTime(3.0f);
    source.Play();
    source.SetClip(AudioClip::Create("other", 5.0f));
    EXPECT_FALSE(source.isPlaying()) << "a new clip stops the player";
    EXPECT_EQ(source.time(), 0.0f);
}

TEST(AudioSource, AOneShotSoundsOverTheClipWithoutMovingIt) {
    HeadlessScene world(kDt);
    auto& source = world.Add<AudioSource>(AudioClip::Create("main", 10.0f));
    // Play is not called on the main clip, so isPlaying is true through the one-shot alone. At
    // 0.25 s it still sounds after two frames (0.2 s) and is over after the third (0.3 s).
    source.PlayOneShot(AudioClip::Create("pop", 0.25f));
    EXPECT_TRUE(source.isPlaying());
    world.Step(2);
    EXPECT_TRUE(source.isPlaying());
    world.Step(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(AudioSystem::Instance().HistoryOf(AudioPlayKind::PlayOneShot).at(0).clip, "pop");
}

TEST(AudioSource, ACopyOfAPlayingPlayerKeepsItsSettingsButStartsStopped) {
    HeadlessScene world(kDt);
    auto& source = world.Add<AudioSource>(AudioClip::Create("bgm", 30.0f), true);
    source.SetVolume(0.4f);
    source.Play();
    world.Step(3);
    // Copied 0.3 s into playback, so a stopped copy at position 0 shows that the running state
    // stays behind while clip, loop and volume come along.
    GameObject& copy = world.scene().Instantiate(source.gameObject());
    auto* copied = copy.GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->clip(), source.clip());
    EXPECT_TRUE(copied->loop());
    EXPECT_FLOAT_EQ(copied->volume(), 0.4f);
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_EQ(copied->time(), 0.0f);
}

TEST(AudioMixer, VolumesMapToDecibelsWithSilenceAtMinus80) {
    struct Case {
        float linear;
        float decibels;
        const char* why;
    };
    // Decibels are 20 * log10(volume), so 0.5 gives -6.0206. A volume of 0.00001 would give -100
    // and is raised to the floor of -80; zero and negative volumes have no logarithm and take the
    // floor directly.
    const Case cases[] = {
        {1.0f, 0.0f, "full volume is 0 dB"},
        {0.5f, -6.0206f, "half volume"},
        {0.0f, -80.0f, "volume 0 is silence"},
        {0.00001f, -80.0f, "very quiet is floored at silence"},
        {-1.0f, -80.0f, "a negative volume is silence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(AudioMixer::LinearToDecibels(c.linear), c.decibels, 1e-3);
    }
    // The floor converts back to exactly 0. The plain formula would give 10^(-80/20) = 0.0001,
    // which is faint but not silent.
    EXPECT_EQ(AudioMixer::DecibelsToLinear(-80.0f), 0.0f);
    EXPECT_NEAR(AudioMixer::DecibelsToLinear(-6.0206f), 0.5f, 1e-4);
}

TEST(AudioMixer, ExposedParametersStoreValuesExactlyAndSetTheGroupLevel) {
    HeadlessScene world;
    auto mixer = AudioMixer::CreateDefault();
    EXPECT_TRUE(mixer->SetFloat("bgm_volume", -13.37f));
    // Compared for exact equality: the decibel value must be kept as it was set, not recomputed
    // from a linear level, which could change its last digits.
    EXPECT_EQ(mixer->GetFloat("bgm_volume"), -13.37f);
    EXPECT_TRUE(mixer->SetFloat("sfx_volume", AudioMixer::LinearToDecibels(0.0f)));

    LogCapture log;
    // Setting an unknown parameter must not create it, so the read that follows still finds no
    // value.
    EXPECT_FALSE(mixer->SetFloat("voice_volume", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("voice_volume").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "voice_volume"));

    auto& music = world.Add<AudioSource>(AudioClip::Create("bgm", 5.0f));
    auto& effects = world.Add<AudioSource>(AudioClip::Create("sfx", 1.0f));
    music.SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
    effects.SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
    // The effects parameter was set before its source was routed and the music one is set after,
    // so a group level must reach its sources in either order. Both sources keep their own default
    // volume, which leaves the group as the only thing that lowers them.
    mixer->SetFloat("bgm_volume", AudioMixer::LinearToDecibels(0.5f));
    EXPECT_NEAR(music.effectiveVolume(), 0.5f, 1e-4);
    EXPECT_EQ(effects.effectiveVolume(), 0.0f);
}

// Gives each test an empty clip cache and its own resources root. The root is reset in TearDown,
// while the temporary folder member still exists.
class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clips are cached by path for the whole process, so one loaded by an earlier test could
        // otherwise be returned instead of the file written here.
        AudioClip::ClearCache();
        Resources::SetRoot(temp.Path());
    }
    void TearDown() override {
        Resources::ResetRoot();
        AudioClip::ClearCache();
    }
    TempFolder temp;
};

TEST_F(AudioClipTest, AClipRecordLoadsOnceByPathAndBadOnesGiveNothing) {
    temp.Write("Sound/BGM/screen_main_menu.json", R"({"length": 92.5})");
    AudioClipPtr clip = AudioClip::Load("Sound/BGM/screen_main_menu");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "screen_main_menu");
    EXPECT_FLOAT_EQ(clip->length(), 92.5f);
    // Compares pointers, so an equal clip read a second time would fail.
    EXPECT_EQ(AudioClip::Load("Sound/BGM/screen_main_menu"), clip) << "the same path is the same clip";

    struct Case {
        const char* file;
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"Sound/a.json", "{\"length\": ", "cut-off JSON"},
        {"Sound/b.json", R"({"length": -3})", "negative length"},
        {"Sound/c.json", R"({"length": "long"})", "length as text"},
        {"Sound/d.json", R"([92.5])", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        temp.Write(c.file, c.text);
        // A new capture for each row, so a warning from an earlier row can't satisfy this one.
        LogCapture log;
        std::string path(c.file);
        // Load takes a path without its extension, so the five characters of ".json" are cut:
        // "Sound/a.json" becomes "Sound/a".
        path.resize(path.size() - 5);
        EXPECT_EQ(AudioClip::Load(path), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, path));
    }
    LogCapture log;
    EXPECT_EQ(AudioClip::Load("Sound/SFX/missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound/SFX/missing"));
}

}  // namespace

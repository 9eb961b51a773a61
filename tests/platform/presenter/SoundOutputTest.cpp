/*
 * Checks how SoundOutput turns the state of AudioSource players into sounding voices, with no
 * sound hardware needed. The fixture fills a temporary resource folder with one good and one
 * broken WAV file and opens the output on SDL's dummy driver. A test changes its players, then
 * calls Frame, which steps the world and syncs the output to the scene, and only then reads
 * voiceCount. The loudness test also lets real time pass, because the device and not the stepped
 * world pulls the mix.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <chrono>
#include <thread>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/presenter/SoundOutput.hpp"
#include "platform/resources/Resources.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
namespace fs = std::filesystem;

namespace {

// A mono 16-bit WAV file of `seconds` of a square wave (quiet by default).
void WriteWav(const fs::path& file, double seconds, std::int16_t amplitude = 2000) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(file, std::ios::binary);
    // Both helpers write the bytes as they lie in memory; WAV fields are little-endian, so the
    // file is right only on a little-endian host.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // 36 is what follows this field before the samples: 4 for "WAVE", 24 for the fmt chunk, 8 for
    // the data header. One second gives 36 + 44100 = 44136.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // The sign flips every 50 samples, so a period is 100 samples, or 220.5 Hz. The cast keeps the
    // two's complement bits: -2000 is written as 63536.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 50) % 2 ? amplitude : -amplitude));
}

class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so it needs a writable buffer.
        std::string pattern = (fs::temp_directory_path() / "pimo-sound-XXXXXX").string();
        root = fs::path(mkdtemp(pattern.data()));
        fs::create_directories(root / "Sound" / "SFX");
        WriteWav(root / "Sound" / "SFX" / "Jump.wav", 1.0);
        std::ofstream(root / "Sound" / "SFX" / "Broken.wav") << "not a sound";
        Resources::SetRoot(root);
        // Must be set before open(), or SDL would pick a real driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        sound = std::make_unique<SoundOutput>();
        if (!sound->open()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    void TearDown() override {
        // The output goes first, while its driver setting and sound files still exist.
        sound.reset();
        unsetenv("SDL_AUDIODRIVER");
        Resources::ResetRoot();
        fs::remove_all(root);
    }
    void Frame() {
        world.Step(1);
        sound->Sync(world.scene());
    }

    fs::path root;
    HeadlessScene world;
    std::unique_ptr<SoundOutput> sound;
};

TEST_F(SoundOutputTest, AClipWithAFileSoundsWhileItsPlayerPlays) {
    AudioSource& player = world.Add<AudioSource>(AudioClip::Create("Jump", 1.0f));
    Frame();
    EXPECT_EQ(sound->voiceCount(), 0u) << "not playing yet";
    player.Play();
    Frame();
    EXPECT_EQ(sound->voiceCount(), 1u);
    player.Pause();
    Frame();
    EXPECT_EQ(sound->voiceCount(), 1u) << "a paused voice waits";
    player.UnPause();
    // No Frame lies between UnPause and Stop, so the sync sees only the stopped player.
    player.Stop();
    Frame();
    EXPECT_EQ(sound->voiceCount(), 0u);
}

TEST_F(SoundOutputTest, ClipsWithoutAGoodFileStaySilent) {
    pimo::test::LogCapture log;
    world.Add<AudioSource>(AudioClip::Create("Music", 90.0f)).Play();    // no file
    world.Add<AudioSource>(AudioClip::Create("Broken", 1.0f)).Play();  // not a WAV file
    Frame();
    EXPECT_EQ(sound->voiceCount(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Broken.wav"));
}

TEST_F(SoundOutputTest, OneShotsSoundOnceAndEndWithTheirPlayer) {
    AudioSource& player = world.Add<AudioSource>();
    player.PlayOneShot(AudioClip::Create("Jump", 1.0f));
    Frame();
    EXPECT_EQ(sound->voiceCount(), 1u);
    Frame();
    EXPECT_EQ(sound->voiceCount(), 1u) << "the same record is not played twice";
    player.Stop();
    Frame();
    EXPECT_EQ(sound->voiceCount(), 0u);
    player.PlayOneShot(AudioClip::Create("Jump", 1.0f));
    Frame();
    world.scene().DestroyImmediate(player.gameObject());
    Frame();
    EXPECT_EQ(sound->voiceCount(), 0u) << "a destroyed player's voices go";
}

TEST_F(SoundOutputTest, ManyLoudSoundsAtOnceAreHeardAndKeptBelowFullScale) {
    WriteWav(root / "Sound" / "SFX" / "Loud.wav", 1.0, 30000);
    for (int i = 0; i < 6; ++i) world.Add<AudioSource>().PlayOneShot(AudioClip::Create("Loud", 1.0f));
    Frame();
    EXPECT_EQ(sound->voiceCount(), 6u);
    sound->TakeMixStats();
    // The clips last a second, so all six still sound throughout these 200 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const SoundOutput::MixStats stats = sound->TakeMixStats();
    EXPECT_GT(stats.frames, 0u) << "the dummy device pulls samples on the wall clock";
    EXPECT_GT(stats.peak, 0.5f);
    EXPECT_LE(stats.peak, SoundOutput::kCeiling + 1e-4f) << "six full-scale voices, limited rather than clipped";
}

}  // namespace

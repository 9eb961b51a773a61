/*
 * Checks that a sound file is found by its clip name and decoded to stereo samples, and that
 * unreadable content is refused with a message naming the file. Each test gets its own temporary
 * resources root with a Sound/SFX folder, writes a file there, and passes the path from Find on to
 * Decode.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/SoundFiles.hpp"
#include "platform/resources/Resources.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
namespace fs = std::filesystem;

namespace {

class SoundFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pimo-soundfiles-XXXXXX").string();
        // mkdtemp replaces the X characters in place with a unique suffix, so it needs a writable
        // buffer and not a constant string.
        root = fs::path(mkdtemp(pattern.data()));
        fs::create_directories(root / "Sound" / "SFX");
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Resources::ResetRoot();
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(SoundFilesTest, AFileIsFoundByItsClipNameAndReadAsStereoAtTheOutputRate) {
    // One second of mono 16-bit at 22050 Hz.
    std::ofstream out(root / "Sound" / "SFX" / "Beep.wav", std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of headers plus 22050 samples of 2
    // bytes.
    u32(36 + 44100);
    out.write("WAVEfmt ", 8);
    // A 16-byte format chunk: PCM, one channel, 22050 samples per second, 44100 bytes per second,
    // 2 bytes per frame, 16 bits per sample.
    u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
    out.write("data", 4);
    u32(44100);
    // A square wave that repeats every 40 samples, 20 high and 20 low.
    for (int i = 0; i < 22050; ++i) u16(static_cast<std::uint16_t>(i % 40 < 20 ? 8000 : -8000));
    // Closing flushes the stream, so that Decode reads the whole file.
    out.close();

    const auto file = SoundFiles::Find("Beep");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->filename(), "Beep.wav");
    const auto pcm = SoundFiles::Decode(*file);
    ASSERT_NE(pcm, nullptr);
    EXPECT_NEAR(pcm->seconds(), 1.0, 0.01);
    // Each frame holds a left and a right sample, although the source was mono.
    EXPECT_EQ(pcm->samples.size(), pcm->frames() * 2);
    EXPECT_FALSE(SoundFiles::Find("Nothing").has_value());
}

TEST_F(SoundFilesTest, AFileThatDoesNotReadIsRefusedWithItsName) {
    std::ofstream(root / "Sound" / "SFX" / "Broken.ogg") << "not a sound";
    pimo::test::LogCapture log;
    const auto file = SoundFiles::Find("Broken");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(SoundFiles::Decode(*file), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Broken.ogg"));
    // Decoded on another thread, the complaint is handed back instead of logged.
    std::string problem;
    EXPECT_EQ(SoundFiles::Decode(*file, &problem), nullptr);
    EXPECT_NE(problem.find("Broken.ogg"), std::string::npos);
}

}  // namespace

// Every clip the game can play has a rendered sound that reads, is heard and
// lasts what its record says; music loops wrap without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/AudioSourceSoundManager.hpp"
#include "core/Paths.hpp"
#include "core/SoundServiceBuilder.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SoundFiles.hpp"
#include "platform/resources/Resources.hpp"

namespace {

namespace fs = std::filesystem;
using pimo::AudioSourceSoundManager;
using pimo::SoundServiceBuilder;
using pimo::platform::AudioClip;
using pimo::platform::Resources;
using pimo::platform::SoundFiles;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A key as the code names it ("action_crash", "UI/general_pop_button" or a
// full "Sound/..." path) as a resource path.
std::string ResourcePath(const std::string& key) {
    return key.starts_with("Sound/") ? key : std::string(pimo::Paths::SFX_PATH) + key;
}

// Every clip the code and data can play: the sound service's three tables,
// the voices, and every clip named in a literal of the game's sources (plays
// by key, loads by path).
std::set<std::string> PlayableClips() {
    std::set<std::string> clips;
    for (const auto& entry : AudioSourceSoundManager::PoolBGMTable()) clips.insert(std::string(entry.key));
    for (auto key : AudioSourceSoundManager::PoolSfxGameplayTable()) clips.insert(ResourcePath(std::string(key)));
    for (auto key : AudioSourceSoundManager::PoolSfxUITable()) clips.insert(ResourcePath(std::string(key)));
    for (const char* voice : SoundServiceBuilder::kVoiceClips) clips.insert(voice);

    // A line that plays a sound: every key-like literal on it (ternaries too).
    const std::regex plays(R"re(Play\w*(?:Sound\w*|BGM)\()re");
    const std::regex literal(R"re("((?:UI/)?[a-z][a-z0-9_]*)")re");
    const std::regex path(R"re("(Sound/(?:BGM|SFX|Voice)/[A-Za-z0-9_/]*[A-Za-z0-9_])")re");
    const std::regex constant(R"re((?:SFX_\w+|k\w*Sound\w*) = "([A-Za-z0-9_/]*[A-Za-z0-9_])")re");
    const auto collect = [&](const std::string& text, const std::regex& pattern) {
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
            clips.insert(ResourcePath((*it)[1].str()));
    };
    for (const auto& file : fs::recursive_directory_iterator(PIMO_SOURCE_DIR)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".hpp") continue;
        std::istringstream lines(ReadFile(file.path()));
        for (std::string line; std::getline(lines, line);) {
            if (const auto code = line.find_first_not_of(" \t"); code != std::string::npos && line.compare(code, 2, "//") == 0)
                continue;
            if (std::regex_search(line, plays)) collect(line, literal);
            collect(line, path);
            collect(line, constant);
        }
    }
    return clips;
}

struct Heard {
    double seconds = 0.0;
    double rms = 0.0;
    double seam = 0.0;  // the step from the last frame back to the first
};

Heard Listen(const SoundFiles::Pcm& pcm) {
    Heard heard;
    heard.seconds = pcm.seconds();
    const std::size_t n = pcm.samples.size();
    double energy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double v = pcm.samples[i] / 32768.0;
        energy += v * v;
    }
    heard.rms = n ? std::sqrt(energy / static_cast<double>(n)) : 0.0;
    if (n >= 4)
        for (int c = 0; c < 2; ++c)
            heard.seam = std::max(heard.seam, std::abs((pcm.samples[static_cast<std::size_t>(c)] -
                                                        pcm.samples[n - 2 + static_cast<std::size_t>(c)]) /
                                                       32768.0));
    return heard;
}

TEST(SoundAssets, EveryClipTheGameCanPlayHasASoundThatIsHeardAndLastsItsLength) {
    Resources::ResetRoot();
    AudioClip::ClearCache();
    const std::set<std::string> clips = PlayableClips();
    // 16 tracks, 87 effects, 6 voices: the code names no clip outside them.
    EXPECT_EQ(clips.size(), 109u);

    std::map<std::string, bool> loops;
    for (const auto& entry : AudioSourceSoundManager::PoolBGMTable()) loops[std::string(entry.key)] = entry.loop;
    for (const std::string& path : clips) {
        SCOPED_TRACE(path);
        const auto clip = AudioClip::Load(path);
        ASSERT_NE(clip, nullptr) << "no record";
        const auto file = SoundFiles::Find(clip->name());
        ASSERT_TRUE(file.has_value()) << "no rendered sound";
        const auto pcm = SoundFiles::Decode(*file);
        ASSERT_NE(pcm, nullptr) << file->string();
        const Heard heard = Listen(*pcm);
        EXPECT_GT(heard.rms, 0.01) << "silent";
        EXPECT_NEAR(heard.seconds, clip->length(), 0.1 * clip->length());

        const auto record = nlohmann::json::parse(*Resources::LoadText(path));
        if (path.starts_with(pimo::Paths::BGM_PATH)) {
            EXPECT_EQ(record.value("loop", true), loops.at(path)) << "the record and the sound service disagree";
            if (loops.at(path)) {
                // The player's clock wraps at the record's length: so must the sound, to the frame.
                EXPECT_NEAR(heard.seconds, clip->length(), 1.0 / SoundFiles::kRate);
                // A step between neighbouring frames of this music is mostly below 0.06.
                EXPECT_LE(heard.seam, 0.06) << "a click where the loop wraps";
            }
        }
    }
}

TEST(SoundAssets, EveryAreaTextNamesAStageThatHasMusic) {
    // The track director's stage music by area name.
    const std::set<std::string> areasWithMusic = {"AmbrelTown", "Brackel Cave", "Sewer", "QuillonHouse"};
    int areas = 0;
    for (const auto& file : fs::directory_iterator(fs::path(PIMO_SOURCE_ASSETS) / "World")) {
        const auto area = nlohmann::json::parse(ReadFile(file.path()));
        EXPECT_TRUE(areasWithMusic.count(area.value("name", std::string()))) << file.path();
        ++areas;
    }
    EXPECT_EQ(areas, 4);
}

}  // namespace

/*
 * Turns JSON clip records into shared, immutable clips and keeps the loaded ones in a process-wide
 * cache. Load looks in the cache first, then reads and checks the record, and stores the clip only
 * once it is complete. Clips from Create bypass the cache. The cache has no lock of its own.
 */
#include "platform/audio/AudioClip.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/audio/SoundFiles.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo::platform {

namespace {

// Loaded clips by resource root + path.
std::unordered_map<std::string, AudioClipPtr>& Cache() {
    static std::unordered_map<std::string, AudioClipPtr> cache;
    return cache;
}

std::string LastPart(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : m_name(std::move(name)), m_length(std::isfinite(lengthSeconds) && lengthSeconds > 0.0f ? lengthSeconds : 0.0f) {}

AudioClipPtr AudioClip::Create(std::string name, float lengthSeconds) {
    return std::make_shared<const AudioClip>(std::move(name), lengthSeconds);
}

AudioClipPtr AudioClip::Load(std::string_view path) {
    // The root is part of the key, so after a change of resource root the same path does not give
    // the clip of the old root.
    const std::string key = Resources::Root().string() + "|" + std::string(path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    // Failures are not cached: a missing or malformed record is read again, and warned about
    // again, on the next Load.
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Warning("AudioClip: no clip at \"" + std::string(path) + "\"");
        return nullptr;
    }
    try {
        const nlohmann::json record = nlohmann::json::parse(*text);
        const auto length = record.find("length");
        // find gives end() for a value that is not an object, and the end() test comes before
        // length is dereferenced.
        if (!record.is_object() || length == record.end() || !length->is_number() ||
            !std::isfinite(length->get<double>()) || length->get<double>() < 0.0) {
            Log::Warning("AudioClip: \"" + std::string(path) + "\" has no valid \"length\" in seconds");
            return nullptr;
        }
        std::string name = LastPart(path);
        if (auto n = record.find("name"); n != record.end() && n->is_string()) name = n->get<std::string>();
        AudioClipPtr clip = Create(std::move(name), length->get<float>());
        // Headless runs load the same clips; a clip without its sound file is told once.
        if (!SoundFiles::Find(clip->name()))
            Log::Info("AudioClip: \"" + std::string(path) + "\" has no sound file; it plays silent");
        cache.emplace(key, clip);
        return clip;
    } catch (const nlohmann::json::exception& e) {
        Log::Warning("AudioClip: \"" + std::string(path) + "\" is not a clip record: " + e.what());
        return nullptr;
    }
}

// Drops only the cache's references; a clip that a player still holds lives on, and the next Load
// makes a new object for the same path.
void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace pimo::platform

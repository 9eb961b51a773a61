/*
 * Loads effects and music tracks into two maps, sends effects to one of three players and plays
 * music through a single one. Awake finds the main game manager, which Initialize needs to apply
 * the session's volumes before it loads clips. SwitchBGM picks the current track and starts
 * PerformSwitch, which moves the weights frame by frame while ApplyOutput writes the current
 * track's state to the player. Update advances the stored positions that the player is set to.
 */
#include "core/SoundManager.hpp"

#include <algorithm>
#include <cmath>

#include "core/AppConfigs.hpp"
#include "core/AudioSourceSoundManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Identifiers.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/math/Random.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

using platform::AudioSource;

const std::vector<std::string_view>& SoundManager::PoolSfxTable() {
    static const std::vector<std::string_view> table = [] {
        std::vector<std::string_view> keys = AudioSourceSoundManager::PoolSfxGameplayTable();
        const auto& ui = AudioSourceSoundManager::PoolSfxUITable();
        // The interface table must hold at least ten keys, or this range runs past its end.
        keys.insert(keys.end(), ui.begin(), ui.begin() + 10);
        return keys;
    }();
    return table;
}

// Copies only the scene data. Pooled clips, the current track, the manager pointer and the fade
// routine start at their defaults, so a clone needs its own Awake and Initialize.
SoundManager::SoundManager(const SoundManager& other)
    : Component(other),
      m_bgmSource(other.m_bgmSource),
      m_gameplaySFXSource(other.m_gameplaySFXSource),
      m_voiceSFXSource(other.m_voiceSFXSource),
      m_uiSFXSource(other.m_uiSFXSource),
      m_fadeInCurve(other.m_fadeInCurve),
      m_fadeOutCurve(other.m_fadeOutCurve) {}

void SoundManager::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(m_bgmSource);
    map.RemapInPlace(m_gameplaySFXSource);
    map.RemapInPlace(m_voiceSFXSource);
    map.RemapInPlace(m_uiSFXSource);
}

void SoundManager::SetPlayers(AudioSource* bgm, AudioSource* gameplay, AudioSource* voice, AudioSource* ui) {
    m_bgmSource = bgm;
    m_gameplaySFXSource = gameplay;
    m_voiceSFXSource = voice;
    m_uiSFXSource = ui;
}

void SoundManager::SetFadeCurves(platform::AnimationCurve fadeIn, platform::AnimationCurve fadeOut) {
    m_fadeInCurve = std::move(fadeIn);
    m_fadeOutCurve = std::move(fadeOut);
}

void SoundManager::Awake() {
    platform::GameObject* main = gameObject().scene()->FindWithTag(Identifiers::MainGameManagerTag);
    m_mainGameManager = main ? main->GetComponentInChildren<IMainGameManager>(true) : nullptr;
}

platform::Routine SoundManager::Initialize() {
    if (m_mainGameManager) {
        SetSFXVolume(m_mainGameManager->playerSession().SFXVolume());
        SetBGMVolume(m_mainGameManager->playerSession().BGMVolume());
    }
    std::int64_t slice = platform::Clocks::StopwatchTicks();
    // Tells whether the current slice has used up its tick budget and, if so, starts a new one.
    // Loading thus spreads over frames, though a single long load can overrun, as the check comes
    // after it.
    auto spent = [&slice] {
        const std::int64_t now = platform::Clocks::StopwatchTicks();
        if (now - slice <= AppConfigs::MaxSinglePoolingTicks) return false;
        slice = now;
        return true;
    };
    // Every music track loops here, the prologue's too.
    for (const auto& entry : AudioSourceSoundManager::PoolBGMTable()) {
        PoolBGMClip(entry.key, true);
        if (spent()) co_await platform::NextFrame();
    }
    for (std::string_view key : PoolSfxTable()) {
        PoolSFXClip(std::string(Paths::SFX_PATH) + std::string(key));
        if (spent()) co_await platform::NextFrame();
    }
}

// Effects are stored without the SFX_PATH prefix, so PlayAudio takes the short name, while music
// keeps its full path as the key for SwitchBGM. Pooling an effect again replaces its clip; a
// failed load changes nothing.
void SoundManager::PoolSFXClip(std::string_view resPath) {
    std::string key(resPath);
    if (key.starts_with(Paths::SFX_PATH)) key.erase(0, Paths::SFX_PATH.size());
    if (platform::AudioClipPtr clip = platform::AudioClip::Load(resPath)) m_effects[key] = std::move(clip);
}

void SoundManager::PoolBGMClip(std::string_view resPath, bool loop) {
    if (platform::AudioClipPtr clip = platform::AudioClip::Load(resPath))
        AddBGM(std::string(resPath), std::move(clip), loop);
}

bool SoundManager::AddBGM(std::string key, platform::AudioClipPtr clip, bool loop) {
    if (m_music.contains(key)) {
        PimoDebugger::Print("SoundManager: " + key + " is already pooled");
        return false;
    }
    // A new track starts silent and at its beginning; SwitchBGM has to raise its weight.
    m_music.emplace(std::move(key), MusicNode{std::move(clip), loop, 0.0f, 0.0});
    return true;
}

AudioSource* SoundManager::PlayerOf(SFXType type) const {
    switch (type) {
        case SFXType::UI:
            return m_uiSFXSource;
        case SFXType::Voice:
            return m_voiceSFXSource;
        case SFXType::Gameplay:
            return m_gameplaySFXSource;
    }
    // Reached only for a value outside the enumerators; PlayAudio then plays nothing.
    return nullptr;
}

void SoundManager::PlayAudio(std::string_view clipName, SFXType type) {
    auto it = m_effects.find(std::string(clipName));
    if (it == m_effects.end()) {
        PimoDebugger::Print("SoundManager: no effect " + std::string(clipName));
        return;
    }
    PlayAudio(it->second, type);
}

void SoundManager::PlayAudio(const platform::AudioClipPtr& clip, SFXType type) {
    if (AudioSource* player = PlayerOf(type); player && clip) player->PlayOneShot(clip);
}

void SoundManager::PlayAudioWithVariation(const std::vector<std::string>& clipNames) {
    if (clipNames.empty()) return;
    const int last = static_cast<int>(clipNames.size()) - 1;
    const int index = platform::Random::Range(0, std::max(1, last));
    PlayAudio(clipNames[static_cast<std::size_t>(index)], SFXType::Gameplay);
}

void SoundManager::PauseAudio() {
    if (m_gameplaySFXSource) m_gameplaySFXSource->Pause();
}

void SoundManager::UnpauseAudio() {
    if (m_gameplaySFXSource) m_gameplaySFXSource->UnPause();
}

void SoundManager::StopAudio() {
    if (m_gameplaySFXSource) m_gameplaySFXSource->Stop();
}

void SoundManager::SwitchBGM(std::string_view name, float fadeDuration, bool forceRestart, bool startFromBeginning) {
    auto it = m_music.find(std::string(name));
    if (it == m_music.end()) {
        PimoDebugger::Print("SoundManager: no music " + std::string(name));
        return;
    }
    // Without forceRestart, asking for the current track does nothing, even when
    // startFromBeginning is set.
    if (!forceRestart && m_current == name) return;
    // Two fades at once would both write the weights, so the earlier one stops first. The weights
    // it reached are where the next one starts.
    if (m_switch.IsRunning()) StopRoutine(m_switch);
    m_current = std::string(name);
    // Otherwise the track resumes where Update has brought it, since positions advance while it is
    // silent too.
    if (startFromBeginning) it->second.position = 0.0;
    ApplyOutput();
    m_switch = StartRoutine(PerformSwitch(m_current, fadeDuration));
}

platform::Routine SoundManager::PerformSwitch(std::string key, float fadeDuration) {
    float progress = 0.0f;
    while (progress < 1.0f) {
        // max and min keep an interrupted fade from jumping. With a linear fade-in from 0 to 1, a
        // track already at 0.6 holds 0.6 until progress passes 0.6, then rises; the other tracks
        // can only fall.
        for (auto& [name, node] : m_music)
            node.weight = name == key ? std::max(node.weight, m_fadeInCurve.Evaluate(progress))
                                      : std::min(node.weight, m_fadeOutCurve.Evaluate(progress));
        ApplyOutput();
        // The check avoids a division by zero. A 0.5 second fade with 0.02 second frames adds 0.04
        // each time, so it takes about 25 frames.
        progress += fadeDuration > 0.0f ? platform::Time::deltaTime() / fadeDuration : 1.0f;
        co_await platform::NextFrame();
    }
}

void SoundManager::ApplyOutput() {
    if (!m_bgmSource) return;
    auto it = m_music.find(m_current);
    if (it == m_music.end()) return;
    MusicNode& node = it->second;
    if (m_bgmSource->clip() != node.clip) m_bgmSource->SetClip(node.clip);
    m_bgmSource->SetLoop(node.loop);
    m_bgmSource->SetTime(static_cast<float>(node.position));
    m_bgmSource->SetVolume(node.weight * m_outputWeight);
    if (m_focused && !m_bgmSource->isPlaying()) m_bgmSource->Play();
}

void SoundManager::Update() {
    if (!m_focused) return;
    const double step = platform::Time::deltaTime();
    for (auto& [name, node] : m_music) {
        node.position += step;
        const double length = node.clip ? node.clip->length() : 0.0;
        // A looping track of 60 seconds at 59.99 plus 0.02 wraps to 0.01; one that does not loop
        // counts on past its end. The length check spares fmod a zero divisor, which would give
        // NaN.
        if (node.loop && length > 0.0) node.position = std::fmod(node.position, length);
    }
}

void SoundManager::OnApplicationFocus(bool focused) {
    m_focused = focused;
    if (!m_bgmSource) return;
    if (!focused) {
        m_bgmSource->Pause();
        return;
    }
    m_bgmSource->UnPause();
    // Positions stood still without focus, so a looping track returns to its stored one. Others
    // are left alone, as their position may lie past the clip's end.
    if (auto it = m_music.find(m_current); it != m_music.end() && it->second.loop)
        m_bgmSource->SetTime(static_cast<float>(it->second.position));
}

// An unknown key gives 0, the same as a pooled track that is silent.
float SoundManager::Weight(std::string_view key) const {
    auto it = m_music.find(std::string(key));
    return it == m_music.end() ? 0.0f : it->second.weight;
}

double SoundManager::Position(std::string_view key) const {
    auto it = m_music.find(std::string(key));
    return it == m_music.end() ? 0.0 : it->second.position;
}

float SoundManager::SFXVolume() const { return m_uiSFXSource ? m_uiSFXSource->volume() : 0.0f; }

void SoundManager::SetSFXVolume(float volume) {
    for (AudioSource* player : {m_gameplaySFXSource, m_uiSFXSource, m_voiceSFXSource})
        if (player) player->SetVolume(volume);
}

float SoundManager::BGMVolume() const { return m_bgmSource ? m_bgmSource->volume() : 0.0f; }

void SoundManager::SetBGMVolume(float volume) {
    m_outputWeight = platform::Mathf::Clamp01(volume);
    if (m_bgmSource) m_bgmSource->SetVolume(volume);
}

}  // namespace pimo

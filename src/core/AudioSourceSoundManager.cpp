/*
 * Plays music, gameplay effects, interface sounds and character voices through fixed sets of
 * players. Initialize must run first: it applies the stored volumes, copies the template players
 * and then loads the clips into tables by key, spread over several frames. A play call looks its
 * clip up by key and takes a free player, and the effect calls return the player's index, or -1 if
 * nothing played. Music goes through one routine that crossfades over m_activeBGMSources, newest
 * first, while Update records the position of the newest track so that it can resume there later.
 */
#include "core/AudioSourceSoundManager.hpp"

#include <algorithm>

#include "core/AppConfigs.hpp"
#include "core/Extensions.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Identifiers.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

using platform::AudioClip;
using platform::AudioClipPtr;
using platform::AudioSource;
using platform::Routine;

// Each key is both the path handed to AudioClip::Load and the name that SwitchBGM looks up. The
// flag says whether the track loops.
const std::vector<AudioSourceSoundManager::BgmEntry>& AudioSourceSoundManager::PoolBGMTable() {
    static const std::vector<BgmEntry> table = {
        {Paths::BGM_SCREEN_MAIN_MENU, true},      {Paths::BGM_SCREEN_LOADING, true},
        {Paths::BGM_SCENE_PROLOGUE, false},       {Paths::BGM_STAGE_AMBREL, true},
        {Paths::BGM_STAGE_AMBREL_XMAS, true},     {Paths::BGM_STAGE_BRACKEL, true},
        {Paths::BGM_STAGE_SEWER, true},           {Paths::BGM_BOSS_FIGHT, true},
        {Paths::BGM_SCREEN_RESULT_NORMAL, false}, {Paths::BGM_SCREEN_RESULT_DOUBLE, false},
        {Paths::BGM_SCREEN_RESULT_LOOPED, true},  {Paths::BGM_SCREEN_FRIENDSHIP, true},
        {Paths::BGM_SCREEN_MEMORIES, true},       {Paths::BGM_SCREEN_SHOP, true},
        {Paths::BGM_SCREEN_GACHAPOOL, true},      {Paths::BGM_STAGE_QUILLON, true},
    };
    return table;
}

// Keys are relative to Paths::SFX_PATH, and callers use them without that prefix. The table
// decides which players serve a sound: "UI/screen_gachapool_shake" stands here, so it is played
// through the gameplay calls despite its folder.
const std::vector<std::string_view>& AudioSourceSoundManager::PoolSfxGameplayTable() {
    static const std::vector<std::string_view> table = {
        "action_collide_and_tripped",
        "action_crash",
        "action_jump",
        "action_jump_bike",
        "action_slide",
        "action_roll",
        "action_sidestep",
        "boss_coin_extract",
        "boss_damage",
        "boss_encounter",
        "boss_pimo_ball",
        "boss_obstacle",
        "boss_rocket",
        "boss_appear",
        "stage_general_coins",
        "stage_general_revive_obstacle",
        "stage_general_revive1",
        "stage_general_revive_count1",
        "stage_general_revive_count2",
        "stage_ambrel_car_accelerating",
        "stage_ambrel_car_honk",
        "stage_ambrel_sewer_worker",
        "stage_brackel_rock_fall",
        "stage_general_gacha_coins",
        "stage_sewer_hydrant_burst",
        "powerup_bike_crash",
        "powerup_bike_get",
        "powerup_bike_ride",
        "powerup_nessa",
        "powerup_tansy",
        "powerup_off_countdown",
        "powerup_brumo",
        "powerup_zeph",
        "powerup_zeph2",
        "powerup_zeph_smoke",
        "powerup_lulo",
        "powerup_lulo_coin",
        "screen_main_menu_robot_crash",
        "car_breaking",
        "playscreen_getdailytask",
        "hit_object",
        "jump2",
        "powerup_nessa_jump",
        "tansy_electro_fields",
        "tansy_electrocute",
        "object_rolling",
        "open_box",
        "zeph_impact",
        "powerup_pimo_get",
        "running",
        "special_powerup_26",
        "water_channeled",
        "water_flow_pipe",
        "stage_ambrel_moving_excavator",
        "stage_brackel_ground_gas",
        "stage_sewer_toxic_sewage",
        "stage_sewer_general_water",
        "achievement_alarm",
        "UI/screen_gachapool_shake",
    };
    return table;
}

// Four keys, among them "open_box" and "boss_obstacle", are in the gameplay table too. They are
// loaded for both, so either kind of player can play them.
const std::vector<std::string_view>& AudioSourceSoundManager::PoolSfxUITable() {
    static const std::vector<std::string_view> table = {
        "UI/screen_friendship_universal_levelup",
        "UI/screen_friendship_tansy_levelup",
        "powerup_off_countdown",
        "UI/screen_gachapool_coin_insert",
        "UI/screen_gachapool_gacha_ball_in",
        "UI/screen_gachapool_gacha_ball_open",
        "UI/screen_gachapool_gacha_ball_out",
        "UI/screen_gachapool_gacha_coin_reward",
        "UI/screen_gachapool_coin_upgrade",
        "UI/screen_gachapool_count_coin_reward",
        "UI/screen_gachapool_handle_spin",
        "UI/screen_gachapool_gacha_part_reward",
        "UI/general_close_button",
        "UI/general_diamond_reward",
        "UI/general_double_bonus_stamp",
        "UI/general_pop_button",
        "UI/general_pop_menu_button",
        "UI/screen_main_menu_play_button",
        "UI/screen_missions_coin_reward",
        "UI/screen_missions_task_combined_reward",
        "UI/screen_missions_achievement_star",
        "UI/screen_settings_slider",
        "UI/screen_shop_buy_coin",
        "UI/screen_shop_buy_diamond",
        "UI/screen_shop_buy_rupiah",
        "boss_obstacle",
        "open_box",
        "shock_sfx",
        "stage_general_gacha_coins",
        "UI/screen_inventory_item_select",
        "UI/screen_inventory_item_trade_failed",
        "UI/screen_inventory_item_trade_success",
    };
    return table;
}

// Copies the settings, templates and voice players, but no clip tables, created players, active
// tracks or running fade. The copy therefore needs its own Initialize, and until RemapReferences
// runs its pointers still lead to the original's objects.
AudioSourceSoundManager::AudioSourceSoundManager(const AudioSourceSoundManager& other)
    : Component(other),
      m_container(other.m_container),
      m_audioMixer(other.m_audioMixer),
      m_volumeCurve(other.m_volumeCurve),
      m_bgmFadeInCurve(other.m_bgmFadeInCurve),
      m_bgmFadeOutCurve(other.m_bgmFadeOutCurve),
      m_bgmTemplate(other.m_bgmTemplate),
      m_bgmSourceCount(other.m_bgmSourceCount),
      m_sfxTemplate(other.m_sfxTemplate),
      m_sfxSourceCount(other.m_sfxSourceCount),
      m_uiTemplate(other.m_uiTemplate),
      m_uiSourceCount(other.m_uiSourceCount),
      m_voiceSources(other.m_voiceSources) {}

// Covers the scene pointers that the copy constructor takes over. A new pointer member of that
// kind must be added in both places, or the copy goes on using the original's object.
void AudioSourceSoundManager::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(m_container);
    map.RemapInPlace(m_bgmTemplate);
    map.RemapInPlace(m_sfxTemplate);
    map.RemapInPlace(m_uiTemplate);
    // The loop variable is a reference to the pointer, so the remap changes the vector's element
    // and not a local copy.
    for (auto*& voice : m_voiceSources) map.RemapInPlace(voice);
}

// Both curves are evaluated from 0 to 1 over a fade. The fade-out curve has to come down to 0 at
// 1, because an old track is stopped only when its volume reaches 0 and the fade ends with that
// pass.
void AudioSourceSoundManager::SetFadeCurves(platform::AnimationCurve fadeIn, platform::AnimationCurve fadeOut) {
    m_bgmFadeInCurve = std::move(fadeIn);
    m_bgmFadeOutCurve = std::move(fadeOut);
}

// Takes effect only before CreateAudioSources, which makes that many copies and destroys the
// template. A crossfade needs at least two players; with one, a switch has to take the player that
// is still sounding.
void AudioSourceSoundManager::SetBgmTemplate(AudioSource* player, int count) {
    m_bgmTemplate = player;
    m_bgmSourceCount = count;
}

void AudioSourceSoundManager::SetSfxTemplate(AudioSource* player, int count) {
    m_sfxTemplate = player;
    m_sfxSourceCount = count;
}

void AudioSourceSoundManager::SetUiTemplate(AudioSource* player, int count) {
    m_uiTemplate = player;
    m_uiSourceCount = count;
}

// --- volumes ---

float AudioSourceSoundManager::ReadVolume(const char* parameter) const {
    if (!m_audioMixer) return 0.0f;
    const std::optional<float> level = m_audioMixer->GetFloat(parameter);
    if (!level) return 0.0f;
    // Silence is stored as a fixed level outside the curve, so it is recognised before the curve
    // is searched. The exact comparison works because WriteVolume sets this same constant.
    if (*level == platform::AudioMixer::kSilenceDecibels) return 0.0f;
    // The mixer holds decibels and callers use the slider's value, so the level is turned back
    // into its place on the volume curve.
    return Extensions::GetProgress(m_volumeCurve, *level);
}

void AudioSourceSoundManager::WriteVolume(const char* parameter, float value) {
    if (!m_audioMixer) {
        PimoDebugger::PrintError("AudioSourceSoundManager: no audio mixer for " + std::string(parameter));
        return;
    }
    // Zero bypasses the curve and mutes outright, whatever the curve gives at 0. Reading it back
    // yields 0 again.
    const float level = value == 0.0f ? platform::AudioMixer::kSilenceDecibels : m_volumeCurve.Evaluate(value);
    m_audioMixer->SetFloat(parameter, level);
}

float AudioSourceSoundManager::bgmVolume() const { return ReadVolume(kBgmVolumeParameter); }
void AudioSourceSoundManager::SetBgmVolume(float value) { WriteVolume(kBgmVolumeParameter, value); }
float AudioSourceSoundManager::sfxVolume() const { return ReadVolume(kSfxVolumeParameter); }
void AudioSourceSoundManager::SetSfxVolume(float value) { WriteVolume(kSfxVolumeParameter, value); }

// --- lookups ---

AudioClipPtr AudioSourceSoundManager::Lookup(const ClipTable& table, std::string_view key, std::string_view tableName) {
    if (auto it = table.find(key); it != table.end()) return it->second;
    platform::Log::Warning("Sound: \"" + std::string(key) + "\" is not a " + std::string(tableName) +
                           " key; nothing played");
    return nullptr;
}

AudioClipPtr AudioSourceSoundManager::BgmClip(std::string_view key) const {
    auto it = m_bgmClips.find(std::string(key));
    return it == m_bgmClips.end() ? nullptr : it->second;
}

AudioClipPtr AudioSourceSoundManager::SfxClip(std::string_view key) const {
    auto it = m_sfxClips.find(std::string(key));
    return it == m_sfxClips.end() ? nullptr : it->second;
}

AudioClipPtr AudioSourceSoundManager::UiClip(std::string_view key) const {
    auto it = m_uiClips.find(std::string(key));
    return it == m_uiClips.end() ? nullptr : it->second;
}

// Positions are kept by the clip's address, not by key, so two keys that share a clip would share
// a position. A clip with no record starts at 0.
float AudioSourceSoundManager::PlaybackTime(const AudioClipPtr& clip) const {
    if (!clip) return 0.0f;
    auto it = m_bgmPlaybackTimes.find(clip.get());
    return it == m_bgmPlaybackTimes.end() ? 0.0f : it->second;
}

float AudioSourceSoundManager::CheckSoundDuration(std::string_view name) const {
    const AudioClipPtr clip = Lookup(m_bgmClips, name, "music");
    return clip ? clip->length() : 0.0f;
}

void AudioSourceSoundManager::AddBGM(std::string key, AudioClipPtr clip, bool loop) {
    // The raw pointer is read, and the key used for the loop flag, before the last line moves both
    // away; another order would store the entries under a null clip or an empty key. Adding a
    // known key again replaces its clip and flag.
    m_bgmPlaybackTimes[clip.get()] = 0.0f;
    m_bgmLoops[key] = loop;
    m_bgmClips[std::move(key)] = std::move(clip);
}

void AudioSourceSoundManager::AddSfxGameplay(std::string key, AudioClipPtr clip) {
    m_sfxClips[std::move(key)] = std::move(clip);
}

void AudioSourceSoundManager::AddSfxUI(std::string key, AudioClipPtr clip) {
    m_uiClips[std::move(key)] = std::move(clip);
}

// --- music ---

void AudioSourceSoundManager::SwitchBGM(std::string_view name, float fadeDuration, bool forceRestartDuplicate,
                                        bool startFromBeginning) {
    const AudioClipPtr clip = Lookup(m_bgmClips, name, "music");
    if (!clip) return;
    // Asking for the track that is already at the head changes nothing, so screens can request
    // their music repeatedly without restarting it. The clips are compared, not the names.
    if (!forceRestartDuplicate && !m_activeBGMSources.empty() && m_activeBGMSources.front()->clip() == clip) return;
    // Stopping a fade midway leaves its players sounding at their present volumes and still
    // listed. The new routine picks them up from there.
    if (m_switch.IsRunning()) StopRoutine(m_switch);
    const bool loop = m_bgmLoops[std::string(name)];
    m_switch = StartRoutine(PerformSwitchBGM(clip, loop, fadeDuration, startFromBeginning));
}

Routine AudioSourceSoundManager::PerformSwitchBGM(AudioClipPtr clip, bool loop, float fadeDuration,
                                                  bool startFromBeginning) {
    // The head is excluded from the search below even when it is not playing, so a switch prefers
    // another player and leaves the current track's player to the fade.
    AudioSource* current = m_activeBGMSources.empty() ? nullptr : m_activeBGMSources.front();
    AudioSource* player = nullptr;
    for (AudioSource* source : m_bgmSources)
        if (!source->isPlaying() && source != current) {
            player = source;
            break;
        }
    if (!player) {
        if (m_activeBGMSources.empty()) {
            PimoDebugger::PrintError("AudioSourceSoundManager: no music player");
            co_return;
        }
        PimoDebugger::PrintWarning("AudioSourceSoundManager: every music player is busy; taking the oldest track");
        // New tracks go in at the front, so the back holds the one that was started longest ago.
        player = m_activeBGMSources.back();
        m_activeBGMSources.pop_back();
    }
    // A player that ended on its own may still be listed; it is listed once, at the head.
    std::erase(m_activeBGMSources, player);

    player->SetClip(clip);
    player->SetLoop(loop);
    // Resumes where Update last saw this clip: a track left at 42 seconds goes on from 42 unless a
    // start from the beginning is asked for.
    player->SetTime(startFromBeginning ? 0.0f : PlaybackTime(clip));
    // Silenced before Play, so the track does not sound at the volume left over from the player's
    // last use.
    player->SetVolume(0.0f);
    player->Play();
    m_activeBGMSources.insert(m_activeBGMSources.begin(), player);

    // Without a fade, progress starts at 1, and the single pass below sets the end values of both
    // curves at once.
    float progress = fadeDuration == 0.0f ? 1.0f : 0.0f;
    for (;;) {
        // Runs from the back so that erasing entry i does not shift the entries still to be
        // visited. Index 0 is the new track, 1 the one it replaces, and higher ones are left over
        // from interrupted fades.
        for (std::size_t i = m_activeBGMSources.size(); i-- > 0;) {
            AudioSource* source = m_activeBGMSources[i];
            if (i == 0) {
                // The maximum keeps the new track from getting quieter during its fade. The
                // minimum used for the track at index 1 likewise keeps one that was only half
                // faded in from jumping up when its fade-out begins.
                source->SetVolume(std::max(source->volume(), m_bgmFadeInCurve.Evaluate(progress)));
                continue;
            }
            if (i == 1)
                source->SetVolume(std::min(source->volume(), m_bgmFadeOutCurve.Evaluate(progress)));
            else
                source->SetVolume(std::max(0.0f, source->volume() - 5.0f * platform::Time::deltaTime()));
            // The tracks behind index 1 lose 5 units of volume a second: at 0.02 seconds a frame
            // that is 0.1 per frame, so full volume is gone in about ten frames.
            if (source->volume() <= 0.0f) {
                source->Stop();
                source->SetClip(nullptr);
                m_activeBGMSources.erase(m_activeBGMSources.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        // The exact comparison with 1 is reached because Clamp01 caps the sum. With a fade of 2
        // seconds and frames of 0.5, the passes run at 0, 0.25, 0.5, 0.75 and 1.
        if (fadeDuration == 0.0f || progress == 1.0f) co_return;
        // Unscaled time keeps the fade at its real length when the game's time is slowed or
        // halted.
        progress = platform::Mathf::Clamp01(progress + platform::Time::unscaledDeltaTime() / fadeDuration);
        co_await platform::NextFrame();
    }
}

void AudioSourceSoundManager::Update() {
    // Only the head is recorded, so a track's position stops being updated once another takes the
    // head, and that is where it resumes later.
    if (!m_activeBGMSources.empty() && m_activeBGMSources.front()->clip()) {
        AudioSource* current = m_activeBGMSources.front();
        m_bgmPlaybackTimes[current->clip().get()] = current->time();
    }
    // Effects that have ended leave the list, so that the front entry is one that may still be cut
    // short.
    std::erase_if(m_overrideableSfxSources, [](AudioSource* source) { return !source->isPlaying(); });
}

// --- effects ---

int AudioSourceSoundManager::PlayUISound(std::string_view name) {
    const AudioClipPtr clip = Lookup(m_uiClips, name, "interface sound");
    return clip ? PlayUISound(clip) : -1;
}

// Takes the first idle player and returns its index. When all are busy the new sound is dropped
// with a warning; interface sounds do not cut each other off.
int AudioSourceSoundManager::PlayUISound(const AudioClipPtr& clip) {
    if (!clip) return -1;
    for (std::size_t i = 0; i < m_uiSources.size(); ++i) {
        AudioSource* source = m_uiSources[i];
        if (source->isPlaying()) continue;
        source->SetClip(clip);
        source->SetTime(0.0f);
        source->Stop();
        source->Play();
        return static_cast<int>(i);
    }
    PimoDebugger::PrintWarning("AudioSourceSoundManager: no free interface player for " + clip->name());
    return -1;
}

// No clip is set here: each voice player brings its own. The index is its place in m_voiceSources,
// where an entry may be null.
void AudioSourceSoundManager::PlayCharacterVoice(int index) {
    if (index < 0 || index >= static_cast<int>(m_voiceSources.size()) || !m_voiceSources[index]) {
        PimoDebugger::PrintError("AudioSourceSoundManager: no voice player " + std::to_string(index));
        return;
    }
    AudioSource* voice = m_voiceSources[index];
    // A voice that is still speaking is left to finish, and the new request is dropped.
    if (voice->isPlaying()) {
        PimoDebugger::PrintWarning("AudioSourceSoundManager: voice " + std::to_string(index) + " still plays");
        return;
    }
    voice->SetTime(0.0f);
    voice->Stop();
    voice->Play();
}

int AudioSourceSoundManager::PlayGameplaySoundSingle(std::string_view name, bool overrideable) {
    const AudioClipPtr clip = Lookup(m_sfxClips, name, "gameplay sound");
    return clip ? PlayGameplaySound(clip, overrideable, false) : -1;
}

int AudioSourceSoundManager::PlayGameplaySoundSingle(const AudioClipPtr& clip, bool overrideable) {
    return clip ? PlayGameplaySound(clip, overrideable, false) : -1;
}

// A looping sound does not end by itself and is not offered for overriding, so the caller must
// keep the returned index and pass it to StopGameplaySound.
int AudioSourceSoundManager::PlayGameplaySoundLooped(std::string_view name) {
    const AudioClipPtr clip = Lookup(m_sfxClips, name, "gameplay sound");
    return clip ? PlayGameplaySound(clip, false, true) : -1;
}

int AudioSourceSoundManager::PlayGameplaySound(const AudioClipPtr& clip, bool overrideable, bool loop) {
    AudioSource* player = nullptr;
    for (AudioSource* source : m_sfxSources)
        if (!source->isPlaying()) {
            player = source;
            break;
        }
    // With no idle player left, the sound at the front of the overrideable list is cut off to make
    // room. If that list is empty too, the new sound is dropped.
    if (!player && !m_overrideableSfxSources.empty()) player = m_overrideableSfxSources.front();
    if (!player) {
        PimoDebugger::PrintWarning("AudioSourceSoundManager: no free gameplay player for " + clip->name());
        return -1;
    }
    if (overrideable) m_overrideableSfxSources.push_back(player);
    player->SetClip(clip);
    player->SetLoop(loop);
    player->SetTime(0.0f);
    player->Stop();
    player->Play();
    // The player may have come from the overrideable list, so its index is looked up here. It is
    // found, because that list only receives players taken from m_sfxSources.
    const auto it = std::find(m_sfxSources.begin(), m_sfxSources.end(), player);
    return static_cast<int>(it - m_sfxSources.begin());
}

// The index names a player, not a sound. Once a sound has ended, the same index may carry another
// one, so a caller should not stop by an index it has kept too long.
void AudioSourceSoundManager::StopGameplaySound(int index) {
    if (index < 0 || index >= static_cast<int>(m_sfxSources.size())) {
        PimoDebugger::PrintError("AudioSourceSoundManager: no gameplay channel " + std::to_string(index));
        return;
    }
    AudioSource* source = m_sfxSources[index];
    source->Stop();
    source->SetTime(0.0f);
    source->SetClip(nullptr);
}

// Pauses the music along with the gameplay effects, despite the name; interface sounds and voices
// go on. ResumeAllGameplaySounds covers the same two sets.
void AudioSourceSoundManager::PauseAllGameplaySounds() {
    for (AudioSource* source : m_sfxSources) source->Pause();
    for (AudioSource* source : m_bgmSources) source->Pause();
}

void AudioSourceSoundManager::ResumeAllGameplaySounds() {
    for (AudioSource* source : m_sfxSources) source->UnPause();
    for (AudioSource* source : m_bgmSources) source->UnPause();
}

// Unlike the pause, this leaves the music alone and stops only the gameplay players.
void AudioSourceSoundManager::StopAllGameplaySounds() {
    for (int i = 0; i < static_cast<int>(m_sfxSources.size()); ++i) StopGameplaySound(i);
}

// --- start-up ---

Routine AudioSourceSoundManager::Initialize() {
    platform::GameObject* main = gameObject().scene()->FindWithTag(Identifiers::MainGameManagerTag);
    IMainGameManager* manager = main ? main->GetComponentInChildren<IMainGameManager>(true) : nullptr;
    if (manager) {
        SetSfxVolume(manager->playerSession().SFXVolume());
        SetBgmVolume(manager->playerSession().BGMVolume());
    } else {
        platform::Log::Warning("Sound: no main game manager found; volumes stay as the mixer has them");
    }
    co_await CreateAudioSources();
    co_await PoolBGM();
    co_await PoolSfxGameplay();
    co_await PoolSfxUI();
}

void AudioSourceSoundManager::CreateGroup(const char* groupName, AudioSource* tmpl, int count,
                                          std::vector<AudioSource*>& into) {
    // Without a container the group is placed under this component's own object.
    platform::GameObject& parent = m_container ? *m_container : gameObject();
    platform::GameObject& group = gameObject().scene()->CreateObject(groupName, &parent.transform());
    group.transform().SetAsFirstSibling();
    if (!tmpl) {
        PimoDebugger::PrintError(std::string("AudioSourceSoundManager: no template player for ") + groupName);
        // The group object already exists at this point but stays empty, so later play calls of
        // that kind find no player.
        return;
    }
    for (int i = 0; i < count; ++i) {
        platform::GameObject& copy = gameObject().scene()->Instantiate(tmpl->gameObject(), &group.transform());
        // Only copies that carry a player are listed, and the order of creation gives the indexes
        // that the play calls return.
        if (auto* source = copy.GetComponent<AudioSource>()) into.push_back(source);
    }
    // The template has served its purpose and is removed, so it does not count as a player. The
    // caller must clear its pointer afterwards, as CreateAudioSources does after each group.
    gameObject().scene()->Destroy(tmpl->gameObject());
}

// Waits a frame between the groups so that the copying does not all fall into one. The music
// players come first.
Routine AudioSourceSoundManager::CreateAudioSources() {
    CreateGroup(kBgmGroupName, m_bgmTemplate, m_bgmSourceCount, m_bgmSources);
    m_bgmTemplate = nullptr;
    co_await platform::NextFrame();
    CreateGroup(kUiGroupName, m_uiTemplate, m_uiSourceCount, m_uiSources);
    m_uiTemplate = nullptr;
    co_await platform::NextFrame();
    CreateGroup(kGameplayGroupName, m_sfxTemplate, m_sfxSourceCount, m_sfxSources);
    m_sfxTemplate = nullptr;
}

namespace {

// Wall-clock slices of loading: true when the slice is spent (a new one begins).
struct Slice {
    std::int64_t start = platform::Clocks::StopwatchTicks();
    bool Spent() {
        const std::int64_t now = platform::Clocks::StopwatchTicks();
        // The limit itself still counts as inside the slice: from a start of 0, a reading of
        // 1000000 ticks goes on and 1000001 ends it.
        if (now - start <= AppConfigs::MaxSinglePoolingTicks) return false;
        start = now;
        return true;
    }
};

}  // namespace

// The time is checked after each clip, so a slice can run over by the length of one load. A
// missing clip is logged and skipped, and its key stays unknown to SwitchBGM.
Routine AudioSourceSoundManager::PoolBGM() {
    Slice slice;
    for (const BgmEntry& entry : PoolBGMTable()) {
        if (AudioClipPtr clip = AudioClip::Load(entry.key))
            AddBGM(std::string(entry.key), std::move(clip), entry.loop);
        else
            platform::Log::Warning("Sound: music \"" + std::string(entry.key) + "\" is missing");
        if (slice.Spent()) {
            co_await platform::NextFrame();
            // Spent has already restarted the slice, but before the wait. Setting it again keeps
            // the time spent waiting for the next frame from being charged to the new slice.
            slice.start = platform::Clocks::StopwatchTicks();
        }
    }
}

// The folder prefix is added only for loading; the table keeps the bare key that callers pass to
// the play calls.
Routine AudioSourceSoundManager::PoolSfxGameplay() {
    Slice slice;
    for (std::string_view key : PoolSfxGameplayTable()) {
        if (AudioClipPtr clip = AudioClip::Load(std::string(Paths::SFX_PATH) + std::string(key)))
            AddSfxGameplay(std::string(key), std::move(clip));
        else
            platform::Log::Warning("Sound: gameplay sound \"" + std::string(key) + "\" is missing");
        if (slice.Spent()) {
            co_await platform::NextFrame();
            slice.start = platform::Clocks::StopwatchTicks();
        }
    }
}

// Works in slices like the two loaders before it and runs last, so interface sounds become
// playable only at the end of Initialize.
Routine AudioSourceSoundManager::PoolSfxUI() {
    Slice slice;
    for (std::string_view key : PoolSfxUITable()) {
        if (AudioClipPtr clip = AudioClip::Load(std::string(Paths::SFX_PATH) + std::string(key)))
            AddSfxUI(std::string(key), std::move(clip));
        else
            platform::Log::Warning("Sound: interface sound \"" + std::string(key) + "\" is missing");
        if (slice.Spent()) {
            co_await platform::NextFrame();
            slice.start = platform::Clocks::StopwatchTicks();
        }
    }
}

}  // namespace pimo

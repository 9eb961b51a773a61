/*
 * Gives tests a complete hero they can step and question. HeroWorld sets the clock, random seed
 * and input to known values, wires the controller to its parts and restarts the game; tests then
 * step the scene and read positions from the body and sounds and distances from the recorders. The
 * recorders' fields are public, so a test can also change what the hero is told, such as whether
 * the bike is active. Time, input and prefabs are shared by the process, so the destructor resets
 * them.
 */
#pragma once
// A headless hero: the controller, body and lane trigger built from their
// templates under a stand-in run controller, on a fixture ground. Frames and
// physics steps are both 1/64 s, so every frame runs exactly one step.
#include <functional>
#include <string>
#include <vector>

#include "core/GameplaySetting.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "hero/CharacterControl.hpp"
#include "hero/EntryPointCollider.hpp"
#include "hero/GameCamera.hpp"
#include "hero/HeroPrefabs.hpp"
#include "hero/MainCharacter.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Layers.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "support/HeadlessScene.hpp"
#include "../platform/app/TempDataFolder.hpp"

namespace pimo::test {

// Records the gameplay sounds played through the sound service.
class HeroSounds final : public IAudioSourceSoundManager {
public:
    float bgmVolume() const override { return 1.0f; }
    void SetBgmVolume(float) override {}
    float sfxVolume() const override { return 1.0f; }
    void SetSfxVolume(float) override {}
    float CheckSoundDuration(std::string_view) const override { return 0.0f; }
    void SwitchBGM(std::string_view, float, bool, bool) override {}
    int PlayUISound(std::string_view) override { return 0; }
    int PlayUISound(const platform::AudioClipPtr&) override { return 0; }
    void PlayCharacterVoice(int) override {}
    // Only one-shot sounds played by name are kept; clips, loops and UI sounds leave no trace. The
    // name is stored as a string because the view may not outlive the call.
    int PlayGameplaySoundSingle(std::string_view name, bool) override {
        played.emplace_back(name);
        return 0;
    }
    int PlayGameplaySoundSingle(const platform::AudioClipPtr&, bool) override { return 0; }
    int PlayGameplaySoundLooped(std::string_view) override { return 0; }
    void StopGameplaySound(int) override {}
    void PauseAllGameplaySounds() override {}
    void ResumeAllGameplaySounds() override {}
    void StopAllGameplaySounds() override {}

    std::vector<std::string> played;
};

// Hands out references into itself, so it has to outlive the run controller that points to it.
class HeroMainGameManager final : public IMainGameManager {
public:
    PlayerSession& playerSession() override { return session; }
    IAudioSourceSoundManager* soundManager() override { return &sounds; }
    bool snowOn() const override { return snow; }
    PlayerSession session;
    HeroSounds sounds;
    bool snow = false;
};

// The run controller as the hero sees it; it records what the hero tells it.
class HeroRunController : public IGameplayManager {
public:
    IMainGameManager* mainGameManager() const override { return mgm; }
    void SetMainGameManager(IMainGameManager* m) override { mgm = m; }
    // Takes a copy, so later changes to the caller's setting do not reach the run.
    void SetGameSetting(const GameplaySetting& s) override { setting = s; }
    ICharacterControl* characterControl() const override { return control; }
    const GameplaySetting& gameplaySetting() const override { return setting; }
    ITreadmillManager* treadmillManager() const override { return track; }

    void TravelDistance(float distance) override { travelled.push_back(distance); }
    bool IsBikeActive() const override { return bike; }
    // Sounds played through the run land here, apart from those sent to the sound service, which
    // land in HeroSounds::played. A test has to look in the right list.
    void PlayGameplaySound(std::string_view name) override { sounds.emplace_back(name); }
    IBossSystem* bossSystem() const override { return bosses; }

    // Searches everything played since the list was last cleared, so a test for a new sound has to
    // clear `sounds` first.
    bool Played(const std::string& name) const {
        for (const std::string& s : sounds)
            if (s == name) return true;
        return false;
    }

    // None of these four pointers is owned, and each is null until set. HeroWorld fills in only
    // the manager and the control, so track and bosses stay null unless a test provides them.
    IMainGameManager* mgm = nullptr;
    ICharacterControl* control = nullptr;
    ITreadmillManager* track = nullptr;
    IBossSystem* bosses = nullptr;
    GameplaySetting setting;
    std::vector<float> travelled;
    std::vector<std::string> sounds;
    bool bike = false;
};

class HeroWorld {
public:
    static constexpr double kStep = 1.0 / 64.0;

    explicit HeroWorld(bool withGround = true) : world(kStep) {
        platform::Time::SetFixedDeltaTime(static_cast<float>(kStep));
        // A fixed seed makes random choices repeat from one test to the next.
        platform::Random::Seed(3);
        platform::Input::SetTouchSupported(false);
        platform::InputInjector::Clear();
        HeroPrefabs::Register();
        mgm.session.SetTutorialFinished(true);
        run.SetMainGameManager(&mgm);
        // Laid before the hero is built, so he has ground below him at the restart; pass false to
        // build a different ground or none.
        if (withGround) Ground(Vector(0.0f, 0.0f, 0.0f), 400.0f);
        platform::GameObject* root = platform::Prefabs::Instantiate(HeroPrefabs::PlayerCharacter);
        control = root->GetComponent<CharacterControl>();
        platform::GameObject* body = platform::Prefabs::Instantiate(HeroPrefabs::Body, &root->transform());
        platform::GameObject* lane = platform::Prefabs::Instantiate(HeroPrefabs::EntryCollider, &root->transform());
        run.control = control;
        // The manager goes in first, then the lane trigger and the body, and RestartGame comes
        // last, when all the parts are connected.
        control->SetGameplayManager(&run, run.setting);
        control->SetPlayerEntryCollider(*lane);
        control->SetPlayerCharacter(*body);
        character = body->GetComponent<MainCharacter>();
        camera = control->gameCamera();
        control->RestartGame();
    }
    ~HeroWorld() {
        // Drops the templates, so the next world registers its own set from the start.
        platform::Prefabs::Clear();
        platform::Input::SetTouchSupported(false);
        platform::InputInjector::Clear();
        platform::Time::SetFixedDeltaTime(platform::Time::kDefaultFixedDeltaTime);
    }
    // The controller and the run hold pointers to members of this object, so a copy would still be
    // tied to the original.
    HeroWorld(const HeroWorld&) = delete;
    HeroWorld& operator=(const HeroWorld&) = delete;

    static platform::Vector3 Vector(float x, float y, float z) { return platform::Vector3(x, y, z); }

    // A slab of lane ground whose top is at `top.y`, centred on x = top.x, running `length` along +z from top.z.
    platform::GameObject& Ground(const platform::Vector3& top, float length, int layer = platform::Layers::Lane) {
        platform::GameObject& slab = world.Create("Ground");
        slab.SetLayer(layer);
        // The box is 1 high, so its centre lies 0.5 below the top. Along z the slab begins 10
        // units behind `top.z`: with z = 0 and length 400 the centre is at 190 and the ground
        // reaches from -10 to 390, which leaves some behind the hero.
        slab.transform().SetPosition(top + platform::Vector3(0.0f, -0.5f, length / 2.0f - 10.0f));
        slab.AddComponent<platform::BoxCollider>(platform::Vector3(9.0f, 1.0f, length));
        return slab;
    }

    // Standing and running, with the ramp clock and speed as a new run has them.
    void StartRunning() {
        control->SetIsRunning(true);
        // One frame is run here, so a test starts 1/64 s into the run.
        world.Step();
    }
    // Relative to the controller's node, so it shows the body's own shift and height without the
    // distance the node has covered.
    platform::Vector3 Body() const { return character->transform().localPosition(); }
    void Step(int frames = 1) { world.Step(frames); }
    // Steps until `done` holds; the frames it took, or -1.
    int StepUntil(const std::function<bool()>& done, int maxFrames = 2000) { return world.RunUntil(done, maxFrames); }

    // Members are built in this order and destroyed in reverse: the folder exists before the scene
    // starts, and `mgm` outlives `run`, which points to it.
    TempDataFolder data;  // analytics and preferences stay out of the user's folder
    HeadlessScene world;
    HeroMainGameManager mgm;
    HeroRunController run;
    // These three belong to the scene and are valid only while `world` exists.
    CharacterControl* control = nullptr;
    MainCharacter* character = nullptr;
    GameCamera* camera = nullptr;
};

}  // namespace pimo::test

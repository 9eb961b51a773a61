#pragma once
// The main scene built as the game builds it, in a headless engine with
// stored preferences and the data folder in a fresh temporary folder, and
// the class-wide state of the start-up put back between tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "account/SecuredAccountManager.hpp"
#include "core/AudioSourceSoundManager.hpp"
#include "core/PlayerSession.hpp"
#include "game/MainGameManager.hpp"
#include "game/MainSceneBuilder.hpp"
#include "net/ConnectionSettings.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/app/Application.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Time.hpp"
#include "platform/services/Services.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/TempFolder.hpp"
#include "run/GameplayManager.hpp"
#include "shell/IUIManager.hpp"
#include "shell/UIManager.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {

// Class-wide state the game keeps across scene loads, back at its start values.
inline void ResetStartupStatics() {
    MainGameManager::ResetAccountSyncStarter();
    SecuredAccountManager::ResetStaticState();
    SecuredConnectionManager::ResetStaticState();
    UIManager::UIAlpha = 0.0f;
    platform::Services::Reset();
    platform::Application::Reset();
    platform::Time::SetTimeScale(1.0f);
}

class StartupWorld {
public:
    // `online`: a game server address was given.
    explicit StartupWorld(bool online = false) {
        ResetStartupStatics();
        platform::DataFolder::Set(temp.Path());
        platform::Preferences::Instance().Load(temp.Path());
        MainSceneBuilder::options().gameServerGiven = online;
        // Online starts talk to nothing outside this machine: a closed local port.
        if (online) ConnectionSettings::SetServerOverride("http://127.0.0.1:9/");
    }
    ~StartupWorld() {
        MainSceneBuilder::options() = {};
        ConnectionSettings::ClearServerOverride();
        platform::Preferences::Instance().Reset();
        platform::DataFolder::Reset();
        ResetStartupStatics();
    }
    StartupWorld(const StartupWorld&) = delete;
    StartupWorld& operator=(const StartupWorld&) = delete;

    // Builds the main scene (the game manager awakes at once; it starts next frame).
    void Build() {
        MainSceneBuilder::Build(world.scene());
        manager = world.scene().FindObjectOfType<MainGameManager>(true);
        ASSERT_NE(manager, nullptr);
    }
    // Steps until the start-up has ended; false if it had not after `maxFrames`.
    bool RunStartup(int maxFrames = 3000) {
        return world.RunUntil([this] { return HasStep("initialized"); }, maxFrames) >= 0;
    }

    bool HasStep(std::string_view step) const {
        const auto& log = manager->startupLog();
        return std::find(log.begin(), log.end(), step) != log.end();
    }
    // The frame in which a step began; -1 when it did not.
    std::int64_t FrameOf(std::string_view step) const {
        const auto& log = manager->startupLog();
        auto it = std::find(log.begin(), log.end(), step);
        return it == log.end() ? -1 : manager->startupFrames()[static_cast<std::size_t>(it - log.begin())];
    }

    IUIManager& ui() const { return *manager->uiManager(); }
    // The screen's object is active.
    bool Shown(std::string_view path) const {
        platform::GameObject* object = IChangeUI::ObjectOf(ui().FindUI(path));
        return object && object->activeInHierarchy();
    }
    bool Registered(std::string_view path) const { return ui().FindUI(path) != nullptr; }
    PlayerSession& session() const { return manager->playerSession(); }
    GameplayManager& run() const { return *manager->gameplayManager(); }

    LogCapture log;  // keeps the expected warnings out of the test output
    TempFolder temp;
    HeadlessScene world;
    MainGameManager* manager = nullptr;
};

}  // namespace pimo::test

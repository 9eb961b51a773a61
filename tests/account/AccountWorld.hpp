#pragma once
// The account tests' world: the connection manager and the account manager on
// one object, recording stand-ins for the wallet, the game manager (with a real
// session) and the push service, the connecting popup, and a stand-in game
// server with its account store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/IAccountServices.hpp"
#include "account/SecuredAccountManager.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LanguageLoader.hpp"
#include "core/PlayerSession.hpp"
#include "net/NetTestWorld.hpp"
#include "platform/services/push/LocalPushNotifications.hpp"
#include "platform/web/WebPump.hpp"

namespace pimo::test {

// The wallet and track as the sync sees them: the balances it hands over.
class RecordingServices final : public IAccountServices {
public:
    void SetCoin(int value) override { coin = value; }
    void SetDiamond(int value) override { diamond = value; }
    void SetGachaCoin(int value) override { gachaCoin = value; }
    bool TutorialChunkInitialized() const override { return tutorialChunk; }
    int coin = -1;
    int diamond = -1;
    int gachaCoin = -1;
    bool tutorialChunk = false;
};

// The game manager as the account manager sees it: a session, saves counted,
// the version checks asked for.
class AccountGame final : public IMainGameManager {
public:
    PlayerSession& playerSession() override { return session; }
    void SaveSession() override { ++saves; }
    bool isInitializing() const override { return initializing; }
    platform::Routine CheckApplicationVersion(std::string version) override {
        versions.push_back(std::move(version));
        co_return;
    }
    IUIManager* uiManager() override { return ui; }
    const GameLanguage& language() const override { return english; }
    void RestartGame(float highScore) override { restarts.push_back(highScore); }

    PlayerSession session;
    GameLanguage english = LanguageLoader::Load("EN", "Lang/en");
    IUIManager* ui = nullptr;
    std::vector<float> restarts;
    int saves = 0;
    bool initializing = false;
    std::vector<std::string> versions;
};

class AccountTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.IsRunning());
        ConnectionSettings::SetActive(server.settings());
        auto localPush = std::make_unique<platform::LocalPushNotifications>();
        push = localPush.get();
        platform::Services::Set(std::move(localPush));

        platform::GameObject& main = world.Create("Main");
        manager = &main.AddComponent<SecuredConnectionManager>();
        account = &main.AddComponent<SecuredAccountManager>();
        SecuredAccountManager::SetServices(&services);
        platform::GameObject& popupObject = world.Create("PopupCheckConnection");
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<PopupCheckConnection>(&view);
        ui.popup = popup;
        connectionGame.ui = &ui;
        SecuredConnectionRequest::uiManager = &ui;
        manager->SetMaingameManager(connectionGame);
        world.Step();
    }
    void TearDown() override { SecuredAccountManager::SetServices(nullptr); }

    // Binds the account manager to the game's session (a fresh install unless changed first).
    void Bind() { account->SetMainGameManager(game); }
    // Runs one sync the way start-up does and waits for it to end.
    bool Sync(bool useCooldown = true) {
        platform::RoutineHandle sync = account->StartRoutine(account->SyncAccountData(true, useCooldown, {}));
        return Pump([&] { return !sync.IsRunning(); });
    }
    bool Pump(const std::function<bool()>& done) { return PumpUntil(world, done, std::chrono::seconds(15)) != -1; }
    PlayerAccount& Account() { return game.session.PlayerAccount(); }

    NetEnvironment env;
    StandInGameServer server;
    RecordingPopupView view;
    FakeConnectionUi ui;
    FakeConnectionGame connectionGame;
    AccountGame game;
    HeadlessScene world;
    platform::LocalPushNotifications* push = nullptr;
    SecuredConnectionManager* manager = nullptr;
    SecuredAccountManager* account = nullptr;
    RecordingServices services;
    PopupCheckConnection* popup = nullptr;
};

}  // namespace pimo::test

#pragma once
// The social tests' world: the connection manager, the account manager (guest
// 42, logged in and synced) and the wallet on one object, a game manager with
// a real session that counts its saves, and a stand-in game server that holds
// guest 42.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/IInventoryItemManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "net/NetTestWorld.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/storage/TempFolder.hpp"

namespace pimo::test {

// The inventory as the daily tasks see it: the part uploads asked for.
class RecordingInventory final : public IInventoryItemManager {
public:
    void SetMainGameManager(IMainGameManager&) override {}
    platform::Routine LoadItemData() override { co_return; }
    void NewSavePartsToServer(PartsType pt) override { uploads.push_back(pt); }
    void NewSavePartsToServerByIndex(int) override {}
    void SaveNewPartsToServer2(int, int) override {}
    std::vector<PartsType> uploads;
};

// A game manager with a session, its saves counted, and the inventory.
class SocialGame final : public IMainGameManager {
public:
    PlayerSession& playerSession() override { return session; }
    void SaveSession() override { ++saves; }
    IInventoryItemManager* inventoryItemManager() override { return &inventory; }
    IUIManager* uiManager() override { return ui; }

    PlayerSession session;
    RecordingInventory inventory;
    IUIManager* ui = nullptr;
    int saves = 0;
};

// Built-in resources from a folder of the test's own.
class ResourceFolder {
public:
    ResourceFolder() { platform::Resources::SetRoot(folder.Path()); }
    ~ResourceFolder() { platform::Resources::ResetRoot(); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder.Path() / (name + ".json")) << text;
    }
    TempFolder folder;
};

class SocialTest : public ::testing::Test {
protected:
    static constexpr int kGuest = 42;

    void SetUp() override {
        ASSERT_TRUE(server.IsRunning());
        ConnectionSettings::SetActive(server.settings());
        SecuredAccountManager::SetGuestId(kGuestId);
        SecuredAccountManager::SetLogStatus(AccountLogStatus::LoggedIn);
        SecuredAccountManager::SetSyncStatus(AccountSyncStatus::Synced);
        StandInAccount guest = StandInGameServer::NewAccount(kGuest, kDeviceId, "Pimo");
        guest["coin"] = 500;
        guest["diamond"] = 20;
        guest["gachacoin"] = 3;
        server.PutAccount(guest);

        platform::GameObject& main = world.Create("Main");
        manager = &main.AddComponent<SecuredConnectionManager>();
        account = &main.AddComponent<SecuredAccountManager>();
        wallet = &main.AddComponent<CurrencyServerManager>();
        game.session.SetCoin(500);
        game.session.SetDiamond(20);
        game.session.SetGachaCoin(3);
        wallet->LoadLocalBalances(game.session);
        platform::GameObject& popupObject = world.Create("PopupCheckConnection");
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<PopupCheckConnection>(&view);
        ui.popup = popup;
        connectionGame.ui = &ui;
        SecuredConnectionRequest::uiManager = &ui;
        manager->SetMaingameManager(connectionGame);
        PlayerAccount& player = game.session.PlayerAccount();
        player.guest_id = kGuest;
        player.nickname = "Pimo";
        player.country = "ID";
        player.group_name = "EARTH";
        player.group_no = "1";
        world.Step();
    }

    StandInAccount Guest() const { return server.Account(kGuest).value_or(StandInAccount()); }
    // Frames until `done` holds, idling on the transport between frames; false after 15 s.
    bool Pump(const std::function<bool()>& done) { return PumpUntil(world, done, std::chrono::seconds(15)) != -1; }
    // Frames until no request of the connection manager is left.
    bool Settle() {
        return Pump([this] { return manager->ongoingRequests().empty(); });
    }

    NetEnvironment env;
    StandInGameServer server;
    RecordingPopupView view;
    FakeConnectionUi ui;
    FakeConnectionGame connectionGame;
    SocialGame game;
    HeadlessScene world;
    SecuredConnectionManager* manager = nullptr;
    SecuredAccountManager* account = nullptr;
    CurrencyServerManager* wallet = nullptr;
    PopupCheckConnection* popup = nullptr;
};

}  // namespace pimo::test

#pragma once
// The economy tests' world: the account world (connection manager, account
// manager, stand-in server with its account store) with the real wallet beside
// them, bound to the game's session and fed by the account sync, and stored
// preferences in a folder of their own so that a restart can be played.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/AccountWorld.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "game/AccountServicesAdapter.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/TempFolder.hpp"

namespace pimo::test {

inline constexpr int kEconomyGuest = 77;

class EconomyTest : public AccountTest {
protected:
    void SetUp() override {
        platform::Preferences::Instance().Load(prefs.Path());
        AccountTest::SetUp();
        SecuredAccountManager::SetServices(&adapter);
        StandInAccount guest = StandInGameServer::NewAccount(kEconomyGuest, kDeviceId, "Brava");
        guest["coin"] = 1000;
        guest["diamond"] = 50;
        guest["gachacoin"] = 10;
        server.PutAccount(guest);
        Account().guest_id = kEconomyGuest;
        wallet = &world.Create("Wallet").AddComponent<CurrencyServerManager>();
        wallet->LoadLocalBalances(game.session);
        Bind();
        ASSERT_TRUE(Sync());
        ASSERT_EQ(wallet->coin(), 1000) << "the sync hands the server's balances to the wallet";
    }
    void TearDown() override {
        AccountTest::TearDown();
        platform::Preferences::Instance().Reset();
    }

    // The guest's figures on the server.
    int ServerInt(const char* field) const { return server.Account(kEconomyGuest)->at(field).get<int>(); }
    // Waits until no request of the connection manager is running.
    bool Settle() {
        return Pump([] {
            SecuredConnectionManager* manager = SecuredConnectionManager::instance();
            return manager && manager->ongoingRequests().empty();
        });
    }
    // The session as the next start of the game reads it.
    std::unique_ptr<PlayerSession> Restarted() {
        platform::Preferences::Instance().Save();
        platform::Preferences::Instance().Load(prefs.Path());
        return PlayerSessionStorage::LoadSession();
    }

    TempFolder prefs;
    AccountServicesAdapter adapter;
    CurrencyServerManager* wallet = nullptr;
};

}  // namespace pimo::test

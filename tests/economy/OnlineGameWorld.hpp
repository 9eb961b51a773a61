#pragma once
// The whole game started headless against a stand-in server on 127.0.0.1,
// signed in and synced, with coins and diamonds to spend granted through the
// server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "economy/CurrencyServerManager.hpp"
#include "game/StartupWorld.hpp"
#include "platform/web/WebPump.hpp"
#include "shell/Popup.hpp"
#include "support/StandInGameServer.hpp"

namespace pimo::test {

class OnlineGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.IsRunning());
        ConnectionSettings::SetActive(server.settings());
        ASSERT_TRUE(ConnectionSettings::SetServerOverride(server.BaseUrl()));
        w.Build();
        ASSERT_TRUE(Pump([&] { return w.HasStep("initialized"); }));
        ASSERT_TRUE(Pump([] { return SecuredAccountManager::syncStatus() == AccountSyncStatus::Synced; }));
        wallet = CurrencyServerManager::TryInstance();
        ASSERT_NE(wallet, nullptr);
        guest = w.session().PlayerAccount().guest_id;
        wallet->IncreaseCoin(20000, "reward", "DebugCheat", {}, true);
        wallet->IncreaseDiamond(500, "reward", "DebugCheat", {}, true);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(wallet->Coin(), 20000);
    }
    void TearDown() override { ConnectionSettings::ResetActive(); }

    bool Pump(const std::function<bool()>& done) { return PumpUntil(w.world, done, std::chrono::seconds(15)) != -1; }
    // Waits until no request of the connection manager is running.
    bool Settle() {
        return Pump([] {
            SecuredConnectionManager* manager = SecuredConnectionManager::instance();
            return manager && manager->ongoingRequests().empty();
        });
    }
    int ServerInt(const char* field) const { return server.Account(guest)->at(field).get<int>(); }
    // Answers the shown popup at `path` with yes.
    void Confirm(std::string_view path = Paths::UI_POPUP_GENERIC) {
        auto* popup = w.ui().GetUI<Popup>(path);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->gameObject().activeInHierarchy());
        popup->ClickBtnPositive();
    }

    StandInGameServer server;
    StartupWorld w{true};
    CurrencyServerManager* wallet = nullptr;
    int guest = 0;
};

}  // namespace pimo::test

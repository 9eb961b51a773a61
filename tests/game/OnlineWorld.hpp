#pragma once
// The whole game started against the stand-in game server with its inbox
// (gifts, news with pictures, redeem codes) and the shop's banner, logged in
// and synced, with the menu up: the online screens as a player meets them.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string_view>

#include "account/SecuredAccountManager.hpp"
#include "core/Paths.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "game/StartupWorld.hpp"
#include "inbox/MailboxUI.hpp"
#include "net/ConnectionSettings.hpp"
#include "platform/web/WebTransport.hpp"
#include "shell/Popup.hpp"
#include "support/StandInGameServer.hpp"
#include "support/StandInInbox.hpp"
#include "support/StandInShop.hpp"

namespace pimo::test {

class OnlineWorld {
public:
    // While a request is out, a frame waits up to 50 ms of real time for its
    // reply, so that game time does not run ahead of a server slowed by a
    // busy machine (a request's time-out counts game time).
    static void WaitForServer() {
        platform::WebTransport& web = platform::WebTransport::Instance();
        if (web.activeCount() > 0) web.WaitForActivity(50);
    }
    OnlineWorld() : game(true) {
        ConnectionSettings::SetActive(server.settings());
        ConnectionSettings::SetServerOverride(server.BaseUrl());
    }
    ~OnlineWorld() { ConnectionSettings::ResetActive(); }

    // Starts the game and waits until the account is synced and the menu is up.
    void Start() {
        ASSERT_TRUE(server.IsRunning());
        game.Build();
        ASSERT_TRUE(Pump([this] { return game.HasStep("initialized"); })) << StartupSteps();
        ASSERT_TRUE(Pump([] { return SecuredAccountManager::syncStatus() == AccountSyncStatus::Synced; }));
        ASSERT_TRUE(Pump([this] { return game.Shown(Paths::UI_MAIN_MENU); }));
    }
    // Steps the game, waiting on the network, until `done` or 15 s of wall time.
    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(15)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            WaitForServer();
            game.world.Step();
        }
        return true;
    }
    std::string StartupSteps() const {
        std::string steps;
        for (const std::string& step : game.manager->startupLog()) steps += step + " ";
        return steps;
    }
    int GuestId() { return game.session().PlayerAccount().guest_id; }

    MailboxUI& mailbox() { return *game.ui().GetUI<MailboxUI>(Paths::UI_MAILBOX); }
    Popup& popup(std::string_view path) { return *game.ui().GetUI<Popup>(path); }
    bool PopupShown(std::string_view path) { return game.Shown(path); }
    CurrencyServerManager& wallet() { return *CurrencyServerManager::TryInstance(); }

    StandInGameServer server;
    StandInInbox inbox{server};
    StandInShop shop{server};
    StartupWorld game;
};

}  // namespace pimo::test

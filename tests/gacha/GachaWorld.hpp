#pragma once
// The whole game started against a stand-in game server, with the gacha
// screen and its 3D machines as the game builds them, and helpers to buy and
// spin through the screen's own buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Paths.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "gacha/GachaponUI.hpp"
#include "gacha/GachaponUI3D.hpp"
#include "gacha/LootBoxManager.hpp"
#include "net/PopupCheckConnection.hpp"
#include "game/StartupWorld.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/services/ads/LocalAdMediation.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiEvents.hpp"
#include "platform/web/WebTransport.hpp"
#include "shell/IUI3DManager.hpp"
#include "support/StandInGameServer.hpp"

namespace pimo::test {

class GachaWorld : public ::testing::Test {
protected:
    // While a request is out, a frame waits up to 50 ms of real time for its
    // reply, so that game time does not run ahead of a server slowed by a
    // busy machine (a request's time-out counts game time).
    static void WaitForServer() {
        platform::WebTransport& web = platform::WebTransport::Instance();
        if (web.activeCount() > 0) web.WaitForActivity(50);
    }
    void SetUp() override {
        ASSERT_TRUE(server.IsRunning());
        ConnectionSettings::SetActive(server.settings());
        ConnectionSettings::SetServerOverride(server.BaseUrl());
        auto mediation = std::make_unique<platform::LocalAdMediation>();
        mediation->SetBehaviour({0.0, 0.0});
        platform::Services::Set(std::move(mediation));
        game.Build();
        const bool started = RunUntil([&] { return game.HasStep("initialized"); }, 6000);
        std::string steps;
        for (const std::string& step : game.manager->startupLog()) steps += step + " ";
        ASSERT_TRUE(started) << steps;
        ASSERT_TRUE(RunUntil([] { return SecuredAccountManager::syncStatus() == AccountSyncStatus::Synced; }));
        // The screen's tutorial is another test's: these start after it.
        game.session().CompletedTutorials().push_back("GachaponTutorial");
        guestId = game.session().PlayerAccount().guest_id;
        ASSERT_GT(guestId, 0);
    }
    // Steps frames, giving running transfers real time, until `done` holds.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            WaitForServer();
            game.world.Step();
        }
        return done();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            WaitForServer();
            game.world.Step();
        }
    }

    // The same balances on the device and on the server.
    void SetBalances(int coin, int diamond, int gachaCoin) {
        StandInAccount account = *server.Account(guestId);
        account["coin"] = coin;
        account["diamond"] = diamond;
        account["gachacoin"] = gachaCoin;
        server.PutAccount(account);
        wallet().SetCoin(coin);
        wallet().SetDiamond(diamond);
        wallet().SetGachaCoin(gachaCoin);
        // Background reports the new balances set off (achievements) end first: a foreground
        // failure while one runs would leave the connecting popup to it, with no message.
        RunUntil([&] {
            auto* popup = game.ui().GetUI<PopupCheckConnection>(SecuredConnectionManager::kConnectingPopupPath);
            return !popup || popup->holdCount() == 0;
        }, 600);
    }

    CurrencyServerManager& wallet() { return *CurrencyServerManager::instance(); }
    GachaponUI& screen() { return *game.ui().GetUI<GachaponUI>(Paths::UI_GACHAPON); }
    GachaponUI3D& machines() {
        return *game.manager->ui3DManager()->GetUI<GachaponUI3D>(Paths::UI_GACHAPON_3D);
    }
    LootBoxManager& data() { return *static_cast<LootBoxManager*>(game.manager->lootBoxManager()); }
    GachaponUI::Template& refs() { return screen().refs(); }

    void Open() {
        game.ui().ShowUI(Paths::UI_GACHAPON);
        Frames(2);
    }
    // A tap through the input layer: covered or not interactable buttons take nothing.
    bool Tap(const platform::Component* widget) {
        const bool hit = widget && platform::UiEvents::Instance().Click(*widget);
        Frames(1);
        return hit;
    }
    // A finger through the input layer, a frame a step: down at the first
    // point, on through the others, up at the last.
    void Drag(const std::vector<platform::Vector2>& points) {
        const int finger = platform::InputInjector::TouchDown(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            platform::InputInjector::NextFrame();
            platform::InputInjector::TouchMove(finger, points[i]);
        }
        platform::InputInjector::NextFrame();
        platform::InputInjector::TouchUp(finger, points.back());
        Frames(static_cast<int>(points.size()) + 2);
    }
    // The zoomed machine's knob on the screen.
    platform::Vector2 Knob() {
        const std::optional<platform::Vector2> knob = machines().KnobScreenPoint();
        EXPECT_TRUE(knob.has_value()) << "no machine is zoomed in";
        return knob.value_or(platform::Vector2(0.0f));
    }
    // Drags the knob from its left over the top to its right: `degrees` clockwise.
    void TurnKnob(float degrees = 120.0f) {
        const platform::Vector2 centre = Knob();
        std::vector<platform::Vector2> arc;
        for (int step = 0; step <= 8; ++step) {
            const float a = glm::radians(180.0f - degrees * static_cast<float>(step) / 8.0f);
            arc.push_back(centre + 70.0f * platform::Vector2(std::cos(a), std::sin(a)));
        }
        Drag(arc);
    }
    // Buys a coin spin and turns the knob; true once the reveal's summary is up.
    bool SpinCoin() {
        Tap(refs().leftActionButtonCoin);
        if (!screen().disableGachaUI()) return false;
        TurnKnob();
        return RunUntil([&] { return refs().rewardTouchPanel->gameObject().activeSelf(); });
    }
    // Answers the connection layer's no-connection window with its OK.
    bool DismissNoConnection() {
        auto* popup = game.ui().GetUI<PopupCheckConnection>(SecuredConnectionManager::kConnectingPopupPath);
        if (!RunUntil([&] { return popup && popup->noConnectionPanelShown(); }, 300)) return false;
        Tap(popup->layout().positiveButton);
        return RunUntil([&] { return !game.Shown(SecuredConnectionManager::kConnectingPopupPath); }, 300);
    }
    static StandInKnobs Failing(int httpStatus, std::optional<int> code = std::nullopt) {
        StandInKnobs knobs;
        knobs.httpStatus = httpStatus;
        knobs.code = code;
        knobs.message = code ? "Refused" : "";
        knobs.times = 1;
        return knobs;
    }
    static std::string TextOf(const platform::Text* text) { return text ? text->text() : std::string(); }
    std::filesystem::path BallFile(std::string_view name) const { return platform::DataFolder::Path() / std::string(name); }

    StandInGameServer server;
    StartupWorld game{true};
    int guestId = 0;
};

}  // namespace pimo::test

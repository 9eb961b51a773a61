// The development overlay: its read-outs and its cheats (development builds only).
#include "platform/app/Application.hpp"

#if PIMO_DEV_BUILD

#include <gtest/gtest.h>

#include <string>

#include "../economy/EconomyWorld.hpp"
#include "core/PartsType.hpp"
#include "game/DebugUI.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/text/InvariantText.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "support/HeadlessScene.hpp"

namespace pimo::test {
namespace {

// The overlay belongs to the scene of the given world, so the reference is good until its object
// is destroyed or that world ends.
DebugUI& Overlay(HeadlessScene& world) {
    platform::GameObject& root = world.Create("DebugUI");
    DebugUI::BuildTemplate(root);
    return *root.GetComponent<DebugUI>();
}

std::string Shown(const platform::Text* text) { return std::string(text->text()); }

TEST(DebugUI, TheFrameRateCountsReportedFramesAtTheTimeScale) {
    // Four frames of 0.125 s of scaled time read 8.00 FPS at time scale 1, 4.00 at 0.5.
    for (const auto& [scale, expected] : {std::pair{1.0f, "8.00 FPS"}, std::pair{0.5f, "4.00 FPS"}}) {
        SCOPED_TRACE(expected);
        // The real step is stretched so that a scaled frame stays at 0.125 s: at scale 0.5 it is
        // 0.25 s, and 0.25 x 0.5 = 0.125. The expected rate is scale / 0.125, which gives 8 and 4.
        HeadlessScene world(0.125 / scale);
        platform::Time::SetTimeScale(scale);
        DebugUI& overlay = Overlay(world);
        world.Step();  // the first value shows after the first frame
        world.Step(4);
        EXPECT_EQ(Shown(overlay.layout().fpsText), expected);
        // At scale 0 no scaled time passes, and a rate divided by it would be infinite or not a
        // number. The last good reading has to stay through all thirty frames.
        platform::Time::SetTimeScale(0.0f);
        world.Step(30);  // a pause shows no number that is not one
        EXPECT_EQ(Shown(overlay.layout().fpsText), expected);
        // The time scale is shared by the whole process, so it goes back to 1 before the next pass
        // or test.
        platform::Time::SetTimeScale(1.0f);
    }
}

TEST(DebugUI, ReadOutsWithoutASessionAndTheRequestLights) {
    HeadlessScene world;
    DebugUI& overlay = Overlay(world);
    ASSERT_EQ(IDebugOverlay::Instance(), &overlay);
    world.Step();
    const DebugUI::Layout& l = overlay.layout();
    // Without a session the caption stands with nothing after it, not with a zero.
    EXPECT_EQ(Shown(l.coinValue), "coin: ");
    EXPECT_EQ(Shown(l.deltaGachaCoinValue), "delta gacha coin: ");

    using Manager = SecuredConnectionManager;
    // The two counts fall on different events: a response lowers "waiting", a completed connection
    // lowers "active". Two requests and one response therefore read 2 active and 2 - 1 = 1
    // waiting.
    Manager::NewConnectionRequested.Raise(nullptr);
    Manager::NewConnectionRequested.Raise(nullptr);
    Manager::ResponseReceived.Raise(nullptr);
    EXPECT_EQ(Shown(l.activeRequest), "active: 2");
    EXPECT_EQ(Shown(l.waitingRequest), "waiting: 1");
    EXPECT_EQ(l.imgActiveRequest->color(), DebugUI::kYellow);
    EXPECT_EQ(l.imgWaitingRequest->color(), DebugUI::kYellow);
    Manager::ResponseReceived.Raise(nullptr);
    // Both requests have been answered by now; these two completions bring "active" from 2 down to
    // 0, which turns the lights from yellow to black.
    Manager::ConnectionCompleted.Raise(nullptr);
    Manager::ConnectionCompleted.Raise(nullptr);
    EXPECT_EQ(Shown(l.activeRequest), "active: 0");
    EXPECT_EQ(Shown(l.waitingRequest), "waiting: 0");
    EXPECT_EQ(l.imgActiveRequest->color(), DebugUI::kBlack);
    EXPECT_EQ(l.imgWaitingRequest->color(), DebugUI::kBlack);

    overlay.ShowSpeed(20.5f);
    EXPECT_EQ(Shown(l.speedText), "Spd : 20.5");
    overlay.UpdateModeStatus(3, 0.25f, 0, 7, 1.0f / 3.0f, 2.0f);
    // Coins and sessions alternate in the arguments as they do in the text. Fractions keep up to
    // four decimals without trailing zeros: 1/3 reads 0.3333, 0.25 stays as it is and 2.0 reads 2.
    EXPECT_EQ(Shown(l.modeStatus), "M2Coin :3\nM2Session :0.25\nM3Coin :0\nM3Session :0.3333\nM4Coin :7\nM4Session :2");
    // Twenty presses are more than the levels there are, so both ends are tested: the label stops
    // at 10 on the way up and at 1a on the way down.
    for (int i = 0; i < 20; ++i) overlay.AddFriendshipLevel();
    EXPECT_EQ(Shown(l.levelText), "10");
    for (int i = 0; i < 20; ++i) overlay.DecreaseFriendshipLevel();
    EXPECT_EQ(Shown(l.levelText), "1a");

    // Destroyed at once, because the next line checks without a frame in between. The references
    // overlay and l must not be used after this.
    world.scene().DestroyImmediate(overlay.gameObject());
    EXPECT_EQ(IDebugOverlay::Instance(), nullptr);
}

// The cheats against the stand-in server, with the wallet and the game's session.
class DebugCheatTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Parts indexes this list by the value of PartsType, so it needs its entries before a test
        // grants or reads a part.
        game.session.PartsSessionsList().resize(21);
        overlay = &Overlay(world);
        overlay->SetMainGameManager(&game);
    }
    // Does what a tester does by hand: picks the item, types the value and presses the button.
    // Names are matched without regard to letter case. An unknown item ends this helper with a
    // failure, but the calling test goes on.
    void Grant(const std::string& item, const std::string& value) {
        platform::Dropdown& items = *overlay->layout().cheatItemDropdown;
        const auto& options = items.options();
        int index = -1;
        for (std::size_t i = 0; i < options.size(); ++i)
            if (platform::InvariantText::ToLower(options[i].text) == platform::InvariantText::ToLower(item))
                index = static_cast<int>(i);
        ASSERT_GE(index, 0) << item;
        items.SetValueWithoutNotify(index);
        overlay->layout().cheatValueInput->SetText(value);
        overlay->GetCheatItem();
    }
    int Parts(PartsType type) { return game.session.PartsSessionsList()[static_cast<std::size_t>(type)].qty; }

    DebugUI* overlay = nullptr;
};

TEST_F(DebugCheatTest, AValueThatIsNoWholeNumberGrantsNothingAndANegativeOneTakes) {
    Grant("coin", "12a");
    Grant("coin", "");
    // Settling first gives a wrongly sent request time to arrive, so the zero counts below mean
    // something.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("currency/add"), 0u);
    EXPECT_EQ(server.Count("currency/dec"), 0u);

    // The sign picks the request: -50 goes out as a "dec" with the positive value 50, and the
    // wallet falls from 1000 to 950.
    Grant("coin", "-50");
    ASSERT_TRUE(Settle());
    ASSERT_EQ(server.Count("currency/dec"), 1u);
    const StandInRecord dec = server.Records("currency/dec").front();
    EXPECT_EQ(dec.claims["value"], 50);
    EXPECT_EQ(dec.claims["reference"], "DebugCheat");
    EXPECT_EQ(wallet->coin(), 950);

    const int saves = game.saves;
    // The blanks around the number are accepted. The amount is set on the whole list within the
    // press, with one save for all parts rather than one for each.
    Grant("parts_all", " 7 ");
    for (const PartsSession& entry : game.session.PartsSessionsList()) EXPECT_EQ(entry.qty, 7);
    EXPECT_EQ(game.saves, saves + 1);
}

TEST_F(DebugCheatTest, APartIsGrantedOnceTheServerAnswersAsChosenAtThePress) {
    // Any letter case names the part; changing the list before the reply grants nothing else.
    Grant("PARTS_Zeph", "5");
    // The reply is still on its way here. If the grant read the list again when it came, it would
    // add 5 coins instead of the part, which the last check of this test would notice.
    overlay->layout().cheatItemDropdown->SetValueWithoutNotify(0);  // "coin"
    EXPECT_EQ(Parts(PartsType::ZephPowerUpParts), 0) << "only after the reachability check";
    ASSERT_TRUE(Pump([&] { return Parts(PartsType::ZephPowerUpParts) == 5; }));
    EXPECT_EQ(Parts(PartsType::PimoPowerUpParts), 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("currency/add"), 0u);
}

}  // namespace
}  // namespace pimo::test

#endif  // PIMO_DEV_BUILD

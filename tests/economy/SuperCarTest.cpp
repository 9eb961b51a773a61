#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ICharacterControl.hpp"
#include "core/Paths.hpp"
#include "core/SuperCarData.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "economy/OnlineGameWorld.hpp"
#include "economy/SelectCarUI.hpp"
#include "economy/SuperCarAnimation.hpp"
#include "economy/SuperCarUI3D.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/math/Random.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/Text.hpp"
#include "run/GameplayManager.hpp"
#include "support/LogCapture.hpp"
#include "core/FriendshipLevel.hpp"
#include "support/StandInGameServer.hpp"

namespace pimo::test {
namespace {

// Makes one area row with a fixed icon. The unlock value is the player level from which the area
// is open, and the vehicle names a kind, not a ride.
SuperCarData Area(std::string id, int price, int unlock, std::string vehicle = "supercar") {
    SuperCarData row;
    row.area_id = std::move(id);
    row.price = price;
    row.unlock_multiplier = unlock;
    row.vehicle = std::move(vehicle);
    row.icon_name = "supercar_ambrel";
    return row;
}

TEST(SuperCarData, AreaNamesVehiclesAndTheBuiltInText) {
    struct Case {
        const char* id;
        const char* shown;
    };
    // A space goes before a capital that is not the first letter, and letters keep their case:
    // "bigCity" becomes "big City".
    for (const Case& c : {Case{"AmbrelTown", "Ambrel Town"}, Case{"Sewer", "Sewer"}, Case{"bigCity", "big City"},
                          Case{"", ""}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SelectCarUI::AreaName(c.id), c.shown);
    }

    const SuperCarDataList builtIn = SuperCarDataList::Load(nullptr);
    ASSERT_EQ(builtIn.supercarData.size(), 4u);
    EXPECT_EQ(builtIn.supercarData[0].area_id, "AmbrelTown");
    // Two rides of one kind are both drawn; a kind of one ride always gets it; an unknown kind none.
    std::set<std::string> rides;
    // The fixed seed makes the forty draws the same in each run, so the check that both rides turn
    // up cannot pass one time and fail the next.
    platform::Random::Seed(7);
    for (int i = 0; i < 40; ++i) rides.insert(builtIn.GetVehicle("supercar")->animationName);
    EXPECT_EQ(rides, (std::set<std::string>{"SuperCarRide", "SuperCarRideSunset"}));
    EXPECT_EQ(builtIn.GetVehicle("kart")->animationName, "KartRide");
    LogCapture log;
    EXPECT_EQ(builtIn.GetVehicle("boat"), nullptr);
    EXPECT_TRUE(log.Contains("no vehicle of the kind \"boat\""));
    // Text that cannot be parsed gives an empty list instead of an exception.
    EXPECT_TRUE(SuperCarDataList::Parse("{not json").supercarData.empty());
}

class SuperCarTest : public OnlineGameTest {
protected:
    void SetUp() override {
        OnlineGameTest::SetUp();
        if (HasFatalFailure()) return;
        w.session().SetTutorialFinished(true);
        // The level has to be set before LoadData, which fixes the lock states. The unlock test
        // depends on areas having been bound as locked at level 1.
        SetLevel(1);
        screen = w.ui().GetUI<SelectCarUI>(Paths::UI_SUPER_CAR);
        ASSERT_NE(screen, nullptr);
        screen->LoadData();
        // As the menu's button opens it: the menu makes way.
        w.ui().HideUI(Paths::UI_MAIN_MENU);
        w.ui().ShowUI(Paths::UI_SUPER_CAR);
        w.world.Step(2);
        ASSERT_TRUE(w.Shown(Paths::UI_SUPER_CAR));
    }
    // The player level: 1 + (level - 1) of the first friendship record.
    void SetLevel(int level) {
        auto& levels = w.session().FriendshipLevelList();
        if (levels.size() < 6) levels.resize(6, FriendshipLevel{0, 0, "", 1});
        // Setting all records back to 1 first clears what an earlier call left. SetLevel(3) then
        // gives 1 + (3 - 1) = 3 from the first record alone.
        for (FriendshipLevel& f : levels) f.level = 1;
        levels[0].level = level;
    }
    // Pages and waits out the button pause.
    void Page(bool left) {
        screen->ChangeScreen(left);
        w.world.StepSeconds(0.5);
    }
    std::string Footnote() const { return screen->lblCost->text(); }
    std::string GoLabel() const { return screen->lblButtonGo->text(); }
    std::string AnimState() const { return screen->animator()->GetCurrentAnimatorStateInfo(0).name; }

    SelectCarUI* screen = nullptr;
};

TEST_F(SuperCarTest, PagingWrapsAndEachAreaShowsItsLockOrItsPrice) {
    EXPECT_TRUE(w.Shown(Paths::UI_CURRENCY)) << "the currency bar shows with the screen";
    EXPECT_EQ(screen->lblSuperCar->text(), "Super Car");
    EXPECT_EQ(screen->lblSelectArea->text(), "Select Area : Ambrel Town");
    EXPECT_EQ(GoLabel(), "Go!");
    EXPECT_EQ(Footnote(), "Ride for 500 <sprite=1>");
    ASSERT_NE(screen->preview(), nullptr);
    // The screen displays the vehicle through the texture the preview's camera draws into, so both
    // must hold the same one.
    EXPECT_EQ(screen->vehicle3D->texture(), screen->preview()->GetRenderTexture());
    int shownDots = 0;
    // Counts only the active dots, since the screen may hold more dots than there are areas.
    for (platform::Image* dot : screen->bullets) shownDots += dot->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shownDots, 4);
    EXPECT_EQ(screen->bullets[0]->sprite(), screen->bulletOn);

    // From index 0 of four areas a step to the left lands on 3.
    Page(true);
    EXPECT_EQ(screen->selectedIndex(), 3) << "left of the first is the last";
    EXPECT_EQ(screen->lblSelectArea->text(), "Select Area : Quillon House");
    EXPECT_EQ(GoLabel(), "Locked");
    EXPECT_EQ(Footnote(), "Unlocks at Level 8");
    EXPECT_TRUE(screen->lockIcon->gameObject().activeSelf());
    EXPECT_EQ(screen->bullets[3]->sprite(), screen->bulletOn);
    EXPECT_EQ(screen->stageIconRight->sprite()->name, "supercar_quillon");
    Page(false);
    EXPECT_EQ(screen->selectedIndex(), 0) << "right of the last is the first";

    // During the pause the buttons take no taps.
    screen->ChangeScreen(false);
    EXPECT_FALSE(screen->buyButton->interactable());
    w.world.StepSeconds(0.5);
    EXPECT_TRUE(screen->leftButton->interactable());

    // One area: paging stays on it. A world whose content is missing says so even at a high level.
    SetLevel(9);
    SuperCarDataList one;
    one.supercarData = {Area("FrostPeak", 100, 1)};
    one.vehicleList = {SuperCarVehicle{"supercar", "SuperCarRide"}};
    screen->SetData(one);
    Page(true);
    Page(false);
    EXPECT_EQ(screen->selectedIndex(), 0);
    EXPECT_EQ(Footnote(), "Download this world's content first.");
    EXPECT_EQ(GoLabel(), "Locked");
    // Calls the handler directly, past whatever state the button is in, so the handler itself has
    // to refuse the closed area.
    screen->OnBuyButtonClick();
    w.world.Step();
    EXPECT_EQ(AnimState(), "Locked");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("currency/dec"), 0u) << "nothing is paid for a closed area";

    // No areas at all: paging and go are ignored, logged.
    LogCapture log;
    // With no areas there is no index to select, so both handlers have to stop before they look
    // one up.
    screen->SetData({});
    screen->ChangeScreen(false);
    screen->OnBuyButtonClick();
    EXPECT_TRUE(log.Contains("no areas to page through"));
    EXPECT_EQ(screen->GetSelectedStage(), nullptr);
}

TEST_F(SuperCarTest, AnAreaOpenedSinceStartUpPlaysItsUnlockOnceAndTheLevelEqualToTheRequirementOpensIt) {
    // Bound at level 1: Brackel Cave (level 3) is locked.
    ASSERT_EQ(screen->lockState()[1], SelectCarUI::LOCK_LOCKED);
    // Raising the level does not touch the bound lock state. The change is noticed when the area
    // is paged to, and that is when its unlock animation starts.
    SetLevel(3);
    Page(false);
    EXPECT_EQ(AnimState(), "Unlock") << "a level equal to the requirement opens the area";
    EXPECT_EQ(screen->lockState()[1], SelectCarUI::LOCK_UNLOCKED);
    EXPECT_EQ(screen->lockState()[2], SelectCarUI::LOCK_LOCKED) << "Sewer needs level 5";
    EXPECT_EQ(GoLabel(), "Locked") << "the labels wait for the animation";
    w.world.StepSeconds(1.0);
    EXPECT_EQ(GoLabel(), "Go!");
    EXPECT_EQ(Footnote(), "Ride for 1000 <sprite=1>");
    // Leaves the area and returns; by now it counts as unlocked, so it opens with its normal
    // labels.
    Page(true);
    Page(false);
    EXPECT_NE(AnimState(), "Unlock") << "once only";
    EXPECT_EQ(GoLabel(), "Go!");
}

TEST_F(SuperCarTest, GoPaysOnBothSidesThenTheRideOpensTheRunInTheChosenWorld) {
    SetLevel(3);
    Page(false);  // Brackel Cave, 1 000 coins, the kart
    w.world.StepSeconds(1.0);
    // Goes through the button's own event and not the handler, so the wiring between them is
    // tested as well.
    screen->buyButton->onClick().Invoke();
    // Read before any frame has passed, while the payment is still on its way. Paging now could
    // change the area that is being paid for.
    EXPECT_FALSE(screen->rightButton->interactable()) << "no paging while the payment is out";
    ASSERT_TRUE(Settle());
    ASSERT_EQ(server.Count("currency/dec"), 1u);
    const StandInRecord paid = server.Records("currency/dec").back();
    EXPECT_EQ(paid.claims["category"], "shop");
    EXPECT_EQ(paid.claims["reference"], "supercar");
    EXPECT_EQ(wallet->Coin(), 19000);
    EXPECT_EQ(ServerInt("coin"), 19000);
    // The server has already taken the 1000 coins. A delta left over here would make the next sync
    // charge them again.
    EXPECT_EQ(wallet->deltaCoin(), 0);
    EXPECT_FALSE(w.Shown(Paths::UI_SUPER_CAR));
    EXPECT_FALSE(w.Shown(Paths::UI_MAIN_MENU)) << "the run follows, not the menu";

    GameplayManager& run = w.run();
    EXPECT_EQ(run.lastStage(), "BrackelCave");
    // RunUntil gives a negative number when its limit passes first, hence the comparison with
    // zero.
    ASSERT_TRUE(w.world.RunUntil([&] { return w.world.scene().Find("KartRide(Clone)") != nullptr; }, 120) >= 0);
    ASSERT_TRUE(w.world.RunUntil([&] { return run.score > 0.0f; }, 120) >= 0);
    EXPECT_FALSE(run.isRunning) << "the ride plays first";
    EXPECT_EQ(run.CurrentAreaName(), "Brackel Cave");
    // At level 3 this is 4800 points, granted while the ride is still playing and the run has not
    // begun.
    EXPECT_EQ(run.score, static_cast<float>(3 * 1600)) << "a head start of the player level x 1600";
    ASSERT_TRUE(w.world.RunUntil([&] { return run.isRunning; }, 6 * 60) >= 0);
    EXPECT_EQ(w.world.scene().Find("KartRide(Clone)"), nullptr) << "the ride goes once it ended";
    EXPECT_NEAR(run.characterControl()->transform().position().z, 160.0f, 2.0f) << "the hero starts where the ride ended";
    EXPECT_TRUE(w.Shown(Paths::UI_GAMEPLAY));
    EXPECT_GE(run.score, static_cast<float>(3 * 1600));
    w.world.StepSeconds(1.0);
    EXPECT_EQ(w.world.scene().Find("KartRidePath(Clone)"), nullptr) << "its path 0.5 s later";
}

TEST_F(SuperCarTest, ARefusedPaymentChangesNothingAndTooFewCoinsOpenThePopup) {
    // The request reaches the server but is answered with an error code, so it is counted although
    // no coins move.
    server.SetKnobs("currency/dec", {.code = -1, .message = "refused"});
    screen->OnBuyButtonClick();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("currency/dec"), 1u);
    EXPECT_EQ(wallet->Coin(), 20000);
    EXPECT_EQ(wallet->deltaCoin(), 0) << "no negative delta to charge again later";
    EXPECT_EQ(ServerInt("coin"), 20000);
    EXPECT_TRUE(w.Shown(Paths::UI_SUPER_CAR)) << "no ride without payment; the player may try again";
    EXPECT_TRUE(screen->buyButton->interactable());
    w.world.StepSeconds(1.0);
    EXPECT_FALSE(w.run().isRunning);

    // A pending negative delta lowers the coins the check sees: 500 visible pass, 499 do not.
    server.SetKnobs("currency/dec", {});
    // 1000 - 501 leaves 499, one coin short of the 500 the first area costs.
    wallet->SetCoin(1000);
    wallet->SetDeltaCoin(-501);
    screen->OnBuyButtonClick();
    EXPECT_TRUE(w.Shown(Paths::UI_POPUP_NEED_MORE_COIN));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("currency/dec"), 1u) << "nothing asked";
    w.ui().GetUI<Popup>(Paths::UI_POPUP_NEED_MORE_COIN)->ClickBtnPositive();
    w.world.Step();
    EXPECT_FALSE(w.Shown(Paths::UI_SUPER_CAR)) << "its yes closes the screen";
    EXPECT_TRUE(w.Shown(Paths::UI_MAIN_MENU));
    // Asked again by another screen, the popup's yes leaves the closed super car screen's bar alone.
    w.ui().ShowUI(Paths::UI_CURRENCY);
    w.ui().ShowPopUpNeedMoreCoin();
    w.ui().GetUI<Popup>(Paths::UI_POPUP_NEED_MORE_COIN)->ClickBtnPositive();
    w.world.Step();
    EXPECT_TRUE(w.Shown(Paths::UI_CURRENCY));
}

TEST_F(SuperCarTest, ThePreviewTurnsItsModelsWhileShownAndTheRideWearsTheStoredCostume) {
    SuperCarUI3D* preview = screen->preview();
    ASSERT_NE(preview, nullptr);
    // Models are kept by vehicle kind, not by ride: the two super car rides share one model and
    // the kart has the other.
    ASSERT_EQ(preview->vehicleList.size(), 2u);
    platform::GameObject* car = preview->vehicleList.at("supercar");
    const float before = car->transform().localEulerAngles().y;
    w.world.Step(30);
    // The tolerance allows for a frame more or less.
    EXPECT_NEAR(car->transform().localEulerAngles().y - before, 30.0f, 1.5f) << "a degree a frame";
    ASSERT_NE(preview->rt, nullptr);
    EXPECT_EQ(preview->vehicleCamera->targetTexture(), preview->rt);

    screen->OnBackButtonPress();
    w.world.Step(2);
    EXPECT_TRUE(w.Shown(Paths::UI_MAIN_MENU));
    // The render texture exists only while the screen is shown and is made anew on the next
    // showing, so a pointer to it must not be kept across a hide.
    EXPECT_EQ(preview->rt, nullptr);
    const float stopped = car->transform().localEulerAngles().y;
    w.world.Step(10);
    EXPECT_EQ(car->transform().localEulerAngles().y, stopped) << "hidden, it stops";
    w.ui().ShowUI(Paths::UI_SUPER_CAR);
    w.world.Step(3);
    EXPECT_NE(car->transform().localEulerAngles().y, stopped) << "shown again, it turns again";
    EXPECT_NE(preview->rt, nullptr);

    // A vehicle kind without a model gets none, quietly; the others keep theirs.
    preview->dataList.vehicleList.push_back(SuperCarVehicle{"hovercraft", "HoverRide"});
    // Builds over a list that is already filled; a size of 2 also shows that the existing kinds
    // are not added twice.
    preview->BuildModels();
    EXPECT_EQ(preview->vehicleList.size(), 2u);
    EXPECT_FALSE(preview->vehicleList.contains("hovercraft"));

    // The ride's hero wears costume 5001 without a stored choice, else the stored one.
    platform::Preferences::Instance().DeleteKey("CostumeSelected");
    platform::GameObject* ride = platform::Prefabs::Instantiate("SuperCar/SuperCarRide");
    ASSERT_NE(ride, nullptr);
    auto* animation = ride->GetComponent<SuperCarAnimation>();
    // Compares the materials by name, which does not depend on both being the same object.
    EXPECT_EQ(animation->pimoBody->sharedMaterial()->name(), platform::Material::Load("Character/CharacterSelect/Costume/5001")->name());
    EXPECT_FALSE(animation->Xmas_VFX->activeSelf());
    EXPECT_FALSE(animation->IsFinished());
    w.world.StepSeconds(4.2);
    EXPECT_TRUE(animation->IsFinished()) << "the ride animation ends it";
    // This ride was created by hand, outside a run, so the test removes it itself.
    w.world.scene().Destroy(*ride);
}

}  // namespace
}  // namespace pimo::test

// The shop against the stand-in game server: coin packs for diamonds, the
// daily shelf's price steps, the free video reward and the banner.
#include <gtest/gtest.h>

#include "core/LangID.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "economy/ShopManager.hpp"
#include "economy/ShopPopUpAdsUI.hpp"
#include "economy/ShopUI.hpp"
#include "game/OnlineWorld.hpp"
#include "platform/app/Application.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "support/ReplySpoiler.hpp"

namespace pimo::test {
namespace {

TEST(ShopTables, TheWeekdayPicksThePlanEntryMondayFirst) {
    // Sunday = 0 .. Saturday = 6 in, Monday = 0 .. Sunday = 6 out.
    const int expected[] = {6, 0, 1, 2, 3, 4, 5};
    for (int weekday = 0; weekday < 7; ++weekday) EXPECT_EQ(ShopUI::DayOfWeekIndex(weekday), expected[weekday]);
}

// Whole days are dropped: 90061 seconds are one day and 3661 seconds, which reads 01:01:01. A
// negative rest shows as zero.
TEST(ShopTables, TheCountDownShowsTwoDigitsEachWithTheHoursBelowADay) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {86399, "23:59:59"}, {90061, "01:01:01"}, {-5, "00:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ShopUI::TimerText(seconds), text) << seconds;
}

class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.Start();
        std::vector<PartsSession>& parts = w.game.session().PartsSessionsList();
        // The shelf's parts are positions in this list, so it is filled up to seven entries. Ids
        // follow the size at that moment: a list of five gains 105 and 106.
        while (parts.size() < 7)
            parts.push_back(PartsSession{100 + static_cast<int>(parts.size()), "LABEL_GENERAL_OK", "", "part", 0});
    }
    // Gives the player these balances on both sides.
    void Balances(int coins, int diamonds) {
        // The account is copied, changed in two fields and put back, which keeps its other fields.
        // The wallet is set separately; with only one side changed, the later comparisons would
        // start from different figures.
        StandInAccount account = *w.server.Account(w.GuestId());
        account["coin"] = coins;
        account["diamond"] = diamonds;
        w.server.PutAccount(account);
        w.wallet().SetCoin(coins);
        w.wallet().SetDiamond(diamonds);
    }
    ShopUI& OpenShop() {
        w.game.ui().ShowUI(Paths::UI_SHOP);
        // Two frames pass before a test reads the tiles.
        w.game.world.Step(2);
        return *w.game.ui().GetUI<ShopUI>(Paths::UI_SHOP);
    }
    Popup& Generic() { return w.popup(Paths::UI_POPUP_GENERIC); }
    std::string Message() { return Generic().layout().messageText->text(); }
    int ServerInt(const char* key) { return (*w.server.Account(w.GuestId()))[key].get<int>(); }
    // The ASSERT makes a missing popup fail the test here instead of clicking one that is not
    // shown. It leaves only this helper, so the calling test still runs on.
    void Confirm() {
        ASSERT_TRUE(w.game.Shown(Paths::UI_POPUP_GENERIC));
        Generic().ClickBtnPositive();
        w.game.world.Step();
    }

    OnlineWorld w;
};

TEST_F(ShopTest, ACoinPackBoughtWithDiamondsChangesBothBalancesOnBothSides) {
    Balances(50, 100);
    ShopUI& shop = OpenShop();
    ASSERT_FALSE(shop.shopTiles().empty());
    EXPECT_EQ(shop.shopTiles()[0].priceText->text(), "10 <sprite=0>");
    EXPECT_EQ(shop.shopTiles()[1].valueText->text(), "5 000");
    shop.BuyShopItemButton(0);  // 1000 coins for 10 diamonds
    Confirm();
    // The reply arrives some frames later, so the test waits for the wallet's diamonds (100 - 10 =
    // 90) before it reads the other three figures.
    ASSERT_TRUE(w.Pump([&] { return w.wallet().Diamond() == 90; }));
    EXPECT_EQ(w.wallet().Coin(), 1050);
    EXPECT_EQ(ServerInt("diamond"), 90);
    EXPECT_EQ(ServerInt("coin"), 1050);
}

TEST_F(ShopTest, TooFewDiamondsSaySoAndSendNothing) {
    // Five diamonds are fewer than the ten the first pack costs.
    Balances(50, 5);
    ShopUI& shop = OpenShop();
    shop.BuyShopItemButton(0);
    EXPECT_NE(Message().find(w.game.manager->language().GetText(LangID::LABEL_SHOP_MESSAGE_FAILED_DIAMOND)),
              std::string::npos);
    // The popup is answered with yes before the requests are counted, so that a yes which still
    // bought the pack would be caught.
    Confirm();
    EXPECT_EQ(w.server.Count("currency/add_premium"), 0u);
    EXPECT_EQ(w.wallet().Diamond(), 5);
}

TEST_F(ShopTest, TheDailyShelfChargesItsPriceStepsSellsOutAndStartsAgainTheNextDay) {
    Balances(10000, 0);
    ShopUI& shop = OpenShop();
    const int part = shop.DailyPartOf(0);
    // A negative position would turn into a huge index in the cast below, so the test stops here.
    ASSERT_GE(part, 0);
    // This reference stays valid only as long as the parts list does not grow; an append could
    // move the entries.
    PartsSession& record = w.game.session().PartsSessionsList()[static_cast<std::size_t>(part)];
    const int before = record.qty;
    int paid = 0;
    // The running total after each step is 500, 1500 and 3500, which stands for one, two and three
    // parts in the wait below.
    for (int price : {500, 1000, 2000}) {
        SCOPED_TRACE(price);
        EXPECT_EQ(shop.DailySlotPrice(0), price);
        shop.BuyDailyItemButtonListener(0);
        Confirm();
        paid += price;
        ASSERT_TRUE(w.Pump([&] { return w.wallet().Coin() == 10000 - paid; }));
        // The part is awaited as well as the coins, so that the next purchase does not begin
        // before this one has been granted.
        ASSERT_TRUE(w.Pump([&] { return record.qty == before + (paid == 500 ? 1 : paid == 1500 ? 2 : 3); }));
    }
    EXPECT_EQ(ServerInt("coin"), 10000 - 3500);
    EXPECT_EQ(w.game.session().DailyShopItemPriceTracker()[0], 3);
    // Once the three price steps are used up there is no next price, and -1 says so.
    EXPECT_EQ(shop.DailySlotPrice(0), -1);
    EXPECT_EQ(shop.dailyTiles()[0].priceText->text(), w.game.manager->language().GetText(LangID::LABEL_SHOP_SOLD_OUT));
    EXPECT_FALSE(shop.dailyTiles()[0].buyButton->interactable());
    EXPECT_EQ(shop.DailySlotPrice(1), 500) << "each slot counts for itself";

    // The event alone sets the counter back to 0. The tile's text is read after the shop has been
    // hidden and shown again.
    PimoEventCallbacks::DayChanged.Raise(nullptr);
    EXPECT_EQ(w.game.session().DailyShopItemPriceTracker()[0], 0);
    w.game.ui().HideUI(Paths::UI_SHOP);
    OpenShop();
    EXPECT_EQ(shop.dailyTiles()[0].priceText->text(), "500 <sprite=1>");
}

TEST_F(ShopTest, AFailedPaymentForTheShelfGrantsNothing) {
    Balances(10000, 0);
    ShopUI& shop = OpenShop();
    const int part = shop.DailyPartOf(0);
    ASSERT_GE(part, 0);
    const int before = w.game.session().PartsSessionsList()[static_cast<std::size_t>(part)].qty;
    // Here the payment itself fails, so the wallet has to end at its full 10000. The test below
    // differs in that the server has already charged when the reply is spoilt.
    w.server.SetKnobs("currency/dec", {.httpStatus = 500});
    shop.BuyDailyItemButtonListener(0);
    Confirm();
    ASSERT_TRUE(w.Pump([&] { return w.server.Count("currency/dec") > 0 && !w.game.Shown("PopUp/PopupCheckConnection"); }));
    // One more second of play gives a late grant the chance to show up before the quantities are
    // compared.
    w.game.world.StepSeconds(1.0);
    EXPECT_EQ(w.game.session().PartsSessionsList()[static_cast<std::size_t>(part)].qty, before);
    EXPECT_EQ(w.game.session().DailyShopItemPriceTracker()[0], 0);
    EXPECT_EQ(w.wallet().Coin(), 10000);
}

// The server applies a purchase and its reply is lost or spoilt: the game syncs the
// account before anything else is sent, shows the server's balances and parts, gives
// the shelf's part the server charged for, and charges the next purchase once.
TEST_F(ShopTest, APurchaseWhoseReplyIsLostEndsAsTheServerHoldsItAndTheNextIsChargedOnce) {
    enum class Buy { Shelf, CoinPack };
    struct Case {
        Buy buy;
        const char* path;  // whose reply is spoilt
        SpoiledReply kind;
    };
    // A shelf purchase takes two requests, the payment and the upload of the part's new total, and
    // either reply can be lost. The coin pack pays and grants in one, so only that path is spoilt
    // for it.
    const Case cases[] = {
        {Buy::Shelf, "currency/dec", SpoiledReply::TimeOut},
        {Buy::Shelf, "currency/dec", SpoiledReply::Http500},
        {Buy::Shelf, "currency/dec", SpoiledReply::Unreadable},
        {Buy::Shelf, "currency/dec", SpoiledReply::Unsigned},
        {Buy::Shelf, "currency/dec", SpoiledReply::Empty},
        {Buy::Shelf, "currency/dec", SpoiledReply::CodeMinus5},
        {Buy::Shelf, "currency/dec", SpoiledReply::CodeMinus404},
        {Buy::Shelf, "inventory/set", SpoiledReply::Http500},
        {Buy::CoinPack, "currency/add_premium", SpoiledReply::Http500},
        {Buy::CoinPack, "currency/add_premium", SpoiledReply::Unsigned},
        {Buy::CoinPack, "currency/add_premium", SpoiledReply::CodeMinus404},
    };
    ShopUI& shop = OpenShop();
    const int part = shop.DailyPartOf(0);
    ASSERT_GE(part, 0);
    PartsSession& record = w.game.session().PartsSessionsList()[static_cast<std::size_t>(part)];
    auto serverParts = [&] {
        const StandInAccount account = *w.server.Account(w.GuestId());
        for (const auto& entry : account.at("part"))
            if (entry.value("item_id", 0) == record.item_id) return entry.value("qty", 0);
        return 0;
    };
    // Both conditions are needed: no request may be running, and the account must have finished
    // its sync.
    auto idle = [] {
        SecuredConnectionManager* manager = SecuredConnectionManager::instance();
        return manager && manager->ongoingRequests().empty() &&
               SecuredAccountManager::syncStatus() == AccountSyncStatus::Synced;
    };
    auto buy = [&](Buy what) {
        if (what == Buy::Shelf)
            shop.BuyDailyItemButtonListener(0);
        else
            shop.BuyShopItemButton(0);  // 1000 coins for 10 diamonds
        Confirm();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::string(SpoiledReplyName(c.kind)));
        Balances(10000, 100);
        // Every case buys twice from the same shop. Without this reset the second case would start
        // at the third price, 2000, and its second purchase would find the slot sold out.
        w.game.session().DailyShopItemPriceTracker().assign(2, 0);
        // The part's quantity is not reset between cases, so each case measures from what it
        // finds.
        const int partsBefore = record.qty;
        const std::size_t loadsBefore = w.server.Count("user/load");
        ReplySpoiler spoiler(w.server);
        spoiler.Spoil(c.path, c.kind);

        buy(c.buy);
        // The status may still read Synced from before the purchase, so idle() alone could be true
        // too early. A further user/load proves that a new sync has been asked for since.
        ASSERT_TRUE(w.Pump([&] { return spoiler.Spoilt() == 1 && w.server.Count("user/load") > loadsBefore && idle(); }));
        EXPECT_EQ(w.wallet().Coin(), ServerInt("coin"));
        EXPECT_EQ(w.wallet().Diamond(), ServerInt("diamond"));
        EXPECT_EQ(record.qty, serverParts());
        if (c.buy == Buy::Shelf) {
            // One shelf part at the first price: 10000 - 500.
            EXPECT_EQ(ServerInt("coin"), 9500);
            EXPECT_EQ(record.qty, partsBefore + 1) << "the part the server charged for is the player's";
            EXPECT_EQ(w.game.session().DailyShopItemPriceTracker()[0], 1);
        } else {
            // One pack: 10000 + 1000 coins and 100 - 10 diamonds.
            EXPECT_EQ(ServerInt("coin"), 11000);
            EXPECT_EQ(ServerInt("diamond"), 90);
        }

        // The shelf told of the connection error; the next purchase is charged once.
        if (w.game.Shown(Paths::UI_POPUP_GENERIC)) Confirm();
        buy(c.buy);
        // The second purchase is complete when two parts have been gained, or when the diamonds
        // have gone from 90 to 80.
        ASSERT_TRUE(w.Pump([&] { return idle() && (c.buy == Buy::Shelf ? record.qty == partsBefore + 2
                                                                        : w.wallet().Diamond() == 80); }));
        // Half a second more lets a repeated charge arrive before the totals are compared. For the
        // shelf, 9500 - 1000 leaves 8500; a second charge would leave less.
        w.game.world.StepSeconds(0.5);
        EXPECT_EQ(w.wallet().Coin(), ServerInt("coin"));
        EXPECT_EQ(w.wallet().Diamond(), ServerInt("diamond"));
        EXPECT_EQ(record.qty, serverParts());
        if (c.buy == Buy::Shelf)
            EXPECT_EQ(ServerInt("coin"), 9500 - 1000) << "the second part at its own price, once";
        else
            EXPECT_EQ(ServerInt("diamond"), 80);
    }
}

TEST_F(ShopTest, AFreeVideoRewardPaysOnceOnOkAsADeltaTheNextSyncSends) {
    ShopUI& shop = OpenShop();
    const int coins = w.wallet().Coin();
    const int delta = w.wallet().deltaCoin();
    shop.GetFreeCoinAd();
    // Many messages share the generic popup, so being shown is not enough; the text must also name
    // the free amount.
    ASSERT_TRUE(w.Pump([&] {
        return w.game.Shown(Paths::UI_POPUP_GENERIC) &&
               Message().find(std::to_string(ShopUI::kFreeCoinAmount)) != std::string::npos;
    }));
    EXPECT_EQ(w.wallet().Coin(), coins) << "nothing before OK";
    Generic().ClickDimmer();  // the background does not grant it
    EXPECT_EQ(w.wallet().Coin(), coins);
    Confirm();
    EXPECT_EQ(w.wallet().Coin(), coins + 1000);
    // The reward raises the visible coins and the pending delta by the same 1000. Without the
    // delta the next sync would have nothing to report to the server.
    EXPECT_EQ(w.wallet().deltaCoin(), delta + 1000);
}

TEST_F(ShopTest, TheBannerShowsItsPictureAndItsScreenOpensOnlyAWebLink) {
    ShopUI& shop = OpenShop();
    platform::Button* banner = shop.layout().openPopUpAdsButton;
    // The streamed lambda runs only if the wait fails. It then lists each request with its verdict
    // and the game's log, which tell why the picture did not come.
    ASSERT_TRUE(w.Pump([&] { return banner->gameObject().activeSelf(); })) << [&] {
        std::string out;
        for (const StandInRecord& r : w.server.Records()) out += r.path + " " + r.Verdict() + "\n";
        for (const auto& line : w.game.log.lines) out += line.text + "\n";
        return out;
    }();
    ASSERT_NE(banner->image(), nullptr);
    ASSERT_NE(banner->image()->sprite(), nullptr);
    EXPECT_TRUE(banner->image()->sprite()->textureData);
    shop.ShowPopUpAds();
    auto* screen = w.game.ui().GetUI<ShopPopUpAdsUI>(Paths::UI_SHOP_POPUP_ADS);
    ASSERT_TRUE(w.Pump([&] { return screen->layout().largeAdsImage->sprite() != nullptr; }));
    std::vector<std::string> opened;
    // Replaces the real opener, so that links are collected in a list and no browser is started.
    platform::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    screen->OpenLink();
    // A link that is not a web page is not opened.
    auto* service = dynamic_cast<ShopManager*>(w.game.manager->shopManager());
    ASSERT_NE(service, nullptr);
    platform::json::JsonValue reply = platform::json::JsonValue::object();
    // The reply's data is itself a JSON text inside a string, not a nested object. It goes
    // straight to the success handler, so no request is involved.
    reply["data"] = R"j({"link": "javascript:alert(1)", "imageSmall": "", "imageLarge": ""})j";
    service->OnLoadPopUpAdsSuccess(reply);
    screen->OpenLink();
    // The opener holds a reference to the local list and must not stay set after the list is gone.
    platform::Application::SetUrlOpener({});
    // A single entry means that the first OpenLink went through and the second, with the
    // javascript link, added nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/pimo/offer"}));
}

}  // namespace
}  // namespace pimo::test

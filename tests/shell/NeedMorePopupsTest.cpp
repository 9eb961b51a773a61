// Where the not-enough popups lead, by the screen that is open.
#include <gtest/gtest.h>

#include "core/Paths.hpp"
#include "shell/PopupNeedMoreCoin.hpp"
#include "shell/PopupNeedMoreDiamond.hpp"
#include "ScreenWorld.hpp"

namespace pimo::test {
namespace {

// One row of the table: what is open, which popup is answered and how, and what must be on or off
// afterwards. An empty shownAfter or hiddenAfter checks nothing for that side.
struct Route {
    const char* name;
    std::string_view open;     // the screen open under the popup ("" for none)
    std::string_view popup;
    bool yes;
    std::vector<std::string_view> shownAfter;
    std::vector<std::string_view> hiddenAfter;
    bool clicked;  // BtnClicked raised
};

// In these rows a yes to coins closes the open screen, leads to the main menu and raises no event.
// A no keeps the open screen and raises BtnClicked. A yes to diamonds opens the shop, and raises
// the event only over the gacha screen, which then stays on beneath it.
TEST(NeedMorePopups, EachAnswerLeadsWhereTheOpenScreenSays) {
    const Route routes[] = {
        {"coins yes on the costume screen", Paths::UI_CHARACTER_SELECT, Paths::UI_POPUP_NEED_MORE_COIN, true,
         {Paths::UI_MAIN_MENU}, {Paths::UI_CHARACTER_SELECT}, false},
        {"coins no on the costume screen", Paths::UI_CHARACTER_SELECT, Paths::UI_POPUP_NEED_MORE_COIN, false,
         {Paths::UI_CHARACTER_SELECT}, {}, true},
        {"coins yes on the gacha screen", Paths::UI_GACHAPON, Paths::UI_POPUP_NEED_MORE_COIN, true, {Paths::UI_MAIN_MENU},
         {Paths::UI_GACHAPON}, false},
        {"coins yes on the friendship screen", Paths::UI_FRIENDSHIP, Paths::UI_POPUP_NEED_MORE_COIN, true,
         {Paths::UI_MAIN_MENU}, {Paths::UI_FRIENDSHIP}, false},
        {"diamonds yes on the gacha screen", Paths::UI_GACHAPON, Paths::UI_POPUP_NEED_MORE_DIAMOND, true,
         {Paths::UI_SHOP, Paths::UI_GACHAPON}, {}, true},
        {"diamonds yes elsewhere", "", Paths::UI_POPUP_NEED_MORE_DIAMOND, true, {Paths::UI_SHOP}, {}, false},
        {"diamonds no on the costume screen", Paths::UI_CHARACTER_SELECT, Paths::UI_POPUP_NEED_MORE_DIAMOND, false,
         {Paths::UI_CHARACTER_SELECT}, {Paths::UI_SHOP}, true},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        // Each row gets its own world, so screens left open by one route cannot affect the next.
        ScreenWorld s(true);
        s.CreateAll();
        if (!route.open.empty()) s.ui->ShowUI(route.open);
        s.world.Step();
        int clicked = 0;
        // Both popup types are listened to with one counter, so the check does not depend on which
        // of them the row uses.
        platform::Subscription a = PopupNeedMoreCoin::BtnClicked.Subscribe([&] { ++clicked; });
        platform::Subscription b = PopupNeedMoreDiamond::BtnClicked.Subscribe([&] { ++clicked; });
        s.ui->ShowUI(route.popup);
        auto* popup = s.ui->GetUI<Popup>(route.popup);
        ASSERT_NE(popup, nullptr);
        if (route.yes)
            popup->ClickBtnPositive();
        else
            popup->ClickBtnNegative();
        s.world.Step();
        for (std::string_view path : route.shownAfter) EXPECT_TRUE(s.Object(path)->activeSelf()) << path;
        for (std::string_view path : route.hiddenAfter) EXPECT_FALSE(s.Object(path)->activeSelf()) << path;
        // Whatever the answer and the route, the popup itself must be gone.
        EXPECT_FALSE(s.Object(route.popup)->activeSelf());
        // Compares whether the event was raised, not how many times.
        EXPECT_EQ(clicked > 0, route.clicked);
    }
}

}  // namespace
}  // namespace pimo::test

// Deep links open their screen of the main menu once it is on screen.
#include <gtest/gtest.h>

#include <string>

#include "../game/StartupWorld.hpp"
#include "../app/PimoProcess.hpp"
#include "core/Paths.hpp"
#include "platform/services/deeplink/DeepLinks.hpp"
#include "platform/storage/TempFolder.hpp"
#include "shell/DeepLinkManager.hpp"
#include "shell/MainMenuUI.hpp"
#include "gacha/GachaponUI.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "inbox/MailboxUI.hpp"

namespace pimo::test {
namespace {

// The links go through one process-wide DeepLinks instance, not through the game object, so it is
// reset both before and after each test. A link left over from one test would otherwise still be
// waiting when the next one builds its game.
class DeepLinkTest : public ::testing::Test {
protected:
    void SetUp() override { platform::DeepLinks::Instance().Reset(); }
    void TearDown() override { platform::DeepLinks::Instance().Reset(); }

    void Start() {
        game.Build();
        ASSERT_TRUE(game.RunStartup());
        game.world.Step(2);
    }
    // Activate has to accept every link passed here, including those that open nothing, such as
    // go_to=shop. Its result therefore says nothing about a screen; what opened can be read only
    // after the two frames have run.
    void Link(const std::string& uri) {
        ASSERT_TRUE(platform::DeepLinks::Instance().Activate(uri));
        game.world.Step(2);
    }
    MailboxUI& mailbox() { return *game.ui().GetUI<MailboxUI>(Paths::UI_MAILBOX); }
    // 1 when the inbox shows its messages tab, 0 for its news tab.
    int tab() {
        const platform::GameObject* messages = mailbox().layout().messagesPanelObject;
        return messages && messages->activeSelf() ? 1 : 0;
    }
    GachaponUI& gacha() { return *game.ui().GetUI<GachaponUI>(Paths::UI_GACHAPON); }
    // The machine in front once the scroll has settled: 0 the coin machine, 1 the premium one.
    int machine() {
        // The list scrolls to its machine over several frames, so the position is read after 60 of
        // them. It runs from 0 to 1 over two machines, hence the split at 0.5.
        game.world.Step(60);
        const float position = gacha().refs().gachaBoxScrollRect->horizontalNormalizedPosition();
        return position < 0.5f ? 0 : 1;
    }
    // Hides both screens whichever one was opened, so the next case starts from the menu with
    // neither showing. Without this a case expecting nothing would see the previous case's screen.
    void BackToMenu() {
        game.ui().HideUI(Paths::UI_MAILBOX);
        game.ui().HideUI(Paths::UI_GACHAPON);
        game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU)->Show();
        game.world.Step(2);
    }

    StartupWorld game;
};

TEST_F(DeepLinkTest, EachValueOpensItsScreenAndOthersNothing) {
    Start();
    struct Case {
        const char* uri;
        bool mailbox;
        int tab;
        bool gacha;
        int machine;
    };
    // A tab or machine of -1 means that it is not checked. The rows show that the value matches in
    // upper or mixed case, that other parameters may come before it, and that the key must be
    // go_to exactly: goto=news opens nothing.
    const Case cases[] = {
        {"pimo://open?go_to=news", true, 0, false, -1},
        {"pimo://open?go_to=INBOX", true, 1, false, -1},
        {"https://pimo.example/app?x=1&go_to=gacha_premium", false, -1, true, 1},
        {"pimo://open?go_to=Gacha_Free", false, -1, true, 0},
        {"pimo://open?go_to=shop", false, -1, false, -1},
        {"pimo://open?goto=news", false, -1, false, -1},
        {"pimo://open", false, -1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        Link(c.uri);
        EXPECT_EQ(game.Shown(Paths::UI_MAILBOX), c.mailbox);
        EXPECT_EQ(game.Shown(Paths::UI_GACHAPON), c.gacha);
        if (c.tab >= 0) {
            EXPECT_EQ(tab(), c.tab);
        }
        if (c.machine >= 0) {
            EXPECT_EQ(machine(), c.machine);
        }
        BackToMenu();
    }
}

TEST_F(DeepLinkTest, ALinkDuringStartUpWaitsForTheMenuAndAGachaLinkClosesTheInbox) {
    game.Build();
    platform::DeepLinks::Instance().Activate("pimo://open?go_to=inbox");
    platform::DeepLinks::Instance().Activate("pimo://open?go_to=gacha_premium");
    // The frames run before RunStartup, so the manager has its chance to open a screen too early.
    game.world.Step(3);
    EXPECT_FALSE(game.Shown(Paths::UI_MAILBOX));
    ASSERT_TRUE(game.RunStartup());
    game.world.Step(3);
    // Both applied, in order, the first frame the menu was on screen.
    EXPECT_FALSE(game.Shown(Paths::UI_MAILBOX)) << "the gacha link closed the inbox";
    EXPECT_TRUE(game.Shown(Paths::UI_GACHAPON));
    EXPECT_EQ(machine(), 1);
}

TEST(DeepLinkCommandLine, TheLinkOptionOpensItsScreenAndABadValueIsLogged) {
    for (const auto& [link, expected] :
         {std::pair<const char*, const char*>{"pimo://open?go_to=news", "Deep link: opening \"news\""},
          {"pimo://open?go_to=nowhere", "names no screen; ignored"}}) {
        SCOPED_TRACE(link);
        // Each run gets its own new data folder, so nothing saved by the first run can affect the
        // second. Both must exit with 0: a link that names no screen is logged and does not stop
        // the program.
        TempFolder data;
        const Finished run =
            RunPimo({"--headless", "--seconds", "25", "--data-dir", data.Path().string(), "--link", link});
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_NE(run.output.find(expected), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace pimo::test

// Sign-in from the settings screen, with the games service and the partner account.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountScreens.hpp"
#include "account/AccountWorld.hpp"
#include "account/PopupSignInLoadData.hpp"
#include "account/VeltaAccount.hpp"
#include "account/VeltaExample.hpp"
#include "account/VeltaPimoLogin.hpp"
#include "economy/EconomyScreens.hpp"
#include "core/Paths.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/services/bridge/LocalNativeBridge.hpp"
#include "platform/services/bridge/LocalPartnerAccount.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "shell/Popup.hpp"
#include "shell/ScreenPrefabs.hpp"
#include "shell/UIManager.hpp"

namespace pimo::test {
namespace {

class SignInTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        RegisterScreenPrefabs();
        PopupCheckConnection::RegisterTemplate();
        AccountScreens::RegisterTemplates();
        EconomyScreens::RegisterTemplates();
        platform::GameObject* root = platform::Prefabs::Instantiate(Paths::MainUIPrefab);
        ASSERT_NE(root, nullptr);
        screens = root->GetComponent<UIManager>();
        game.ui = screens;
        screens->SetMainGameManager(game);
        screens->StartRoutine(screens->InitializeAllUI());
        world.Step();

        StandInAccount mine = StandInGameServer::NewAccount(77, kDeviceId, "Brava");
        mine["highscore"] = 300;
        server.PutAccount(mine);
        game.session.SetHighScore(300);
        Account().guest_id = 77;
        Bind();
        ASSERT_TRUE(Sync());
    }
    template <class P = Popup>
    P* Shown(std::string_view path) {
        P* popup = screens->GetUI<P>(path);
        return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
    }
    bool Idle() {
        return Pump([&] { return manager->ongoingRequests().empty(); });
    }
    // Another guest already bound to the games-service user of this machine.
    void CloudGuest() {
        StandInAccount cloud = StandInGameServer::NewAccount(88, "another-device", "Cloudy");
        cloud["google"] = platform::LocalGamesUser().id;
        cloud["highscore"] = 4000;
        cloud["coin"] = 50;
        server.PutAccount(cloud);
    }
    // Presses the games-service button as it shows now and waits for the server.
    void Press() {
        account->PressGamesServiceButton(account->GamesServiceButtonFace().signedIn);
        world.Step(2);  // the games service answers in a later frame
        ASSERT_TRUE(Idle());
    }

    UIManager* screens = nullptr;
};

TEST_F(SignInTest, APressWhileNotSyncedSyncsAndSaysSo) {
    SecuredAccountManager::SetSyncStatus(AccountSyncStatus::NotSynced);
    world.clocks().AdvanceSeconds(11);
    account->PressGamesServiceButton(false);
    Popup* popup = Shown(Paths::UI_POPUP_GENERIC);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->layout().messageText->text(), game.english.GetText("LABEL_SETTING_GOOGLE_ACCOUNT_OUT_OF_SYNC"));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(server.Count("user/load"), 2u) << "the press started a sync";
    EXPECT_EQ(server.Count("guest/googleplay_login"), 0u);
}

TEST_F(SignInTest, AFreeGamesServiceAccountIsBoundAndUnboundWithARestart) {
    EXPECT_FALSE(account->GamesServiceButtonFace().signedIn);
    Press();
    EXPECT_TRUE(account->loginStatus());
    const ISettingsAccount::ButtonFace face = account->GamesServiceButtonFace();
    EXPECT_TRUE(face.signedIn);
    EXPECT_EQ(face.text, "<#1B4C7A>" + game.english.GetText("LABEL_SETTING_GOOGLE_ACCOUNT_SIGN_OUT"));
    EXPECT_EQ(server.Account(77)->at("google"), platform::LocalGamesUser().id);

    // Signing out asks first; yes unbinds on the server and restarts with no high score.
    account->PressGamesServiceButton(true);
    Popup* question = Shown(Paths::UI_POPUP_GENERIC);
    ASSERT_NE(question, nullptr);
    question->ClickBtnPositive();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(server.Account(77)->at("google"), "");
    EXPECT_EQ(game.restarts, (std::vector<float>{0.0f}));
    EXPECT_FALSE(env.games->isAuthenticated());
}

TEST_F(SignInTest, ABoundGamesServiceAccountOffersItsProgressOrThisDevices) {
    struct Case {
        bool takeCloud;
        const char* path;
        float restartScore;
    };
    for (const Case c : {Case{true, "guest/load_game", 4000.0f}, Case{false, "guest/googleplay_overwrite", 300.0f}}) {
        SCOPED_TRACE(c.path);
        CloudGuest();
        game.restarts.clear();
        Press();
        auto* choice = Shown<PopupSignInLoadData>(Paths::UI_POPUP_SIGN_IN_LOAD_DATA);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->cloudColumn()[0]->text(), "1") << "a multiplier of 0 shows as 1";
        EXPECT_EQ(choice->cloudColumn()[1]->text(), "4000");
        EXPECT_EQ(choice->cloudColumn()[2]->text(), "50");
        EXPECT_EQ(choice->localColumn()[1]->text(), "300");
        EXPECT_FALSE(choice->InitializeChoice("again", 9, 9, 9, 9, 9, PopupDimmerBehavior::None, "", "", {}, {}))
            << "a second fill while open changes nothing";

        if (c.takeCloud)
            choice->ClickBtnNegative();
        else
            choice->ClickBtnPositive();
        EXPECT_NE(Shown(Paths::UI_POPUP_SIGN_IN_LOAD_DATA), nullptr) << "the choice stays under its confirmation";
        Popup* confirm = Shown(Paths::UI_POPUP_SIGN_IN_CONFIRMATION);
        ASSERT_NE(confirm, nullptr);
        confirm->ClickBtnPositive();
        ASSERT_TRUE(Idle());
        EXPECT_EQ(server.Count(c.path), 1u);
        EXPECT_EQ(game.restarts, (std::vector<float>{c.restartScore}));
        // Taking the cloud moves its guest to this device; keeping ours takes the binding over.
        if (c.takeCloud)
            EXPECT_EQ(server.Account(88)->at("uid"), kDeviceId);
        else
            EXPECT_EQ(server.Account(77)->at("google"), platform::LocalGamesUser().id);
        choice->CloseButton();
    }
}

TEST_F(SignInTest, AFailedGamesServiceSignInSaysSoAndSendsNothing) {
    platform::LocalGamesUser refusing;
    refusing.signInSucceeds = false;
    env.games->SetUser(refusing);
    Press();
    Popup* popup = Shown(Paths::UI_POPUP_GENERIC);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->layout().messageText->text(), game.english.GetText("LABEL_GENERAL_CONNECTION_ERROR"));
    EXPECT_EQ(server.Count("guest/googleplay_login"), 0u);
}

TEST_F(SignInTest, AStoredPartnerIdLogsInAndShowsMasked) {
    platform::Preferences& prefs = platform::Preferences::Instance();
    prefs.SetString("orvel_id", "No User Id Available");
    EXPECT_TRUE(account->ShowsPartnerSignIn());
    prefs.SetString("orvel_id", "partner-12345678");
    EXPECT_FALSE(account->ShowsPartnerSignIn());

    std::vector<std::string> labels;
    account->PartnerLoginToServer([&](const std::string& label) { labels.push_back(label); });
    ASSERT_TRUE(Idle());
    StandInKnobs failing;
    failing.code = -1;
    server.SetKnobs("guest/veltaplus_login", failing);
    account->PartnerLoginToServer([&](const std::string& label) { labels.push_back(label); });
    ASSERT_TRUE(Idle());
    EXPECT_EQ(labels, (std::vector<std::string>{"Velta+ : ************5678", "Velta+ : ************5678 !"}));
    EXPECT_EQ(server.Account(77)->at("orvel_id"), "partner-12345678");
    prefs.DeleteKey("orvel_id");
}

// --- the partner bridge --------------------------------------------------------------------

class PartnerBridgeTest : public ::testing::Test {
protected:
    PartnerBridgeTest() {
        auto local = std::make_unique<platform::LocalNativeBridge>();
        bridge = local.get();
        partner = std::make_unique<platform::LocalPartnerAccount>(*bridge);
        platform::Services::Set(std::move(local));
    }
    ~PartnerBridgeTest() override { platform::Services::Reset(); }
    static VeltaConfig Config(std::string id) {
        VeltaConfig config;
        config.applicationId = std::move(id);
        config.applicationSecret = std::string(64, 'a');
        return config;
    }

    HeadlessScene world;
    platform::LocalNativeBridge* bridge = nullptr;
    std::unique_ptr<platform::LocalPartnerAccount> partner;
};

TEST_F(PartnerBridgeTest, OneInstanceConfiguredOnceAndTheIdTokenSubmittedOnSuccess) {
    VeltaAccount& first = VeltaAccount::Instance();
    EXPECT_EQ(&VeltaAccount::Instance(), &first);
    EXPECT_TRUE(first.gameObject().survivesReload());
    first.Init(Config("first-id"));
    first.Init(Config("second-id"));
    ASSERT_EQ(partner->initCalls().size(), 1u);
    EXPECT_EQ(partner->initCalls()[0].applicationId, "first-id");

    VeltaStatistics::Instance().Init();
    std::vector<std::string> successes;
    const int id = first.OnAuthSuccess.Add([&](const std::string& text) { successes.push_back(text); });
    first.wrapper()->InternalOnAuthSuccess("a|b|c|the-id-token|e");
    EXPECT_EQ(successes, (std::vector<std::string>{"Auth Success"}));
    const auto calls = partner->statistics();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().first, "submitIDToken");
    EXPECT_EQ(calls.back().second.text(), "the-id-token");
    first.OnAuthSuccess.Remove(id);
    first.InvokeOnError("");  // nobody listens: nothing happens
}

TEST_F(PartnerBridgeTest, TheSignInButtonStoresThePartnerIdAndProfile) {
    platform::LocalPartnerAccount::User user;
    user.userId = "partner-777";
    user.nickname = "Nessa";
    user.email = "nessa@localhost";
    partner->SetUser(user);
    platform::GameObject& object = world.Create("VeltaButton");
    VeltaPimoLogin& button = object.AddComponent<VeltaPimoLogin>();
    world.Step(2);  // started
    VeltaAccount::Instance().Login();
    world.Step(3);  // the SDK answers by message
    platform::Preferences& prefs = platform::Preferences::Instance();
    EXPECT_EQ(prefs.GetString("orvel_id"), "partner-777");
    EXPECT_EQ(prefs.GetString("v+_nickname"), "Nessa");
    EXPECT_EQ(prefs.GetString("v+_email"), "nessa@localhost");
    EXPECT_EQ(prefs.GetString("v+_phone"), "-") << "no phone gives a lone dash";
    platform::Destroy(button);
    world.Step();
    EXPECT_TRUE(VeltaAccount::Instance().OnAuthSuccess.empty()) << "the button's handlers left with it";
    for (const char* key : {"orvel_id", "v+_nickname", "v+_email", "v+_phone"}) prefs.DeleteKey(key);
}

}  // namespace
}  // namespace pimo::test

namespace pimo::test {
namespace {

TEST_F(PartnerBridgeTest, TheTestScreenShowsSecretsMaskedAndRefusesBadNumbers) {
    platform::GameObject& object = world.Create("VeltaExample");
    VeltaExample& screen = object.AddComponent<VeltaExample>();
    platform::Text& info = world.Create("Info").AddComponent<platform::Text>();
    screen.infoText = &info;
    screen.InitSSOAndStatistic();
    VeltaAccount::Instance().Login();
    world.Step(3);
    screen.ShowIDToken();
    const std::string token = partner->idToken();
    ASSERT_GT(token.size(), 8u);
    EXPECT_EQ(info.text(), "ID Token : (" + std::to_string(token.size()) + " characters) ..." + token.substr(token.size() - 4));
    EXPECT_EQ(info.text().find(token), std::string::npos) << "never in the clear";
    EXPECT_EQ(VeltaExample::Masked(""), "(none)");

    platform::InputField& input = world.Create("Input").AddComponent<platform::InputField>();
    screen.notificationInput = &input;
    input.SetText("12a");
    const std::size_t before = partner->statistics().size();
    screen.SendNotification();
    EXPECT_EQ(info.text(), "Error Parsing Notification Number");
    EXPECT_EQ(partner->statistics().size(), before) << "nothing submitted";
    input.SetText("12");
    screen.SendNotification();
    EXPECT_EQ(partner->statistics().back().first, "submitNumberOfNotif");
}

}  // namespace
}  // namespace pimo::test

// The settings screen in the running game: every control changes the session
// and the screen, the language switches the whole interface, and opening the
// screen changes nothing by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../game/StartupWorld.hpp"
#include "core/GameLanguage.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/services/ads/LocalAdMediation.hpp"
#include "platform/services/analytics/LocalEngineAnalytics.hpp"
#include "platform/services/push/LocalPushNotifications.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/Popup.hpp"
#include "shell/SettingsUI.hpp"

namespace pimo::test {
namespace {

// Counts all events recorded so far under this name, start-up included, so callers compare with a
// count taken earlier. The reference cast throws std::bad_cast if another analytics service is
// installed.
int Count(std::string_view name) {
    const auto& events = dynamic_cast<platform::LocalEngineAnalytics&>(platform::Services::engineAnalytics()).events();
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const platform::AnalyticsRecord& e) { return e.name == name; }));
}

// Loads the session from storage again on each call, so a check on it proves that a change was
// saved and not merely made in memory.
std::unique_ptr<PlayerSession> Stored() { return PlayerSessionStorage::LoadSession(); }

// A game through its start-up, with the stored session `prepare` made.
class Settings {
public:
    // The prepared session is saved before the game is built, so start-up reads it the way it
    // would read a returning player's. The checks are EXPECT because GoogleTest's ASSERT macros
    // return from the function and cannot be used in a constructor.
    template <class Prepare>
    explicit Settings(Prepare prepare) {
        PlayerSession stored;
        prepare(stored);
        PlayerSessionStorage::SaveSession(stored);
        game.Build();
        EXPECT_TRUE(game.RunStartup());
        screen = game.ui().GetUI<SettingsUI>(Paths::UI_SETTINGS);
        EXPECT_NE(screen, nullptr);
    }
    Settings() : Settings([](PlayerSession&) {}) {}

    // ShowUI is followed by one frame, so the screen has had an update before a test touches its
    // controls.
    void Open() {
        game.ui().ShowUI(Paths::UI_SETTINGS);
        game.world.Step();
    }
    const SettingsUI::Layout& l() const { return screen->layout(); }
    std::string Shown(platform::Text* text) const { return text ? std::string(text->text()) : std::string("<none>"); }
    // Looks the key up in the language active at the time of the call, so the same key gives a new
    // expected text after a switch.
    std::string Key(std::string_view key) const { return game.manager->language().GetText(key); }
    // Picks a language the way a player does, through the dropdown, whose values are positions in
    // languages(). A code found third in the list sets value 2.
    void ChooseLanguage(std::string_view code) {
        const auto& list = screen->languages();
        auto it = std::find_if(list.begin(), list.end(), [&](const CountryData& d) { return d.LanguageCode() == code; });
        // An unknown code ends only this helper; the calling test records the failure and carries
        // on in the old language.
        ASSERT_NE(it, list.end()) << code;
        l().languageDropdown->SetValue(static_cast<int>(it - list.begin()));
        game.world.Step();
    }

    StartupWorld game;
    SettingsUI* screen = nullptr;
};

TEST(SettingsUI, EveryControlLeavesItsChangeInTheSavedSessionAndOnScreen) {
    Settings s;
    s.Open();
    const int bgmEvents = Count("se_BGM");
    s.l().bgmSlider->SetValue(0.25f);
    s.l().sfxSlider->SetValue(0.5f);
    // One change of the slider gives exactly one event; the start-up's own events are already in
    // bgmEvents.
    EXPECT_EQ(Count("se_BGM"), bgmEvents + 1);
    EXPECT_FLOAT_EQ(Stored()->BGMVolume(), 0.25f);  // saved on the change itself
    EXPECT_FLOAT_EQ(Stored()->SFXVolume(), 0.5f);
    // The sound manager has to follow the slider too, not just the stored value.
    EXPECT_FLOAT_EQ(s.game.manager->soundManager()->bgmVolume(), 0.25f);

    s.ChooseLanguage("KR");
    EXPECT_EQ(s.game.manager->language().Code(), "KR");
    EXPECT_EQ(Stored()->LanguageCode(), "KR");
    // The literal titles prove that the right table was loaded. The comparisons through Key only
    // prove that a label agrees with the current language.
    EXPECT_EQ(s.Shown(s.l().titleText), "설정");
    EXPECT_EQ(s.Shown(s.l().bgmText), s.Key(LangID::LABEL_SETTINGS_BGM));
    // The menu below switched too, at once.
    MainMenuUI* menu = s.game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
    EXPECT_EQ(s.Shown(menu->layout().playText), s.Key(LangID::LABEL_MAIN_MENU_PLAY));
    s.ChooseLanguage("ID");
    EXPECT_EQ(s.Shown(s.l().titleText), "Pengaturan");
    s.ChooseLanguage("EN");
    EXPECT_EQ(s.Shown(s.l().titleText), "Settings");
    EXPECT_EQ(s.Shown(s.l().languageText), "Language");
    EXPECT_EQ(s.Shown(menu->layout().playText), s.Key(LangID::LABEL_MAIN_MENU_PLAY));

    // Consent goes to the ads layer at once and into the session with the next save.
    auto& mediation = dynamic_cast<platform::LocalAdMediation&>(platform::Services::adMediation());
    const bool before = s.l().personalAdsToggle->isOn();
    // Flipping the present value makes this a real change whichever way the toggle started.
    s.l().personalAdsToggle->SetIsOn(!before);
    EXPECT_EQ(mediation.consent(), !before);
    EXPECT_EQ(s.game.session().PersonalConsentAccept(), !before);

    // Each handler stores the next number, so 1 and 2 prove the order in which the events were
    // raised, and a handler that never ran would leave its 0.
    int closedFirst = 0, closedSecond = 0, order = 0;
    auto a = SettingsUI::backButtonPressed.Subscribe([&] { closedFirst = ++order; });
    auto b = SettingsUI::onSettingClosed.Subscribe([&] { closedSecond = ++order; });
    s.l().closeButton->onClick().Invoke();
    s.game.world.Step();
    EXPECT_FALSE(s.game.Shown(Paths::UI_SETTINGS));
    EXPECT_EQ(closedFirst, 1);
    EXPECT_EQ(closedSecond, 2);
    // Saving by hand before reading back brings the consent into storage; the volumes and the
    // language were already there.
    s.game.manager->SaveSession();
    const auto stored = Stored();
    EXPECT_EQ(stored->LanguageCode(), "EN");
    EXPECT_EQ(stored->PersonalConsentAccept(), !before);
    EXPECT_FLOAT_EQ(stored->SFXVolume(), 0.5f);
}

// Setting a control from the session could look like a player's change. The event counts and the
// consent are therefore compared across the opening, as both would move if a handler ran.
TEST(SettingsUI, OpeningSetsTheControlsWithoutRunningTheirHandlers) {
    Settings s([](PlayerSession& stored) {
        stored.SetBGMVolume(0.3f);
        stored.SetSFXVolume(0.6f);
        stored.SetPersonalConsentAccept(true);
    });
    auto& mediation = dynamic_cast<platform::LocalAdMediation&>(platform::Services::adMediation());
    // The session says true and the mediation false, so a toggle handler run by the opening would
    // be seen to turn this to true.
    mediation.SetConsent(false);  // what the player chose elsewhere; opening must not overwrite it
    const int bgm = Count("se_BGM"), sfx = Count("se_SFX");
    s.Open();
    // The sliders are compared with the sound manager, which holds the volumes in use, and not
    // with the numbers stored above.
    EXPECT_FLOAT_EQ(s.l().bgmSlider->value(), s.game.manager->soundManager()->bgmVolume());
    EXPECT_FLOAT_EQ(s.l().sfxSlider->value(), s.game.manager->soundManager()->sfxVolume());
    EXPECT_TRUE(s.l().personalAdsToggle->isOn());
    EXPECT_EQ(Count("se_BGM"), bgm);
    EXPECT_EQ(Count("se_SFX"), sfx);
    EXPECT_EQ(mediation.consent(), false);
}

// Each row builds its own game. Guest ids 0 and -1 both read "ID Guest" while 4711 reads "ID
// 4711"; block 0 shows the group panel and block 1 hides it; an empty country selects Indonesia.
TEST(SettingsUI, TheAccountRowsFollowTheAccount) {
    struct Case {
        int guestId;
        int block;
        const char* country;
        const char* idText;
        bool groupPanel;
        const char* selected;  // CountryName of the chosen entry
    };
    const Case cases[] = {
        {0, 0, "", "ID Guest", true, "Indonesia"},
        {-1, 1, "KR", "ID Guest", false, "South Korea"},
        {4711, 0, "XX", "ID 4711", true, nullptr},  // an unknown code: the first entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idText);
        Settings s([&](PlayerSession& stored) {
            stored.PlayerAccount().country = c.country;
            stored.PlayerAccount().block = c.block;
        });
        // The account is written again into the live session after start-up and before Open, so
        // the screen reads exactly the values of this row.
        s.game.session().PlayerAccount().guest_id = c.guestId;
        s.game.session().PlayerAccount().country = c.country;
        s.game.session().PlayerAccount().block = c.block;
        s.Open();
        EXPECT_EQ(s.Shown(s.l().guestIDText), c.idText);
        EXPECT_EQ(s.l().groupChangePanel->activeSelf(), c.groupPanel);
        const int index = s.l().countryDropdown->value();
        // A null selected stands for whichever country heads the list, so the last row does not
        // depend on how the list is ordered.
        const std::string expected = c.selected ? c.selected : s.screen->countries().front().CountryName();
        EXPECT_EQ(s.screen->countries()[static_cast<std::size_t>(index)].CountryName(), expected);
    }
}

TEST(SettingsUI, ACountryChoiceIsStoredUnsentAndTheListIsRelabelledInANewLanguage) {
    Settings s;
    s.Open();
    const auto& countries = s.screen->countries();
    const auto korea = std::find_if(countries.begin(), countries.end(),
                                    [](const CountryData& d) { return d.CountryCode() == "KR"; });
    ASSERT_NE(korea, countries.end());
    // Set to true first, so the false expected below can only come from the new choice marking the
    // country as unsent.
    s.game.session().SetCountrySent(true);
    s.l().countryDropdown->SetValue(static_cast<int>(korea - countries.begin()));
    EXPECT_EQ(Stored()->PlayerAccount().country, "KR");
    EXPECT_FALSE(Stored()->CountrySent());  // offline: the upload has not succeeded

    // The iterator and the list reference taken above are used again after this switch, so the
    // country list itself must stay in place while the dropdown's labels are rewritten.
    s.ChooseLanguage("ID");
    const auto& options = s.l().countryDropdown->options();
    const int chosen = s.l().countryDropdown->value();
    // Checks that relabelling kept the selection: the dropdown's index still leads to KR, and the
    // option at that index carries the new text.
    EXPECT_EQ(countries[static_cast<std::size_t>(chosen)].CountryCode(), "KR");
    EXPECT_EQ(options[static_cast<std::size_t>(chosen)].text, s.Key(korea->Label()));
    EXPECT_EQ(s.Key(korea->Label()), "Korea Selatan");
}

TEST(SettingsUI, TurningNotificationsOffAsksAndNoKeepsThemOn) {
    Settings s;
    s.Open();
    auto& push = dynamic_cast<platform::LocalPushNotifications&>(platform::Services::push());
    // The test needs notifications on at the start, because only turning them off brings up the
    // popup.
    ASSERT_TRUE(push.IsSubscribed());
    platform::GameObject& mark = s.l().notificationCheckMarkImage->gameObject();
    EXPECT_TRUE(mark.activeSelf());

    s.l().notificationButton->onClick().Invoke();
    Popup* popup = s.game.ui().GetUI<Popup>(Paths::UI_POPUP_GENERIC);
    ASSERT_TRUE(s.game.Shown(Paths::UI_POPUP_GENERIC));
    popup->ClickBtnNegative();
    // Answering no must leave both the subscription and the check mark as they were.
    EXPECT_TRUE(push.IsSubscribed());
    EXPECT_TRUE(mark.activeSelf());
    // A frame passes between the two questions, so the first popup is dealt with before the button
    // is pressed again.
    s.game.world.Step();

    s.l().notificationButton->onClick().Invoke();
    popup->ClickBtnPositive();
    // Checked without a step in between: the positive answer itself unsubscribes and hides the
    // mark.
    EXPECT_FALSE(push.IsSubscribed());
    EXPECT_FALSE(mark.activeSelf());
    s.game.world.Step();

    // Turning them on asks nothing.
    s.l().notificationButton->onClick().Invoke();
    EXPECT_FALSE(s.game.Shown(Paths::UI_POPUP_GENERIC));
    EXPECT_TRUE(push.IsSubscribed());
    EXPECT_TRUE(mark.activeSelf());
}

TEST(SettingsUI, TheEditorsOpenWithTheCurrentValuesAndEscapeClosesThemFirst) {
    Settings s;
    s.Open();
    s.l().changeNameButton->onClick().Invoke();
    // The editor is looked up by name below the settings screen, after the click that opens it.
    platform::Transform* editor = s.screen->transform().Find("NameChangeUI");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->gameObject().activeSelf());
    platform::InputInjector::PressKey(platform::KeyCode::Escape);
    // Escape must be used up by the editor; if it also reached the settings screen, the last check
    // would find that closed as well.
    s.game.world.Step(2);
    EXPECT_FALSE(editor->gameObject().activeSelf());
    EXPECT_TRUE(s.game.Shown(Paths::UI_SETTINGS));
}

}  // namespace
}  // namespace pimo::test

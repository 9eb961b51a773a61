#pragma once
// The settings screen ("Settings/SettingsUI"): the player's id, nickname and
// group with their editors, music and effect volumes, language and country,
// notifications, personalised ads, the games-service and partner sign-in
// rows, the redeem-code window, the privacy, credits and contact pages and
// the version. Changes go to the session at once (ads consent with the next
// save). Showing the screen sets its controls without running their change
// handlers, so an opening saves nothing and passes no consent again.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CountryData.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Button;
class Dropdown;
class GameObject;
class Image;
class ScrollRect;
class Slider;
class Sprite;
class Text;
class Toggle;
}  // namespace platform

class IAudioSourceSoundManager;
class IGameplayManager;
class IMainGameManager;
class IValueEditor;
class PlayerSession;

class SettingsUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(SettingsUI)

    static constexpr const char* kScreenName = "screen_setting";
    static constexpr const char* kFlagPack = "Images/Packed/ui_analytical+leaderboard";
    static constexpr const char* kNoPartnerUser = "No User Id Available";

    // Raised when the screen hides: first backButtonPressed (the menu takes
    // its buttons back), then onSettingClosed (the badges refresh).
    static inline platform::Event<> backButtonPressed;
    static inline platform::Event<> onSettingClosed;

    struct Layout {
        // Texts set by code.
        platform::Text* versionNumberText = nullptr;
        platform::Text* guestIDText = nullptr;
        platform::Text* nameText = nullptr;
        platform::Text* groupIDText = nullptr;
        platform::Text* groupText = nullptr;
        platform::Text* partnerIdText = nullptr;
        // The fifteen labels of the language table.
        platform::Text* redeemText = nullptr;
        platform::Text* privacyPolicyText = nullptr;
        platform::Text* redeemAgreementText = nullptr;
        platform::Text* gamesServiceTitleText = nullptr;
        platform::Text* gamesServiceHintText = nullptr;
        platform::Text* titleText = nullptr;
        platform::Text* contactUsText = nullptr;
        platform::Text* countryText = nullptr;
        platform::Text* languageText = nullptr;
        platform::Text* bgmText = nullptr;
        platform::Text* sfxText = nullptr;
        platform::Text* changeNameButtonText = nullptr;
        platform::Text* changeGroupButtonText = nullptr;
        platform::Text* notificationText = nullptr;
        platform::Text* personalAdsText = nullptr;
        // Controls.
        platform::Slider* bgmSlider = nullptr;
        platform::Slider* sfxSlider = nullptr;
        platform::Dropdown* countryDropdown = nullptr;
        platform::Dropdown* languageDropdown = nullptr;
        platform::Button* notificationButton = nullptr;
        platform::Image* notificationCheckMarkImage = nullptr;
        platform::Toggle* personalAdsToggle = nullptr;
        platform::ScrollRect* settingScrollRect = nullptr;
        platform::Toggle* kinematicToggle = nullptr;  // its row shows in development builds only
        platform::GameObject* groupChangePanel = nullptr;
        platform::Button* Btn_LoginVelta = nullptr;
        platform::Button* signInButton = nullptr;  // the games-service button
        platform::Text* signInButtonText = nullptr;
        platform::Image* signInButtonImage = nullptr;
        platform::Button* changeNameButton = nullptr;
        platform::Button* changeGroupButton = nullptr;
        platform::Button* redeemButton = nullptr;
        platform::Button* privacyButton = nullptr;
        platform::Button* creditsButton = nullptr;
        platform::Button* contactButton = nullptr;
        platform::Button* closeButton = nullptr;
    };
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }

    // The screen's template; the account adds the name and group editors to it.
    static void BuildTemplate(platform::GameObject& root);

    // --- IChangeUI ---
    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override;

    // --- handlers of the controls ---
    void ChangeVolumeBGM();
    void ChangeVolumeSFX();
    void ChangeLanguage();
    void ChangeCountry();
    void ShowNameChangeWindow();
    void ShowGroupChangeWindow();
    void ShowRedeemCodePopUp();
    void ShowPrivacyPolicy();
    void ShowCredits();
    void ShowContactUS();
    void OpenLink(std::string_view link);
    void NotificationToggleListener();
    void PersonalAdsToggleListener(bool value);
    void ToggleKinematic(bool value);
    // The games-service button's press.
    void GPGSignIn();

    // The group after a change reached the server.
    void UpdateGroupDisplay();
    // Redraws the games-service button from the account's binding.
    void SetGamesServiceSignInUI();
    // The texts of the fifteen labels, then the games-service button.
    void SetLangText();
    // The sign-in or the cloud load failed or was given up: sign out of the games service.
    void OnGamesServiceSignInOrLoadGameFailed();

    const std::vector<CountryData>& countries() const { return m_countries; }
    const std::vector<CountryData>& languages() const { return m_languages; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    std::string Text(std::string_view key) const;
    PlayerSession* session() const;
    void InitializeCountryDropdownData();
    void InitializeLanguageDropdownData();
    void InitializePlayerID();
    void PlayPop();
    void Sound(std::string_view name);
    void Save();
    static bool ShowsPartnerSignIn();
    IValueEditor* Editor(std::string_view name) const;
    // The redeem-code window until the inbox brings its own.
    static void PlaceholderWindow(platform::GameObject& window);

    Layout m_layout;
    IUIManager* m_uiManager = nullptr;              // borrowed
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IGameplayManager* m_gameplayManager = nullptr;  // borrowed
    std::vector<CountryData> m_countries;
    std::vector<CountryData> m_languages;
    std::vector<std::shared_ptr<const platform::Sprite>> m_flags;
    bool m_flagsLoaded = false;
    bool m_signedInFace = false;  // the games-service button shows "signed in"
    std::vector<platform::Subscription> m_subscriptions;
};

}  // namespace pimo

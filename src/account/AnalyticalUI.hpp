#pragma once
// The first-start profile form ("Intro/AnalyticalUI"): the nickname and the
// group with buttons that open their editors, the year of birth and the
// country from two lists, and Submit, which stores birth year and country in
// the account, marks the profile unsent and saves; the main menu uploads it
// later. The start-up marks the form as filled without showing it.
#include <string>
#include <vector>

#include "core/CountryData.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Button;
class Dropdown;
class Sprite;
class Text;
}  // namespace platform

class IGameplayManager;
class IMainGameManager;
class IValueEditor;

class AnalyticalUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(AnalyticalUI)

    static constexpr int kNewestAge = 4;     // the list's newest year is this many years back
    static constexpr int kOldestAge = 100;   // its oldest
    static constexpr int kDefaultAge = 10;   // preselected for an account without a birth year

    struct Layout {
        platform::Text* nameText = nullptr;
        platform::Text* groupText = nullptr;
        platform::Button* changeNameButton = nullptr;
        platform::Button* changeGroupButton = nullptr;
        platform::Button* submitButton = nullptr;
        platform::Button* yearDropdownButton = nullptr;
        platform::Button* countryDropdownButton = nullptr;
        platform::Dropdown* yearDropdown = nullptr;
        platform::Dropdown* countryDropdown = nullptr;
        platform::Text* title = nullptr;
        platform::Text* nameFieldText = nullptr;
        platform::Text* nameRulesText = nullptr;
        platform::Text* changeNameText = nullptr;
        platform::Text* changeGroupText = nullptr;
        platform::Text* birthYearText = nullptr;
        platform::Text* countryText = nullptr;
        platform::Text* ageText = nullptr;
        platform::Text* footnoteText = nullptr;
        platform::Text* submitText = nullptr;
        platform::Text* nameDescText = nullptr;
        platform::Text* groupDescText = nullptr;
        platform::Text* nameGroupFootnoteText = nullptr;
        platform::Text* groupTitleText = nullptr;
    };
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }
    // The form with its editors below "Container".
    static void BuildTemplate(platform::GameObject& root);

    void SetUIManager(IUIManager* uiManager) override;
    void SetMainGameManager(IMainGameManager* game) { m_mainGameManager = game; }
    void Show() override;
    void Hide() override;
    void InitEntries();
    void SetLanguage();
    void SubmitButtonListener();
    void YearDropdownListener(int value);
    void CountryDropdownListener(int value);
    void YearDropdownButtonListener();
    void CountryDropdownButtonListener();
    void ChangeNameButtonListener();
    void ChangeGroupButtonListener();
    void PlayPopSound();

    // The year the list was built in (Y), and the countries in list order.
    int listYear() const { return m_year; }
    const std::vector<CountryData>& countries() const { return m_countries; }

    void OnEnable() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void SetUp();
    int AccountCountryIndex() const;
    std::string Text(std::string_view key) const;
    IValueEditor* Editor(std::string_view name) const;
    void OpenEditor(std::string_view name, platform::Text* shown, const std::string& value);
    static void ScrollList(platform::Dropdown& dropdown);

    Layout m_layout;
    IUIManager* m_uiManager = nullptr;              // borrowed
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IGameplayManager* m_gameplayManager = nullptr;  // borrowed
    std::vector<CountryData> m_countries;
    int m_year = 0;
    bool m_setUp = false;
};

}  // namespace pimo

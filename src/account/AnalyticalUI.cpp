/*
 * Builds and runs the profile form, on which the player sees a nickname and group and picks a
 * birth year and country. BuildTemplate lays out the widgets and gathers their pointers in a
 * Layout, which RemapReferences redirects in each clone. SetUp, run once, fills the two lists and
 * connects the listeners; Show then loads the account's values and the translated labels.
 * Submitting turns the list positions back into a year and a country code, saves the session and
 * hides the form. Nickname and group go through separate editors instead, opened over the form.
 */
#include "account/AnalyticalUI.hpp"

#include <utility>

#include "account/NameChangeUI.hpp"
#include "account/NameValidation.hpp"
#include "core/CountryList.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/SpritePack.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/IValueEditor.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Button;
using platform::GameObject;
using platform::Vector2;

namespace {

constexpr const char* kFlagPack = "Images/Packed/ui_analytical+leaderboard";

// Takes a text role with the ink colour as default. The type is written platform::Text throughout
// because, inside the class, the plain name Text means the translation lookup AnalyticalUI::Text.
platform::Text& Label(GameObject& parent, std::string name, const Vector2& at, const Vector2& size, Theme::TextRole role,
                      const platform::Color& colour = Theme::kInk) {
    return ScreenTemplates::AddLabel(parent, std::move(name), at, size, role, colour);
}

// Builds a dropdown in its closed state: a rounded card as the target graphic and a caption for
// the chosen entry. It has no options yet; SetUp adds them, since they depend on the current year
// and the country file.
platform::Dropdown& List(GameObject& parent, std::string name, const Vector2& at) {
    GameObject& object = parent.AddChild(std::move(name));
    ScreenTemplates::Place(object, at, Vector2(460.0f, 100.0f));
    platform::Image& picture = object.AddComponent<platform::Image>();
    picture.SetColor(Theme::kCardTop);
    picture.SetGradientBottom(Theme::kCardBottom);
    picture.SetCornerRadius(Theme::kSmallCorner);
    picture.SetOutline(3.0f, Theme::kCardEdge);
    platform::Dropdown& dropdown = object.AddComponent<platform::Dropdown>();
    dropdown.SetTargetGraphic(&picture);
    platform::Text& caption = ScreenTemplates::AddLabel(object, "Label", Vector2(0.0f), Vector2(420.0f, 84.0f),
                                                        Theme::FontSize(Theme::TextRole::Label));
    dropdown.SetCaptionText(&caption);
    dropdown.SetItemHeight(90.0f);
    return dropdown;
}

}  // namespace

// Runs on the template's root, not on a live form, so it sets no translated text and connects no
// listeners. Each widget needed later is kept in the Layout; a pointer added there must also be
// added to RemapReferences.
void AnalyticalUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    Layout l;
    GameObject& panel = root.AddChild("Panel");
    ScreenTemplates::Stretch(panel);
    platform::Image& backdrop = panel.AddComponent<platform::Image>();
    backdrop.SetColor(Theme::kPanel);
    backdrop.SetGradientBottom(Theme::kPanelBottom);
    using Role = Theme::TextRole;
    l.title = &Label(root, "title", Vector2(0.0f, 840.0f), Vector2(960.0f, 130.0f), Role::Title);

    GameObject& names = ScreenTemplates::AddPanel(root, "Names", Vector2(0.0f, 430.0f), Vector2(980.0f, 620.0f)).gameObject();
    l.nameFieldText = &Label(names, "nameFieldText", Vector2(-330.0f, 240.0f), Vector2(260.0f, 80.0f), Role::Caption,
                             Theme::kInkSoft);
    l.nameText = &Label(names, "nameText", Vector2(-60.0f, 240.0f), Vector2(380.0f, 90.0f), Role::Heading);
    // The last argument is an output: AddButton creates the button's label and stores its pointer
    // there, so SetLanguage can translate it later.
    l.changeNameButton = &ScreenTemplates::AddButton(names, "ChangeNameButtonListener", Vector2(320.0f, 240.0f),
                                                     Vector2(260.0f, 96.0f), l.changeNameText);
    l.nameRulesText = &Label(names, "nameRulesText", Vector2(0.0f, 160.0f), Vector2(900.0f, 56.0f), Role::Caption,
                             Theme::kInkSoft);
    l.nameDescText = &Label(names, "nameDescText", Vector2(0.0f, 95.0f), Vector2(900.0f, 70.0f), Role::Caption,
                            Theme::kInkSoft);
    l.groupTitleText = &Label(names, "groupTitleText", Vector2(-330.0f, -10.0f), Vector2(260.0f, 80.0f), Role::Caption,
                              Theme::kInkSoft);
    l.groupText = &Label(names, "groupText", Vector2(-60.0f, -10.0f), Vector2(380.0f, 90.0f), Role::Heading);
    l.changeGroupButton = &ScreenTemplates::AddButton(names, "ChangeGroupButtonListener", Vector2(320.0f, -10.0f),
                                                      Vector2(260.0f, 96.0f), l.changeGroupText);
    l.groupDescText = &Label(names, "groupDescText", Vector2(0.0f, -120.0f), Vector2(900.0f, 110.0f), Role::Caption,
                             Theme::kInkSoft);
    l.nameGroupFootnoteText = &Label(names, "nameGroupFootnoteText", Vector2(0.0f, -240.0f), Vector2(900.0f, 70.0f),
                                     Role::Caption, Theme::kInkSoft);

    GameObject& about = ScreenTemplates::AddPanel(root, "About", Vector2(0.0f, -220.0f), Vector2(980.0f, 560.0f)).gameObject();
    // Receives the label of each arrow button in turn. It is reused, so the first label has to be
    // finished before the second AddButton call overwrites the pointer. The arrows are not kept in
    // the Layout because their text is the same in every language.
    platform::Text* arrow = nullptr;
    l.birthYearText = &Label(about, "birthYearText", Vector2(-250.0f, 180.0f), Vector2(420.0f, 90.0f), Role::Label);
    l.yearDropdown = &List(about, "yearDropdown", Vector2(160.0f, 180.0f));
    l.yearDropdownButton = &ScreenTemplates::AddButton(about, "YearDropdownButtonListener", Vector2(430.0f, 180.0f),
                                                       Vector2(90.0f, 90.0f), arrow);
    arrow->SetText("v");
    arrow->SetRichText(false);
    l.countryText = &Label(about, "countryText", Vector2(-250.0f, 50.0f), Vector2(420.0f, 90.0f), Role::Label);
    l.countryDropdown = &List(about, "countryDropdown", Vector2(160.0f, 50.0f));
    l.countryDropdownButton = &ScreenTemplates::AddButton(about, "CountryDropdownButtonListener", Vector2(430.0f, 50.0f),
                                                          Vector2(90.0f, 90.0f), arrow);
    arrow->SetText("v");
    arrow->SetRichText(false);
    l.ageText = &Label(about, "ageText", Vector2(0.0f, -90.0f), Vector2(900.0f, 110.0f), Role::Caption, Theme::kInkSoft);
    l.footnoteText = &Label(about, "footnoteText", Vector2(0.0f, -200.0f), Vector2(900.0f, 80.0f), Role::Caption,
                            Theme::kInkSoft);

    l.submitButton = &ScreenTemplates::AddButton(root, "SubmitButtonListener", Vector2(0.0f, -700.0f),
                                                 Vector2(560.0f, 170.0f), l.submitText, Theme::ButtonKind::Primary);

    // The editors, where the back key looks for them.
    GameObject& container = root.AddChild("Container");
    ScreenTemplates::Stretch(container);
    // Editor finds these by the path "Container/" plus the name given here, so the container's
    // name and both of these names must match the strings used in the button listeners.
    NameChangeUI::Build<NameChangeUI>(container, "NameChangeUI");
    NameChangeUI::Build<GroupChangeUI>(container, "GroupChangeUI");
    // Handed over last, when all the pointers above have been filled in.
    root.AddComponent<AnalyticalUI>().SetLayout(l);
}

// After a clone is made, its Layout still points at the widgets of the object it was copied from.
// This swaps each pointer for its counterpart in the copy; a field left out would make the clone
// write to the template's widget.
void AnalyticalUI::RemapReferences(const platform::CloneMap& map) {
    Layout& l = m_layout;
    // The list holds addresses of the fields, not the pointers in them, so that RemapInPlace can
    // replace the field itself.
    for (platform::Text** t :
         {&l.nameText, &l.groupText, &l.title, &l.nameFieldText, &l.nameRulesText, &l.changeNameText, &l.changeGroupText,
          &l.birthYearText, &l.countryText, &l.ageText, &l.footnoteText, &l.submitText, &l.nameDescText,
          &l.groupDescText, &l.nameGroupFootnoteText, &l.groupTitleText})
        map.RemapInPlace(*t);
    for (Button** b : {&l.changeNameButton, &l.changeGroupButton, &l.submitButton, &l.yearDropdownButton,
                       &l.countryDropdownButton})
        map.RemapInPlace(*b);
    map.RemapInPlace(l.yearDropdown);
    map.RemapInPlace(l.countryDropdown);
}

// Derives the game and gameplay managers from the screen manager, so the three stay consistent;
// passing null clears them all. It does not run SetUp: that waits for the next OnEnable or Show.
void AnalyticalUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_gameplayManager = m_mainGameManager ? m_mainGameManager->gameplayManager() : nullptr;
}

void AnalyticalUI::OnEnable() {
    // Not while the screen manager creates it: the language table is read only later.
    if (!m_setUp && m_uiManager) SetUp();
}

// Must run only once, as a second run would connect every listener twice and one tap would act two
// times. Both callers check m_setUp, which is set at the very start.
void AnalyticalUI::SetUp() {
    m_setUp = true;
    Layout& l = m_layout;
    // Kept for the life of the form: InitEntries and SubmitButtonListener convert between years
    // and list positions with it, so it must stay the year the list was built from.
    m_year = platform::Clocks::LocalNow().Year();
    if (l.yearDropdown) {
        l.yearDropdown->ClearOptions();
        std::vector<std::string> years;
        // Newest year first, so entry i means m_year - kNewestAge - i. If m_year were 2025 and
        // kNewestAge 10, entry 0 would be 2015 and entry 15 would be 2000. Both ends are included.
        for (int year = m_year - kNewestAge; year >= m_year - kOldestAge; --year) years.push_back(std::to_string(year));
        l.yearDropdown->AddOptions(years);
    }
    // If the file cannot be loaded the list is simply empty: the dropdown has no entries and
    // submitting leaves the account's country as it was.
    const std::optional<CountryList> list = CountryList::Load("Countries");
    m_countries = list ? list->CountryDataList() : std::vector<CountryData>{};
    if (l.countryDropdown) {
        l.countryDropdown->ClearOptions();
        const platform::SpritePack flags = platform::SpritePack::Load(kFlagPack);
        // One option per country in the order of m_countries, which lets the dropdown's value
        // serve directly as an index into that vector. Skipping or sorting entries here alone
        // would save the wrong country.
        for (const CountryData& country : m_countries)
            l.countryDropdown->AddOption({Text(country.Label()), flags.FindIgnoreCase("icon_flag_" + country.FileName())});
        // Needs m_countries to be filled already, as the index is looked up there.
        l.countryDropdown->SetValueWithoutNotify(AccountCountryIndex());
        l.countryDropdown->RefreshShownValue();
    }
    // These listeners capture this, so they must not outlive the form; OnDestroy removes them.
    if (l.submitButton) l.submitButton->onClick().AddListener([this] { SubmitButtonListener(); });
    if (l.yearDropdown) l.yearDropdown->onValueChanged().AddListener([this](int v) { YearDropdownListener(v); });
    if (l.countryDropdown) l.countryDropdown->onValueChanged().AddListener([this](int v) { CountryDropdownListener(v); });
    if (l.yearDropdownButton) l.yearDropdownButton->onClick().AddListener([this] { YearDropdownButtonListener(); });
    if (l.countryDropdownButton)
        l.countryDropdownButton->onClick().AddListener([this] { CountryDropdownButtonListener(); });
    if (l.changeNameButton) l.changeNameButton->onClick().AddListener([this] { ChangeNameButtonListener(); });
    if (l.changeGroupButton) l.changeGroupButton->onClick().AddListener([this] { ChangeGroupButtonListener(); });
}

// Clears the complete listener lists of these widgets, so a listener added to them by other code
// goes too. The null checks cover a Layout that was never filled.
void AnalyticalUI::OnDestroy() {
    Layout& l = m_layout;
    for (Button* b : {l.changeNameButton, l.changeGroupButton, l.submitButton, l.yearDropdownButton,
                      l.countryDropdownButton})
        if (b) b->onClick().RemoveAllListeners();
    for (platform::Dropdown* d : {l.yearDropdown, l.countryDropdown})
        if (d) d->onValueChanged().RemoveAllListeners();
}

// Activates first, which can trigger SetUp through OnEnable, and then fills in values and labels.
// Both are refreshed at each call, so a change of account or language shows the next time the form
// opens.
void AnalyticalUI::Show() {
    gameObject().SetActive(true);
    InitEntries();
    SetLanguage();
}

void AnalyticalUI::Hide() { gameObject().SetActive(false); }

// Finds the list position of the account's country by its code. An account without a code gets
// Indonesia, matched by name. If nothing matches, or the list is empty, the result is 0, so the
// caller cannot tell that case from the first country.
int AnalyticalUI::AccountCountryIndex() const {
    const std::string code = m_mainGameManager ? m_mainGameManager->playerSession().PlayerAccount().country : std::string();
    for (std::size_t i = 0; i < m_countries.size(); ++i)
        if (code.empty() ? m_countries[i].CountryName() == "Indonesia" : m_countries[i].CountryCode() == code)
            return static_cast<int>(i);
    return 0;
}

// Loads the form from the account, dropping any year or country picked earlier but not submitted.
// Without a game manager there is no account to read, so it does nothing. SetUp has to come first
// because the positions set below refer to the lists it fills.
void AnalyticalUI::InitEntries() {
    if (!m_mainGameManager) return;
    if (!m_setUp) SetUp();
    const PlayerAccount& account = m_mainGameManager->playerSession().PlayerAccount();
    Layout& l = m_layout;
    // Names are typed by players and the label reads markup, so they are escaped: a nickname of
    // "<b>" is shown as those three characters.
    if (l.nameText) l.nameText->SetText(platform::Text::Escape(account.nickname));
    if (l.groupText) l.groupText->SetText(platform::Text::Escape(account.group_name));
    if (l.yearDropdown) {
        // A birth year of 0 or below counts as not given, and the form then proposes the year that
        // matches kDefaultAge.
        const int birth = account.birthyear > 0 ? account.birthyear : m_year - kDefaultAge;
        // The reverse of the list's order: with m_year 2025 and kNewestAge 10, a birth year of
        // 2000 gives 2015 - 2000 = 15. Setting it without notifying keeps YearDropdownListener,
        // and so its pop sound, from running when the form opens.
        l.yearDropdown->SetValueWithoutNotify((m_year - kNewestAge) - birth);
        l.yearDropdown->RefreshShownValue();
    }
    if (l.countryDropdown) {
        l.countryDropdown->SetValueWithoutNotify(AccountCountryIndex());
        l.countryDropdown->RefreshShownValue();
    }
}

// Looks for a translation in the screen manager's language first, then in the game manager's. With
// neither, the key itself is returned, so a label still shows something.
std::string AnalyticalUI::Text(std::string_view key) const {
    if (m_uiManager) return m_uiManager->GetLanguage().GetText(key);
    return m_mainGameManager ? m_mainGameManager->language().GetText(key) : std::string(key);
}

void AnalyticalUI::SetLanguage() {
    const Layout& l = m_layout;
    // Pairs each label with its finished text, so one loop can do the null check for all of them.
    // The name rules are a pattern into which the maximum nickname length is formatted, keeping
    // the hint in step with the validation constant.
    const std::pair<platform::Text*, std::string> labels[] = {
        {l.title, Text(LangID::LABEL_ANALYTICS_QUESTION)},
        {l.nameFieldText, Text(LangID::LABEL_ANALYTICS_NAME)},
        {l.nameRulesText, platform::Format(Text(LangID::LABEL_SETTINGS_CHANGE_NAME_HINT), NameValidation::kNicknameMaxLength)},
        {l.changeNameText, Text(LangID::LABEL_GENERAL_CHANGE)},
        {l.changeGroupText, Text(LangID::LABEL_GENERAL_CHANGE)},
        {l.birthYearText, Text(LangID::LABEL_ANALYTICS_BIRTH)},
        {l.countryText, Text(LangID::LABEL_ANALYTICS_COUNTRY)},
        {l.ageText, Text(LangID::LABEL_ANALYTICS_AGE_DISCLAIMER)},
        {l.footnoteText, Text(LangID::LABEL_ANALYTICS_FOOTNOTE)},
        {l.submitText, Text(LangID::LABEL_ANALYTICS_SUBMIT_BUTTON)},
        {l.nameDescText, Text(LangID::LABEL_SETTINGS_CHANGE_NAME_DESC)},
        {l.groupDescText, Text(LangID::LABEL_SETTINGS_CHANGE_GROUP_DESC)},
        {l.nameGroupFootnoteText, Text(LangID::LABEL_ANALYTICS_NAME_FOOTNOTE)},
        {l.groupTitleText, Text(LangID::LABEL_SETTING_GROUP)},
    };
    for (const auto& [text, value] : labels)
        if (text) text->SetText(value);
}

// Writes the chosen year and country into the account, then saves. Nickname and group are not
// touched here. Without a game manager it returns before Hide, so the form stays open.
void AnalyticalUI::SubmitButtonListener() {
    PlayPopSound();
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    session.SetAnalyticalFormFilled(true);
    // Turns the position back into a year, the inverse of InitEntries: position 15 with a newest
    // year of 2015 gives 2000.
    if (m_layout.yearDropdown) session.PlayerAccount().birthyear = (m_year - kNewestAge) - m_layout.yearDropdown->value();
    // -1 stands for a missing dropdown. Together with the range check below it means the stored
    // country is replaced only when the value really points into m_countries, which also covers an
    // empty list.
    const int country = m_layout.countryDropdown ? m_layout.countryDropdown->value() : -1;
    if (country >= 0 && country < static_cast<int>(m_countries.size()))
        session.PlayerAccount().country = m_countries[static_cast<std::size_t>(country)].CountryCode();
    // Must be set before SaveSession, so that the saved session already marks the changed profile
    // as not sent.
    session.SetProfileSent(false);
    m_mainGameManager->SaveSession();
    Hide();
}

// Only sounds and closes the list. The new value is ignored because SubmitButtonListener reads it
// from the dropdown, so a pick changes nothing in the account until then.
void AnalyticalUI::YearDropdownListener(int) {
    PlayPopSound();
    if (m_layout.yearDropdown) m_layout.yearDropdown->Hide();
}

void AnalyticalUI::CountryDropdownListener(int) {
    PlayPopSound();
    if (m_layout.countryDropdown) m_layout.countryDropdown->Hide();
}

// Opens the list and scrolls it towards the current choice, which in a long list could otherwise
// be out of view. Show comes first because the list object is asked for only once it is open.
void AnalyticalUI::ScrollList(platform::Dropdown& dropdown) {
    dropdown.Show();
    const int count = static_cast<int>(dropdown.options().size());
    GameObject* list = dropdown.list();
    platform::ScrollRect* scroll = list ? list->GetComponent<platform::ScrollRect>() : nullptr;
    // The scroll position is 1 at the top and 0 at the bottom, so the fraction is subtracted from
    // 1: entry 20 of 80 gives 0.75. Checking count avoids a division by zero for an empty list.
    if (scroll && count > 0)
        scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(dropdown.value()) / static_cast<float>(count));
}

void AnalyticalUI::YearDropdownButtonListener() {
    PlayPopSound();
    if (m_layout.yearDropdown) ScrollList(*m_layout.yearDropdown);
}

void AnalyticalUI::CountryDropdownButtonListener() {
    PlayPopSound();
    if (m_layout.countryDropdown) ScrollList(*m_layout.countryDropdown);
}

// Returns the editor through its common interface, so name and group are handled alike. The result
// is null if either the child or its editor component is missing.
IValueEditor* AnalyticalUI::Editor(std::string_view name) const {
    platform::Transform* child = transform().Find(std::string("Container/") + std::string(name));
    return child ? child->gameObject().GetComponent<IValueEditor>() : nullptr;
}

// Prepares an editor and then makes it visible. shown is the label on this form that belongs to
// the edited value.
void AnalyticalUI::OpenEditor(std::string_view name, platform::Text* shown, const std::string& value) {
    PlayPopSound();
    IValueEditor* editor = Editor(name);
    if (!editor) {
        platform::Log::Warning("AnalyticalUI: no " + std::string(name));
        return;
    }
    // Both are set before the object is activated, so the editor already has its label and value
    // when it is enabled.
    editor->SetNameText(shown);
    editor->SetName(value);
    // The result of Find needs no check here: Editor has just found a component on the child at
    // this same path.
    transform().Find(std::string("Container/") + std::string(name))->gameObject().SetActive(true);
}

// Passes the nickname as stored, not the escaped text of the label, since the editor works on the
// real characters.
void AnalyticalUI::ChangeNameButtonListener() {
    if (m_mainGameManager)
        OpenEditor("NameChangeUI", m_layout.nameText, m_mainGameManager->playerSession().PlayerAccount().nickname);
}

void AnalyticalUI::ChangeGroupButtonListener() {
    if (m_mainGameManager)
        OpenEditor("GroupChangeUI", m_layout.groupText, m_mainGameManager->playerSession().PlayerAccount().group_name);
}

// Does nothing without a game manager, so listeners can call it before making their own check.
void AnalyticalUI::PlayPopSound() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP);
}

}  // namespace pimo

/*
 * Builds the nickname and group editors as scene objects and runs them from typing to stored
 * value. Build lays out the parts and hands them over as a Layout; the first activation wires the
 * listeners. Typed text goes through ValidateName, which sets the message, the confirmation text
 * and the OK button. OkButtonListener opens the confirmation, and ConfirmationYesButtonListener
 * checks once more, calls the virtual Commit, closes the panel and then asks SecuredAccountManager
 * for the upload. GroupChangeUI supplies its own length limit, title and description keys and
 * Commit.
 */
#include "account/NameChangeUI.hpp"

#include "account/SecuredAccountManager.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/PlayerSession.hpp"
#include "platform/input/Input.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Color.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/text/InvariantText.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "shell/ScreenTemplates.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

// The resource's "bannedWords" list; empty (logged) when it is missing or not a list of texts.
std::vector<std::string> ReadBannedWords() {
    std::vector<std::string> words;
    const std::optional<std::string> text = platform::Resources::LoadText(NameChangeUI::kBannedWordsResource);
    const std::optional<platform::json::JsonValue> parsed = text ? platform::json::ParseJson(*text) : std::nullopt;
    // The list points into `parsed`, so `parsed` has to stay alive until the loop below has copied
    // the words.
    const platform::json::JsonValue* list =
        parsed && parsed->is_object() ? platform::json::Find(*parsed, "bannedWords") : nullptr;
    if (!list || !list->is_array()) {
        platform::Log::Warning("NameChangeUI: no banned-word list in \"BannedWords\"");
        return words;
    }
    // Entries that are not texts are skipped one by one; they do not void the rest of the list.
    for (const platform::json::JsonValue& word : *list)
        if (word.is_string()) words.push_back(word.get<std::string>());
    return words;
}

// A part that the layout leaves null is passed over, so callers need no check of their own.
void SetText(platform::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

// Creates a dimmed full-size root with the editor window and, as a later child, the confirmation
// panel. The parts are collected in a local Layout that the new component receives at the end. The
// root is returned inactive; the caller activates it to open the editor.
template <class Editor>
Editor& NameChangeUI::Build(GameObject& parent, std::string name) {
    GameObject& root = parent.AddChild(name);
    ScreenTemplates::Stretch(root);
    root.AddComponent<platform::Image>().SetColor(Color::Black.WithAlpha(0.6f));
    GameObject& window = root.AddChild("Window");
    ScreenTemplates::Place(window, Vector2(0.0f, 100.0f), Vector2(900.0f, 900.0f));
    window.AddComponent<platform::Image>().SetColor(Color::FromBytes(255, 248, 231));

    Layout layout;
    layout.titleText = &ScreenTemplates::AddLabel(window, "Title", Vector2(0.0f, 370.0f), Vector2(800.0f, 90.0f), 56.0f);
    layout.descText = &ScreenTemplates::AddLabel(window, "Description", Vector2(0.0f, 250.0f), Vector2(800.0f, 130.0f), 36.0f);
    GameObject& field = window.AddChild("InputField");
    ScreenTemplates::Place(field, Vector2(0.0f, 110.0f), Vector2(760.0f, 110.0f));
    field.AddComponent<platform::Image>().SetColor(Color::White);
    layout.inputField = &field.AddComponent<platform::InputField>();
    platform::Text& typed = ScreenTemplates::AddLabel(field, "Text", Vector2(0.0f), Vector2(720.0f, 100.0f), 44.0f);
    typed.SetRichText(false);  // what the player types is shown as typed
    layout.inputField->SetTextComponent(&typed);
    layout.placeHolderText = &ScreenTemplates::AddLabel(field, "Placeholder", Vector2(0.0f), Vector2(720.0f, 100.0f), 40.0f);
    layout.placeHolderText->SetColor(Color::Gray);
    layout.inputField->SetPlaceholder(layout.placeHolderText);
    layout.hintText = &ScreenTemplates::AddLabel(window, "Hint", Vector2(0.0f, -10.0f), Vector2(800.0f, 70.0f), 32.0f);
    layout.errorText = &ScreenTemplates::AddLabel(window, "ErrorText", Vector2(0.0f, -90.0f), Vector2(800.0f, 70.0f), 34.0f);
    layout.okButton = &ScreenTemplates::AddButton(window, "okButton", Vector2(180.0f, -300.0f), Vector2(300.0f, 120.0f),
                                                  layout.okText);
    platform::Text* closeLabel = nullptr;
    layout.closeButton = &ScreenTemplates::AddButton(window, "CloseButtonListener", Vector2(-180.0f, -300.0f),
                                                     Vector2(300.0f, 120.0f), closeLabel);
    // This label is not kept in the layout, so SetLangText never touches it and it reads the same
    // in every language.
    closeLabel->SetText("X");

    // "NameChangeUI" confirms in "NameChangeConfirmationUI", as the back key finds it.
    const std::string stem = name.ends_with("UI") ? name.substr(0, name.size() - 2) : name;
    GameObject& confirm = root.AddChild(stem + "ConfirmationUI");
    ScreenTemplates::Stretch(confirm);
    confirm.AddComponent<platform::Image>().SetColor(Color::Black.WithAlpha(0.4f));
    GameObject& box = confirm.AddChild("Window");
    ScreenTemplates::Place(box, Vector2(0.0f, 100.0f), Vector2(820.0f, 560.0f));
    box.AddComponent<platform::Image>().SetColor(Color::FromBytes(255, 248, 231));
    layout.confirmText = &ScreenTemplates::AddLabel(box, "Confirm", Vector2(0.0f, 170.0f), Vector2(760.0f, 100.0f), 44.0f);
    layout.confirmationText = &ScreenTemplates::AddLabel(box, "Value", Vector2(0.0f, 40.0f), Vector2(760.0f, 100.0f), 52.0f);
    // ValidateName writes the typed name here unescaped; with rich text off, a "<" in it stays a
    // plain character.
    layout.confirmationText->SetRichText(false);
    layout.confirmationYesButton = &ScreenTemplates::AddButton(box, "confirmationYesButton", Vector2(180.0f, -170.0f),
                                                               Vector2(300.0f, 120.0f), layout.yesButtonText);
    layout.confirmationNoButton = &ScreenTemplates::AddButton(box, "ConfirmationNoButtonListener", Vector2(-180.0f, -170.0f),
                                                              Vector2(300.0f, 120.0f), layout.noButtonText);
    // Starts closed, so the first opening of the editor shows the input field and not the
    // confirmation.
    confirm.SetActive(false);
    layout.confirmationPanel = &confirm;

    // Added while inactive, so that its first activation finds the layout.
    root.SetActive(false);
    Editor& editor = root.AddComponent<Editor>();
    editor.SetLayout(layout);
    return editor;
}

// The template's body is in this source file, so each editor type has to be instantiated here. A
// further editor class needs its own line, or callers elsewhere fail to link.
template NameChangeUI& NameChangeUI::Build<NameChangeUI>(GameObject&, std::string);
template GroupChangeUI& NameChangeUI::Build<GroupChangeUI>(GameObject&, std::string);

// Points every Layout entry at the clone's own parts. A pointer added to Layout needs a line here
// too; otherwise a cloned panel would keep driving the part of the panel it was copied from.
void NameChangeUI::RemapReferences(const platform::CloneMap& map) {
    Layout& l = m_layout;
    map.RemapInPlace(l.titleText);
    map.RemapInPlace(l.confirmText);
    map.RemapInPlace(l.yesButtonText);
    map.RemapInPlace(l.noButtonText);
    map.RemapInPlace(l.placeHolderText);
    map.RemapInPlace(l.descText);
    map.RemapInPlace(l.hintText);
    map.RemapInPlace(l.inputField);
    map.RemapInPlace(l.errorText);
    map.RemapInPlace(l.confirmationText);
    map.RemapInPlace(l.confirmationPanel);
    map.RemapInPlace(l.confirmationYesButton);
    map.RemapInPlace(l.confirmationNoButton);
    map.RemapInPlace(l.okButton);
    map.RemapInPlace(l.okText);
    map.RemapInPlace(l.closeButton);
}

// Looks the manager up on first use and keeps it. While none is found the result is null and the
// next call tries again, so callers have to check it.
IMainGameManager* NameChangeUI::game() {
    if (!m_mainGameManager) m_mainGameManager = IMainGameManager::Instance();
    return m_mainGameManager;
}

void NameChangeUI::Wire() {
    // First activation: the banned words and the wiring.
    if (m_wired) return;
    // OnEnable calls this on every opening. Without the flag each opening would add the listeners
    // again, and one click would then run its handler several times.
    m_wired = true;
    // Words given earlier through SetBannedWords stay in force; the resource is read only when the
    // list is still empty.
    if (m_bannedWords.empty()) m_bannedWords = ReadBannedWords();
    if (m_layout.inputField)
        m_layout.inputField->onValueChanged().AddListener([this](const std::string& value) { InputFieldValueChangedListener(value); });
    if (m_layout.confirmationYesButton)
        m_layout.confirmationYesButton->onClick().AddListener([this] { ConfirmationYesButtonListener(); });
    if (m_layout.confirmationNoButton)
        m_layout.confirmationNoButton->onClick().AddListener([this] { ConfirmationNoButtonListener(); });
    if (m_layout.okButton) m_layout.okButton->onClick().AddListener([this] { OkButtonListener(); });
    if (m_layout.closeButton) m_layout.closeButton->onClick().AddListener([this] { CloseButtonListener(); });
}

void NameChangeUI::OnDestroy() {
    if (m_layout.inputField) m_layout.inputField->onValueChanged().RemoveAllListeners();
    if (m_layout.confirmationYesButton) m_layout.confirmationYesButton->onClick().RemoveAllListeners();
}

void NameChangeUI::OnEnable() {
    // Wire comes first because it loads the banned words that ValidateName checks against. The
    // validation then covers text that was set before any listener existed, so message and OK
    // button fit the field from the start.
    Wire();
    ValidateName(m_layout.inputField ? m_layout.inputField->text() : std::string());
    SetLangText();
}

void NameChangeUI::SetNameText(platform::Text* text) { m_nameText = text; }

void NameChangeUI::SetName(std::string_view name) {
    // Before the first activation nothing listens to the field, so the verdict on this text comes
    // from OnEnable.
    if (m_layout.inputField) m_layout.inputField->SetText(name);
}

void NameChangeUI::InputFieldValueChangedListener(const std::string& value) { ValidateName(value); }

// Sets message, message colour and OK button from one verdict, so the three cannot disagree.
// MaxLength is virtual: an 11-letter name passes in the nickname editor (limit 18), while the
// group editor reports TooLong with the number 10.
NameValidation NameChangeUI::ValidateName(std::string_view value) {
    const NameValidation verdict = NameValidation::Check(value, MaxLength(), m_bannedWords);
    // The trimmed name is written on every check, even for a refused one, so the confirmation
    // panel already holds the current value when OK opens it.
    SetText(m_layout.confirmationText, NameValidation::Trim(value));
    const GameLanguage* language = game() ? &game()->language() : nullptr;
    // Without a game manager the key itself serves as the text, so a message still appears.
    auto text = [&](std::string_view key) { return language ? language->GetText(key) : std::string(key); };
    std::string message;
    switch (verdict.verdict) {
        case NameValidation::Verdict::Banned:
            message = platform::Format(text(LangID::LABEL_SETTINGS_CHANGE_NAME_FAILED), verdict.bannedWord);
            break;
        case NameValidation::Verdict::TooShort:
            message = platform::Format(text(LangID::LABEL_SETTINGS_CHANGE_NAME_MIN), NameValidation::kMinLength);
            break;
        case NameValidation::Verdict::TooLong:
            message = platform::Format(text(LangID::LABEL_SETTINGS_CHANGE_NAME_MAX), MaxLength());
            break;
        case NameValidation::Verdict::Valid: message = text(LangID::LABEL_SETTINGS_CHANGE_NAME_SUCCESS); break;
    }
    if (m_layout.errorText) {
        // The message can contain a banned word from the list, so it is escaped as a whole and a
        // "<" in it shows literally.
        m_layout.errorText->SetText(platform::Text::Escape(message));
        m_layout.errorText->SetColor(verdict.valid() ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));
    }
    if (m_layout.okButton) m_layout.okButton->SetInteractable(verdict.valid());
    return verdict;
}

std::string_view NameChangeUI::TitleKey() const { return LangID::LABEL_SETTINGS_CHANGE_NAME; }
std::string_view NameChangeUI::DescKey() const { return LangID::LABEL_SETTINGS_CHANGE_NAME_DESC; }
std::string_view GroupChangeUI::TitleKey() const { return LangID::LABEL_SETTINGS_CHANGE_GROUP; }
std::string_view GroupChangeUI::DescKey() const { return LangID::LABEL_SETTINGS_CHANGE_GROUP_DESC; }

// Does nothing without a game manager, which leaves the labels as they were. Title and description
// come through the virtual keys, and the hint is formatted with the editor's own limit, so
// GroupChangeUI needs no version of this method.
void NameChangeUI::SetLangText() {
    IMainGameManager* manager = game();
    if (!manager) return;
    const GameLanguage& language = manager->language();
    SetText(m_layout.titleText, language.GetText(TitleKey()));
    SetText(m_layout.confirmText, language.GetText(LangID::LABEL_SETTINGS_CHANGE_NAME_CONFIRM));
    SetText(m_layout.yesButtonText, language.GetText(LangID::LABEL_GENERAL_YES));
    SetText(m_layout.noButtonText, language.GetText(LangID::LABEL_GENERAL_NO));
    SetText(m_layout.placeHolderText, language.GetText(LangID::LABEL_SETTINGS_CHANGE_NAME_EMPTY));
    SetText(m_layout.descText, language.GetText(DescKey()));
    SetText(m_layout.hintText, platform::Format(language.GetText(LangID::LABEL_SETTINGS_CHANGE_NAME_HINT), MaxLength()));
    SetText(m_layout.okText, language.GetText(LangID::LABEL_GENERAL_OK));
}

void NameChangeUI::OkButtonListener() {
    // Checks the field afresh and does not rely on the button state, so a call from elsewhere
    // cannot open the confirmation for a refused name.
    if (!ValidateName(m_layout.inputField ? m_layout.inputField->text() : std::string()).valid()) return;
    if (m_layout.confirmationPanel) m_layout.confirmationPanel->SetActive(true);
}

void NameChangeUI::ConfirmationNoButtonListener() {
    if (m_layout.confirmationPanel) m_layout.confirmationPanel->SetActive(false);
}

// Goes back one step at a time: with the confirmation open, the first call closes just that and a
// second one closes the editor.
void NameChangeUI::CloseButtonListener() {
    if (m_layout.confirmationPanel && m_layout.confirmationPanel->activeSelf())
        m_layout.confirmationPanel->SetActive(false);
    else
        gameObject().SetActive(false);
}

void NameChangeUI::ConfirmationYesButtonListener() {
    // Stored without outer blanks, which is the same form that Check measures and the confirmation
    // shows.
    const std::string value = NameValidation::Trim(m_layout.inputField ? m_layout.inputField->text() : std::string());
    // Only a valid name is ever stored (the OK button leads here only then).
    if (!NameValidation::Check(value, MaxLength(), m_bannedWords).valid()) return;
    const std::string shown = Commit(value);
    // Commit may return another form than was typed, such as a group in capitals. The field is
    // held weakly, so one that has been destroyed in the meantime is skipped.
    if (platform::Text* field = m_nameText.get()) field->SetText(platform::Text::Escape(shown));
    if (m_layout.confirmationPanel) m_layout.confirmationPanel->SetActive(false);
    gameObject().SetActive(false);
    // Comes after Commit, so the account already holds the new value when the upload is asked for.
    // Without an account manager no upload starts and the sent marker stays cleared.
    if (SecuredAccountManager* account = SecuredAccountManager::TryInstance()) {
        if (dynamic_cast<GroupChangeUI*>(this))
            account->SendGroupToServer();
        else
            account->SendNicknameToServer();
    }
}

std::string NameChangeUI::Commit(const std::string& value) {
    IMainGameManager* manager = game();
    if (!manager) return value;
    manager->playerSession().PlayerAccount().nickname = value;
    // Cleared before saving, so the saved session records that this name still has to reach the
    // server. NewAccountManager::OnResultSyncAccount keeps an unsent local nickname once the
    // analytical form is filled.
    manager->playerSession().SetNicknameSent(false);
    manager->SaveSession();
    return value;
}

// Stores the group in capitals, "abc" as "ABC", and returns that form so that the caller's field
// matches the account.
std::string GroupChangeUI::Commit(const std::string& value) {
    const std::string upper = platform::InvariantText::ToUpper(value);
    IMainGameManager* manager = game();
    if (!manager) return upper;
    PlayerAccount& account = manager->playerSession().PlayerAccount();
    account.group_name = upper;
    // The number belonged to the previous group name; a successful group upload fills it in again
    // from the reply.
    account.group_no.clear();
    manager->playerSession().SetGroupSent(false);
    manager->SaveSession();
    return upper;
}

}  // namespace pimo

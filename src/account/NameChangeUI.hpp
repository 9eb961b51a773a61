#pragma once
// The nickname editor and, as GroupChangeUI, the group editor: small panels
// that the settings screen and the first-start profile form open with the
// current value. Each checks the typed text on every change (banned words,
// then 3 to 18 or 10 UTF-16 units, after trimming), leads through a
// confirmation panel, stores the value in the account with its sent marker
// cleared, saves, and starts its upload.
//
// A caller opens it by setting nameText, calling SetName with the current
// value and activating the panel. The OK button opens the confirmation; its
// no button and Escape close it.
#include <string>
#include <string_view>
#include <vector>

#include "account/NameValidation.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"
#include "shell/IValueEditor.hpp"

namespace pimo {

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

class IMainGameManager;

class NameChangeUI : public platform::Component, public IValueEditor {
public:
    PIMO_COMPONENT(NameChangeUI)

    static constexpr const char* kBannedWordsResource = "BannedWords";

    // The parts of the panel (set by the template).
    struct Layout {
        platform::Text* titleText = nullptr;
        platform::Text* confirmText = nullptr;
        platform::Text* yesButtonText = nullptr;
        platform::Text* noButtonText = nullptr;
        platform::Text* placeHolderText = nullptr;
        platform::Text* descText = nullptr;
        platform::Text* hintText = nullptr;
        platform::InputField* inputField = nullptr;
        platform::Text* errorText = nullptr;
        platform::Text* confirmationText = nullptr;
        platform::GameObject* confirmationPanel = nullptr;
        platform::Button* confirmationYesButton = nullptr;
        platform::Button* confirmationNoButton = nullptr;
        platform::Button* okButton = nullptr;
        platform::Text* okText = nullptr;
        platform::Button* closeButton = nullptr;
    };

    // Builds the panel below `root` (named `name`, with its confirmation child
    // `name` less its "UI" + "ConfirmationUI"), inactive, and returns its component.
    template <class Editor>
    static Editor& Build(platform::GameObject& parent, std::string name);

    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }

    // The caller's field that shows the value after a confirmed change.
    platform::Text* nameText() const { return m_nameText.get(); }
    void SetNameText(platform::Text* text) override;
    void SetName(std::string_view name) override;
    // The game manager; found in the scene when not set.
    void SetMainGameManager(IMainGameManager* game) { m_mainGameManager = game; }

    void InputFieldValueChangedListener(const std::string& value);
    // Checks `value` and shows the verdict: the OK button is enabled only for a valid one.
    NameValidation ValidateName(std::string_view value);
    void SetLangText();
    // OK: shows the confirmation with the value; no or Escape: closes it.
    void OkButtonListener();
    void ConfirmationNoButtonListener();
    void ConfirmationYesButtonListener();
    // The close button: the confirmation first, then the editor (the game's back key does the same).
    void CloseButtonListener();

    const std::vector<std::string>& bannedWords() const { return m_bannedWords; }
    void SetBannedWords(std::vector<std::string> words) { m_bannedWords = std::move(words); }

    void OnEnable() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

protected:
    virtual int MaxLength() const { return NameValidation::kNicknameMaxLength; }
    virtual std::string_view TitleKey() const;
    virtual std::string_view DescKey() const;
    // Stores the confirmed value in the account and starts its upload; returns what the caller's field shows.
    virtual std::string Commit(const std::string& value);
    IMainGameManager* game();
    void Wire();

    Layout m_layout;
    platform::Weak<platform::Text> m_nameText;
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    std::vector<std::string> m_bannedWords;
    bool m_wired = false;
};

class GroupChangeUI final : public NameChangeUI {
public:
    PIMO_COMPONENT(GroupChangeUI)

protected:
    int MaxLength() const override { return NameValidation::kGroupMaxLength; }
    std::string_view TitleKey() const override;
    std::string_view DescKey() const override;
    std::string Commit(const std::string& value) override;
};

}  // namespace pimo

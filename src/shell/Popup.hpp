#pragma once
// The shared modal message window and base of every popup: a title, a
// message, the hero's face (or an animation in its place), up to two buttons
// with texts and actions, and a dimmed background that can answer taps.
//
//   auto* popup = uiManager.GetUI<Popup>(Paths::UI_POPUP_GENERIC);
//   popup->Initialize(title, message, PopupExpression::Thinking, PopupDimmerBehavior::Negative,
//                     false, false, LangID::LABEL_GENERAL_YES, LangID::LABEL_GENERAL_NO,
//                     [] { /* yes */ }, [] { /* no */ });
//   popup->Show();
//
// Initialize takes the popup (isPreoccupied) until it hides; a second
// Initialize meanwhile is refused and leaves the first caller's contents.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Component.hpp"
#include "platform/ui/Sprite.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/PopupDimmerBehavior.hpp"
#include "shell/PopupExpression.hpp"

namespace pimo {

namespace platform {
class Animator;
class Button;
class Image;
class Text;
}  // namespace platform

class IGameplayManager;

class Popup : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(Popup)

    using Action = std::function<void()>;
    using SpritePtr = std::shared_ptr<const platform::Sprite>;

    // The parts of a popup template that the popup fills and wires; each may be absent.
    struct Layout {
        platform::Text* titleText = nullptr;
        platform::Text* messageText = nullptr;
        platform::Text* positiveButtonText = nullptr;
        platform::Text* negativeButtonText = nullptr;
        platform::Image* messageImage = nullptr;  // the hero's face
        platform::GameObject* positiveButtonObject = nullptr;
        platform::GameObject* negativeButtonObject = nullptr;
        platform::Button* positiveButton = nullptr;  // wired to ClickBtnPositive
        platform::Button* negativeButton = nullptr;  // wired to ClickBtnNegative
        platform::Button* dimmerButton = nullptr;    // the background, wired to ClickDimmer
        platform::Animator* animator = nullptr;      // played for PopupExpression::None
        platform::Text* collectAllNumberText = nullptr;
    };
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }

    // --- overridable operations ---
    // Stores the manager and takes the run controller from its game manager.
    void SetUIManager(IUIManager* uiManager) override;
    // Fills the popup without showing it. Title and message are shown as
    // given; the button texts are label keys looked up in the current
    // language. False (and "Popup is in use") while the popup is taken.
    virtual bool Initialize(std::string_view title, std::string_view message, PopupExpression expression,
                            PopupDimmerBehavior dimmerBehavior, bool hidePositiveButton, bool hideNegativeButton,
                            std::string_view positiveButtonText, std::string_view negativeButtonText,
                            Action onPositiveClick = {}, Action onNegativeClick = {}, Action onEscapeClick = {},
                            bool onPositiveKeepPopUpOpen = false, bool changeExpressionWithImage = false,
                            SpritePtr newExpressionSprite = nullptr, std::string_view collectAllText = {});
    virtual void SetTitleText(std::string_view text);
    virtual void SetMessageText(std::string_view text);
    virtual void SetExpression(PopupExpression expression);
    // When enabled, the face image shows `sprite`.
    virtual void ChangeExpressionWithImage(bool enabled, SpritePtr sprite);
    virtual void SetDimmerBehavior(PopupDimmerBehavior behavior) { m_dimmerBehavior = behavior; }
    virtual void SetPositiveButtonActive(bool active);
    virtual void SetNegativeButtonActive(bool active);
    virtual void SetPositiveButtonText(std::string_view text);
    virtual void SetNegativeButtonText(std::string_view text);
    virtual void SetPositiveButtonAction(Action action) { m_onPositiveClick = std::move(action); }
    virtual void SetNegativeButtonAction(Action action) { m_onNegativeClick = std::move(action); }
    void Show() override;
    // Frees the popup and deactivates it.
    void Hide() override;
    // Pop sound, the positive action, then hides unless asked to stay open.
    virtual void ClickBtnPositive();
    // Close sound, the negative action, then hides.
    virtual void ClickBtnNegative();
    // As the dimmer behaviour says: the positive or negative button, or nothing.
    virtual void ClickDimmer();

    bool isPreoccupied() const { return m_isPreoccupied; }
    IUIManager* uiManager() const { return m_uiManager; }
    IGameplayManager* gameplayManager() const { return m_gameplayManager; }
    PopupDimmerBehavior dimmerBehavior() const { return m_dimmerBehavior; }
    bool keepsOpenOnPositive() const { return m_onPositiveKeepPopUpOpen; }

    // The face of each expression, from the sprite pack
    // "Images/Packed/ui_pimo_expressions"; built on first need and shared by
    // every popup for the life of the process (an entry without a sprite of
    // its name holds none).
    static const std::map<PopupExpression, SpritePtr>& ExpressionSprites();
    // Forgets the faces, so the next need loads them again (tests).
    static void ResetExpressionSprites();

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

protected:
    // Plays an interface sound through the game manager, when there is one.
    void PlayUISound(std::string_view name);
    // The text of a label key in the current language.
    std::string LabelText(std::string_view key) const;

    Layout m_layout;
    PopupDimmerBehavior m_dimmerBehavior = PopupDimmerBehavior::None;
    IUIManager* m_uiManager = nullptr;
    IGameplayManager* m_gameplayManager = nullptr;  // the way to the game manager's sounds
    Action m_onPositiveClick;
    Action m_onNegativeClick;
    bool m_onPositiveKeepPopUpOpen = false;
    bool m_isPreoccupied = false;

private:
    static std::map<PopupExpression, SpritePtr>& Sprites();
    // Both buttons at their template places, or the one shown alone centred between them.
    void PlaceButtons();
    float m_pairX[2] = {0.0f, 0.0f};
};

}  // namespace pimo

/*
 * Fills, shows and answers the shared message window. Awake wires the template's buttons to the
 * virtual click methods and notes where the pair stands, and SetUIManager supplies the way to
 * sounds and label texts. Initialize then takes the popup and fills it, Show activates it, and a
 * click runs the stored action and as a rule ends in Hide, which frees it for the next caller. A
 * layout part may be missing, so the methods check a part before using it. The expression faces
 * are kept in one map shared by all popups.
 */
#include "shell/Popup.hpp"

#include <utility>

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/SpritePack.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

using platform::GameObject;

namespace {

// None has no entry, since SetExpression handles it before it looks for a face.
constexpr std::pair<PopupExpression, std::string_view> kExpressionSpriteNames[] = {
    {PopupExpression::Ready, "pimo_expression_ready"},
    {PopupExpression::Persuasive, "pimo_expression_sad_(persuasive)"},
    {PopupExpression::Shocked, "pimo_expression_shock"},
    {PopupExpression::Thinking, "pimo_expression_thinking"},
};

void SetLabel(platform::Text* label, std::string_view text) {
    if (label) label->SetText(std::string(text));
}

}  // namespace

void Popup::Awake() {
    // The template's buttons call the live popup, through the overridable operations.
    if (m_layout.positiveButton) m_layout.positiveButton->onClick().AddListener([this] { ClickBtnPositive(); });
    if (m_layout.negativeButton) m_layout.negativeButton->onClick().AddListener([this] { ClickBtnNegative(); });
    if (m_layout.dimmerButton) m_layout.dimmerButton->onClick().AddListener([this] { ClickDimmer(); });
    // The template's places of the pair; a button shown alone stands between them.
    if (m_layout.positiveButtonObject && m_layout.negativeButtonObject) {
        // These must be the untouched template places, as a button centred by PlaceButtons no
        // longer tells where it came from.
        m_pairX[0] = platform::RectTransform::Ensure(*m_layout.positiveButtonObject).anchoredPosition().x;
        m_pairX[1] = platform::RectTransform::Ensure(*m_layout.negativeButtonObject).anchoredPosition().x;
    }
}

void Popup::PlaceButtons() {
    GameObject* buttons[] = {m_layout.positiveButtonObject, m_layout.negativeButtonObject};
    if (!buttons[0] || !buttons[1]) return;
    // True when exactly one of the two is active. activeSelf ignores the parents, so this also
    // works while the popup itself is hidden. With the pair at 100 and 300, a lone button goes to
    // 200; with both or neither shown, they return to 100 and 300.
    const bool alone = buttons[0]->activeSelf() != buttons[1]->activeSelf();
    for (int i = 0; i < 2; ++i) {
        platform::RectTransform& place = platform::RectTransform::Ensure(*buttons[i]);
        const float x = alone ? (m_pairX[0] + m_pairX[1]) * 0.5f : m_pairX[i];
        place.SetAnchoredPosition(platform::Vector2(x, place.anchoredPosition().y));
    }
}

// Points the layout at the copy's own parts; a part left out here would keep leading to the
// template. A pointer added to Layout needs a line of its own.
void Popup::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(m_layout.titleText);
    map.RemapInPlace(m_layout.messageText);
    map.RemapInPlace(m_layout.positiveButtonText);
    map.RemapInPlace(m_layout.negativeButtonText);
    map.RemapInPlace(m_layout.messageImage);
    map.RemapInPlace(m_layout.positiveButtonObject);
    map.RemapInPlace(m_layout.negativeButtonObject);
    map.RemapInPlace(m_layout.positiveButton);
    map.RemapInPlace(m_layout.negativeButton);
    map.RemapInPlace(m_layout.dimmerButton);
    map.RemapInPlace(m_layout.animator);
    map.RemapInPlace(m_layout.collectAllNumberText);
}

// With a null manager both pointers become null; sounds are then skipped and button texts show
// their marked keys.
void Popup::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    IMainGameManager* gm = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_gameplayManager = gm ? gm->gameplayManager() : nullptr;
}

bool Popup::Initialize(std::string_view title, std::string_view message, PopupExpression expression,
                       PopupDimmerBehavior dimmerBehavior, bool hidePositiveButton, bool hideNegativeButton,
                       std::string_view positiveButtonText, std::string_view negativeButtonText,
                       Action onPositiveClick, Action onNegativeClick, Action /*onEscapeClick*/,
                       bool onPositiveKeepPopUpOpen, bool changeExpressionWithImage, SpritePtr newExpressionSprite,
                       std::string_view collectAllText) {
    // Refused before anything is touched, so the contents and actions of the caller who holds the
    // popup stay whole until Hide.
    if (m_isPreoccupied) {
        PimoDebugger::PrintError("Popup is in use");
        return false;
    }
    m_isPreoccupied = true;

    SetTitleText(title);
    SetMessageText(message);
    // A given replacement picture wins over the expression's face.
    SetExpression(expression);
    ChangeExpressionWithImage(changeExpressionWithImage, std::move(newExpressionSprite));
    SetDimmerBehavior(dimmerBehavior);
    SetPositiveButtonActive(!hidePositiveButton);
    SetNegativeButtonActive(!hideNegativeButton);
    SetPositiveButtonText(LabelText(positiveButtonText));
    SetNegativeButtonText(LabelText(negativeButtonText));
    SetPositiveButtonAction(std::move(onPositiveClick));
    SetNegativeButtonAction(std::move(onNegativeClick));
    m_onPositiveKeepPopUpOpen = onPositiveKeepPopUpOpen;
    SetLabel(m_layout.collectAllNumberText, collectAllText);
    return true;
}

void Popup::SetTitleText(std::string_view text) { SetLabel(m_layout.titleText, text); }

void Popup::SetMessageText(std::string_view text) { SetLabel(m_layout.messageText, text); }

void Popup::SetExpression(PopupExpression expression) {
    if (expression == PopupExpression::None) {
        // The animation plays in place of a face; the image keeps what it showed.
        if (m_layout.animator) {
            m_layout.animator->SetEnabled(true);
            m_layout.animator->Play("Open", 0, 0.0f);
        }
        return;
    }
    const auto& sprites = ExpressionSprites();
    const auto found = sprites.find(expression);
    // An expression without a sprite clears the picture, so the face of the last message does not
    // stay beside a new text.
    if (m_layout.messageImage) m_layout.messageImage->SetSprite(found != sprites.end() ? found->second : nullptr);
    if (m_layout.animator) m_layout.animator->SetEnabled(false);
}

void Popup::ChangeExpressionWithImage(bool enabled, SpritePtr sprite) {
    if (enabled && m_layout.messageImage) m_layout.messageImage->SetSprite(std::move(sprite));
}

void Popup::SetPositiveButtonActive(bool active) {
    if (m_layout.positiveButtonObject) m_layout.positiveButtonObject->SetActive(active);
    PlaceButtons();
}

void Popup::SetNegativeButtonActive(bool active) {
    if (m_layout.negativeButtonObject) m_layout.negativeButtonObject->SetActive(active);
    PlaceButtons();
}

void Popup::SetPositiveButtonText(std::string_view text) { SetLabel(m_layout.positiveButtonText, text); }

void Popup::SetNegativeButtonText(std::string_view text) { SetLabel(m_layout.negativeButtonText, text); }

void Popup::Show() {
    PlaceButtons();
    gameObject().SetActive(true);
}

void Popup::Hide() {
    m_isPreoccupied = false;
    gameObject().SetActive(false);
}

void Popup::ClickBtnPositive() {
    PlayUISound(Paths::SFX_UI_GENERAL_POP);
    // A copy: the action may fill the popup anew or destroy it.
    const bool keepOpen = m_onPositiveKeepPopUpOpen;
    // The popup is still taken while the action runs, so an Initialize called from it on this
    // popup is refused unless the action hides the popup first.
    if (Action action = m_onPositiveClick) action();
    if (!keepOpen) Hide();
}

void Popup::ClickBtnNegative() {
    PlayUISound(Paths::SFX_UI_GENERAL_CLOSE);
    if (Action action = m_onNegativeClick) action();
    Hide();
}

// The calls are virtual, so a popup that overrides a button's click gives the same answer to a tap
// on the background.
void Popup::ClickDimmer() {
    switch (m_dimmerBehavior) {
        case PopupDimmerBehavior::Negative: ClickBtnNegative(); break;
        case PopupDimmerBehavior::Positive: ClickBtnPositive(); break;
        case PopupDimmerBehavior::None: break;
    }
}

void Popup::PlayUISound(std::string_view name) {
    IMainGameManager* gm = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (gm) gm->PlayUISound(name);
}

// Without a manager there is no language to ask, so the key itself comes back with the not-found
// suffix and the gap shows on screen.
std::string Popup::LabelText(std::string_view key) const {
    if (m_uiManager) return m_uiManager->GetLanguage().GetText(key);
    return std::string(key) + std::string(GameLanguage::kNotFoundSuffix);
}

std::map<PopupExpression, Popup::SpritePtr>& Popup::Sprites() {
    static std::map<PopupExpression, SpritePtr> sprites;
    return sprites;
}

const std::map<PopupExpression, Popup::SpritePtr>& Popup::ExpressionSprites() {
    auto& sprites = Sprites();
    // Loading makes an entry for every name in the table, even a null one. After the first load
    // the map is therefore not empty, and a missing sprite is not searched for again until
    // ResetExpressionSprites.
    if (sprites.empty()) {
        const platform::SpritePack pack = platform::SpritePack::Load(Paths::ExpressionPack);
        for (const auto& [expression, name] : kExpressionSpriteNames) sprites[expression] = pack.Find(name);
    }
    return sprites;
}

// Empties the map but keeps it in place: a reference from ExpressionSprites stays valid and sees
// the faces again after the next load.
void Popup::ResetExpressionSprites() { Sprites().clear(); }

}  // namespace pimo

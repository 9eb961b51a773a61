/*
 * Builds the template of the content-update question and runs each copy of it. A Show method picks
 * the texts and buttons and passes them through Open, which stores the two actions and the game
 * manager; all but the plain update question then set a face. An answer by button or back key ends
 * in Press, which runs the stored action and closes the popup. A copy needs its references
 * remapped before it is opened, or it would write to the template's labels.
 */
#include "shell/PopUpUpdateAssetBundle.hpp"

#include <utility>

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/Popup.hpp"
#include "shell/ScreenTemplates.hpp"

namespace pimo {

// Copies the template's parts only. The actions, the game manager and m_closing start at their
// defaults, so a copy never inherits an answer or a closed state. The part pointers still lead
// into the source object until RemapReferences has run.
PopUpUpdateAssetBundle::PopUpUpdateAssetBundle(const PopUpUpdateAssetBundle& other)
    : Component(other),
      labelTitle(other.labelTitle),
      labelMessage(other.labelMessage),
      labelYes(other.labelYes),
      labelNo(other.labelNo),
      imagePimoExpression(other.imagePimoExpression),
      expressionFacePalm(other.expressionFacePalm),
      expressionThinking(other.expressionThinking),
      expressionHeil(other.expressionHeil),
      buttonYes(other.buttonYes),
      buttonNo(other.buttonNo) {}

// Turns the pointers to parts of the template into the matching parts of the copy. The face
// sprites are left out because they are shared assets, not objects of the tree. A new part pointer
// needs a line here and in the copy constructor.
void PopUpUpdateAssetBundle::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(labelTitle);
    map.RemapInPlace(labelMessage);
    map.RemapInPlace(labelYes);
    map.RemapInPlace(labelNo);
    map.RemapInPlace(imagePimoExpression);
    map.RemapInPlace(buttonYes);
    map.RemapInPlace(buttonNo);
}

void PopUpUpdateAssetBundle::BuildTemplate(platform::GameObject& root) {
    // The shared popup window, with the buttons named after their fields.
    const Popup::Layout layout = ScreenTemplates::BuildPopupLayout(root);
    // Above every start-up overlay: it asks while the game is still loading.
    auto& layer = root.AddComponent<platform::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kSortingOrder);
    auto& popup = root.AddComponent<PopUpUpdateAssetBundle>();
    popup.labelTitle = layout.titleText;
    popup.labelMessage = layout.messageText;
    popup.labelYes = layout.positiveButtonText;
    popup.labelNo = layout.negativeButtonText;
    popup.imagePimoExpression = layout.messageImage;
    popup.buttonYes = layout.positiveButton;
    popup.buttonNo = layout.negativeButton;
    layout.positiveButtonObject->SetName("buttonYes");
    layout.negativeButtonObject->SetName("buttonNo");
    const auto& faces = Popup::ExpressionSprites();
    // An expression the map lacks gives a null sprite; the map is const, so operator[] could not
    // be used.
    const auto face = [&faces](PopupExpression expression) {
        const auto found = faces.find(expression);
        return found == faces.end() ? nullptr : found->second;
    };
    popup.expressionFacePalm = face(PopupExpression::Shocked);
    popup.expressionThinking = face(PopupExpression::Thinking);
    popup.expressionHeil = face(PopupExpression::Ready);
}

void PopUpUpdateAssetBundle::Awake() {
    if (buttonYes) buttonYes->onClick().AddListener([this] { Press(true); });
    if (buttonNo) buttonNo->onClick().AddListener([this] { Press(false); });
}

void PopUpUpdateAssetBundle::Update() {
    if (m_closing || !platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
    // With the no button hidden the back key counts as yes: after ShowForceUpdateMessage noShown
    // is false, so Press(true) runs the only action there is.
    const bool noShown = buttonNo && buttonNo->gameObject().activeInHierarchy();
    Press(!noShown);
}

void PopUpUpdateAssetBundle::Press(bool yes) {
    if (m_closing) return;
    // The caller's action first: it may open the next popup before this one goes.
    const Action& action = yes ? m_yes : m_no;
    if (action) action();
    CloseThis();
}

void PopUpUpdateAssetBundle::CloseThis() {
    // Set before the destruction is asked for, so a click or back key that still arrives finds the
    // popup closing and does nothing.
    m_closing = true;
    platform::Destroy(gameObject());
    if (mainGameManager) mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP);
}

void PopUpUpdateAssetBundle::SetFace(const SpritePtr& face) {
    if (imagePimoExpression) imagePimoExpression->SetSprite(face);
}

// The title and button texts are label keys looked up here, while the message comes ready to show,
// because the update question has a size formatted into it. An empty noKey leaves the no label as
// it is, which goes unseen when noShown is false.
void PopUpUpdateAssetBundle::Open(IMainGameManager& mgm, std::string_view title, std::string_view message,
                                  std::string_view yesKey, std::string_view noKey, Action yes, Action no,
                                  bool noShown) {
    mainGameManager = &mgm;
    const GameLanguage& language = mgm.language();
    if (labelTitle) labelTitle->SetText(language.GetText(title));
    if (labelMessage) labelMessage->SetText(std::string(message));
    if (labelYes) labelYes->SetText(language.GetText(yesKey));
    if (labelNo && !noKey.empty()) labelNo->SetText(language.GetText(noKey));
    if (buttonNo) buttonNo->gameObject().SetActive(noShown);
    m_yes = std::move(yes);
    m_no = std::move(no);
}

void PopUpUpdateAssetBundle::ShowUpdateMessage(IMainGameManager& mgm, std::string_view sizeText, Action yes,
                                               Action no) {
    // Read before the call below moves the action away; a moved-from function can no longer tell
    // whether the caller gave one.
    const bool withNo = static_cast<bool>(no);
    const std::string message =
        platform::TextFormat::Format(mgm.language().GetText(LangID::LABEL_MESSAGE_UPDATE), std::string(sizeText));
    Open(mgm, LangID::LABEL_TITLE_UPDATE, message, withNo ? LangID::LABEL_GENERAL_YES : LangID::LABEL_GENERAL_OK,
         LangID::LABEL_GENERAL_NO, std::move(yes), std::move(no), withNo);
}

void PopUpUpdateAssetBundle::ShowForceUpdateMessage(IMainGameManager& mgm, Action yes) {
    Open(mgm, LangID::LABEL_TITLE_UPDATE, mgm.language().GetText(LangID::LABEL_MESSAGE_FORCE_UPDATE),
         LangID::LABEL_GENERAL_OK, {}, std::move(yes), {}, false);
    SetFace(expressionHeil);
}

void PopUpUpdateAssetBundle::ShowRefuseUpdateMessage(IMainGameManager& mgm, Action yes, Action no) {
    Open(mgm, LangID::LABEL_SHOP_CONFIRMATION, mgm.language().GetText(LangID::LABEL_MESSAGE_SKIP_UPDATE),
         LangID::LABEL_GENERAL_YES, LangID::LABEL_GENERAL_NO, std::move(yes), std::move(no), true);
    SetFace(expressionThinking);
}

void PopUpUpdateAssetBundle::ShowFailedUpdateMessage(IMainGameManager& mgm, Action yes, Action no) {
    // Also read before the move. With a no action the buttons read yes and no; without one a
    // single OK runs the yes action.
    const bool withNo = static_cast<bool>(no);
    Open(mgm, LangID::LABEL_TITLE_OOPS, mgm.language().GetText(LangID::LABEL_MESSAGE_DOWNLOAD_FAIL),
         withNo ? LangID::LABEL_GENERAL_YES : LangID::LABEL_GENERAL_OK, LangID::LABEL_GENERAL_NO, std::move(yes),
         std::move(no), withNo);
    SetFace(expressionFacePalm);
}

void PopUpUpdateAssetBundle::ShowFailedVersionCheck(IMainGameManager& mgm, Action retry, Action skip) {
    Open(mgm, LangID::LABEL_TITLE_OOPS, mgm.language().GetText(LangID::LABEL_MESSAGE_CHECK_FAILURE),
         LangID::LABEL_RETRY_BUTTON, LangID::LABEL_SKIP_BUTTON, std::move(retry), std::move(skip), true);
    SetFace(expressionHeil);
}

}  // namespace pimo

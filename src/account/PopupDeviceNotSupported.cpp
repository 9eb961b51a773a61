/*
 * Builds and drives a standalone warning window whose one visible button, like the back key, ends
 * the application. BuildTemplate assembles the object tree and stores its widgets in the layout;
 * in a clone, RemapReferences swaps those pointers for the clone's own, and Start hooks the button
 * to QuitApplication. The texts stay as the template left them until SetLanguage runs, which needs
 * a registered game manager.
 */
#include "account/PopupDeviceNotSupported.hpp"

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "platform/app/Application.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/ScreenTemplates.hpp"

namespace pimo {

void PopupDeviceNotSupported::BuildTemplate(platform::GameObject& root) {
    // Standalone: its own layer over everything, the shared popup window with one button.
    auto& layer = root.AddComponent<platform::Canvas>();
    // The sorting order set next has to count for this canvas itself, so it is given its own
    // sorting first.
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kSortingOrder);
    auto& scaler = root.AddComponent<platform::CanvasScaler>();
    scaler.SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(platform::Vector2(1080.0f, 1920.0f));
    scaler.SetMatchWidthOrHeight(0.5f);
    Popup::Layout window = ScreenTemplates::BuildPopupLayout(root);
    // The shared window comes with two buttons. The negative one is hidden rather than removed,
    // and the positive one moves to x = 0 with its height kept, so it sits alone in the middle.
    window.negativeButtonObject->SetActive(false);
    window.positiveButtonObject->SetName("QuitApplication");
    auto& place = platform::RectTransform::Ensure(*window.positiveButtonObject);
    place.SetAnchoredPosition(platform::Vector2(0.0f, place.anchoredPosition().y));
    window.messageImage->SetColor(Theme::kDangerTop);
    auto& popup = root.AddComponent<PopupDeviceNotSupported>();
    popup.m_layout = {window.titleText, window.messageText, window.positiveButtonText, window.positiveButton};
}

// A copied layout still points at the template's widgets; without this step a clone would listen
// to and write on the template.
void PopupDeviceNotSupported::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(m_layout.titleText);
    map.RemapInPlace(m_layout.messageText);
    map.RemapInPlace(m_layout.buttonText);
    map.RemapInPlace(m_layout.quitButton);
}

void PopupDeviceNotSupported::Start() {
    if (m_layout.quitButton) m_layout.quitButton->onClick().AddListener([this] { QuitApplication(); });
}

void PopupDeviceNotSupported::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) QuitApplication();
}

void PopupDeviceNotSupported::SetLanguage() {
    const IMainGameManager* game = IMainGameManager::Instance();
    // Without a game manager there is no language table, so the texts are left untouched.
    if (!game) return;
    const GameLanguage& language = game->language();
    if (m_layout.titleText) m_layout.titleText->SetText(language.GetText(LangID::LABEL_SHOP_SORRY));
    if (m_layout.messageText) m_layout.messageText->SetText(language.GetText(LangID::LABEL_DEVICE_NOT_SUPPORTED));
    if (m_layout.buttonText) m_layout.buttonText->SetText(language.GetText(LangID::LABEL_GENERAL_OK));
}

void PopupDeviceNotSupported::QuitApplication() { platform::Application::Quit(); }

}  // namespace pimo

/*
 * Shows and clears the confetti picture in answer to two static events of RedeemCodeUI. The start
 * event enables the picture and gives it the render texture of the PopupRedeem3D scene; the done
 * event takes both away again. The template starts with the picture disabled, so an ordinary popup
 * build shows no confetti.
 */
#include "inbox/PopupRedeem.hpp"

#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "inbox/PopupRedeem3D.hpp"
#include "inbox/RedeemCodeUI.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/RawImage.hpp"
#include "shell/IUI3DManager.hpp"
#include "shell/Popup.hpp"
#include "shell/ScreenTemplates.hpp"

namespace pimo {

void PopupRedeem::BuildTemplate(platform::GameObject& root) {
    ScreenTemplates::BuildPopup<Popup>(root, true);
    platform::GameObject& confetti = root.AddChild("confettiRawImage");
    ScreenTemplates::Stretch(confetti);
    auto& picture = confetti.AddComponent<platform::RawImage>();
    picture.SetRaycastTarget(false);  // the popup's buttons stay reachable under it
    picture.SetEnabled(false);
    root.AddComponent<PopupRedeem>().confettiRawImage = &picture;
}

void PopupRedeem::RemapReferences(const platform::CloneMap& map) { map.RemapInPlace(confettiRawImage); }

void PopupRedeem::Awake() {
    m_start = RedeemCodeUI::onCodeRedeemStart.Subscribe([this] { OnCodeRedeemStart(); });
    m_done = RedeemCodeUI::onCodeRedeemDone.Subscribe([this] { OnCodeRedeemDone(); });
}

void PopupRedeem::OnDestroy() {
    // The events are static and the callbacks capture this, so both subscriptions have to end with
    // the component.
    m_start.Release();
    m_done.Release();
}

void PopupRedeem::OnCodeRedeemStart() {
    if (!confettiRawImage) return;
    confettiRawImage->SetEnabled(true);
    IMainGameManager* game = IMainGameManager::Instance();
    IUI3DManager* ui3D = game ? game->ui3DManager() : nullptr;
    // Looked up at each start rather than kept, since the scene makes a new texture every time it
    // is shown.
    if (auto* scene = ui3D ? dynamic_cast<PopupRedeem3D*>(ui3D->FindUI(Paths::UI_POPUP_REDEEM_3D)) : nullptr)
        confettiRawImage->SetTexture(scene->GetRenderTexture());
}

void PopupRedeem::OnCodeRedeemDone() {
    if (!confettiRawImage) return;
    // Disabled before the texture is dropped, so the layer is not left enabled with nothing to
    // draw.
    confettiRawImage->SetEnabled(false);
    confettiRawImage->SetTexture(nullptr);
}

}  // namespace pimo

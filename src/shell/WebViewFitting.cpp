/*
 * Turns a rectangle of the 2D layout into whole-pixel screen margins and holds small rules the
 * page hosts share. The Compute that takes a RectTransform reads its fields and passes them to the
 * other, which does the arithmetic. Nothing is stored between calls.
 */
#include "shell/WebViewFitting.hpp"

#include "platform/app/Url.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/RectTransform.hpp"

namespace pimo {

using platform::Vector2;

WebViewFitting::Margins WebViewFitting::Compute(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot,
                                                const Vector2& sizeDelta, const Vector2& anchoredPosition,
                                                const Vector2& canvas, const Vector2& screen) {
    const float W = canvas.x, H = canvas.y;
    const Vector2 anchorCentre((anchorMin.x + anchorMax.x) * 0.5f * W, (anchorMin.y + anchorMax.y) * 0.5f * H);
    const Vector2 span((anchorMax.x - anchorMin.x) * W, (anchorMax.y - anchorMin.y) * H);
    const float w = sizeDelta.x + span.x, h = sizeDelta.y + span.y;
    const Vector2 pivotOffset(w * (0.5f - pivot.x), h * (0.5f - pivot.y));
    // The rectangle's centre measured from the canvas centre, x to the right and y upward.
    const float cx = anchoredPosition.x + pivotOffset.x + anchorCentre.x - W * 0.5f;
    const float cy = anchoredPosition.y + pivotOffset.y + anchorCentre.y - H * 0.5f;
    Margins m;
    // An empty canvas gives four zero margins, as the lines below divide by W and H.
    if (W <= 0.0f || H <= 0.0f) return m;
    // The top edge lies at h / 2 + cy. With a 1000 x 2000 canvas, a 500 x 1000 screen, h = 800 and
    // cy = 100, top is (1000 - 500) * 0.5 = 250 and bottom is 1000 - 250 - 400 = 350.
    m.top = static_cast<int>((H * 0.5f - (h * 0.5f + cy)) * screen.y / H);
    m.bottom = static_cast<int>(screen.y - static_cast<float>(m.top) - h * screen.y / H);
    m.left = static_cast<int>((W * 0.5f - (w * 0.5f - cx)) * screen.x / W);
    m.right = static_cast<int>(screen.x - static_cast<float>(m.left) - w * screen.x / W);
    return m;
}

WebViewFitting::Margins WebViewFitting::Compute(const platform::RectTransform& p, const Vector2& canvas,
                                                const Vector2& screen) {
    return Compute(p.anchorMin(), p.anchorMax(), p.pivot(), p.sizeDelta(), p.anchoredPosition(), canvas, screen);
}

void WebViewFitting::ApplyCanvasMatch(platform::CanvasScaler& scaler, float landscape, float portrait) {
    // A square screen takes the landscape value.
    scaler.SetMatchWidthOrHeight(platform::Screen::width() < platform::Screen::height() ? portrait : landscape);
}

bool WebViewFitting::OpensBrowser(std::string_view message) {
    if (message.starts_with("url:") || message.starts_with("ua=")) return false;
    return platform::Url::IsWebAddress(message);
}

platform::GameObject* WebViewFitting::ScreenRoot(const platform::GameObject& from) {
    platform::Scene* scene = from.scene();
    return scene ? scene->Find("GameUI(Clone)") : nullptr;
}

}  // namespace pimo

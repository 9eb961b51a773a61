#pragma once
// What the web-page hosts share: the pixel margins that lay the platform's
// web view over a placeholder rectangle of the 2D layout, the canvas match
// for portrait and landscape screens, and which page messages open the
// system browser.
#include <string_view>

#include "platform/math/MathTypes.hpp"

namespace pimo {

namespace platform {
class CanvasScaler;
class GameObject;
class RectTransform;
}  // namespace platform

class WebViewFitting {
public:
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    // The placeholder as its rectangle describes it (anchors, pivot, size delta,
    // anchored position), on a canvas of reference size `canvas`, for a screen
    // of `screen` pixels. Top and left are cut to whole pixels first; bottom and
    // right use the cut values.
    static Margins Compute(const platform::Vector2& anchorMin, const platform::Vector2& anchorMax,
                           const platform::Vector2& pivot, const platform::Vector2& sizeDelta,
                           const platform::Vector2& anchoredPosition, const platform::Vector2& canvas,
                           const platform::Vector2& screen);
    static Margins Compute(const platform::RectTransform& placeholder, const platform::Vector2& canvas,
                           const platform::Vector2& screen);
    // 0.5 (`portrait`) on a screen narrower than high, else 0.85 (`landscape`).
    static void ApplyCanvasMatch(platform::CanvasScaler& scaler, float landscape, float portrait);
    // Only an http or https address the page sends opens the browser; the page's
    // own reports ("url:" + its address, "ua=" + its user agent) and any other
    // scheme (intent:, file:, javascript:) never do.
    static bool OpensBrowser(std::string_view message);
    // The 2D screen root ("GameUI(Clone)"), or nullptr.
    static platform::GameObject* ScreenRoot(const platform::GameObject& from);
};

}  // namespace pimo

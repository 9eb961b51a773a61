/*
 * Creates the web view on demand and fits it to the placeholder's place on screen. FitPage gets
 * the margins from WebViewFitting, hands them to the view and keeps them in m_margins.
 * TraceMargins prints those kept values, so it tells something only after a fit.
 */
#include "shell/WebViewHost.hpp"

#include "core/PimoDebugger.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/services/Services.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/RectTransform.hpp"
#include "shell/WebViewFitting.hpp"

namespace pimo {

platform::IWebView& WebViewHost::webView() {
    if (!m_webView) m_webView = platform::Services::CreateWebView();
    return *m_webView;
}

void WebViewHost::FitPage() {
    platform::RectTransform* placeholder = _webViewDummyPanel;
    platform::CanvasScaler* canvas = _webViewDummyPanelCanvas;
    if (placeholder && canvas) {
        // Measured under the canvas, keeping its place on screen, then put back.
        platform::Transform* parent = placeholder->transform().parent();
        // Compute takes anchors and position as relative to the canvas, so the placeholder must be
        // its direct child while it is read.
        placeholder->transform().SetParent(&canvas->transform(), true);
        const WebViewFitting::Margins m = WebViewFitting::Compute(
            *placeholder, canvas->referenceResolution(),
            platform::Vector2(static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())));
        // Kept as top, bottom, left, right, whereas SetMargins below takes left, top, right,
        // bottom.
        m_margins[0] = m.top;
        m_margins[1] = m.bottom;
        m_margins[2] = m.left;
        m_margins[3] = m.right;
        webView().SetMargins(m.left, m.top, m.right, m.bottom);
        webView().SetVisibility(true);
        placeholder->transform().SetParent(parent, true);
        return;
    }
    // With no placeholder or canvas, the view is shown with whatever margins it already has.
    webView().SetVisibility(true);
}

void WebViewHost::TraceMargins() const {
    PimoDebugger::Print(platform::Format("WebView Top : {0}, Bottom : {1}, Left : {2}, Right : {3}", m_margins[0],
                                         m_margins[1], m_margins[2], m_margins[3]));
}

void WebViewHost::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(_webViewDummyPanel);
    map.RemapInPlace(_webViewDummyPanelCanvas);
}

}  // namespace pimo

#pragma once
// What the three web-page hosts share: the platform web view of the
// component, the placeholder rectangle that marks where the page appears,
// the canvas that gives the layout's reference size, and fitting the view
// over the placeholder.
#include <memory>

#include "platform/scene/Component.hpp"
#include "platform/services/webview/IWebView.hpp"

namespace pimo {

namespace platform {
class CanvasScaler;
class RectTransform;
}  // namespace platform

class WebViewHost : public platform::Component {
public:
    WebViewHost() = default;
    // A copy gets its own web view when it first needs one.
    WebViewHost(const WebViewHost& other)
        : Component(other), _webViewDummyPanel(other._webViewDummyPanel),
          _webViewDummyPanelCanvas(other._webViewDummyPanelCanvas) {}

    platform::RectTransform* _webViewDummyPanel = nullptr;      // the placeholder
    platform::CanvasScaler* _webViewDummyPanelCanvas = nullptr;  // the layout's canvas

    // The web view (made from the platform's factory on first use); tests may set their own.
    platform::IWebView& webView();
    void SetWebView(std::unique_ptr<platform::IWebView> view) { m_webView = std::move(view); }
    // Lays the view over the placeholder and shows it.
    void FitPage();

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    // The margins of the last fit, for the silent log.
    void TraceMargins() const;

    std::unique_ptr<platform::IWebView> m_webView;
    int m_margins[4] = {0, 0, 0, 0};  // top, bottom, left, right
};

}  // namespace pimo

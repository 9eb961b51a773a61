#pragma once
// A reusable page popup: a background behind the page, a show after an
// optional delay (game time) that fits the page over its placeholder one
// frame later, and a hide that rewinds the page's history. The last shown
// loader is activeInstance.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Routine.hpp"
#include "shell/WebViewHost.hpp"

namespace pimo {

class WebViewLoader final : public WebViewHost {
public:
    PIMO_COMPONENT(WebViewLoader)

    static WebViewLoader* activeInstance() { return s_activeInstance; }

    platform::GameObject* _webViewBackground = nullptr;
    std::function<void(const std::string&)> onWebviewCallback;
    std::function<void(const std::string&)> onWebviewError;

    void InitializeWebView();
    void SetCallback(std::function<void(const std::string&)> callback) { onWebviewCallback = std::move(callback); }
    // `startBlank` has no effect.
    void LoadUrl(std::string_view url, bool startBlank = false);
    // `hideWithBackButton` has no effect.
    void ShowWebView(float delay, bool hideWithBackButton = false);
    void HideWebview(bool hideBackground);
    int GetProgress() { return webView().Progress(); }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    static inline WebViewLoader* s_activeInstance = nullptr;
    platform::Routine Show(float delay);
    void BackButtonHide() { HideWebview(true); }

    platform::RoutineHandle m_show;
};

}  // namespace pimo

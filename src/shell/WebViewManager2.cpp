/*
 * Hosts a page whose whole setup happens in Start: canvas lookup, callbacks, view, address and
 * fit. After a load it installs a small script bridge in the page, through which page messages
 * travel to OnMessage. Enabling and disabling the component only shows or hides a view that
 * already exists.
 */
#include "shell/WebViewManager2.hpp"

#include "platform/app/Application.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "shell/WebViewFitting.hpp"

namespace pimo {

void WebViewManager2::Start() {
    // When there is no screen root, both canvas references keep their earlier values.
    if (platform::GameObject* root = WebViewFitting::ScreenRoot(gameObject())) {
        _canvasScaler = root->GetComponent<platform::CanvasScaler>();
        _webViewDummyPanelCanvas = _canvasScaler;
    }
    if (_canvasScaler) WebViewFitting::ApplyCanvasMatch(*_canvasScaler, _landscapeCanvasScaling, _portraitCanvasScaling);
    platform::Weak<WebViewManager2> self(this);
    platform::WebViewCallbacks callbacks;
    callbacks.onMessage = [self](const std::string& message) {
        if (WebViewManager2* me = self.get()) me->OnMessage(message);
    };
    callbacks.onError = [](const std::string& error) { platform::Log::Info("CallOnError[" + error + "]"); };
    callbacks.onStarted = [](const std::string& url) { platform::Log::Info("CallOnStarted[" + url + "]"); };
    callbacks.onLoaded = [self](const std::string& url) {
        platform::Log::Info("CallOnLoaded[" + url + "]");
        if (WebViewManager2* me = self.get()) {
            // The bridge defines window.Unity, which the agent report calls, so it must be
            // installed first. It is repeated for each loaded page because a new document starts
            // without it.
            me->webView().EvaluateJS(kInstallBridge);
            me->webView().EvaluateJS(kReportAgent);
        }
    };
    webView().Init(std::move(callbacks), {.transparent = true, .userAgent = {}, .newerEngine = true});
    webView().SetVisibility(true);
    webView().LoadURL(_linkWeb);
    // Comes after the canvas match, which can change where the placeholder lies.
    FitPage();
}

void WebViewManager2::OnMessage(const std::string& message) {
    // The "ua=" report arrives here too and is dropped, as it is no web address.
    if (WebViewFitting::OpensBrowser(message)) platform::Application::OpenURL(message);
}

void WebViewManager2::OnEnable() {
    // No view exists until Start has asked for one, so an earlier enable does nothing.
    if (m_webView) m_webView->SetVisibility(true);
}

void WebViewManager2::OnDisable() {
    if (m_webView) m_webView->SetVisibility(false);
}

void WebViewManager2::RemapReferences(const platform::CloneMap& map) {
    WebViewHost::RemapReferences(map);
    map.RemapInPlace(_canvasScaler);
    map.RemapInPlace(btnBack);
}

}  // namespace pimo

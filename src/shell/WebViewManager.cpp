/*
 * Hosts a page that is set up in Awake and fitted in Start. Once a page has loaded, injected
 * scripts make its links and clicks call back through Unity.call. Those calls reach OnMessage,
 * which logs them, shows them in the debug text and opens web addresses in the system browser.
 */
#include "shell/WebViewManager.hpp"

#include "platform/app/Application.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Text.hpp"
#include "shell/WebViewFitting.hpp"

namespace pimo {

void WebViewManager::Awake() {
    // With outSideWebview set, the canvas references keep the values they already have. Otherwise
    // the screen root, when found, supplies both.
    if (!outSideWebview)
        if (platform::GameObject* root = WebViewFitting::ScreenRoot(gameObject())) {
            _canvasScaler = root->GetComponent<platform::CanvasScaler>();
            _webViewDummyPanelCanvas = _canvasScaler;
        }
    // The match is set here so that it is in place before Start measures the placeholder.
    if (_canvasScaler) WebViewFitting::ApplyCanvasMatch(*_canvasScaler, _landscapeCanvasScaling, _portraitCanvasScaling);
    platform::Weak<WebViewManager> self(this);
    platform::WebViewCallbacks callbacks;
    callbacks.onMessage = [self](const std::string& message) {
        if (WebViewManager* me = self.get()) me->OnMessage(message);
    };
    callbacks.onError = [self](const std::string& error) {
        platform::Log::Info("CallOnError[" + error + "]");
        if (WebViewManager* me = self.get())
            if (me->debugText) me->debugText->SetText(error);
    };
    callbacks.onLoaded = [self](const std::string& url) {
        platform::Log::Info("CallOnLoaded[" + url + "]");
        if (WebViewManager* me = self.get()) {
            // Scripts act on the current document only, so they run again after each load. Links
            // present at this moment get the handler; it stops the normal navigation and sends the
            // link's address instead.
            me->webView().EvaluateJS(kRewriteLinks);
            me->webView().EvaluateJS(kReportAgent);
            me->webView().EvaluateJS(kReportClicks);
        }
    };
    callbacks.onStarted = [](const std::string& url) { platform::Log::Info("CallOnStarted[" + url + "]"); };
    webView().Init(std::move(callbacks), {.transparent = true, .userAgent = {}, .newerEngine = false});
    webView().SetVisibility(true);
    webView().LoadURL(_linkWeb);
}

void WebViewManager::Start() {
    FitPage();
    TraceMargins();
}

// The answer arrives in OnMessage with the "url:" prefix, which OpensBrowser turns down. Without
// that prefix the page's own address would open the browser again and again.
void WebViewManager::Update() {
    // The page reports its own address; the report is shown, never followed.
    webView().EvaluateJS(kReportAddress);
}

void WebViewManager::OnMessage(const std::string& message) {
    platform::Log::Info("CallFromJS[" + message + "]");
    if (debugText) debugText->SetText(message);
    if (WebViewFitting::OpensBrowser(message)) platform::Application::OpenURL(message);
}

void WebViewManager::OnEnable() {
    // Tests m_webView directly, because webView() would create a view just to change its
    // visibility.
    if (m_webView) m_webView->SetVisibility(true);
}

void WebViewManager::OnDisable() {
    if (m_webView) m_webView->SetVisibility(false);
}

void WebViewManager::RemapReferences(const platform::CloneMap& map) {
    WebViewHost::RemapReferences(map);
    map.RemapInPlace(_canvasScaler);
    map.RemapInPlace(btnBack);
    map.RemapInPlace(debugText);
}

}  // namespace pimo

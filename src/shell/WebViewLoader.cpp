/*
 * Runs a page popup on top of the shared web view host. Awake sets up the view and its callbacks,
 * LoadUrl gives it an address, and ShowWebView starts a routine that fits and shows it later.
 * HideWebview cancels that routine, so the two can be called in quick succession.
 */
#include "shell/WebViewLoader.hpp"

#include "core/PimoDebugger.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo {

void WebViewLoader::Awake() { InitializeWebView(); }

void WebViewLoader::OnDestroy() {
    // Another loader may have been shown since; its claim must stay.
    if (s_activeInstance == this) s_activeInstance = nullptr;
}

void WebViewLoader::InitializeWebView() {
    PimoDebugger::Print("Init WebView");
    // The callbacks hold a weak reference, so one that arrives after the loader is gone does
    // nothing. They read the handlers when called, so SetCallback also works after this.
    platform::Weak<WebViewLoader> self(this);
    platform::WebViewCallbacks callbacks;
    callbacks.onMessage = [self](const std::string& message) {
        if (WebViewLoader* me = self.get(); me && me->onWebviewCallback) me->onWebviewCallback(message);
    };
    callbacks.onError = [self](const std::string& error) {
        if (WebViewLoader* me = self.get(); me && me->onWebviewError) me->onWebviewError(error);
    };
    webView().Init(std::move(callbacks), {.transparent = false, .userAgent = {}, .newerEngine = false});
}

void WebViewLoader::LoadUrl(std::string_view url, bool) {
    PimoDebugger::Print("Load WebView : " + std::string(url));
    platform::Log::Info("Load WebView : " + std::string(url));
    webView().LoadURL(url);
}

void WebViewLoader::ShowWebView(float delay, bool) {
    if (_webViewBackground && !_webViewBackground->activeSelf()) _webViewBackground->SetActive(true);
    s_activeInstance = this;
    // A second call replaces a show still waiting, and its delay starts afresh.
    StopRoutine(m_show);
    m_show = StartRoutine(Show(delay));
}

platform::Routine WebViewLoader::Show(float delay) {
    if (delay != 0.0f) co_await platform::WaitForSeconds(delay);
    co_await platform::NextFrame();
    FitPage();
    TraceMargins();
}

void WebViewLoader::HideWebview(bool hideBackground) {
    while (webView().CanGoBack()) webView().GoBack();
    // Otherwise a pending show would bring the page back after the hide.
    StopRoutine(m_show);
    if (_webViewBackground) _webViewBackground->SetActive(!hideBackground);
    webView().SetVisibility(false);
    if (s_activeInstance == this) s_activeInstance = nullptr;
}

void WebViewLoader::RemapReferences(const platform::CloneMap& map) {
    WebViewHost::RemapReferences(map);
    map.RemapInPlace(_webViewBackground);
}

}  // namespace pimo

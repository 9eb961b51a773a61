#pragma once
// A page of the 2D interface that loads one fixed address when it starts
// (on the platform's newer web engine, transparent) and fits itself over its
// placeholder. Only http and https addresses the page sends open the system
// browser.
#include <functional>
#include <string>

#include "shell/WebViewHost.hpp"

namespace pimo {

namespace platform {
class Button;
}  // namespace platform

class WebViewManager2 final : public WebViewHost {
public:
    PIMO_COMPONENT(WebViewManager2)

    static constexpr const char* kInstallBridge =
        "window.Unity={call:function(m){if(window.webkit&&window.webkit.messageHandlers&&"
        "window.webkit.messageHandlers.unityControl){window.webkit.messageHandlers.unityControl.postMessage(m);}"
        "else{var f=document.createElement('iframe');f.style.display='none';f.src='unity:'+encodeURIComponent(m);"
        "document.body.appendChild(f);f.parentNode.removeChild(f);}}};";
    static constexpr const char* kReportAgent = "Unity.call('ua=' + navigator.userAgent);";

    platform::CanvasScaler* _canvasScaler = nullptr;
    std::string _linkWeb;  // scene data
    float _landscapeCanvasScaling = 0.85f;
    float _portraitCanvasScaling = 0.5f;
    platform::Button* btnBack = nullptr;
    std::function<void(const std::string&)> onWebviewCallback;  // nothing invokes them
    std::function<void(const std::string&)> onWebviewError;

    void ShowWebView() { FitPage(); }
    void BackButton() { webView().GoBack(); }
    int GetProgress() { return webView().Progress(); }
    void OnMessage(const std::string& message);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace pimo

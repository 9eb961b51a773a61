#pragma once
// A page of the 2D interface that loads one fixed address when created and
// fits itself over its placeholder when it starts. Links tapped in the page
// come back as messages; only http and https addresses open the system
// browser, and the page's own reports never do.
#include <string>

#include "shell/WebViewHost.hpp"

namespace pimo {

namespace platform {
class Button;
class Text;
}  // namespace platform

class WebViewManager final : public WebViewHost {
public:
    PIMO_COMPONENT(WebViewManager)

    static constexpr const char* kReportAddress = "Unity.call('url:' + window.location.href);";  // every frame
    static constexpr const char* kRewriteLinks =
        "document.querySelectorAll('a').forEach(function(a){a.addEventListener('click',function(e){e.preventDefault();"
        "Unity.call(a.href);});});";
    static constexpr const char* kReportAgent = "Unity.call('ua=' + navigator.userAgent);";
    static constexpr const char* kReportClicks =
        "document.body.addEventListener('click',function(){Unity.call('clicked');});";

    platform::CanvasScaler* _canvasScaler = nullptr;
    std::string _linkWeb;  // scene data
    float _landscapeCanvasScaling = 0.85f;
    float _portraitCanvasScaling = 0.5f;
    platform::Button* btnBack = nullptr;
    bool outSideWebview = false;
    bool useDebug = false;
    platform::Text* debugText = nullptr;

    void ShowWebView() { FitPage(); }
    void BackButton() { webView().GoBack(); }
    // The page's message: a trace, the debug text, and the browser for a web address.
    void OnMessage(const std::string& message);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace pimo

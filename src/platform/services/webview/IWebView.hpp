#pragma once
// A web page drawn by the platform above the game. Main thread; callbacks
// arrive on the main thread in the mailbox phase. Only http and https
// addresses are loaded.
#include <functional>
#include <string>
#include <string_view>

namespace pimo::platform {

struct WebViewCallbacks {
    using Text = std::function<void(const std::string&)>;
    Text onMessage;    // a message the page sent through the view's script bridge
    Text onError;      // a load that failed (the error text)
    Text onHttpError;  // a page that answered with an HTTP error (the status code)
    Text onLoaded;     // a page finished loading (its address)
    Text onStarted;    // a load started (its address)
    Text onHooked;     // an address the view was asked to hook
};

struct WebViewOptions {
    bool transparent = false;
    std::string userAgent;  // empty: the view's default
    bool newerEngine = false;  // the platform's newer web engine, where there is one
};

class IWebView {
public:
    virtual ~IWebView() = default;
    virtual void Init(WebViewCallbacks callbacks, WebViewOptions options = {}) = 0;
    // False (logged) for anything but an http or https address, or before Init.
    virtual bool LoadURL(std::string_view url) = 0;
    virtual void EvaluateJS(std::string_view script) = 0;
    // Distances from the screen edges in pixels.
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual bool visibility() const = 0;
    // Load progress of the current page, 0..100.
    virtual int Progress() const = 0;
    virtual bool CanGoBack() const = 0;
    virtual void GoBack() = 0;
};

}  // namespace pimo::platform

#pragma once
// A web view on this machine: nothing is drawn; a page that is loaded and
// shown opens once in the system browser (Application::OpenURL). Pages come
// from a page source the app or a test sets, page messages are injected, and
// the calls are recorded (the latest few thousand).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/common/MainThreadQueue.hpp"
#include "platform/services/webview/IWebView.hpp"

namespace pimo::platform {

class LocalWebView final : public IWebView {
public:
    // A page as the source serves it.
    struct Page {
        int status = 200;
        std::string body;
    };
    // Nothing: the address cannot be reached (network error).
    using PageSource = std::function<std::optional<Page>(const std::string& url)>;
    // Answers a script with a page message, or nothing.
    using ScriptHandler = std::function<std::optional<std::string>(const std::string& script)>;

    struct Call {
        std::string name;  // "Init", "LoadURL", "EvaluateJS", "SetMargins", "SetVisibility", "GoBack"
        std::string argument;
    };

    static constexpr std::size_t kMaxCalls = 4096;

    LocalWebView();

    void Init(WebViewCallbacks callbacks, WebViewOptions options = {}) override;
    bool LoadURL(std::string_view url) override;
    void EvaluateJS(std::string_view script) override;
    void SetMargins(int left, int top, int right, int bottom) override;
    void SetVisibility(bool visible) override;
    bool visibility() const override { return m_visible; }
    int Progress() const override { return m_progress; }
    bool CanGoBack() const override { return m_index > 0; }
    void GoBack() override;

    // --- for tests and the app ---
    // Default: every address serves an empty page with status 200.
    void SetPageSource(PageSource source) { m_source = std::move(source); }
    void SetScriptHandler(ScriptHandler handler) { m_scripts = std::move(handler); }
    // The page sends `message` (any thread); it reaches onMessage in the next
    // mailbox phase.
    void InjectMessage(std::string message);
    const std::vector<Call>& calls() const { return m_calls; }
    const WebViewOptions& options() const { return m_options; }
    // Address of the page shown, or empty.
    std::string currentUrl() const { return m_index >= 0 ? m_history[static_cast<std::size_t>(m_index)] : std::string(); }
    std::string currentBody() const { return m_body; }
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    Margins margins() const { return m_margins; }

private:
    void Open(const std::string& url);
    void ShowInBrowser();
    void Emit(const WebViewCallbacks::Text WebViewCallbacks::*which, std::string text);

    bool m_initialized = false;
    WebViewCallbacks m_callbacks;
    WebViewOptions m_options;
    PageSource m_source;
    ScriptHandler m_scripts;
    bool m_visible = false;
    int m_progress = 0;
    Margins m_margins;
    std::vector<std::string> m_history;
    int m_index = -1;
    std::string m_body;
    std::uint64_t m_loads = 0;  // loads started; a page answers only for the latest
    std::uint64_t m_browserLoad = 0;  // the load last opened in the browser
    std::vector<Call> m_calls;
    MainThreadQueue m_queue;
};

}  // namespace pimo::platform

#include "platform/services/webview/LocalWebView.hpp"

#include "platform/app/Application.hpp"
#include "platform/app/Url.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

LocalWebView::LocalWebView() {
    m_source = [](const std::string&) { return std::optional<Page>(Page{}); };
}

void LocalWebView::Init(WebViewCallbacks callbacks, WebViewOptions options) {
    m_calls.push_back({"Init", {}});
    m_queue.Attach();
    m_callbacks = std::move(callbacks);
    m_options = std::move(options);
    m_initialized = true;
}

bool LocalWebView::LoadURL(std::string_view url) {
    if (!m_initialized) {
        Log::Warning("Web view: LoadURL before Init");
        return false;
    }
    if (!Url::IsWebAddress(url)) {
        const std::optional<std::string> scheme = Url::Scheme(url);
        Log::Warning("Web view: refused an address that is not http or https (scheme \"" +
                     scheme.value_or("none") + "\")");
        return false;
    }
    const std::string address(url);
    m_calls.push_back({"LoadURL", address});
    if (m_index + 1 < static_cast<int>(m_history.size())) m_history.resize(static_cast<std::size_t>(m_index + 1));
    m_history.push_back(address);
    m_index = static_cast<int>(m_history.size()) - 1;
    Open(address);
    return true;
}

void LocalWebView::Open(const std::string& url) {
    m_queue.Attach();
    m_progress = 0;
    m_body.clear();
    Emit(&WebViewCallbacks::onStarted, url);
    // The page "arrives" in the next mailbox phase, after the started callback.
    const std::uint64_t load = ++m_loads;
    m_queue.Post([this, url, load] {
        if (load != m_loads) return;  // another load took over
        const std::optional<Page> page = m_source ? m_source(url) : std::nullopt;
        m_progress = 100;
        if (!page) {
            if (m_callbacks.onError) m_callbacks.onError("Could not reach " + url);
            return;
        }
        m_body = page->body;
        if (page->status >= 400) {
            if (m_callbacks.onHttpError) m_callbacks.onHttpError(std::to_string(page->status));
            return;
        }
        if (m_callbacks.onLoaded) m_callbacks.onLoaded(url);
    });
    ShowInBrowser();
}

void LocalWebView::Emit(const WebViewCallbacks::Text WebViewCallbacks::*which, std::string text) {
    m_queue.Post([this, which, text = std::move(text)] {
        if (const auto& callback = m_callbacks.*which) callback(text);
    });
}

void LocalWebView::EvaluateJS(std::string_view script) {
    // A page asked every frame must not grow the record without end.
    if (m_calls.size() >= kMaxCalls) m_calls.erase(m_calls.begin(), m_calls.begin() + kMaxCalls / 2);
    m_calls.push_back({"EvaluateJS", std::string(script)});
    if (!m_scripts) return;
    if (std::optional<std::string> message = m_scripts(std::string(script))) InjectMessage(std::move(*message));
}

void LocalWebView::SetMargins(int left, int top, int right, int bottom) {
    m_calls.push_back({"SetMargins", std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) +
                                         "," + std::to_string(bottom)});
    m_margins = {left, top, right, bottom};
}

void LocalWebView::SetVisibility(bool visible) {
    m_calls.push_back({"SetVisibility", visible ? "true" : "false"});
    m_visible = visible;
    ShowInBrowser();
}

void LocalWebView::ShowInBrowser() {
    // Nothing is drawn here: a page that is shown opens once in the system browser.
    if (!m_visible || m_index < 0 || m_browserLoad == m_loads) return;
    m_browserLoad = m_loads;
    Application::OpenURL(m_history[static_cast<std::size_t>(m_index)]);
}

void LocalWebView::GoBack() {
    m_calls.push_back({"GoBack", {}});
    if (!CanGoBack()) return;
    --m_index;
    Open(m_history[static_cast<std::size_t>(m_index)]);
}

void LocalWebView::InjectMessage(std::string message) { Emit(&WebViewCallbacks::onMessage, std::move(message)); }

}  // namespace pimo::platform

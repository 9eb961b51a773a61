/*
 * Builds requests, guards their settings and records their outcome, while WebTransport does the
 * transfer. A factory creates the request, setters fill it in, and Send freezes the headers and
 * time-outs and hands it over. The transport later calls Finish, which is what turns isDone() true
 * and lets a waiting routine go on.
 */
#include "platform/web/WebRequest.hpp"

#include "platform/log/Log.hpp"
#include "platform/text/InvariantText.hpp"
#include "platform/web/WebTransport.hpp"

namespace pimo::platform {

namespace {

// The explicit length of 3 keeps the NUL in the search set; a plain literal would end before it.
bool HoldsLineBreak(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

}  // namespace

std::string_view ToString(WebResult result) {
    switch (result) {
        case WebResult::None: return "None";
        case WebResult::NetworkError: return "NetworkError";
        case WebResult::HttpError: return "HttpError";
        case WebResult::DataError: return "DataError";
    }
    return "?";
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Tag{}, Method::Get, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    return std::make_shared<WebRequest>(Tag{}, Method::Head, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    return Post(std::move(url), form.Encode(), std::string(WebForm::kContentType));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::make_shared<WebRequest>(Tag{}, Method::Post, std::move(url));
    request->m_requestBody = std::move(body);
    // The content type becomes a header line later, so it gets the same check as a header value.
    // The body is still sent, under a generic type.
    if (HoldsLineBreak(contentType)) {
        Log::Warning("WebRequest: refused a content type holding a line break");
        contentType = "application/octet-stream";
    }
    request->m_contentType = std::move(contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    auto request = Get(std::move(url));
    request->m_wantTexture = true;
    request->m_timeoutSeconds = kTextureTimeoutSeconds;
    return request;
}

// Public because make_shared must reach it; the private Tag type steers outside callers to the
// factories.
WebRequest::WebRequest(Tag, Method method, std::string url) : m_method(method), m_url(std::move(url)) {}

// A set handle means libcurl still holds raw pointers to this object, so the transfer must be torn
// down before the memory goes.
WebRequest::~WebRequest() {
    if (m_easy != nullptr) WebTransport::Instance().Forget(*this);
}

WebRequest& WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (m_sent) {
        Log::Warning("WebRequest: header \"" + name + "\" set after Send is ignored");
        return *this;
    }
    // A colon inside the name would move the point where the line is split into name and value.
    if (name.empty() || HoldsLineBreak(name) || HoldsLineBreak(value) || name.find(':') != std::string::npos) {
        Log::Warning("WebRequest: refused a malformed request header");
        return *this;
    }
    m_requestHeaders.emplace_back(std::move(name), std::move(value));
    return *this;
}

// Stored as 0 for anything not above 0, NaN included, and the transport reads 0 as no time-out.
WebRequest& WebRequest::SetTimeout(double seconds) {
    if (m_sent) Log::Warning("WebRequest: time-out set after Send is ignored");
    else m_timeoutSeconds = seconds > 0.0 ? seconds : 0.0;
    return *this;
}

WebRequest& WebRequest::SetStallTimeout(double seconds) {
    if (m_sent) Log::Warning("WebRequest: stall time-out set after Send is ignored");
    else m_stallTimeoutSeconds = seconds > 0.0 ? seconds : 0.0;
    return *this;
}

WebRequest& WebRequest::SetCompletionHandler(std::function<void(WebRequest&)> handler) {
    m_onComplete = std::move(handler);
    return *this;
}

// Can be called again: a repeated call only logs and returns another awaiter on the same request.
RequestAwaiter<WebRequest> WebRequest::Send() {
    if (m_sent) {
        Log::Warning("WebRequest: " + m_url + " was sent already");
    } else if (!m_done && !m_finishPending) {
        // Flag and start time are set before Start, because Start may finish the request at once
        // and Finish measures the time only for a sent request.
        m_sent = true;
        m_sentAt = std::chrono::steady_clock::now();
        WebTransport::Instance().Start(*this);
    }
    // The awaiter shares ownership, so the request lives on while a routine waits even if the
    // caller keeps no pointer. This needs the request to be held by a shared_ptr already.
    return RequestAwaiter<WebRequest>(shared_from_this());
}

void WebRequest::Abort() {
    // A request that is done keeps its outcome, and one whose end is pending keeps its first
    // error.
    if (m_done || m_finishPending) return;
    WebTransport::Instance().Abort(*this);
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : m_responseHeaders)
        if (InvariantText::EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

// Only records the outcome. The completion handler is left to the transport, which runs it later
// in the mailbox phase.
void WebRequest::Finish(WebResult result, std::string error) {
    m_result = result;
    m_error = std::move(error);
    m_finishPending = false;
    m_done = true;
    if (m_sent)
        m_elapsedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_sentAt).count();
}

}  // namespace pimo::platform

#pragma once
// One HTTP(S) request: GET (bytes, text or a picture), HEAD, or POST with a
// form or a raw body. The transport (WebTransport) runs it on the main thread
// from the frame loop's mailbox phase; nothing about it changes, and no
// completion handler runs, anywhere else. A routine waits for it with
//
//     auto request = WebRequest::Get(url);
//     request->SetTimeout(6);
//     WebRequest& done = co_await request->Send();
//     if (done.result() == WebResult::None) Use(done.text());
//
// Requests are held by shared_ptr; dropping the last hold of a running
// request aborts it. TLS peers and host names are always verified.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/crypto/Bytes.hpp"
#include "platform/web/RequestAwaiter.hpp"
#include "platform/web/WebForm.hpp"
#include "platform/web/WebTexture.hpp"

namespace pimo::platform {

// How a finished request ended.
enum class WebResult {
    None,          // no error (also while the request runs)
    NetworkError,  // no reply: refused, unreachable, TLS failure, time-out, aborted
    HttpError,     // a reply with status 400 or above
    DataError,     // a reply that could not be read as asked (a picture that is none)
};

std::string_view ToString(WebResult result);

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Tag {};

public:
    enum class Method { Get, Head, Post };

    // Image downloads time out after this long unless told otherwise.
    static constexpr double kTextureTimeoutSeconds = 10.0;
    // A longer reply body fails with a network error rather than filling memory.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{256} << 20;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Head(std::string url);
    // POST of the form's fields, in order, as application/x-www-form-urlencoded.
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    // POST of `body` as it is, sent with the content type given.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    // GET of a PNG or JPEG picture, with a 10 s time-out; see texture().
    static std::shared_ptr<WebRequest> GetTexture(std::string url);

    WebRequest(Tag, Method method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // --- Before Send ------------------------------------------------------
    // Adds a request header. Names or values holding a line break or a NUL are
    // refused (logged), so outside text cannot add headers of its own.
    WebRequest& SetRequestHeader(std::string name, std::string value);
    // Seconds for the whole transfer; 0 or less means no time-out (the default,
    // except for GetTexture).
    WebRequest& SetTimeout(double seconds);
    // Ends the transfer with a time-out when no byte arrives for this many
    // seconds (whole seconds, rounded up), however long the transfer runs in
    // all; also bounds the connection set-up. 0 or less: none (the default).
    WebRequest& SetStallTimeout(double seconds);
    // Called once when the request is done, in the mailbox phase (never inside
    // Send or Abort). It may drop the request or send others.
    WebRequest& SetCompletionHandler(std::function<void(WebRequest&)> handler);

    // Starts the request; the transfer begins in the next mailbox phase.
    // `co_await` the result to wait until it is done. A second Send does nothing.
    RequestAwaiter<WebRequest> Send();
    // Waits for a request sent elsewhere.
    RequestAwaiter<WebRequest> Completion() { return RequestAwaiter<WebRequest>(shared_from_this()); }
    // Stops the transfer at once. In the next mailbox phase the request is done
    // with a network error "Request aborted" (unless it was done already).
    void Abort();

    // --- State --------------------------------------------------------------
    Method method() const { return m_method; }
    const std::string& url() const { return m_url; }
    double timeoutSeconds() const { return m_timeoutSeconds; }
    double stallTimeoutSeconds() const { return m_stallTimeoutSeconds; }
    bool isSent() const { return m_sent; }
    bool isDone() const { return m_done; }
    // Share of the reply body received, 0..1; 0 while its length is unknown, 1 once done.
    float downloadProgress() const { return m_done ? 1.0f : m_progress; }
    std::uint64_t downloadedBytes() const { return m_body.size(); }

    // --- Result (once done) -------------------------------------------------
    WebResult result() const { return m_result; }
    bool succeeded() const { return m_done && m_result == WebResult::None; }
    // The transfer hit its time-out (result NetworkError).
    bool timedOut() const { return m_timedOut; }
    // HTTP status of the last reply, 0 when none came.
    long responseCode() const { return m_responseCode; }
    // What went wrong, empty on success: the transport's text for network
    // errors, the status line for HTTP errors.
    const std::string& error() const { return m_error; }
    // Real seconds from Send to done; at least the time-out when timedOut().
    double elapsedSeconds() const { return m_elapsedSeconds; }

    // Headers of the final reply (after redirects), in arrival order.
    const WebHeaders& responseHeaders() const { return m_responseHeaders; }
    // The first header of that name, matched in any case.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    const Bytes& bytes() const { return m_body; }
    // Moves the body out (for large downloads handed on); bytes() is empty after.
    Bytes TakeBytes() { return std::exchange(m_body, {}); }
    // The body as text (taken to be UTF-8).
    std::string text() const { return std::string(m_body.begin(), m_body.end()); }
    // GetTexture only: the picture, when the reply was a PNG or JPEG.
    const std::optional<WebTexture>& texture() const { return m_texture; }

private:
    friend class WebTransport;

    // Marks the request done with this outcome (the transport calls it).
    void Finish(WebResult result, std::string error);

    Method m_method;
    std::string m_url;
    WebHeaders m_requestHeaders;
    std::string m_requestBody;
    std::string m_contentType;
    double m_timeoutSeconds = 0.0;
    double m_stallTimeoutSeconds = 0.0;
    bool m_wantTexture = false;
    std::function<void(WebRequest&)> m_onComplete;

    bool m_sent = false;
    bool m_done = false;
    bool m_finishPending = false;  // aborted or refused; done in the next mailbox phase
    bool m_bodyTooLarge = false;
    bool m_timedOut = false;
    float m_progress = 0.0f;
    std::chrono::steady_clock::time_point m_sentAt{};

    WebResult m_result = WebResult::None;
    long m_responseCode = 0;
    std::string m_error;
    std::string m_pendingError;  // the error a pending finish publishes
    std::string m_statusLine;    // of the reply being read, e.g. "HTTP/1.1 500 Internal Server Error"
    double m_elapsedSeconds = 0.0;
    WebHeaders m_responseHeaders;
    Bytes m_body;
    std::optional<WebTexture> m_texture;

    // Transport state while the transfer runs (libcurl handles, owned by the transport).
    void* m_easy = nullptr;
    void* m_headerList = nullptr;
    std::array<char, 256> m_errorBuffer{};  // libcurl's CURL_ERROR_SIZE
};

}  // namespace pimo::platform

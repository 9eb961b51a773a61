/*
 * Carries web requests over one libcurl multi handle, moved forward without blocking from
 * OnMailbox. Start configures an easy handle and lists the request in m_active; OnMailbox runs the
 * transfers, hands finished ones to Complete, then finishes the requests queued in m_aborted, and
 * calls the handlers last. m_active holds raw pointers, so a request must leave it through
 * ReleaseHandle before it is destroyed. The other lists hold weak pointers and keep no request
 * alive.
 */
#include "platform/web/WebTransport.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/InvariantText.hpp"
#include "platform/web/WebRequest.hpp"

namespace pimo::platform {

namespace {

static_assert(CURL_ERROR_SIZE <= 256, "WebRequest's error buffer is too small for libcurl");
// The progress callback is declared with std::int64_t to keep curl out of the header.
static_assert(std::is_same_v<curl_off_t, std::int64_t>);

constexpr long kMaxRedirects = 8;
constexpr const char* kUserAgent = "Pimo/" PIMO_VERSION;

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }
CURL* Easy(void* easy) { return static_cast<CURL*>(easy); }

// Line ends are cut from the back too, since libcurl passes header lines with their CR LF.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Collects setopt failures so a request is never sent half configured.
class Options {
public:
    explicit Options(CURL* easy) : m_easy(easy) {}
    // The value goes through a variadic call, so its type must be just what the option expects;
    // that is why numbers are written as 1L and not 1. The first failure is kept and later options
    // are still set.
    template <class T>
    void Set(CURLoption option, T value) {
        const CURLcode code = curl_easy_setopt(m_easy, option, value);
        if (code != CURLE_OK && m_failure.empty()) m_failure = curl_easy_strerror(code);
    }
    const std::string& failure() const { return m_failure; }

private:
    CURL* m_easy;
    std::string m_failure;
};

}  // namespace

WebTransport& WebTransport::Instance() {
    static WebTransport instance;
    return instance;
}

WebTransport::WebTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    if (m_multi == nullptr) Log::Error("WebTransport: libcurl could not start; every request will fail");
}

WebTransport::~WebTransport() {
    // Iterates over a copy because ReleaseHandle erases from m_active. Handles have to leave the
    // multi handle before it is cleaned up, and the global cleanup comes last.
    for (WebRequest* request : std::vector<WebRequest*>(m_active)) ReleaseHandle(*request);
    for (void* easy : m_idle) curl_easy_cleanup(Easy(easy));
    m_idle.clear();
    if (m_multi != nullptr) curl_multi_cleanup(Multi(m_multi));
    curl_global_cleanup();
}

// Registers the transport with the current engine, moving it over when that engine has changed.
// False means there is no engine, and so no mailbox phase to wait for.
bool WebTransport::Attach() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return false;
    if (engine != m_engine) {
        if (m_engine != nullptr) m_engine->RemoveSystem(*this);
        engine->AddSystem(*this);
        m_engine = engine;
    }
    return true;
}

// Prefers a pooled handle, the one returned last. May return null when libcurl cannot create one.
void* WebTransport::AcquireHandle() {
    if (!m_idle.empty()) {
        void* easy = m_idle.back();
        m_idle.pop_back();
        return easy;
    }
    return curl_easy_init();
}

// Undoes Start for a running request. A request without a handle is left alone, so calling it
// twice does no harm.
void WebTransport::ReleaseHandle(WebRequest& request) {
    if (request.m_easy == nullptr) return;
    CURL* easy = Easy(request.m_easy);
    // Removal comes first: it ends the transfer, which until then uses the header list freed next
    // and calls back into the request.
    curl_multi_remove_handle(Multi(m_multi), easy);
    curl_slist_free_all(static_cast<curl_slist*>(request.m_headerList));
    request.m_headerList = nullptr;
    request.m_easy = nullptr;
    std::erase(m_active, &request);
    // The pool is bounded; handles beyond the limit are destroyed.
    if (m_idle.size() < kMaxPooledHandles) {
        // Reset keeps the handle's connection and DNS caches for the next request.
        curl_easy_reset(easy);
        m_idle.push_back(easy);
    } else {
        curl_easy_cleanup(easy);
    }
}

// Sets every option afresh, because pooled handles were reset. libcurl keeps plain pointers to the
// request, its error buffer, body and header list, so these must stay in place until the handle is
// released.
void WebTransport::Configure(WebRequest& request, void* handle) {
    CURL* easy = Easy(handle);
    Options options(easy);
    request.m_errorBuffer[0] = '\0';
    options.Set(CURLOPT_URL, request.m_url.c_str());
    // Lets OnMailbox get from a finished handle back to its request.
    options.Set(CURLOPT_PRIVATE, static_cast<void*>(&request));
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    options.Set(CURLOPT_NOSIGNAL, 1L);
    options.Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this a redirect could lead to another protocol that the first address was not
    // allowed to use.
    options.Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    options.Set(CURLOPT_FOLLOWLOCATION, 1L);
    options.Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // TLS: the peer's chain and its host name are always checked.
    options.Set(CURLOPT_SSL_VERIFYPEER, 1L);
    options.Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_caFile.empty()) options.Set(CURLOPT_CAINFO, m_caFile.c_str());
    options.Set(CURLOPT_USERAGENT, kUserAgent);
    options.Set(CURLOPT_ERRORBUFFER, request.m_errorBuffer.data());
    options.Set(CURLOPT_WRITEFUNCTION, &WebTransport::OnBody);
    options.Set(CURLOPT_WRITEDATA, static_cast<void*>(&request));
    options.Set(CURLOPT_HEADERFUNCTION, &WebTransport::OnHeader);
    options.Set(CURLOPT_HEADERDATA, static_cast<void*>(&request));
    options.Set(CURLOPT_NOPROGRESS, 0L);
    options.Set(CURLOPT_XFERINFOFUNCTION, &WebTransport::OnProgress);
    options.Set(CURLOPT_XFERINFODATA, static_cast<void*>(&request));
    // Rounded up so that a tiny time-out does not become 0, which libcurl takes as none: 0.0005 s
    // gives 1 ms.
    if (request.m_timeoutSeconds > 0.0)
        options.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.m_timeoutSeconds * 1000.0)));
    if (request.m_stallTimeoutSeconds > 0.0) {
        // Less than a byte a second for that long counts as stalled.
        const long stall = static_cast<long>(std::ceil(request.m_stallTimeoutSeconds));
        options.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        options.Set(CURLOPT_LOW_SPEED_TIME, stall);
        options.Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::ceil(request.m_stallTimeoutSeconds * 1000.0)));
    }

    curl_slist* headers = nullptr;
    bool contentTypeGiven = false;
    for (const auto& [name, value] : request.m_requestHeaders) {
        // A Content-Type set by the caller as a header wins over the request's own, so that only
        // one is sent.
        contentTypeGiven = contentTypeGiven || InvariantText::EqualsIgnoreCase(name, "Content-Type");
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    switch (request.m_method) {
        case WebRequest::Method::Get: options.Set(CURLOPT_HTTPGET, 1L); break;
        case WebRequest::Method::Head: options.Set(CURLOPT_NOBODY, 1L); break;
        case WebRequest::Method::Post:
            options.Set(CURLOPT_POST, 1L);
            // The size is given explicitly because the body may hold NUL bytes. libcurl does not
            // copy the body, which stays in the request.
            options.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.m_requestBody.size()));
            options.Set(CURLOPT_POSTFIELDS, request.m_requestBody.c_str());
            if (!contentTypeGiven) headers = curl_slist_append(headers, ("Content-Type: " + request.m_contentType).c_str());
            // No "Expect: 100-continue" round trip before larger bodies.
            headers = curl_slist_append(headers, "Expect:");
            break;
    }
    if (headers != nullptr) options.Set(CURLOPT_HTTPHEADER, headers);
    // Stored even when an option failed, so that Start can find and free the list.
    request.m_headerList = headers;
    request.m_easy = handle;
    if (!options.failure().empty()) request.m_pendingError = "Request not configured: " + options.failure();
}

// Ends in one of three ways: the transfer is listed as active, the request is finished at once for
// want of an engine, or the failure is queued so that it surfaces in the next mailbox phase.
void WebTransport::Start(WebRequest& request) {
    ++m_startedCount;
    if (!Attach()) {
        Log::Error("WebRequest: no engine is running to carry " + request.m_url);
        // The request is done before Send returns, so an awaiting routine does not suspend.
        request.Finish(WebResult::NetworkError, "No engine is running");
        return;
    }
    void* easy = m_multi != nullptr ? AcquireHandle() : nullptr;
    if (easy == nullptr) {
        request.m_pendingError = "The transport could not start";
    } else {
        request.m_pendingError.clear();
        Configure(request, easy);
        if (request.m_pendingError.empty()) {
            const CURLMcode code = curl_multi_add_handle(Multi(m_multi), Easy(easy));
            if (code == CURLM_OK) {
                // Listed only once libcurl has accepted the handle, so m_active matches what the
                // multi handle holds.
                m_active.push_back(&request);
                return;
            }
            request.m_pendingError = curl_multi_strerror(code);
        }
        // Not added: hand the handle back without a multi removal.
        curl_slist_free_all(static_cast<curl_slist*>(request.m_headerList));
        request.m_headerList = nullptr;
        request.m_easy = nullptr;
        // Clears the pointers to this request from the handle before it goes to the pool.
        curl_easy_reset(Easy(easy));
        m_idle.push_back(easy);
    }
    Log::Error("WebRequest: " + request.m_url + ": " + request.m_pendingError);
    // Pending and not done: a caller of Send sees the same order of events as for a transfer that
    // fails later.
    request.m_finishPending = true;
    m_aborted.push_back(request.weak_from_this());
}

void WebTransport::Abort(WebRequest& request) {
    // Stops the callbacks first, so no more bytes or headers reach the request after this.
    ReleaseHandle(request);
    request.m_pendingError = "Request aborted";
    if (!Attach()) {
        request.Finish(WebResult::NetworkError, request.m_pendingError);
        return;
    }
    request.m_finishPending = true;
    m_aborted.push_back(request.weak_from_this());
}

// Called from the request's destructor, when no shared or weak pointer to it can be had any more.
// It therefore queues nothing and finishes nothing.
void WebTransport::Forget(WebRequest& request) { ReleaseHandle(request); }

// Turns the transfer's result into the request's outcome, checked in order: transport error, HTTP
// status, picture data. The status must be read before the handle is released; the error buffer
// belongs to the request and survives that.
void WebTransport::Complete(WebRequest& request, int result) {
    const auto code = static_cast<CURLcode>(result);
    long status = 0;
    curl_easy_getinfo(Easy(request.m_easy), CURLINFO_RESPONSE_CODE, &status);
    request.m_responseCode = status;
    ReleaseHandle(request);

    if (code != CURLE_OK) {
        // A stalled transfer ends with this same code. If no overall time-out was set, the
        // adjustment below leaves the measured time as it is.
        request.m_timedOut = code == CURLE_OPERATION_TIMEDOUT;
        std::string error = request.m_errorBuffer[0] != '\0' ? std::string(request.m_errorBuffer.data())
                                                             : std::string(curl_easy_strerror(code));
        // OnBody stops an oversized reply by refusing the bytes, which libcurl reports as a
        // general write error, so the real reason replaces that text.
        if (request.m_bodyTooLarge)
            error = "Reply body larger than " + std::to_string(WebRequest::kMaxBodyBytes) + " bytes";
        request.Finish(WebResult::NetworkError, std::move(error));
        // libcurl's timer may fire a fraction of a millisecond early; callers that
        // tell time-outs by the time taken must still see the whole time-out.
        if (request.m_timedOut)
            request.m_elapsedSeconds = std::max(request.m_elapsedSeconds, request.m_timeoutSeconds);
    } else if (status >= 400) {
        // libcurl counts such a reply as a successful transfer, so the body and headers received
        // remain readable.
        request.Finish(WebResult::HttpError, request.m_statusLine.empty() ? "HTTP error " + std::to_string(status)
                                                                          : request.m_statusLine);
    } else if (request.m_wantTexture) {
        // Passes a copy of the body, so bytes() still holds the download beside the texture.
        request.m_texture = WebTexture::FromImage(request.m_body);
        if (request.m_texture) request.Finish(WebResult::None, {});
        else request.Finish(WebResult::DataError, "The reply is not a PNG or JPEG picture");
    } else {
        request.Finish(WebResult::None, {});
    }
}

// Finishes requests in two passes, transfers first and queued ends second, and only then runs
// handlers, which therefore see every request of this phase in its final state.
void WebTransport::OnMailbox() {
    std::vector<std::weak_ptr<WebRequest>> finished;
    finished.swap(m_finished);

    if (!m_active.empty()) {
        int running = 0;
        // Moves all transfers on by what is ready and returns; OnHeader, OnBody and OnProgress run
        // inside this call.
        curl_multi_perform(Multi(m_multi), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(m_multi), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            WebRequest* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            const CURLcode code = message->data.result;
            if (request == nullptr) continue;
            // Removing the handle drops its message, so read everything first.
            finished.push_back(request->weak_from_this());
            Complete(*request, code);
        }
    }

    std::vector<std::weak_ptr<WebRequest>> aborted;
    // Taken out of the member first, so a request that a handler aborts below is queued for the
    // next mailbox phase.
    aborted.swap(m_aborted);
    for (const auto& weak : aborted) {
        const std::shared_ptr<WebRequest> request = weak.lock();
        // A request dropped since it was queued has nobody left to tell.
        if (!request || request->m_done) continue;
        request->Finish(WebResult::NetworkError, request->m_pendingError);
        finished.push_back(request);
    }

    // Handlers last: one may drop or start requests, including those still in this list.
    for (const auto& weak : finished) {
        // The lock keeps the request alive through its handler, even if the handler drops the last
        // outside hold.
        const std::shared_ptr<WebRequest> request = weak.lock();
        if (!request) continue;
        // Moved out before the call, so it runs once and may set a new handler without destroying
        // itself while running.
        std::function<void(WebRequest&)> handler = std::move(request->m_onComplete);
        // A moved-from std::function has no specified content, so it is emptied explicitly.
        request->m_onComplete = nullptr;
        if (handler) handler(*request);
    }
    finished.clear();
    if (m_finished.empty()) m_finished.swap(finished);  // keep the capacity
}

// Finishes everything still running or queued, so that isDone() holds for whoever keeps a request.
// Handlers are dropped and not called.
void WebTransport::OnEngineShutdown() {
    for (WebRequest* request : std::vector<WebRequest*>(m_active)) {
        ReleaseHandle(*request);
        request->m_onComplete = nullptr;
        request->Finish(WebResult::NetworkError, "Request aborted: the engine shut down");
    }
    for (const auto& weak : m_aborted) {
        if (const auto request = weak.lock(); request && !request->m_done) {
            request->m_onComplete = nullptr;
            request->Finish(WebResult::NetworkError, request->m_pendingError);
        }
    }
    m_aborted.clear();
    // Makes the next Attach register with whichever engine is current then.
    m_engine = nullptr;
}

void WebTransport::WaitForActivity(int milliseconds) {
    // With no transfer running the poll would just sleep for the full time, so it is skipped.
    if (m_active.empty() || milliseconds <= 0) return;
    // Returns early when a transfer has something to do; the work itself is still left to
    // OnMailbox.
    curl_multi_poll(Multi(m_multi), nullptr, 0, milliseconds, nullptr);
}

// Applies to transfers configured from now on; running ones keep the file they started with.
void WebTransport::SetCertificateAuthorityFile(std::filesystem::path pemFile) { m_caFile = std::move(pemFile); }

std::size_t WebTransport::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t length = size * count;
    // Checked before the bytes are added, so the body never exceeds the limit; a reply of exactly
    // that size passes.
    if (request.m_body.size() + length > WebRequest::kMaxBodyBytes) {
        request.m_bodyTooLarge = true;
        return 0;  // aborts the transfer with a write error
    }
    request.m_body.insert(request.m_body.end(), data, data + length);
    return length;
}

// Called once per header line. Returning the full length on every path tells libcurl to go on,
// even for lines that are skipped.
std::size_t WebTransport::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t length = size * count;
    const std::string_view line = Trim(std::string_view(data, length));
    if (line.starts_with("HTTP/")) {
        // A new reply (after a redirect or an interim 100): its headers replace the last ones.
        request.m_statusLine = std::string(line);
        request.m_responseHeaders.clear();
        // Drops the body of a redirect reply, so that it does not end up in front of the final
        // one.
        request.m_body.clear();
        return length;
    }
    const std::size_t colon = line.find(':');
    // Skips the blank line that ends the headers, which has no colon, and lines with an empty
    // name.
    if (colon == std::string_view::npos || colon == 0) return length;
    const std::string_view name = Trim(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    // Room is reserved once up front to avoid repeated growth. A HEAD reply may state a length
    // without sending a body, so it reserves nothing.
    if (request.m_method != WebRequest::Method::Head && InvariantText::EqualsIgnoreCase(name, "Content-Length")) {
        std::uint64_t expected = 0;
        // The whole value must be a number: "120" reserves 120 bytes, "12x" is ignored. The limit
        // keeps a false length from claiming huge memory.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), expected);
        if (error == std::errc{} && end == value.data() + value.size() && expected <= WebRequest::kMaxBodyBytes)
            request.m_body.reserve(static_cast<std::size_t>(expected));
    }
    request.m_responseHeaders.emplace_back(std::string(name), std::string(value));
    return length;
}

// A total of 0 means the length is not known, and progress then keeps its last value. 512 of 2048
// bytes gives 0.25.
int WebTransport::OnProgress(void* self, std::int64_t downloadTotal, std::int64_t downloaded, std::int64_t, std::int64_t) {
    auto& request = *static_cast<WebRequest*>(self);
    if (downloadTotal > 0)
        request.m_progress = std::clamp(static_cast<float>(static_cast<double>(downloaded) / downloadTotal), 0.0f, 1.0f);
    // Any other value would make libcurl abort the transfer.
    return 0;
}

}  // namespace pimo::platform

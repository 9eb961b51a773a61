#pragma once
// Runs every WebRequest on libcurl's multi interface, driven from the frame
// loop: once a frame, in the mailbox phase, it moves the transfers on without
// blocking, then publishes what finished and calls the completion handlers.
// No thread is started for it. The single instance attaches itself to the
// running Engine at the first request and lets go when that engine shuts
// down (requests still running then end as aborted, without handlers).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.hpp"

namespace pimo::platform {

class Engine;
class WebRequest;

class WebTransport final : public EngineSystem {
public:
    // Easy handles kept for reuse once their transfer ended.
    static constexpr std::size_t kMaxPooledHandles = 16;

    static WebTransport& Instance();

    WebTransport(const WebTransport&) = delete;
    WebTransport& operator=(const WebTransport&) = delete;

    // Transfers under way.
    std::size_t activeCount() const { return m_active.size(); }
    // Requests ever handed to the transport (sent, whatever became of them).
    std::size_t startedCount() const { return m_startedCount; }
    // Idle easy handles waiting for reuse.
    std::size_t pooledHandleCount() const { return m_idle.size(); }

    // Blocks up to `milliseconds` until a transfer has something to do (or its
    // time-out falls due). Only for headless loops and tests that want to idle
    // between frames; the game's frame loop never calls it.
    void WaitForActivity(int milliseconds);

    // Trust the certificate authorities in this PEM file instead of the
    // system's (a test's own TLS server). Verification itself stays on.
    // An empty path goes back to the system's store.
    void SetCertificateAuthorityFile(std::filesystem::path pemFile);

    void OnMailbox() override;
    void OnEngineShutdown() override;

private:
    friend class WebRequest;

    WebTransport();
    ~WebTransport() override;

    // Called by WebRequest.
    void Start(WebRequest& request);
    void Abort(WebRequest& request);
    void Forget(WebRequest& request);  // the request is being destroyed

    bool Attach();
    void* AcquireHandle();
    void ReleaseHandle(WebRequest& request);
    void Configure(WebRequest& request, void* easy);
    void Complete(WebRequest& request, int code);

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, std::int64_t downloadTotal, std::int64_t downloaded, std::int64_t, std::int64_t);

    void* m_multi = nullptr;                // CURLM*
    std::vector<void*> m_idle;              // CURL*, reset and ready for reuse
    std::vector<WebRequest*> m_active;      // transfers added to the multi handle
    std::vector<std::weak_ptr<WebRequest>> m_aborted;  // published in the next mailbox phase
    std::vector<std::weak_ptr<WebRequest>> m_finished;  // scratch for OnMailbox
    std::filesystem::path m_caFile;
    Engine* m_engine = nullptr;
    std::size_t m_startedCount = 0;
};

}  // namespace pimo::platform

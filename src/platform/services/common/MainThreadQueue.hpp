#pragma once
// Hands work from any thread to the main thread. A service owns one; the
// queue joins the running engine's mailbox phase when the service is used on
// the main thread, and runs everything posted, in order, in that phase.
// Destroying the queue leaves the engine and drops what is still waiting.
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/EngineSystem.hpp"

namespace pimo::platform {

class Engine;

class MainThreadQueue final : public EngineSystem {
public:
    MainThreadQueue() = default;
    ~MainThreadQueue() override;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread. Runs in the mailbox phase of the next frame of the attached engine.
    void Post(std::function<void()> work);
    // Main thread: joins the running engine (a no-op when already joined).
    void Attach();
    // Work posted and not yet run.
    std::size_t pending() const;

    void OnMailbox() override;
    void OnEngineShutdown() override;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_inbox;  // guarded by m_mutex
    Engine* m_engine = nullptr;                  // main thread only
    // Cleared when the queue goes, so a delivery that destroys the owning
    // service runs nothing more of it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace pimo::platform

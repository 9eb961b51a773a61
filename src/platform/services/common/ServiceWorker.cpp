#include "platform/services/common/ServiceWorker.hpp"

namespace pimo::platform {

ServiceWorker::ServiceWorker() : m_thread([this] { Loop(); }) {}

ServiceWorker::~ServiceWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void ServiceWorker::Run(double delaySeconds, std::function<void()> job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({delaySeconds < 0.0 ? 0.0 : delaySeconds, std::move(job)});
    }
    m_wake.notify_all();
}

bool ServiceWorker::WaitForIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, timeout, [this] { return m_jobs.empty() && !m_running; });
}

bool ServiceWorker::busy() const {
    std::lock_guard lock(m_mutex);
    return !m_jobs.empty() || m_running;
}

void ServiceWorker::Loop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_stop) break;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_running = true;
        // The delay is a wait on the stop signal, so shutting down never hangs on it.
        const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(job.delaySeconds);
        if (m_wake.wait_until(lock, due, [this] { return m_stop; })) break;
        lock.unlock();
        job.work();
        lock.lock();
        m_running = false;
        if (m_jobs.empty()) m_idle.notify_all();
    }
    m_running = false;
    m_jobs.clear();
    m_idle.notify_all();
}

}  // namespace pimo::platform

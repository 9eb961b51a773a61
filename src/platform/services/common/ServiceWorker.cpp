#include "platform/services/common/ServiceWorker.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/time/Clocks.hpp"

namespace pimo::platform {

namespace {

bool Stepped() { return Clocks::Current().IsStepped(); }

int64_t DelayTicks(double seconds) { return std::llround(seconds * TimeSpan::TicksPerSecond); }

// Every live worker, for RunDueJobs. Recursive: a job may make or end a worker.
struct Registry {
    std::recursive_mutex mutex;
    std::vector<ServiceWorker*> workers;
};
Registry& Workers() {
    // Never destroyed: services held by other statics end their workers at exit,
    // after a registry with static storage would already be gone.
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

ServiceWorker::ServiceWorker() : m_thread([this] { Loop(); }) {
    std::lock_guard lock(Workers().mutex);
    Workers().workers.push_back(this);
}

ServiceWorker::~ServiceWorker() {
    {
        std::lock_guard lock(Workers().mutex);
        auto& all = Workers().workers;
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
    }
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
        m_jobs.push_back({delaySeconds < 0.0 ? 0.0 : delaySeconds, std::move(job), Clocks::StopwatchTicks()});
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

void ServiceWorker::RunDueJobs() {
    if (!Stepped()) return;
    Registry& registry = Workers();
    std::lock_guard lock(registry.mutex);
    for (std::size_t i = 0; i < registry.workers.size(); ++i) registry.workers[i]->RunDue();
}

void ServiceWorker::RunDue() {
    std::unique_lock lock(m_mutex);
    const int64_t now = Clocks::StopwatchTicks();
    while (!m_running && !m_jobs.empty()) {
        const Job& front = m_jobs.front();
        if (std::max(front.queuedAt, m_lastDoneAt) + DelayTicks(front.delaySeconds) > now) break;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_running = true;
        lock.unlock();
        job.work();
        lock.lock();
        m_running = false;
        m_lastDoneAt = now;
    }
    if (m_jobs.empty() && !m_running) m_idle.notify_all();
}

void ServiceWorker::Loop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // On stepped clocks the stepping loop runs the jobs; look again now and then
        // in case the system's clocks come back.
        while (!m_stop && (m_jobs.empty() || m_running || Stepped())) {
            if (m_jobs.empty())
                m_wake.wait(lock);
            else
                m_wake.wait_for(lock, std::chrono::milliseconds(100));
        }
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

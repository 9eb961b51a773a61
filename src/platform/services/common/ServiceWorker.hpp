#pragma once
// One background thread that runs a service's jobs in order, each after its
// delay. Local stand-ins use it to answer from another thread, as the real
// SDKs do. Jobs must not log (the platform log is main-thread only) and must
// touch only state guarded for it. Destroying the worker skips jobs still
// waiting and joins the thread.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace pimo::platform {

class ServiceWorker {
public:
    ServiceWorker();
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    // Runs `job` on the worker thread `delaySeconds` (real time) after the
    // jobs queued before it have run.
    void Run(double delaySeconds, std::function<void()> job);
    // Blocks until no job is waiting or running; false if `timeout` ran out.
    bool WaitForIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Jobs queued or running.
    bool busy() const;
    std::thread::id threadId() const { return m_thread.get_id(); }

private:
    struct Job {
        double delaySeconds;
        std::function<void()> work;
    };
    void Loop();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // new job or stop
    std::condition_variable m_idle;  // queue drained
    std::deque<Job> m_jobs;
    bool m_running = false;  // a job is being run
    bool m_stop = false;
    std::thread m_thread;  // last: starts once the rest is ready
};

}  // namespace pimo::platform

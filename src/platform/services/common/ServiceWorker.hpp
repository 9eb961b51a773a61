#pragma once
// One background thread that runs a service's jobs in order, each after its
// delay. Local stand-ins use it to answer from another thread, as the real
// SDKs do. Jobs must not log (the platform log is main-thread only) and must
// touch only state guarded for it. Destroying the worker skips jobs still
// waiting and joins the thread.
//
// While stepped clocks are installed (the fixed-step loops), delays count on
// them and the thread runs nothing: the loop calls RunDueJobs once a step and
// every job whose time has come runs there, so a scripted run sees each
// answer in the same frame on any machine.
#include <chrono>
#include <condition_variable>
#include <cstdint>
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

    // Runs `job` on the worker thread `delaySeconds` (on the installed
    // clocks) after the jobs queued before it have run.
    void Run(double delaySeconds, std::function<void()> job);
    // Blocks until no job is waiting or running; false if `timeout` ran out.
    bool WaitForIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Jobs queued or running.
    bool busy() const;
    std::thread::id threadId() const { return m_thread.get_id(); }

    // Runs, on the calling thread, every job of every worker that is due on
    // the stepped clocks; does nothing on the system's clocks.
    static void RunDueJobs();

private:
    struct Job {
        double delaySeconds;
        std::function<void()> work;
        int64_t queuedAt;  // stopwatch ticks when queued
    };
    void Loop();
    void RunDue();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // new job or stop
    std::condition_variable m_idle;  // queue drained
    std::deque<Job> m_jobs;
    bool m_running = false;  // a job is being run
    bool m_stop = false;
    int64_t m_lastDoneAt = 0;  // stopwatch ticks when the last stepped job ran
    std::thread m_thread;  // last: starts once the rest is ready
};

}  // namespace pimo::platform

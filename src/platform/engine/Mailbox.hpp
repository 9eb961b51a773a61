#pragma once
// Work other threads hand to the main thread. Posting is thread-safe; the
// engine delivers everything posted, in order, in the mailbox phase.
#include <functional>
#include <mutex>
#include <vector>

namespace pimo::platform {

class Mailbox {
public:
    void Post(std::function<void()> work) {
        std::lock_guard lock(m_mutex);
        m_inbox.push_back(std::move(work));
    }

    // Runs what was posted before the call; work posted meanwhile waits for the next.
    void Deliver() {
        {
            std::lock_guard lock(m_mutex);
            m_delivering.swap(m_inbox);
        }
        for (auto& work : m_delivering) work();
        m_delivering.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_inbox;
    std::vector<std::function<void()>> m_delivering;  // main thread only
};

}  // namespace pimo::platform

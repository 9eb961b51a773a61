/*
 * Collects work under a lock and runs it unlocked in the attached engine's mailbox phase.
 */
#include "platform/services/common/MainThreadQueue.hpp"

#include "platform/engine/Engine.hpp"

namespace pimo::platform {

MainThreadQueue::~MainThreadQueue() {
    *m_alive = false;
    if (m_engine) m_engine->RemoveSystem(*this);
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(m_mutex);
    m_inbox.push_back(std::move(work));
}

void MainThreadQueue::Attach() {
    Engine* engine = Engine::TryCurrent();
    if (engine == m_engine) return;
    // Leaves the old engine first, so the queue is never registered with two.
    if (m_engine) m_engine->RemoveSystem(*this);
    m_engine = engine;
    if (m_engine) m_engine->AddSystem(*this);
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(m_mutex);
    return m_inbox.size();
}

void MainThreadQueue::OnMailbox() {
    // Swapping lets work call Post without deadlock; what it posts waits for the next OnMailbox.
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(m_mutex);
        due.swap(m_inbox);
    }
    // A local copy, because work may destroy this queue and m_alive with it.
    const std::shared_ptr<bool> alive = m_alive;
    for (auto& work : due) {
        work();
        if (!*alive) return;
    }
}

void MainThreadQueue::OnEngineShutdown() {
    m_engine = nullptr;
    // Work for the old scene must not run in the next engine.
    std::lock_guard lock(m_mutex);
    m_inbox.clear();
}

}  // namespace pimo::platform

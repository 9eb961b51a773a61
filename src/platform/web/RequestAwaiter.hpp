#pragma once
// `co_await` on a request: the routine goes on once the request is done, in
// the routine phase of the frame whose mailbox phase finished it (at once if
// it is done already). The awaiter holds the request, so a routine that is
// stopped while it waits releases it; dropping the last hold aborts it.
#include <memory>
#include <utility>

#include "platform/engine/Routine.hpp"

namespace pimo::platform {

template <class Request>
class RequestAwaiter {
public:
    explicit RequestAwaiter(std::shared_ptr<Request> request) : m_request(std::move(request)) {}

    bool await_ready() const { return m_request->isDone(); }
    void await_suspend(detail::RoutineCoroutine routine) {
        detail::EnterWait(routine, detail::WaitKind::Predicate, 0.0, &IsDone, this);
    }
    Request& await_resume() const { return *m_request; }

private:
    static bool IsDone(void* self) { return static_cast<RequestAwaiter*>(self)->m_request->isDone(); }

    std::shared_ptr<Request> m_request;
};

}  // namespace pimo::platform

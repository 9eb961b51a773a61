#pragma once
// A background operation the game waits for, such as freeing unused assets.
// Headless ones finish in the frame after they were started:
//   AsyncOperation op = Application::UnloadUnusedAssets();
//   co_await WaitUntil([op] { return op.isDone(); });   // or: co_await op;
#include <cstdint>

#include "platform/engine/Routine.hpp"
#include "platform/engine/Time.hpp"

namespace pimo::platform {

class AsyncOperation {
public:
    // Done from the frame after the current one on.
    static AsyncOperation NextFrame() { return AsyncOperation(Time::frameCount() + 1); }
    static AsyncOperation Completed() { return AsyncOperation(0); }

    bool isDone() const { return Time::frameCount() >= m_doneFrame; }
    float progress() const { return isDone() ? 1.0f : 0.0f; }

private:
    explicit AsyncOperation(std::int64_t doneFrame) : m_doneFrame(doneFrame) {}
    std::int64_t m_doneFrame;  // first frame count at which it reads done
};

// `co_await op` in a routine: goes on once the operation is done.
inline auto operator co_await(AsyncOperation op) {
    return WaitUntil([op] { return op.isDone(); });
}

}  // namespace pimo::platform

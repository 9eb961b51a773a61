#pragma once
// Steps a headless world until a condition holds, idling on the web transport
// between frames so real transfers (and their time-outs) get real time.
#include <chrono>
#include <functional>

#include "platform/web/WebTransport.hpp"
#include "support/HeadlessScene.hpp"

namespace pimo::test {

// Frames stepped until `done` held, or -1 when `limit` of real time ran out first.
inline int PumpUntil(HeadlessScene& world, const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int frames = 0;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return -1;
        platform::WebTransport::Instance().WaitForActivity(5);
        world.Step();
        ++frames;
    }
    return frames;
}

}  // namespace pimo::test

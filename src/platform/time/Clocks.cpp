#include "platform/time/Clocks.hpp"

#include <atomic>

#include "platform/time/SystemClocks.hpp"

namespace pimo::platform {
namespace {

SystemClocks& System() {
    static SystemClocks clocks;
    return clocks;
}

// nullptr means the system clocks. Atomic because transport threads may stamp
// their results with the clocks while the main thread swaps them in tests.
std::atomic<IClocks*>& Installed() {
    static std::atomic<IClocks*> installed{nullptr};
    return installed;
}

}  // namespace

IClocks& Clocks::Current() {
    IClocks* installed = Installed().load(std::memory_order_acquire);
    return installed ? *installed : System();
}

IClocks* Clocks::Set(IClocks* clocks) { return Installed().exchange(clocks, std::memory_order_acq_rel); }

}  // namespace pimo::platform

#pragma once
// A value that names one started routine. It never owns the routine; an
// empty handle, or one whose routine has ended, reads as not running.
#include <cstdint>

namespace pimo::platform {

struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: empty

    bool empty() const { return generation == 0; }
    bool IsRunning() const;
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace pimo::platform

#pragma once
// Constants shared across the game.
#include <cstdint>

#include "platform/time/DateTime.hpp"

namespace pimo {

struct Constants {
    // 1970-01-01 00:00 UTC, subtracted from clock readings without zone conversion.
    static inline const platform::DateTime UnixStartTime =
        platform::DateTime::FromCivil(1970, 1, 1, 0, 0, 0, platform::DateTimeKind::Utc);
    // 100-ns ticks per millisecond.
    static constexpr std::int64_t TicksInOneMillisecond = 10000;
};

}  // namespace pimo

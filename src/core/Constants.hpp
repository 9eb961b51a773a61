#pragma once
// Constants shared across the game.
#include "platform/time/DateTime.hpp"

namespace pimo {

struct Constants {
    // 1970-01-01 00:00, subtracted from clock readings without zone conversion.
    static inline const platform::DateTime UnixStartTime = platform::DateTime::FromCivil(1970, 1, 1);
};

}  // namespace pimo

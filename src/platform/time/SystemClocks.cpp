/*
 * Reads the platform's steady, system and local-zone clocks and turns them into 100-ns ticks. Both
 * calendar readings start from one wall reading split into whole seconds and a tick remainder. UTC
 * is rebuilt from that by arithmetic, while local time goes through the C library's calendar
 * fields and gets the remainder back at the end.
 */
#include "platform/time/SystemClocks.hpp"

#include <chrono>
#include <ctime>

namespace pimo::platform {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

// System time since 1970 in ticks, split into whole seconds and the remainder.
struct WallReading {
    std::time_t seconds;
    int64_t fraction;  // ticks, 0 to TicksPerSecond - 1
};

WallReading ReadWall() {
    const int64_t ticks =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    int64_t fraction = ticks % TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so a time before 1970 leaves a negative remainder. One tick
    // before the epoch gives 0 s and -1, which becomes -1 s and 9,999,999.
    if (fraction < 0) {
        fraction += TimeSpan::TicksPerSecond;
        --seconds;
    }
    return WallReading{static_cast<std::time_t>(seconds), fraction};
}

}  // namespace

int64_t SystemClocks::StopwatchTicks() const {
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClocks::UtcNow() const {
    const WallReading wall = ReadWall();
    return DateTime(DateTime::UnixEpochTicks + static_cast<int64_t>(wall.seconds) * TimeSpan::TicksPerSecond +
                        wall.fraction,
                    DateTimeKind::Utc);
}

DateTime SystemClocks::LocalNow() const {
    const WallReading wall = ReadWall();
    std::tm local{};
    if (localtime_r(&wall.seconds, &local) == nullptr) return UtcNow().WithKind(DateTimeKind::Local);
    // A leap second (tm_sec 60) reads as the last second of the minute.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    const std::optional<DateTime> civil = DateTime::TryFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                                 local.tm_hour, local.tm_min, second, 0,
                                                                 DateTimeKind::Local);
    // With no usable local fields, the UTC reading stands in under the Local tag, so the caller
    // still gets a time.
    if (!civil) return UtcNow().WithKind(DateTimeKind::Local);
    // The civil fields stop at whole seconds, so the sub-second ticks are added here.
    return civil->AddTicks(wall.fraction);
}

}  // namespace pimo::platform

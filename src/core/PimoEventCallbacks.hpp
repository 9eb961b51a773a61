#pragma once
// The progress hub: gameplay and screens report daily-task and achievement
// progress here without knowing who counts it; the day timer announces a new
// local day here. It lives for the whole process;
// a restart does not clear it, so listeners release their subscriptions when
// their owner is finalised or reset.
#include <cstdint>

#include "core/AchievementActionType.hpp"
#include "core/AchievementProgressionType.hpp"
#include "core/DailyTaskType.hpp"
#include "platform/events/Event.hpp"

namespace pimo {

class PimoEventCallbacks {
public:
    // (kind, value, singleRun: the value is the best of this run rather than an
    // increment, save: the listener saves after counting).
    using DailyTaskEventDelegate = platform::Event<DailyTaskType, float, bool, bool>;
    // (kind, value, how the value changes progress).
    using AchievementsEventDelegate = platform::Event<AchievementActionType, float, AchievementProgressionType>;

    // Listeners run in the order they subscribed, on the caller's thread,
    // before Raise returns; with none, raising does nothing.
    static DailyTaskEventDelegate OnDailyTaskMissionEvent;
    static AchievementsEventDelegate OnAchievementEvent;

    // Day events; the sender is the raiser.
    using SenderEvent = platform::Event<const void*>;
    // The local date changed (the day timer).
    static inline SenderEvent DayChanged;
    // A day was skipped by hand (the development overlay).
    static inline SenderEvent ForceChangeDailyTask;
    // Seconds to the next local midnight; 0 until the day timer first runs.
    static inline std::int64_t SecondsToNextDay = 0;
};

}  // namespace pimo

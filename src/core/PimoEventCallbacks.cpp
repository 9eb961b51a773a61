/*
 * Defines the two static progress events, which all raisers and listeners share.
 */
#include "core/PimoEventCallbacks.hpp"

namespace pimo {

PimoEventCallbacks::DailyTaskEventDelegate PimoEventCallbacks::OnDailyTaskMissionEvent;
PimoEventCallbacks::AchievementsEventDelegate PimoEventCallbacks::OnAchievementEvent;

}  // namespace pimo

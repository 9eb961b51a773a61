/*
 * Picks the look to show from the day's tasks at each spawn and reports a pickup through the
 * daily-task event. Spawn stores the chosen task in type, which OnPickUp later sends. When no task
 * qualifies, the item leaves play and goes to the hidden position.
 */
#include "hero/DailyTaskItem.hpp"

#include "core/GameConfigs.hpp"
#include "core/IDailyTasksManager.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "hero/RunEffects.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

void DailyTaskItem::RemapReferences(const platform::CloneMap& map) {
    APickableTrackObject::RemapReferences(map);
    // The copy constructor copies the template's pointers, so each look is pointed at the clone's
    // own object here.
    for (DailyTaskItemModel& model : itemModels) model.modelObject = map.Remap(model.modelObject);
}

void DailyTaskItem::Spawn() {
    const DailyTaskMissionProgressTracker* found = nullptr;
    if (IMainGameManager* mgm = mainGameManager()) {
        for (const DailyTaskMissionProgressTracker& tracker :
             mgm->playerSession().CurrentDailyTaskTracker().missionProgressTrackers) {
            const std::optional<DailyTaskType> taskType = tracker.task.Type();
            if (!taskType) continue;
            bool hasLook = false;
            for (const DailyTaskItemModel& model : itemModels) hasLook = hasLook || model.type == *taskType;
            if (hasLook) {
                found = &tracker;
                break;
            }
        }
    }
    // The first tracker with a look decides alone: at 2 of 3 the item is placed, at 3 of 3 it is
    // parked.
    if (found && found->currentValue < found->requirement && IDailyTasksManager::isAvailable) {
        APickableTrackObject::Spawn();
        type = *found->task.Type();
        for (const DailyTaskItemModel& model : itemModels)
            if (model.modelObject) model.modelObject->SetActive(model.type == type);
        return;
    }
    Despawn();
    SetPosition(GameConfigs::HIDDEN, 0);
}

void DailyTaskItem::OnPickUp() {
    // The burst needs the item's place on the track, so it comes before the move to the hidden
    // position.
    RunEffects::At(RunEffects::Burst::ItemPickup, transform().position());
    Despawn();
    SetPosition(GameConfigs::HIDDEN, 0);
    if (IGameplayManager* gm = gameplay()) gm->PlayGameplaySound("playscreen_getdailytask");
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(type, 1.0f, false, true);
}

}  // namespace pimo

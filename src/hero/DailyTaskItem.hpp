#pragma once
// The daily-task pickup: placed only while an open task of the day matches
// one of its looks, it shows that look and reports one unit of the task.
#include <vector>

#include "core/DailyTaskType.hpp"
#include "hero/APickableTrackObject.hpp"

namespace pimo {

// One look of the item: the task it stands for and the object that shows it.
struct DailyTaskItemModel {
    DailyTaskType type = DailyTaskType::ItemComicBook;
    platform::GameObject* modelObject = nullptr;
};

class DailyTaskItem final : public APickableTrackObject {
public:
    PIMO_COMPONENT(DailyTaskItem)

    DailyTaskItem() = default;
    DailyTaskItem(const DailyTaskItem& other) : APickableTrackObject(other), itemModels(other.itemModels) {}

    // In play only for an open task with a look; else parked at once.
    void Spawn() override;
    void OnPickUp() override;

    DailyTaskType type = DailyTaskType::ItemComicBook;
    std::vector<DailyTaskItemModel> itemModels;  // on the template

protected:
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace pimo

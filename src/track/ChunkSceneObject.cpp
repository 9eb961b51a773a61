/*
 * Writes an authored chunk's children back into the definition it edits, using the course editor's
 * readers and then removing blanks from the record names. SetChunkInspector supplies the
 * definition, and UpdateChunk does nothing until one is set.
 */
#include "track/ChunkSceneObject.hpp"

#include <algorithm>

#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/CourseEditor.hpp"

namespace pimo {

namespace {

template <class Record>
std::vector<Record> WithoutBlanks(std::vector<Record> records) {
    // Removes each space, inner ones included: "Big Crate" becomes "BigCrate".
    for (Record& record : records) std::erase(record.name, ' ');
    return records;
}

}  // namespace

void ChunkSceneObject::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(obstacleHolder);
    map.RemapInPlace(chunkHolder);
    map.RemapInPlace(propsHolder);
    map.RemapInPlace(pickupHolder);
}

void ChunkSceneObject::SetChunkInspector(GridCourseScriptable* chunkInspector, std::string name) {
    chunkData = chunkInspector;
    areaName = std::move(name);
}

std::vector<ObstacleData> ChunkSceneObject::GetData(const platform::GameObject& parent) {
    return WithoutBlanks(CourseEditor::GetData(parent));
}

std::vector<ItemData> ChunkSceneObject::GetItemData(const platform::GameObject& parent) {
    return WithoutBlanks(CourseEditor::GetItemData(parent));
}

std::vector<PropsData> ChunkSceneObject::GetPropsData(const platform::GameObject& parent) {
    return WithoutBlanks(CourseEditor::GetPropsData(parent));
}

// Names other than the two special cases go to the power-up folder unchecked, so "Magnet" gives
// "FriendshipPowerUp/Magnet".
std::string ChunkSceneObject::GetPath(std::string_view itemName) {
    if (itemName == "Coin") return "Coin";
    if (itemName == "DailyTaskItem") return "DailyTask/DailyTaskItem";
    return "FriendshipPowerUp/" + std::string(itemName);
}

void ChunkSceneObject::UpdateChunk() {
    if (!chunkData) return;
    // A missing holder leaves the definition's list as it was, while an empty holder empties it.
    if (obstacleHolder) chunkData->obstacles = GetData(*obstacleHolder);
    if (pickupHolder) chunkData->pickup = GetItemData(*pickupHolder);
    if (propsHolder) chunkData->props = GetPropsData(*propsHolder);
    // Only the first child counts as the chunk model. Its name loses clone marks and counter but
    // keeps inner blanks, unlike the record names.
    if (chunkHolder && chunkHolder->transform().childCount() > 0)
        chunkData->chunkName = CourseEditor::ObstacleName(chunkHolder->transform().GetChild(0)->gameObject().name());
}

}  // namespace pimo

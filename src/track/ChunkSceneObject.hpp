#pragma once
// A chunk laid out in the authoring scene that writes its own children back
// into the chunk definition it edits. Used by the authoring tool only.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.hpp"
#include "track/AreaData.hpp"

namespace pimo {

namespace platform {
class GameObject;
}

class ChunkSceneObject final : public platform::Component {
public:
    PIMO_COMPONENT(ChunkSceneObject)

    GridCourseScriptable* chunkData = nullptr;  // the definition being edited, borrowed
    std::string areaName;
    platform::GameObject* obstacleHolder = nullptr;
    platform::GameObject* chunkHolder = nullptr;
    platform::GameObject* propsHolder = nullptr;
    platform::GameObject* pickupHolder = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;

    void SetChunkInspector(GridCourseScriptable* chunkInspector, std::string name);
    // Writes the holders' children (and the chunk model's name) into `chunkData`.
    void UpdateChunk();

    // As the course editor reads them, with every blank removed from the names.
    static std::vector<ObstacleData> GetData(const platform::GameObject& parent);
    static std::vector<ItemData> GetItemData(const platform::GameObject& parent);
    static std::vector<PropsData> GetPropsData(const platform::GameObject& parent);
    // A pickup's template path below "Prefab/Item/".
    static std::string GetPath(std::string_view itemName);

    void GenerateChunkContents() {}
    void RefreshProps() {}
    void RefreshPropsNumerator() {}
};

}  // namespace pimo

#pragma once
// The chunk authoring bench: lays a chunk definition's obstacles, props and
// pickups out as scene objects under their holders (with the chunk before it
// shown behind), snaps obstacles and pickups to the lane columns, and builds
// a chunk definition back from the scene. Used by the authoring tool only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.hpp"
#include "track/AreaData.hpp"
#include "track/Compass.hpp"
#include "track/ForceWorldLevel.hpp"

namespace pimo {

namespace platform {
class GameObject;
class Transform;
}

class CourseEditor final : public platform::Component {
public:
    PIMO_COMPONENT(CourseEditor)

    static constexpr float ChunkLength = 80.0f;
    static constexpr float ColumnSpacing = 1.65f;  // snap columns, not the hero's lanes

    WorldLevel worldLevel = WorldLevel::AmbrelTown;
    platform::GameObject* obstacleHolder = nullptr;
    platform::GameObject* propsHolder = nullptr;
    platform::GameObject* itemHolder = nullptr;
    platform::GameObject* chunkHolder = nullptr;
    platform::GameObject* tempHolder = nullptr;  // previews of the neighbouring chunks
    std::string chunkName;          // the definition's name
    std::string chunkResourceName;  // the chunk model's template name
    ChunkTag difficulty = ChunkTag::Unaccounted;
    // The tags and names of the four next-chunk rules; none when unset.
    std::optional<std::vector<ChunkTag>> m1Tag, m2Tag, m3Tag, m4Tag;
    std::optional<std::vector<std::string>> m1Next, m2Next, m3Next, m4Next;
    std::string prev;
    std::string m3Stage;  // the stage the stage-change rule leads to; kept so it survives an edit

    void RemapReferences(const platform::CloneMap& map) override;
    // Creates the five holders as children when they are not set.
    void EnsureHolders();

    // Shows the definition named `chunkName` of `ad`, with its `prev` behind.
    void ShowEditor(const AreaData& ad);
    void LoadData(const GridCourseScriptable& gsc);
    void LoadDataPrev(const GridCourseScriptable& gsc);
    void LoadDataNext(const GridCourseScriptable& gsc);
    // Destroys every object under the five holders at once.
    void DestroyAll();
    // Snaps every obstacle and pickup to its column.
    void SnapPosition();
    static void AlignRow(platform::Transform& child);
    // The column an x snaps to.
    static float ColumnOf(float x);

    GridCourseScriptable GenerateData() const;
    static std::vector<ObstacleData> GetData(const platform::GameObject& parent);
    static std::vector<ItemData> GetItemData(const platform::GameObject& parent);
    static std::vector<PropsData> GetPropsData(const platform::GameObject& parent);

    std::string GetWorldLevelName() const;
    // The area text of `worldLevel`; nullopt when there is none.
    std::optional<std::string> LoadWorldLevel() const;
    static std::vector<ChunkTag> ConvertIntToTag(const std::vector<int>& tags);

    // The name a copy reads back as: "(Clone)" removed, then a trailing
    // counter in parentheses cut (obstacles: the name before " (n)";
    // pickups and props: the last four characters).
    static std::string ObstacleName(std::string_view objectName);
    static std::string ItemName(std::string_view objectName);

private:
    // A copy of the template at `path` under `holder`; nullptr (logged) when missing.
    platform::GameObject* Place(const std::string& path, platform::GameObject& holder,
                                const std::string& missingMessage);
};

}  // namespace pimo

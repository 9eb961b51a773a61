#pragma once
// Common base of the track managers: the pools keyed by area word + template
// name, the in-play list, counting and filling pools in time slices,
// placement helpers, the sweep behind the hero and the restart.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/math/MathTypes.hpp"
#include "track/ITrackManager.hpp"

namespace pimo {

class IGameplayManager;
struct PoolData;
class IAssetManager;

namespace platform {
class AssetBundle;
class GameObject;
}

class ATrackManager : public ITrackManager {
public:
    // Load path -> copies, in the order of the area's pool list.
    using PoolList = std::vector<std::pair<std::string, int>>;

    // Chunk indexes on which obstacles and pickups are not placed; shared by
    // every manager (the flight power fills it, track restarts empty it).
    static inline std::vector<int> RestrictedIndexes;
    static bool IsRestricted(int index);

    ~ATrackManager() override = default;

    platform::Routine PoolTrackObject(const AreaData& data, platform::Transform& parent,
                                      std::int64_t maxPoolTickCount, float interPoolDelay) override;
    platform::Routine RestartGame() override;
    // Declared by the manager contract; nothing calls it.
    void ResetPosition(float /*distance*/) override {}
    void SpawnObjectInstantly(std::string_view name, const platform::Vector3& position, int index) override;
    platform::Routine HideTrackObject(int currentIndex) override;
    void SetTreadmillManager(ITreadmillManager* tm) override;
    bool CheckObject(std::string_view name) override;
    ITreadmillManager* GetTreadMillManager() const override { return m_treadmillManager; }
    void CleanTrackObject(int /*currentIndex*/) override {}
    void CleanTrackObjectWithSmokeParticle(int /*currentIndex*/) override {}
    void DeactivateTrackObject(ITrackObject& obj) override;
    void DeactivateTrackObjectWithPowerUp(ITrackObject& obj) override;
    void CleanObjectWithinPlayerRange(const platform::Vector3& /*playerPos*/, float /*dist*/) override {}
    void DisableSpawn() override { m_isAllowedSpawn = false; }
    void EnableSpawn() override { m_isAllowedSpawn = true; }
    int PoolSize() const override { return m_poolSize; }
    int PooledObjectsCount() const override { return m_pooledObjectsCount; }
    platform::Routine AddPoolSize(const AreaData& data) override = 0;
    void SetRestrictM2AndM3(bool restrict) override { m_restrictM2AndM3 = restrict; }
    bool RestrictM2AndM3() const { return m_restrictM2AndM3; }
    bool RestrictM4() const override { return m_restrictM4; }
    void SetRestrictM4(bool restrict) override { m_restrictM4 = restrict; }
    bool RestrictM2() const override { return m_restrictM2AndM3; }
    bool IsCountingPool() const override { return m_isCountingPool; }
    bool IsPooling() const override { return m_isPooling; }

    // Load paths and copies of the templates this manager pools for an area.
    virtual PoolList GetObjectsToPool(const AreaData& data) = 0;
    // The area's pool list this manager reads (`c`, `o` or `p`), or nullptr
    // for a manager whose pools do not come from the area.
    virtual const std::vector<PoolData>* AreaPoolList(const AreaData& /*data*/) const { return nullptr; }
    // The template at `key`: from the area's content bundle when it holds
    // it, else the built-in prefab; nullptr when neither exists.
    virtual const platform::GameObject* LoadFromResourcesOrAssetBundle(const AreaData& data,
                                                                        const platform::AssetBundle* bundle,
                                                                        std::string_view key);

    // The generic placement in a chunk (no manager uses it).
    platform::Routine SpawnObject(std::string_view name, platform::Vector3 position, int currentIndex, Compass dir,
                                  platform::Vector3 axis);
    // Turns about the chunk origin by 0, 90, 180 or 270 degrees.
    static void SetObjectRotation(ITrackObject& obj, Compass dir, const platform::Vector3& axis);
    // Records the compass and faces the object by absolute angles.
    static void SetObjectRotationInstantly(ITrackObject& obj, Compass dir);

    bool isAllowedSpawn() const { return m_isAllowedSpawn; }
    const std::vector<ITrackObject*>& activeObjects() const { return m_activeObj; }
    // The pool of a key, or nullptr.
    const std::vector<ITrackObject*>* Pool(std::string_view key) const;
    std::size_t PoolCount() const { return m_objDict.size(); }
    ITrackObject* tempObj() const { return m_tempObj; }
    IGameplayManager* gameplayManager() const { return m_gameplayManager; }

    static inline const platform::Vector3 NORTH{0.0f, 0.0f, 0.0f};
    static inline const platform::Vector3 WEST{0.0f, 270.0f, 0.0f};
    static inline const platform::Vector3 SOUTH{0.0f, 180.0f, 0.0f};
    static inline const platform::Vector3 EAST{0.0f, 90.0f, 0.0f};
    static constexpr float ANGLE_EAST = 90.0f;
    static constexpr float ANGLE_SOUTH = 180.0f;
    static constexpr float ANGLE_WEST = 270.0f;

protected:
    ATrackManager();

    // The common counting steps, with this manager's pool list.
    platform::Routine CountPools(const AreaData& data);
    // First free copy in the pool of `key` (logging a missing key or a dry
    // pool to the silent logger), or nullptr.
    ITrackObject* FindFree(std::string_view key, std::string_view shownName);
    // `res` + `name` in a buffer that keeps its capacity between placements.
    const std::string& Key(std::string_view res, std::string_view name);
    // What a pool key starts with before the template's name: the area word.
    virtual std::string_view PoolKeyPrefix(const AreaData& data) const;
    void SetPoolSize(int size) { m_poolSize = size; }
    // Drops the free objects from the in-play list, keeping the order.
    void DropFreeObjects();
    // Every template of the area's pool list already has its pool (so filling
    // it again would create nothing).
    bool AllPooled(const AreaData& data);
    void AddActive(ITrackObject& obj) { m_activeObj.push_back(&obj); }

    ITrackObject* m_tempObj = nullptr;
    IAssetManager* m_assetManager = nullptr;  // borrowed from the main game manager

private:
    std::vector<std::string> m_countedObjs;
    std::unordered_map<std::string, std::vector<ITrackObject*>> m_objDict;  // copies owned by the scene
    std::vector<ITrackObject*> m_activeObj;
    ITreadmillManager* m_treadmillManager = nullptr;
    IGameplayManager* m_gameplayManager = nullptr;
    std::string m_keyBuffer;
    bool m_isAllowedSpawn = false;
    bool m_isPooling = false;
    int m_poolSize = 0;
    int m_pooledObjectsCount = 0;
    bool m_restrictM2AndM3 = false;
    bool m_restrictM4 = false;
    bool m_isCountingPool = false;
};

}  // namespace pimo

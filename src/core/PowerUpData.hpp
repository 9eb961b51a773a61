#pragma once
// The power-up table: for each power whose strength follows a friendship
// level, one record per level with its duration and cost, read once from
// the built-in resource "Data/PowerUp". Level records live as long as the
// table and are shared: a duration written through one reader is seen by
// every other.
#include <string>
#include <vector>

#include "core/PowerUpType.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

class PlayerSession;

struct PowerUpLevelModel {
    std::vector<int> costId;   // item ids of this level's cost
    std::vector<int> costQty;  // parallel to costId
    float duration = 0;        // seconds

    PIMO_JSON_FIELDS(PowerUpLevelModel, costId, costQty, duration)
};

struct PowerUpModel {
    std::string name;
    std::string desc;
    int id = 0;  // a PowerUpType value
    std::vector<PowerUpLevelModel> levels;  // level L at index L - 1

    PIMO_JSON_FIELDS(PowerUpModel, name, desc, id, levels)
};

struct PowerUpModelList {
    std::vector<PowerUpModel> list;

    PIMO_JSON_FIELDS(PowerUpModelList, list)
};

class PowerUpData {
public:
    static constexpr const char* kResourcePath = "Data/PowerUp";

    // Reads the table once (a second call does nothing); finishes in its first step.
    platform::Routine LoadData();
    // Parses `text` as the table; a text that is not the table is logged and leaves it empty.
    void LoadFromText(const std::string& text);

    bool initialized() const { return m_initialized; }
    std::vector<PowerUpModel>& PowerUpModels() { return m_model.list; }
    const PowerUpModelList& model() const { return m_model; }

    // The first entry with `type`, or nullptr.
    PowerUpModel* Find(PowerUpType type);
    // The shared record of `level` (1-based) of the entry `type`; nullptr,
    // logged, when there is no such entry or level.
    PowerUpLevelModel* GetLevel(PowerUpType type, int level);
    // The record at the player's friendship level with the power's friend.
    PowerUpLevelModel* GetPowerUp(PowerUpType type, const PlayerSession& session);

private:
    bool m_initialized = false;
    PowerUpModelList m_model;
};

}  // namespace pimo

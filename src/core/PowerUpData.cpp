/*
 * Loads the power-up table and looks up its level records by power and level. GetPowerUp takes the
 * level from the session and passes it to GetLevel, which finds the entry through Find. A failed
 * lookup ends in nullptr, so callers must test the result.
 */
#include "core/PowerUpData.hpp"

#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

platform::Routine PowerUpData::LoadData() {
    if (m_initialized) co_return;
    // Set before the read, so a missing resource is not tried again and the table stays empty.
    m_initialized = true;
    const auto text = platform::Resources::LoadText(kResourcePath);
    if (!text) {
        platform::Log::Error("Data/PowerUp not found: no power-up has a duration");
        co_return;
    }
    LoadFromText(*text);
}

void PowerUpData::LoadFromText(const std::string& text) {
    m_initialized = true;
    auto parsed = platform::json::FromJson<PowerUpModelList>(text);
    if (!parsed) {
        platform::Log::Error("Data/PowerUp is not a power-up table; it is left unread");
        // Drops a table loaded earlier, so old records do not outlive a failed read.
        m_model = {};
        return;
    }
    // Replaces the whole list, so pointers got earlier from Find or GetLevel are no longer valid.
    m_model = std::move(*parsed);
}

PowerUpModel* PowerUpData::Find(PowerUpType type) {
    for (PowerUpModel& model : m_model.list)
        if (model.id == static_cast<int>(type)) return &model;
    return nullptr;
}

PowerUpLevelModel* PowerUpData::GetLevel(PowerUpType type, int level) {
    PowerUpModel* model = Find(type);
    if (!model) {
        PimoDebugger::PrintError("No power-up " + std::to_string(static_cast<int>(type)) + " in the table");
        return nullptr;
    }
    // Checked before the cast below, where level 0 would turn into a huge index; level 3 reads
    // index 2.
    if (level < 1 || level > static_cast<int>(model->levels.size())) {
        PimoDebugger::PrintError("Power-up " + std::to_string(model->id) + " has no level " + std::to_string(level));
        return nullptr;
    }
    return &model->levels[static_cast<std::size_t>(level - 1)];
}

PowerUpLevelModel* PowerUpData::GetPowerUp(PowerUpType type, const PlayerSession& session) {
    return GetLevel(type, session.FriendshipLevelByPowerupId(static_cast<int>(type)));
}

}  // namespace pimo

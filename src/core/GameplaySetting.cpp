/*
 * Lays the resource's JSON over a default-constructed record and clamps the coin values last, so
 * every path returns a complete record.
 */
#include "core/GameplaySetting.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

void GameplaySetting::OnValidate() {
    // A negative speed such as -4 becomes 0, while 4 stays as it is.
    coinRotationSpeed = std::max(coinRotationSpeed, 0.0f);
    coinRotationScrollOffset = std::max(coinRotationScrollOffset, 0.0f);
}

GameplaySetting GameplaySetting::BuiltIn() {
    GameplaySetting setting;
    const std::optional<std::string> text = platform::Resources::LoadText(kResourcePath);
    if (!text) {
        platform::Log::Warning(std::string(kResourcePath) + " is missing; the run uses a new asset's tuning");
    } else if (!platform::json::FromJsonOverwrite(*text, setting)) {
        platform::Log::Warning(std::string(kResourcePath) + " is not readable; the run uses a new asset's tuning");
        // Starts again from the defaults, so nothing written before the read failed stays in the
        // result.
        setting = GameplaySetting{};
    }
    setting.OnValidate();
    return setting;
}

}  // namespace pimo

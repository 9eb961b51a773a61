/*
 * Reads the event-mission catalogue from resources into the list its screen shows; with no such
 * resource the list stays as it was.
 */
#include "social/EventMissionManager.hpp"

#include <optional>
#include <string>

#include "platform/json/JsonRecord.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

platform::Routine EventMissionManager::LoadEventMissionData() {
    if (platform::Resources::Exists(kCatalogue)) {
        const std::optional<std::string> text = platform::Resources::LoadText(kCatalogue);
        // Parsing into a fresh list means unreadable text cannot leave the kept missions half
        // overwritten.
        EventMissionList list;
        if (text && platform::json::FromJsonOverwrite(*text, list))
            m_eventMissionList = std::move(list);
        else
            platform::Log::Error("The event-mission catalogue is not readable");
    }
    co_await platform::NextFrame();
}

}  // namespace pimo

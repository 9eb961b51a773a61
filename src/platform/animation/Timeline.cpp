/*
 * Builds timelines in code or from JSON and keeps their events in time order. FromJson checks each
 * record and hands it to AddEvent, whose sorted insert is what duration() and the player's event
 * loop rely on. Load puts a process-wide cache in front of FromJson, so callers of one path share
 * a single const timeline.
 */
#include "platform/animation/Timeline.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo::platform {

using json = nlohmann::json;

Timeline::Timeline(std::string name, double durationSeconds) : m_name(std::move(name)) { SetDuration(durationSeconds); }

double Timeline::duration() const {
    return m_events.empty() ? m_duration : std::max(m_duration, m_events.back().time);
}

// NaN, infinite and negative values become 0, which leaves the length to the last event.
void Timeline::SetDuration(double seconds) { m_duration = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

Timeline& Timeline::AddEvent(TimelineEvent event) {
    if (!std::isfinite(event.time) || event.time < 0.0) event.time = 0.0;
    // upper_bound gives the place after equal times: adding 2.0 to 1.0, 2.0, 3.0 inserts at index
    // 2, behind the older 2.0.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](double t, const TimelineEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
    return *this;
}

Timeline& Timeline::AddEvent(double time, std::string method, std::string argument, std::string target) {
    return AddEvent(TimelineEvent{time, std::move(method), std::move(argument), std::move(target)});
}

TimelinePtr Timeline::FromJson(std::string_view text, std::string_view sourceName) {
    auto fail = [&](const std::string& why) -> TimelinePtr {
        Log::Warning("Timeline \"" + std::string(sourceName) + "\" rejected: " + why);
        return nullptr;
    };
    try {
        const json root = json::parse(text);
        if (!root.is_object()) return fail("not an object");
        auto timeline = std::make_shared<Timeline>(root.value("name", std::string()), root.value("duration", 0.0));
        const json events = root.value("events", json::array());
        if (!events.is_array()) return fail("\"events\" must be a list");
        for (const json& e : events) {
            if (!e.is_object()) return fail("an event must be an object");
            // The default of -1 makes a missing time fail the range check below, while a time of
            // the wrong type throws and ends in the catch.
            const double time = e.value("time", -1.0);
            const std::string method = e.value("method", std::string());
            if (!(time >= 0.0) || !std::isfinite(time)) return fail("an event needs a \"time\" of 0 or more seconds");
            if (method.empty()) return fail("an event needs a \"method\"");
            timeline->AddEvent(time, method, e.value("argument", std::string()), e.value("target", std::string()));
        }
        return timeline;
    } catch (const json::exception& e) {
        return fail(e.what());
    }
}

TimelinePtr Timeline::Load(std::string_view path) {
    static std::unordered_map<std::string, TimelinePtr> cache;
    // The root is part of the key, so one path under two resource roots gives two entries.
    const std::string key = Resources::Root().string() + "|" + std::string(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) return nullptr;
    TimelinePtr timeline = FromJson(*text, path);
    // Failures are not cached, so a later call tries the file again.
    if (timeline) cache.emplace(key, timeline);
    return timeline;
}

}  // namespace pimo::platform

#pragma once
// A scripted sequence: a duration and timed calls of named methods on
// objects of the player's tree. The sequence player plays it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pimo::platform {

struct TimelineEvent {
    double time = 0.0;   // seconds from the start
    std::string method;  // named method called on every component of the target that has it
    std::string argument;
    std::string target;  // path below the player's object ("a/b"); "" is the player's object
};

class Timeline {
public:
    explicit Timeline(std::string name = {}, double durationSeconds = 0.0);

    const std::string& name() const { return m_name; }
    // The set duration, or the last event's time when that is later.
    double duration() const;
    void SetDuration(double seconds);

    // Events sorted by time (stable for equal times).
    const std::vector<TimelineEvent>& events() const { return m_events; }
    Timeline& AddEvent(TimelineEvent event);
    Timeline& AddEvent(double time, std::string method, std::string argument = {}, std::string target = {});

    // {"name": "Opening", "duration": 12.5,
    //  "events": [{"time": 3.2, "method": "PlayCrashingSound", "argument": "", "target": ""}]}
    // A malformed record logs a warning naming `sourceName` and gives nullptr.
    static std::shared_ptr<const Timeline> FromJson(std::string_view text, std::string_view sourceName = "timeline");
    // The timeline at a resource path, parsed once and then shared.
    static std::shared_ptr<const Timeline> Load(std::string_view path);

private:
    std::string m_name;
    double m_duration = 0.0;
    std::vector<TimelineEvent> m_events;
};

using TimelinePtr = std::shared_ptr<const Timeline>;

}  // namespace pimo::platform

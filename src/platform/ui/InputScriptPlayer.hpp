#pragma once
// Plays an InputScript into the engine's input queue: each action is queued
// in the mailbox phase of the first frame whose unscaled time has reached its
// seconds, so the frame's input snapshot takes it as if the player did it.
// A tap on a widget looks the widget up at that moment; when no active one
// matches, the line is logged as an error and skipped, and when something
// covers it or it is not interactable yet, a warning says so. Typing goes
// straight into the field (the focused one, or the named one, which takes focus).
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

class Engine;
class GameObject;

class InputScriptPlayer final : public EngineSystem {
public:
    // Pixels a swipe travels: a quarter of the screen's width, at least this.
    static constexpr float kMinimumSwipePixels = 160.0f;
    static constexpr int kSwipeMoveFrames = 4;

    explicit InputScriptPlayer(InputScript script);
    ~InputScriptPlayer() override;
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    void Attach(Engine& engine);
    void Detach();

    // Actions queued so far, and those that found no widget.
    std::size_t played() const { return m_next; }
    std::size_t missed() const { return m_missed; }
    bool finished() const { return m_next >= m_script.actions().size() && m_holds.empty(); }

    // The topmost active object under a canvas whose path ends with `path`
    // (whole names: "StartButton" or "Menu/StartButton"), or nullptr.
    static GameObject* FindWidget(std::string_view path);

    void OnMailbox() override;
    void OnEngineShutdown() override { m_engine = nullptr; }

private:
    void Play(const InputScriptAction& action);
    // The active widget the action names; a miss is counted and logged ("no active widget named ... to VERB").
    GameObject* Widget(const InputScriptAction& action, std::string_view verb);
    std::string Where(const InputScriptAction& action) const;
    void WarnUnlessReady(const InputScriptAction& action, GameObject& widget, Vector2 centre) const;

    // Lifts the fingers of holds whose time is up.
    void ReleaseHolds(double now);

    struct Hold {
        int finger = -1;
        double releaseAt = 0.0;
    };
    InputScript m_script;
    std::vector<Hold> m_holds;  // fingers held down, in pressing order
    std::size_t m_next = 0;
    std::size_t m_missed = 0;
    Engine* m_engine = nullptr;
};

}  // namespace pimo::platform

#pragma once
// The frame loop. One Engine exists at a time; it owns the active scene and
// runs one frame per Tick(dt), in this order:
//   1 clocks  2 mailbox  3 input  4 start hooks
//   5 physics steps (fixed hooks, physics-step routines, contacts)
//   6 per-frame hooks  7 routines and delayed calls  8 systems
//   9 late hooks  10 render  11 end-of-frame routines
//   12 clean-up (deferred destroys, then a pending scene load)
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.hpp"
#include "platform/engine/Mailbox.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo::platform {

class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; an error and a crash-free stop if there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    Scene& scene() { return *m_scene; }

    // Scenes by build index, each rebuilt by its builder when loaded.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    // Before the first frame the scene is built at once; later, at the end of
    // the frame, after every object not marked to survive is destroyed.
    bool LoadScene(int buildIndex);
    void ReloadScene() { LoadScene(m_scene->buildIndex()); }

    void Tick(double dt);
    // Steps frames of `dt` until `done` holds (checked before each frame);
    // returns the frames stepped, or -1 if `maxFrames` ran out first.
    int RunUntil(const std::function<bool()>& done, int maxFrames, double dt = 1.0 / 60.0);

    // Borrowed; the system must outlive its registration.
    void AddSystem(EngineSystem& system);
    void RemoveSystem(EngineSystem& system);

    Mailbox& mailbox() { return m_mailbox; }
    // Focus and pause changes reach the components in the next mailbox phase.
    void PostFocus(bool focused);
    void PostPause(bool paused);

    void Quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

private:
    struct SceneEntry {
        int buildIndex;
        std::string name;
        SceneBuilder builder;
    };
    void BuildScene(const SceneEntry& entry);
    const SceneEntry* FindScene(int buildIndex) const;

    std::unique_ptr<Scene> m_scene;
    std::vector<SceneEntry> m_scenes;
    std::optional<int> m_pendingLoad;
    std::vector<EngineSystem*> m_systems;
    Mailbox m_mailbox;
    bool m_quitRequested = false;
    bool m_ticked = false;
};

// Shorthands on the running engine's scene.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject& object, float delaySeconds = 0.0f);
void Destroy(Component& component, float delaySeconds = 0.0f);

}  // namespace pimo::platform

#include "platform/engine/Engine.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/RoutineScheduler.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/services/analytics/AnalyticsFile.hpp"

namespace pimo::platform {

namespace {
Engine* g_current = nullptr;
// A step is due when the accumulator reaches it, give or take rounding.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

Engine::Engine() : m_scene(std::make_unique<Scene>("MainScene", 0)) {
    if (g_current) Log::Warning("A second Engine replaces the running one");
    g_current = this;
    Time::s = Time::State{};
    RoutineScheduler::Instance().Reset();
}

Engine::~Engine() {
    m_scene.reset();
    const std::vector<EngineSystem*> systems = m_systems;
    m_systems.clear();
    for (EngineSystem* system : systems) system->OnEngineShutdown();
    AnalyticsFile::Flush();
    RoutineScheduler::Instance().Reset();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("No engine is running");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    std::erase_if(m_scenes, [&](const SceneEntry& e) { return e.buildIndex == buildIndex; });
    m_scenes.push_back({buildIndex, std::move(name), std::move(builder)});
}

const Engine::SceneEntry* Engine::FindScene(int buildIndex) const {
    for (const SceneEntry& entry : m_scenes)
        if (entry.buildIndex == buildIndex) return &entry;
    return nullptr;
}

bool Engine::LoadScene(int buildIndex) {
    const SceneEntry* entry = FindScene(buildIndex);
    if (!entry) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    if (!m_ticked && m_scene->roots().empty()) {
        BuildScene(*entry);
        return true;
    }
    m_pendingLoad = buildIndex;
    return true;
}

void Engine::BuildScene(const SceneEntry& entry) {
    m_scene->Rename(entry.name, entry.buildIndex);
    if (entry.builder) entry.builder(*m_scene);
}

void Engine::AddSystem(EngineSystem& system) {
    if (std::find(m_systems.begin(), m_systems.end(), &system) == m_systems.end()) m_systems.push_back(&system);
}

void Engine::RemoveSystem(EngineSystem& system) { std::erase(m_systems, &system); }

void Engine::PostFocus(bool focused) {
    m_mailbox.Post([this, focused] { m_scene->BroadcastFocus(focused); });
}

void Engine::PostPause(bool paused) {
    m_mailbox.Post([this, paused] { m_scene->BroadcastPause(paused); });
}

void Engine::Tick(double dt) {
    m_ticked = true;
    Time::State& t = Time::s;
    RoutineScheduler& routines = RoutineScheduler::Instance();

    // 1. Clocks.
    if (dt < 0.0) dt = 0.0;
    t.realtime += dt;
    t.unscaledDeltaTime = std::min(dt, Time::kMaxDeltaTime);
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.unscaledTime += t.unscaledDeltaTime;
    t.time += t.deltaTime;
    t.frameCount++;

    // 2. Mailbox.
    m_mailbox.Deliver();
    for (std::size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnMailbox();

    // 3. Input.
    for (std::size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnInput();

    // 4. Start hooks.
    m_scene->RunStartHooks(t.frameCount);

    // 5. Physics steps.
    t.fixedAccumulator += t.deltaTime;
    while (t.fixedAccumulator >= t.fixedDeltaTime - kStepEpsilon && t.fixedDeltaTime > 0.0) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        m_scene->RunFixedUpdate();
        routines.RunFixedStep();
        for (std::size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnPhysicsStep();
        t.inFixedStep = false;
    }
    if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;

    // 6. Per frame.
    m_scene->RunUpdate();

    // 7. Routines and delayed calls.
    routines.RunFramePhase();

    // 8. Systems.
    for (std::size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnSystems();

    // 9. Late per frame.
    m_scene->RunLateUpdate();

    // 10. Render.
    for (std::size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnRender();

    // 11. End of frame.
    routines.RunEndOfFrame();

    // 12. Clean-up, then a pending scene load.
    m_scene->RunCleanUp(t.time);
    if (m_pendingLoad) {
        const int index = *m_pendingLoad;
        m_pendingLoad.reset();
        m_scene->DestroyAllForReload();
        for (std::size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnSceneReload();
        if (const SceneEntry* entry = FindScene(index)) BuildScene(*entry);
    }
}

int Engine::RunUntil(const std::function<bool()>& done, int maxFrames, double dt) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return frame;
        Tick(dt);
    }
    return done() ? maxFrames : -1;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return Engine::Current().scene().Instantiate(original, parent);
}

GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Engine::Current().scene().Instantiate(original, position, rotation, parent);
}

void Destroy(GameObject& object, float delaySeconds) {
    if (Scene* scene = object.scene())
        scene->Destroy(object, delaySeconds);
    else
        Log::Error("Destroy: \"" + object.name() + "\" is a template, not a scene object");
}

void Destroy(Component& component, float delaySeconds) {
    if (Scene* scene = component.gameObject().scene())
        scene->Destroy(component, delaySeconds);
    else
        Log::Error("Destroy: the component is on a template, not a scene object");
}

}  // namespace pimo::platform

#pragma once
// Base of everything attached to a GameObject: the lifecycle hooks, the
// enabled flag, routines, delayed calls and named methods.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "platform/engine/RoutineHandle.hpp"

namespace pimo::platform {

class GameObject;
class Transform;
class Routine;
class Collider;
struct Collision;
class CloneMap;

// Declares a component's clone and class name; put it in the public part of
// every concrete component: `PIMO_COMPONENT(CoinCounter)`.
#define PIMO_COMPONENT(Type)                                                                       \
    std::unique_ptr<::pimo::platform::Component> Clone() const override {                         \
        return std::make_unique<Type>(*this);                                                      \
    }                                                                                              \
    std::string_view TypeName() const override { return #Type; }                                   \
    unsigned FrameHooks() const override {                                                         \
        return ::pimo::platform::Component::HooksOf(&Type::FixedUpdate, &Type::Update, &Type::LateUpdate); \
    }

class Component {
public:
    Component() = default;
    virtual ~Component();
    // A copy keeps the settings (enabled flag and the subclass's fields) but
    // none of the live state: it belongs to no object and has not awoken.
    Component(const Component& other) : m_enabled(other.m_enabled) {}
    Component& operator=(const Component&) = delete;

    virtual std::unique_ptr<Component> Clone() const = 0;
    // The concrete class name, e.g. "CoinCounter".
    virtual std::string_view TypeName() const = 0;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const { return *m_transform; }

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return m_activeAndEnabled; }

    // The per-frame hooks a class overrides, so the frame loop visits only
    // the components that have one. Filled in by PIMO_COMPONENT.
    enum FrameHook : unsigned { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllHooks = 7 };
    virtual unsigned FrameHooks() const { return kAllHooks; }
    // A hook's pointer names the class that declares it last.
    template <class F, class U, class L>
    static constexpr unsigned HooksOf(void (F::*)(), void (U::*)(), void (L::*)()) {
        return (std::is_same_v<F, Component> ? 0u : kFixedUpdateHook) |
               (std::is_same_v<U, Component> ? 0u : kUpdateHook) | (std::is_same_v<L, Component> ? 0u : kLateUpdateHook);
    }

    // Liveness: the token expires when the component is destroyed.
    std::weak_ptr<const bool> LifeToken() const { return m_life; }
    bool IsDestroyed() const { return m_destroyed; }

    // --- routines (owned by this component; see Routine.hpp) ---
    // Runs the body at once up to its first wait. Refused with a warning on a
    // component whose object is inactive: the handle is then already done.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // --- named methods and delayed calls ---
    using Method = std::function<void(const std::string&)>;
    void RegisterMethod(std::string name, std::function<void()> method);
    void RegisterMethod(std::string name, Method method);
    bool HasMethod(std::string_view name) const;
    // Calls a registered method; false (and a warning) when there is none.
    bool CallMethod(std::string_view name, const std::string& argument = {});
    // Calls `method` after `seconds` of scaled time. Disabling or deactivating
    // does not cancel it; destroying the component does.
    void Invoke(std::string method, float seconds);
    void InvokeRepeating(std::string method, float seconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // --- lifecycle hooks ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnParticleSystemStopped() {}

    // After a clone, points references into the source tree at the copy.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

protected:
    // Marks the object as changed in what it is drawn from (see Transform::markedRound).
    void MarkChanged();

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    void Bind(GameObject& object);

    GameObject* m_gameObject = nullptr;
    Transform* m_transform = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;  // OnEnable ran and OnDisable has not
    bool m_destroyed = false;
    bool m_destroyPending = false;
    bool m_activeAndEnabled = false;  // kept by the scene; see isActiveAndEnabled
    unsigned m_hooks = 0;             // FrameHooks(), read when it awakes
    unsigned m_listed = 0;            // the scene's pass lists it is in
    std::uint32_t m_routines = 0;     // routines running on it
    std::uint64_t m_order = 0;        // creation order in the scene, from 1
    std::int64_t m_createdFrame = 0;
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
    std::unordered_map<std::string, Method> m_methods;
};

}  // namespace pimo::platform

/*
 * Connects a component to its object, its scene and the routine scheduler. SetEnabled() passes a
 * change on to the scene only for an awake component on an active object. Routines and delayed
 * calls go to RoutineScheduler with this component as owner, and named methods sit in a map that
 * CallMethod() looks up.
 */
#include "platform/scene/Component.hpp"

#include "platform/engine/RoutineScheduler.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo::platform {

Component::~Component() {
    // Code that has locked a LifeToken() keeps the flag's storage alive past this point, so the
    // value must turn false as well.
    if (m_life) *m_life = false;
}

void Component::Bind(GameObject& object) {
    m_gameObject = &object;
    m_transform = &object.transform();
}

void Component::MarkChanged() {
    // Settings can change before Bind() has run, when there is no transform to mark.
    if (m_transform) m_transform->MarkChanged();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    // Stored before the checks below, so a component that has not awoken or sits on an inactive
    // object keeps the setting though no scene call is made.
    m_enabled = enabled;
    Scene* scene = m_gameObject ? m_gameObject->scene() : nullptr;
    if (!scene || !m_awoken || m_destroyed || !m_gameObject->activeInHierarchy()) return;
    scene->RefreshState(*this);
    if (enabled)
        scene->EnableComponent(*this);
    else
        scene->DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_gameObject || !m_gameObject->IsLive()) {
        Log::Warning("Routine not started: the component is not in a scene");
        return {};
    }
    return RoutineScheduler::Instance().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Instance().Stop(handle); }
void Component::StopAllRoutines() { RoutineScheduler::Instance().StopAll(*this); }

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    // Wrapped to fit the map's signature, dropping the argument. Both overloads share the map, so
    // registering a name again replaces the earlier method.
    m_methods[std::move(name)] = [method = std::move(method)](const std::string&) { method(); };
}

void Component::RegisterMethod(std::string name, Method method) { m_methods[std::move(name)] = std::move(method); }

bool Component::HasMethod(std::string_view name) const { return m_methods.find(std::string(name)) != m_methods.end(); }

bool Component::CallMethod(std::string_view name, const std::string& argument) {
    auto it = m_methods.find(std::string(name));
    if (it == m_methods.end()) {
        Log::Warning("No method \"" + std::string(name) + "\" on " + std::string(TypeName()));
        return false;
    }
    Method method = it->second;  // the method may register others
    method(argument);
    return true;
}

void Component::Invoke(std::string method, float seconds) {
    // The last 0.0 is the repeat interval; InvokeRepeating() with repeatSeconds 0 makes the same
    // request as this.
    RoutineScheduler::Instance().Invoke(*this, std::move(method), seconds, 0.0);
}

void Component::InvokeRepeating(std::string method, float seconds, float repeatSeconds) {
    RoutineScheduler::Instance().Invoke(*this, std::move(method), seconds, repeatSeconds);
}

// The final flag separates cancelling everything, where no name is given, from cancelling one
// method.
void Component::CancelInvoke() { RoutineScheduler::Instance().CancelInvoke(*this, {}, true); }
void Component::CancelInvoke(std::string_view method) { RoutineScheduler::Instance().CancelInvoke(*this, method, false); }
bool Component::IsInvoking(std::string_view method) const {
    return RoutineScheduler::Instance().IsInvoking(*this, method);
}

}  // namespace pimo::platform

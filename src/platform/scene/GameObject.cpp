/*
 * Builds objects, attaches components and switches active flags. An object in a scene hands the
 * hook-running work to that Scene, while a template has no scene and only gets its links and flags
 * updated here. Children and components are held through unique_ptr, so destroying an object frees
 * its whole subtree.
 */
#include "platform/scene/GameObject.hpp"

#include "platform/log/Log.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo::platform {

namespace {
std::int64_t g_nextInstanceId = 1;
}  // namespace

GameObject::GameObject(std::string name) : m_name(std::move(name)), m_instanceId(g_nextInstanceId++) {}

GameObject::~GameObject() {
    *m_life = false;
    // Children first, then components, so nothing outlives what it points at.
    m_transform.m_children.clear();
    m_components.clear();
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject& GameObject::AddChild(std::string name) {
    if (m_scene) return m_scene->CreateObject(std::move(name), &m_transform);
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& child = *owned;
    child.m_transform.m_parent = &m_transform;
    // The child's own flag starts true, so its state in the hierarchy is simply the parent's.
    child.m_activeInHierarchy = m_activeInHierarchy;
    m_transform.m_children.push_back(std::move(owned));
    return child;
}

GameObject* GameObject::Parent() const {
    Transform* parent = m_transform.parent();
    return parent ? &parent->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    if (m_destroyed) return;  // being torn down: its hooks have run or are about to
    // A root counts as having an active parent. Under an inactive parent, SetActive(true) only
    // records the flag, because true && false leaves the hierarchy state as it was.
    const bool parentActive = Parent() ? Parent()->activeInHierarchy() : true;
    if (m_scene) {
        m_scene->RefreshActivation(*this, parentActive);
        return;
    }
    // A template: keep the flags right for its copies, without hooks.
    struct Walk {
        static void Run(GameObject& o, bool parentOn) {
            const bool on = o.m_activeSelf && parentOn;
            o.m_activeInHierarchy = on;
            for (auto& child : o.m_transform.m_children) Run(*child, on);
        }
    };
    Walk::Run(*this, parentActive);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.Bind(*this);
    // Bound and stored before any hook runs, so Awake can already find this component through
    // GetComponent.
    m_components.push_back(std::move(component));
    if (m_scene && m_activeInHierarchy && !m_destroyed) {
        m_scene->AwakeComponent(c);
        if (c.m_enabled && !c.m_destroyed && m_activeInHierarchy) m_scene->EnableComponent(c);
    }
}

bool GameObject::SendMessage(std::string_view method, const std::string& argument) {
    bool called = false;
    // Indexed, since a called method may add components and reallocate the vector.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component& c = *m_components[i];
        // The call stands left of ||, so later components are still called after one has returned
        // true.
        if (!c.m_destroyed && c.HasMethod(method)) called = c.CallMethod(method, argument) || called;
    }
    if (!called) Log::Warning("SendMessage: nothing on \"" + m_name + "\" handles \"" + std::string(method) + "\"");
    return called;
}

}  // namespace pimo::platform

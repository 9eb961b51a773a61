#pragma once
// A named node of the scene: active flags, tag, layer, a Transform and an
// ordered list of components it owns.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo::platform {

class Scene;

class GameObject {
public:
    // A detached object (a template): it belongs to no scene, and its
    // components run no hooks until a copy of it is made in a scene.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);
    ~GameObject();

    // A new empty child, last in sibling order, for live objects and templates alike.
    GameObject& AddChild(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) {
        if (layer == m_layer) return;
        m_layer = layer;
        m_transform.MarkChanged();
    }
    std::int64_t GetInstanceID() const { return m_instanceId; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    // Runs the enable / disable hooks of every object whose state in the
    // hierarchy changes; becoming inactive ends their routines.
    void SetActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    // The scene it lives in; nullptr for a template.
    Scene* scene() const { return m_scene; }
    bool IsLive() const { return m_scene != nullptr; }

    // Kept through a scene reload (only on roots).
    bool survivesReload() const { return m_survivesReload; }
    void SetSurvivesReload(bool survives) { m_survivesReload = survives; }

    std::weak_ptr<const bool> LifeToken() const { return m_life; }
    bool IsDestroyed() const { return m_destroyed; }

    // --- components ---
    // Adds a component; on a live, active object it awakes and enables at once.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_same_v<decltype(&T::FrameHooks), unsigned (T::*)() const>,
                      "declare the component's class with PIMO_COMPONENT");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    // First component of type T (class, subclass or interface) on this object.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (!c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    // The component T on the object at `path` below this one (as Transform::Find
    // reads it); nullptr when either is missing.
    template <class T>
    T* GetComponentAt(std::string_view path) const {
        const Transform* found = m_transform.Find(path);
        return found ? found->gameObject().GetComponent<T>() : nullptr;
    }
    // This object or below, depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : m_transform.m_children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object or its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->Parent())
            if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Calls the named method on every component that has it; false if none did.
    bool SendMessage(std::string_view method, const std::string& argument = {});

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    explicit GameObject(std::string name);
    GameObject* Parent() const;
    void Attach(std::unique_ptr<Component> component);

    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components)
            if (!c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        AppendComponents(out);
        for (const auto& child : m_transform.m_children) child->CollectInChildren(out, includeInactive);
    }

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    std::int64_t m_instanceId;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;  // own flag and every ancestor's
    bool m_survivesReload = false;
    bool m_destroyed = false;
    bool m_destroyPending = false;
    Scene* m_scene = nullptr;
    Transform m_transform{*this};
    std::vector<std::unique_ptr<Component>> m_components;
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
};

}  // namespace pimo::platform

#pragma once
// The live object tree: owns the root objects, keeps the components in
// creation order for the frame loop, and carries out instantiation and
// (deferred, delayed or immediate) destruction.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/MathTypes.hpp"
#include "platform/scene/ComponentList.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo::platform {

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    int buildIndex() const { return m_buildIndex; }

    // An empty active object, as a root or the last child of `parent`.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // A deep copy of `original` (a template or a live tree) named
    // "<name>(Clone)", with references inside the tree pointing into the copy.
    // Created and enabled hooks of an active copy run before this returns.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

    // Destroys at the end of this frame, or after `delaySeconds` of scaled
    // time. The object stays findable until then.
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component, float delaySeconds = 0.0f);
    // Destroys now, hooks included. Not for an object whose code is running.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

    // --- lookups ---
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_roots; }
    // First active object with this tag / name.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : m_roots)
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : m_roots) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    // --- used by the frame loop ---
    // Components in creation order; destroyed ones read as nullptr until clean-up.
    const std::vector<Component*>& liveComponents() const { return m_live; }
    // Changes whenever a component joins or leaves the live list; never the
    // same for two different sets, across scenes too.
    std::uint64_t liveVersion() const { return m_liveVersion; }
    void RunStartHooks(std::int64_t frame);
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Application focus and pause, to every active component.
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    // Carries out the deferred and due delayed destroys.
    void RunCleanUp(double scaledTime);
    // Destroys every root not marked to survive a reload, hooks included.
    void DestroyAllForReload();
    // Renames the scene for the next build index loaded into it.
    void Rename(std::string name, int buildIndex);
    std::size_t objectCount() const;

private:
    // Ends every tree's components (all disable hooks, then all destroy hooks) before any is freed.
    void DestroyTrees(const std::vector<GameObject*>& roots);
    friend class GameObject;
    friend class Transform;
    friend class Component;

    // Hooks of a live object and its subtree after its state in the
    // hierarchy may have changed.
    void RefreshActivation(GameObject& object, bool parentActive);
    // Sets the object's flag and the state of its components.
    void SetActiveInHierarchy(GameObject& object, bool active);
    // Recomputes the component's active-and-enabled flag and its place in
    // the start and hook lists, after any of its inputs changed.
    void RefreshState(Component& component);
    void AwakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void Register(Component& component);
    void EndComponent(Component& component);
    void ActivateNewTree(GameObject& object, bool parentActive);
    void SetLive(GameObject& object);
    GameObject& InstantiateTree(const GameObject& original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation);
    std::unique_ptr<GameObject> CloneTree(const GameObject& source, class CloneMap& map, bool isRoot);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Compact();

    struct PendingDestroy {
        Weak<GameObject> object;
        Weak<Component> component;
        double dueTime;  // scaled time; <= now means this frame's clean-up
    };

    std::string m_name;
    int m_buildIndex;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<Component*> m_live;
    std::size_t m_liveHoles = 0;
    std::uint64_t m_liveVersion = 0;
    std::uint64_t m_nextOrder = 1;
    // What each frame pass visits; a component's m_listed says where it is.
    static constexpr unsigned kStartListed = 1;
    ComponentList m_waitingForStart;
    ComponentList m_fixedUpdates;
    ComponentList m_updates;
    ComponentList m_lateUpdates;
    std::vector<PendingDestroy> m_pending;
};

}  // namespace pimo::platform

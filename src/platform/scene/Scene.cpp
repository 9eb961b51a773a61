/*
 * Owns the object trees and drives each component from Awake through its frame hooks to OnDestroy.
 * New trees are fully linked and placed before ActivateNewTree runs their hooks; later switches go
 * through RefreshActivation. RefreshState is the one place that turns a component's flags into
 * membership of the start and update lists, so it must follow a change to those flags. Destroy
 * only queues a request, which RunCleanUp carries out, while DestroyImmediate acts at once. Hooks
 * can re-enter much of this, so flags are set before hooks are called and loops use indices.
 */
#include "platform/scene/Scene.hpp"

#include <algorithm>

#include "platform/engine/RoutineScheduler.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/CloneMap.hpp"

namespace pimo::platform {

namespace {
// Absorbs rounding in due times: a delay of 0.1f widens to about 0.1000000015, so an entry queued
// at 1.0 would otherwise miss a clock reading of 1.1.
constexpr double kDueEpsilon = 1e-6;

// Appends a parent before its children; the top-down hook order in DestroyTrees rests on this.
void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (int i = 0; i < object.transform().childCount(); ++i)
        CollectTree(object.transform().GetChild(i)->gameObject(), out);
}
}  // namespace

Scene::Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}

Scene::~Scene() {
    // Tear down with hooks, so listeners unsubscribe before memory goes.
    std::vector<GameObject*> roots;  // the newest first, as they always went
    for (auto it = m_roots.rbegin(); it != m_roots.rend(); ++it) roots.push_back(it->get());
    DestroyTrees(roots);
    // A destroy hook may have made new objects; they go the same way.
    while (!m_roots.empty()) DestroyImmediate(*m_roots.back());
}

void Scene::Rename(std::string name, int buildIndex) {
    m_name = std::move(name);
    m_buildIndex = buildIndex;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& object = *owned;
    object.m_scene = this;
    if (parent && parent->gameObject().scene() == this) {
        object.m_transform.m_parent = parent;
        // A new object's own flag is true, so it takes the parent's state directly. It has no
        // components yet, so no hooks are due.
        object.m_activeInHierarchy = parent->gameObject().activeInHierarchy();
        parent->m_children.push_back(std::move(owned));
    } else {
        if (parent) Log::Error("CreateObject: the parent is not in this scene; made a root instead");
        m_roots.push_back(std::move(owned));
    }
    return object;
}

// Builds a detached copy without running hooks. The map pairs each source object and component
// with its copy, for RemapReferences to use once the whole tree exists. Anything already destroyed
// in the source is left out.
std::unique_ptr<GameObject> Scene::CloneTree(const GameObject& source, CloneMap& map, bool isRoot) {
    std::unique_ptr<GameObject> copy(new GameObject(isRoot ? source.m_name + "(Clone)" : source.m_name));
    copy->m_activeSelf = source.m_activeSelf;
    copy->m_tag = source.m_tag;
    copy->m_layer = source.m_layer;
    copy->m_transform.m_localPosition = source.m_transform.m_localPosition;
    copy->m_transform.m_localRotation = source.m_transform.m_localRotation;
    copy->m_transform.m_localScale = source.m_transform.m_localScale;
    map.Add(source, *copy);
    for (const auto& component : source.m_components) {
        if (component->m_destroyed) continue;
        std::unique_ptr<Component> clone = component->Clone();
        clone->Bind(*copy);
        map.Add(*component, *clone);
        copy->m_components.push_back(std::move(clone));
    }
    for (const auto& child : source.m_transform.m_children) {
        if (child->m_destroyed) continue;
        std::unique_ptr<GameObject> childCopy = CloneTree(*child, map, false);
        childCopy->m_transform.m_parent = &copy->m_transform;
        copy->m_transform.m_children.push_back(std::move(childCopy));
    }
    return copy;
}

void Scene::SetLive(GameObject& object) {
    object.m_scene = this;
    for (auto& child : object.m_transform.m_children) SetLive(*child);
}

// Updates the lists for every component of this object before the caller runs any hook. It neither
// calls hooks nor descends to children.
void Scene::SetActiveInHierarchy(GameObject& object, bool active) {
    object.m_activeInHierarchy = active;
    for (const auto& component : object.m_components) RefreshState(*component);
}

// Recomputes whether a component is effectively on and moves it between lists by difference, so
// calling it again with unchanged flags does nothing.
void Scene::RefreshState(Component& c) {
    const bool was = c.m_activeAndEnabled;
    c.m_activeAndEnabled = c.m_enabled && c.m_awoken && !c.m_destroyed && c.m_gameObject->m_activeInHierarchy;
    if (c.m_activeAndEnabled != was) c.m_gameObject->m_transform.MarkChanged();
    // Waiting for its start, or in the lists of the hooks it has.
    unsigned want = 0;
    // A component is either waiting for Start or in its hook lists, never both. The hook bits are
    // shifted up by one here and in the sync calls below.
    if (c.m_activeAndEnabled) want = c.m_started ? c.m_hooks << 1 : kStartListed;
    // XOR leaves only the lists to change. When a component with just an Update hook starts, the
    // start bit and the shifted update bit both differ, so it leaves m_waitingForStart and joins
    // m_updates.
    const unsigned change = want ^ c.m_listed;
    if (change == 0) return;
    c.m_listed = want;
    const auto sync = [&](unsigned bit, ComponentList& list) {
        if (!(change & bit)) return;
        if (want & bit)
            list.Add(c, c.m_order);
        else
            list.Remove(c, c.m_order);
    };
    sync(kStartListed, m_waitingForStart);
    sync(Component::kFixedUpdateHook << 1, m_fixedUpdates);
    sync(Component::kUpdateHook << 1, m_updates);
    sync(Component::kLateUpdateHook << 1, m_lateUpdates);
}

// Unlike RefreshActivation, this has no early return: copies are built with the hierarchy flag at
// its default of true, so every object below must have it computed, even under an inactive parent.
void Scene::ActivateNewTree(GameObject& object, bool parentActive) {
    SetActiveInHierarchy(object, object.m_activeSelf && parentActive);
    if (object.m_activeInHierarchy) {
        for (std::size_t i = 0; i < object.m_components.size(); ++i) {
            Component& c = *object.m_components[i];
            if (c.m_destroyed || object.m_destroyed) continue;
            if (!c.m_awoken) AwakeComponent(c);
            // Awake may have disabled the component, switched the object off, or already led to
            // OnEnable through a nested activation, so each condition is read again here.
            if (c.m_enabled && !c.m_enableCalled && !c.m_destroyed && object.m_activeInHierarchy) EnableComponent(c);
        }
    }
    // Children get the flag as it stands now, so if a hook switched this object off, they are set
    // up as inactive.
    for (std::size_t i = 0; i < object.m_transform.m_children.size(); ++i)
        ActivateNewTree(*object.m_transform.m_children[i], object.m_activeInHierarchy);
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    return InstantiateTree(original, parent, nullptr, nullptr);
}

GameObject& Scene::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    return InstantiateTree(original, parent, &position, &rotation);
}

GameObject& Scene::InstantiateTree(const GameObject& original, Transform* parent, const Vector3* position,
                                   const Quaternion* rotation) {
    CloneMap map;
    std::unique_ptr<GameObject> owned = CloneTree(original, map, true);
    GameObject& copy = *owned;
    SetLive(copy);
    std::vector<GameObject*> tree;
    CollectTree(copy, tree);
    // Remapping waits until the full tree is cloned, because a component may refer to an object
    // that is copied after it.
    for (GameObject* object : tree)
        for (auto& component : object->m_components) component->RemapReferences(map);
    if (parent && parent->gameObject().scene() == this) {
        copy.m_transform.m_parent = parent;
        parent->m_children.push_back(std::move(owned));
    } else {
        if (parent) Log::Error("Instantiate: the parent is not in this scene; made a root instead");
        m_roots.push_back(std::move(owned));
    }
    // Placed before its hooks run, so Awake sees the final pose.
    if (position) copy.m_transform.SetPositionAndRotation(*position, *rotation);
    // Read from the copy rather than the argument, since a parent outside this scene was refused
    // above. A root is treated as having an active parent.
    Transform* placedUnder = copy.m_transform.m_parent;
    ActivateNewTree(copy, placedUnder ? placedUnder->gameObject().activeInHierarchy() : true);
    return copy;
}

// Stops at any object whose resulting state is unchanged. If a parent is switched on above a child
// whose own flag is false, the child stays false and nothing below it is visited.
void Scene::RefreshActivation(GameObject& object, bool parentActive) {
    const bool now = object.m_activeSelf && parentActive;
    if (now == object.m_activeInHierarchy) return;
    SetActiveInHierarchy(object, now);
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& c = *object.m_components[i];
        if (c.m_destroyed) continue;
        if (now) {
            if (!object.m_activeInHierarchy) break;  // a hook switched it off again
            if (!c.m_awoken) AwakeComponent(c);
            if (c.m_enabled && !c.m_enableCalled && !c.m_destroyed) EnableComponent(c);
        } else {
            // Only a component that had OnEnable gets OnDisable, but routines are stopped for all,
            // including those of disabled components.
            if (c.m_enableCalled) DisableComponent(c);
            RoutineScheduler::Instance().StopAll(c);
        }
    }
    for (std::size_t i = 0; i < object.m_transform.m_children.size(); ++i)
        RefreshActivation(*object.m_transform.m_children[i], object.m_activeInHierarchy);
}

namespace {
// One counter serves all scenes, so a number handed out here never repeats. LiveList compares the
// scene's address and this number; with separate counts, a new scene at a reused address could
// match a stale list.
std::uint64_t NextLiveVersion() {
    static std::uint64_t s_version = 0;
    return ++s_version;
}
}  // namespace

void Scene::Register(Component& component) {
    m_live.push_back(&component);
    m_liveVersion = NextLiveVersion();
}

// The setup order matters: RefreshState needs m_awoken to list the component and uses m_order and
// m_hooks to place it. All of it is done before Awake, so code called from the hook sees a
// registered component. m_order therefore follows the order of awakening, not of construction.
void Scene::AwakeComponent(Component& component) {
    component.m_awoken = true;
    component.m_createdFrame = Time::frameCount();
    component.m_order = m_nextOrder++;
    component.m_hooks = component.FrameHooks() & Component::kAllHooks;
    Register(component);
    RefreshState(component);
    component.Awake();
}

// The flag is set before the hook, so a nested activation from OnEnable does not call it twice,
// and switching off from inside it still gets a matching OnDisable.
void Scene::EnableComponent(Component& component) {
    component.m_enableCalled = true;
    component.OnEnable();
}

void Scene::DisableComponent(Component& component) {
    component.m_enableCalled = false;
    component.OnDisable();
}

// Ends a component's life without freeing it. OnDisable runs while m_destroyed is still false;
// then the component leaves the lists, and OnDestroy runs only if Awake did. Routines are stopped
// after OnDestroy, so one started inside that hook ends too.
void Scene::EndComponent(Component& component) {
    if (component.m_destroyed) return;
    if (component.m_enableCalled) DisableComponent(component);
    component.m_destroyed = true;
    RefreshState(component);
    if (component.m_awoken) component.OnDestroy();
    RoutineScheduler::Instance().StopAll(component);
    RoutineScheduler::Instance().CancelInvoke(component, {}, true);
    *component.m_life = false;
    // The slot is blanked, not erased, because a broadcast may be stepping through m_live by
    // index. LiveList passes over it, as dynamic_cast of a null pointer gives null.
    auto it = std::find(m_live.begin(), m_live.end(), &component);
    if (it != m_live.end()) {
        *it = nullptr;
        ++m_liveHoles;
        m_liveVersion = NextLiveVersion();
    }
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
    if (object.m_destroyed) return;
    if (object.m_scene != this) {
        Log::Error("Destroy: \"" + object.name() + "\" is not in this scene");
        return;
    }
    if (delaySeconds <= 0.0f) object.m_destroyPending = true;
    // Negative delays count as zero: at time 10, a delay of 2 is due at 12 and a delay of -3 at
    // 10. The weak reference lets the entry lapse if the object goes earlier by another way.
    m_pending.push_back({Weak<GameObject>(&object), {}, Time::time() + std::max(0.0f, delaySeconds)});
}

void Scene::Destroy(Component& component, float delaySeconds) {
    if (component.m_destroyed) return;
    if (delaySeconds <= 0.0f) component.m_destroyPending = true;
    m_pending.push_back({{}, Weak<Component>(&component), Time::time() + std::max(0.0f, delaySeconds)});
}

// Hands ownership to the caller, who frees the tree by dropping the result. The remaining siblings
// keep their order.
std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
    std::vector<std::unique_ptr<GameObject>>* list = object.m_transform.OwningList();
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &object; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    return owned;
}

void Scene::DestroyImmediate(GameObject& object) {
    if (object.m_destroyed || object.m_scene != this) return;
    DestroyTrees({&object});
}

// The given roots must not lie inside one another, since each is detached and freed in turn at the
// end. Callers pass either roots of the scene or a single object.
void Scene::DestroyTrees(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> tree;
    std::vector<GameObject*> tops;
    for (GameObject* root : roots) {
        if (root->m_destroyed || root->m_scene != this) continue;
        tops.push_back(root);
        CollectTree(*root, tree);
    }
    // The whole set is marked before any hook runs, so a nested DestroyImmediate on one of these
    // objects returns at once, and SetActive or AddComponent on them runs no hooks.
    for (GameObject* o : tree) o->m_destroyed = true;
    // Disabled hooks first, then destroyed hooks, each top-down, and no memory goes
    // before every hook of every tree has run: a hook may still reach another tree.
    for (GameObject* o : tree)
        for (std::size_t i = 0; i < o->m_components.size(); ++i) {
            Component& c = *o->m_components[i];
            if (c.m_enableCalled) DisableComponent(c);
        }
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->m_components.size(); ++i) EndComponent(*o->m_components[i]);
        *o->m_life = false;
    }
    for (GameObject* top : tops) Detach(*top).reset();
}

void Scene::DestroyImmediate(Component& component) {
    if (component.m_destroyed) return;
    GameObject& object = component.gameObject();
    EndComponent(component);
    // Searched for only after the hooks have run, since they may have added or removed components
    // and shifted positions.
    auto it = std::find_if(object.m_components.begin(), object.m_components.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it != object.m_components.end()) object.m_components.erase(it);
}

void Scene::RunCleanUp(double scaledTime) {
    // Destroy hooks may ask for more destroys; those due now run in this pass.
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        // Copied, because a destroy hook may append to m_pending and reallocate it while this
        // entry is in use.
        const PendingDestroy entry = m_pending[i];
        // Skips rather than stops: entries sit in request order, so a delay of 5 may stand before
        // a delay of 1.
        if (entry.dueTime > scaledTime + kDueEpsilon) continue;
        if (GameObject* object = entry.object.get())
            DestroyImmediate(*object);
        else if (Component* component = entry.component.get())
            DestroyImmediate(*component);
        m_pending[i].dueTime = -1.0;  // done
        m_pending[i].object.Reset();
        m_pending[i].component.Reset();
    }
    // Also drops entries whose target is already gone, even if their time has not come.
    std::erase_if(m_pending, [](const PendingDestroy& p) { return p.dueTime < 0.0 || (!p.object && !p.component); });
    Compact();
}

// The live version stays the same, since removing blanks changes nothing that LiveList collects.
void Scene::Compact() {
    if (m_liveHoles == 0) return;
    std::erase(m_live, nullptr);
    m_liveHoles = 0;
}

void Scene::DestroyAllForReload() {
    std::vector<GameObject*> doomed;
    // Walks from newest to oldest; testing before the decrement keeps the unsigned index from
    // wrapping when there are no roots.
    for (std::size_t i = m_roots.size(); i-- > 0;)
        if (!m_roots[i]->m_survivesReload) doomed.push_back(m_roots[i].get());
    DestroyTrees(doomed);
    m_pending.clear();
    Compact();
}

void Scene::RunStartHooks(std::int64_t frame) {
    // Members are enabled, awake, active and not yet started.
    m_waitingForStart.ForEach([&](Component& c) {
        // A component awakened in frame 10 is passed over when frame is 10 and stays listed, then
        // starts when frame is 11.
        if (c.m_createdFrame >= frame) return;  // never in the frame it was made
        c.m_started = true;
        // Moves the component to its hook lists before Start is called. Leaving m_waitingForStart
        // during the walk only blanks its entry, so the walk goes on undisturbed.
        RefreshState(c);
        c.Start();
    });
}

// Members of the hook lists are started, enabled, awake and active.
void Scene::RunFixedUpdate() {
    m_fixedUpdates.ForEach([](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
    m_updates.ForEach([](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    m_lateUpdates.ForEach([](Component& c) { c.LateUpdate(); });
}

void Scene::BroadcastFocus(bool focused) {
    // The size is read on each step, so components awakened by a handler are reached in the same
    // broadcast. Blanked slots are null and skipped.
    for (std::size_t i = 0; i < m_live.size(); ++i)
        if (Component* c = m_live[i]; c && c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
}

void Scene::BroadcastPause(bool paused) {
    for (std::size_t i = 0; i < m_live.size(); ++i)
        if (Component* c = m_live[i]; c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

// Gathers every match before taking the first, so it costs a walk of all active objects even when
// an early one matches.
GameObject* Scene::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    struct Walk {
        static void Run(GameObject& o, std::string_view tag, std::vector<GameObject*>& out) {
            // An inactive object hides everything below it, so its subtree need not be searched.
            if (!o.activeInHierarchy()) return;
            if (o.CompareTag(tag)) out.push_back(&o);
            for (int i = 0; i < o.transform().childCount(); ++i) Run(o.transform().GetChild(i)->gameObject(), tag, out);
        }
    };
    for (const auto& root : m_roots) Walk::Run(*root, tag, out);
    return out;
}

GameObject* Scene::Find(std::string_view name) const {
    // "a/b/c" is a path from a root; a plain name is searched everywhere.
    const std::size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        // For "a/b/c", each active root named "a" is asked for "b/c" until one leads to an active
        // object. A path that fails does not fall back to the search by plain name.
        for (const auto& root : m_roots)
            if (root->activeInHierarchy() && root->name() == name.substr(0, slash))
                if (Transform* t = root->transform().Find(name.substr(slash + 1)); t && t->gameObject().activeInHierarchy())
                    return &t->gameObject();
        return nullptr;
    }
    struct Walk {
        static GameObject* Run(GameObject& o, std::string_view name) {
            if (!o.activeInHierarchy()) return nullptr;
            if (o.name() == name) return &o;
            for (int i = 0; i < o.transform().childCount(); ++i)
                if (GameObject* hit = Run(o.transform().GetChild(i)->gameObject(), name)) return hit;
            return nullptr;
        }
    };
    for (const auto& root : m_roots)
        if (GameObject* hit = Walk::Run(*root, name)) return hit;
    return nullptr;
}

// Counts inactive objects too, and walks every tree on each call.
std::size_t Scene::objectCount() const {
    std::size_t n = 0;
    struct Walk {
        static void Run(const GameObject& o, std::size_t& n) {
            ++n;
            for (int i = 0; i < o.transform().childCount(); ++i) Run(o.transform().GetChild(i)->gameObject(), n);
        }
    };
    for (const auto& root : m_roots) Walk::Run(*root, n);
    return n;
}

}  // namespace pimo::platform

#pragma once
// Source -> copy pairs of one instantiation, so that a cloned component can
// point its references into its own copy instead of the template.
#include <type_traits>
#include <unordered_map>

#include "platform/scene/Component.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

class CloneMap {
public:
    void Add(const GameObject& source, GameObject& copy) { m_objects[&source] = &copy; }
    void Add(const Component& source, Component& copy) { m_components[&source] = &copy; }

    // The copy of `source` when it lies in the cloned tree, else `source`.
    template <class T>
    T* Remap(T* source) const {
        if (!source) return nullptr;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            auto it = m_objects.find(source);
            return it == m_objects.end() ? source : it->second;
        } else if constexpr (std::is_base_of_v<Transform, T>) {
            auto it = m_objects.find(&source->gameObject());
            return it == m_objects.end() ? source : &it->second->transform();
        } else {
            auto it = m_components.find(source);
            return it == m_components.end() ? source : dynamic_cast<T*>(it->second);
        }
    }
    template <class T>
    void RemapInPlace(T*& ref) const { ref = Remap(ref); }

private:
    std::unordered_map<const GameObject*, GameObject*> m_objects;
    std::unordered_map<const Component*, Component*> m_components;
};

}  // namespace pimo::platform

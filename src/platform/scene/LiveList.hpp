#pragma once
// The live components of one type in a scene, found again only when the
// scene's live set changed, so that a frame pass over them casts nothing:
//
//   LiveList<Renderer> renderers;
//   for (const Renderer* r : renderers.Of(scene)) ...
#include <cstdint>
#include <vector>

#include "platform/scene/Scene.hpp"

namespace pimo::platform {

template <class T>
class LiveList {
public:
    const std::vector<const T*>& Of(const Scene& scene) {
        if (&scene != m_scene || scene.liveVersion() != m_version) {
            m_items.clear();
            for (const Component* component : scene.liveComponents())
                if (const auto* item = dynamic_cast<const T*>(component)) m_items.push_back(item);
            m_scene = &scene;
            m_version = scene.liveVersion();
        }
        return m_items;
    }

private:
    const Scene* m_scene = nullptr;
    std::uint64_t m_version = 0;
    std::vector<const T*> m_items;
};

}  // namespace pimo::platform

#pragma once
// Prefabs: builders registered by resource path ("Prefab/UI/Popup") that
// build a template tree once, on first load. Copies are made from the
// template with Scene::Instantiate.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

class Transform;

class Prefabs {
public:
    // Fills the template root (already named after the path's last part).
    using Builder = std::function<void(GameObject& root)>;

    // Replaces any builder (and built template) at `path`.
    static void Register(std::string path, Builder builder);
    static bool Has(std::string_view path);
    // The template at `path`, built on first use; nullptr and a warning when
    // nothing is registered there.
    static const GameObject* Load(std::string_view path);
    // A copy of the template in the running engine's scene; nullptr when missing.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // Drops every built template (builders stay), e.g. after assets change.
    static void ClearTemplates();
    static void Clear();

private:
    struct Entry {
        Builder builder;
        std::unique_ptr<GameObject> built;
    };
    static std::unordered_map<std::string, Entry>& Registry();
};

}  // namespace pimo::platform

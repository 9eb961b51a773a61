#pragma once
// Creating a screen from its template below "Prefab/UI/", once per path;
// both screen managers do it alike.
#include <string>
#include <string_view>

#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo {

template <class Screen>
struct ScreenInstance {
    Screen* screen = nullptr;
    bool isNew = false;  // false: the path was already created, or nothing could be
};

// Makes the screen at `path` (inactive, as the last child of `parent`), or
// gives the one already made for that path. Failures are logged silently.
template <class Screen, class Registry>
ScreenInstance<Screen> InstantiateScreen(platform::Transform& parent, Registry& created, std::string_view path,
                                         std::string_view interfaceName) {
    if (Screen* existing = created.Find(path)) {
        // Each path is created once; a second request keeps the first screen.
        PimoDebugger::PrintError(std::string(path) + " is already created");
        return {existing, false};
    }
    platform::Scene* scene = parent.gameObject().scene();
    const std::string resource = std::string(Paths::UIPrefab) + std::string(path);
    const platform::GameObject* prefab = scene ? platform::Prefabs::Load(resource) : nullptr;
    if (!prefab) {
        PimoDebugger::PrintError(resource + " could not be loaded");
        return {};
    }
    // A template saved active runs its creation hooks here, before it is bound.
    platform::GameObject& object = scene->Instantiate(*prefab, &parent);
    Screen* screen = object.GetComponent<Screen>();
    if (!screen) {
        PimoDebugger::PrintError(std::string(path) + " does not implements " + std::string(interfaceName));
        return {};
    }
    object.SetActive(false);
    return {screen, true};
}

}  // namespace pimo

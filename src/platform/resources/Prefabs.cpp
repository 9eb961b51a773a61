/*
 * Maps resource paths to builders and caches the template each one builds. Load() builds on the
 * first request, and Instantiate() copies that template into the current engine's scene.
 */
#include "platform/resources/Prefabs.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

std::unordered_map<std::string, Prefabs::Entry>& Prefabs::Registry() {
    // Never deleted, so no template is destroyed during static destruction at exit.
    static auto* registry = new std::unordered_map<std::string, Entry>();
    return *registry;
}

// Replacing an entry destroys its built template, and pointers from an earlier Load() dangle.
void Prefabs::Register(std::string path, Builder builder) { Registry()[std::move(path)] = {std::move(builder), nullptr}; }

bool Prefabs::Has(std::string_view path) { return Registry().count(std::string(path)) != 0; }

const GameObject* Prefabs::Load(std::string_view path) {
    auto it = Registry().find(std::string(path));
    if (it == Registry().end()) {
        Log::Warning("Prefab not found: \"" + std::string(path) + "\"");
        return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.built) {
        const std::size_t slash = path.rfind('/');
        entry.built = GameObject::CreateTemplate(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
        // The template is stored before the builder runs, so a builder that loads its own path
        // gets the unfinished root instead of recursing.
        if (entry.builder) entry.builder(*entry.built);
    }
    return entry.built.get();
}

GameObject* Prefabs::Instantiate(std::string_view path, Transform* parent) {
    const GameObject* prefab = Load(path);
    if (!prefab) return nullptr;
    return &Engine::Current().scene().Instantiate(*prefab, parent);
}

void Prefabs::ClearTemplates() {
    for (auto& [path, entry] : Registry()) entry.built.reset();
}

void Prefabs::Clear() { Registry().clear(); }

}  // namespace pimo::platform

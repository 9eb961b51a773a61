/*
 * Stores material properties in maps by name and hands out shared materials by resource path. Load
 * looks among the registered materials, then among those already loaded, and only then reads the
 * text and has Parse build a material from it. The property setters take a new version number, by
 * which a holder can tell that a material changed. The two path maps are shared by the whole
 * program and own their materials until they are replaced, removed or cleared.
 */
#include "platform/render/Material.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/log/Log.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo::platform {

namespace {

struct Registry {
    std::unordered_map<std::string, MaterialPtr> registered;  // by path
    std::unordered_map<std::string, MaterialPtr> loaded;      // by resource root + path
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// "Costumes/Red" gives "Red"; a path without a slash is returned whole. It names a material whose
// record has no name.
std::string LastPart(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool IsUnit(double v) { return std::isfinite(v) && v >= 0.0 && v <= 1.0; }

std::optional<Color> ReadColor(const nlohmann::json& j) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return std::nullopt;
    // With three channels given, alpha stays at 1, so the colour is opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < j.size(); ++i) {
        // The range is tested on the double, before narrowing to float could round a value just
        // above 1 down to 1.
        if (!j[i].is_number() || !IsUnit(j[i].get<double>())) return std::nullopt;
        channels[i] = j[i].get<float>();
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

MaterialPtr Parse(std::string_view path, const std::string& text) {
    auto fail = [&](const std::string& why) -> MaterialPtr {
        Log::Warning("Material \"" + std::string(path) + "\" rejected: " + why);
        return nullptr;
    };
    // Besides malformed text, this catches the type error that value() throws when "name" or
    // "shader" is present but not a string. Either way the caller gets nullptr, never a
    // half-filled material.
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        if (!j.is_object()) return fail("not an object");
        auto material = std::make_shared<Material>(j.value("name", LastPart(path)), j.value("shader", std::string("Standard")));
        if (auto it = j.find("color"); it != j.end()) {
            const std::optional<Color> color = ReadColor(*it);
            if (!color) return fail("\"color\" must be 3 or 4 numbers in 0..1");
            material->SetColor(*color);
        }
        if (auto it = j.find("texture"); it != j.end()) {
            if (!it->is_string()) return fail("\"texture\" must be a texture name");
            // The texture is 0 x 0 and carries just the name.
            material->SetMainTexture(Texture2D::Create(0, 0, TextureFormat::RGBA32, it->get<std::string>()));
        }
        if (auto it = j.find("floats"); it != j.end()) {
            if (!it->is_object()) return fail("\"floats\" must map names to numbers");
            for (const auto& [key, value] : it->items()) {
                if (!value.is_number() || !std::isfinite(value.get<double>())) return fail("float \"" + key + "\" is not a number");
                material->SetFloat(key, value.get<float>());
            }
        }
        return material;
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
}

}  // namespace

Material::Material(std::string name, std::string shaderName) : m_name(std::move(name)), m_shader(std::move(shaderName)) {}

Color Material::color() const {
    auto it = m_colors.find(kColor);
    // Unset reads as white here, whereas GetColor with the same property name would give
    // transparent black.
    return it == m_colors.end() ? Color::White : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    // The version moves on even when the value is the same as before, so a redundant set still
    // makes the material look changed.
    m_floats.insert_or_assign(std::string(property), value);
    m_version.Next();
}

float Material::GetFloat(std::string_view property) const {
    auto it = m_floats.find(property);
    return it == m_floats.end() ? 0.0f : it->second;
}

// Ints share the float map, so they are exact only up to 16777216 in size; 16777217 reads back as
// 16777216. SetInt and SetFloat on one name overwrite each other.
void Material::SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }

// The fraction is cut towards zero: 2.9 reads as 2 and -2.9 as -2.
int Material::GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }

void Material::SetColor(std::string_view property, const Color& rgba) {
    m_colors.insert_or_assign(std::string(property), rgba);
    m_version.Next();
}

Color Material::GetColor(std::string_view property) const {
    auto it = m_colors.find(property);
    return it == m_colors.end() ? Color::Clear : it->second;
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    m_textures.insert_or_assign(std::string(property), std::move(texture));
    m_version.Next();
}

TexturePtr Material::GetTexture(std::string_view property) const {
    auto it = m_textures.find(property);
    return it == m_textures.end() ? nullptr : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    // Tells whether a name was ever set, not whether its value is useful: a texture set to nullptr
    // still counts.
    return m_floats.contains(property) || m_colors.contains(property) || m_textures.contains(property);
}

MaterialPtr Material::Load(std::string_view path) {
    Registry& registry = TheRegistry();
    // Registered materials come first, so one registered after a file was loaded from the same
    // path takes its place in later loads.
    if (auto it = registry.registered.find(std::string(path)); it != registry.registered.end()) return it->second;
    // The resource root is part of the key, so after a change of root the same path is loaded
    // afresh rather than answered from the old root.
    const std::string key = Resources::Root().string() + "|" + std::string(path);
    if (auto it = registry.loaded.find(key); it != registry.loaded.end()) return it->second;
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Warning("Material: no material at \"" + std::string(path) + "\"");
        return nullptr;
    }
    MaterialPtr material = Parse(path, *text);
    // Failures are not remembered: the next Load of the path reads it again and repeats the
    // warning.
    if (material) registry.loaded.emplace(key, material);
    return material;
}

void Material::Register(std::string path, MaterialPtr material) {
    // Registering nullptr removes the entry, after which Load falls back to the resource file.
    if (material)
        TheRegistry().registered.insert_or_assign(std::move(path), std::move(material));
    else
        TheRegistry().registered.erase(path);
}

void Material::ClearCache() {
    // Materials still held elsewhere live on, but a later Load builds a separate object, and those
    // registered in code must be registered again.
    TheRegistry().registered.clear();
    TheRegistry().loaded.clear();
}

}  // namespace pimo::platform

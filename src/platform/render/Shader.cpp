/*
 * Keeps the global shader values in one process-wide set of three maps: numbers, colours and
 * textures. Setters insert or overwrite, while getters go through Read() and never add an entry.
 * One name can be present in more than one map at once.
 */
#include "platform/render/Shader.hpp"

#include <map>
#include <string>

namespace pimo::platform {

namespace {

struct Globals {
    // std::less<> lets find() and contains() take a string_view without building a std::string.
    std::map<std::string, float, std::less<>> numbers;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, TexturePtr, std::less<>> textures;
};

Globals& TheGlobals() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static Globals globals;
    return globals;
}

template <class Map, class T>
T Read(const Map& map, std::string_view name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) {
    TheGlobals().numbers.insert_or_assign(std::string(name), value);
}

float Shader::GetGlobalFloat(std::string_view name) { return Read(TheGlobals().numbers, name, 0.0f); }

// Stored as a float, which is exact for whole numbers up to 16777216; 16777217 reads back as
// 16777216.
void Shader::SetGlobalInt(std::string_view name, int value) { SetGlobalFloat(name, static_cast<float>(value)); }

int Shader::GetGlobalInt(std::string_view name) { return static_cast<int>(GetGlobalFloat(name)); }

void Shader::SetGlobalColor(std::string_view name, const Color& rgba) {
    TheGlobals().colors.insert_or_assign(std::string(name), rgba);
}

Color Shader::GetGlobalColor(std::string_view name) { return Read(TheGlobals().colors, name, Color::Clear); }

// A null texture still makes an entry: HasGlobal() is then true although GetGlobalTexture()
// returns null.
void Shader::SetGlobalTexture(std::string_view name, TexturePtr texture) {
    TheGlobals().textures.insert_or_assign(std::string(name), std::move(texture));
}

TexturePtr Shader::GetGlobalTexture(std::string_view name) { return Read(TheGlobals().textures, name, TexturePtr()); }

bool Shader::HasGlobal(std::string_view name) {
    const Globals& g = TheGlobals();
    return g.numbers.contains(name) || g.colors.contains(name) || g.textures.contains(name);
}

void Shader::ResetGlobals() { TheGlobals() = Globals{}; }

}  // namespace pimo::platform

#pragma once
// A material record: a name, a shader name, a colour, a main texture and
// named float, int, colour and texture properties. Colours are RGBA in 0..1
// (x, y, z, w). Loaded materials are shared resources; copy one to change it
// alone (renderers do that for their own instance).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/render/Texture.hpp"

namespace pimo::platform {

class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

    explicit Material(std::string name = {}, std::string shaderName = "Standard");

    const std::string& name() const { return m_name; }
    void SetName(std::string name) {
        m_name = std::move(name);
        m_version.Next();
    }
    const std::string& shaderName() const { return m_shader; }
    void SetShaderName(std::string shader) {
        m_shader = std::move(shader);
        m_version.Next();
    }

    // A number that grows with every change, new for a new material or a
    // copy: the same material with the same version is unchanged in between.
    std::uint64_t version() const { return m_version.value; }
    // The latest version of any material; unchanged while no material changes.
    static std::uint64_t latestVersion() { return Version::s_clock; }

    // "_Color"; white until set.
    Color color() const;
    void SetColor(const Color& rgba) { SetColor(kColor, rgba); }
    // "_MainTex"; none until set.
    TexturePtr mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(TexturePtr texture) { SetTexture(kMainTexture, std::move(texture)); }

    // Unset properties read as 0, 0, transparent black and none.
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value);
    int GetInt(std::string_view property) const;
    void SetColor(std::string_view property, const Color& rgba);
    Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr texture);
    TexturePtr GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // The material at a resource path: one registered in code under that
    // path, else the JSON record <assets>/<path>.json, parsed once and then
    // shared. Missing or malformed logs a warning and gives nullptr.
    //   {"name": "Costume5001", "shader": "Toon", "color": [1, 0.5, 0.5, 1],
    //    "texture": "pimo_5001", "floats": {"_Glossiness": 0.2}}
    // "texture" names a picture record (no pixels).
    static std::shared_ptr<Material> Load(std::string_view path);
    static void Register(std::string path, std::shared_ptr<Material> material);
    static void ClearCache();

private:
    // Given anew on every change, and to a copy.
    struct Version {
        static inline std::uint64_t s_clock = 0;
        std::uint64_t value = ++s_clock;
        Version() = default;
        Version(const Version&) : Version() {}
        Version& operator=(const Version&) {
            Next();
            return *this;
        }
        void Next() { value = ++s_clock; }
    };

    Version m_version;
    std::string m_name;
    std::string m_shader;
    std::map<std::string, float, std::less<>> m_floats;  // ints are kept as floats
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, TexturePtr, std::less<>> m_textures;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace pimo::platform

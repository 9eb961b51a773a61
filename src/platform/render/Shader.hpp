#pragma once
// Global shader values by name, as the world shaders read them ("_Bending",
// "_Shadow", "_Caustic1" ...). One process-wide table; it keeps its values
// through a scene reload, like every class-wide setting.
#include <string_view>
#include "platform/math/Color.hpp"

#include "platform/math/MathTypes.hpp"
#include "platform/render/Texture.hpp"

namespace pimo::platform {

class Shader {
public:
    // Floats and ints share one value per name: an int reads a float
    // truncated. Unset names read as 0, transparent black and none.
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalInt(std::string_view name, int value);
    static int GetGlobalInt(std::string_view name);
    static void SetGlobalColor(std::string_view name, const Color& rgba);
    static Color GetGlobalColor(std::string_view name);
    static void SetGlobalTexture(std::string_view name, TexturePtr texture);
    static TexturePtr GetGlobalTexture(std::string_view name);
    static bool HasGlobal(std::string_view name);
    // Forgets every value (tests).
    static void ResetGlobals();
};

}  // namespace pimo::platform

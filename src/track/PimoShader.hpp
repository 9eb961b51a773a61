#pragma once
// The world shader's fixed values, given once at start-up from the shader
// settings: the bending parameters, the caustic textures and the shadow flag.
#include "core/PimoShaderScriptable.hpp"

namespace pimo {

class PimoShader {
public:
    static inline PimoShaderScriptable setting;

    static void SetShaderSetting(const PimoShaderScriptable& value);
    // "_Bending" (minus the bending value), "_Distance", "_Divident", "_BendPower", the caustics.
    static void EnableBendingShader();
    static void ToggleShadow(bool state);
    static void DisableBendingShader();
};

}  // namespace pimo

/*
 * Pushes the stored shader settings into global shader values. SetShaderSetting saves the settings
 * first, because EnableBendingShader reads them from there.
 */
#include "track/PimoShader.hpp"

#include "platform/render/Shader.hpp"
#include "platform/render/Texture2D.hpp"

namespace pimo {

namespace {

// A caustic texture by its resource name; none for an empty name.
platform::TexturePtr Caustic(const std::string& name) {
    if (name.empty()) return nullptr;
    return platform::Texture2D::Create(0, 0, platform::TextureFormat::RGBA32, name);
}

}  // namespace

void PimoShader::SetShaderSetting(const PimoShaderScriptable& value) {
    setting = value;
    EnableBendingShader();
    ToggleShadow(setting.shadow);
}

void PimoShader::EnableBendingShader() {
    platform::Shader::SetGlobalFloat("_Bending", -setting.bendingValue);
    platform::Shader::SetGlobalFloat("_Distance", setting.starterDistance);
    platform::Shader::SetGlobalFloat("_Divident", setting.divident);
    platform::Shader::SetGlobalFloat("_BendPower", setting.powerValue);
    platform::Shader::SetGlobalTexture("_Caustic1", Caustic(setting.caustic1));
    platform::Shader::SetGlobalTexture("_Caustic2", Caustic(setting.caustic2));
}

// The flag is written back to the stored settings, so they stay in step with the global value.
void PimoShader::ToggleShadow(bool state) {
    setting.shadow = state;
    platform::Shader::SetGlobalInt("_Shadow", state ? 1 : 0);
}

// Zeroes the bend alone; distance, power and caustics stay set, and EnableBendingShader brings the
// bend back from the stored settings.
void PimoShader::DisableBendingShader() { platform::Shader::SetGlobalFloat("_Bending", 0.0f); }

}  // namespace pimo

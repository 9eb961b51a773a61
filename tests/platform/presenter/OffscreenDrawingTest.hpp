#pragma once
// The base of the drawing tests: a headless scene drawn by an off-screen
// presenter. Each test starts and ends with the render settings and the
// shaders' globals reset and the screen at its default size.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/math/Color.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Shader.hpp"
#include "support/HeadlessScene.hpp"

namespace pimo::test {

// The main camera (60 degrees), at the origin looking along +z.
inline platform::GameObject& AddMainCamera(HeadlessScene& world) {
    platform::GameObject& object = world.Create("Main Camera");
    object.SetTag(platform::Camera::kMainCameraTag);
    object.AddComponent<platform::Camera>().SetFieldOfView(60.0f);
    return object;
}

// A unit box of `color` at `at`.
inline platform::Transform& AddBox(HeadlessScene& world, const platform::Vector3& at, const platform::Color& color) {
    platform::GameObject& object = world.Create("Box");
    object.transform().SetPosition(at);
    object.AddComponent<platform::MeshRenderer>(platform::PrimitiveShape::Box, platform::Vector3(1.0f))
        .material()
        .SetColor(color);
    return object.transform();
}

class OffscreenDrawingTest : public ::testing::Test {
protected:
    // `clearColour`: an empty view shows it (through fog of that colour);
    // without one the fog is off and an empty view shows the sky.
    OffscreenDrawingTest(int width, int height, std::optional<platform::Color> clearColour = std::nullopt)
        : m_width(width), m_height(height), m_clearColour(clearColour) {}

    void SetUp() override {
        platform::RenderSettings::SetFog(m_clearColour.has_value());
        if (m_clearColour) platform::RenderSettings::SetFogColor(*m_clearColour);
        platform::Shader::ResetGlobals();
        presenter = platform::Presenter::CreateOffscreen(m_width, m_height);
        ASSERT_TRUE(presenter);
        presenter->Attach(world.engine());
    }
    void TearDown() override {
        platform::RenderSettings::Reset();
        platform::Shader::ResetGlobals();
        platform::Screen::SetSize(1080, 1920);
    }

    HeadlessScene world;
    std::unique_ptr<platform::Presenter> presenter;

private:
    int m_width;
    int m_height;
    std::optional<platform::Color> m_clearColour;
};

}  // namespace pimo::test

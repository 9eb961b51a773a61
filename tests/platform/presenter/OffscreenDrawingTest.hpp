#pragma once
// The base of the drawing tests: a headless scene drawn by an off-screen
// presenter. Each test starts and ends with the render settings and the
// shaders' globals reset and the screen at its default size.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/math/Color.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Shader.hpp"
#include "support/HeadlessScene.hpp"

namespace pimo::test {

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

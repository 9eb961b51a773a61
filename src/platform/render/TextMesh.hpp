#pragma once
// A text label placed in the 3D world (a hint over the track). It keeps the
// text, its colour and its letter height in world units.
#include <string>

#include "platform/math/Color.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {

class TextMesh final : public Component {
public:
    PIMO_COMPONENT(TextMesh)

    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    const Color& color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float characterSize() const { return m_characterSize; }
    void SetCharacterSize(float size) { m_characterSize = size > 0.0f ? size : 0.0f; }

private:
    std::string m_text;
    Color m_color = Color::White;
    float m_characterSize = 1.0f;
};

}  // namespace pimo::platform

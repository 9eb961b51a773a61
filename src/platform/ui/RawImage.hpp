#pragma once
// A picture of a texture drawn in its rect: a render texture that a camera
// draws into (the 3D views of 2D screens). Without a texture it draws nothing.
#include <memory>

#include "platform/ui/Graphic.hpp"

namespace pimo::platform {

class RenderTexture;

class RawImage final : public Graphic {
public:
    PIMO_COMPONENT(RawImage)

    const std::shared_ptr<RenderTexture>& texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { m_texture = std::move(texture); }

private:
    std::shared_ptr<RenderTexture> m_texture;
};

}  // namespace pimo::platform

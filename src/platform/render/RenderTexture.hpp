#pragma once
// A render target record: size, depth-buffer bits and colour format, and
// whether it exists on the device. Cameras render into it and 2D screens
// show it; headless it only keeps that state.
#include <memory>

#include "platform/render/Texture.hpp"

namespace pimo::platform {

enum class RenderTextureFormat { ARGB32, Default, ARGBHalf, RGB565, ARGB4444, Depth };

class RenderTexture final : public Texture {
public:
    // depth: bits of the depth buffer, 0, 16, 24 or 32.
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depth,
                                                 RenderTextureFormat format = RenderTextureFormat::Default);
    // Released when it goes.
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    int depth() const { return m_depth; }
    RenderTextureFormat format() const { return m_format; }

    // Changes the size of a texture not created on the device; false (and a
    // warning) while it is created: release it first.
    bool SetSize(int width, int height);

    // Makes it on the device; false (and a warning) for a size below 1 pixel
    // or a depth other than 0, 16, 24 or 32. Creating twice is harmless.
    bool Create();
    void Release();
    bool IsCreated() const { return m_created; }

    // Render textures created on the device and not yet released, process-wide.
    static int liveCount();

private:
    int m_width;
    int m_height;
    int m_depth;
    RenderTextureFormat m_format;
    bool m_created = false;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace pimo::platform

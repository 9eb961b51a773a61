#pragma once
// Base of the textures the game hands around by reference: pictures
// (Texture2D) and render targets (RenderTexture).
#include <memory>
#include <string>

namespace pimo::platform {

class Texture {
public:
    virtual ~Texture() = default;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // Size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

protected:
    explicit Texture(std::string name) : m_name(std::move(name)) {}
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

private:
    std::string m_name;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace pimo::platform

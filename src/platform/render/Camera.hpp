#pragma once
// A view of the world from its object's pose: +z forward, +y up, +x right.
// Renders to the screen, or into a render texture while one is set. Screen
// points are pixels with the origin bottom-left and y up.
#include <cstdint>
#include <vector>

#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/math/Ray.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {

// What a camera fills its picture with before drawing: the sky, a solid
// colour (its alpha kept, so a texture can stay see-through), or nothing
// (Depth and Nothing keep what was there).
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Component {
public:
    PIMO_COMPONENT(Camera)

    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;
    // A copy keeps the settings and the target texture.
    Camera(const Camera& other) = default;

    // Vertical field of view in degrees, kept within 0.01..179.
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return m_near; }
    float farClipPlane() const { return m_far; }
    // near > 0, far > near; other values are ignored.
    void SetClipPlanes(float nearPlane, float farPlane);
    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Half the view height in world units, for an orthographic camera.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float halfHeight);
    // Draw order among cameras: higher draws later.
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    // Layers drawn, one bit per layer.
    std::uint32_t cullingMask() const { return m_cullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_cullingMask = mask; }

    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    // The solid clear colour.
    const Color& backgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& color) { m_background = color; }

    // nullptr renders to the screen.
    const RenderTexturePtr& targetTexture() const { return m_target; }
    void SetTargetTexture(RenderTexturePtr texture) { m_target = std::move(texture); }

    // Size of what it renders to: the target texture, else the screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // The ray from the near plane through a pixel (z of the point is unused).
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    Ray ScreenPointToRay(const Vector2& screenPoint) const { return ScreenPointToRay(Vector3(screenPoint, 0.0f)); }
    // Pixel x, y of a world point; z is its distance in front of the camera
    // along the view axis (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    // The world point at pixel x, y and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    // Like WorldToScreenPoint with x, y in 0..1 across the view.
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;

    // The first enabled camera on an active object tagged "MainCamera", in
    // enabling order; nullptr when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in enabling order.
    static const std::vector<Camera*>& allCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_depth = 0.0f;
    std::uint32_t m_cullingMask = 0xFFFFFFFFu;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_background{0.19f, 0.30f, 0.47f, 0.0f};
    RenderTexturePtr m_target;
};

}  // namespace pimo::platform
